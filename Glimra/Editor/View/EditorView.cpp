#include "Glimra/Editor/View/EditorView.h"

#include "Glimra/Common/Look.h"
#include "Glimra/Common/Widgets/Divider.h"
#include "Glimra/Common/Widgets/Stacks.h"
#include "Glimra/Editor/History/HistoryList.h"
#include "Glimra/Editor/History/SearchField.h"
#include "Glimra/Editor/View/EditorColumn.h"
#include "Glimra/Editor/View/EmptyState.h"

#include <QPainter>
#include <QStackedLayout>

namespace Glimra {

EditorView::EditorView(Editor& editor, QWidget* parent)
    : QWidget(parent)
    , editor_(editor)
    , list_(new HistoryList(editor))
    , sides_(new QStackedLayout)
    , empty_(new EmptyState)
{
    QBoxLayout* row = makeRow(0, this);
    row->addWidget(list_);
    row->addWidget(new Divider(Qt::Vertical));
    row->addLayout(sides_, 1);
    sides_->addWidget(empty_);

    connect(empty_, &EmptyState::areaShotRequested, this, &EditorView::areaShotRequested);
    connect(&editor, &Editor::shotChanged, this, &EditorView::followShot);
    followShot();
}

void EditorView::paintEvent(QPaintEvent* /*event*/)
{
    QPainter(this).fillRect(rect(), Look::windowBackground());
}

void EditorView::followShot()
{
    // A new shot gets a new column, and with it a new stage and canvas.
    // The keys go to the new canvas, as after a click on a row, unless the user is typing a search.
    const bool isSearching = list_->searchField().isAncestorOf(focusWidget());
    if (column_ && (!editor_.model() || &column_->model() != editor_.model().get())) {
        // Hidden with the keys, it would hand them on to the search, where tool letters become a query.
        if (column_->isAncestorOf(focusWidget()))
            setFocus();
        sides_->removeWidget(column_);
        column_->hide();
        std::exchange(column_, nullptr)->deleteLater();
    }
    if (editor_.model() && !column_) {
        column_ = new EditorColumn(editor_, editor_.model());
        sides_->addWidget(column_);
    }
    sides_->setCurrentWidget(column_ ? static_cast<QWidget*>(column_) : empty_);
    if (column_ && !isSearching)
        column_->focusCanvas();
}

} // namespace Glimra
