/*
 * Shows a frame that lets the mouse through and a card of controls, and brings every way to end
 * the capture together in `endRequested()`. The ending keys are bound as hot keys where they are
 * free; otherwise the controls panel takes keys and `handleKey()` looks them up in the same table.
 * `dismiss()` undoes both the showing and the binding.
 */
#include "Glimra/Capture/Scroll/ScrollPanels.h"

#include "Glimra/Capture/Scroll/ScrollControls.h"
#include "Glimra/Capture/Scroll/ScrollFrame.h"
#include "Platform/Keys/HotKeys.h"
#include "Platform/Keys/KeyRepeats.h"

#include <QKeyEvent>

using Platform::HotKeys;
using Platform::Key;

namespace Glimra {
namespace {

// The name is what the key is bound under and what `pressed` reports, so it must differ from that
// of every other hot key.
struct EndingKey {
    Key key;
    QStringView hotKeyName;
    bool done;
};

constexpr std::array endingKeys{EndingKey{Key::returnKey, u"scroll.return", true},
                                EndingKey{Key::keypadEnter, u"scroll.enter", true},
                                EndingKey{Key::escape, u"scroll.escape", false}};

/// Level with the top of the area: right of it, else left of it, else over it at the display's right edge.
QRect placeOfControls(QSize size, const QRectF& area, const QRectF& display)
{
    constexpr qreal gap = 14;
    constexpr qreal margin = 10;
    const QRectF usable = display.adjusted(margin, margin, -margin, -margin);

    // On a display from 0 to 1440, a card 192 wide beside an area from 500 to 1300 would end at
    // 1506, past 1430, so it goes left to 294. With the area's left edge at 100 that would be
    // -106, and the card ends up at 1238, over the area.
    qreal x = area.right() + gap;
    if (x + size.width() > usable.right())
        x = area.left() - gap - size.width();
    if (x < usable.left())
        x = usable.right() - size.width();
    // The upper bound is applied last, so a card too tall for the display still shows its top.
    const qreal y = std::max(usable.top(), std::min(area.top(), usable.bottom() - size.height()));
    return {QPointF(x, y).toPoint(), size};
}

} // namespace

ScrollPanels::ScrollPanels(const QRectF& area, const QRectF& display, const ScrollProgress& progress)
    : framePanel_({.ignoresMouse = true})
    , controlsPanel_({.shadow = true, .cornerRadius = ScrollControls::cornerRadius})
    , controls_(new ScrollControls(progress))
{
    framePanel_.setContent(new ScrollFrame);
    // Rounded outward before the margin is added: edges at 10.4 and 50.6 become 10 and 51, and the
    // frame runs from 5 to 56.
    framePanel_.setFrame(area.toAlignedRect() + (QMargins() + ScrollFrame::margin));
    framePanel_.show();

    connect(controls_, &ScrollControls::doneRequested, this, [this] { emit endRequested(true); });
    connect(controls_, &ScrollControls::cancelRequested, this, [this] { emit endRequested(false); });
    controlsPanel_.setContent(controls_);
    controlsPanel_.setFrame(placeOfControls(controls_->size(), area, display));
    controlsPanel_.onKey = [this](const QKeyEvent& event) { return handleKey(event); };
    controlsPanel_.show();
    borrowKeys();
}

ScrollPanels::~ScrollPanels()
{
    dismiss();
}

void ScrollPanels::setProgress(const ScrollProgress& progress)
{
    controls_->setProgress(progress);
}

void ScrollPanels::dismiss()
{
    framePanel_.hide();
    controlsPanel_.hide();
    // The list is emptied as it is read, so a second call, such as the destructor's after `end()`,
    // unbinds nothing.
    for (const QString& name : std::exchange(borrowedKeys_, {}))
        HotKeys::shared().bind(name, std::nullopt);
}

void ScrollPanels::borrowKeys()
{
    HotKeys& hotKeys = HotKeys::shared();
    connect(&hotKeys, &HotKeys::pressed, this, [this](const QString& name) {
        if (const auto* found = std::ranges::find(endingKeys, QStringView(name), &EndingKey::hotKeyName);
            found != endingKeys.end())
            emit endRequested(found->done);
    });

    for (const EndingKey& ending : endingKeys) {
        // Asked first, since the user is warned of every hot key that is found taken.
        const Platform::Shortcut shortcut{ending.key};
        // Only names bound here enter the list, so `dismiss()` leaves other bindings alone. One
        // key that is taken is enough to make the panel take keys.
        if (hotKeys.isFree(shortcut))
            hotKeys.bind(borrowedKeys_.emplace_back(ending.hotKeyName.toString()), shortcut);
        else
            controlsPanel_.takeKeys();
    }
}

// Returns true for a repeat as well: it counts as handled, though it ends nothing.
bool ScrollPanels::handleKey(const QKeyEvent& event)
{
    const auto* found = std::ranges::find(endingKeys, Platform::keyOf(event), &EndingKey::key);
    if (found == endingKeys.end())
        return false;
    // The Return that selected the area may still be held.
    if (!Platform::isRepeat(event))
        emit endRequested(found->done);
    return true;
}

} // namespace Glimra
