/*
 * Both functions go through one template. With an owner the layout is installed on that widget;
 * without one the caller has to put it into another layout.
 */
#include "Glimra/Common/Widgets/Stacks.h"

namespace Glimra {
namespace {

template <typename Layout>
Layout* makeStack(int spacing, QWidget* owner)
{
    auto* layout = new Layout(owner);
    layout->setContentsMargins({});
    layout->setSpacing(spacing);
    return layout;
}

} // namespace

QHBoxLayout* makeRow(int spacing, QWidget* owner)
{
    return makeStack<QHBoxLayout>(spacing, owner);
}

QVBoxLayout* makeColumn(int spacing, QWidget* owner)
{
    return makeStack<QVBoxLayout>(spacing, owner);
}

} // namespace Glimra
