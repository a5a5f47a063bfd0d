#pragma once

#include <QDateTime>
#include <QString>
#include <QTimeZone>

#include <array>
#include <functional>
#include <optional>

/// Makes the names of picture files.
namespace Fennimor::FileNameTemplate {

inline constexpr QStringView defaultTemplate = u"Screenshot {date} at {time}";

/// What the tokens of one name stand for.
struct Context {
    QDateTime date;
    int width = 0; ///< In pixels.
    int height = 0;
    std::optional<QString> appName;
    qint64 counter = 0;
    QTimeZone timeZone = QTimeZone::systemTimeZone();
};

struct Token {
    QStringView token;
    QStringView description;
};

/// For explaining templates to the user.
inline constexpr std::array<Token, 12> tokens{{
    {u"{date}", u"2026-10-04"},
    {u"{time}", u"14.05.09"},
    {u"{yyyy}", u"year"},
    {u"{MM}", u"month"},
    {u"{dd}", u"day"},
    {u"{HH}", u"hour"},
    {u"{mm}", u"minute"},
    {u"{ss}", u"second"},
    {u"{w}", u"width in px"},
    {u"{h}", u"height in px"},
    {u"{app}", u"frontmost app"},
    {u"{n}", u"counter"},
}};

/// The template with its tokens filled in, sanitised. What is no token stays as written.
QString render(QStringView nameTemplate, const Context& context);
/// A name that is not empty, not hidden and not a path.
QString sanitize(QStringView name);

/// The path of the first of "name.png", "name (2).png" and so on that does not exist. It creates nothing.
QString uniqueFileURL(const QString& directory, const QString& baseName, const QString& pathExtension,
                      const std::function<bool(const QString& path)>& fileExists);

} // namespace Fennimor::FileNameTemplate
