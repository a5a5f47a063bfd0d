#pragma once

#include <QAbstractButton>

// Finding and pressing things in a widget by what the user reads on them.
namespace Testing {

/// The button with that text or accessible name that is not hidden, or null.
QAbstractButton* button(const QWidget& within, const QString& name);

/// Clicks it with the mouse, and fails the test when there is none.
void click(const QWidget& within, const QString& name);

/// The texts of the labels that are not hidden, without marks of writing direction.
QStringList labelTexts(const QWidget& within);

} // namespace Testing
