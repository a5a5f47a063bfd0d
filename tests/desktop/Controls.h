#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QRect>

#include <optional>

namespace Testing {

/// A control as a screen reader sees it, at the moment it was found.
struct Control {
    QString name;
    QString description;
    /// AT-SPI's name for it: "push button", "check box", "radio button", "label", "frame" and so on.
    QString role;
    /// In points: see `TestDesktop::toPixels`.
    QRect bounds;
    bool isEnabled = false;
    bool isChecked = false;
    bool isSelected = false;
    bool isFocused = false;

    /// Its address on the accessibility bus.
    QString service;
    QString path;
};

/// The visible controls of all programs, through the accessibility bus. An empty role matches any.
class Controls : public QObject {
    Q_OBJECT

public:
    explicit Controls(const QDBusConnection& sessionBus);
    ~Controls() override;

    QList<Control> all() const;
    std::optional<Control> find(const QString& name, const QString& role = {}) const;
    /// Waits until there is one.
    std::optional<Control> await(const QString& name, const QString& role = {}) const;
    /// Waits for the control and runs its first action, without the pointer.
    [[nodiscard]] bool press(const QString& name, const QString& role = {}) const;
    /// What a text field or a label holds.
    QString textOf(const Control& control) const;

    /// What the programs have asked the screen reader to say.
    QStringList announcements() const { return announcements_; }

private slots:
    void noteAnnouncement(const QDBusMessage& message);

private:
    QVariant call(const Control& control, const QString& method, const QVariantList& arguments = {}) const;
    QString textProperty(const Control& control, const QString& name) const;
    QList<Control> childrenOf(const Control& parent) const;
    /// Only those of the given name, if there is one.
    QList<Control> collect(const std::optional<QString>& name) const;
    void collectBelow(const Control& parent, const std::optional<QString>& name, QList<Control>& found) const;

    QDBusConnection bus_;
    QStringList announcements_;
};

} // namespace Testing
