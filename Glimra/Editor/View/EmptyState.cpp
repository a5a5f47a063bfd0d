/*
 * Shows one of two centred messages, depending on whether the library holds shots: a line pointing
 * to the list, or an invitation to take the first shot with a button. follow() makes that choice
 * at construction and again when the library or a shortcut changes. A click on the button is
 * passed on as areaShotRequested.
 */
#include "Glimra/Editor/View/EmptyState.h"

#include "Glimra/Common/Look.h"
#include "Glimra/Common/Prefs.h"
#include "Glimra/Common/Texts.h"
#include "Glimra/Common/Widgets/Label.h"
#include "Glimra/Common/Widgets/MainButton.h"
#include "Glimra/Common/Widgets/Stacks.h"
#include "Glimra/Delivery/Library.h"

namespace Glimra {

EmptyState::EmptyState(QWidget* parent)
    : QWidget(parent)
    , choose_(new Label(tr("Choose a shot from the list"), Look::font(16), Look::secondaryText))
    , noShots_(new Label(tr("No shots yet"), Look::font(20, QFont::DemiBold)))
    , hint_(new Label({}, Look::font(14), Look::secondaryText))
    , takeShot_(new MainButton(tr("Take a shot")))
{
    QBoxLayout* column = makeColumn(14, this);
    // Equal stretches here and at the end keep the group vertically centred, whichever parts are
    // hidden.
    column->addStretch();
    for (QWidget* part : std::initializer_list<QWidget*>{choose_, noShots_, hint_})
        column->addWidget(part, 0, Qt::AlignHCenter);
    column->addSpacing(6);
    column->addWidget(takeShot_, 0, Qt::AlignHCenter);
    column->addStretch();

    connect(takeShot_, &MainButton::clicked, this, &EmptyState::areaShotRequested);
    connect(&Library::shared(), &Library::itemsChanged, this, &EmptyState::follow);
    connect(&Prefs::shared(), &Prefs::shortcutChanged, this, &EmptyState::follow);
    follow();
}

void EmptyState::follow()
{
    const bool hasShots = !Library::shared().items().empty();
    const std::optional<Platform::Shortcut> area = Prefs::shared().shortcut(ShortcutName::area);
    choose_->setVisible(hasShots);
    noShots_->setVisible(!hasShots);
    takeShot_->setVisible(!hasShots);
    // The hint needs both an empty library and a shortcut to name. If the shortcut is removed, the
    // old text stays in the label, but the label is hidden.
    hint_->setVisible(!hasShots && area);
    if (area)
        hint_->setText(
            tr("Press %1 in any app and select an area of the screen.").arg(leftToRight(area->displayText())));
}

} // namespace Glimra
