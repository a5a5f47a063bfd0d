#pragma once

#include "Glimra/Editor/Editor.h"

#include <QWidget>

class QStackedLayout;

namespace Glimra {

class EditorColumn;
class EmptyState;
class HistoryList;

/// The whole content of the editor window: the history list on the leading side and, beside it, the open shot or a
/// word on what to do.
class EditorView : public QWidget {
    Q_OBJECT

public:
    explicit EditorView(Editor& editor, QWidget* parent = nullptr);

    /// Null while no shot is open.
    EditorColumn* column() const { return column_; }

signals:
    void areaShotRequested();

private:
    void paintEvent(QPaintEvent* event) override;
    void followShot();

    Editor& editor_;
    HistoryList* list_;
    QStackedLayout* sides_;
    EmptyState* empty_;
    EditorColumn* column_ = nullptr;
};

} // namespace Glimra
