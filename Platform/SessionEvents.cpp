#include "Platform/SessionEvents.h"

#include "Platform/PerApplication.h"

namespace Platform {

SessionEvents::SessionEvents() = default;

SessionEvents& SessionEvents::shared()
{
    return perApplication<SessionEvents>();
}

} // namespace Platform
