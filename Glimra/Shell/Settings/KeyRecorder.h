#pragma once

#include "Glimra/Common/ShortcutName.h"
#include "Platform/Keys/HotKeys.h"

#include <QAbstractButton>

namespace Glimra {

class SymbolButton;

/// Records the keys of one hot key: a click starts, the next key with its modifiers ends it. Escape cancels, Backspace
/// clears, and keys that another program or hot key holds, or that typing needs, are refused.
class KeyRecorder : public QAbstractButton {
    Q_OBJECT

public:
    explicit KeyRecorder(ShortcutName name, QWidget* parent = nullptr);

    /// The hot key's name in the settings, such as "Capture area".
    static QString title(ShortcutName name);

    bool isRecording() const { return pause_ != nullptr; }
    void startRecording();
    void stopRecording();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    /// Says why keys were not taken; an empty text once the recording is over, whether they were taken or not.
    void refused(const QString& reason);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    /// Why the shortcut cannot be this name's, or nothing.
    std::optional<QString> objection(const Platform::Shortcut& shortcut) const;
    void take(const std::optional<Platform::Shortcut>& shortcut);
    void showState();

    ShortcutName name_;
    SymbolButton* clear_;
    std::unique_ptr<Platform::HotKeys::Pause> pause_; ///< While recording, so that our own hot keys arrive here.
};

} // namespace Glimra
