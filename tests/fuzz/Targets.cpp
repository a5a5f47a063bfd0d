/*
 * Pairs makers of damaged input with functions that feed it to the program's readers. The
 * undamaged originals come from the program's own encoders and are built once, on first use. A
 * reader function returns whether the input could still be read, and either answer is acceptable.
 * What is not acceptable goes through require(), which aborts the process, as a crash in the code
 * under test would end it.
 */
#include "Targets.h"

#include "Dorravan/History/HistoryStore.h"
#include "Dorravan/History/IndexFile.h"
#include "Dorravan/Pictures/PictureFile.h"
#include "Fennimor/Marks/DocumentCoding.h"
#include "Fennimor/UuidText.h"
#include "tests/Fennimor/Rendering/MarkSheet.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QPainter>
#include <QSet>

#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace Fuzz {
namespace {

// Unlike assert(), this also works in builds that define NDEBUG.
void require(bool promise, const char* what)
{
    if (promise)
        return;
    std::fprintf(stderr, "broken promise: %s\n", what);
    std::abort();
}

// The same seed gives the same pixels. With four bytes a pixel the rows have no padding, so width
// times height values fill the image exactly. The final conversion drops the random alpha and
// makes the picture opaque.
QImage noise(QSize size, quint32 seed)
{
    QImage image(size, QImage::Format_ARGB32);
    QRandomGenerator(seed).fillRange(reinterpret_cast<quint32*>(image.bits()), size.width() * size.height());
    return image.convertToFormat(QImage::Format_RGB32);
}

const std::vector<QByteArray>& markSeeds()
{
    using namespace Fennimor;
    // The number of states here must match the bound in targets(), which draws one of three. They
    // differ so that damage can reach a plain sheet, a cropped one with a full backdrop, and a
    // small one whose backdrop has a plain colour.
    static const std::vector<QByteArray> seeds = [] {
        DocumentState sheet = MarkSheet::state();
        DocumentState framed = sheet;
        framed.crop = Rect(30.5, 20, 400, 300);
        framed.backdrop = Backdrop{.fill = Backdrop::presets().front(),
                                   .padding = 40,
                                   .cornerRadius = 12,
                                   .shadow = 0.5,
                                   .aspect = BackdropAspect::sixteenNine};
        DocumentState solid{.annotations = {sheet.annotations.front()}, .crop = Rect(0, 0, 100, 50)};
        solid.backdrop = Backdrop{.fill = RGBAColor::palette[4]};
        std::vector<QByteArray> made;
        for (const DocumentState& state : {sheet, framed, solid})
            made.push_back(*DocumentCoding::encode(state));
        return made;
    }();
    return seeds;
}

/// Damaged marks are a failure or a harmless picture, drawn whole, through a clip, sealed and cut out.
bool drawMarks(const QByteArray& input, const QString&)
{
    static const Fennimor::DocumentRenderer renderer = Fennimor::MarkSheet::renderer(1);
    const Fennimor::Result<Fennimor::DocumentState> state = Fennimor::DocumentCoding::decode(input);
    if (!state)
        return false;
    // The results do not matter here: whatever decode() accepts has to be written and drawn
    // without a crash.
    std::ignore = Fennimor::DocumentCoding::encode(*state);
    std::ignore = renderer.render(*state, 0.25);

    QImage view(120, 90, QImage::Format_ARGB32_Premultiplied);
    view.fill(Qt::transparent);
    QPainter painter(&view);
    // A point p lands at 2p - (200, 150), so the view shows only x from 100 to 160 and y from 75
    // to 120, and marks are cut at its edges.
    painter.translate(-200, -150);
    painter.scale(2, 2);
    renderer.draw(*state, painter);
    painter.end();

    const Dorravan::ShotDocument shot(noise({150, 100}, 7), 1.5, *state);
    std::ignore = shot.flattened();
    if (const auto cut = shot.extracted())
        std::ignore = cut->flattened();
    return true;
}

const QByteArray& indexSeed()
{
    static const QByteArray seed = [] {
        Dorravan::HistoryItems items;
        Dorravan::IndexFile::LaterKeys laterKeys;
        // The records differ on purpose: only the second names an app and only the third is
        // unread. The second also gets a key that is passed apart from the item's fields, in
        // laterKeys.
        for (uint number = 1; number <= 3; ++number) {
            Dorravan::HistoryItem item({number, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, QDateTime::fromSecsSinceEpoch(number),
                                       u"Title"_s, number == 2 ? std::optional(u"App"_s) : std::nullopt, u"Some text"_s,
                                       {20.5, 15});
            item.version = QUuid::createUuid();
            item.isRead = number != 3;
            items.push_back(item);
        }
        laterKeys.insert(items[1].id, QJsonObject{{u"tags"_s, QJsonArray{u"a"_s, 2}}});
        return Dorravan::IndexFile::encode(items, laterKeys);
    }();
    return seed;
}

bool readIndex(const QByteArray& input, const QString&)
{
    const Dorravan::IndexFile::Contents contents = Dorravan::IndexFile::decode(input);
    QSet<QUuid> ids;
    // One set serves both lists, so an ID may not appear twice in a list, nor once in each.
    for (const Dorravan::HistoryItems* records : {&contents.items, &contents.remnants}) {
        for (const Dorravan::HistoryItem& record : *records) {
            require(!ids.contains(record.id), "each shot is read once");
            ids.insert(record.id);
        }
    }
    // Even what was saved from a damaged index must survive writing and reading unchanged, and the
    // rewritten index must no longer count as damaged.
    const Dorravan::IndexFile::Contents reread =
        Dorravan::IndexFile::decode(Dorravan::IndexFile::encode(contents.items, contents.laterKeys));
    require(!reread.isDamaged && reread.items == contents.items, "what is read writes");
    require(reread.laterKeys == contents.laterKeys, "keys of a later version are written back");
    return !contents.isDamaged;
}

const std::vector<QByteArray>& pictureSeeds()
{
    using namespace Dorravan::PictureFile;
    static const std::vector<QByteArray> seeds = [] {
        QImage clear = noise({33, 21}, 3).convertToFormat(QImage::Format_ARGB32);
        // One fully transparent pixel, so that the formats are given a picture that is not opaque.
        clear.setPixel(0, 0, 0);
        std::vector<QByteArray> made;
        made.reserve(allFormats.size());
        for (const Format format : allFormats)
            made.push_back(*encode(clear, 1.5, format));
        return made;
    }();
    return seeds;
}

QByteArray damagedPicture(Mutator& mutator)
{
    const int chosen = mutator.random().bounded(int(pictureSeeds().size()));
    // Seed 0 is treated as a PNG file, which relies on PNG being the first of allFormats. The
    // others get byte damage only.
    return chosen == 0 ? mutator.damagedPng(pictureSeeds()[0]) : mutator.damagedBytes(pictureSeeds()[chosen]);
}

bool readPicture(const QByteArray& input, const QString&)
{
    const std::optional<Dorravan::PictureFile::Picture> picture = Dorravan::PictureFile::decode(input);
    if (picture) {
        // A picture that does not decode is fine, but one that does may not carry a zero,
        // negative, infinite or NaN scale.
        require(picture->scale > 0 && std::isfinite(picture->scale), "a scale is a size");
        std::ignore = Dorravan::PictureFile::thumbnail(picture->image, 40);
    }
    return picture.has_value();
}

// The first field also serves as the time of the shot in makeHistory(), so the damaged shot is one
// second younger than the good one.
constexpr QUuid goodID(1, 0xABCD, 0, 0, 0, 0, 0, 0, 0, 0, 0);
constexpr QUuid damagedID(2, 0xABCD, 0, 0, 0, 0, 0, 0, 0, 0, 0);
// The position in this list is the first byte of a history input. Reordering it changes what a
// stored input means.
const std::array<QString, 4> historyFiles{u"index.json"_s, u"picture.png"_s, u"marks.json"_s, u"preview.png"_s};

// The index lies in the directory itself, the other files in the folder of the shot to be damaged.
// The good shot's own files are never chosen.
QString historyFile(const QString& directory, int which)
{
    return which == 0 ? directory + u'/' + historyFiles[0]
                      : directory + u'/' + Fennimor::uuidText(damagedID) + u'/' + historyFiles[which];
}

/// One good shot and one other.
void makeHistory(const QString& directory)
{
    // Leftovers of an earlier run would otherwise be part of the next one.
    QDir(directory).removeRecursively();
    Dorravan::HistoryStore store(directory);
    Fennimor::DocumentState state = Fennimor::MarkSheet::state();
    state.annotations.resize(8);
    state.crop = Fennimor::Rect(2, 3, 30, 20);
    const auto item = [](QUuid id) {
        return Dorravan::HistoryItem(id, QDateTime::fromSecsSinceEpoch(id.data1), u"T"_s, {}, {}, {40, 30});
    };
    require(bool(store.save({noise({60, 45}, 1), 1.5, state}, item(goodID), 10)), "the good shot is kept");
    require(bool(store.save({noise({60, 45}, 2), 2, state}, item(damagedID), 10)), "the other shot is kept");
}

/// The first byte tells which file is damaged; the rest is its damaged contents.
QByteArray damagedHistory(Mutator& mutator)
{
    // The history is written once to a temporary folder, read back in the order of historyFiles
    // and removed, so later inputs start from these bytes in memory.
    static const std::vector<QByteArray> originals = [] {
        const QString directory = QDir::tempPath() + u"/KitFuzzHistory"_s;
        makeHistory(directory);
        std::vector<QByteArray> contents;
        for (int which = 0; which < int(historyFiles.size()); ++which) {
            QFile file(historyFile(directory, which));
            require(file.open(QFile::ReadOnly), "the history was written");
            contents.push_back(file.readAll());
        }
        QDir(directory).removeRecursively();
        return contents;
    }();
    const int which = mutator.random().bounded(int(historyFiles.size()));
    const QByteArray& original = originals[which];
    const QByteArray damaged =
        historyFiles[which].endsWith(u".json") ? mutator.damagedJson(original) : mutator.damagedPng(original);
    return char(which) + damaged;
}

/// The good shot stays, and so does the other while its picture reads.
bool openHistory(const QByteArray& input, const QString& folder)
{
    const QString directory = folder + u"/History"_s;
    makeHistory(directory);
    // The input must not be empty. A first byte beyond the list is clamped, so 9 damages file 3,
    // the preview.
    QFile file(historyFile(directory, std::clamp(int(input.front()), 0, int(historyFiles.size()) - 1)));
    require(file.open(QFile::WriteOnly | QFile::Truncate) && file.write(input.sliced(1)) == input.size() - 1,
            "damage is written");
    // Closing flushes the damage to the file before the store opens the directory.
    file.close();

    Dorravan::HistoryStore store(directory);
    const Dorravan::HistoryItems items = store.all();
    const auto listed = [&](QUuid id) { return std::ranges::count(items, id, &Dorravan::HistoryItem::id) == 1; };
    // This must hold even when the index is the damaged file, so the store cannot depend on the
    // index alone. Being listed means exactly once, so a duplicate fails as well.
    require(listed(goodID), "the good shot is listed");
    const auto reopened = store.document(goodID);
    require(reopened && reopened->image.size() == QSize(60, 45) && reopened->scale() == 1.5, "the good shot reopens");
    require(store.preview(goodID).has_value(), "the good shot has its preview");

    QFile picture(historyFile(directory, 1));
    // The picture is judged on its own, through the decoder. If it cannot be read, the store is
    // free to list the shot or not.
    const bool pictureReads = picture.open(QFile::ReadOnly) && Dorravan::PictureFile::decode(picture.readAll());
    require(!pictureReads || listed(damagedID), "a shot whose picture reads is listed");
    const auto other = store.document(damagedID);
    if (other)
        std::ignore = other->flattened();
    std::ignore = store.preview(damagedID);
    std::ignore = store.trim(1);
    return bool(other);
}

} // namespace

// Each entry holds the maker first and the reader second. The two must agree on the layout of the
// input, as with the leading file number of "history".
std::map<QString, Target> targets()
{
    return {
        {u"marks"_s,
         {[](Mutator& mutator) { return mutator.damagedJson(markSeeds()[mutator.random().bounded(3)]); }, drawMarks}},
        {u"index"_s, {[](Mutator& mutator) { return mutator.damagedJson(indexSeed()); }, readIndex}},
        {u"pictures"_s, {damagedPicture, readPicture}},
        {u"history"_s, {damagedHistory, openHistory}},
    };
}

} // namespace Fuzz
