/*
 * Shows one day's amount of water as a dial under a line with a title and a time.
 */
#include "PelkoDesign/Dials/PelkoDial.h"
#include "PelkoDesign/Gallery/Pieces.h"
#include "PelkoDesign/Text/PelkoReading.h"

#include <QBoxLayout>

using namespace Qt::StringLiterals;
using PelkoTokens::TextStyle;

namespace PelkoGallery {

OskelWatch::OskelWatch(QWidget* parent)
    : QWidget(parent)
{
    auto* const dial =
        new PelkoDial({.label = u"Water"_s, .measure = {1.4, {0, 2}, u"L"_s, 1}, .hue = waterHue, .showsEnds = true});
    dial->setContent(new PelkoReading({.value = u"1.4"_s, .unit = u"L"_s, .size = PelkoTokens::Reading::s}));

    // Laid out by hand, as fillScreen() ends in a stretch that would claim spare height.
    auto* const layout = new QVBoxLayout(this);
    layout->setContentsMargins(QMargins() + 12);
    layout->setSpacing(8);
    layout->addWidget(row(defaultSpacing, {new Label({hostText("Water"), TextStyle::headline, waterHue}), spacer(),
                                           new Label({hostText("10:09"), TextStyle::headline})}));
    // The line above has no stretch factor, so the spare height goes to the dial.
    layout->addWidget(dial, 1);
}

} // namespace PelkoGallery
