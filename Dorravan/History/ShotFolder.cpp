#include "Dorravan/History/ShotFolder.h"

#include "Dorravan/Files/SafeFiles.h"
#include "Dorravan/Pictures/PictureFile.h"
#include "Dorravan/Pictures/Png.h"
#include "Fennimor/Marks/DocumentCoding.h"
#include "Fennimor/UuidText.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace Dorravan {
namespace {

constexpr QStringView pictureName = u"picture.png";
constexpr QStringView marksName = u"marks.json";
constexpr QStringView previewName = u"preview.png";
constexpr QStringView asideMark = u".removed";

std::optional<PictureFile::Picture> readPicture(const QString& path)
{
    const Result<QByteArray> data = SafeFiles::read(path);
    return data ? PictureFile::decode(*data) : std::nullopt;
}

/// None when the file holds more than may be opened.
std::optional<Fennimor::DocumentState> readMarks(const QString& path)
{
    const Result<QByteArray> json = SafeFiles::read(path, ShotFolder::mostMarksBytes);
    if (!json)
        return json.error().code == std::errc::file_too_large ? std::nullopt : std::optional(Fennimor::DocumentState());
    Result<Fennimor::DocumentState> state = Fennimor::DocumentCoding::decode(*json);
    if (!state)
        return Fennimor::DocumentState();
    if (state->annotations.size() > ShotFolder::mostMarks)
        return std::nullopt;
    return *std::move(state);
}

constexpr double previewSide = 440;
constexpr double previewScale = 2;

/// None when the picture is too small for one.
Result<std::optional<QImage>> thumbnailOf(const ShotDocument& sealed)
{
    const Result<QImage> finished = sealed.flattened();
    if (!finished)
        return finished.error();
    return PictureFile::thumbnail(*finished, previewSide);
}

} // namespace

ShotFolder::ShotFolder(const QString& historyDirectory, QUuid id)
    : path_(historyDirectory + u'/' + Fennimor::uuidText(id))
    , asidePath_(historyDirectory + u"/."_s + Fennimor::uuidText(id) + asideMark.toString())
{}

void ShotFolder::removeLeftovers(const QString& historyDirectory)
{
    const QDir directory(historyDirectory);
    const QString pattern = u".*"_s + asideMark.toString();
    for (const QString& name : directory.entryList({pattern}, QDir::AllEntries | QDir::System | QDir::Hidden)) {
        // Only names that are given here: the rest of the folder is not ours to touch.
        const QString id = name.mid(1).chopped(asideMark.size());
        if (Fennimor::uuidFromText(id) && id == id.toUpper())
            std::ignore = SafeFiles::remove(directory.filePath(name));
    }
}

bool ShotFolder::mayHavePicture() const
{
    return SafeFiles::mayExist(file(pictureName));
}

Result<> ShotFolder::write(const ShotDocument& sealed, const QByteArray& png) const
{
    Result<> done = prepare();
    if (done && !png.isEmpty())
        done = writeFile(pictureName, png);
    else if (done)
        done = writeFile(pictureName, PictureFile::encode(sealed.image, sealed.scale(), PictureFile::Format::png));
    if (done)
        done = writeFile(marksName, Fennimor::DocumentCoding::encode(sealed.state));
    return done ? writePreview(sealed) : done;
}

Result<> ShotFolder::remove() const
{
    // Removed file by file where it is, a shot cut short would stay listed and never open again.
    if (!SafeFiles::mayExist(path_))
        return {};
    Result<> done = SafeFiles::remove(asidePath_);
    if (done)
        done = SafeFiles::rename(path_, asidePath_);
    return done ? SafeFiles::remove(asidePath_) : done;
}

Result<ShotDocument> ShotFolder::document() const
{
    std::optional<PictureFile::Picture> picture = readPicture(file(pictureName));
    if (!picture)
        return ShotError::notFound;
    std::optional<Fennimor::DocumentState> marks = readMarks(file(marksName));
    ShotDocument shot(std::move(picture->image), picture->scale, marks.value_or(Fennimor::DocumentState()));
    shot.reduction = picture->reduction;
    shot.leavesOutMarks = !marks;
    return shot;
}

std::optional<QImage> ShotFolder::preview() const
{
    Result<QByteArray> data = SafeFiles::read(file(previewName));
    if (!data && SafeFiles::meansAbsent(data.error()) && restorePreview())
        data = SafeFiles::read(file(previewName));
    const std::optional<PictureFile::Picture> picture = data ? PictureFile::decode(*data) : std::nullopt;
    return picture ? std::optional(picture->image) : std::nullopt;
}

bool ShotFolder::holdsHidingMarks() const
{
    // Marks that are refused are never sealed either: that would write over them.
    const std::optional<Fennimor::DocumentState> marks = readMarks(file(marksName));
    return marks && std::ranges::any_of(marks->annotations, [](const Fennimor::Annotation& mark) {
               return Fennimor::isObscuring(mark.kind);
           });
}

QDateTime ShotFolder::date() const
{
    const QDateTime modified = QFileInfo(file(pictureName)).lastModified();
    return modified.isValid() ? modified : QDateTime::currentDateTime();
}

bool ShotFolder::isBeyondRepair() const
{
    const Result<QByteArray> data = SafeFiles::read(file(pictureName));
    if (!data)
        return SafeFiles::meansAbsent(data.error());
    // An intact file that does not decode may only have lacked the memory.
    return !Png::isIntact(*data) && !PictureFile::decode(*data);
}

Result<> ShotFolder::prepare() const
{
    // Through a link in the folder's place, files somewhere else would be deleted and replaced.
    if (QFileInfo(path_).isSymLink()) {
        if (Result<> removed = remove(); !removed)
            return removed;
    }
    // The old preview may show what is hidden now. If it stays, writing the new one will tell.
    std::ignore = SafeFiles::remove(file(previewName));
    return SafeFiles::makePrivateFolder(path_);
}

Result<> ShotFolder::writeFile(QStringView name, const Result<QByteArray>& contents) const
{
    return contents ? SafeFiles::writePrivately(file(name), *contents) : contents.error();
}

std::optional<QImage> ShotFolder::previewOf(const ShotDocument& sealed)
{
    const Result<std::optional<QImage>> thumbnail = thumbnailOf(sealed);
    return thumbnail ? *thumbnail : std::nullopt;
}

Result<> ShotFolder::writePreview(const ShotDocument& sealed) const
{
    const Result<std::optional<QImage>> thumbnail = thumbnailOf(sealed);
    if (!thumbnail)
        return thumbnail.error();
    if (!*thumbnail)
        return {};
    return writeFile(previewName, PictureFile::encode(**thumbnail, previewScale, PictureFile::Format::png));
}

bool ShotFolder::restorePreview() const
{
    // The program may have ended between writing the picture and its preview.
    const Result<ShotDocument> shot = document();
    return shot && writePreview(*shot);
}

QString ShotFolder::file(QStringView name) const
{
    return path_ + u'/' + name.toString();
}

} // namespace Dorravan
