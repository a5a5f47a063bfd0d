#pragma once

#include "Dorravan/ShotDocument.h"
#include "Fennimor/Rendering/DocumentRenderer.h"
#include "Glimra/Common/MarkWeight.h"
#include "Glimra/Marking/Model/Readings.h"
#include "Glimra/Marking/Model/Tool.h"

#include <QObject>

#include <deque>
#include <functional>

namespace Glimra {

/// The step of an arrow key, with y pointing down; none for every other key.
std::optional<Fennimor::Point> arrowOffset(Platform::Key key, bool shift);

/// One shot while it is being marked: its document, tool, selection, undo history and the readings under the pointer.
/// Places are in image points. Signals are sent at once, and only for real changes. GUI thread only.
class MarkModel : public QObject {
    Q_OBJECT

public:
    using Annotation = Fennimor::Annotation;
    using DocumentState = Fennimor::DocumentState;
    using Point = Fennimor::Point;
    using Rect = Fennimor::Rect;
    using RGBAColor = Fennimor::RGBAColor;

    MarkModel(Dorravan::ShotDocument document, Tool tool);

    const Dorravan::ShotDocument& document() const { return document_; }
    const DocumentState& state() const { return document_.state; }
    const Fennimor::DocumentRenderer& renderer() const { return renderer_; }
    /// The crop or, without one, the whole picture.
    Rect cropRect() const;

    Tool tool() const { return tool_; }
    /// Another tool ends typing, and clears the selection and the gap reading.
    void setTool(Tool tool);
    /// The look of a new mark, in the colour and weight of the preferences.
    static Fennimor::AnnotationStyle styleFor(Tool tool);

    std::optional<QUuid> selectedID() const { return selectedID_; }
    void setSelectedID(std::optional<QUuid> id);
    std::optional<Annotation> selected() const;

    /// The mark being drawn, which is not in the document yet.
    const std::optional<Annotation>& draft() const { return draft_; }
    void setDraft(std::optional<Annotation> draft);

    // Changes that leave no undo step. A gesture makes many, and then commits the state that it began with.

    void setState(DocumentState state);
    /// Puts the mark in the place of the one with its id, if there is one.
    void replace(const Annotation& mark);
    /// Sets the crop here and throughout the history, so that undo never moves the overlay's selection.
    void setCrop(const Rect& crop);

    // The history.

    /// Records one undo step, unless nothing has changed.
    void commit(DocumentState before);
    void undo();
    void redo();
    bool canUndo() const { return !undoStack_.empty(); }
    bool canRedo() const { return !redoStack_.empty(); }
    const std::deque<DocumentState>& undoStack() const { return undoStack_; }
    const std::deque<DocumentState>& redoStack() const { return redoStack_; }
    /// Rises whenever the marks have changed in a way that is worth keeping.
    int revision() const { return revision_; }

    // Edits: each is one undo step, and ends typing first.

    /// A hiding mark goes through `hide`, and so gets a new id.
    void add(Annotation mark);
    /// Covers each rectangle with a box, and removes the ordinary marks that lie wholly inside one.
    void hide(const std::vector<Rect>& rects);
    void duplicateSelected();
    void deleteSelected();
    void nudgeSelected(Point offset);

    // These two are remembered for the next marks, and restyle the selected one. Typing goes on, in its own step.

    void setColorIndex(int index);
    void setWeight(MarkWeight weight);

    /// Delete, the arrows, the digits of the colours and the letters of the tools, from `Platform::keyOf`.
    /// False when the key is left to the caller.
    bool handleKey(Platform::Key key, bool shift, bool allowsCrop);

    /// The text mark being typed into.
    std::optional<QUuid> editingID() const { return editingID_; }
    /// Starts typing. `isNew` says that the mark was just added, so that the typing joins that undo step.
    void editText(const QUuid& id, bool isNew);
    /// Ends typing, if any. A mark that is left blank goes.
    void finishText();

    /// The rectangles of the hiding marks.
    std::vector<Rect> pixelCoverRects() const;
    /// Burns the hiding marks into the picture and takes them, and what they covered, out of the history.
    Dorravan::Result<> bakePixelCovers();

    // The readings. They see the picture with its hiding marks, and no other marks.

    /// None while the pointer is not over the canvas.
    std::optional<Point> pointer() const { return pointer_; }
    void setPointer(std::optional<Point> pointer);
    const std::optional<GapReading>& gap() const { return gap_; }
    void updateGap(std::optional<Point> point);
    /// The colour under the pointer.
    std::optional<RGBAColor> sample() const { return sample_; }
    void updateSample(std::optional<Point> point);
    /// The colour that the sample is compared with.
    std::optional<RGBAColor> reference() const { return reference_; }
    std::optional<QString> copiedHex() const { return copiedHex_; }
    std::optional<RGBAColor> colorAt(Point point) const;
    /// Copies the colour or, with Shift, sets or clears the reference.
    void pickColor(Point point, bool shift);
    /// What the reading chip says of a shot of this size.
    Readout readout(Fennimor::Size size) const;

signals:
    /// The marks, the crop or the picture; also at every step of a drag.
    void documentChanged();
    void toolChanged();
    void selectionChanged();
    void draftChanged();
    void editingChanged();
    /// The revision, or the number of steps in either stack.
    void historyChanged();
    void pointerChanged();
    void gapChanged();
    /// The tool, the sample, the reference or the copied text: all that `readout` depends on.
    void readoutChanged();

    /// An edit, an undo or another tool is about to cut in. A running gesture commits now, so the steps stay in order.
    void aboutToEdit();
    /// The last moment at which typed text can be put into the mark.
    void aboutToFinishText();

private:
    template <typename Value>
    void assign(Value& field, Value value, void (MarkModel::*changed)())
    {
        if (field == value)
            return;
        field = std::move(value);
        (this->*changed)();
    }

    void settle();
    void change(const std::function<void(DocumentState&)>& edit);
    void restyleSelected(const std::function<void(Annotation&)>& restyle);
    void travel(std::deque<DocumentState>& from, std::deque<DocumentState>& to);
    void rewriteHistory(const std::function<void(DocumentState&)>& rewrite);

    Dorravan::ShotDocument document_;
    Fennimor::DocumentRenderer renderer_;
    Tool tool_;
    std::optional<QUuid> selectedID_;
    std::optional<Annotation> draft_;

    std::optional<QUuid> editingID_;
    std::optional<DocumentState> textBefore_; ///< Only while typing into a mark that was there before.

    std::deque<DocumentState> undoStack_;
    std::deque<DocumentState> redoStack_;
    int revision_ = 0;

    std::optional<Point> pointer_;
    std::optional<GapReading> gap_;
    std::optional<RGBAColor> sample_;
    std::optional<RGBAColor> reference_;
    std::optional<QString> copiedHex_;
};

} // namespace Glimra
