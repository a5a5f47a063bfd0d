#pragma once

#include "Fennimor/Enumeration.h"
#include "Fennimor/Marks/AnnotationKind.h"
#include "Platform/Keys/Key.h"

namespace Glimra {

/// What a click or a drag on the canvas does. `Fennimor::allCases`, `rawValue` and `fromRawValue` know it.
enum class Tool { crop, arrow, frame, text, number, hide, measure, marker, pen, oval, line, color };

/// The key that chooses a tool.
struct ToolShortcut {
    Platform::Key key;
    QChar letter; ///< In upper case.
};

QString title(Tool tool);
QString symbolName(Tool tool);
ToolShortcut shortcut(Tool tool);
/// The kind of the marks that the tool makes; none for cropping and picking a colour.
std::optional<Fennimor::AnnotationKind> annotationKind(Tool tool);

/// The tool that marking a new capture starts with.
Tool rememberedTool();
/// Tools that make no marks are not remembered.
void rememberTool(Tool tool);

} // namespace Glimra

template <>
inline constexpr auto Fennimor::rawValues<Glimra::Tool> =
    std::array{"crop", "arrow", "frame", "text", "number", "hide", "measure", "marker", "pen", "oval", "line", "color"};
