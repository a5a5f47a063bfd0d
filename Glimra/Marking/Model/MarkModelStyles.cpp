// The colour and the weight of new and selected marks.

#include "Glimra/Common/MarkWeight.h"
#include "Glimra/Common/Prefs.h"
#include "Glimra/Marking/Model/MarkModel.h"

using namespace Fennimor;

namespace Glimra {
namespace {

constexpr double measureLineWidth = 1.5;

size_t chosenColorIndex()
{
    // A stored index beyond either end is pulled into the palette, for example -1 to 0, so callers
    // can use the result as an index unchecked.
    return std::clamp<qint64>(Prefs::shared().colorIndex(), 0, std::ssize(Prefs::palette) - 1);
}

void applyWeight(MarkWeight weight, AnnotationStyle& style)
{
    // Indexed by the numeric value of the weight, so the sizes must stay in the order of its
    // enumerators. A fourth weight would need a fourth size.
    constexpr std::array fontSizes{15.0, 20.0, 30.0};
    style.lineWidth = lineWidth(weight);
    style.fontSize = fontSizes[static_cast<size_t>(weight)];
}

} // namespace

AnnotationStyle MarkModel::styleFor(Tool tool)
{
    const std::optional<AnnotationKind> kind = annotationKind(tool);
    // A tool that draws no marks gets a plain default style.
    if (!kind)
        return {};
    AnnotationStyle style = AnnotationStyle::defaults(*kind);
    style.shadow = false;
    switch (tool) {
    case Tool::hide:
        break;
    case Tool::marker:
        // Red, the first colour, makes a poor highlight.
        style.color = Prefs::palette[std::max<size_t>(chosenColorIndex(), 1)];
        break;
    case Tool::measure:
        style.color = Prefs::palette[chosenColorIndex()];
        // The width ignores the preferred weight, and `setWeight` likewise leaves measure marks
        // alone.
        style.lineWidth = measureLineWidth;
        break;
    default:
        style.color = Prefs::palette[chosenColorIndex()];
        applyWeight(Prefs::shared().weight(), style);
    }
    return style;
}

void MarkModel::setColorIndex(int index)
{
    // Stored first, because the restyling below reads the colour back from the preferences,
    // already clamped to the palette.
    Prefs::shared().setColorIndex(index);
    restyleSelected([](Annotation& mark) {
        if (mark.kind != AnnotationKind::erase)
            mark.style.color = Prefs::palette[chosenColorIndex()];
    });
}

void MarkModel::setWeight(MarkWeight weight)
{
    Prefs::shared().setWeight(weight);
    restyleSelected([weight](Annotation& mark) {
        if (mark.kind != AnnotationKind::erase && mark.kind != AnnotationKind::measure)
            applyWeight(weight, mark.style);
    });
}

void MarkModel::restyleSelected(const std::function<void(Annotation&)>& restyle)
{
    std::optional<Annotation> mark = selected();
    if (!mark)
        return;
    // `settle` would end the typing, so only the signal is sent.
    emit aboutToEdit();
    // A step of its own in the middle of typing would hold half a text.
    std::optional<DocumentState> before = editingID_ ? std::nullopt : std::optional(state());
    // While typing, the new look is recorded with the text by `finishText`. Otherwise it becomes a
    // step here, unless the mark already looked like this.
    restyle(*mark);
    replace(*mark);
    if (before)
        commit(std::move(*before));
}

} // namespace Glimra
