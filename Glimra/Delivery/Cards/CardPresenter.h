#pragma once

#include "Glimra/Common/Panels/QuietPanel.h"
#include "Platform/Clock.h"

namespace Glimra {

/// Keeps the one card on screen, and takes it away when its time is up.
class CardPresenter : public QObject {
public:
    static CardPresenter& shared();

    /// Replaces the card on screen at once.
    void present(std::unique_ptr<QWidget> card, qreal cornerRadius, Platform::Duration time,
                 Panel::Level level = Panel::Level::status);
    void presentNotice(const QString& message);
    /// Presents the notice as soon as there is no card.
    void queueNotice(const QString& message);

    /// A held card stays. Letting go starts its whole time again.
    void hold(bool isHeld);
    void dismiss();

    QuietPanel* panel() const { return panel_.get(); }

private:
    /// A panel may be replaced from within its own event handlers.
    struct Retire {
        void operator()(QuietPanel* panel) const;
    };

    std::unique_ptr<QuietPanel, Retire> panel_;
    std::unique_ptr<QuietPanel, Retire> fading_;
    Platform::Duration time_{};
    Platform::Delay dismissal_;
    std::optional<QString> queuedNotice_;
};

} // namespace Glimra
