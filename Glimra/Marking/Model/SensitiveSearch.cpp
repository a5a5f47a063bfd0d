/*
 * Searches the cropped picture, with its hiding marks burned in, for sensitive text and gives the
 * places in points of the whole picture. `searchSensitiveText` does this in the background on its
 * own copy of the document, and `rectsOf` turns the finds into the list that `MarkModel::hide`
 * takes. A stop or a failure gives no finds, just like a picture without any.
 */
#include "Glimra/Marking/Model/SensitiveSearch.h"

#include "Fennimor/Pixels/PixelRect.h"

using namespace Dorravan;
using namespace Fennimor;

namespace Glimra {
namespace {

/// Where the picture of `ShotDocument::extracted` begins, in pixels of the whole one.
Point cutOrigin(const ShotDocument& document)
{
    if (!document.state.crop)
        return {};
    const PixelRect cut = PixelRect::covering(document.state.crop->scaled(document.scale()));
    return cut.clamped(document.image.width(), document.image.height()).toRect().origin;
}

} // namespace

Finds findSensitiveText(const ShotDocument& document, const Cancellation& stop)
{
    if (stop.stop_requested())
        return {};
    const auto cut = document.extracted();
    if (!cut || stop.stop_requested())
        return {};
    const auto sealed = cut->sealed();
    if (!sealed)
        return {};
    const auto reading = TextReader::read(sealed->image, sealed->scale(), TextReader::Codes::skip, stop);
    if (!reading)
        return {};

    Finds finds = reading->sensitive;
    // The reader's places are pixels of the cut. At scale 2 with a crop at (100, 50), the cut
    // begins at pixel (200, 100), so a find at (20, 10) moves to (220, 110) and ends at point
    // (110, 55).
    for (TextReader::Find& find : finds)
        find.rect = find.rect.offsetBy(cutOrigin(document)).scaled(1 / document.scale());
    return finds;
}

Job searchSensitiveText(QObject* receiver, ShotDocument document, std::function<void(const Finds&)> done)
{
    return runInBackground(
        receiver,
        [document = std::move(document)](const Cancellation& stop) { return findSensitiveText(document, stop); },
        std::move(done));
}

std::vector<Rect> rectsOf(const Finds& finds)
{
    std::vector<Rect> rects(finds.size());
    std::ranges::transform(finds, rects.begin(), &TextReader::Find::rect);
    return rects;
}

} // namespace Glimra
