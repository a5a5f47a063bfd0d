/*
 * Supplies the layout helpers and small widgets that the sample screens are composed of. Rows,
 * columns, cards and screens all go through stacked(), which gives the children a parent. The
 * widgets come back without a parent of their own, so the caller owns them until it adds them to a
 * layout.
 */
#include "PelkoDesign/Gallery/Pieces.h"

#include "PelkoDesign/Drawing/PelkoShapes.h"
#include "PelkoDesign/Text/PelkoFreshness.h"
#include "PelkoDesign/Text/PelkoReading.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QPainter>

namespace PelkoGallery {

namespace {

constexpr int padding = PelkoTokens::Space::m;

/// A plain shape in one colour, which says nothing of its own.
class Surface : public PelkoComponent {
public:
    Surface(const PelkoColor& color, double radius)
        : PelkoComponent(nullptr)
        , color_(color)
        , radius_(radius)
    {}

    // With a layout it is a card, whose children have to stay reachable. Without one it is a
    // divider, which has nothing to tell.
    Exposure exposure() const override { return layout() ? Exposure::children : Exposure::hidden; }

private:
    void paint(QPainter& painter, const PelkoEnvironment& environment) override
    {
        painter.fillPath(pelkoRoundedPath(bounds(), radius_), environment.color(color_));
    }

    PelkoColor color_;
    double radius_;
};

QBoxLayout* stacked(QWidget* host, QBoxLayout::Direction direction, int spacing, int margin,
                    const QWidgetList& children)
{
    // The layout is installed on the host at once, so each addWidget() below makes the child the
    // host's own. It is returned so that callers can add to it or get back to the host.
    auto* const layout = new QBoxLayout(direction, host);
    layout->setSpacing(spacing);
    layout->setContentsMargins(QMargins() + margin);
    for (QWidget* const child : children)
        layout->addWidget(child);
    return layout;
}

} // namespace

QString hostText(const char* key)
{
    // Uses the translators installed at the time of the call, so a translator has to be in place
    // before a screen is constructed.
    return QCoreApplication::translate("PelkoGallery", key);
}

void fillScreen(QWidget* screen, int spacing, const QWidgetList& children)
{
    // The stretch takes the spare height, which would otherwise be shared out among the children.
    stacked(screen, QBoxLayout::TopToBottom, spacing, padding, children)->addStretch(1);
}

QWidget* column(int spacing, const QWidgetList& children)
{
    return stacked(new QWidget, QBoxLayout::TopToBottom, spacing, 0, children)->parentWidget();
}

QWidget* row(int spacing, const QWidgetList& children)
{
    return stacked(new QWidget, QBoxLayout::LeftToRight, spacing, 0, children)->parentWidget();
}

QWidget* spacer()
{
    auto* const spacer = new QWidget;
    // An expanding item takes spare width ahead of neighbours whose policy is merely Preferred.
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return spacer;
}

QWidget* card(QWidget* content)
{
    return stacked(new Surface(PelkoTokens::Palette::surface, PelkoTokens::Radius::l), QBoxLayout::TopToBottom, 0,
                   padding, {content})
        ->parentWidget();
}

QWidget* divider()
{
    auto* const line = new Surface(PelkoColors::primary.withOpacity(0.12), 0);
    // The line has no content to give it a height, so the height is fixed.
    line->setFixedHeight(1);
    return line;
}

PelkoReading* smallReading(const PelkoMeasure& measure, const std::optional<QString>& label)
{
    // Rows that show the name in a label of their own leave the label out here.
    return new PelkoReading({.label = label,
                             .value = PelkoMeasure::numberText(measure.value(), 1, PelkoLocale::current()),
                             .unit = measure.unit(),
                             .size = PelkoTokens::Reading::s});
}

QWidget* freshness(const QString& source, PelkoSeconds staleAfter, PelkoDate now)
{
    // The age shown depends on now alone, since the update time is fixed. The limit is handed over
    // as a number of seconds: 3 h becomes 10800.
    return new PelkoFreshness(
        {.updated = sampleNow, .source = source, .staleAfter = staleAfter.count(), .fixedNow = now});
}

} // namespace PelkoGallery
