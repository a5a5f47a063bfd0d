/*
 * Turns a CaptureError into a std::error_code by pairing its number with one shared category,
 * whose message for each known code is the enumerator's own name.
 */
#include "Platform/Screen/CaptureError.h"

namespace Platform {
namespace {

class CaptureCategory final : public std::error_category {
public:
    const char* name() const noexcept override { return "CaptureError"; }

    std::string message(int code) const override
    {
        switch (static_cast<CaptureError>(code)) {
        case CaptureError::noDisplay:
            return "noDisplay";
        case CaptureError::windowGone:
            return "windowGone";
        case CaptureError::notPermitted:
            return "notPermitted";
        case CaptureError::unreadable:
            return "unreadable";
        }
        return "unknown";
    }
};

} // namespace

std::error_code make_error_code(CaptureError error) // NOLINT(readability-identifier-naming)
{
    // Categories are compared by address, so one static object has to serve every code; with two,
    // equal errors would differ.
    static const CaptureCategory category;
    return {static_cast<int>(error), category};
}

} // namespace Platform
