#pragma once

#include <QIcon>
#include <QStyle>

namespace Glimra {

/// The program's symbol for one of the pictures that Qt's dialogs ask the style for (folders, files, the buttons of
/// the file dialog, the sign of a question), in the colours of the appearance. Empty where the desktop's icon theme
/// has a picture of its own, which then serves, or where the program has no symbol for it.
QIcon symbolFor(QStyle::StandardPixmap picture);

} // namespace Glimra
