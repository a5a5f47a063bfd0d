#pragma once

#include "Dorravan/History/HistoryItem.h"
#include "Glimra/Delivery/Output.h"
#include "Glimra/Marking/Model/MarkModel.h"
#include "Glimra/Marking/Model/SensitiveSearch.h"

namespace Glimra {

/// The state behind the editor window, and all that it does with the shot that it shows. Signals are sent only for
/// real changes. Whatever comes back from the background is first compared with what is shown by then.
class Editor : public QObject {
    Q_OBJECT

public:
    using HistoryItem = Dorravan::HistoryItem;
    using ShotDocument = Dorravan::ShotDocument;
    /// Runs `replace` once the shown shot may go, or never.
    using Gate = std::function<void(std::function<void()> replace)>;

    static constexpr double minimumZoom = 0.05;
    static constexpr double maximumZoom = 8;
    /// One step of Zoom In.
    static constexpr double zoomStep = 1.25;

    /// `gate` is asked before a kept shot that was opened takes the place of the shown one.
    explicit Editor(Gate gate = {});
    ~Editor() override;

    /// Null while no shot is shown.
    const std::shared_ptr<MarkModel>& model() const { return model_; }
    /// The shown shot's record, as it was when the shot was shown.
    const std::optional<HistoryItem>& item() const { return item_; }
    bool shows(QUuid id) const { return item_ && item_->id == id; }
    /// The record's title as the library has it now, which reading may have changed since.
    QString shownTitle() const;

    const QString& query() const { return query_; }
    void setQuery(const QString& query);
    /// The kept shots that match the query, newest first.
    Dorravan::HistoryItems visibleItems() const;

    /// None fits the shot into the window.
    std::optional<double> zoom() const { return zoom_; }
    void setZoom(std::optional<double> zoom);
    /// The magnification that the stage has arrived at.
    double shownZoom() const { return shownZoom_; }
    void setShownZoom(double zoom);
    /// Goes on from the shown magnification, as far as the limits allow.
    void zoomBy(double factor);

    bool moreIsOpen() const { return moreIsOpen_; }
    void setMoreIsOpen(bool isOpen);

    const Finds& finds() const { return finds_; }
    void hideFinds();
    void dismissFinds() { setFinds({}); }

    /// Replaces the shown shot without asking, and looks for sensitive text in it.
    void show(const ShotDocument& document, const std::optional<HistoryItem>& item);
    /// Loads a kept shot and hands it to the gate. `done` follows, also after a failure, unless the editor has been
    /// given something newer to open in the meantime.
    void open(QUuid id, std::function<void()> done = {});
    /// Deletes a kept shot. If that was the one shown, the first of the list takes its place, once the record is gone.
    void remove(QUuid id);
    void didClose();

    bool hasUnsavedMarks() const;
    /// Whether the history is on and holds the shown shot, so that it can be given the marks.
    bool historyHoldsShot() const;
    /// Whether there are unsaved marks which the history cannot be trusted to take: it is off, it does not hold the
    /// shot, or it failed to write the shot last time.
    bool wouldLoseMarks() const;
    bool lastWriteFailed() const { return model_ && lastWriteFailed_; }
    /// Ends typing, burns the hiding marks in and hands the marks to the history. They count as kept from then on,
    /// unless the history fails to write them. `done` learns whether they are kept, once the write is over.
    void keepMarks(std::function<void(bool isKept)> done = {});

    // These four only beep while a mouse button is held, and report their own failures.

    /// `done` learns whether the shot is on the clipboard.
    void copy(std::function<void(bool)> done = {});
    void save();
    void pin();
    void readText();

signals:
    /// Another model, or none, and with it the item. The model before it lives until this has been delivered.
    void shotChanged();
    void queryChanged();
    /// The visible items, after the query or the library changed.
    void visibleItemsChanged();
    void zoomChanged();
    void shownZoomChanged();
    void moreIsOpenChanged();
    void findsChanged();

private:
    using Delivery = void (*)(const ShotDocument&, Output::Answer);

    void setShot(std::shared_ptr<MarkModel> model, const std::optional<HistoryItem>& item);
    void setFinds(Finds finds);
    bool mayOutput() const;
    void output(Delivery delivery, bool showsReceipt, std::function<void(bool)> done = {});

    Gate gate_;
    std::shared_ptr<MarkModel> model_;
    std::optional<HistoryItem> item_;
    QString query_;
    std::optional<double> zoom_;
    double shownZoom_ = 1;
    bool moreIsOpen_ = false;
    Finds finds_;

    std::optional<int> keptRevision_; ///< None when not even the marks that the shot came with are kept.
    bool lastWriteFailed_ = false;
    Job loading_;
    Job search_;
};

} // namespace Glimra
