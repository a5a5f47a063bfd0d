#pragma once

#include <system_error>

namespace Platform {

/// Why there is no picture.
enum class CaptureError {
    noDisplay = 1,
    windowGone,
    notPermitted,
    unreadable, ///< The X server refused the pixels, or a covered window did not paint itself in time.
};

std::error_code make_error_code(CaptureError error); // NOLINT(readability-identifier-naming)

} // namespace Platform

template <>
struct std::is_error_code_enum<Platform::CaptureError> : std::true_type {};
