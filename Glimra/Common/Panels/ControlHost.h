#pragma once

#include <QWidget>

namespace Glimra {

/// Floats a control over another view. It follows the size that the control asks for, shows the arrow cursor, and
/// keeps the clicks that the control leaves unused from the view below.
class ControlHost final : public QWidget {
    Q_OBJECT

public:
    /// Takes over the control.
    explicit ControlHost(QWidget* control, QWidget* parent = nullptr);
};

} // namespace Glimra
