#pragma once

#include "Dorravan/History/HistoryItem.h"

#include <QHash>
#include <QJsonObject>

/// The contents of "index.json": one array with an object for each record.
namespace Dorravan::IndexFile {

/// The keys of each record that this version does not know, by the record's id. A later version may have written
/// them, and they are written back with the record for as long as it is kept.
using LaterKeys = QHash<QUuid, QJsonObject>;

/// Dates lose their fraction of a second.
QByteArray encode(const HistoryItems& items, const LaterKeys& laterKeys = {});

/// What could be read of a file that may be damaged.
struct Contents {
    /// The records that read whole, in file order, each shot once.
    HistoryItems items;
    /// Records that did not read whole but still name their shot: the date, title and application where those read,
    /// and nothing else. Each names a shot that `items` lacks.
    HistoryItems remnants;
    /// Of the records in `items`.
    LaterKeys laterKeys;
    /// Something in the file was not read: written over, it would be lost. Keys that a record does not know are no
    /// damage, since a later version of the program may add some.
    bool isDamaged = false;

    bool operator==(const Contents&) const = default;
};

/// Reads every record that can be read. Past a cut in the file, nothing is.
Contents decode(const QByteArray& json);

} // namespace Dorravan::IndexFile
