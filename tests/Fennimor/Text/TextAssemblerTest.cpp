/*
 * Runs TextAssembler::assemble over a table of placed fragments and compares the joined text, with
 * line breaks where rows end and a blank line at a wide gap.
 */
#include "Fennimor/Text/TextAssembler.h"

#include "tests/support/Testing.h"

namespace Fennimor {
namespace {

TextFragment at(const char* text, double x, double y, double height = 20)
{
    return {QString::fromUtf8(text), {x, y, 40, height}};
}

TEST(TextAssembler, PutsFragmentsInReadingOrder)
{
    // With heights of 20, an overlap of 10 keeps two fragments in one row and 9.9 does not; a gap
    // of 24 adds no blank line and one of 30 does. With heights of 10 and 20, the gap of 20 is
    // judged by the 20.
    const struct {
        const char* what;
        std::vector<TextFragment> fragments;
        const char* text;
    } cases[] = {
        {"nothing", {}, ""},
        {"only blanks", {at(" \n\t", 0, 0)}, ""},
        {"runs of blanks", {at("  one   two  ", 0, 0)}, "one two"},
        {"given backwards", {at("c", 0, 25), at("b", 100, 0), at("a", 10, 0)}, "a b\nc"},
        {"equal places keep their order", {at("b", 0, 0), at("a", 0, 0)}, "b a"},
        {"half overlapping", {at("a", 0, 0), at("b", 50, 10)}, "a b"},
        {"less than half", {at("a", 0, 0), at("b", 50, 10.1)}, "a\nb"},
        {"a wide gap", {at("a", 0, 0), at("b", 0, 25), at("c", 0, 75)}, "a\nb\n\nc"},
        {"a gap at the limit", {at("a", 0, 0), at("b", 0, 44)}, "a\nb"},
        {"the upper median counts", {at("a", 0, 0, 10), at("b", 0, 30)}, "a\nb"},
        {"a tall fragment joins two rows", {at("a", 0, 0), at("T", 100, 0, 40), at("b", 50, 25)}, "a b T"},
    };
    for (const auto& [what, fragments, text] : cases)
        EXPECT_EQ(TextAssembler::assemble(fragments), QString::fromUtf8(text)) << what;
}

} // namespace
} // namespace Fennimor
