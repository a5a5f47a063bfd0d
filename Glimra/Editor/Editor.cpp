/*
 * Holds the shot in the editor, with its marks, its history record if it has one, its zoom and the
 * sensitive text found in it. A shot comes in through show(), directly or after open() has loaded
 * it, and setShot() swaps it and tells the listeners. keepMarks() writes marks to the history
 * before show() or didClose() lets go of a shot, and after an unchanged shot went out. Unsaved
 * marks are recognised by comparing the model's revision with the last one kept. Answers that
 * arrive late first check that their shot is still the one shown.
 */
#include "Glimra/Editor/Editor.h"

#include "Glimra/Common/Prefs.h"
#include "Glimra/Delivery/Library.h"
#include "Glimra/Delivery/Receipt.h"
#include "Platform/Accessibility.h"

#include <QGuiApplication>
#include <QPointer>

using namespace Dorravan;

namespace Glimra {

Editor::Editor(Gate gate)
    : gate_(std::move(gate))
{
    // Without a gate a loaded shot replaces the current one at once. A gate gets the replacement
    // as a function, and may run it later or not at all.
    if (!gate_)
        gate_ = [](const std::function<void()>& replace) { replace(); };
    connect(&Library::shared(), &Library::itemsChanged, this, &Editor::visibleItemsChanged);
}

Editor::~Editor() = default;

QString Editor::shownTitle() const
{
    if (!item_)
        return tr("Shot");
    // The library is asked each time, because the title may have changed since the record was
    // copied into item_. That copy serves once the record is gone.
    const std::optional<HistoryItem> current = Library::shared().item(item_->id);
    return current ? current->title : item_->title;
}

void Editor::setQuery(const QString& query)
{
    if (query_ == query)
        return;
    query_ = query;
    emit queryChanged();
    emit visibleItemsChanged();
}

HistoryItems Editor::visibleItems() const
{
    const HistoryItems& all = Library::shared().items();
    const SearchQuery query(query_);
    HistoryItems visible;
    std::ranges::copy_if(all, std::back_inserter(visible),
                         [&](const HistoryItem& item) { return item.matches(query); });
    return visible;
}

void Editor::setZoom(std::optional<double> zoom)
{
    if (zoom)
        zoom = std::clamp(*zoom, minimumZoom, maximumZoom);
    if (zoom_ == zoom)
        return;
    zoom_ = zoom;
    emit zoomChanged();
}

void Editor::setShownZoom(double zoom)
{
    // NaN differs even from itself, so once stored it would count as a change each time, and
    // zoomBy() would go on multiplying it.
    if (shownZoom_ == zoom || !std::isfinite(zoom) || zoom <= 0)
        return;
    shownZoom_ = zoom;
    emit shownZoomChanged();
}

void Editor::zoomBy(double factor)
{
    // Starts from the zoom on screen, since zoom_ is empty while none was chosen. A shown 0.4 and
    // a factor of 1.25 choose 0.5.
    setZoom(shownZoom_ * factor);
}

void Editor::setMoreIsOpen(bool isOpen)
{
    if (std::exchange(moreIsOpen_, isOpen) != isOpen)
        emit moreIsOpenChanged();
}

void Editor::hideFinds()
{
    if (model_)
        model_->hide(rectsOf(finds_));
    setFinds({});
}

void Editor::setFinds(Finds finds)
{
    if (finds_ == finds)
        return;
    finds_ = std::move(finds);
    emit findsChanged();
}

void Editor::show(const ShotDocument& document, const std::optional<HistoryItem>& item)
{
    // Must come first, while model_ and item_ still belong to the shot that is leaving.
    keepMarks();
    // The tool carries over to the next shot, except for cropping, which falls back to the arrow.
    const Tool tool = model_ && model_->tool() != Tool::crop ? model_->tool() : Tool::arrow;
    auto model = std::make_shared<MarkModel>(document, tool);
    // Marks that came without a record are in no history: only a copy or a save keeps them.
    const bool isMarked = !document.state.annotations.empty();
    // An empty value equals no revision, so hasUnsavedMarks() is true from the start for marks
    // that came without a record.
    keptRevision_ = item || !isMarked ? std::optional(0) : std::nullopt;
    lastWriteFailed_ = false;
    setZoom(std::nullopt);
    setMoreIsOpen(false);
    setFinds({});
    // A shot still being loaded must not replace the one shown now.
    loading_.cancel();

    search_ = searchSensitiveText(this, document, [this, shown = std::weak_ptr(model)](const Finds& finds) {
        // The search holds the model weakly and does not keep it alive. The check for null
        // matters: with no shot shown and the old model gone, both sides would be null and compare
        // equal.
        if (model_ && model_ == shown.lock())
            setFinds(finds);
    });
    // Comes last, so that listeners to the change find the zoom, the finds and the kept revision
    // already reset.
    setShot(std::move(model), item);
}

void Editor::open(QUuid id, std::function<void()> done)
{
    if (!done)
        done = [] {};
    if (shows(id)) {
        loading_.cancel();
        done();
        return;
    }
    loading_ = Library::shared().document(id, this, [this, id, done](const Result<ShotDocument>& document) {
        if (!document) {
            Receipt::report(document.error());
        } else if (!shows(id)) {
            gate_([this, id, document = *document] {
                // Asked again, because the gate may have held this back while the same shot was
                // opened another way.
                if (shows(id))
                    return;
                // Only a whole picture with all its marks is tied to its record. Without one,
                // keepMarks() writes nothing to the history.
                if (document.reduction == 1 && !document.leavesOutMarks) {
                    show(document, Library::shared().item(id));
                    return;
                }
                // Kept with its record, it would take the place of the whole picture, or of the marks left out.
                show(document, std::nullopt);
                if (document.leavesOutMarks)
                    Receipt::showNotice(tr("This shot has more marks than can be opened, so it is shown without them. "
                                           "They stay in the shot history as they are, and marks made now are not "
                                           "kept there."));
                else
                    Receipt::showNotice(tr("This shot is too large to open whole, so it is shown reduced. Marks made "
                                           "on it are not kept in the shot history."));
            });
        }
        // Says that loading has ended, not that the shot is shown: it also runs after an error,
        // and perhaps while the gate still holds the replacement.
        done();
    });
}

void Editor::remove(QUuid id)
{
    Library& library = Library::shared();
    library.remove(id, this, [this, id, &library] {
        // A failed deletion leaves the record, and the shot stays as the user left it.
        if (library.item(id) || !shows(id))
            return;
        search_.cancel();
        setFinds({});
        // The marks are not kept first, since their record has just been deleted. Then the first
        // shot that matches the query opens; if there is none, the editor stays empty.
        setShot(nullptr, std::nullopt);
        if (const HistoryItems visible = visibleItems(); !visible.empty())
            open(visible.front().id);
    });
}

void Editor::didClose()
{
    keepMarks();
    search_.cancel();
    loading_.cancel();
    setFinds({});
    setShot(nullptr, std::nullopt);
}

bool Editor::hasUnsavedMarks() const
{
    // The flag is needed beside the revisions, because keepMarks() notes a revision as kept before
    // its write has ended.
    return model_ && (lastWriteFailed_ || keptRevision_ != model_->revision());
}

bool Editor::historyHoldsShot() const
{
    return item_ && Prefs::shared().historyLimit() >= 1 && Library::shared().item(item_->id);
}

bool Editor::wouldLoseMarks() const
{
    // Unsaved marks alone are no loss while the history holds the record, as keepMarks() can still
    // write them there. They are at risk after a failed write or without a record.
    return hasUnsavedMarks() && (lastWriteFailed_ || !historyHoldsShot());
}

void Editor::keepMarks(std::function<void(bool isKept)> done)
{
    if (!done)
        done = [](bool) {};
    if (!model_) {
        done(true);
        return;
    }
    // Ends typing first, so that text still being entered is part of the document and the revision
    // read below.
    model_->finishText();
    // Taken before the hiding marks are burned in, so that the history still sees that something was hidden.
    const ShotDocument document = model_->document();
    // Asked before the covers are burned in, so that a change of revision by the burning does not
    // pass for a mark of the user's.
    const bool isUnsaved = hasUnsavedMarks();
    if (const Result<> baked = model_->bakePixelCovers(); !baked)
        Receipt::report(baked.error());
    if (!isUnsaved) {
        done(true);
        return;
    }

    // Read after the burning, so that its result counts as kept too. Noting it before the write
    // ends keeps a second call from writing the same marks again.
    keptRevision_ = model_->revision();
    lastWriteFailed_ = false;
    if (!item_) {
        done(true);
        return;
    }
    Library::shared().keepMarks(document, *item_, this,
                                [this, kept = std::weak_ptr(model_), done = std::move(done)](bool isWritten) {
                                    // A failure counts against the shot only while it is still
                                    // shown; otherwise the flag would fall on the next one.
                                    if (!isWritten && model_ && model_ == kept.lock())
                                        lastWriteFailed_ = true;
                                    done(isWritten);
                                });
}

bool Editor::mayOutput() const
{
    if (!model_)
        return false;
    // A held button may mean a mark half drawn, so the shot does not go out until it is released.
    if (QGuiApplication::mouseButtons() != Qt::NoButton) {
        Platform::Accessibility::shared().beep();
        return false;
    }
    return true;
}

void Editor::copy(std::function<void(bool)> done)
{
    output(Output::copy, true, std::move(done));
}

void Editor::save()
{
    output(Output::save, true);
}

void Editor::pin()
{
    output(Output::pin, false);
}

void Editor::output(Delivery delivery, bool showsReceipt, std::function<void(bool)> done)
{
    if (!done)
        done = [](bool) {};
    if (!mayOutput()) {
        done(false);
        return;
    }
    model_->finishText();
    const ShotDocument document = model_->document();
    // The answer comes later, so it takes along what was shown at the start. The editor and the
    // model are held weakly: either may be gone by then.
    delivery(document, [=, editor = QPointer(this), shown = std::weak_ptr(model_), revision = model_->revision(),
                        item = item_](const Result<Output::Delivered>& delivered) {
        // If the editor is gone, neither the receipt nor the caller's function follows.
        if (!editor)
            return;
        if (!delivered) {
            Receipt::report(delivered.error());
            done(false);
            return;
        }
        // Marks changed while the shot went out are not the ones that went.
        const auto& model = editor->model_;
        const bool isSame = model && model == shown.lock() && model->revision() == revision;
        // keepMarks() ends typing and burns in covers, which must not happen in the middle of a
        // drag.
        if (isSame && QGuiApplication::mouseButtons() == Qt::NoButton)
            editor->keepMarks();
        // The receipt carries the record the shot had when it was sent, even if another shot is
        // shown by now.
        if (showsReceipt)
            Receipt::show(Receipt::Shot{delivered->picture, document.scale(), document.size(), item, delivered->file,
                                        delivered->png});
        done(true);
    });
}

void Editor::readText()
{
    // mayOutput() also makes sure that there is a model to read from.
    if (mayOutput())
        Output::copyText(model_->document());
}

void Editor::setShot(std::shared_ptr<MarkModel> model, const std::optional<HistoryItem>& item)
{
    // Keeps the old model alive until the signal below has been handled, so that listeners still
    // pointing to it can let go.
    const std::shared_ptr<MarkModel> before = std::exchange(model_, std::move(model));
    item_ = item;
    if (!model_) {
        keptRevision_ = 0;
        lastWriteFailed_ = false;
    }
    emit shotChanged();
}

} // namespace Glimra
