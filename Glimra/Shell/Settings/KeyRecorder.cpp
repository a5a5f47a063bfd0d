/*
 * Records the hot key of one command. A click, Space or Return starts the recording, and the next
 * combination without an objection is written to the preferences. The `Pause` object is held from
 * the start of a recording to its end. The field keeps no copy of the keys: it reads them from the
 * preferences and refreshes itself on their change signal. A refused combination leaves the
 * recording open for another try, and an empty refusal withdraws the message at the end.
 */
#include "Glimra/Shell/Settings/KeyRecorder.h"

#include "Glimra/Common/Look.h"
#include "Glimra/Common/Painting.h"
#include "Glimra/Common/Prefs.h"
#include "Glimra/Common/Texts.h"
#include "Glimra/Common/Widgets/SymbolButton.h"
#include "Platform/Accessibility.h"
#include "Platform/Keys/KeyRepeats.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>

using namespace Qt::StringLiterals;

namespace Glimra {
namespace {

constexpr QSize fieldSize(150, 26);
constexpr qreal radius = 6;
constexpr int clearSide = 22;
constexpr int padding = 8;

} // namespace

KeyRecorder::KeyRecorder(ShortcutName name, QWidget* parent)
    : QAbstractButton(parent)
    , name_(name)
    , clear_(new SymbolButton(u"xmark.circle.fill"_s, tr("Clear"), clearSide, 12, Look::secondaryText, this))
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(title(name));
    clear_->setAccessibleName(tr("Clear %1").arg(title(name)));
    // A second click ends the recording and leaves the stored keys as they were.
    connect(this, &QAbstractButton::clicked, this, [this] { isRecording() ? stopRecording() : startRecording(); });
    connect(clear_, &QAbstractButton::clicked, this, [this] { take(std::nullopt); });
    // This also answers the field's own writes, as `take` stores the keys without refreshing the
    // text.
    connect(&Prefs::shared(), &Prefs::shortcutChanged, this, [this](ShortcutName changed) {
        if (changed == name_)
            showState();
    });
    showState();
}

QString KeyRecorder::title(ShortcutName name)
{
    switch (name) {
    case ShortcutName::area:
        return tr("Capture area");
    case ShortcutName::screen:
        return tr("Capture whole screen");
    case ShortcutName::last:
        return tr("Capture same area again");
    case ShortcutName::window:
        return tr("Capture window");
    case ShortcutName::scroll:
        return tr("Capture with scrolling");
    case ShortcutName::text:
        return tr("Recognize text and QR codes");
    case ShortcutName::history:
        return tr("Shot history");
    }
    return {};
}

void KeyRecorder::startRecording()
{
    if (isRecording())
        return;
    pause_ = std::make_unique<Platform::HotKeys::Pause>();
    // Keys reach the widget that has the focus. Taking it also ends a recording in another field,
    // through that field's `focusOutEvent`.
    setFocus(Qt::MouseFocusReason);
    showState();
}

void KeyRecorder::stopRecording()
{
    // Losing the focus and `take` both lead here whether or not a recording is open, so without
    // one nothing may happen, not even the empty refusal.
    if (!isRecording())
        return;
    // Comes before the refresh, which has to find the recording over to show the keys again.
    pause_.reset();
    showState();
    // A refusal answered this recording, however it ended.
    emit refused({});
}

QSize KeyRecorder::sizeHint() const
{
    return fieldSize;
}

std::optional<QString> KeyRecorder::objection(const Platform::Shortcut& shortcut) const
{
    const QString keys = leftToRight(shortcut.displayText());
    if (shortcut.swallowsTyping())
        return tr("%1 is needed for typing. Hold Ctrl, Alt or Super with it.").arg(keys);
    // The program's own commands are checked before the test for other apps, so that a clash among
    // them is reported with the command's name. The command being edited is skipped, and one
    // without keys equals no shortcut.
    for (const ShortcutName other : Fennimor::allCases<ShortcutName>()) {
        if (other != name_ && Prefs::shared().shortcut(other) == shortcut)
            return tr("%1 already does “%2”.").arg(keys, title(other));
    }
    if (!Platform::HotKeys::shared().isFree(shortcut))
        return tr("Another app uses %1. Choose other keys.").arg(keys);
    return std::nullopt;
}

void KeyRecorder::take(const std::optional<Platform::Shortcut>& shortcut)
{
    // The pause ends before the keys are stored, because `HotKeyCommands` binds them as soon as
    // the preferences report the change.
    stopRecording();
    Prefs::shared().setShortcut(name_, shortcut);
}

void KeyRecorder::keyPressEvent(QKeyEvent* event)
{
    if (!isRecording()) {
        // Space acts on the press and is kept from the base class, which would click on its
        // release.
        if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            return startRecording();
        return QAbstractButton::keyPressEvent(event);
    }
    // The keypad flag tells where a key sits, not that something is held. Without it, Delete on
    // the keypad counts as a bare Delete.
    const Qt::KeyboardModifiers held = event->modifiers() & ~Qt::KeypadModifier;
    if (held == Qt::NoModifier && event->key() == Qt::Key_Escape)
        return stopRecording();
    // Only the bare keys clear. With a modifier, such as Ctrl+Backspace, they go on to be judged
    // as a shortcut.
    if (held == Qt::NoModifier && (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete))
        return take(std::nullopt);
    const std::optional<Platform::Shortcut> shortcut = Platform::Shortcut::fromEvent(*event);
    // Repeats are skipped so that the Return that started the recording is not recorded while
    // still held down, and a held combination that is refused beeps once.
    if (!shortcut || Platform::isRepeat(*event))
        return;
    if (const std::optional<QString> reason = objection(*shortcut)) {
        Platform::Accessibility::shared().beep();
        emit refused(*reason);
        return;
    }
    take(shortcut);
}

bool KeyRecorder::event(QEvent* event)
{
    // While recording, the window's own keys and Tab are keys to record like any other.
    if (isRecording() && event->type() == QEvent::ShortcutOverride) {
        // Accepting the override makes Qt deliver the keys as an ordinary key press instead of
        // triggering a shortcut of the window.
        event->accept();
        return true;
    }
    if (isRecording() && event->type() == QEvent::KeyPress) {
        // Called directly, because the base class would use Tab to move the focus. Returning true
        // also keeps keys that the handler passes over from reaching the parent.
        keyPressEvent(static_cast<QKeyEvent*>(event));
        return true;
    }
    return QAbstractButton::event(event);
}

void KeyRecorder::focusOutEvent(QFocusEvent* event)
{
    // Without the focus no keys arrive, so an open recording would hold its pause for nothing. The
    // stored keys stay.
    stopRecording();
    QAbstractButton::focusOutEvent(event);
}

void KeyRecorder::resizeEvent(QResizeEvent* /*event*/)
{
    // In a field of 150 by 26 the inset is 2 and the button starts at x = 126; in a right-to-left
    // layout it is mirrored to x = 2.
    const int inset = (height() - clearSide) / 2;
    const QRect trailingEnd(width() - clearSide - inset, inset, clearSide, clearSide);
    clear_->setGeometry(QStyle::visualRect(layoutDirection(), rect(), trailingEnd));
}

void KeyRecorder::showState()
{
    const std::optional<Platform::Shortcut> shortcut = Prefs::shared().shortcut(name_);
    const QString keys = shortcut ? shortcut->displayText() : QString();
    setText(isRecording() ? tr("Press the keys") : keys.isEmpty() ? tr("Set keys") : keys);
    setAccessibleDescription(keys);
    // Hidden while recording, when Backspace does the same, and when there is nothing to clear.
    clear_->setVisible(!isRecording() && shortcut.has_value());
    update();
}

void KeyRecorder::paintEvent(QPaintEvent* /*event*/)
{
    constexpr qreal borderWidth = 1;
    constexpr qreal ringWidth = 2;

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF field = rect();
    fillRounded(painter, field, radius, Look::surface());
    if (isRecording())
        strokeInside(painter, field, radius, ringWidth, Look::accent());
    else
        strokeInside(painter, field, radius, borderWidth, faded(Look::primaryText(), hasFocus() ? 0.45 : 0.18));

    // While recording, the prompt takes the place of keys that are already set, so it is drawn as
    // a placeholder too.
    const bool isPlaceholder = isRecording() || !Prefs::shared().shortcut(name_);
    painter.setFont(isPlaceholder ? Look::font(13) : Look::font(13, QFont::Medium));
    painter.setPen(isPlaceholder ? Look::secondaryText() : Look::primaryText());
    // The clear button takes 22 + 4 = 26 from the trailing end, which leaves 116 of 150 for the
    // text; without it the padding of 8 on both sides leaves 134.
    const int trailing = clear_->isVisible() ? clearSide + padding / 2 : padding;
    const QRect room = QStyle::visualRect(layoutDirection(), rect(), rect().adjusted(padding, 0, -trailing, 0));
    // Keys read from left to right in every language.
    const QString shown = painter.fontMetrics().elidedText(text(), Qt::ElideRight, room.width());
    painter.drawText(room, Qt::AlignVCenter | Qt::AlignLeading, isPlaceholder ? shown : leftToRight(shown));
}

} // namespace Glimra
