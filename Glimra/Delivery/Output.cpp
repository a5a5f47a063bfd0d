/*
 * Sends a shot out of the program as a clipboard picture, a file, a floating pin or the text read
 * in it. The entry points that take a document copy it into a function for the background, where
 * cutting, flattening, encoding, reading and writing happen, and use the clipboard, pins and cards
 * in the callback that follows. Copy, save and pin hand success or failure to the caller's answer,
 * while copying text shows its own card or notice.
 */
#include "Glimra/Delivery/Output.h"

#include "Dorravan/Files/SafeFiles.h"
#include "Dorravan/Text/TextReader.h"
#include "Fennimor/FileNameTemplate.h"
#include "Glimra/Common/Prefs.h"
#include "Glimra/Delivery/Library.h"
#include "Glimra/Delivery/Pin.h"
#include "Glimra/Delivery/Receipt.h"
#include "Platform/Clipboard.h"
#include "Platform/Clock.h"

#include <QCoreApplication>
#include <QFile>

#include <filesystem>

using namespace Qt::StringLiterals;
using namespace Dorravan;

namespace Glimra::Output {
namespace {

struct Encoded {
    ShotDocument shot;
    QImage picture;
    QByteArray data;
};

// The cut comes first, so the picture and the bytes show the crop alone. The first step that fails
// ends the chain with its own error.
Result<Encoded> encode(const ShotDocument& document, PictureFile::Format format)
{
    Result<ShotDocument> cut = document.extracted();
    if (!cut)
        return cut.error();
    const Result<QImage> picture = cut->flattened();
    if (!picture)
        return picture.error();
    const Result<QByteArray> data = PictureFile::encode(*picture, cut->scale(), format);
    if (!data)
        return data.error();
    // The cut may be moved from only here, because its picture and its scale were needed for the
    // steps above.
    return Encoded{*std::move(cut), *picture, *data};
}

Result<QString> writeUnderFreeName(const QByteArray& data, const QString& folder, const QString& name,
                                   const QString& extension)
{
    namespace fs = std::filesystem;
    std::error_code failure;
    // A folder that is there already is no failure. The error code overload keeps a refusal from
    // being thrown.
    fs::create_directories(QFile::encodeName(folder).toStdString(), failure);
    if (failure)
        return Error::file(failure.value(), folder);

    // Another save of the same second may take a name between the look and the write.
    QStringList lost;
    // A lost name stays taken even if its file has gone again, or is a link to nothing, for which
    // QFile::exists says false. Without the list the loop could try the same name for ever.
    const auto isTaken = [&lost](const QString& path) { return lost.contains(path) || QFile::exists(path); };
    for (;;) {
        const QString path = Fennimor::FileNameTemplate::uniqueFileURL(folder, name, extension, isTaken);
        const Result<> written = SafeFiles::writeNew(path, data, SafeFiles::Access::usual);
        if (written)
            return path;
        // Only a taken name is worth another try; anything else, such as a full disk, would fail
        // under the next name too.
        if (written.error().code != std::errc::file_exists)
            return written.error();
        lost.append(path);
    }
}

Result<TextReader::Reading> readShot(const ShotDocument& document, const Cancellation& stop)
{
    const Result<ShotDocument> cut = document.extracted();
    if (!cut)
        return cut.error();
    const Result<QImage> picture = cut->flattened();
    if (!picture)
        return picture.error();
    // Stop requests reach only the reading itself; the cut and the flattening before it run to
    // their end.
    return TextReader::read(*picture, document.scale(), TextReader::Codes::read, stop);
}

} // namespace

void copy(const ShotDocument& document, Answer done)
{
    runPending([document] { return encode(document, PictureFile::Format::png); },
               [done = std::move(done)](const Result<Encoded>& png) {
                   // Each branch calls the answer exactly once, and a refusal by the clipboard
                   // becomes an error like a failed encoding.
                   if (!png)
                       done(png.error());
                   else if (!Platform::Clipboard::shared().setPicture(png->data))
                       done(ShotError::cannotEncode);
                   else
                       done(Delivered{png->shot, png->picture, std::nullopt, png->data});
               });
}

void save(const ShotDocument& document, Answer done)
{
    const Prefs& prefs = Prefs::shared();
    // Format, folder and name are fixed now, before the background work starts. A shot saved at
    // 21:05:03 keeps that time in its name even if it is written two seconds later, and a change
    // of the preferences meanwhile does not touch it.
    const auto write = [document, format = prefs.format(), chosen = prefs.folder(),
                        name = fileName(Platform::Clock::shared().now())]() -> Result<Delivered> {
        const Result<Encoded> encoded = encode(document, format);
        if (!encoded)
            return encoded.error();
        // Finding the Pictures folder reads a file in the home.
        const QString folder = chosen.value_or(Prefs::defaultFolder());
        const Result<QString> path =
            writeUnderFreeName(encoded->data, folder, name, PictureFile::fileExtension(format));
        if (!path)
            return path.error();
        // The bytes are passed on only if they are PNG, since the field promises that format; for
        // other formats it stays empty.
        return Delivered{encoded->shot, encoded->picture, *path,
                         format == PictureFile::Format::png ? encoded->data : QByteArray()};
    };
    runPending(write, std::move(done));
}

void pin(const ShotDocument& document, Answer done)
{
    runPending([document] { return document.flattened(); },
               [document, done = std::move(done)](const Result<QImage>& picture) {
                   if (!picture) {
                       done(picture.error());
                       return;
                   }
                   Pin::open(*picture, document.scale());
                   done(Delivered{document, *picture});
               });
}

void copyText(const ShotDocument& document)
{
    // The count is taken when this function is made, before the reading starts. If it is 7 now and
    // 8 when the text arrives, something else was copied meanwhile, and the text is dropped
    // without a word.
    const auto finish = [before =
                             Platform::Clipboard::shared().changeCount()](const Result<TextReader::Reading>& reading) {
        if (!reading) {
            if (reading.error().code != std::errc::operation_canceled)
                Receipt::report(reading.error());
        } else if (reading->isEmpty()) {
            Receipt::showNotice(QCoreApplication::translate("Output", "No text found here"));
        } else if (Platform::Clipboard::shared().changeCount() == before) {
            copyString(reading->copyText());
        }
    };
    runInBackground(
        &Library::shared(), [document](const Cancellation& stop) { return readShot(document, stop); }, finish)
        .detach();
}

void copyString(const QString& text)
{
    if (Platform::Clipboard::shared().setText(text))
        Receipt::show(Receipt::Text{text});
    else
        Receipt::report({ShotError::cannotEncode});
}

QString fileName(const QDateTime& date)
{
    // Dots stand in the time because some file systems forbid colons in names. Two shots of the
    // same second get the same name here, and writeUnderFreeName() tells them apart.
    return QCoreApplication::translate("Output", "Shot") + u' ' + date.toLocalTime().toString(u"yyyy-MM-dd HH.mm.ss");
}

} // namespace Glimra::Output
