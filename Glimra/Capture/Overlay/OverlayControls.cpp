/*
 * Creates the floating controls, passes their requests on as signals, and keeps them in position.
 * Whatever can change a control's size or the shot's place ends in `place`, which lays out all of
 * them together. `showAround` has to come first, since `place` needs a shot. It also starts a
 * delayed search, whose finds lead to an offer that shares its position with the More panel, so
 * that one gives way to the other.
 */
#include "Glimra/Capture/Overlay/OverlayControls.h"

#include "Dorravan/Layout/Placement.h"
#include "Glimra/Marking/Controls/HideOffer.h"
#include "Glimra/Marking/Controls/MorePanel.h"
#include "Glimra/Marking/Controls/ReadingChip.h"
#include "Glimra/Marking/Controls/ToolStrip.h"
#include "Platform/Accessibility.h"

using namespace std::chrono_literals;
using Fennimor::Rect;
namespace Placement = Dorravan::Placement;

namespace Glimra {
namespace {

constexpr auto fadeInTime = 180ms;
/// Long enough for a run of arrow keys to lead to one search.
constexpr auto pauseBeforeSearch = 250ms;

QString escapeWarning()
{
    return OverlayControls::tr("Esc again closes without the shot");
}

void moveTo(QWidget& control, const Rect& frame)
{
    control.move(QPointF(frame.topLeft()).toPoint());
}

/// Left to itself, Qt would pass the focus of a vanishing control on to the next button.
void giveFocusBack(const QWidget& control, QWidget& overlay)
{
    // `focusWidget` may be null, which counts as not inside the control. On an `OverlayView` that
    // is marking, the focus goes on to the canvas, its focus proxy.
    if (control.isAncestorOf(overlay.focusWidget()))
        overlay.setFocus();
}

} // namespace

OverlayControls::OverlayControls(QWidget& overlay, MarkModel& model, const Rect& bounds, bool isWindow)
    : overlay_(overlay)
    , model_(model)
    , bounds_(bounds)
    , strip_(std::make_unique<ToolStrip>(model, ToolStrip::Host::overlay, &overlay))
    , reading_(std::make_unique<ReadingChip>(Readout(), &overlay))
    , panel_(std::make_unique<MorePanel>(
          model, MorePanel::Options{.isWindow = isWindow, .offersEditor = true, .showsStyle = true}, &overlay))
{
    // Hidden explicitly, because showing the overlay would otherwise show this child too, and
    // `moreIsOpen` goes by that state.
    panel_->hide();
    for (Card* card : std::initializer_list<Card*>{strip_.get(), reading_.get(), panel_.get()})
        card->setShadow(shadow);

    const auto finishing = [this](DeliveryAction action) { return [this, action] { emit finishRequested(action); }; };
    connect(strip_.get(), &ToolStrip::copyRequested, this, finishing(DeliveryAction::copy));
    connect(strip_.get(), &ToolStrip::saveRequested, this, finishing(DeliveryAction::save));
    connect(strip_.get(), &ToolStrip::moreRequested, this, [this] { setMoreIsOpen(!moreIsOpen()); });
    connect(strip_.get(), &ToolStrip::closeRequested, this, &OverlayControls::closeRequested);
    connect(panel_.get(), &MorePanel::readTextRequested, this, finishing(DeliveryAction::copyText));
    connect(panel_.get(), &MorePanel::pinRequested, this, finishing(DeliveryAction::pin));
    connect(panel_.get(), &MorePanel::editRequested, this, finishing(DeliveryAction::edit));
    connect(panel_.get(), &MorePanel::shadowToggleRequested, this, &OverlayControls::shadowToggleRequested);
    connect(panel_.get(), &MorePanel::closeRequested, this, &OverlayControls::closeMorePanel);
    // Another tool can widen the strip as well as change the reading.
    connect(&model, &MarkModel::toolChanged, this, &OverlayControls::place);
    connect(&model, &MarkModel::readoutChanged, this, &OverlayControls::place);
}

// Defined here, where the controls' types are complete; the header only declares them.
OverlayControls::~OverlayControls() = default;

void OverlayControls::showAround(const Rect& shot)
{
    // The old value is empty on the first call alone. `hide` leaves `shot_` set, so the strip does
    // not fade in again after it.
    const bool isFirst = !std::exchange(shot_, shot);
    place();
    if (isFirst)
        strip_->fadeIn(fadeInTime);
    else
        strip_->show();
    reading_->show();
    lookForSensitiveText();
}

void OverlayControls::hide()
{
    // The search stops first, so that no new offer turns up. The offer goes before the panel
    // closes, because `setMoreIsOpen(false)` would show it again.
    stopSearch();
    dismissHideOffer();
    closeMorePanel();
    strip_->hide();
    reading_->hide();
}

void OverlayControls::stopSearch()
{
    // The first call covers a search still waiting for its pause, the second one that is already
    // running.
    searchPause_.cancel();
    search_.cancel();
}

bool OverlayControls::moreIsOpen() const
{
    return !panel_->isHidden();
}

void OverlayControls::closeMorePanel()
{
    if (moreIsOpen())
        setMoreIsOpen(false);
}

void OverlayControls::warnAboutMarks()
{
    isWarning_ = true;
    place();
    Platform::Accessibility::shared().announce(escapeWarning());
}

void OverlayControls::setMoreIsOpen(bool isOpen)
{
    // Has to happen while the panel is still visible, before Qt moves the focus by itself.
    giveFocusBack(*panel_, overlay_);
    strip_->setMoreIsOpen(isOpen);
    place();
    panel_->setVisible(isOpen);
    if (offer_)
        offer_->setVisible(!isOpen);
}

void OverlayControls::lookForSensitiveText()
{
    stopSearch();
    dismissHideOffer();
    // A further call within the pause starts it over. The document is read when the pause has run
    // out, so the search sees the latest crop.
    searchPause_.start(pauseBeforeSearch, [this] {
        search_ = searchSensitiveText(this, model_.document(), [this](const Finds& finds) { showHideOffer(finds); });
    });
}

void OverlayControls::showHideOffer(const Finds& finds)
{
    if (finds.empty())
        return;
    offer_ = std::make_unique<HideOffer>(finds, &overlay_);
    offer_->setShadow(shadow);
    connect(offer_.get(), &HideOffer::dismissRequested, this, &OverlayControls::dismissHideOffer);
    // The rectangles are copied into the connection, since `finds` is only a reference and the
    // button may be pressed much later.
    connect(offer_.get(), &HideOffer::hideRequested, this, [this, rects = rectsOf(finds)] {
        model_.hide(rects);
        dismissHideOffer();
    });
    place();
    // Finds that arrive while the More panel is open wait behind it until it closes.
    offer_->setVisible(!moreIsOpen());
}

void OverlayControls::dismissHideOffer()
{
    if (!offer_)
        return;
    giveFocusBack(*offer_, overlay_);
    offer_->hide();
    // It is usually one of its own buttons that asks for this.
    offer_.release()->deleteLater();
}

void OverlayControls::place()
{
    // The note is put in anew each time, because the readout is built afresh and would lose the
    // warning.
    Readout readout = model_.readout(model_.document().size());
    if (isWarning_)
        readout.note = escapeWarning();
    // Comes before the chip's size is read below, as a new text can change it.
    reading_->setReadout(readout);

    const Rect shown = shot_->intersection(bounds_);
    // A shot entirely outside the bounds leaves nothing to stand by, so the controls are placed by
    // the whole bounds.
    const Rect anchor = shown.isEmpty() ? bounds_ : shown;
    const Rect strip = Placement::strip(QSizeF(strip_->size()), anchor, bounds_);
    moveTo(*strip_, strip);
    moveTo(*reading_, Placement::reading(QSizeF(reading_->size()), anchor, bounds_));
    // Both go by the strip's new frame, so the strip is placed first. The offer is often null.
    for (QWidget* above : std::initializer_list<QWidget*>{panel_.get(), offer_.get()}) {
        if (above)
            moveTo(*above, Placement::panel(QSizeF(above->size()), strip, strip.midX(), bounds_));
    }
}

} // namespace Glimra
