#pragma once

// What the sample screens are put together from, besides the library's components.

#include "PelkoDesign/Foundation/PelkoMeasure.h"
#include "PelkoDesign/Gallery/Label.h"
#include "PelkoDesign/Gallery/PelkoGallery.h"

class PelkoReading;

namespace PelkoGallery {

inline constexpr PelkoColor beachHue = PelkoColor::fromRgb(0x34C3DE, 0x0B778E);
inline constexpr PelkoColor serviceHue = PelkoColor::fromRgb(0x2FB3B1, 0x0E7C7B);
inline constexpr PelkoColor queueHue = PelkoColor::fromRgb(0x0A84FF, 0x0A6FE0);
inline constexpr PelkoColor waterHue = PelkoColor::fromRgb(0x5AC8FA, 0x1A73AE);

inline constexpr int defaultSpacing = 8;

/// The host's translation of a fixed text, or the text itself.
QString hostText(const char* key);

/// Stacks the children at the top of a screen, inside its padding.
void fillScreen(QWidget* screen, int spacing, const QWidgetList& children);
QWidget* column(int spacing, const QWidgetList& children);
QWidget* row(int spacing, const QWidgetList& children);
/// Takes the width that a row has to spare.
QWidget* spacer();
/// The content, padded, on a rounded surface.
QWidget* card(QWidget* content);
QWidget* divider();

/// The measure's value in the user's own locale, whatever the environment's.
PelkoReading* smallReading(const PelkoMeasure& measure, const std::optional<QString>& label = {});
/// The footer of data that were updated at `sampleNow`.
QWidget* freshness(const QString& source, PelkoSeconds staleAfter, PelkoDate now);

} // namespace PelkoGallery
