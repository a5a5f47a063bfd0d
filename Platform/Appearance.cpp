#include "Platform/Appearance.h"

#include "Platform/PerApplication.h"

#include <QGuiApplication>
#include <QPalette>

namespace Platform {

Appearance::Appearance()
{
    QCoreApplication::instance()->installEventFilter(this);
    readPalette();
}

Appearance& Appearance::shared()
{
    return perApplication<Appearance>();
}

void Appearance::setDark(bool dark)
{
    forced_.isDark = dark;
    update();
}

void Appearance::setReducesMotion(bool reduces)
{
    forced_.reducesMotion = reduces;
    update();
}

bool Appearance::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ApplicationPaletteChange && watched == QCoreApplication::instance())
        readPalette();
    return false;
}

void Appearance::readPalette()
{
    // A palette that the program chose itself says nothing about the desktop.
    if (!QCoreApplication::testAttribute(Qt::AA_SetPalette)) {
        const QPalette palette = QGuiApplication::palette();
        palette_.isDark = palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
    }
    update();
}

void Appearance::update()
{
    const auto firstOpinion = [this](std::optional<bool> AppearanceHints::* hint) {
        for (const AppearanceHints& source : {forced_, portal_, xSettings_, palette_}) {
            if (const std::optional<bool> opinion = source.*hint)
                return *opinion;
        }
        return false;
    };
    const bool dark = firstOpinion(&AppearanceHints::isDark);
    const bool reduces = firstOpinion(&AppearanceHints::reducesMotion);
    if (dark == isDark_ && reduces == reducesMotion_)
        return;
    isDark_ = dark;
    reducesMotion_ = reduces;
    emit changed();
}

} // namespace Platform
