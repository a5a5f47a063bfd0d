#pragma once

#include <QColor>

#include <functional>

namespace Glimra {

/// A colour that is asked for at each painting, so that it follows the appearance: `Look::secondaryText`.
using Ink = std::function<QColor()>;

} // namespace Glimra
