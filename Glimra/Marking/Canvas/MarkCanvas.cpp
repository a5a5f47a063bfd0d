// How the canvas follows its model and its host.

#include "Glimra/Marking/Canvas/MarkCanvas.h"

#include "Glimra/Common/Widgets/AccessibleRole.h"
#include "Glimra/Marking/Canvas/CanvasScene.h"
#include "Glimra/Marking/Canvas/Gesture.h"
#include "Glimra/Marking/Canvas/MarkTextView.h"

#include <QPainter>
#include <QTimer>

using namespace Fennimor;

namespace Glimra {
namespace {

/// Where the renderer puts a picture's corner, and so the marks with it.
Point onPixelGrid(Point point, const QWidget& widget)
{
    const Point offset = widget.mapTo(widget.window(), QPointF());
    const Point pixel = (point + offset) * widget.devicePixelRatio();
    return Point(std::floor(pixel.x + 0.5), std::floor(pixel.y + 0.5)) / widget.devicePixelRatio() - offset;
}

} // namespace

MarkCanvas::MarkCanvas(std::shared_ptr<MarkModel> model, QWidget* parent)
    : QWidget(parent)
    , model_(std::move(model))
    , scene_(std::make_unique<CanvasScene>(currentScene()))
{
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleRole(*this, QAccessible::Graphic);
    setAccessibleName(tr("Shot"));

    for (const auto changed : {&MarkModel::documentChanged, &MarkModel::draftChanged, &MarkModel::selectionChanged,
                               &MarkModel::editingChanged, &MarkModel::gapChanged, &MarkModel::toolChanged})
        connect(model_.get(), changed, this, &MarkCanvas::relayout);
    connect(model_.get(), &MarkModel::toolChanged, this, &MarkCanvas::updateCursor);
    connect(model_.get(), &MarkModel::aboutToEdit, this, [this] {
        if (gesture_ && gesture_->yield())
            gesture_.reset();
    });
    updateTextField();
}

MarkCanvas::~MarkCanvas()
{
    // Losing the focus can make the field commit text, so it has to go while the model is still held.
    delete std::exchange(field_, nullptr);
}

void MarkCanvas::setZoom(double zoom)
{
    if (std::exchange(zoom_, zoom) != zoom)
        relayout();
}

void MarkCanvas::setOrigin(QPointF origin)
{
    place(origin, Anchor::shown);
}

void MarkCanvas::setPictureOrigin(QPointF origin)
{
    place(origin, Anchor::picture);
}

void MarkCanvas::place(QPointF origin, Anchor anchor)
{
    origin_ = origin;
    anchor_ = anchor;
    relayout();
}

QSizeF MarkCanvas::contentSize() const
{
    return scene_->layout.canvasSize;
}

QRectF MarkCanvas::shotRect() const
{
    return scene_->shotRect();
}

Point MarkCanvas::imagePoint(QPointF widgetPoint) const
{
    return (Point(widgetPoint) - scene_->pictureOrigin) / zoom_;
}

QPointF MarkCanvas::widgetPoint(Point imagePoint) const
{
    return scene_->widgetPoint(imagePoint);
}

CanvasScene MarkCanvas::currentScene() const
{
    const MarkModel& model = *model_;
    const bool isCropping = model.tool() == Tool::crop;
    CanvasScene scene{.pictureKey = model.document().image.cacheKey(),
                      .state = model.state(),
                      .options = {.hiddenAnnotationID = model.editingID(), .showsFullImage = isCropping},
                      .zoom = zoom_,
                      .pictureOrigin = origin_};
    if (model.draft())
        scene.state.annotations.push_back(*model.draft());
    if (gesture_)
        scene.options.movingAnnotationID = model.draft() ? model.draft()->id : model.selectedID();
    scene.layout = model.renderer().layout(scene.state, scene.options);
    if (anchor_ == Anchor::shown)
        scene.pictureOrigin = scene.pictureOrigin + scene.layout.offset() * zoom_;

    if (isCropping) {
        scene.showCrop(model.cropRect());
        return scene;
    }
    if (const auto selected = model.selected(); selected && !model.editingID())
        scene.showSelection(*selected);
    if (model.tool() == Tool::measure && model.gap() && !model.draft() && !gesture_)
        scene.showGap(*model.gap(), model.cropRect(), model.renderer());
    return scene;
}

void MarkCanvas::relayout()
{
    const CanvasScene before = std::exchange(*scene_, currentScene());
    update(sceneDamage(before, *scene_, model_->renderer(), rect()));
    updateTextField();
    if (before.layout.canvasSize != scene_->layout.canvasSize)
        emit resized();
}

void MarkCanvas::paintEvent(QPaintEvent* /*event*/)
{
    // Long enough for nearly every shot to be drawn in one go, and short enough that keys and clicks never wait long
    // for one with very many marks, which is finished in the turns of the event loop that follow.
    constexpr auto longestSlice = std::chrono::milliseconds(25);
    QPainter painter(this);
    if (!paintScene(*scene_, model_->renderer(), painter, QDeadlineTimer(longestSlice)))
        QTimer::singleShot(0, this, qOverload<>(&QWidget::update));
}

void MarkCanvas::updateTextField()
{
    const auto mark = model_->editingID() ? model_->state().annotation(*model_->editingID()) : std::nullopt;
    if (!mark) {
        closeTextField();
        return;
    }
    if (!field_)
        openTextField(*mark);
    field_->place(mark->style, onPixelGrid(scene_->pictureOrigin, *this) + mark->start * zoom_, zoom_);
}

void MarkCanvas::openTextField(const Annotation& mark)
{
    field_ = new MarkTextView(mark.text, this);
    connect(field_, &MarkTextView::done, model_.get(), &MarkModel::finishText);
    connect(model_.get(), &MarkModel::aboutToFinishText, field_, &MarkTextView::commitComposition);
    connect(field_, &MarkTextView::textChanged, this, [this, id = mark.id] {
        if (auto typed = model_->state().annotation(id); typed && field_) {
            typed->text = field_->text();
            model_->replace(*typed);
        }
    });
    field_->show();
    setFocusProxy(field_);
    setFocus();
}

void MarkCanvas::closeTextField()
{
    if (!field_)
        return;
    MarkTextView* field = std::exchange(field_, nullptr);
    field->disconnect(this);
    setFocusProxy(nullptr);
    // Typing also ends when the user has gone on to another field, such as a search, which keeps the keys.
    if (field->hasFocus())
        setFocus();
    field->hide();
    // Typing usually ends within one of the field's own key events.
    field->deleteLater();
}

} // namespace Glimra
