/*
 * Stalls one X connection by means of a SYNC counter. The constructor creates the counter at 0
 * over the owner's connection, then queues an Await on the held one, behind which its later
 * requests pile up in the server. letGo() raises the counter to 1 over the owner's connection,
 * which ends the wait.
 */
#include "tests/desktop/HeldConnection.h"

#include "tests/desktop/XClient.h"

#include <QtGlobal>

#include <cstdlib>

namespace Testing {
namespace {

// Splits the number into a signed high and an unsigned low half, so 1 becomes {0, 1}.
xcb_sync_int64_t value(int64_t number)
{
    return {static_cast<int32_t>(number >> 32), static_cast<uint32_t>(number & 0xffffffff)};
}

} // namespace

HeldConnection::HeldConnection(const XClient& owner, xcb_connection_t* held)
    : owner_(owner)
    , counter_(xcb_generate_id(owner.link()))
{
    xcb_connection_t* link = owner.link();
    std::free(xcb_sync_initialize_reply(link, xcb_sync_initialize(link, XCB_SYNC_MAJOR_VERSION, XCB_SYNC_MINOR_VERSION),
                                        nullptr));
    xcb_sync_create_counter(link, counter_, value(0));
    // The counter must exist in the server before another connection names it, or the Await would
    // fail and hold nothing.
    owner.synchronize();

    const xcb_sync_waitcondition_t untilLetGo{.trigger = {.counter = counter_,
                                                          .wait_type = XCB_SYNC_VALUETYPE_ABSOLUTE,
                                                          .wait_value = value(1),
                                                          .test_type = XCB_SYNC_TESTTYPE_POSITIVE_COMPARISON},
                                              .event_threshold = value(0)};
    std::free(xcb_sync_initialize_reply(held, xcb_sync_initialize(held, XCB_SYNC_MAJOR_VERSION, XCB_SYNC_MINOR_VERSION),
                                        nullptr));
    xcb_sync_await(held, 1, &untilLetGo);
    xcb_flush(held);
}

HeldConnection::~HeldConnection()
{
    letGo();
    xcb_sync_destroy_counter(owner_.link(), counter_);
    owner_.synchronize();
}

void HeldConnection::letGo()
{
    xcb_sync_set_counter(owner_.link(), counter_, value(1));
    xcb_flush(owner_.link());
}

} // namespace Testing
