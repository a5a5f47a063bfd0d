/*
 * Checks which pieces of a text SensitiveText::find reports, and as which kind. Each case is
 * written with its finds already marked: expectFinds strips the marks, marked searches the bare
 * text and puts them back. One string comparison thus covers the kind, both ends and the absence
 * of further finds.
 */
#include "Dorravan/Text/SensitiveText.h"

#include "tests/support/Testing.h"

#include <QRegularExpression>

#include <ranges>

namespace Dorravan {
namespace {

/// The text with each find as "<kind:piece>".
QString marked(QString text)
{
    const auto matches = SensitiveText::find(text);
    // Marks go in from the last find to the first, and at a find's end before its start, because
    // an insertion shifts everything after it. This relies on finds that come in text order and do
    // not overlap.
    for (const auto& match : std::views::reverse(matches)) {
        text.insert(match.range.end, u'>');
        text.insert(match.range.start, u'<' + Fennimor::rawValue(match.kind) + u':');
    }
    return text;
}

void expectFinds(const QStringList& cases)
{
    const QRegularExpression marks(u"<[a-z]+:|>"_s);
    for (const QString& expected : cases)
        EXPECT_EQ(marked(QString(expected).remove(marks)), expected);
}

TEST(SensitiveText, FindsAddressesAndPhoneNumbers)
{
    expectFinds({
        u""_s,
        u"Write to <email:ann.lee+x@mail.example.org>, please"_s,
        u"\U0001F600 <email:ann @ example . org>"_s,
        u"ann@localhost"_s,
        u"<phone:415-555-0132> or <email:ann@example.org> or <phone:+44 20 7946 0958>"_s,
        u"<phone:(415) 555 0132>, <phone:1 (415) 555 0132>, <phone:030 1234 5678>"_s,
        u"415 555 0132, 415.555.0132, 415-5550132, 555-01-32"_s,
        u"2024-03-15 10:30"_s,
    });
}

TEST(SensitiveText, FindsCardNumbersThatPassTheChecksum)
{
    expectFinds({
        u"<card:4111 1111 1111 1111>, <card:5500-0055-5555-5559>, <card:378282246310005>"_s,
        u"<card:٤١١١١١١١١١١١١١١١>"_s,
        u"4111 1111 1111 1112"_s,
        u"8888 8888 8888 8888"_s,
        u"<card:4111 1111 1111 1111> 12/27"_s,
        u"<card:4111111111111111> 1227 123"_s,
        u"2023 <card:4111 1111 1111 1111>"_s,
        u"411111111111111112"_s,
    });
}

TEST(SensitiveText, FindsKeysFromTheirShortestLength)
{
    const std::pair<QString, int> forms[] = {
        {u"sk_"_s, 16},  {u"pk-"_s, 16},   {u"rk_"_s, 16},  {u"ghp_"_s, 20},
        {u"ghr_"_s, 20}, {u"xoxb-"_s, 10}, {u"AKIA"_s, 12}, {u"eyJ"_s + QString(10, u'a') + u'.', 10},
    };
    for (const auto& [prefix, length] : forms) {
        const QString key = prefix + QString(length, u'Q');
        // The shortest length is a find and one character less is none: "sk_" with 16 letters
        // counts, with 15 it does not. A key in front of an "@" is reported as part of the
        // address, not as a key.
        expectFinds({u"key=<key:%1>;"_s.arg(key), key.chopped(1), u"<email:%1@example.org>"_s.arg(key)});
    }
    expectFinds({u"<key:%1-4111111111111111>"_s.arg(u"xoxb"_s)});
}

} // namespace
} // namespace Dorravan
