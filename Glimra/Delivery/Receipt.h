#pragma once

#include "Dorravan/History/HistoryItem.h"
#include "Fennimor/Result.h"

#include <QImage>

#include <variant>

namespace Glimra {

class QuietPanel;

/// The cards in the corner of the screen that say what became of a shot. There is one at a time; a new one replaces it.
namespace Receipt {

/// A shot that was copied or, with a file, saved.
///
/// The card keeps a reduced copy of the picture, and the whole one only where neither the history, the file nor the
/// PNG can give it back when the card is clicked or dragged.
struct Shot {
    QImage picture;
    double scale = 1;
    Fennimor::Size size; ///< In points.
    std::optional<Dorravan::HistoryItem> item;
    std::optional<QString> saved;
    QByteArray png; ///< The picture as PNG, if one was made. Shared, not copied, with the clipboard.
};

/// A text that was copied.
struct Text {
    QString text;
};

using Content = std::variant<Shot, Text>;

/// "Copied", "Saved" or "Text copied".
QString headline(const Content& content);

/// Confirms a result for five seconds, or as long as the pointer rests on the card, and announces it.
void show(const Content& content);
/// The place on the screen from which the picture of the next receipt flies into its card.
void setPendingFlightSource(const QRectF& source);

/// Shows a message for six seconds.
void showNotice(const QString& message);
/// The notice of a failure that has no better words.
void showFailureNotice();

/// Where something failed, when the error alone would send the user the wrong way.
enum class Place {
    anywhere,
    /// Its failures say that the history could not be written, whatever the error.
    history,
};

/// The one reporter of failures: a line in the log, and a notice.
void report(const Fennimor::Error& error, Place place = Place::anywhere);
/// The same, with words of its own for the notice, for a failure that the usual ones would not explain.
void report(const Fennimor::Error& error, const QString& message);
/// The same, but the notice waits until the card on screen has had its time.
void reportAfterCard(const Fennimor::Error& error, Place place = Place::anywhere);
/// Only the line in the log, for a failure that the program mends by itself.
void note(const Fennimor::Error& error);

void dismiss();
/// The panel of the card on screen, or null.
QuietPanel* panel();

} // namespace Receipt
} // namespace Glimra
