#pragma once

#include <QMessageBox>

namespace Glimra {

/// A question before something that cannot be taken back, modal to its window, which deletes itself once answered.
/// The caller adds the buttons, and opens it.
QMessageBox* makeWarning(QWidget* window, const QString& title, const QString& question, const QString& detail);
/// Adds the platform's own Cancel as the default button.
QPushButton* addCancel(QMessageBox& box);

} // namespace Glimra
