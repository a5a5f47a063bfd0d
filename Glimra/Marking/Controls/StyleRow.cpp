/*
 * Makes two groups of sample buttons, one for the mark's colour and one for its thickness. A click
 * goes to the model, while the ring around a sample follows the shared preferences, so a click
 * moves the ring only once the preferences report the change. The base button does the following
 * and the ring; its two kinds add only their sample and the test for being chosen.
 */
#include "Glimra/Marking/Controls/StyleRow.h"

#include "Glimra/Common/Painting.h"
#include "Glimra/Common/Prefs.h"
#include "Glimra/Common/Widgets/Label.h"
#include "Glimra/Common/Widgets/PlainButton.h"
#include "Glimra/Common/Widgets/Stacks.h"

using namespace Qt::StringLiterals;

namespace Glimra {
namespace {

/// A sample that has a ring while the preferences hold what it shows.
class SampleButton : public PlainButton {
public:
    QSize sizeHint() const override { return size_; }

protected:
    SampleButton(const QString& name, QSize size, qreal cornerRadius, const std::function<bool()>& isChosen)
        : PlainButton(cornerRadius, nullptr)
        , size_(size)
    {
        setText(name);
        setOn(isChosen());
        // The function is captured as a copy, because the argument is gone when the preferences
        // change later. The button as context ends the connection when it is destroyed.
        connect(&Prefs::shared(), &Prefs::changed, this, [this, isChosen] { setOn(isChosen()); });
    }

    virtual void paintSample(QPainter& painter) const = 0;

private:
    // Final, so that each kind of sample gets the same order: the hover ground below, the sample
    // on it, and the ring on top.
    void paintFace(QPainter& painter) final
    {
        constexpr qreal ringWidth = 2;
        paintHover(painter);
        paintSample(painter);
        if (isOn())
            strokeInside(painter, rect(), cornerRadius(), ringWidth, Look::accent());
    }

    QSize size_;
};

class Swatch : public SampleButton {
public:
    // The index has to be valid for the names and the palette alike, as neither is checked here.
    explicit Swatch(int index)
        : SampleButton(Prefs::paletteNames()[index], {26, 26}, 9,
                       [index] { return Prefs::shared().colorIndex() == index; })
        , color_(Prefs::palette[size_t(index)].toQColor())
    {
        //: A colour's name, and the digit key that chooses it.
        setToolTip(StyleRow::tr("%1 (%2)").arg(text()).arg(index + 1));
    }

private:
    void paintSample(QPainter& painter) const override
    {
        constexpr qreal radius = 6;
        // Leaves 3 on each side: 2 for the ring and 1 of ground between. The radius of 6 is the
        // button's 9 less these 3, so the curves run parallel.
        const QRect sample = rect().adjusted(3, 3, -3, -3);
        fillRounded(painter, sample, radius, color_);
        // Black on the dark ground and white on the light one would vanish without it.
        strokeInside(painter, sample, radius, 1, Look::edge());
    }

    QColor color_;
};

class WeightButton : public SampleButton {
public:
    explicit WeightButton(MarkWeight weight)
        : SampleButton(label(weight), {28, 24}, 7, [weight] { return Prefs::shared().weight() == weight; })
        , thickness_(lineWidth(weight))
    {
        setToolTip(text());
    }

private:
    void paintSample(QPainter& painter) const override
    {
        constexpr qreal length = 16;
        QRectF bar(0, 0, length, thickness_);
        bar.moveCenter(QRectF(rect()).center());
        // Half the thickness as the radius gives the bar round ends.
        fillRounded(painter, bar, thickness_ / 2, Look::primaryText());
    }

    qreal thickness_;
};

// Puts the title in and returns the group still open, for the caller to add its buttons.
QBoxLayout* addGroup(QBoxLayout& row, const QString& title, int spacing)
{
    QBoxLayout* group = makeRow(spacing);
    group->addWidget(new Label(title, Look::font(13), Look::secondaryText));
    row.addLayout(group);
    return group;
}

} // namespace

StyleRow::StyleRow(MarkModel& model, QWidget* parent)
    : QWidget(parent)
{
    // Keeps the row at the size of its contents, whatever room the surrounding layout has.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    QBoxLayout* row = makeRow(16, this);

    QBoxLayout* colors = addGroup(*row, tr("Color"), 6);
    for (int index = 0; index < std::ssize(Prefs::palette); ++index) {
        auto* swatch = new Swatch(index);
        // The model is the context, so the connection ends with it and a later click does not
        // reach a destroyed object. The index is captured by value, since the loop's variable is
        // gone by the time of a click.
        connect(swatch, &Swatch::clicked, &model, [&model, index] { model.setColorIndex(index); });
        colors->addWidget(swatch);
    }

    QBoxLayout* weights = addGroup(*row, tr("Thickness"), 4);
    for (const MarkWeight weight : allMarkWeights) {
        auto* button = new WeightButton(weight);
        connect(button, &WeightButton::clicked, &model, [&model, weight] { model.setWeight(weight); });
        weights->addWidget(button);
    }
}

} // namespace Glimra
