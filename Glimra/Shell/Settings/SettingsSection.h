#pragma once

#include <QWidget>

class QVBoxLayout;

namespace Glimra {

class Label;

/// A group of settings: a heading, a rounded plate that holds one row per setting, and a note below it.
class SettingsSection : public QWidget {
    Q_OBJECT

public:
    explicit SettingsSection(const QString& heading = {}, QWidget* parent = nullptr);

    /// The title at the leading edge, the control at the trailing one.
    void addRow(const QString& title, QWidget* control);
    /// A row that is the control alone, at the leading edge.
    void addRow(QWidget* control);
    /// Shown below the plate while it is not empty.
    void setNote(const QString& text);
    Label* note() const { return note_; }

private:
    void addDividerIfNeeded();

    QWidget* plate_;
    QVBoxLayout* rows_;
    Label* note_;
};

} // namespace Glimra
