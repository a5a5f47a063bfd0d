#pragma once

#include <QDialog>

namespace Glimra {

/// The licences of everything that Glimra is made of, as the program carries them.
class LicensesDialog : public QDialog {
    Q_OBJECT

public:
    explicit LicensesDialog(QWidget* parent);

    /// Empty when the program was built without them.
    static QString text();
};

} // namespace Glimra
