#pragma once

#include "Glimra/Common/AppWindow.h"

#include <QMessageBox>
#include <QPointer>

class QComboBox;
class QPushButton;

namespace Glimra {

class SettingsSection;
class Switch;

/// The hot keys, where and how shots are saved, the size of the history, opening at login, and what Glimra is made
/// of. Every change is stored at once. Closing hides the window, which keeps its state.
class SettingsWindow : public AppWindow {
    Q_OBJECT

public:
    static constexpr QSize preferredSize{520, 800};

    SettingsWindow();

    /// Asks first when the history would lose shots.
    void setLimit(qint64 limit);
    /// The question that `setLimit` has open, or null.
    QMessageBox* confirmation() const { return confirmation_; }

private:
    QWidget* keysSection();
    QWidget* savingSection();
    QWidget* historySection();
    QWidget* aboutSection();

    void chooseFolder();
    void showFolder();
    void showLimit();
    void confirmDelete(qint64 limit);
    void setOpensAtLogin(bool opens);
    void showLicenses();
    void fitScreen();

    QPushButton* folder_ = nullptr;
    QComboBox* format_ = nullptr;
    Switch* shadow_ = nullptr;
    QComboBox* keep_ = nullptr;
    Switch* login_ = nullptr;
    QPointer<QMessageBox> confirmation_;
};

} // namespace Glimra
