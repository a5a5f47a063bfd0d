/*
 * Gives the marking tests a common shot, ready-made marks and a short view of what the model
 * holds.
 */
#pragma once

#include "Glimra/Marking/Model/MarkModel.h"
#include "tests/support/Testing.h"

#include <QPainter>

namespace Glimra {

using Fennimor::Annotation;
using Fennimor::AnnotationKind;
using Fennimor::Point;
using Fennimor::Rect;

/// A white shot of 400 by 300 points with a black block at (100, 50), 120 by 80.
inline Dorravan::ShotDocument blockShot(double scale = 1)
{
    QImage picture(QSize(400, 300) * scale, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // Scaled like the picture, so the block keeps its place in points. The painter is a temporary,
    // so painting has ended before the picture is returned.
    QPainter(&picture).fillRect(QRectF(Rect(100, 50, 120, 80).scaled(scale)), Qt::black);
    return {picture, scale};
}

inline Annotation textMark(const QString& text, Point at)
{
    Annotation mark(AnnotationKind::text, at, at, MarkModel::styleFor(Tool::text));
    mark.text = text;
    return mark;
}

/// Adds a mark and selects it.
inline Annotation addSelected(MarkModel& model, Annotation mark)
{
    model.add(std::move(mark));
    // Relies on add putting the new mark last. The caller gets a copy, which later changes in the
    // model do not reach.
    model.setSelectedID(model.state().annotations.back().id);
    return *model.selected();
}

inline std::vector<AnnotationKind> kindsOf(const MarkModel& model)
{
    std::vector<AnnotationKind> kinds;
    for (const Annotation& mark : model.state().annotations)
        kinds.push_back(mark.kind);
    return kinds;
}

} // namespace Glimra
