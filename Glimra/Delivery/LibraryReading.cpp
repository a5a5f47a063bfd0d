// How the library reads the text of its shots: one at a time, each loaded when its turn comes, so that a backlog holds
// no pictures. Every failure is silent and costs only that shot its text, until the next launch.

#include "Dorravan/History/ShotTitle.h"
#include "Dorravan/Text/TextReader.h"
#include "Glimra/Delivery/Library.h"
#include "Platform/Process/Memory.h"

namespace Glimra {
namespace {

std::optional<QString> textOf(const Dorravan::ShotDocument& document, const Cancellation& stop)
{
    using namespace Dorravan;
    const Result<QImage> picture = document.flattened();
    if (!picture)
        return std::nullopt;
    const auto reading = TextReader::read(*picture, document.scale(), TextReader::Codes::skip, stop);
    return reading ? std::optional(reading->text) : std::nullopt;
}

} // namespace

void Library::queueUnreadShots()
{
    for (const HistoryItem& record : items_) {
        const bool isQueued = readingID_ == record.id || std::ranges::count(unread_, record.id, &Unread::id) > 0;
        if (record.isRead != false || isQueued)
            continue;
        const auto title = [hasTitle = !record.title.isEmpty(), app = record.app](const QString& text) {
            return hasTitle ? std::nullopt
                            : std::optional(Dorravan::ShotTitle::make({}, app, text, true).value_or(tr("Shot")));
        };
        unread_.push_back({record.id, record.version, title});
    }
    readNext();
}

void Library::readNext()
{
    if (readingID_ || unread_.empty())
        return;
    const Unread shot = std::move(unread_.front());
    unread_.pop_front();
    readingID_ = shot.id;
    reading_ = document(shot.id, this, [this, shot](const Dorravan::Result<ShotDocument>& document) {
        if (document)
            read(shot, *document);
        else
            finishReading();
    });
}

void Library::read(const Unread& shot, const ShotDocument& document)
{
    reading_ = runInBackground(
        this, [document](const Cancellation& stop) { return textOf(document, stop); },
        [this, shot](const std::optional<QString>& text) {
            if (text)
                storeText(shot, *text);
            finishReading();
        });
}

void Library::storeText(const Unread& shot, const QString& text)
{
    const auto store = [this, text, title = shot.title(text), id = shot.id, version = shot.version](
                           const Cancellation&) { return store_.setText(text, title, id, version); };
    const auto finish = [this](ItemsResult items) {
        if (items)
            publish(*std::move(items));
    };
    runInBackground(this, store, finish, storeQueue_).detach();
}

void Library::finishReading()
{
    readingID_.reset();
    readNext();
    // The reading is the last and largest of the work that a shot brings, and its threads have ended.
    if (!readingID_)
        Platform::Memory::giveBack();
}

} // namespace Glimra
