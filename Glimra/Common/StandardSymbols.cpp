/*
 * Chooses a symbol for a standard picture of Qt, or an empty icon that leaves the choice to the
 * caller. A table maps the picture to a symbol, a theme name and an ink; the theme is asked next,
 * and only if it lacks that name is the symbol drawn.
 */
#include "Glimra/Common/StandardSymbols.h"

#include "Glimra/Common/Look.h"
#include "Glimra/Common/Symbols.h"

using namespace Qt::StringLiterals;

namespace Glimra {
namespace {

/// Which symbol stands for a picture, what an icon theme of the desktop calls it, and its ink.
struct Stand {
    QString symbol;
    // Used only to ask whether the theme has such an icon; the icon itself is not loaded here.
    QString themeName;
    // A function instead of a colour, so that the ink is looked up when the icon is made and not
    // when the table entry is.
    QColor (*ink)();
};

std::optional<Stand> standFor(QStyle::StandardPixmap picture)
{
    switch (picture) {
    case QStyle::SP_DirIcon:
    case QStyle::SP_DirClosedIcon:
    case QStyle::SP_DirOpenIcon:
    case QStyle::SP_DirLinkIcon:
    case QStyle::SP_DirLinkOpenIcon:
        return Stand{u"folder"_s, u"folder"_s, Look::accent};
    case QStyle::SP_FileIcon:
    case QStyle::SP_FileLinkIcon:
        return Stand{u"doc"_s, u"text-x-generic"_s, Look::secondaryText};
    case QStyle::SP_DirHomeIcon:
        return Stand{u"house"_s, u"user-home"_s, Look::accent};
    case QStyle::SP_DesktopIcon:
    case QStyle::SP_ComputerIcon:
        return Stand{u"display"_s, u"computer"_s, Look::secondaryText};
    case QStyle::SP_DriveHDIcon:
    case QStyle::SP_DriveFDIcon:
    case QStyle::SP_DriveCDIcon:
    case QStyle::SP_DriveDVDIcon:
    case QStyle::SP_DriveNetIcon:
        return Stand{u"internaldrive"_s, u"drive-harddisk"_s, Look::secondaryText};
    case QStyle::SP_TrashIcon:
        return Stand{u"trash"_s, u"user-trash"_s, Look::secondaryText};
    // Back points against the text, which runs from right to left in Hebrew.
    case QStyle::SP_ArrowBack:
    case QStyle::SP_FileDialogBack:
        // The arrow is swapped by name because `symbolIcon` does not mirror. Back is `arrow.right`
        // where text runs from right to left, and forward is then `arrow.left`. The theme name
        // stays the same in both directions.
        return Stand{Look::isRightToLeft() ? u"arrow.right"_s : u"arrow.left"_s, u"go-previous"_s, Look::primaryText};
    case QStyle::SP_ArrowForward:
        return Stand{Look::isRightToLeft() ? u"arrow.left"_s : u"arrow.right"_s, u"go-next"_s, Look::primaryText};
    case QStyle::SP_FileDialogToParent:
        return Stand{u"arrow.up"_s, u"go-up"_s, Look::primaryText};
    case QStyle::SP_FileDialogNewFolder:
        return Stand{u"folder.badge.plus"_s, u"folder-new"_s, Look::primaryText};
    case QStyle::SP_FileDialogListView:
        return Stand{u"list.bullet"_s, u"view-list-icons"_s, Look::primaryText};
    case QStyle::SP_FileDialogDetailedView:
        return Stand{u"tablecells"_s, u"view-list-details"_s, Look::primaryText};
    case QStyle::SP_MessageBoxWarning:
        return Stand{u"exclamationmark.triangle"_s, u"dialog-warning"_s, Look::highlight};
    case QStyle::SP_MessageBoxCritical:
        return Stand{u"xmark.octagon"_s, u"dialog-error"_s, Look::danger};
    case QStyle::SP_MessageBoxInformation:
        return Stand{u"info.circle"_s, u"dialog-information"_s, Look::accent};
    case QStyle::SP_MessageBoxQuestion:
        return Stand{u"questionmark.circle"_s, u"dialog-question"_s, Look::accent};
    default:
        return std::nullopt;
    }
}

} // namespace

QIcon symbolFor(QStyle::StandardPixmap picture)
{
    const std::optional<Stand> stand = standFor(picture);
    // The check for an entry has to come first, as the theme name is read from it. Many pictures
    // share one name: an open, a closed and a linked folder are all asked for as `folder`.
    if (!stand || QIcon::hasThemeIcon(stand->themeName))
        return {};
    return symbolIcon(stand->symbol, stand->ink());
}

} // namespace Glimra
