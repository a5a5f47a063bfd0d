/*
 * Counts down on a floating panel by chaining one-second delays, each of which carries the number
 * to show next. Starting at 3, the panel shows 3, 2 and 1; at 0 it is destroyed and the signal
 * goes out. The panel lives only as long as the count, so its presence is the state of the
 * countdown.
 */
#include "Glimra/Shell/Countdown.h"

#include "Glimra/Common/Widgets/Card.h"
#include "Glimra/Common/Widgets/Label.h"
#include "Glimra/Common/Widgets/Stacks.h"
#include "Glimra/Common/Widgets/TextButton.h"
#include "Platform/Screen/Pointer.h"

#include <QScreen>

using namespace std::chrono_literals;

namespace Glimra {
namespace {

constexpr int seconds = 3;
constexpr qreal cornerRadius = 8;
constexpr int distanceFromBottom = 96;

class CountdownView : public Card {
public:
    explicit CountdownView(Countdown& countdown)
        : Card(Style::hud, cornerRadius)
        , number_(new Label({}, Look::monospacedFont(26, QFont::Medium), white))
    {
        auto* cancel = new TextButton(Countdown::tr("Cancel"), Look::font(13, QFont::DemiBold), Look::accentOnHud);
        cancel->setContentsMargins(10, 0, 10, 0);
        cancel->setFixedHeight(30);
        // Cancelling ends the panel, and this button with it.
        connect(cancel, &TextButton::clicked, &countdown, &Countdown::cancel, Qt::QueuedConnection);

        QBoxLayout* row = makeRow(12, this);
        row->setContentsMargins(6, 6, 6, 6);
        row->addSpacing(10);
        row->addWidget(number_);
        row->addWidget(new Label(Countdown::tr("Prepare the screen"), Look::font(13), white));
        row->addWidget(cancel);
    }

    void setSecond(int second)
    {
        number_->setText(QString::number(second));
        fit();
    }

private:
    static QColor white() { return Qt::white; }

    Label* number_;
};

} // namespace

void Countdown::start()
{
    count(seconds);
}

void Countdown::cancel()
{
    // The delay has to end with the panel: left running, it would call `count`, and that would
    // make a new panel. No signal is sent.
    nextSecond_.cancel();
    panel_.reset();
}

void Countdown::count(int second)
{
    if (second == 0) {
        // The panel goes before the signal, because a listener may start a capture at once and the
        // panel should not be in it.
        panel_.reset();
        emit finished();
        return;
    }
    showPanel(second);
    nextSecond_.start(1s, [this, second] { count(second - 1); });
}

void Countdown::showPanel(int second)
{
    if (!panel_) {
        panel_ = std::make_unique<QuietPanel>(QuietPanel::Options{.shadow = true, .cornerRadius = cornerRadius});
        panel_->setContent(new CountdownView(*this));
    }
    // The cast holds because the content is set in one place, just above, and is a
    // `CountdownView`.
    auto* view = static_cast<CountdownView*>(panel_->content());
    view->setSecond(second);

    // Worked out anew each second, which is how the panel changes displays. An available area of
    // 1920 by 1040 at the origin and a panel of 300 by 42 give x = 810 and y = 1040 - 96 - 42 =
    // 902.
    const QScreen* screen = Platform::screenUnderPointer();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    const QSize size = view->sizeHint();
    const QPoint origin(area.x() + (area.width() - size.width()) / 2,
                        area.y() + area.height() - distanceFromBottom - size.height());
    panel_->setFrame({origin, size});
    panel_->show();
}

} // namespace Glimra
