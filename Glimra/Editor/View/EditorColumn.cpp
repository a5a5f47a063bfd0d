/*
 * Stacks the top bar, the stage and the tool strip over one shared mark model and connects them to
 * the editor. Zoom runs in a circle: the stage asks, the editor announces the change, the stage is
 * set to it, and the zoom it then shows is reported back through a queued call. At most one card
 * floats above the style row, owned by floating_. followFloating() rebuilds it when the panel's
 * state or the finds change, and placeFloating() positions it.
 */
#include "Glimra/Editor/View/EditorColumn.h"

#include "Glimra/Common/Widgets/Stacks.h"
#include "Glimra/Editor/Stage/CanvasStage.h"
#include "Glimra/Editor/View/TopBar.h"
#include "Glimra/Marking/Canvas/MarkCanvas.h"
#include "Glimra/Marking/Controls/HideOffer.h"
#include "Glimra/Marking/Controls/MorePanel.h"
#include "Glimra/Marking/Controls/StyleRow.h"
#include "Glimra/Marking/Controls/ToolStrip.h"

#include <QGraphicsOpacityEffect>

namespace Glimra {
namespace {

constexpr Shadow stripShadow{.opacity = 0.16, .radius = 10, .drop = 3};
constexpr Shadow offerShadow{.opacity = 0.12, .radius = 8, .drop = 2};
/// Between the floating panel and the style row.
constexpr int floatingGap = 4;
constexpr qreal dimmedStyle = 0.35;

} // namespace

// The parameter model is moved from in the member list, so everything after that uses model_. This
// works because model_ is declared before the widgets built from it.
EditorColumn::EditorColumn(Editor& editor, std::shared_ptr<MarkModel> model, QWidget* parent)
    : QWidget(parent)
    , editor_(editor)
    , model_(std::move(model))
    , topBar_(new TopBar(editor, *model_))
    , stage_(new CanvasStage(model_))
    , styleRow_(new StyleRow(*model_))
    , styleOpacity_(new QGraphicsOpacityEffect(styleRow_))
    , strip_(new ToolStrip(*model_, ToolStrip::Host::editor))
    , stripArea_(new QWidget)
{
    styleRow_->setGraphicsEffect(styleOpacity_);
    strip_->setShadow(stripShadow);

    QBoxLayout* strip = makeColumn(10, stripArea_);
    strip->setContentsMargins(0, 8, 0, 20);
    strip->addWidget(styleRow_, 0, Qt::AlignHCenter);
    strip->addWidget(strip_, 0, Qt::AlignHCenter);

    QBoxLayout* column = makeColumn(0, this);
    column->addWidget(topBar_);
    column->addWidget(stage_, 1);
    column->addWidget(stripArea_);

    connect(strip_, &ToolStrip::copyRequested, &editor, [&editor] { editor.copy(); });
    connect(strip_, &ToolStrip::saveRequested, &editor, &Editor::save);
    // The editor holds the open state. The strip just asks for a toggle and is told the result in
    // followFloating().
    connect(strip_, &ToolStrip::moreRequested, &editor, [&editor] { editor.setMoreIsOpen(!editor.moreIsOpen()); });
    connect(&editor, &Editor::moreIsOpenChanged, this, &EditorColumn::followFloating);
    connect(&editor, &Editor::findsChanged, this, &EditorColumn::followFloating);
    connect(model_.get(), &MarkModel::toolChanged, this, &EditorColumn::followTool);

    // The zoom is the editor's: the stage follows it, and only asks for another one.
    connect(stage_, &CanvasStage::zoomRequested, &editor, [&editor](double zoom) { editor.setZoom(zoom); });
    connect(&editor, &Editor::zoomChanged, stage_, [this] { stage_->setFixedZoom(editor_.zoom()); });
    // Never within a layout pass.
    connect(stage_, &CanvasStage::zoomShown, &editor, &Editor::setShownZoom, Qt::QueuedConnection);
    // zoomChanged reports later changes, so the current zoom has to be handed over once here.
    stage_->setFixedZoom(editor.zoom());

    // Brings the new column to the present state without waiting for a signal. followTool() also
    // closes the More panel, so a column starts without it.
    followTool();
    followFloating();
}

// Defined here because the header only forward-declares Card, and deleting floating_ needs the
// complete type.
EditorColumn::~EditorColumn() = default;

void EditorColumn::focusCanvas()
{
    stage_->canvas().setFocus();
}

void EditorColumn::followTool()
{
    const Tool tool = model_->tool();
    // For these three tools the style row fades to 0.35. Its opacity is all that changes here.
    const bool isDimmed = tool == Tool::crop || tool == Tool::hide || tool == Tool::color;
    styleOpacity_->setOpacity(isDimmed ? dimmedStyle : 1);
    // A tool chosen from the panel is all that the panel was opened for.
    editor_.setMoreIsOpen(false);
}

void EditorColumn::followFloating()
{
    strip_->setMoreIsOpen(editor_.moreIsOpen());
    // The old card goes first, whatever comes next, so the panel and the offer are never up
    // together. The panel takes precedence. If finds remain when it closes, this runs again and
    // puts up the offer.
    floating_.reset();
    if (editor_.moreIsOpen()) {
        auto panel = std::make_unique<MorePanel>(*model_, MorePanel::Options{}, this);
        // Makes a slot that closes the panel and then runs the given editor method. The slot is
        // called long after this function has returned, so it holds act by value.
        const auto closeThen = [this](void (Editor::*act)()) {
            return [this, act] {
                editor_.setMoreIsOpen(false);
                (editor_.*act)();
            };
        };
        connect(panel.get(), &MorePanel::readTextRequested, this, closeThen(&Editor::readText));
        connect(panel.get(), &MorePanel::pinRequested, this, closeThen(&Editor::pin));
        connect(panel.get(), &MorePanel::closeRequested, this, [this] { editor_.setMoreIsOpen(false); });
        panel->setShadow(stripShadow);
        floating_ = std::move(panel);
    } else if (!editor_.finds().empty()) {
        auto offer = std::make_unique<HideOffer>(editor_.finds(), this);
        connect(offer.get(), &HideOffer::hideRequested, &editor_, &Editor::hideFinds);
        connect(offer.get(), &HideOffer::dismissRequested, &editor_, &Editor::dismissFinds);
        offer->setShadow(offerShadow);
        floating_ = std::move(offer);
    }
    // The card is in no layout and is created when the column may already be visible, so it must
    // be placed, shown and raised above its siblings by hand.
    if (floating_) {
        placeFloating();
        floating_->show();
        floating_->raise();
    }
}

void EditorColumn::placeFloating()
{
    if (!floating_)
        return;
    // Must come first, as the height and width used below are those of the card's adjusted size.
    floating_->adjustSize();
    const QRect area = stripArea_->geometry();
    // The style row's geometry is relative to stripArea_, hence the sum. With the area at 700, the
    // row at 8 in it and a card 100 high, the top is 700 + 8 - 4 - 100 = 604.
    const int top = area.top() + styleRow_->geometry().top() - floatingGap - floating_->height();
    floating_->move(area.left() + (area.width() - floating_->width()) / 2, top);
}

void EditorColumn::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // No layout moves the card, so it is centred again after each resize. With no card up,
    // placeFloating() returns at once.
    placeFloating();
}

} // namespace Glimra
