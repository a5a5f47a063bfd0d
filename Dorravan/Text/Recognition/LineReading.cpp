#include "Dorravan/Text/Recognition/LineReading.h"

#include "Dorravan/Text/Grey.h"

namespace Dorravan {
namespace {

/// How a line is shown to the engine.
struct Framing {
    double ascent; ///< In rows of the engine's line.
    double stretch; ///< How much wider than it is.
};

Result<std::vector<Word>> readFramed(Engine& engine, const LineInk& ink, Framing framing)
{
    const double baselineRow = 27;
    const double sideMargin = 8;
    const double zoom = std::min(framing.ascent / ink.ascent(), (Engine::lineHeight - 2.0) / (ink.bottom - ink.top));
    const double wideZoom = zoom * framing.stretch;
    const double top = std::max(ink.baseline - (baselineRow / zoom), ink.bottom - ((Engine::lineHeight - 1) / zoom));
    const double left = ink.blots.front().left - (sideMargin / wideZoom);
    const int width = int(((ink.blots.back().right - left) * wideZoom) + sideMargin);
    QImage line = Grey::resampled(ink.picture, {left, top, width / wideZoom, Engine::lineHeight / zoom},
                                  {width, Engine::lineHeight});
    line.invertPixels();
    Result<std::vector<Word>> words = engine.read(line);
    if (words) {
        for (Word& word : *words)
            word.columns = {left + (word.columns.left / wideZoom), left + (word.columns.right / wideZoom)};
    }
    return words;
}

double confidenceOf(const std::vector<Word>& words)
{
    double sum = 0;
    qsizetype length = 0;
    for (const Word& word : words) {
        sum += word.confidence * double(word.text.size());
        length += word.text.size();
    }
    return length > 0 ? sum / double(length) : 0;
}

RecognisedLine lineOf(const std::vector<Word>& words, const LineInk& ink)
{
    RecognisedLine line;
    for (const Word& word : words) {
        if (!line.text.isEmpty())
            line.text += u' ';
        line.text += word.text;
        line.extents.resize(line.text.size(),
                            {ink.origin.x() + word.columns.left, ink.origin.x() + word.columns.right});
    }
    const double top = ink.top - (0.1 * ink.ascent());
    const double bottom = std::max(double(ink.bottom), ink.baseline + (0.28 * ink.ascent()));
    line.box = Fennimor::Rect::fromCorners({ink.blots.front().left, top}, {ink.blots.back().right, bottom})
                   .offsetBy(QPointF(ink.origin));
    return line;
}

} // namespace

Result<RecognisedLine> readLine(Engine& engine, const LineInk& ink)
{
    if (ink.blots.empty() || ink.ascent() < 6)
        return RecognisedLine();
    const auto words = readFramed(engine, ink, {22, 1.1});
    if (!words)
        return words.error();
    if (confidenceOf(*words) < 20)
        return RecognisedLine();
    return lineOf(*words, ink);
}

} // namespace Dorravan
