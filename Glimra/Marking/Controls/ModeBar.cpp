/*
 * Lays out a row of chips, each with a key and a title, for the modes and for two further actions.
 * A click only emits a signal: the highlighted chip changes when the owner calls `setMode`. That
 * call also measures the bar anew, because the chosen title is set in a heavier font. The keys are
 * only drawn here; pressing them is not handled.
 */
#include "Glimra/Marking/Controls/ModeBar.h"

#include "Glimra/Common/Look.h"
#include "Glimra/Common/Texts.h"
#include "Glimra/Common/Widgets/PlainButton.h"
#include "Glimra/Common/Widgets/Stacks.h"

#include <QPainter>

using namespace Qt::StringLiterals;

namespace Glimra {
namespace {

/// A key and what it does.
class Chip : public PlainButton {
public:
    Chip(QString key, const QString& title)
        : PlainButton(7, nullptr)
        , key_(std::move(key))
    {
        setText(title);
    }

    QSize sizeHint() const override
    {
        constexpr int spacing = 6;
        constexpr int chipHeight = 32;
        const int keyWidth = QFontMetrics(keyFont()).horizontalAdvance(key_);
        // Measured with the title's present font, so the hint grows when the chip is turned on and
        // has to be asked for again.
        return {keyWidth + spacing + QFontMetrics(titleFont()).horizontalAdvance(text()) + 2 * padding, chipHeight};
    }

private:
    static constexpr int padding = 10;

    static QFont keyFont() { return Look::monospacedFont(13, QFont::Medium); }
    QFont titleFont() const { return Look::font(13, isOn() ? QFont::DemiBold : QFont::Normal); }

    void paintFace(QPainter& painter) override
    {
        constexpr qreal hoverOpacity = 0.1;
        constexpr qreal idleKeyOpacity = 0.7;

        if (isOn())
            fillRounded(painter, rect(), cornerRadius(), Look::accentOnHud());
        else if (isHovered())
            fillRounded(painter, rect(), cornerRadius(), faded(Qt::white, hoverOpacity));

        // Key and title are drawn into the same rectangle and kept apart only by their alignment
        // to opposite edges. The width from `sizeHint` is what leaves the gap between them.
        const QRect content = rect().adjusted(padding, 0, -padding, 0);
        const QColor ink = isOn() ? Qt::black : Qt::white;
        painter.setFont(keyFont());
        painter.setPen(faded(ink, isOn() ? 1 : idleKeyOpacity));
        painter.drawText(content, Qt::AlignLeading | Qt::AlignVCenter | Qt::TextDontClip, leftToRight(key_));
        painter.setFont(titleFont());
        painter.setPen(ink);
        painter.drawText(content, Qt::AlignTrailing | Qt::AlignVCenter | Qt::TextDontClip, text());
    }

    QString key_;
};

} // namespace

ModeBar::ModeBar(ShotMode mode, QWidget* parent)
    : Card(Style::hud, 8, parent)
{
    QBoxLayout* row = makeRow(2, this);
    row->setContentsMargins(6, 6, 6, 6);
    const auto addChip = [row](const QString& key, const QString& title) {
        auto* chip = new Chip(key, title);
        row->addWidget(chip);
        return chip;
    };

    // Indexed by the mode's value, so the order must be that of `ShotMode`: `area` is 0, takes the
    // first title and shows digit 1.
    const std::array titles{tr("area"), tr("window"), tr("with scrolling"), tr("text and QR"), tr("same area")};
    for (const ShotMode each : allShotModes) {
        Chip* chip = addChip(QString::number(digit(each)), titles[size_t(each)]);
        connect(chip, &Chip::clicked, this, [this, each] { emit modePicked(each); });
        // Kept for `setMode`. The two chips added after the loop are not kept, as they stand for
        // no mode and are never highlighted.
        modeButtons_[size_t(each)] = chip;
    }
    connect(addChip(u"⏎"_s, tr("whole screen")), &Chip::clicked, this, &ModeBar::wholeScreenRequested);
    connect(addChip(u"Esc"_s, tr("cancel")), &Chip::clicked, this, &ModeBar::cancelRequested);
    // Only now, since it goes through the kept buttons, which are null before the loop, and fits
    // the card to the complete row.
    setMode(mode);
}

void ModeBar::setMode(ShotMode mode)
{
    for (const ShotMode each : allShotModes) {
        modeButtons_[size_t(each)]->setOn(each == mode);
        // The weight of the title has changed and with it the size hint, which the layout would
        // otherwise go on using from before.
        modeButtons_[size_t(each)]->updateGeometry();
    }
    fit();
}

} // namespace Glimra
