#pragma once

#include <stop_token>

namespace Fennimor {

/// Long work takes one of these and asks `stop_requested()` between its steps. A default one never stops.
using Cancellation = std::stop_token;

} // namespace Fennimor
