#pragma once

#include <QColor>
#include <QFont>

class QWidget;

/// The colours and fonts that every window, panel and control shares. Colours follow the desktop's appearance, so
/// ask for them while painting and never keep one.
namespace Glimra::Look {

/// Gives the application its style, font, palette and writing direction, and repaints it when the appearance changes.
void install();

/// Lets a field or list show what lies behind it, while its text, placeholder and scroll bar go on following the
/// appearance. A style sheet would do the first, but it keeps the colours of the appearance that it was set in.
void showThrough(QWidget& control);

bool isDark();
/// Whether the language that the program speaks is written right to left.
bool isRightToLeft();

QColor accent();
/// The accent on `hudBackground`, which is dark in either appearance.
QColor accentOnHud();
QColor onAccent();
QColor highlight();
QColor primaryText();
QColor secondaryText();
/// The green of checkmarks.
QColor success();
/// The red of what cannot be undone or went wrong.
QColor danger();
QColor surface();
QColor track();
QColor divider();
/// The edge of a control or a swatch, which stands out from every ground of the appearance at 3 : 1 or more, whatever
/// the control's own colour.
QColor edge();
QColor windowBackground();
QColor panelBackground();

QColor hudBackground();
QColor amber();
QColor shade();

/// The interface font. Sizes are in points, which are Qt's logical pixels.
QFont font(qreal size, QFont::Weight weight = QFont::Normal);
QFont monospacedFont(qreal size, QFont::Weight weight = QFont::Normal);
QFont numberFont();
QFont smallFont();

} // namespace Glimra::Look
