#pragma once

#include "Glimra/Editor/Editor.h"

#include <QWidget>

class QGraphicsOpacityEffect;

namespace Glimra {

class Card;
class CanvasStage;
class StyleRow;
class ToolStrip;
class TopBar;

/// The open shot: the bar with its title, reading and zoom, the stage, and below it the style row and the tool strip,
/// over which the More panel or the offer to hide sensitive text floats. It is made for one mark model.
class EditorColumn : public QWidget {
    Q_OBJECT

public:
    EditorColumn(Editor& editor, std::shared_ptr<MarkModel> model, QWidget* parent = nullptr);
    ~EditorColumn() override;

    MarkModel& model() const { return *model_; }
    CanvasStage& stage() const { return *stage_; }
    TopBar& topBar() const { return *topBar_; }
    void focusCanvas();

private:
    void followFloating();
    void placeFloating();
    void followTool();
    void resizeEvent(QResizeEvent* event) override;

    Editor& editor_;
    std::shared_ptr<MarkModel> model_;
    TopBar* topBar_;
    CanvasStage* stage_;
    StyleRow* styleRow_;
    QGraphicsOpacityEffect* styleOpacity_;
    ToolStrip* strip_;
    QWidget* stripArea_;
    std::unique_ptr<Card> floating_;
};

} // namespace Glimra
