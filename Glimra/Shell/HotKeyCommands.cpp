#include "Glimra/Shell/HotKeyCommands.h"

#include "Glimra/Common/Prefs.h"
#include "Glimra/Common/Texts.h"
#include "Glimra/Delivery/Receipt.h"
#include "Platform/Keys/HotKeys.h"

using namespace Qt::StringLiterals;
using Platform::HotKeys;

namespace Glimra {
namespace {

void bind(ShortcutName name)
{
    // What is typed right after a capture's hot key is meant for its overlay.
    const auto after = name == ShortcutName::history ? HotKeys::KeysAfter::goOn : HotKeys::KeysAfter::waitForWindow;
    HotKeys::shared().bind(Fennimor::rawValue(name), Prefs::shared().shortcut(name), after);
}

} // namespace

HotKeyCommands::HotKeyCommands()
{
    connect(&HotKeys::shared(), &HotKeys::pressed, this, [this](const QString& rawValue) {
        if (const auto name = Fennimor::fromRawValue<ShortcutName>(rawValue))
            emit pressed(*name);
    });
    connect(&HotKeys::shared(), &HotKeys::foundTaken, this,
            [this](const QString& /*name*/, const Platform::Shortcut& shortcut) { noteTaken(shortcut); });
    connect(&Prefs::shared(), &Prefs::shortcutChanged, this, bind);
    std::ranges::for_each(Fennimor::allCases<ShortcutName>(), bind);
}

void HotKeyCommands::noteTaken(const Platform::Shortcut& shortcut)
{
    // Several are often found at once, and each notice would replace the one before.
    if (taken_.isEmpty())
        QMetaObject::invokeMethod(this, &HotKeyCommands::reportTaken, Qt::QueuedConnection);
    taken_.append(leftToRight(shortcut.displayText()));
}

void HotKeyCommands::reportTaken()
{
    const QString keys = std::exchange(taken_, {}).join(u", "_s);
    Receipt::showNotice(tr("Another app uses %1. Choose other keys in Settings.").arg(keys));
}

} // namespace Glimra
