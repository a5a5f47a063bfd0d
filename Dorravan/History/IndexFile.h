#pragma once

#include "Dorravan/History/HistoryItem.h"

/// The contents of "index.json": one array with an object for each record.
namespace Dorravan::IndexFile {

/// Dates lose their fraction of a second.
QByteArray encode(const HistoryItems& items);

/// What could be read of a file that may be damaged.
struct Contents {
    /// The records that read whole, in file order, each shot once.
    HistoryItems items;
    /// Records that did not read whole but still name their shot: the date, title and application where those read,
    /// and nothing else. Each names a shot that `items` lacks.
    HistoryItems remnants;
    /// Something in the file was not read: written over, it would be lost. Keys that a record does not know are no
    /// damage, since a later version of the program may add some.
    bool isDamaged = false;

    bool operator==(const Contents&) const = default;
};

/// Reads every record that can be read. Past a cut in the file, nothing is.
Contents decode(const QByteArray& json);

} // namespace Dorravan::IndexFile
