#include "Glimra/Delivery/DeliveryEvents.h"
#include "Glimra/Delivery/Library.h"
#include "Glimra/Delivery/Output.h"
#include "Glimra/Delivery/Receipt.h"

using namespace Dorravan;

namespace Glimra::Output {
namespace {

/// What follows a copy, a save or a pin: the history takes the shot, and only then does the card confirm it.
Answer keepAfterwards(const ShotSource& source, bool showsCard)
{
    return [=](const Result<Delivered>& result) {
        if (!result) {
            Receipt::report(result.error());
            return;
        }
        const ShotDocument& document = result->shot;
        // The picture that the history keeps is the finished one, whose PNG is made already.
        const QByteArray png = document.finishesAsItsPicture() ? result->png : QByteArray();
        const auto confirm = [=, out = *result](const std::optional<HistoryItem>& item) {
            if (showsCard)
                Receipt::show(Receipt::Shot{out.picture, document.scale(), document.size(), item, out.file, out.png});
        };
        Library::shared().add(document, source, confirm, png);
    };
}

void carryOut(const ShotDocument& document, DeliveryAction action, const ShotSource& source)
{
    switch (action) {
    case DeliveryAction::copy:
        copy(document, keepAfterwards(source, true));
        break;
    case DeliveryAction::save:
        save(document, keepAfterwards(source, true));
        break;
    case DeliveryAction::pin:
        pin(document, keepAfterwards(source, false));
        break;
    case DeliveryAction::edit:
        Library::shared().add(document, source, [document](const std::optional<HistoryItem>& item) {
            emit DeliveryEvents::shared().editRequested(document, item);
        });
        break;
    case DeliveryAction::copyText:
        copyText(document);
        break;
    }
}

} // namespace

void deliver(const ShotDocument& document, DeliveryAction action, const ShotSource& source)
{
    // A cut lies in the capture's own buffer, which the next capture takes again, cheaply, once nobody holds it. A copy
    // or a save is cut and encoded straight from there on a thread of its own, and the history keeps those very bytes,
    // within moments; none of that waits for the GUI thread, which is closing the capture's panels meanwhile.
    if (action == DeliveryAction::copy || action == DeliveryAction::save) {
        carryOut(document, action, source);
        return;
    }
    // A pin, the editor or a reading would hold the buffer for long.
    runPending(
        [document] {
            Result<ShotDocument> cut = document.extracted();
            if (cut)
                cut->image = cut->image.copy();
            return cut;
        },
        [action, source](const Result<ShotDocument>& cut) {
            if (cut)
                carryOut(*cut, action, source);
            else
                Receipt::report(cut.error());
        });
}

} // namespace Glimra::Output
