#pragma once

#include "Dorravan/History/HistoryItem.h"

/// The contents of "index.json": one array with an object for each record.
namespace Dorravan::IndexFile {

/// Dates lose their fraction of a second.
QByteArray encode(const HistoryItems& items);

/// All or nothing: one bad record makes the whole file unreadable.
std::optional<HistoryItems> decode(const QByteArray& json);

} // namespace Dorravan::IndexFile
