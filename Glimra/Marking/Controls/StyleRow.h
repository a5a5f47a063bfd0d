#pragma once

#include "Glimra/Marking/Model/MarkModel.h"

#include <QWidget>

namespace Glimra {

/// The six colours and three thicknesses of marks.
class StyleRow : public QWidget {
    Q_OBJECT

public:
    explicit StyleRow(MarkModel& model, QWidget* parent = nullptr);
};

} // namespace Glimra
