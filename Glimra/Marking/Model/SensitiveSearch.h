#pragma once

#include "Dorravan/ShotDocument.h"
#include "Dorravan/Text/TextReader.h"
#include "Glimra/Common/Jobs.h"

namespace Glimra {

/// Pieces of sensitive text, with their rectangles in image points of the whole shot.
using Finds = std::vector<Dorravan::TextReader::Find>;

/// The sensitive text within the crop that is not hidden yet; nothing when the shot cannot be read. It blocks.
Finds findSensitiveText(const Dorravan::ShotDocument& document, const Cancellation& stop = {});

/// Does the same in the background, cutting the picture included. Replacing or dropping the job stops the search.
Job searchSensitiveText(QObject* receiver, Dorravan::ShotDocument document, std::function<void(const Finds&)> done);

/// What `MarkModel::hide` takes.
std::vector<Fennimor::Rect> rectsOf(const Finds& finds);

} // namespace Glimra
