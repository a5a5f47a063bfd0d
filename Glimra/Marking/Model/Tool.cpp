/*
 * Answers what the interface needs to know about a tool by reading one row of a constant table,
 * which the enum's numeric value selects. The chosen tool is kept in the preferences as its raw
 * string, and the same table decides whether a choice is worth keeping.
 */
#include "Glimra/Marking/Model/Tool.h"

#include "Glimra/Common/Prefs.h"

#include <QCoreApplication>

namespace Glimra {
namespace {

using Kind = Fennimor::AnnotationKind;

struct Description {
    const char* title;
    const char* symbolName;
    char16_t letter;
    std::optional<Kind> kind;
};

/// In the order of the cases.
constexpr std::array<Description, Fennimor::rawValues<Tool>.size()> descriptions{{
    {QT_TRANSLATE_NOOP("Tool", "Crop"), "crop", u'C', std::nullopt},
    {QT_TRANSLATE_NOOP("Tool", "Arrow"), "arrow.up.right", u'A', Kind::arrow},
    {QT_TRANSLATE_NOOP("Tool", "Frame"), "rectangle", u'F', Kind::rectangle},
    {QT_TRANSLATE_NOOP("Tool", "Text"), "textformat", u'T', Kind::text},
    {QT_TRANSLATE_NOOP("Tool", "Number"), "1.circle", u'N', Kind::counter},
    {QT_TRANSLATE_NOOP("Tool", "Hide"), "rectangle.fill", u'H', Kind::erase},
    {QT_TRANSLATE_NOOP("Tool", "Measure"), "ruler", u'M', Kind::measure},
    {QT_TRANSLATE_NOOP("Tool", "Marker"), "highlighter", u'K', Kind::highlighter},
    {QT_TRANSLATE_NOOP("Tool", "Pencil"), "pencil.line", u'P', Kind::pen},
    {QT_TRANSLATE_NOOP("Tool", "Oval"), "oval", u'O', Kind::ellipse},
    {QT_TRANSLATE_NOOP("Tool", "Line"), "line.diagonal", u'L', Kind::line},
    {QT_TRANSLATE_NOOP("Tool", "Pick color"), "eyedropper", u'I', std::nullopt},
}};

const Description& describe(Tool tool)
{
    // The value of the enumerator is the index: `Tool::hide` is 5 and takes the sixth row. A new
    // tool therefore needs its row at the same position; with a row too few the table still
    // compiles, and its last row holds null strings.
    return descriptions[static_cast<size_t>(tool)];
}

} // namespace

QString title(Tool tool)
{
    return QCoreApplication::translate("Tool", describe(tool).title);
}

QString symbolName(Tool tool)
{
    return QString::fromLatin1(describe(tool).symbolName);
}

ToolShortcut shortcut(Tool tool)
{
    const QChar letter = describe(tool).letter;
    return {Platform::letterKey(letter), letter};
}

std::optional<Kind> annotationKind(Tool tool)
{
    return describe(tool).kind;
}

Tool rememberedTool()
{
    // A stored string that names no tool falls back to the arrow.
    return Fennimor::fromRawValue<Tool>(Prefs::shared().tool()).value_or(Tool::arrow);
}

void rememberTool(Tool tool)
{
    // Cropping and picking a colour have no kind, so choosing them leaves the earlier choice in
    // place: pencil, then crop, is remembered as pencil.
    if (annotationKind(tool))
        Prefs::shared().setTool(Fennimor::rawValue(tool));
}

} // namespace Glimra
