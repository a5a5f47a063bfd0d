// How the library reads the text of its shots: one at a time, each loaded when its turn comes, so that a backlog holds
// no pictures, and only while nothing else wants the processor, so that copies and saves never wait for it. Every
// failure is silent and costs only that shot its text, until the next launch.

#include "Dorravan/History/ShotTitle.h"
#include "Dorravan/Text/TextReader.h"
#include "Glimra/Delivery/Library.h"
#include "Platform/Process/Memory.h"

namespace Glimra {
namespace {

std::optional<QString> textOf(Dorravan::ShotDocument document, const Cancellation& stop)
{
    using namespace Dorravan;
    Result<QImage> picture = document.flattened();
    if (!picture)
        return std::nullopt;
    const double scale = document.scale();
    // The reader keeps only a grey copy of the finished picture, once nothing else holds it.
    document = {};
    const auto reading =
        TextReader::read(*std::move(picture), scale, TextReader::Codes::skip, stop, TextReader::Urgency::background);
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
    // Loading a shot reads its files and changes nothing that the store's queue keeps, which is left to the writes.
    // A write that replaces the files meanwhile gives the shot a new version, and the text read here is dropped.
    const auto read = [this, id = shot.id](const Cancellation& stop) -> std::optional<QString> {
        std::optional<QString> text;
        if (Dorravan::Result<ShotDocument> document = store_.document(id); document && !stop.stop_requested())
            text = textOf(*std::move(document), stop);
        // The shot's pictures and most of what the reading allocated are free by now.
        Platform::Memory::giveBack();
        return text;
    };
    reading_ = runInBackground(
        this, read,
        [this, shot](const std::optional<QString>& text) {
            if (text)
                storeText(shot, *text);
            finishReading();
        },
        idleQueue());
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
    // Once the backlog is read, the recogniser lets go of what the largest of its pages needed.
    if (!readingID_)
        idleQueue().start(Dorravan::TextReader::rest);
}

} // namespace Glimra
