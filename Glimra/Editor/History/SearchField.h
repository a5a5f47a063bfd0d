#pragma once

#include <QLineEdit>

namespace Glimra {

class SymbolButton;

/// The rounded field at the top of the history list, with a magnifier and, while it holds text, a clear button.
class SearchField : public QWidget {
    Q_OBJECT

public:
    explicit SearchField(QWidget* parent = nullptr);

    QLineEdit& line() const { return *line_; }
    void setText(const QString& text);

signals:
    void textEdited(const QString& text);

private:
    void paintEvent(QPaintEvent* event) override;

    QLineEdit* line_;
    SymbolButton* clear_;
};

} // namespace Glimra
