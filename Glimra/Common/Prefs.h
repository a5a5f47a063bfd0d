#pragma once

#include "Dorravan/Pictures/PictureFile.h"
#include "Fennimor/Geometry/Rect.h"
#include "Fennimor/Marks/RGBAColor.h"
#include "Fennimor/Result.h"
#include "Glimra/Common/MarkWeight.h"
#include "Glimra/Common/ShortcutName.h"

#include <QHash>
#include <QObject>
#include <QVariant>

#include <memory>

namespace Glimra {

class PrefsWriter;

/// The user's settings. They are read once, when it is made, and every assignment is written in the background at
/// once; whatever cannot be read gives its default.
class Prefs : public QObject {
    Q_OBJECT

public:
    using Format = Dorravan::PictureFile::Format;

    static constexpr std::array palette{
        Fennimor::RGBAColor::opaque(0xE5383B), Fennimor::RGBAColor::opaque(0xF2A20C),
        Fennimor::RGBAColor::opaque(0x2F9E44), Fennimor::RGBAColor::opaque(0x1F6FEB),
        Fennimor::RGBAColor::opaque(0x1C1D20), Fennimor::RGBAColor::opaque(0xFFFFFF),
    };
    static QStringList paletteNames();
    /// Where pictures are saved while there is no `folder`. It reads a file in the home.
    static QString defaultFolder();

    Prefs();
    ~Prefs() override;
    Q_DISABLE_COPY_MOVE(Prefs)
    static Prefs& shared();

    /// An index into `palette`, as it was stored: it may lie outside.
    qint64 colorIndex() const;
    void setColorIndex(qint64 index);

    MarkWeight weight() const;
    void setWeight(MarkWeight weight);

    bool windowShadow() const;
    void setWindowShadow(bool hasShadow);

    /// How many shots the history keeps; below 1 it is off.
    qint64 historyLimit() const;
    void setHistoryLimit(qint64 limit);

    Format format() const;
    void setFormat(Format format);

    bool firstRunDone() const;
    void setFirstRunDone(bool isDone);

    /// The save folder that the user chose. One that was gone at launch counts as absent for this run.
    std::optional<QString> folder() const { return folder_; }
    /// False, and nothing changes, when the path is no folder.
    [[nodiscard]] bool setFolder(const QString& path);

    /// In points of that display.
    std::optional<Fennimor::Rect> lastArea(quint32 display) const;
    void setLastArea(const Fennimor::Rect& area, quint32 display);

    /// None when the hot key has no default or the user cleared it.
    std::optional<Platform::Shortcut> shortcut(ShortcutName name) const;
    void setShortcut(ShortcutName name, const std::optional<Platform::Shortcut>& shortcut);

    /// The raw value of the last marking tool.
    QString tool() const;
    void setTool(const QString& rawValue);

    /// What `QWidget::saveGeometry` gave for the window of that name.
    QByteArray windowFrame(const QString& name) const;
    void setWindowFrame(const QString& name, const QByteArray& frame);

signals:
    /// A setting other than the last areas, the tool and the window frames took another value.
    void changed();
    void shortcutChanged(Glimra::ShortcutName name);
    /// Settings did not reach the disk. Said once until a write succeeds again, since they are written again later,
    /// and once more when it ends with some unwritten.
    void notWritten(const Fennimor::Error& error);

private:
    QVariant value(QAnyStringView key) const { return values_.value(key.toString()); }
    qint64 integer(QAnyStringView key, qint64 fallback) const;
    bool boolean(QAnyStringView key, bool fallback) const;
    void write(QAnyStringView key, const QVariant& value);
    void assign(QAnyStringView key, const QVariant& value, bool differs);

    QHash<QString, QVariant> values_;
    std::optional<QString> folder_;
    std::unique_ptr<PrefsWriter> writer_;
};

} // namespace Glimra
