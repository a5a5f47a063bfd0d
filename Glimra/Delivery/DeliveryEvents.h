#pragma once

#include "Dorravan/History/HistoryItem.h"
#include "Dorravan/ShotDocument.h"

#include <QObject>

namespace Glimra {

/// What delivery has to tell the modules above it. `AppDelegate` connects it.
class DeliveryEvents : public QObject {
    Q_OBJECT

public:
    static DeliveryEvents& shared();

signals:
    /// A receipt card came up.
    void confirmed();
    /// The editor is to show this shot, which has a record when the history kept it.
    void editRequested(const Dorravan::ShotDocument& document, const std::optional<Dorravan::HistoryItem>& item);
    /// The editor is to open this kept shot.
    void openRequested(QUuid id);
};

} // namespace Glimra
