/*
 * Keeps an icon in the tray that can change its picture for a moment. The current symbol is
 * remembered apart from the icon, which is made only once a tray is there. A flash before that is
 * therefore harmless, and the icon starts with whatever symbol holds when it appears.
 */
#include "Glimra/Shell/StatusIcon.h"

#include "Glimra/Common/Painting.h"
#include "Glimra/Common/Symbols.h"
#include "PelkoDesign/Tokens/PelkoTokens.h"
#include "Platform/Tray.h"

#include <QMenu>
#include <QPainter>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace Glimra {
namespace {

constexpr auto flashDuration = 1200ms;
constexpr auto usualSymbol = "viewfinder"_L1;

/// No tray says what colour it is, and many are dark on a light desktop. So the symbol brings its own ground.
QIcon trayPicture(const QString& symbol)
{
    constexpr qreal cornerShare = 0.22;
    // For a side of 22, 22 * 0.75 / 2 = 8.25 is rounded to 8 and doubled, which gives a symbol of
    // 16 pixels.
    constexpr qreal symbolShare = 0.75;

    QIcon icon;
    for (const int side : {16, 22, 24, 32, 44, 48, 64}) {
        QPixmap picture(side, side);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        const QRectF plate = picture.rect();
        fillRounded(painter, plate, side * cornerShare, PelkoTokens::App::glimra.accent.resolved(false));
        // An even side keeps the symbol in the middle.
        drawSymbol(painter, symbol, plate.center(), 2 * qRound(side * symbolShare / 2), Qt::white);
        // The painter must let go of the pixmap before the icon shares it.
        painter.end();
        icon.addPixmap(picture);
    }
    return icon;
}

} // namespace

StatusIcon::StatusIcon(QMenu& menu)
    : symbol_(usualSymbol)
{
    Platform::whenTrayIsThere(this, [this, &menu] { appear(menu); });
}

void StatusIcon::flash()
{
    setSymbol(u"checkmark"_s);
    restoring_.start(flashDuration, [this] { setSymbol(usualSymbol); });
}

void StatusIcon::appear(QMenu& menu)
{
    item_ = std::make_unique<QSystemTrayIcon>(trayPicture(symbol_));
    item_->setToolTip(u"Glimra"_s);
    item_->setContextMenu(&menu);
    connect(item_.get(), &QSystemTrayIcon::activated, &menu, [&menu](QSystemTrayIcon::ActivationReason reason) {
        // Only the plain click is answered here. The context menu set above opens by itself, and
        // reacting to its reason too would open it twice.
        if (reason == QSystemTrayIcon::Trigger)
            menu.popup(QCursor::pos());
    });
    item_->show();
}

void StatusIcon::setSymbol(const QString& symbol)
{
    // Stores the new symbol and compares the old one in one step. The picture is redrawn only for
    // a real change, and only if the icon exists.
    if (std::exchange(symbol_, symbol) != symbol && item_)
        item_->setIcon(trayPicture(symbol));
}

} // namespace Glimra
