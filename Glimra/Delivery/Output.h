#pragma once

#include "Dorravan/ShotDocument.h"
#include "Glimra/Delivery/ShotSource.h"

#include <QDateTime>

#include <functional>

namespace Glimra {

/// What ends a capture.
enum class DeliveryAction { copy, save, pin, edit, copyText };

/// The ways in which a shot leaves. The heavy steps run in the background; answers come on the GUI thread.
namespace Output {

/// A shot that went out.
struct Delivered {
    Dorravan::ShotDocument shot; ///< Cut to its crop, as it went out.
    QImage picture; ///< Finished, with its marks.
    std::optional<QString> file;
    QByteArray png; ///< The picture as PNG, where one was made: for a copy, what the clipboard holds.
};
using Answer = std::function<void(const Dorravan::Result<Delivered>&)>;

/// Cuts the document to its crop, carries out the action, keeps the shot in the history and confirms it. It reports
/// its own failures, and quitting waits for it.
void deliver(const Dorravan::ShotDocument& document, DeliveryAction action, const ShotSource& source);

// These three report nothing themselves, and quitting waits for them and their answers.

/// Cuts the document to its crop in the background, as it encodes it: the GUI thread is needed only for the clipboard.
void copy(const Dorravan::ShotDocument& document, Answer done);
/// Cuts the document to its crop and writes it, all in the background, into the folder and in the format of the
/// preferences, under a name that was free.
void save(const Dorravan::ShotDocument& document, Answer done);
/// A pin holds its picture for long: its document should have pixels of its own, rather than lie in a capture's buffer.
void pin(const Dorravan::ShotDocument& document, Answer done);

/// Copies what is written in the shot, unless something else is copied first, and shows a card or a notice.
void copyText(const Dorravan::ShotDocument& document);
/// Copies a text and shows its card, or reports that the clipboard refused it.
void copyString(const QString& text);

/// "Shot 2025-03-07 21.05.03".
QString fileName(const QDateTime& date);

/// Writes a PNG that can be dragged into another program, and removes it an hour later. Returns its path.
Dorravan::Result<QString> dragFile(const QImage& picture, double scale);
/// The same, of a picture that is PNG already.
Dorravan::Result<QString> dragFile(const QByteArray& png);
QString dragFolder();
void removeDragFolder();

} // namespace Output
} // namespace Glimra
