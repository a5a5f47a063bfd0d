#pragma once

#include <QFileDialog>

namespace Glimra {

/// A dialog that chooses a folder, modal to its window, which deletes itself once answered. The desktop's own where
/// Qt's platform integration offers one; elsewhere Qt's, laid out so that its columns and places show whole. The caller
/// connects `fileSelected` and opens it.
QFileDialog* makeFolderDialog(QWidget* window, const QString& title, const QString& folder);

} // namespace Glimra
