/*
 * Reads the controls of the running programs from the accessibility bus, whose address the session
 * bus gives. Each search starts anew at the registry: collect() goes through the applications, and
 * collectBelow() descends from each with several blocking calls per control. A Control is
 * therefore a snapshot that does not follow later changes. Announcements arrive as signals
 * instead, and gather in announcements_ while events are handled.
 */
#include "tests/desktop/Controls.h"

#include "tests/desktop/BusService.h"
#include "tests/support/Testing.h"

#include <QDBusArgument>

namespace Testing {
namespace {

constexpr auto atspi = "org.a11y.atspi."_L1;

/// AT-SPI's numbers.
enum class State { checked = 4, enabled = 8, focused = 12, selected = 23, showing = 25 };

// Tests a single bit: 0x02000100 has bits 8 and 25 set, so enabled and showing hold, and checked
// does not.
bool has(uint states, State state)
{
    return (states >> int(state) & 1) != 0;
}

QDBusConnection connectToAccessibilityBus(const QDBusConnection& sessionBus)
{
    const QString address =
        callOnBus(sessionBus, u"org.a11y.Bus"_s, u"/org/a11y/bus"_s, u"org.a11y.Bus.GetAddress"_s).value(0).toString();
    // The address doubles as the name of the connection, by which the destructor closes it.
    return QDBusConnection::connectToBus(address, address);
}

} // namespace

Controls::Controls(const QDBusConnection& sessionBus)
    : bus_(connectToAccessibilityBus(sessionBus))
{
    // The empty service and path match any sender and any object.
    bus_.connect({}, {}, atspi + u"Event.Object"_s, u"Announcement"_s, this, SLOT(noteAnnouncement(QDBusMessage)));
    // Starts the registry, and makes sure that the bus has the request above.
    all();
}

Controls::~Controls()
{
    QDBusConnection::disconnectFromBus(bus_.name());
}

QList<Control> Controls::all() const
{
    return collect(std::nullopt);
}

std::optional<Control> Controls::find(const QString& name, const QString& role) const
{
    // Matches come in tree order, parents before their children, and the first with a fitting role
    // wins.
    for (const Control& control : collect(name)) {
        if (role.isEmpty() || control.role == role)
            return control;
    }
    return std::nullopt;
}

std::optional<Control> Controls::await(const QString& name, const QString& role) const
{
    std::optional<Control> control;
    // What was found is kept, so the control returned is the very one that met the condition, and
    // no further search can lose it.
    return eventually([&] { return control || (control = find(name, role)); }) ? control : std::nullopt;
}

bool Controls::press(const QString& name, const QString& role) const
{
    const std::optional<Control> control = await(name, role);
    return control && call(*control, u"Action.DoAction"_s, {0}).toBool();
}

QString Controls::textOf(const Control& control) const
{
    return call(control, u"Text.GetText"_s, {0, -1}).toString();
}

void Controls::noteAnnouncement(const QDBusMessage& message)
{
    constexpr int textArgument = 3;
    announcements_ << message.arguments().value(textArgument).value<QDBusVariant>().variant().toString();
}

QVariant Controls::call(const Control& control, const QString& method, const QVariantList& arguments) const
{
    return callOnBus(bus_, control.service, control.path, atspi + method, arguments).value(0);
}

QString Controls::textProperty(const Control& control, const QString& name) const
{
    return propertyOnBus(bus_, control.service, control.path, atspi + u"Accessible."_s + name).toString();
}

QList<Control> Controls::childrenOf(const Control& parent) const
{
    const QVariant answer = call(parent, u"Accessible.GetChildren"_s);
    // The call failed, as it does when a program has just ended. Its controls are left out and the
    // walk goes on with the others.
    if (!answer.isValid())
        return {};
    QList<Control> children;
    const auto argument = answer.value<QDBusArgument>();
    // The answer is an array of pairs, bus name and object path, and the begin and end calls have
    // to mirror that nesting.
    argument.beginArray();
    while (!argument.atEnd()) {
        QString service;
        QDBusObjectPath path;
        argument.beginStructure();
        argument >> service >> path;
        argument.endStructure();
        children << Control{.service = service, .path = path.path()};
    }
    argument.endArray();
    return children;
}

QList<Control> Controls::collect(const std::optional<QString>& name) const
{
    const Control registry{.service = atspi + u"Registry"_s, .path = u"/org/a11y/atspi/accessible/root"_s};
    QList<Control> found;
    for (const Control& application : childrenOf(registry))
        collectBelow(application, name, found);
    return found;
}

void Controls::collectBelow(const Control& parent, const std::optional<QString>& name, QList<Control>& found) const
{
    for (Control& control : childrenOf(parent)) {
        const uint states = qdbus_cast<QList<uint>>(call(control, u"Accessible.GetState"_s)).value(0);
        // Drops everything below a hidden control as well, so a showing child of a hidden parent
        // is not found.
        if (!has(states, State::showing))
            continue;
        control.name = textProperty(control, u"Name"_s);
        // The name is asked for first, so that a search by name spends the remaining calls only on
        // controls that match.
        if (!name || control.name == *name) {
            constexpr uint onTheScreen = 0;
            control.description = textProperty(control, u"Description"_s);
            control.role = call(control, u"Accessible.GetRoleName"_s).toString();
            control.bounds = qdbus_cast<QRect>(call(control, u"Component.GetExtents"_s, {onTheScreen}));
            control.isEnabled = has(states, State::enabled);
            control.isChecked = has(states, State::checked);
            control.isSelected = has(states, State::selected);
            control.isFocused = has(states, State::focused);
            found << control;
        }
        // Also below a control of another name, since the button looked for may sit in a frame
        // that does not match.
        collectBelow(control, name, found);
    }
}

} // namespace Testing
