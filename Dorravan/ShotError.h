#pragma once

#include "Fennimor/Result.h"

namespace Dorravan {

using Fennimor::Error;
using Fennimor::Result;

/// The kit's own failures. `return ShotError::notFound;` reports one, and
/// `result.error().code == ShotError::notFound` asks for it.
enum class ShotError {
    emptyPicture = 1, // An error code of zero would mean success.
    cannotEncode,
    notFound,
};

// The standard library finds this function by its name.
std::error_code make_error_code(ShotError error); // NOLINT(readability-identifier-naming)

} // namespace Dorravan

template <>
struct std::is_error_code_enum<Dorravan::ShotError> : std::true_type {};
