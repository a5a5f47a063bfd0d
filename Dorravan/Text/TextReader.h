#pragma once

#include "Dorravan/ShotError.h"
#include "Dorravan/Text/SensitiveText.h"
#include "Fennimor/Cancellation.h"
#include "Fennimor/Geometry/Rect.h"

#include <QImage>
#include <QStringList>

#include <vector>

/// Reads the text and the barcodes of a picture, and says where its sensitive text lies.
namespace Dorravan::TextReader {

/// One piece of sensitive text.
struct Find {
    SensitiveKind kind = SensitiveKind::email;
    Fennimor::Rect rect; ///< In pixels of the picture, already grown around the text.

    bool operator==(const Find&) const = default;
};

struct Reading {
    QString text; ///< In reading order, lines separated by "\n".
    QStringList codes; ///< What the barcodes say.
    std::vector<Find> sensitive;

    /// The text or, when there is none, the codes.
    QString copyText() const { return text.isEmpty() ? codes.join(u'\n') : text; }
    bool isEmpty() const { return text.isEmpty() && codes.isEmpty(); }

    bool operator==(const Reading&) const = default;
};

/// Whether a reading looks for barcodes too.
enum class Codes { skip, read };

/// Whether somebody waits for a reading, which then takes every engine that the machine can spare. One that nobody
/// waits for reads on a single engine and enlarges a coarse picture a strip at a time: it holds less memory, for
/// longer.
enum class Urgency { awaited, background };

/// Blocks until the picture is read, so call it off the GUI thread; any number of readings may run at once. The work
/// itself is done on threads of low priority. `scale` is in pixels per point.
///
/// Fails with `std::errc::operation_canceled` soon after `stop` is requested or the program begins to quit, and with
/// another error when there is no picture, no language model, or recognition breaks down.
///
/// It keeps only a grey copy of the picture while it reads: a picture handed over with `std::move` is freed as soon as
/// that copy is made.
Result<Reading> read(QImage picture, double scale, Codes codes, const Fennimor::Cancellation& stop = {},
                     Urgency urgency = Urgency::awaited);

/// Loads the recogniser, so that the first real reading does not wait for it. Blocks like `read`.
void warmUp();

/// Unloads the recogniser, unless a reading runs; the next reading loads it again. Call it when no reading is expected
/// for a long while.
void unload();

/// Lets go of what the readings so far left in the recogniser, which stays loaded. Call it when no reading is
/// expected soon; it does nothing while one runs. Blocks like `read`.
void rest();

} // namespace Dorravan::TextReader
