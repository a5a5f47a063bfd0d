/*
 * Answers the layout's questions about size by asking contentSize() with different widths, and
 * rounds up so that no fraction of the text is cut off. The captioned variant implements
 * contentSize() and paint() as a caption stacked over a line, which its subclass measures and
 * paints.
 */
#include "PelkoDesign/Text/PelkoTextView.h"

#include <QtMath>

namespace {

constexpr double captionSpacing = PelkoTokens::Space::xxs;

} // namespace

PelkoTextView::PelkoTextView(QWidget* parent)
    : PelkoComponent(parent)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Layouts ask heightForWidth() only when the policy has this flag.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QSize PelkoTextView::sizeHint() const
{
    const QSizeF size = contentSize(qInf(), environment());
    return {qCeil(size.width()), qCeil(size.height())};
}

QSize PelkoTextView::minimumSizeHint() const
{
    constexpr int narrowestInLineHeights = 2;
    const QSize ideal = sizeHint();
    // An ideal size of 200 by 20 may shrink to a width of 40, while one of 30 by 20 stays at 30.
    return {std::min(ideal.width(), narrowestInLineHeights * ideal.height()), ideal.height()};
}

int PelkoTextView::heightForWidth(int width) const
{
    return qCeil(contentSize(width, environment()).height());
}

QPointF PelkoTextView::placed(QSizeF size, const QRectF& area) const
{
    return {isRightToLeft() ? area.right() - size.width() : area.left(), area.center().y() - size.height() / 2};
}

void PelkoCaptionedView::setCaption(const std::optional<QString>& caption)
{
    // A view that never gets a caption keeps the accessible name it already has.
    if (caption_ != caption)
        setAccessibleName(caption.value_or(QString()));
    caption_ = caption;
}

QSizeF PelkoCaptionedView::contentSize(double width, const PelkoEnvironment& environment) const
{
    const QSizeF line = lineSize(environment);
    if (!caption_)
        return line;
    const PelkoText caption = captionText(width, environment);
    return {std::max(line.width(), caption.width()), caption.height() + captionSpacing + line.height()};
}

void PelkoCaptionedView::paint(QPainter& painter, const PelkoEnvironment& environment)
{
    QRectF area = bounds();
    if (caption_) {
        // Centres caption and line as one block: 60 of content in a height of 100 leaves 20 above
        // and below. Content that is too tall starts at the top.
        const double slack = std::max(0.0, height() - contentSize(width(), environment).height()) / 2;
        area.adjust(0, slack, 0, -slack);
        const PelkoText caption = captionText(width(), environment);
        caption.draw(painter, area, leading() | Qt::AlignTop);
        area.setTop(area.top() + caption.height() + captionSpacing);
    }
    paintLine(painter, area, environment);
}

// Needs a caption to be set, since it dereferences the optional; both callers check first.
PelkoText PelkoCaptionedView::captionText(double width, const PelkoEnvironment& environment) const
{
    const PelkoFont font = PelkoFont::of(PelkoTokens::TextStyle::footnote, environment).withWeight(QFont::DemiBold);
    return PelkoText(*caption_, font, captionColor(environment)).wrapped(width);
}
