#pragma once

#include "Glimra/Common/Widgets/Card.h"

namespace Glimra {

/// One message beside an exclamation mark.
class NoticeCard : public Card {
public:
    static constexpr qreal cornerRadius = 14;

    explicit NoticeCard(const QString& message);
};

} // namespace Glimra
