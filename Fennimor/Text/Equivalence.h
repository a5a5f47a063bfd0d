#pragma once

#include <QString>

namespace Fennimor {

/// Whether two texts are canonically equivalent, as "é" is to "e" with a combining accent.
inline bool isSameText(const QString& a, const QString& b)
{
    return a == b || a.normalized(QString::NormalizationForm_C) == b.normalized(QString::NormalizationForm_C);
}

} // namespace Fennimor
