// Adding, hiding, removing and typing.

#include "Dorravan/Redaction.h"
#include "Glimra/Marking/Model/MarkModel.h"

using namespace Fennimor;

namespace Glimra {
namespace {

constexpr Point duplicateOffset(12, 12);

// One rectangle has to contain the whole bounds; two that cover the mark only between them do not
// count.
bool liesInside(const Annotation& mark, const std::vector<Rect>& rects)
{
    const Rect bounds = mark.bounds();
    return std::ranges::any_of(rects, [&](const Rect& rect) { return rect.contains(bounds); });
}

void removeMark(DocumentState& state, const QUuid& id)
{
    std::erase_if(state.annotations, [&](const Annotation& mark) { return mark.id == id; });
}

} // namespace

void MarkModel::add(Annotation mark)
{
    // Only the rectangle of a hiding mark is passed on; `hide` builds the mark anew from it.
    if (isObscuring(mark.kind))
        hide({mark.rect()});
    else
        change([&](DocumentState& state) { state.annotations.push_back(std::move(mark)); });
}

void MarkModel::hide(const std::vector<Rect>& rects)
{
    change([&](DocumentState& state) {
        // Hiding marks are spared, so an earlier box stays even when a new one covers it.
        std::erase_if(state.annotations,
                      [&](const Annotation& mark) { return !isObscuring(mark.kind) && liesInside(mark, rects); });
        for (const Rect& rect : rects)
            state.annotations.push_back(Dorravan::Redaction::mark(rect));
    });
}

void MarkModel::duplicateSelected()
{
    // Ending the typing can change the selected mark or, if it is blank, remove it, so the copy is
    // taken afterwards. Without a selection, typing is not interrupted.
    if (selectedID_)
        settle();
    std::optional<Annotation> copy = selected();
    if (!copy)
        return;
    copy->id = QUuid::createUuid();
    copy->translate(duplicateOffset);
    add(std::move(*copy));
    // The id is read from the document because a hiding mark does not keep the one given to the
    // copy. Either way the new mark is the last in the list.
    setSelectedID(state().annotations.back().id);
}

void MarkModel::deleteSelected()
{
    if (!selectedID_)
        return;
    // The id is captured by value because `change` settles first, which can clear `selectedID_`.
    // If the mark went with the typing, the edit changes nothing and no further step is recorded.
    change([id = *selectedID_](DocumentState& state) { removeMark(state, id); });
    setSelectedID(std::nullopt);
}

void MarkModel::nudgeSelected(Point offset)
{
    if (!selectedID_)
        return;
    change([id = *selectedID_, offset](DocumentState& state) {
        const auto mark = std::ranges::find(state.annotations, id, &Annotation::id);
        if (mark != state.annotations.end())
            mark->translate(offset);
    });
}

void MarkModel::editText(const QUuid& id, bool isNew)
{
    // Ends any earlier typing before its id and its starting state are overwritten below.
    settle();
    textBefore_ = isNew ? std::nullopt : std::optional(state());
    editingID_ = id;
    setSelectedID(id);
    emit editingChanged();
}

void MarkModel::finishText()
{
    if (!editingID_)
        return;
    const QUuid id = *editingID_;
    // `editingID_` is still set during this signal, so listeners can tell which mark the text
    // belongs to.
    emit aboutToFinishText();
    // Both fields are cleared before the signals that follow, so a nested call from one of their
    // listeners returns at once.
    editingID_.reset();
    std::optional<DocumentState> before = std::exchange(textBefore_, std::nullopt);
    emit editingChanged();

    const std::optional<Annotation> mark = state().annotation(id);
    const bool isRemoved = !mark || mark->isDegenerate();
    if (isRemoved) {
        DocumentState without = state();
        removeMark(without, id);
        setState(std::move(without));
        setSelectedID(std::nullopt);
    }

    // Typing into an older mark becomes one step, including the removal of a mark left blank.
    // Unchanged text records nothing.
    if (before) {
        commit(std::move(*before));
        return;
    }
    // Nothing records a step during typing, so the last one is still that of adding the mark.
    if (!isRemoved)
        ++revision_;
    else if (canUndo())
        undoStack_.pop_back();
    // A new mark shares the step that added it. If it is left blank, that step is dropped: a stack
    // of 5 goes back to 4, and undo never stops at an empty mark.
    emit historyChanged();
}

std::vector<Rect> MarkModel::pixelCoverRects() const
{
    std::vector<Rect> covers;
    for (const Annotation& mark : state().annotations) {
        if (isObscuring(mark.kind))
            covers.push_back(mark.rect());
    }
    return covers;
}

Dorravan::Result<> MarkModel::bakePixelCovers()
{
    if (!document_.hasOpenRedactions())
        return {};
    settle();
    // Collected while the document still has its hiding marks, because the history is filtered
    // with these rectangles after the document is replaced.
    const std::vector<Rect> covers = pixelCoverRects();
    auto sealed = document_.sealed();
    // On failure the document, the renderer and the history stay as `settle` left them.
    if (!sealed)
        return sealed.error();

    document_ = *std::move(sealed);
    // The old renderer was built from the picture before the burning.
    renderer_ = DocumentRenderer(document_.image, document_.scale());
    // Without this, undo would bring back the boxes and the marks beneath them. A mark that only
    // partly lies under a box stays.
    rewriteHistory([&](DocumentState& past) {
        std::erase_if(past.annotations,
                      [&](const Annotation& mark) { return isObscuring(mark.kind) || liesInside(mark, covers); });
    });
    emit documentChanged();
    setSelectedID(std::nullopt);
    return {};
}

} // namespace Glimra
