/*
 * Plays the panel's side of the StatusNotifierItem protocol on the bus. answer() serves as the
 * watcher and keeps the bus name of the latest item to register. The public calls then read that
 * item's properties or, through callMenu(), talk to its menu. Apart from that name nothing is
 * cached, so each call asks the bus again and sees the item as it is now. The name is shared
 * between answer() and the readers, and the mutex guards it.
 */
#include "tests/desktop/TrayHost.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QtEndian>

using namespace Qt::StringLiterals;

namespace Testing {
namespace {

constexpr auto itemPath = "/StatusNotifierItem"_L1;
constexpr auto watcherInterface = R"(<interface name="org.kde.StatusNotifierWatcher">
    <property name="IsStatusNotifierHostRegistered" type="b" access="read"/>
    <method name="RegisterStatusNotifierItem"><arg type="s" direction="in"/></method>
</interface>)"_L1;

struct MenuNode {
    int id = 0;
    QVariantMap properties;
    QVariantList children;
};

// The menu protocol wraps the root and each child in the same structure of id, properties and
// children. The children stay packed as variants, so each needs a readNode() of its own.
MenuNode readNode(const QVariant& value)
{
    MenuNode node;
    const auto argument = value.value<QDBusArgument>();
    argument.beginStructure();
    argument >> node.id >> node.properties >> node.children;
    argument.endStructure();
    return node;
}

// The protocol leaves out properties that have their default value, so a missing "enabled" has to
// count as true. A shortcut is a list of key combinations, of which the first is used:
// [["Control", "Shift", "4"]] becomes "Control+Shift+4", and no shortcut becomes an empty text.
TrayMenuItem itemOf(const MenuNode& node)
{
    const QVariantMap& properties = node.properties;
    const bool isSeparator = properties[u"type"_s].toString() == u"separator";
    return {.id = node.id,
            .label = isSeparator ? u"-"_s : properties[u"label"_s].toString(),
            .shortcut = qdbus_cast<QList<QStringList>>(properties[u"shortcut"_s]).value(0).join(u'+'),
            .isEnabled = properties.value(u"enabled"_s, true).toBool(),
            .hasIcon = properties.contains(u"icon-data"_s) || properties.contains(u"icon-name"_s),
            .iconName = properties.value(u"icon-name"_s).toString()};
}

/// Reads a list of sizes with their big-endian ARGB bytes.
QImage readLargestPicture(const QDBusArgument& argument)
{
    QImage largest;
    argument.beginArray();
    while (!argument.atEnd()) {
        QSize size;
        QByteArray bytes;
        argument.beginStructure();
        argument >> size.rwidth() >> size.rheight() >> bytes;
        argument.endStructure();
        // Only widths are compared, and an empty list leaves a null image. Smaller pictures are
        // still read in full, because the argument can only be read in order.
        if (size.width() > largest.width()) {
            largest = QImage(size, QImage::Format_ARGB32);
            // Rows of 32-bit pixels have no padding, so one conversion fills the whole image. The
            // bytes FF 10 20 30 become the pixel 0xFF102030 on any machine.
            qFromBigEndian<QRgb>(bytes.constData(), qsizetype(size.width()) * size.height(), largest.bits());
        }
    }
    argument.endArray();
    return largest;
}

} // namespace

// The callback uses mutex_ and itemService_. The header declares watcher_ after them, so they
// exist before it starts and outlive it.
TrayHost::TrayHost(const QDBusConnection& bus)
    : bus_(bus)
    , watcher_(
          bus, u"org.kde.StatusNotifierWatcher"_s, u"/StatusNotifierWatcher"_s,
          [this](const QDBusMessage& call) { return answer(call); }, watcherInterface)
{}

QVariantList TrayHost::answer(const QDBusMessage& call)
{
    if (call.member() == u"Get")
        return {QVariant::fromValue(QDBusVariant(true))};
    if (call.member() == u"RegisterStatusNotifierItem") {
        const QMutexLocker lock(&mutex_);
        // This is the caller's own bus name, not the argument it passed. A later registration
        // replaces an earlier one.
        itemService_ = call.service();
    }
    return {};
}

bool TrayHost::hasIcon() const
{
    const QString service = itemService();
    // The name stays stored after its program has quit, so the bus must confirm that someone still
    // owns it.
    return !service.isEmpty() && bus_.interface()->isServiceRegistered(service);
}

QImage TrayHost::icon() const
{
    const QVariant pictures = itemProperty(u"IconPixmap"_s);
    return pictures.isValid() ? readLargestPicture(pictures.value<QDBusArgument>()) : QImage();
}

QString TrayHost::toolTip() const
{
    const QVariant toolTip = itemProperty(u"ToolTip"_s);
    if (!toolTip.isValid())
        return {};
    const auto argument = toolTip.value<QDBusArgument>();
    QString iconName;
    QString title;
    argument.beginStructure();
    argument >> iconName;
    // The result is dropped: the call moves the argument past the pictures, which lie between the
    // icon name and the title.
    readLargestPicture(argument);
    argument >> title;
    argument.endStructure();
    return title;
}

QList<TrayMenuItem> TrayHost::openMenu() const
{
    constexpr int rootId = 0;
    constexpr int depth = 1;
    // Gives the program the chance to bring its menu up to date before the layout is read.
    callMenu(u"AboutToShow"_s, {rootId});
    // A depth of 1 fetches the root's direct children without their submenus, and the empty list
    // of names asks for all properties. The answer holds a revision and then the layout, hence
    // last() below.
    const QVariantList layout = callMenu(u"GetLayout"_s, {rootId, depth, QStringList()});
    if (layout.isEmpty())
        return {};

    QList<TrayMenuItem> items;
    for (const QVariant& child : readNode(layout.last()).children) {
        if (const MenuNode node = readNode(child); node.properties.value(u"visible"_s, true).toBool())
            items << itemOf(node);
    }
    return items;
}

bool TrayHost::trigger(const QString& label) const
{
    const QList<TrayMenuItem> items = openMenu();
    const auto item = std::ranges::find(items, label, &TrayMenuItem::label);
    if (item == items.end())
        return false;
    // The types must match the protocol's signature: the event's data is a variant and its time an
    // unsigned number, hence 0U.
    callMenu(u"Event"_s, {item->id, u"clicked"_s, QVariant::fromValue(QDBusVariant(0)), 0U});
    return true;
}

void TrayHost::leftClick() const
{
    callOnBus(bus_, itemService(), itemPath, u"org.kde.StatusNotifierItem.Activate"_s, {0, 0});
}

QString TrayHost::itemService() const
{
    const QMutexLocker lock(&mutex_);
    return itemService_;
}

QVariant TrayHost::itemProperty(const QString& name) const
{
    return hasIcon() ? propertyOnBus(bus_, itemService(), itemPath, u"org.kde.StatusNotifierItem."_s + name)
                     : QVariant();
}

// Looks up the menu's path for each call. Without a live item or a menu the path is empty, and the
// result is an empty list with no call made.
QVariantList TrayHost::callMenu(const QString& method, const QVariantList& arguments) const
{
    const QString path = itemProperty(u"Menu"_s).value<QDBusObjectPath>().path();
    return path.isEmpty() ? QVariantList()
                          : callOnBus(bus_, itemService(), path, u"com.canonical.dbusmenu."_s + method, arguments);
}

} // namespace Testing
