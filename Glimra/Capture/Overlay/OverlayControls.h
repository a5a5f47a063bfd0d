#pragma once

#include "Glimra/Common/Painting.h"
#include "Glimra/Delivery/Output.h"
#include "Glimra/Marking/Model/MarkModel.h"
#include "Glimra/Marking/Model/SensitiveSearch.h"
#include "Platform/Clock.h"

namespace Glimra {

class HideOffer;
class MorePanel;
class ReadingChip;
class ToolStrip;

/// What floats around a shot while it is marked on the overlay: the tool strip, the reading chip, the More panel, and
/// the offer to hide what a search in the background has found.
class OverlayControls : public QObject {
    Q_OBJECT

public:
    static constexpr Shadow shadow{.opacity = 0.35, .radius = 14, .drop = 4};

    /// The controls are children of the overlay, and stay within its bounds.
    OverlayControls(QWidget& overlay, MarkModel& model, const Fennimor::Rect& bounds, bool isWindow);
    ~OverlayControls() override;

    /// Places the controls by the shot, and searches it anew.
    void showAround(const Fennimor::Rect& shot);
    /// Until the next `showAround`.
    void hide();
    void stopSearch();

    bool moreIsOpen() const;
    void closeMorePanel();
    /// From now on the chip says that Esc gives the shot up.
    void warnAboutMarks();

signals:
    void finishRequested(Glimra::DeliveryAction action);
    void closeRequested();
    void shadowToggleRequested();

private:
    void setMoreIsOpen(bool isOpen);
    void lookForSensitiveText();
    void showHideOffer(const Finds& finds);
    void dismissHideOffer();
    void place();

    QWidget& overlay_;
    MarkModel& model_;
    Fennimor::Rect bounds_;
    std::optional<Fennimor::Rect> shot_;
    bool isWarning_ = false;

    std::unique_ptr<ToolStrip> strip_;
    std::unique_ptr<ReadingChip> reading_;
    std::unique_ptr<MorePanel> panel_;
    std::unique_ptr<HideOffer> offer_;

    Platform::Delay searchPause_;
    Job search_;
};

} // namespace Glimra
