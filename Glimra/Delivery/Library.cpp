#include "Glimra/Delivery/Library.h"

#include "Dorravan/History/ShotTitle.h"
#include "Glimra/Common/Look.h"
#include "Glimra/Common/Prefs.h"
#include "Glimra/Delivery/Receipt.h"
#include "Platform/Clock.h"
#include "Platform/PerApplication.h"
#include "Platform/Process/Memory.h"

#include <QPointer>

using Dorravan::HistoryItem;
using Dorravan::HistoryItems;

namespace Glimra {
namespace {

/// Several screenfuls of rows.
constexpr int previewsKept = 64;

std::optional<HistoryItem> find(const HistoryItems& items, QUuid id)
{
    const auto found = std::ranges::find(items, id, &HistoryItem::id);
    return found == items.end() ? std::nullopt : std::optional(*found);
}

/// The answer, made safe to call when there is none or its context is gone.
std::function<void()> whileAlive(QObject* context, std::function<void()> answer)
{
    return [context = QPointer(context), answer = std::move(answer)] {
        if (context && answer)
            answer();
    };
}

std::optional<QString> titleFromText(const QString& text, const std::optional<ShotSource>& source, bool hidden)
{
    if (!source)
        return std::nullopt;
    const bool prefersApp = source->app && Look::isRightToLeft();
    return Dorravan::ShotTitle::make(source->window, source->app, prefersApp ? QString() : text, hidden);
}

} // namespace

Library::Library(const QString& directory)
    : previews_(previewsKept)
    , store_(directory)
{}

Library::~Library()
{
    // The reading loads its shot from the store on a queue that outlives the library.
    reading_.cancel();
    waitForIdleQueue();
}

Library& Library::shared()
{
    return Platform::perApplication<Library>();
}

std::optional<HistoryItem> Library::item(QUuid id) const
{
    return find(items_, id);
}

void Library::catchUp(QObject* context, std::function<void()> done)
{
    runInBackground(
        this, [this](const Cancellation&) { return store_.all(); },
        [this, done = whileAlive(context, std::move(done))](HistoryItems items) {
            publish(std::move(items));
            if (!std::exchange(isCatchingUp_, true))
                queueUnreadShots();
            done();
        },
        storeQueue_)
        .detach();
}

void Library::add(const ShotDocument& document, const ShotSource& source,
                  std::function<void(const std::optional<HistoryItem>&)> done, const QByteArray& picturePng)
{
    if (!done)
        done = [](const auto&) {};
    const qint64 limit = Prefs::shared().historyLimit();
    if (limit < 1) {
        done(std::nullopt);
        return;
    }

    const bool hidden = document.hasOpenRedactions();
    const HistoryItem record(QUuid::createUuid(), Platform::Clock::shared().now(),
                             Dorravan::ShotTitle::make(source.window, source.app, {}, hidden).value_or(tr("Shot")),
                             source.app, {}, document.size());
    runInBackground(
        this, [=, this](const Cancellation&) { return store_.save(document, record, limit, picturePng); },
        [=, this, pending = track()](ItemsResult saved) {
            if (!saved) {
                done(std::nullopt);
                Receipt::reportAfterCard(saved.error(), Receipt::Place::history);
                return;
            }
            didWrite(record.id, *std::move(saved), source, hidden);
            done(record);
        },
        storeQueue_)
        .detach();
}

void Library::keepMarks(const ShotDocument& document, const HistoryItem& item, QObject* context,
                        std::function<void(bool isWritten)> done)
{
    done = [context = QPointer(context), answer = std::move(done)](bool isWritten) {
        if (context && answer)
            answer(isWritten);
    };
    const qint64 limit = Prefs::shared().historyLimit();
    if (limit < 1) {
        done(true);
        return;
    }
    const auto write = [this, document, limit, id = item.id](const Cancellation&) {
        return rewrite(document, id, limit);
    };
    const auto finish = [this, item, done, pending = track()](std::optional<Rewritten> written) {
        if (!written) {
            done(true);
            return;
        }
        if (!written->items) {
            Receipt::report(written->items.error(), Receipt::Place::history);
            done(false);
            return;
        }
        const auto source = written->hidden ? std::optional(ShotSource{.app = item.app}) : std::nullopt;
        didWrite(item.id, *std::move(written->items), source, written->hidden);
        done(true);
    };
    runInBackground(this, write, finish, storeQueue_).detach();
}

Job Library::document(QUuid id, QObject* context, std::function<void(Dorravan::Result<ShotDocument>)> done)
{
    const auto load = [this, id](const Cancellation& stop) -> Dorravan::Result<ShotDocument> {
        // Someone going quickly through the list should not wait for the shots that they passed.
        if (stop.stop_requested())
            return Dorravan::Error(std::make_error_code(std::errc::operation_canceled));
        return sealStored(id, store_.document(id));
    };
    return runInBackground(context, load, std::move(done), storeQueue_);
}

void Library::remove(QUuid id, QObject* context, std::function<void()> done)
{
    change([this, id] { return store_.remove(id); }, context, std::move(done));
}

void Library::trim(qint64 limit)
{
    change([this, limit] { return store_.trim(limit); }, nullptr, {});
}

QImage Library::preview(QUuid id) const
{
    const QImage* image = previews_.object(id);
    return image ? *image : QImage();
}

void Library::loadPreview(QUuid id)
{
    if (!previews_.contains(id) && !loadingPreviews_.contains(id))
        fetchPreview(id);
}

Library::PendingWork Library::track()
{
    ++pendingCount_;
    return {nullptr, [library = QPointer(this)](void*) {
                if (library && --library->pendingCount_ == 0)
                    QMetaObject::invokeMethod(library, &Library::answerWaiters, Qt::QueuedConnection);
            }};
}

void Library::waitForPending(QObject* context, std::function<void()> done)
{
    waiters_.push_back(whileAlive(context, std::move(done)));
    QMetaObject::invokeMethod(this, &Library::answerWaiters, Qt::QueuedConnection);
}

std::optional<Library::Rewritten> Library::rewrite(const ShotDocument& document, QUuid id, qint64 limit)
{
    std::optional<HistoryItem> record = find(store_.all(), id);
    if (!record)
        return std::nullopt;
    // The editor burns hiding marks in as it hands them over, so a second attempt no longer has any.
    const bool hidden = hiddenButUnwritten_.remove(id) || document.hasOpenRedactions();
    if (hidden)
        record->title = record->app.value_or(tr("Shot"));
    record->setSize(document.size());
    ItemsResult items = store_.save(document, *record, limit);
    if (!items && hidden)
        hiddenButUnwritten_.insert(id);
    return Rewritten{std::move(items), hidden};
}

Dorravan::Result<Library::ShotDocument> Library::sealStored(QUuid id, Dorravan::Result<ShotDocument> stored)
{
    // Whatever leaves the history has them burned in, as the store writes them: its picture, preview and text too.
    if (!stored || !stored->hasOpenRedactions())
        return stored;
    // A picture read reduced cannot be sealed whole within the memory that a picture may take, and written back it
    // would take the place of the whole one. The files stay as they are, hiding marks and all, and only what leaves
    // is sealed, every time.
    if (stored->reduction != 1)
        return stored->sealed();
    constexpr qint64 keepsEveryShot = std::numeric_limits<qint64>::max();
    std::optional<Rewritten> written = rewrite(*stored, id, keepsEveryShot);
    // If that failed, the next time that the shot leaves tries again.
    if (written && written->items) {
        QMetaObject::invokeMethod(
            this,
            [this, id, items = *std::move(written->items)]() mutable {
                const std::optional<HistoryItem> record = find(items, id);
                const auto source = record ? std::optional(ShotSource{.app = record->app}) : std::nullopt;
                didWrite(id, std::move(items), source, true);
            },
            Qt::QueuedConnection);
    }
    return stored->sealed();
}

void Library::change(std::function<ItemsResult()> operation, QObject* context, std::function<void()> done)
{
    runInBackground(
        this, [operation = std::move(operation)](const Cancellation&) { return operation(); },
        [this, done = whileAlive(context, std::move(done)), pending = track()](ItemsResult items) {
            if (items)
                publish(*std::move(items));
            else
                Receipt::report(items.error(), Receipt::Place::history);
            done();
        },
        storeQueue_)
        .detach();
}

void Library::publish(HistoryItems items)
{
    if (items == items_)
        return;
    items_ = std::move(items);
    for (const QUuid& id : previews_.keys()) {
        if (!item(id))
            previews_.remove(id);
    }
    emit itemsChanged();
}

void Library::didWrite(QUuid id, HistoryItems items, const std::optional<ShotSource>& source, bool hidden)
{
    publish(std::move(items));
    if (previews_.contains(id))
        fetchPreview(id);

    // A reading of the version before would only be thrown away.
    std::erase_if(unread_, [id](const Unread& shot) { return shot.id == id; });
    if (readingID_ == id)
        readingID_.reset();
    if (const auto record = item(id))
        unread_.push_front(
            {id, record->version, [=](const QString& text) { return titleFromText(text, source, hidden); }});
    readNext();
}

void Library::fetchPreview(QUuid id)
{
    const auto fetch = [this, id](const Cancellation&) -> std::optional<QImage> {
        if (store_.holdsHidingMarks(id)) {
            const Dorravan::Result<ShotDocument> sealed = sealStored(id, store_.document(id));
            // A preview that something else made may show what the marks hide, so one is made of what was sealed.
            if (store_.holdsHidingMarks(id))
                return sealed ? Dorravan::HistoryStore::previewOf(*sealed) : std::nullopt;
        }
        return store_.preview(id);
    };
    loadingPreviews_.insert(id);
    runInBackground(
        this, fetch,
        [this, id](std::optional<QImage> image) {
            loadingPreviews_.remove(id);
            const bool isChanged = image ? previews_.insert(id, new QImage(std::move(*image))) : previews_.remove(id);
            if (isChanged)
                emit previewChanged(id);
        },
        storeQueue_)
        .detach();
}

void Library::answerWaiters()
{
    if (pendingCount_ > 0)
        return;
    // The deliveries and the writes have ended, and most of what they used is free: the rest goes back to the system,
    // off the GUI thread.
    deliveryPool().start(Platform::Memory::giveBack);
    for (const auto& waiter : std::exchange(waiters_, {}))
        waiter();
}

} // namespace Glimra
