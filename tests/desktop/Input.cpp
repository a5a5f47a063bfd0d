/*
 * Turns key names and pointer actions into XTest events on the client's connection. Keyboard reads
 * the server's key mapping once into a table from symbol to keycode, and its calls look names up
 * there before they queue events. Mouse sends buttons and absolute positions. Both borrow the
 * client, which must outlive them, and their calls end with a synchronize so that the server has
 * taken the events in.
 */
#include "tests/desktop/Input.h"

#include "Platform/X11/Connection.h"

#include <xcb/xtest.h>
#include <xkbcommon/xkbcommon.h>

namespace Testing {
namespace {

using Platform::X11::reply;

void fake(const XClient& client, uint8_t eventType, uint8_t detail, QPoint point = {})
{
    xcb_test_fake_input(client.link(), eventType, detail, XCB_CURRENT_TIME, client.root(), int16_t(point.x()),
                        int16_t(point.y()), 0);
}

void fakeClicks(const XClient& client, uint8_t button, int count)
{
    // The clicks are queued together and synchronized once, so that no round trip falls between
    // the two halves of a double click.
    for (int done = 0; done < count; ++done) {
        fake(client, XCB_BUTTON_PRESS, button);
        fake(client, XCB_BUTTON_RELEASE, button);
    }
    client.synchronize();
}

} // namespace

Keyboard::Keyboard(const XClient& client)
    : client_(client)
{
    const xcb_setup_t& setup = *xcb_get_setup(client.link());
    const auto count = uint8_t(setup.max_keycode - setup.min_keycode + 1);
    const auto mapping = reply(xcb_get_keyboard_mapping_reply,
                               xcb_get_keyboard_mapping(client.link(), setup.min_keycode, count), client.link());
    const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(mapping.get());
    for (int index = 0; index < count; ++index) {
        for (const int level : {0, 1}) {
            const xcb_keysym_t symbol = symbols[index * mapping->keysyms_per_keycode + level];
            // The first place found for a symbol wins, so a keypad or duplicate key further on
            // doesn't replace it. Level 1 is the symbol that the key gives with Shift.
            if (symbol != XKB_KEY_NoSymbol && !places_.contains(symbol))
                places_[symbol] = {xcb_keycode_t(setup.min_keycode + index), level == 1};
        }
    }
}

void Keyboard::press(const QByteArray& keys)
{
    queue(keys, XCB_KEY_PRESS);
    release(keys);
}

void Keyboard::hold(const QByteArray& keys)
{
    queue(keys, XCB_KEY_PRESS);
    client_.synchronize();
}

void Keyboard::release(const QByteArray& keys)
{
    queue(keys, XCB_KEY_RELEASE);
    client_.synchronize();
}

void Keyboard::type(const QByteArray& text)
{
    for (const char character : text) {
        // Printable ASCII codes equal their keysym values, so "A" becomes "shift+0x41". The number
        // also lets "+" be typed, which queue() would otherwise take for a separator.
        const QByteArray name = "0x" + QByteArray::number(character, 16);
        press(places_.value(character).needsShift ? "shift+" + name : name);
    }
}

xcb_keycode_t Keyboard::keycodeOf(const QByteArray& name) const
{
    static const QHash<QByteArray, QByteArray> modifiers{
        {"ctrl", "Control_L"}, {"shift", "Shift_L"}, {"alt", "Alt_L"}, {"super", "Super_L"}};
    // Names outside the table of modifiers pass through unchanged. An unknown one ends the test in
    // qFatal().
    const auto place = places_.find(xkb_keysym_from_name(modifiers.value(name, name), XKB_KEYSYM_NO_FLAGS));
    if (place == places_.end())
        qFatal("There is no key \"%s\"", name.constData());
    return place->keycode;
}

void Keyboard::queue(const QByteArray& keys, uint8_t eventType)
{
    QByteArrayList names = keys.split('+');
    // Keys go up in the opposite order: "ctrl+shift+4" releases 4, then shift, then ctrl.
    if (eventType == XCB_KEY_RELEASE)
        std::ranges::reverse(names);
    for (const QByteArray& name : names)
        fake(client_, eventType, keycodeOf(name));
}

Mouse::Mouse(const XClient& client)
    : client_(client)
{}

QPoint Mouse::position() const
{
    const auto state =
        reply(xcb_query_pointer_reply, xcb_query_pointer(client_.link(), client_.root()), client_.link());
    return {state->root_x, state->root_y};
}

void Mouse::moveTo(QPoint point)
{
    // For a motion event, detail 0 means absolute coordinates.
    fake(client_, XCB_MOTION_NOTIFY, 0, point);
    client_.synchronize();
}

void Mouse::hold(Button button)
{
    fake(client_, XCB_BUTTON_PRESS, uint8_t(button));
    client_.synchronize();
}

void Mouse::release(Button button)
{
    fake(client_, XCB_BUTTON_RELEASE, uint8_t(button));
    client_.synchronize();
}

void Mouse::click(QPoint point, Button button)
{
    moveTo(point);
    fakeClicks(client_, uint8_t(button), 1);
}

void Mouse::doubleClick(QPoint point)
{
    moveTo(point);
    fakeClicks(client_, uint8_t(Button::left), 2);
}

void Mouse::drag(QPoint from, QPoint to)
{
    constexpr int steps = 4;
    moveTo(from);
    hold();
    // From (0, 0) to (100, 40) this visits (25, 10), (50, 20), (75, 30) and (100, 40), so the last
    // step lands exactly on the target.
    for (int step = 1; step <= steps; ++step)
        moveTo(from + (to - from) * step / steps);
    release();
}

void Mouse::scroll(int notches)
{
    // X reports the wheel as buttons: scroll(-3) clicks button 4, upwards, three times.
    fakeClicks(client_, notches < 0 ? XCB_BUTTON_INDEX_4 : XCB_BUTTON_INDEX_5, std::abs(notches));
}

} // namespace Testing
