/*
 * Fills the tray menu once and turns what the user chooses into signals; only closing the pinned
 * shots is a direct call. Items that stand for a hot key go through addCommand, which builds on
 * addItem: the one keeps the keys shown in step with the preferences, the other keeps the icon in
 * step with the appearance.
 */
#include "Glimra/Shell/StatusMenu.h"

#include "Glimra/Common/Look.h"
#include "Glimra/Common/NamedIcon.h"
#include "Glimra/Common/Prefs.h"
#include "Glimra/Common/Symbols.h"
#include "Glimra/Delivery/Pin.h"
#include "Platform/Appearance.h"

using namespace Qt::StringLiterals;

namespace Glimra {

// The items stay and follow their state: a tray on the bus shows its own copy, which flickers when it is refilled.
StatusMenu::StatusMenu()
{
    addCommand(tr("Capture Area"), {u"viewfinder"_s, u"camera-photo-symbolic"_s}, ShortcutName::area);
    addCommand(tr("Capture Window"), {u"macwindow"_s, u"focus-windows-symbolic"_s}, ShortcutName::window);
    addCommand(tr("Capture Whole Screen"), {u"display"_s, u"video-display-symbolic"_s}, ShortcutName::screen);
    addCommand(tr("Capture Same Area Again"), {u"arrow.counterclockwise"_s, u"view-refresh-symbolic"_s},
               ShortcutName::last);
    addCommand(tr("Capture with Scrolling"), {u"arrow.up.and.down"_s, u"view-continuous-symbolic"_s},
               ShortcutName::scroll);
    // The countdown has no hot key of its own, so it skips addCommand and has a separate signal.
    connect(addItem(tr("Capture Area in 3 Seconds"), {u"timer"_s, u"alarm-symbolic"_s}), &QAction::triggered, this,
            &StatusMenu::countdownChosen);
    addSeparator();
    addCommand(tr("Recognize Text and QR Codes"), {u"text.viewfinder"_s, u"insert-text-symbolic"_s},
               ShortcutName::text);
    addSeparator();
    addCommand(tr("Shot History"), {u"clock"_s, u"document-open-recent-symbolic"_s}, ShortcutName::history);
    QAction* closePins = addAction(tr("Close Pinned Shots"), this, closeAllPins);
    addSeparator();
    addAction(tr("Settings…"), this, &StatusMenu::settingsChosen);
    addAction(tr("Quit Glimra"), this, &StatusMenu::quitChosen);

    // Hidden until the menu first opens, then decided anew before each opening by whether there
    // are pins.
    closePins->setVisible(false);
    connect(this, &QMenu::aboutToShow, closePins, [closePins] { closePins->setVisible(!Pin::all().isEmpty()); });
}

void StatusMenu::addCommand(const QString& title, const Picture& picture, ShortcutName name)
{
    QAction* item = addItem(title, picture);
    connect(item, &QAction::triggered, this, [this, name] { emit commandChosen(name); });

    // Runs once now and again after any shortcut change, without asking whose it was. A name
    // without keys gets an empty sequence, which takes the old keys off the item.
    const auto showKeys = [item, name] {
        const std::optional<Platform::Shortcut> shortcut = Prefs::shared().shortcut(name);
        item->setShortcut(shortcut ? shortcut->keySequence() : QKeySequence());
    };
    showKeys();
    connect(&Prefs::shared(), &Prefs::shortcutChanged, item, showKeys);
    // Qt can leave shortcuts out of context menus, and the tray shows this menu as one.
    item->setShortcutVisibleInContextMenu(true);
}

QAction* StatusMenu::addItem(const QString& title, const Picture& picture)
{
    QAction* item = addAction(title);
    // Our colours are right where Qt draws the menu, in our look; a panel that draws it takes the named icon instead.
    const auto showSymbol = [item, picture] {
        // The symbol is drawn in the text colour of this moment, so it has to be made again when
        // the appearance changes; the old icon would keep its colour.
        item->setIcon(namedIcon(symbolIcon(picture.symbol, Look::primaryText()), picture.themeName));
    };
    showSymbol();
    // The item is the context object, so the connection ends with it. The picture is captured by
    // value, because the caller's is a temporary that is gone by the time this runs again.
    connect(&Platform::Appearance::shared(), &Platform::Appearance::changed, item, showSymbol);
    return item;
}

} // namespace Glimra
