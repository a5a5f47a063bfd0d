/*
 * Asks the X server about windows and sets their shapes. A window may go away at any moment, so
 * each reply is checked, and a missing one leads to a skipped window, an empty result or the plain
 * rectangle. Where two answers are needed, both requests are sent before the first reply is
 * awaited, which saves a round trip. The records that `topLevels` makes are what `outline` later
 * works from.
 */
#include "Platform/X11/Windows.h"

#include <span>
#include <vector>

namespace Platform::X11 {

bool TopLevel::isOwnPanel() const
{
    // A window's number begins with the number of the client that made it.
    const xcb_setup_t* setup = xcb_get_setup(connection());
    // The server gives each client a base and a mask of the bits that it may choose. With a mask
    // of 0x1fffff, window 0x2a00007 leaves 0x2a00000, which only the client with that base has.
    return bypassesManager && (id & ~setup->resource_id_mask) == setup->resource_id_base;
}

QList<TopLevel> topLevels(xcb_connection_t* link)
{
    const auto tree = reply(xcb_query_tree_reply, xcb_query_tree(link, rootWindow()), link);
    if (!tree)
        return {};

    struct Questions {
        xcb_window_t window;
        xcb_get_window_attributes_cookie_t attributes;
        xcb_get_geometry_cookie_t geometry;
    };
    // The questions for all windows go out first, so a long list does not cost a wait for each
    // window.
    std::vector<Questions> asked;
    for (const xcb_window_t window : std::span(xcb_query_tree_children(tree.get()), tree->children_len))
        asked.push_back({window, xcb_get_window_attributes(link, window), xcb_get_geometry(link, window)});

    QList<TopLevel> result;
    for (const Questions& questions : asked) {
        const auto attributes = reply(xcb_get_window_attributes_reply, questions.attributes, link);
        const auto geometry = reply(xcb_get_geometry_reply, questions.geometry, link);
        if (!attributes || !geometry || attributes->map_state != XCB_MAP_STATE_VIEWABLE
            || attributes->_class != XCB_WINDOW_CLASS_INPUT_OUTPUT)
            continue;
        const int border = geometry->border_width;
        // X gives the outer corner of the border, but the size without it: a width of 100 with a
        // border of 2 makes 104.
        const QRect rect(geometry->x, geometry->y, geometry->width + 2 * border, geometry->height + 2 * border);
        result.append({questions.window, rect, border, geometry->depth, attributes->override_redirect != 0});
    }
    return result;
}

xcb_window_t topLevelOf(xcb_window_t window, xcb_connection_t* link)
{
    // Climbs from parent to parent, as a managed window usually lies inside a frame.
    while (const auto tree = reply(xcb_query_tree_reply, xcb_query_tree(link, window), link)) {
        if (tree->parent == tree->root)
            return window;
        window = tree->parent;
    }
    return XCB_NONE;
}

QRect desktopRect(xcb_window_t window, xcb_connection_t* link)
{
    // The geometry's own x and y count from the parent, so the origin is translated to the root.
    const auto originCookie = xcb_translate_coordinates(link, window, rootWindow(), 0, 0);
    const auto geometry = reply(xcb_get_geometry_reply, xcb_get_geometry(link, window), link);
    const auto origin = reply(xcb_translate_coordinates_reply, originCookie, link);
    return geometry && origin ? QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height) : QRect();
}

QRegion outline(const TopLevel& window, xcb_connection_t* link)
{
    const auto extentsCookie = xcb_shape_query_extents(link, window.id);
    const auto shape =
        reply(xcb_shape_get_rectangles_reply, xcb_shape_get_rectangles(link, window.id, XCB_SHAPE_SK_BOUNDING), link);
    const auto extents = reply(xcb_shape_query_extents_reply, extentsCookie, link);
    // The rectangle that the server reports for a window without a shape is short by one border.
    if (!shape || !extents || !extents->bounding_shaped)
        return window.rect;

    QRegion region;
    for (const auto& rect : std::span(xcb_shape_get_rectangles_rectangles(shape.get()), shape->rectangles_len))
        region += toRect(rect);
    // A shape counts from the corner inside the border: at x 100 with a border of 2, its column 0
    // is column 102 of the desktop.
    return region.translated(window.rect.topLeft() + QPoint(window.border, window.border)) & window.rect;
}

void setShape(xcb_window_t window, xcb_shape_sk_t kind, const std::optional<QRegion>& region, xcb_connection_t* link)
{
    // No region and an empty one differ: the first removes the shape, the second hides the whole
    // window.
    if (!region) {
        xcb_shape_mask(link, XCB_SHAPE_SO_SET, kind, window, 0, 0, XCB_NONE);
        return;
    }
    std::vector<xcb_rectangle_t> rects;
    for (const QRect& rect : *region)
        rects.push_back(fromRect(rect));
    // Some compositors take a shape without rectangles for no shape at all.
    constexpr int16_t farOutside = -16384;
    if (rects.empty())
        rects.push_back({farOutside, farOutside, 1, 1});
    xcb_shape_rectangles(link, XCB_SHAPE_SO_SET, kind, XCB_CLIP_ORDERING_UNSORTED, window, 0, 0,
                         static_cast<uint32_t>(rects.size()), rects.data());
}

} // namespace Platform::X11
