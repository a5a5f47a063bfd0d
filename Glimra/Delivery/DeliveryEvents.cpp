/*
 * Hands emitters and listeners one shared object to meet on.
 */
#include "Glimra/Delivery/DeliveryEvents.h"

#include "Platform/PerApplication.h"

namespace Glimra {

DeliveryEvents& DeliveryEvents::shared()
{
    return Platform::perApplication<DeliveryEvents>();
}

} // namespace Glimra
