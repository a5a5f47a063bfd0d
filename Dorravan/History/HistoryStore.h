#pragma once

#include "Dorravan/History/HistoryItem.h"
#include "Dorravan/History/IndexFile.h"
#include "Dorravan/ShotDocument.h"

namespace Dorravan {

/// The kept shots on disk: a folder for each, and "index.json" with their records, newest first.
///
/// Its operations wait for the disk, and it holds no lock: use it from one serial queue. Those that change something
/// return the new list, and the change is on the disk by then.
class HistoryStore {
public:
    /// "Glimra/History" in the user's data folder.
    static QString defaultDirectory();

    /// Touches no file.
    explicit HistoryStore(QString directory);

    /// The records. The first call reads the index and mends it by the folders that are there: a shot without its
    /// picture goes, and one that no record names comes in. A damaged index is kept beside as "index.json.damaged", or
    /// under the next free name after it ("index.json.damaged-2") when an earlier one is kept there.
    const HistoryItems& all();

    /// Keeps the sealed document under the item's id, in that record's place or else first, and trims to `limit`.
    /// The stored record has no text, a new version and `isRead` false. A document read reduced is refused, since it
    /// would take the place of the whole picture. `picturePng`, if given, is the sealed picture as PNG at the
    /// document's scale already, and is written as it is.
    Result<HistoryItems> save(const ShotDocument& document, const HistoryItem& item, qint64 limit,
                              const QByteArray& picturePng = {});

    /// Stores what was read from that version of the shot, and the title if there is one. Changes nothing when the
    /// shot has been saved again or removed meanwhile.
    Result<HistoryItems> setText(const QString& text, const std::optional<QString>& title, QUuid id,
                                 const std::optional<QUuid>& version);

    /// Fails with `ShotError::notFound`. Without readable marks the shot comes back with none.
    Result<ShotDocument> document(QUuid id) const;

    /// At most 440 pixels a side, at two pixels per point.
    std::optional<QImage> preview(QUuid id) const;
    /// The preview that a save of the sealed document keeps.
    static std::optional<QImage> previewOf(const ShotDocument& sealed);
    /// Whether the shot's stored marks still hold hiding marks, which only something else can have written there:
    /// saving burns them in. Reads the marks alone.
    bool holdsHidingMarks(QUuid id) const;

    /// A record stays as long as its folder does.
    Result<HistoryItems> remove(QUuid id);

    /// Keeps the first `limit` shots.
    Result<HistoryItems> trim(qint64 limit);

private:
    /// Says whether it adopted any. A folder that a remnant names keeps what the remnant tells of it.
    bool adoptOrphans(const HistoryItems& remnants);
    Result<> deleteFolder(QUuid id) const;
    Result<> writeIndex();
    Result<HistoryItems> commit();
    HistoryItem* find(QUuid id);

    QString directory_;
    HistoryItems items_;
    bool isLoaded_ = false;
    /// What "index.json" held when it was read damaged, until it is kept beside the new one.
    std::optional<QByteArray> damagedIndex_;
    IndexFile::LaterKeys laterKeys_;
};

} // namespace Dorravan
