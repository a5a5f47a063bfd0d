#pragma once

#include "Glimra/Editor/Editor.h"

#include <QWidget>

namespace Glimra {

class Label;
class SymbolButton;
class TextButton;

/// The bar above the stage: the shot's title, the reading of its size or of the tool, undo and redo, and the zoom.
class TopBar : public QWidget {
    Q_OBJECT

public:
    static constexpr std::array zoomSteps{50, 100, 200, 400};

    TopBar(Editor& editor, MarkModel& model, QWidget* parent = nullptr);

    /// "⁦100 %⁩" for a zoom of 1.
    static QString zoomText(double zoom);

    const Label& title() const { return *title_; }

private:
    void followTitle();
    void followReading();
    void followHistory();
    void followZoom();
    void showZoomMenu();

    Editor& editor_;
    MarkModel& model_;
    Label* title_;
    Label* value_;
    Label* unit_;
    Label* note_;
    SymbolButton* undo_;
    SymbolButton* redo_;
    TextButton* zoom_;
};

} // namespace Glimra
