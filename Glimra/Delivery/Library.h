#pragma once

#include "Dorravan/History/HistoryStore.h"
#include "Glimra/Common/Jobs.h"
#include "Glimra/Delivery/ShotSource.h"

#include <QCache>
#include <QSet>

#include <deque>

namespace Glimra {

/// The kept shots as the application sees them, and the work that quitting waits for.
///
/// It is the only user of the history store, and runs it on one queue: operations take effect in the order of the
/// calls, so a shot is never reopened or deleted half written. Answers come later, on the GUI thread, and only while
/// their `context` lives.
class Library : public QObject {
    Q_OBJECT

public:
    using HistoryItem = Dorravan::HistoryItem;
    using ShotDocument = Dorravan::ShotDocument;
    /// Quitting waits for as long as a copy of this lives. Keep it on the GUI thread.
    using PendingWork = std::shared_ptr<void>;

    explicit Library(const QString& directory = Dorravan::HistoryStore::defaultDirectory());
    ~Library() override;
    static Library& shared();

    /// Newest first.
    const Dorravan::HistoryItems& items() const { return items_; }
    std::optional<HistoryItem> item(QUuid id) const;

    /// Publishes the store's records, then answers. The first call goes on to read the shots that were never read.
    void catchUp(QObject* context = nullptr, std::function<void()> done = {});

    /// Keeps a new shot and answers with its record: none when the history is off or the write failed. The notice of
    /// a failure follows the card that `done` shows. `picturePng`, if there is one, is the sealed picture as PNG at
    /// the document's scale, and is kept as it is.
    void add(const ShotDocument& document, const ShotSource& source,
             std::function<void(const std::optional<HistoryItem>&)> done = {}, const QByteArray& picturePng = {});
    /// Writes a kept shot again, unless the history is off or no longer holds it. Failures are reported too, and
    /// `done` learns whether the write, if there was one, succeeded.
    void keepMarks(const ShotDocument& document, const HistoryItem& item, QObject* context,
                   std::function<void(bool isWritten)> done);
    /// Loads a kept shot, with its hiding marks burned in. Dropping the job drops the answer.
    Job document(QUuid id, QObject* context, std::function<void(Dorravan::Result<ShotDocument>)> done);
    /// Reports its own failure; `item` tells afterwards whether the record is gone.
    void remove(QUuid id, QObject* context = nullptr, std::function<void()> done = {});
    void trim(qint64 limit);

    /// At two pixels per point; null until `loadPreview` has brought it. Only the most recently used are kept.
    QImage preview(QUuid id) const;
    void loadPreview(QUuid id);
    /// Gives their memory back while nothing shows them.
    void dropPreviews() { previews_.clear(); }

    [[nodiscard]] PendingWork track();
    /// Answers once nothing is pending, work that starts in the meantime included. Readings are not waited for.
    void waitForPending(QObject* context, std::function<void()> done);

signals:
    void itemsChanged();
    void previewChanged(QUuid id);

private:
    using ItemsResult = Dorravan::Result<Dorravan::HistoryItems>;

    /// A shot whose text is still to be read.
    struct Unread {
        QUuid id;
        std::optional<QUuid> version;
        /// The title that goes with the text, or none to leave it.
        std::function<std::optional<QString>(const QString& text)> title;
    };

    /// A kept shot written again, on the store's queue.
    struct Rewritten {
        ItemsResult items;
        bool hidden;
    };

    /// On the store's queue. None when the store no longer holds the shot.
    std::optional<Rewritten> rewrite(const ShotDocument& document, QUuid id, qint64 limit);
    /// On the store's queue: burns in the hiding marks that something else has written into the shot's files.
    Dorravan::Result<ShotDocument> sealStored(QUuid id, Dorravan::Result<ShotDocument> stored);

    void change(std::function<ItemsResult()> operation, QObject* context, std::function<void()> done);
    void publish(Dorravan::HistoryItems items);
    void didWrite(QUuid id, Dorravan::HistoryItems items, const std::optional<ShotSource>& source, bool hidden);
    void fetchPreview(QUuid id);
    void answerWaiters();

    void queueUnreadShots();
    void readNext();
    void storeText(const Unread& shot, const QString& text);
    void finishReading();

    Dorravan::HistoryItems items_;
    QCache<QUuid, QImage> previews_;
    QSet<QUuid> loadingPreviews_;
    bool isCatchingUp_ = false;

    int pendingCount_ = 0;
    std::vector<std::function<void()>> waiters_;

    // These two belong to `storeQueue_`, but for the loading of a shot that is read.
    Dorravan::HistoryStore store_;
    QSet<QUuid> hiddenButUnwritten_; ///< Their stored titles may still say what was hidden.
    SerialQueue storeQueue_;

    std::deque<Unread> unread_;
    std::optional<QUuid> readingID_;
    Job reading_;
};

/// Runs `work()` among the deliveries and then `done(result)`. Nothing cancels it, and quitting waits for both.
template <typename Work, typename Done>
void runPending(Work work, Done done)
{
    Library& library = Library::shared();
    runInBackground(
        &library, [work = std::move(work)](const Cancellation&) { return work(); },
        [done = std::move(done), pending = library.track()](const auto& result) { done(result); }, deliveryPool())
        .detach();
}

} // namespace Glimra
