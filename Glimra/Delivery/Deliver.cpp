#include "Glimra/Delivery/DeliveryEvents.h"
#include "Glimra/Delivery/Library.h"
#include "Glimra/Delivery/Output.h"
#include "Glimra/Delivery/Receipt.h"

using namespace Dorravan;

namespace Glimra::Output {
namespace {

/// What follows a copy, a save or a pin: the history takes the shot, and only then does the card confirm it.
Answer keepAfterwards(const ShotDocument& document, const ShotSource& source, bool showsCard)
{
    return [=](const Result<Delivered>& result) {
        if (!result) {
            Receipt::report(result.error());
            return;
        }
        Library::shared().add(document, source, [=, out = *result](const std::optional<HistoryItem>& item) {
            if (showsCard)
                Receipt::show(Receipt::Shot{out.picture, document.scale(), document.size(), item, out.file, out.png});
        });
    };
}

void carryOut(const ShotDocument& document, DeliveryAction action, const ShotSource& source)
{
    switch (action) {
    case DeliveryAction::copy:
        copy(document, keepAfterwards(document, source, true));
        break;
    case DeliveryAction::save:
        save(document, keepAfterwards(document, source, true));
        break;
    case DeliveryAction::pin:
        pin(document, keepAfterwards(document, source, false));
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
    runPending(
        [document] {
            Result<ShotDocument> cut = document.extracted();
            // A whole display's picture is the capture's own buffer, which the next capture takes again, cheaply,
            // once nobody holds it; the history holds it for a while yet.
            if (cut && cut->image.constBits() == document.image.constBits())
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
