// The model's fields and its history.

#include "Glimra/Marking/Model/MarkModel.h"

using namespace Fennimor;

namespace Glimra {
namespace {

// `commit` drops the oldest state beyond this number: the 201st step pushes out the first.
constexpr size_t undoLimit = 200;

} // namespace

// The renderer is built from the member, because the parameter has been moved from by then. This
// relies on `document_` being declared before `renderer_`.
MarkModel::MarkModel(Dorravan::ShotDocument document, Tool tool)
    : document_(std::move(document))
    , renderer_(document_.image, document_.scale())
    , tool_(tool)
{}

Rect MarkModel::cropRect() const
{
    return state().crop.value_or(renderer_.imageBounds());
}

void MarkModel::setTool(Tool tool)
{
    if (tool == tool_)
        return;
    // Listeners still see the old tool here, so a running gesture can commit under the tool that
    // it began with.
    emit aboutToEdit();
    tool_ = tool;
    emit toolChanged();
    emit readoutChanged();
    finishText();
    updateGap(std::nullopt);
    setSelectedID(std::nullopt);
}

void MarkModel::setSelectedID(std::optional<QUuid> id)
{
    assign(selectedID_, id, &MarkModel::selectionChanged);
}

std::optional<Annotation> MarkModel::selected() const
{
    return selectedID_ ? state().annotation(*selectedID_) : std::nullopt;
}

void MarkModel::setDraft(std::optional<Annotation> draft)
{
    assign(draft_, std::move(draft), &MarkModel::draftChanged);
}

void MarkModel::setState(DocumentState state)
{
    assign(document_.state, std::move(state), &MarkModel::documentChanged);
}

void MarkModel::replace(const Annotation& mark)
{
    // The mark keeps its position in the list. With an unknown id nothing changes and no signal is
    // sent.
    auto& marks = document_.state.annotations;
    if (const auto place = std::ranges::find(marks, mark.id, &Annotation::id); place != marks.end())
        assign(*place, mark, &MarkModel::documentChanged);
}

void MarkModel::setCrop(const Rect& crop)
{
    // Sent before the history is rewritten, so that a state committed in answer is already on the
    // stack and gets the new crop too.
    if (state().crop != crop)
        emit aboutToEdit();
    rewriteHistory([&](DocumentState& past) { past.crop = crop; });
    assign(document_.state.crop, std::optional(crop), &MarkModel::documentChanged);
}

void MarkModel::commit(DocumentState before)
{
    // The document must already hold the result of the edit when this is called, since `before` is
    // compared with it.
    if (before == state())
        return;
    undoStack_.push_back(std::move(before));
    if (undoStack_.size() > undoLimit)
        undoStack_.pop_front();
    redoStack_.clear();
    ++revision_;
    emit historyChanged();
}

void MarkModel::undo()
{
    travel(undoStack_, redoStack_);
}

void MarkModel::redo()
{
    travel(redoStack_, undoStack_);
}

/// Lets a running drag and running typing record their steps, which belong before the next one.
void MarkModel::settle()
{
    emit aboutToEdit();
    finishText();
}

/// Makes one undo step of an edit.
void MarkModel::change(const std::function<void(DocumentState&)>& edit)
{
    settle();
    DocumentState before = state();
    DocumentState after = before;
    edit(after);
    setState(std::move(after));
    commit(std::move(before));
}

void MarkModel::travel(std::deque<DocumentState>& from, std::deque<DocumentState>& to)
{
    // This has to come before the check for an empty stack. A drag or typing that commits here
    // adds the very step that undo then takes back, or clears the redo stack, so that redo does
    // nothing.
    settle();
    if (from.empty())
        return;
    to.push_back(state());
    DocumentState restored = std::move(from.back());
    from.pop_back();
    setState(std::move(restored));
    // The selected mark may not exist in the restored state.
    setSelectedID(std::nullopt);
    ++revision_;
    emit historyChanged();
}

void MarkModel::rewriteHistory(const std::function<void(DocumentState&)>& rewrite)
{
    std::ranges::for_each(undoStack_, rewrite);
    std::ranges::for_each(redoStack_, rewrite);
    // This state goes onto the undo stack when typing ends, so it has to be rewritten along with
    // the stacks.
    if (textBefore_)
        rewrite(*textBefore_);
}

} // namespace Glimra
