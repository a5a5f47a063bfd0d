/*
 * Keeps the settings in a hash that is filled once from an INI file, and answers every getter from
 * memory. Getters turn missing or unreadable values into defaults, so callers need not check for
 * them. Setters go through `write()`, which updates the hash and then hands the value to the
 * background writer. Most of them take the way over `assign()`, which also emits `changed()` if
 * the value that a getter would give has become another. The save folder has a checked copy of its
 * own in `folder_`.
 */
#include "Glimra/Common/Prefs.h"

#include "Glimra/Common/PrefsWriter.h"
#include "Platform/PerApplication.h"

#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace Glimra {
namespace {

// These are the names in the file. Under a changed name, what users have stored is no longer
// found, and the default comes back.
constexpr auto colorKey = "color";
constexpr auto weightKey = "weight";
constexpr auto windowShadowKey = "windowShadow";
constexpr auto historyLimitKey = "historyLimit";
constexpr auto formatKey = "format";
constexpr auto firstRunDoneKey = "firstRunDone";
constexpr auto folderKey = "folder";
constexpr auto toolKey = "tool";

constexpr qint64 defaultHistoryLimit = 200;

QString lastAreaKey(quint32 display)
{
    return u"last-%1"_s.arg(display);
}

QString shortcutKey(ShortcutName name)
{
    return u"shortcut-"_s + Fennimor::rawValue(name);
}

QString frameKey(const QString& window)
{
    return u"frame-"_s + window;
}

bool isFolder(const QString& path)
{
    // A relative path would mean another folder whenever the working directory differs.
    const QFileInfo info(path);
    return info.isAbsolute() && info.isDir();
}

QString rectToText(const Fennimor::Rect& rect)
{
    // The fewest digits that read back as the same number, so an area survives storing unchanged:
    // 50.5 stays "50.5".
    const auto exact = [](double value) { return QString::number(value, 'g', QLocale::FloatingPointShortest); };
    return u"{{%1, %2}, {%3, %4}}"_s.arg(exact(rect.minX()), exact(rect.minY()), exact(rect.width()),
                                         exact(rect.height()));
}

/// Empty for a text that describes no rectangle.
Fennimor::Rect rectFromText(const QString& text)
{
    // The number group is put in at all four places, which makes captures 1 to 4 the x, y, width
    // and height. The group also lets through texts such as "1e" or "--", so each capture must
    // still convert. Without a match the captures are null, and the first conversion fails.
    static const QRegularExpression form(uR"(^\{\{%1, %1\}, \{%1, %1\}\}$)"_s.arg(uR"(([-+.e\d]+))"));
    const QRegularExpressionMatch match = form.match(text);
    std::array<double, 4> numbers{};
    for (size_t index = 0; index < numbers.size(); ++index) {
        bool isNumber = false;
        numbers[index] = match.captured(int(index) + 1).toDouble(&isNumber);
        if (!isNumber)
            return {};
    }
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

} // namespace

QStringList Prefs::paletteNames()
{
    // In the order of `palette`: the third name, Green, belongs to its third colour.
    return {tr("Red"), tr("Orange"), tr("Green"), tr("Blue"), tr("Black"), tr("White")};
}

QString Prefs::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) + u"/Glimra"_s;
}

Prefs::Prefs()
{
    const QString path =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u"/Glimra/Glimra.conf"_s;
    // From here on only the writer touches the file: `QSettings` holds a file's mutex while it waits for its lock.
    const QSettings file(path, QSettings::IniFormat);
    for (const QString& key : file.allKeys())
        values_.insert(key, file.value(key));
    writer_ = std::make_unique<PrefsWriter>(path, [this](const Fennimor::Error& error) { emit notWritten(error); });
    // A folder that is missing now stays in the hash and in the file, so it counts again if it is
    // back at a later launch.
    if (const QString folder = value(folderKey).toString(); isFolder(folder))
        folder_ = folder;
}

Prefs::~Prefs()
{
    // Before anything else goes, for the last write may still report.
    writer_.reset();
}

Prefs& Prefs::shared()
{
    return Platform::perApplication<Prefs>();
}

qint64 Prefs::colorIndex() const
{
    return integer(colorKey, 0);
}

void Prefs::setColorIndex(qint64 index)
{
    assign(colorKey, index, index != colorIndex());
}

MarkWeight Prefs::weight() const
{
    const qint64 stored = integer(weightKey, qint64(MarkWeight::medium));
    // A number outside `allMarkWeights`, such as -1, must not become an enumerator that does not
    // exist.
    return stored >= 0 && stored < std::ssize(allMarkWeights) ? MarkWeight(stored) : MarkWeight::medium;
}

void Prefs::setWeight(MarkWeight weight)
{
    assign(weightKey, int(weight), weight != this->weight());
}

bool Prefs::windowShadow() const
{
    return boolean(windowShadowKey, true);
}

void Prefs::setWindowShadow(bool hasShadow)
{
    assign(windowShadowKey, hasShadow, hasShadow != windowShadow());
}

qint64 Prefs::historyLimit() const
{
    return integer(historyLimitKey, defaultHistoryLimit);
}

void Prefs::setHistoryLimit(qint64 limit)
{
    assign(historyLimitKey, limit, limit != historyLimit());
}

Prefs::Format Prefs::format() const
{
    return Dorravan::PictureFile::formatFromRawValue(value(formatKey).toString()).value_or(Format::png);
}

void Prefs::setFormat(Format format)
{
    assign(formatKey, Dorravan::PictureFile::rawValue(format), format != this->format());
}

bool Prefs::firstRunDone() const
{
    return boolean(firstRunDoneKey, false);
}

void Prefs::setFirstRunDone(bool isDone)
{
    assign(firstRunDoneKey, isDone, isDone != firstRunDone());
}

bool Prefs::setFolder(const QString& path)
{
    if (!isFolder(path))
        return false;
    // Replaces `folder_` before `changed()` goes out, so receivers already read the new one. An
    // absent folder differs from every path, so the first choice always counts as a change.
    assign(folderKey, path, std::exchange(folder_, path) != path);
    return true;
}

std::optional<Fennimor::Rect> Prefs::lastArea(quint32 display) const
{
    const Fennimor::Rect area = rectFromText(value(lastAreaKey(display)).toString());
    // An empty area can be stored, but reads back as none.
    return area.isEmpty() ? std::nullopt : std::optional(area);
}

void Prefs::setLastArea(const Fennimor::Rect& area, quint32 display)
{
    // Calls `write()` directly, as the tool and the window frames do, so that `changed()` stays
    // silent.
    write(lastAreaKey(display), rectToText(area));
}

std::optional<Platform::Shortcut> Prefs::shortcut(ShortcutName name) const
{
    const QVariant stored = value(shortcutKey(name));
    // A key that was never stored gives an invalid variant, which does not equal the text that
    // `setShortcut()` writes for none. That keeps a cleared hot key apart from an untouched one,
    // which gets its default, as does a text that cannot be parsed.
    const bool wasCleared = stored == u""_s;
    if (wasCleared)
        return std::nullopt;
    const auto shortcut = Platform::Shortcut::fromStoredText(stored.toString());
    return shortcut ? shortcut : defaultShortcut(name);
}

void Prefs::setShortcut(ShortcutName name, const std::optional<Platform::Shortcut>& shortcut)
{
    // Must be found out before `assign()` overwrites the stored value. Clearing a hot key that has
    // no default is stored, but emits nothing.
    const bool differs = shortcut != this->shortcut(name);
    assign(shortcutKey(name), shortcut ? shortcut->storedText() : u""_s, differs);
    if (differs)
        emit shortcutChanged(name);
}

QString Prefs::tool() const
{
    return value(toolKey).toString();
}

void Prefs::setTool(const QString& rawValue)
{
    write(toolKey, rawValue);
}

QByteArray Prefs::windowFrame(const QString& name) const
{
    return value(frameKey(name)).toByteArray();
}

void Prefs::setWindowFrame(const QString& name, const QByteArray& frame)
{
    write(frameKey(name), frame);
}

qint64 Prefs::integer(QAnyStringView key, qint64 fallback) const
{
    // A missing key or a text like "12.5" fails to convert and gives the fallback, where the bare
    // number would be 0.
    bool isInteger = false;
    const qint64 number = value(key).toLongLong(&isInteger);
    return isInteger ? number : fallback;
}

bool Prefs::boolean(QAnyStringView key, bool fallback) const
{
    // Compared as text because the INI file gives strings, while a value set in this run is a real
    // bool that turns into "true" or "false". Anything else gives the fallback.
    const QString text = value(key).toString();
    return text == u"true" || (text != u"false" && fallback);
}

void Prefs::write(QAnyStringView key, const QVariant& value)
{
    const QString name = key.toString();
    // The hash comes first, so getters see the new value at once, whether or not it reaches the
    // disk.
    values_.insert(name, value);
    writer_->write(name, value);
}

void Prefs::assign(QAnyStringView key, const QVariant& value, bool differs)
{
    // Writes even when nothing differs: setting the history limit to 200 while none is stored puts
    // 200 into the file, without a signal. The callers work out `differs` before this line
    // replaces the old value.
    write(key, value);
    if (differs)
        emit changed();
}

} // namespace Glimra
