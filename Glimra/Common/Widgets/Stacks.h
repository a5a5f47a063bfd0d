#pragma once

#include <QBoxLayout>

// Box layouts with the spacing given and no margins, in place of what the style would choose.
namespace Glimra {

QHBoxLayout* makeRow(int spacing, QWidget* owner = nullptr);
QVBoxLayout* makeColumn(int spacing, QWidget* owner = nullptr);

} // namespace Glimra
