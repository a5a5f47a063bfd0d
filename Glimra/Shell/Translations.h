#pragma once

namespace Glimra {

/// Makes the program speak the user's first language that it knows, else English. Qt's own dialogs follow, and so
/// does the writing direction. Call it before any window is made.
void installTranslations();

} // namespace Glimra
