/*
 * Compares labels pixel by pixel, all drawn at one size, to show that text set to keep its own
 * direction looks as in a left-to-right label aligned to the right.
 */
#include "Glimra/Common/Widgets/Label.h"

#include "tests/support/Testing.h"

namespace Glimra {
namespace {

QImage drawn(Label& label)
{
    label.setFixedSize(240, 48);
    return label.grab().toImage();
}

TEST(Label, TheUsersOwnTextKeepsItsDirectionAtTheLeadingEdgeOfARightToLeftInterface)
{
    const QFont font = Look::font(13);
    for (const QString& text :
         {u"Report (final)."_s, u"¶ Train at 8:12\n(2) notes."_s, u"A very long title of a window…"_s}) {
        Label inRightToLeft(text, font);
        inRightToLeft.setLayoutDirection(Qt::RightToLeft);
        inRightToLeft.setKeepsOwnDirection(true);
        Label asWritten(text, font);
        // AlignAbsolute keeps Qt from mirroring the right edge by layout direction, and
        // AlignVCenter has to be named because the call replaces the whole alignment.
        asWritten.setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
        EXPECT_EQ(drawn(inRightToLeft), drawn(asWritten)) << text.toStdString();

        // Without it, the interface's direction moves the punctuation.
        Label plain(text, font);
        plain.setLayoutDirection(Qt::RightToLeft);
        EXPECT_NE(drawn(plain), drawn(asWritten)) << text.toStdString();
    }
}

} // namespace
} // namespace Glimra
