#pragma once

#include "Dorravan/Text/Recognition/EnginePool.h"
#include "Dorravan/Text/Recognition/RecognisedLine.h"

#include <functional>

namespace Dorravan {

/// Recognises the text of screens for the length of one reading. Tesseract's own layout is made for paper, so the
/// lines are found here, and each is shown to an engine by itself.
class Recogniser {
public:
    /// `mostEngines` bounds how many engines read its lines side by side: each holds memory of its own.
    Recogniser(const Fennimor::Cancellation& stop, int mostEngines);
    ~Recogniser();
    Q_DISABLE_COPY_MOVE(Recogniser)

    /// Requested when the caller asks to stop, or the program quits.
    Fennimor::Cancellation cancellation() const { return stop_.get_token(); }

    /// The lines of a grey picture, from top to bottom. After a cancellation some are missing.
    Result<std::vector<RecognisedLine>> recognise(const QImage& grey);

private:
    using Forwarder = std::stop_callback<std::function<void()>>;

    EnginePool& pool_ = EnginePool::shared();
    int mostEngines_;
    std::stop_source stop_;
    Forwarder whenAsked_;
    Forwarder whenQuitting_;
};

} // namespace Dorravan
