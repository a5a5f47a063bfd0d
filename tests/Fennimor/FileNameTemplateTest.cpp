/*
 * Checks how a file name comes about: render fills in the tokens of a template, sanitize makes a
 * name fit for a file, and uniqueFileURL numbers it until it is free.
 */
#include "Fennimor/FileNameTemplate.h"

#include "tests/support/Testing.h"

namespace Fennimor::FileNameTemplate {
namespace {

TEST(FileNameTemplate, FillsInTokensAndLeavesTheRest)
{
    // The time is in UTC and the zone eight hours ahead, so 23:08:05 on the 8th becomes 07:08:05
    // on the 9th.
    Context context{QDateTime({2031, 1, 8}, {23, 8, 5}, Qt::UTC), 1440, 900, {}, 7, QTimeZone(8 * 3600)};
    EXPECT_EQ(render(defaultTemplate, context), u"Screenshot 2031-01-09 at 07.08.05"_s);
    EXPECT_EQ(render(u"{yy}{MM}{dd}-{HH}{mm}{ss} {w}x{h} {app} #{n}", context), u"310109-070805 1440x900 #7"_s);
    EXPECT_EQ(render(u"{who} {{w}} {} {yyyy", context), u"{who} {{w}} {} {yyyy"_s);
    // A token inside the app's name stays as it is, so inserted text is not searched again.
    context.appName = u"../Mail: {n}"_s;
    EXPECT_EQ(render(u"{app}", context), u"-Mail- {n}"_s);
}

TEST(FileNameTemplate, MakesNamesSafe)
{
    const QString accented = u"e\u0301"_s;
    const std::vector<std::pair<QString, QString>> cases{
        {u"  ..two  \t words\u202E\n"_s, u"two words"_s},
        {u". .."_s, u"Screenshot"_s},
        {u". \u00A0.hidden"_s, u"hidden"_s},
        {accented.repeated(199) + u" 😀 more"_s, accented.repeated(199)},
    };
    for (const auto& [name, safe] : cases)
        EXPECT_EQ(sanitize(name), safe);
}

TEST(FileNameTemplate, FindsTheFirstFreeName)
{
    int questions = 0;
    const auto afterTaken = [&](int taken) {
        questions = 0;
        return uniqueFileURL(u"/shots"_s, u"A %1"_s, u"png"_s, [&](const QString&) { return ++questions <= taken; });
    };
    // The "%1" belongs to the name and must not be taken for a placeholder. After 10,000 taken
    // names a UUID of 36 characters ends the search without another question.
    EXPECT_EQ(afterTaken(0), u"/shots/A %1.png"_s);
    EXPECT_EQ(afterTaken(2), u"/shots/A %1 (3).png"_s);
    EXPECT_THAT(afterTaken(20'000).toStdString(), testing::MatchesRegex("/shots/A %1 [-0-9A-F]{36}\\.png"));
    EXPECT_EQ(questions, 10'000);
}

} // namespace
} // namespace Fennimor::FileNameTemplate
