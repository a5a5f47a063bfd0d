#pragma once

#include "Fennimor/Enumeration.h"

#include <QString>

#include <algorithm>
#include <vector>

namespace Dorravan {

/// What should not be shared by accident.
enum class SensitiveKind { email, phone, card, key };

/// A stretch of a text, in UTF-16 units. The end is not a part of it.
struct TextRange {
    qsizetype start = 0;
    qsizetype end = 0;

    qsizetype length() const { return end - start; }
    bool overlaps(const TextRange& other) const { return std::max(start, other.start) < std::min(end, other.end); }

    bool operator==(const TextRange&) const = default;
};

/// Finds e-mail addresses, access keys, card numbers and phone numbers in a text. For any thread.
namespace SensitiveText {

struct Match {
    SensitiveKind kind;
    TextRange range;

    bool operator==(const Match&) const = default;
};

/// In the order of the text. No two overlap: an address wins over a key, a key over a card, a card over a phone number.
std::vector<Match> find(const QString& text);

} // namespace SensitiveText
} // namespace Dorravan

template <>
inline constexpr auto Fennimor::rawValues<Dorravan::SensitiveKind> = std::array{"email", "phone", "card", "key"};
