#include "Dorravan/History/HistoryStore.h"

#include "Dorravan/Files/SafeFiles.h"
#include "Dorravan/History/IndexFile.h"
#include "Dorravan/History/ShotFolder.h"
#include "Fennimor/UuidText.h"

#include <QDir>
#include <QStandardPaths>

#include <algorithm>
#include <span>

using namespace Qt::StringLiterals;

namespace Dorravan {
namespace {

QString indexPath(const QString& directory)
{
    return directory + u"/index.json"_s;
}

/// Keeps a damaged index beside the new one, for what could not be read of it, under the first name that no earlier
/// one has: "index.json.damaged", then "index.json.damaged-2" and so on.
Result<> keepDamagedIndex(const QString& directory, const QByteArray& contents)
{
    const QString first = indexPath(directory) + u".damaged"_s;
    for (int number = 1;; ++number) {
        const QString path = number == 1 ? first : first + u'-' + QString::number(number);
        const Result<> written = SafeFiles::writeNew(path, contents, SafeFiles::Access::ownerOnly);
        if (written || written.error().code != std::errc::file_exists)
            return written;
    }
}

/// The ids that entries of the directory are named by. A name in lower case is none of ours, and is left alone.
std::vector<QUuid> idsIn(const QString& directory)
{
    std::vector<QUuid> ids;
    for (const QString& name : QDir(directory).entryList(QDir::AllEntries | QDir::System)) {
        if (const QUuid id = QUuid::fromString(name); name == Fennimor::uuidText(id))
            ids.push_back(id);
    }
    return ids;
}

HistoryItem withNewVersion(HistoryItem item, bool isRead)
{
    item.text.clear();
    item.version = QUuid::createUuid();
    item.isRead = isRead;
    return item;
}

} // namespace

QString HistoryStore::defaultDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u"/Glimra/History"_s;
}

HistoryStore::HistoryStore(QString directory)
    : directory_(std::move(directory))
{}

const HistoryItems& HistoryStore::all()
{
    if (std::exchange(isLoaded_, true))
        return items_;
    const Result<QByteArray> json = SafeFiles::read(indexPath(directory_));
    IndexFile::Contents index = json ? IndexFile::decode(*json) : IndexFile::Contents();
    if (index.isDamaged)
        damagedIndex_ = *json;
    laterKeys_ = std::move(index.laterKeys);
    // A shot without its picture cannot be opened, and its row would only fail.
    std::erase_if(index.items,
                  [this](const HistoryItem& item) { return !ShotFolder(directory_, item.id).mayHavePicture(); });
    items_ = std::move(index.items);
    ShotFolder::removeLeftovers(directory_);
    if (adoptOrphans(index.remnants) || damagedIndex_)
        std::ignore = writeIndex(); // If this fails, the next load mends the index again.
    return items_;
}

Result<HistoryItems> HistoryStore::save(const ShotDocument& document, const HistoryItem& item, qint64 limit,
                                        const QByteArray& picturePng)
{
    all();
    if (document.reduction != 1)
        return Error(std::make_error_code(std::errc::value_too_large));
    const Result<ShotDocument> sealed = document.sealed();
    if (!sealed)
        return sealed.error();

    // The old text may hold what is hidden now, so it leaves the index before any file changes. Until the files are
    // whole again the record asks for no reading, and takes none of the old contents.
    HistoryItem* listed = find(item.id);
    if (listed)
        *listed = withNewVersion(item, true);
    Result<> done = listed ? writeIndex() : SafeFiles::makePrivateFolder(directory_);
    if (done)
        done = ShotFolder(directory_, item.id).write(*sealed, picturePng);
    if (!done)
        return done.error();

    HistoryItem record = withNewVersion(item, false);
    if (listed)
        *listed = std::move(record);
    else
        items_.insert(items_.begin(), std::move(record));
    return trim(limit);
}

Result<HistoryItems> HistoryStore::setText(const QString& text, const std::optional<QString>& title, QUuid id,
                                           const std::optional<QUuid>& version)
{
    all();
    HistoryItem* item = find(id);
    if (!item || item->version != version)
        return items_;
    item->text = text;
    item->isRead = true;
    if (title)
        item->title = *title;
    return commit();
}

Result<ShotDocument> HistoryStore::document(QUuid id) const
{
    return ShotFolder(directory_, id).document();
}

std::optional<QImage> HistoryStore::preview(QUuid id) const
{
    return ShotFolder(directory_, id).preview();
}

std::optional<QImage> HistoryStore::previewOf(const ShotDocument& sealed)
{
    return ShotFolder::previewOf(sealed);
}

bool HistoryStore::holdsHidingMarks(QUuid id) const
{
    return ShotFolder(directory_, id).holdsHidingMarks();
}

Result<HistoryItems> HistoryStore::remove(QUuid id)
{
    all();
    // While the folder is there, so is its record: the next index would otherwise name the shot no more, and the next
    // start would take it in without its title and text.
    if (const Result<> deleted = deleteFolder(id); !deleted)
        return deleted.error();
    std::erase_if(items_, [id](const HistoryItem& item) { return item.id == id; });
    laterKeys_.remove(id);
    return commit();
}

Result<HistoryItems> HistoryStore::trim(qint64 limit)
{
    all();
    const auto keep = size_t(std::clamp<qint64>(limit, 0, std::ssize(items_)));
    for (const HistoryItem& item : std::span(items_).subspan(keep)) {
        if (const Result<> deleted = deleteFolder(item.id); !deleted)
            return deleted.error();
        laterKeys_.remove(item.id);
    }
    items_.resize(keep);
    return commit();
}

bool HistoryStore::adoptOrphans(const HistoryItems& remnants)
{
    const size_t indexed = items_.size();
    for (const QUuid id : idsIn(directory_)) {
        if (find(id))
            continue;
        const ShotFolder folder(directory_, id);
        if (const Result<ShotDocument> shot = folder.document()) {
            const auto remnant = std::ranges::find(remnants, id, &HistoryItem::id);
            HistoryItem item = remnant == remnants.end() ? HistoryItem() : *remnant;
            item.id = id;
            if (!item.date.isValid())
                item.date = folder.date();
            item.setSize(shot->size());
            items_.push_back(withNewVersion(std::move(item), false));
        } else if (folder.isBeyondRepair()) {
            std::ignore = deleteFolder(id);
        }
    }
    if (items_.size() == indexed)
        return false;
    std::ranges::stable_sort(items_, std::greater(), &HistoryItem::date);
    return true;
}

Result<> HistoryStore::deleteFolder(QUuid id) const
{
    return ShotFolder(directory_, id).remove();
}

Result<> HistoryStore::writeIndex()
{
    Result<> done = SafeFiles::makePrivateFolder(directory_);
    // The new index knows less than the damaged one held, and does not take its place until that is kept.
    if (done && damagedIndex_) {
        done = keepDamagedIndex(directory_, *damagedIndex_);
        if (done)
            damagedIndex_.reset();
    }
    return done ? SafeFiles::writePrivately(indexPath(directory_), IndexFile::encode(items_, laterKeys_)) : done;
}

Result<HistoryItems> HistoryStore::commit()
{
    if (const Result<> written = writeIndex(); !written)
        return written.error();
    return items_;
}

HistoryItem* HistoryStore::find(QUuid id)
{
    const auto found = std::ranges::find(items_, id, &HistoryItem::id);
    return found == items_.end() ? nullptr : &*found;
}

} // namespace Dorravan
