#pragma once

#include "Glimra/Capture/Scroll/ScrollProgress.h"
#include "Glimra/Common/Widgets/Card.h"

namespace Glimra {

class Label;
class ScrollPreview;

/// The card beside a scroll capture: a preview, the size so far, advice on how to scroll, Done and Cancel.
class ScrollControls : public Card {
    Q_OBJECT

public:
    static constexpr qreal cornerRadius = 14;

    explicit ScrollControls(const ScrollProgress& progress, QWidget* parent = nullptr);

    /// Repaints only what differs.
    void setProgress(const ScrollProgress& progress);

signals:
    void doneRequested();
    void cancelRequested();

private:
    static QString hintText(ScrollProgress::Hint hint);

    QWidget* makeSizeRow();
    QLayout* makeButtons();

    ScrollPreview* preview_;
    Label* size_;
    Label* hint_;
};

} // namespace Glimra
