#pragma once

#include "Dorravan/Text/Recognition/Engine.h"
#include "Fennimor/Cancellation.h"

#include <condition_variable>
#include <mutex>

namespace Dorravan {

/// Shares engines among the readings of the process. Between readings one engine stays warm, and the memory of the
/// others goes back to the system. When the program quits it stops the readings and waits for them.
class EnginePool {
public:
    static EnginePool& shared();

    /// Requested when the program quits.
    Fennimor::Cancellation closing() const { return closing_.get_token(); }

    /// Every reading is bracketed by these two.
    void enter();
    void leave();

    /// How many more engines could work right now without crowding the machine.
    int spare();

    /// A waiting engine, or else a new one. It must be given back unless the result is an error.
    Result<std::unique_ptr<Engine>> borrow();
    void giveBack(std::unique_ptr<Engine> engine);

    /// Puts an engine that has read nothing in the place of those that wait, unless a reading runs. An engine keeps
    /// what the largest of its lines needed: after a few screens of text, some 15 MiB more than a fresh one.
    void renew();
    /// Lets every waiting engine go, and with the last one the shared models, unless a reading runs.
    void empty();

private:
    EnginePool() = default;
    void close();

    std::stop_source closing_;
    std::mutex mutex_;
    std::condition_variable hasEmptied_;
    std::vector<std::unique_ptr<Engine>> waiting_;
    int borrowed_ = 0;
    int readings_ = 0;
};

} // namespace Dorravan
