#pragma once

#include "Dorravan/ShotDocument.h"

#include <QDateTime>
#include <QUuid>

namespace Dorravan {

/// The files of one kept shot: "picture.png", "marks.json" and "preview.png".
class ShotFolder {
public:
    /// What "marks.json" may cost: beyond either, the shot is opened without its marks, and the file stays as it is.
    /// Far more than anyone draws, and little enough to open in a few seconds and some hundred megabytes.
    static constexpr qint64 mostMarksBytes = 8 << 20;
    static constexpr size_t mostMarks = 10'000;

    ShotFolder(const QString& historyDirectory, QUuid id);

    /// Removes what the end of the program left of the folders it was removing.
    static void removeLeftovers(const QString& historyDirectory);

    /// Whether the one file that the shot cannot do without may be there. Tells no more than whether it has a name.
    bool mayHavePicture() const;
    /// `sealed` has no hiding marks; `png`, if given, is its picture as PNG already. After a failure each file is
    /// either new or as it was, and there is no preview.
    Result<> write(const ShotDocument& sealed, const QByteArray& png = {}) const;
    /// Whole until a single step takes it out of the history's sight, and never half there after.
    Result<> remove() const;

    Result<ShotDocument> document() const;
    /// Made again when the picture is there without it.
    std::optional<QImage> preview() const;
    /// What "preview.png" holds for the sealed document: none when no thumbnail can be made of it.
    static std::optional<QImage> previewOf(const ShotDocument& sealed);
    /// Whether "marks.json" has marks that `write` would have burned in.
    bool holdsHidingMarks() const;
    /// When the picture was written.
    QDateTime date() const;

    /// Whether it is certain that there is no picture to get back. A failure to read may pass, and proves nothing.
    bool isBeyondRepair() const;

private:
    Result<> prepare() const;
    Result<> writeFile(QStringView name, const Result<QByteArray>& contents) const;
    Result<> writePreview(const ShotDocument& sealed) const;
    bool restorePreview() const;
    QString file(QStringView name) const;

    QString path_;
    QString asidePath_; ///< Where it is while its files are removed.
};

} // namespace Dorravan
