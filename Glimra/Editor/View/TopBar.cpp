/*
 * Shows the shot's title, a reading, the undo and redo buttons and the zoom. The bar keeps no copy
 * of those values: the follow methods read them from the editor or the model when a signal
 * arrives, and the constructor runs all four once at its end. Clicks go the other way, to the
 * model or the editor, and their effect comes back through the same signals.
 */
#include "Glimra/Editor/View/TopBar.h"

#include "Fennimor/Geometry/Rounding.h"
#include "Glimra/Common/Look.h"
#include "Glimra/Common/Texts.h"
#include "Glimra/Common/Widgets/Label.h"
#include "Glimra/Common/Widgets/Stacks.h"
#include "Glimra/Common/Widgets/SymbolButton.h"
#include "Glimra/Common/Widgets/TextButton.h"
#include "Glimra/Delivery/Library.h"

#include <QMenu>

using namespace Qt::StringLiterals;

namespace Glimra {
namespace {

constexpr int barHeight = 56;
constexpr int sidePadding = 22;
constexpr int buttonSide = 32;
constexpr qreal disabledOpacity = 0.35;

// The keys appear in the tooltip alone; no shortcut is installed here. They are wrapped to read
// left to right, so that Ctrl+Shift+Z keeps its order in a right-to-left interface. Being a free
// function, this borrows TopBar::tr for its translation context.
SymbolButton* historyButton(const QString& symbol, const QString& title, const QString& keys)
{
    auto* button = new SymbolButton(symbol, title, buttonSide, 15, Look::primaryText);
    button->setDisabledOpacity(disabledOpacity);
    button->setToolTip(plainToolTip(TopBar::tr("%1 %2").arg(title, leftToRight(keys))));
    return button;
}

} // namespace

TopBar::TopBar(Editor& editor, MarkModel& model, QWidget* parent)
    : QWidget(parent)
    , editor_(editor)
    , model_(model)
    , title_(new Label({}, Look::font(14, QFont::DemiBold)))
    , value_(new Label({}, Look::numberFont()))
    , unit_(new Label({}, Look::font(13), Look::secondaryText))
    , note_(new Label({}, Look::font(13), Look::secondaryText))
    , undo_(historyButton(u"arrow.uturn.backward"_s, tr("Undo"), u"Ctrl+Z"_s))
    , redo_(historyButton(u"arrow.uturn.forward"_s, tr("Redo"), u"Ctrl+Shift+Z"_s))
    , zoom_(new TextButton({}, Look::monospacedFont(14, QFont::Medium), Look::primaryText))
{
    setFixedHeight(barHeight);
    title_->setElideMode(Qt::ElideMiddle);
    title_->setKeepsOwnDirection(true);
    note_->setElideMode(Qt::ElideRight);
    zoom_->setContentsMargins(8, 4, 8, 4);
    zoom_->setToolTip(tr("Zoom"));
    zoom_->setAccessibleName(tr("Zoom"));

    // Numbers and units keep their order in a right-to-left interface.
    auto* reading = new QWidget;
    reading->setLayoutDirection(Qt::LeftToRight);
    QBoxLayout* readingRow = makeRow(6, reading);
    readingRow->addWidget(value_, 0, Qt::AlignBaseline);
    readingRow->addWidget(unit_, 0, Qt::AlignBaseline);
    // With a fixed size for the reading, spare width goes to the title and the note in equal
    // shares. When the note is hidden, the title takes it all and the reading moves towards the
    // buttons.
    reading->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    QBoxLayout* row = makeRow(14, this);
    row->setContentsMargins(sidePadding, 0, sidePadding, 0);
    row->addWidget(title_, 1);
    row->addWidget(reading);
    row->addWidget(note_, 1);
    row->addSpacing(12);
    row->addWidget(undo_);
    row->addWidget(redo_);
    row->addWidget(zoom_);

    connect(undo_, &SymbolButton::clicked, &model, &MarkModel::undo);
    connect(redo_, &SymbolButton::clicked, &model, &MarkModel::redo);
    connect(zoom_, &TextButton::clicked, this, &TopBar::showZoomMenu);
    connect(&model, &MarkModel::historyChanged, this, &TopBar::followHistory);
    connect(&model, &MarkModel::documentChanged, this, &TopBar::followReading);
    connect(&model, &MarkModel::readoutChanged, this, &TopBar::followReading);
    connect(&editor, &Editor::shotChanged, this, &TopBar::followTitle);
    connect(&Library::shared(), &Library::itemsChanged, this, &TopBar::followTitle);
    connect(&editor, &Editor::shownZoomChanged, this, &TopBar::followZoom);

    // The signals above tell of changes, so the first values are fetched here.
    followZoom();
    followTitle();
    followReading();
    followHistory();
}

QString TopBar::zoomText(double zoom)
{
    // Rounds to a whole percent, so 0.666 becomes 67. The second percent sign has no digit after
    // it, and arg() leaves it as it is.
    return leftToRight(u"%1 %"_s.arg(Fennimor::saturatingRound<qint64>(zoom * 100)));
}

void TopBar::followTitle()
{
    // Made from data, so never looked up as a translation.
    title_->setText(editor_.shownTitle());
}

void TopBar::followReading()
{
    // The reading is based on the crop's size, or on the whole picture's when there is no crop.
    const MarkModel::Rect shown = model_.state().crop.value_or(model_.renderer().imageBounds());
    const Readout readout = model_.readout(shown.size);
    value_->setText(leftToRight(readout.value));
    unit_->setText(readout.unit);
    // An empty label that stayed visible would still take up the row's spacing.
    unit_->setVisible(!readout.unit.isEmpty());
    note_->setText(readout.note);
    note_->setVisible(!readout.note.isEmpty());
}

void TopBar::followZoom()
{
    // This is the zoom in effect, not the one asked for, which has no number while the editor is
    // set to fit.
    zoom_->setText(zoomText(editor_.shownZoom()));
    // The text's width varies, as from 50 % to 100 %, so the layout is told to ask for the size
    // again.
    zoom_->updateGeometry();
}

void TopBar::followHistory()
{
    undo_->setEnabled(model_.canUndo());
    redo_->setEnabled(model_.canRedo());
}

void TopBar::showZoomMenu()
{
    // popup() returns at once, so the menu has to live on the heap. It deletes itself on closing,
    // and otherwise goes with the bar.
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // An empty zoom stands for fitting the shot to the stage.
    menu->addAction(tr("Fit"), &editor_, [this] { editor_.setZoom(std::nullopt); });
    // Dividing by 100.0 keeps the fraction: 50 gives 0.5, where an integer division would give 0.
    // The lambda copies percent because it runs after the loop is over.
    for (const int percent : zoomSteps)
        menu->addAction(zoomText(percent / 100.0), &editor_, [this, percent] { editor_.setZoom(percent / 100.0); });
    menu->popup(zoom_->mapToGlobal(QPoint(0, zoom_->height())));
}

} // namespace Glimra
