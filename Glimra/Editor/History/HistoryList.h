#pragma once

#include "Glimra/Editor/Editor.h"

#include <QListView>

class QLabel;

namespace Glimra {

class HistoryModel;
class SearchField;

/// The column of kept shots beside the canvas: a search over their text, titles and programs, and a row for each
/// shot. A click opens it; its context menu deletes it, once the user has confirmed that.
class HistoryList : public QWidget {
    Q_OBJECT

public:
    static constexpr int width = 190;

    explicit HistoryList(Editor& editor, QWidget* parent = nullptr);

    SearchField& searchField() const { return *search_; }
    QListView& rows() const { return *rows_; }
    /// Asks whether to delete the shot, as the context menu does.
    void confirmRemoval(QUuid id);

private:
    /// Where the rows in view are, so that new and departed rows elsewhere leave them there.
    struct Place {
        bool isAtTop = true;
        QUuid topRow;
        int hiddenPart = 0; ///< Of the top row, above the view.
        int offset = 0; ///< For when that row has gone.
    };

    void paintEvent(QPaintEvent* event) override;
    /// Marks the open shot's row, and scrolls to it when `reveals`.
    void followEditor(bool reveals);
    void rememberPlace();
    void returnToPlace();
    void followNothingFound();
    void showMenu(QPoint position);

    Editor& editor_;
    SearchField* search_;
    QListView* rows_;
    HistoryModel* model_;
    QLabel* nothingFound_;
    Place place_;
};

} // namespace Glimra
