/*
 * Works out the shared colours at each call, most of them from the current appearance, so that a
 * change shows at the next paint. `install` sets style, fonts and palette, then has
 * `applyAppearance` run again whenever the appearance changes. The palette is built from the same
 * colour functions that painting code calls, which keeps Qt's own controls in step with the rest.
 */
#include "Glimra/Common/Look.h"

#include "Fennimor/Fonts.h"
#include "Glimra/Common/Painting.h"
#include "Glimra/Common/Style.h"
#include "PelkoDesign/Tokens/PelkoTokens.h"
#include "Platform/Appearance.h"

#include <QApplication>
#include <QToolTip>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace Glimra::Look {
namespace {

QColor either(const QColor& dark, const QColor& light)
{
    return isDark() ? dark : light;
}

QFont fontOf(const QString& family, qreal size, QFont::Weight weight)
{
    QFont font(family);
    // Qt takes whole pixels here, so 12.5 becomes 13.
    font.setPixelSize(qRound(size));
    font.setWeight(weight);
    return font;
}

/// For Qt's own controls, menus and dialogs.
QPalette palette()
{
    constexpr qreal disabledOpacity = 0.4;

    // Qt derives a full set of roles from the button and window colours; the calls below replace
    // those that need a colour of their own.
    QPalette palette(either(track().lighter(125), surface()), windowBackground());
    palette.setColor(QPalette::Base, surface());
    palette.setColor(QPalette::AlternateBase, panelBackground());
    palette.setColor(QPalette::Highlight, accent());
    palette.setColor(QPalette::HighlightedText, onAccent());
    palette.setColor(QPalette::Link, accent());
    palette.setColor(QPalette::ToolTipBase, surface());
    palette.setColor(QPalette::PlaceholderText, secondaryText());
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText}) {
        palette.setColor(role, primaryText());
        // Must follow the line above, which sets the role for all groups, the disabled one
        // included.
        palette.setColor(QPalette::Disabled, role, faded(primaryText(), disabledOpacity));
    }
    return palette;
}

void applyAppearance()
{
    QApplication::setPalette(palette());
    // Qt keeps a separate palette for tooltips, so setting the application's is not enough.
    QToolTip::setPalette(palette());
    // Widgets that paint with these functions use no palette, so their windows are asked to
    // repaint outright.
    for (QWidget* window : QApplication::topLevelWidgets())
        window->update();
}

} // namespace

void install()
{
    // The application takes ownership of the style.
    QApplication::setStyle(new Style);
    QApplication::setFont(font(13));
    QToolTip::setFont(smallFont());
    applyAppearance();
    // With `qApp` as the context, the connection ends with the application, whose palette the
    // function sets.
    QObject::connect(&Platform::Appearance::shared(), &Platform::Appearance::changed, qApp, applyAppearance);
}

void showThrough(QWidget& control)
{
    // The one role named here is the control's own; every other one still comes from the application.
    QPalette clear;
    clear.setColor(QPalette::Base, Qt::transparent);
    control.setPalette(clear);
    control.setAutoFillBackground(false);
}

bool isDark()
{
    return Platform::Appearance::shared().isDark();
}

bool isRightToLeft()
{
    return QGuiApplication::isRightToLeft();
}

QColor accent()
{
    return PelkoTokens::App::glimra.accent.resolved(isDark());
}

QColor accentOnHud()
{
    return PelkoTokens::App::glimra.accent.resolved(true);
}

QColor onAccent()
{
    return PelkoTokens::App::glimra.onAccent.resolved(isDark());
}

QColor highlight()
{
    return PelkoTokens::Palette::highlight.resolved(isDark());
}

QColor primaryText()
{
    return either(QColor(0xF2F2F4), QColor(0x1C1D20));
}

QColor secondaryText()
{
    // Translucent, not a fixed grey: the opaque primary colour gets an alpha of 0.74 and lets some
    // of the ground through.
    return faded(primaryText(), 0.74);
}

QColor success()
{
    return either(QColor(0x40C463), QColor(0x23913F));
}

QColor danger()
{
    return either(QColor(0xFF6B66), QColor(0xC92A2A));
}

QColor surface()
{
    return PelkoTokens::Palette::surface.resolved(isDark());
}

QColor track()
{
    return PelkoTokens::Palette::track.resolved(isDark());
}

QColor divider()
{
    return faded(primaryText(), 0.12);
}

QColor edge()
{
    return faded(primaryText(), 0.55);
}

QColor windowBackground()
{
    return either(QColor::fromRgbF(0.09f, 0.094f, 0.102f), QColor::fromRgbF(0.94f, 0.94f, 0.95f));
}

QColor panelBackground()
{
    return either(QColor::fromRgbF(0.122f, 0.125f, 0.137f), QColor::fromRgbF(0.98f, 0.98f, 0.985f));
}

QColor hudBackground()
{
    // Dark in both appearances, so `primaryText()` on it would be near black on near black in the
    // light one.
    return faded(QColor(20, 21, 24), 0.86);
}

QColor amber()
{
    return QColor::fromRgbF(1, 0.69f, 0.125f);
}

QColor shade()
{
    return faded(Qt::black, 0.46);
}

QFont font(qreal size, QFont::Weight weight)
{
    return fontOf(Fennimor::Fonts::systemFamily(), size, weight);
}

QFont monospacedFont(qreal size, QFont::Weight weight)
{
    return fontOf(Fennimor::Fonts::monospacedFamily(), size, weight);
}

QFont numberFont()
{
    // Digits of equal width keep a number from shifting as its digits change.
    return monospacedFont(18, QFont::Medium);
}

QFont smallFont()
{
    return font(12);
}

} // namespace Glimra::Look
