#pragma once

#include <xcb/sync.h>
#include <xcb/xcb.h>

namespace Testing {

class XClient;

/// Holds back every request that a connection sends from now on until it lets go, while the server carries out the
/// other programs' as usual: as if the server were still busy with what that connection had sent before.
class HeldConnection {
public:
    /// The client's connection owns the counter that the held one waits for, so the held one never blocks it.
    HeldConnection(const XClient& owner, xcb_connection_t* held);
    ~HeldConnection();
    Q_DISABLE_COPY_MOVE(HeldConnection)

    /// The held connection's requests go on, from any thread.
    void letGo();

private:
    const XClient& owner_;
    xcb_sync_counter_t counter_;
};

} // namespace Testing
