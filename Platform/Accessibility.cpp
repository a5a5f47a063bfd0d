#include "Platform/Accessibility.h"

#include "Platform/PerApplication.h"
#include "Platform/X11/Connection.h"

namespace Platform {

Accessibility& Accessibility::shared()
{
    return perApplication<Accessibility>();
}

void Accessibility::announce(const QString& text)
{
    emit announced(text);
}

void Accessibility::beep()
{
    if (xcb_connection_t* link = X11::connection()) {
        xcb_bell(link, 0);
        xcb_flush(link);
    }
    emit beeped();
}

} // namespace Platform
