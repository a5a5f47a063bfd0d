/*
 * Gives `ShotError` a category and texts, so that its values can travel as `std::error_code`.
 */
#include "Dorravan/ShotError.h"

namespace Dorravan {
namespace {

class ShotErrorCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "ShotError"; }

    std::string message(int code) const override
    {
        switch (ShotError(code)) {
        case ShotError::emptyPicture:
            return "emptyPicture";
        case ShotError::cannotEncode:
            return "cannotEncode";
        case ShotError::notFound:
            return "notFound";
        }
        // Reached by numbers that no enumerator has, such as 0.
        return "unknown";
    }
};

} // namespace

std::error_code make_error_code(ShotError error)
{
    // Categories compare by address, so every code must refer to this one object.
    static const ShotErrorCategory category;
    return {int(error), category};
}

} // namespace Dorravan
