#pragma once

#include "PelkoDesign/Days/PelkoDayBlocks.h"
#include "PelkoDesign/Motion/PelkoAnimatedValue.h"

#include <memory>

/// The blocks of a day view on their way from one run of days to the next. A day that stays moves its ends; one that
/// comes or goes fades, and so does the now mark. Under reduced motion everything cross-fades in place.
class PelkoDayMotion {
public:
    /// A block or the now mark as it is to be drawn at this moment. The mark stands at `end`.
    struct Piece {
        double start = 0;
        double end = 0;
        double opacity = 0;
        /// How much of the gap between blocks follows this one: 1, or 0 for the last.
        double gap = 0;

        bool operator==(const Piece&) const = default;
    };

    explicit PelkoDayMotion(PelkoComponent* owner);
    ~PelkoDayMotion();

    void moveTo(PelkoDayBlocks::Days days, double goal);

    std::vector<Piece> blocks() const;
    /// At most one, but for a cross-fade.
    std::vector<Piece> nowMarks() const;

private:
    struct Track;
    using Tracks = std::vector<std::unique_ptr<Track>>;
    using Targets = std::vector<std::pair<PelkoDate, Piece>>;

    void retarget(Tracks& tracks, const Targets& targets, PelkoMotion::Rule rule);
    static std::vector<Piece> pieces(const Tracks& tracks);

    PelkoComponent* owner_;
    double key_ = 0;
    Targets blockTargets_;
    Targets markTargets_;
    Tracks blocks_;
    Tracks marks_;
};
