/*
 * Checks that decode and encode keep a document as stored, that unknown extras are overlooked, and
 * that a faulty value fails the whole read. The tests start from the small stored file below or
 * from a full sheet of marks, and alter one piece at a time to tie each result to one cause.
 */
#include "Fennimor/Marks/DocumentCoding.h"

#include "../Printing.h"
#include "../Rendering/MarkSheet.h"

#include <QJsonDocument>

namespace Fennimor {
namespace {

using namespace DocumentCoding;

QByteArray storedFile()
{
    // The number is 2^53 + 1, the first whole number that a double cannot hold, so any detour
    // through double would change it.
    return R"({"annotations":[{"id":"0A1B2C3D-0000-4000-8000-00000000000F","kind":"counter","start":[1,2.5],
        "end":[3,4],"points":[],"text":"","number":9007199254740993,"style":{
        "color":{"red":1,"green":0,"blue":0,"alpha":1},"lineWidth":4,"fill":"none","cornerRadius":6,"arrowHeads":"end",
        "dashed":false,"shadow":true,"fontSize":18,"textStyle":"pill","pixelSize":10,"blurRadius":10,
        "magnification":2,"spotlightShape":"rectangle"}}],"crop":[[10,20],[-300,200]],
        "backdrop":{"fill":{"transparent":{}},"padding":8,"cornerRadius":0,"shadow":0,"aspect":"auto"},
        "spotlightOpacity":0.6,"outputScale":1})";
}

Result<DocumentState> decodeWith(const char* original, const char* replacement)
{
    // If the piece were not in the file, the replacement would do nothing and a case could pass
    // without testing anything.
    EXPECT_TRUE(storedFile().contains(original)) << original;
    return decode(storedFile().replace(original, replacement));
}

TEST(DocumentCoding, WritesAStoredFileBackAsItWas)
{
    const Result<DocumentState> state = decode(storedFile());
    ASSERT_TRUE(state);
    EXPECT_EQ(state->annotations.front().number, 9007199254740993);
    // Compared as text, so key order, number format and left-out values count as well. Qt's
    // compact output has its keys sorted.
    EXPECT_EQ(*encode(*state), QJsonDocument::fromJson(storedFile()).toJson(QJsonDocument::Compact));
    // A crop or backdrop that is not set is left out, not written as null.
    EXPECT_EQ(*encode({}), R"({"annotations":[],"outputScale":1,"spotlightOpacity":0.6})");
}

TEST(DocumentCoding, EveryKindOfMarkAndFillSurvives)
{
    DocumentState state = MarkSheet::state();
    state.annotations.front().fillColor = RGBAColor::palette[5];
    // One preset and one plain colour take the two branches of a fill; the last of them stays in
    // the state for the check of its stored form.
    for (const BackdropFill& fill : {BackdropFill(Backdrop::presets().front()), BackdropFill(RGBAColor::clear)}) {
        state.backdrop = Backdrop{fill, 1, 2, 3, BackdropAspect::sixteenTen};
        EXPECT_TRUE(*decode(*encode(state)) == state);
    }
    EXPECT_TRUE(encode(state)->contains(R"("fill":{"solid":{"_0":{"alpha":0,)"));

    // JSON has no way to write NaN, so encoding must report an error.
    state.annotations.back().style.fontSize = std::nan("");
    EXPECT_EQ(encode(state).error().code, CodingError::notFinite);
}

TEST(DocumentCoding, OverlooksWhatItDoesNotNeed)
{
    const DocumentState expected = *decode(storedFile());
    for (const auto& [original, replacement] : {
             // Letter case in the id, further coordinates, unknown keys and a null for an optional
             // value all give the same state as the plain file.
             std::pair{"0A1B2C3D", "0a1b2c3d"},
             {"[3,4]", R"([3,4,"more"],"bend":null,"new":1)"},
             {R"("transparent":{})", R"("transparent":{"a":1},"b":2)"},
         }) {
        const Result<DocumentState> state = decodeWith(original, replacement);
        EXPECT_TRUE(state && *state == expected) << replacement;
    }
}

TEST(DocumentCoding, AnyFaultFailsTheWholeRead)
{
    // Each row breaks one rule, such as a missing key, a wrong type or a wrong shape.
    // 9223372036854775808 is one more than a signed 64-bit number can hold, and 1e999 is beyond
    // the range of a double.
    for (const auto& [original, replacement] : {
             std::pair{"counter", "Counter"},
             {R"("magnification":2,)", ""},
             {R"("points":[])", R"("points":{})"},
             {R"("text":"")", R"("text":null)"},
             {"false", "0"},
             {"[3,4]", "[3]"},
             {"[[10,20],[-300,200]]", "[10,20,300,200]"},
             {"9007199254740993", "1.5"},
             {"9007199254740993", "9223372036854775808"},
             {"0A1B2C3D-", "0A1B2C3D"},
             {R"("transparent":{})", R"("transparent":1)"},
             {R"("transparent":{})", R"("solid":{})"},
             {":1}", ":1e999}"},
         })
        EXPECT_FALSE(decodeWith(original, replacement)) << original << " -> " << replacement;
    EXPECT_FALSE(decode("[]"));
    // Nesting this deep must end in an error, not in an exhausted stack.
    EXPECT_FALSE(decode(QByteArray(100'000, '[')));
    // Only names of known fills are counted: the unknown "b" beside "transparent" passed in the
    // test above, while a second known one is refused.
    EXPECT_TRUE(decodeWith(R"("transparent":{})", R"("transparent":{},"solid":{})")
                    .error()
                    .detail.endsWith(u"Invalid number of keys found, expected one."));
}

} // namespace
} // namespace Fennimor
