#pragma once

#include "Dorravan/Text/TextReader.h"
#include "Glimra/Common/Widgets/Card.h"

namespace Glimra {

/// Says what sensitive text is visible in the shot, and offers to hide it.
class HideOffer : public Card {
    Q_OBJECT

public:
    explicit HideOffer(const std::vector<Dorravan::TextReader::Find>& finds, QWidget* parent = nullptr);

signals:
    void hideRequested();
    void dismissRequested();

private:
    static QString kindName(Dorravan::SensitiveKind kind);
    static QString kindList(const std::vector<Dorravan::TextReader::Find>& finds);
};

} // namespace Glimra
