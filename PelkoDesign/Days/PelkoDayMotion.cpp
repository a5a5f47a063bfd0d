/*
 * Keeps an animated track for each block and now mark and steers it from one run of days to the
 * next. `moveTo()` turns the days into targets, picks a motion rule and sends blocks and marks
 * through the same retargeting, which reuses, adds or fades tracks. A track's target opacity tells
 * whether it is on its way out, its current opacity whether it is drawn. Tracks that have faded
 * out stay in the list, undrawn, until the next retargeting.
 */
#include "PelkoDesign/Days/PelkoDayMotion.h"

#include "PelkoDesign/Motion/PelkoValueMotion.h"

#include <bit>
#include <map>
#include <utility>

using PelkoMotion::Rule;

namespace {

constexpr double leavingDayOpacity = 0.42;

/// Orders dates by their bits, because a date that is NaN would break a map.
quint64 identityOf(PelkoDate day)
{
    return std::bit_cast<quint64>(day.time_since_epoch().count());
}

} // namespace

struct PelkoDayMotion::Track {
    PelkoDate day;
    PelkoAnimatedValue start;
    PelkoAnimatedValue end;
    PelkoAnimatedValue opacity;
    PelkoAnimatedValue gap;

    /// In place, but not yet to be seen.
    Track(PelkoComponent* owner, PelkoDate ofDay, const Piece& piece)
        : day(ofDay)
        , start(owner, piece.start)
        , end(owner, piece.end)
        , opacity(owner, 0)
        , gap(owner, piece.gap)
    {}

    void animateTo(const Piece& piece, const std::optional<PelkoAnimation>& animation)
    {
        start.animateTo(piece.start, animation);
        end.animateTo(piece.end, animation);
        opacity.animateTo(piece.opacity, animation);
        gap.animateTo(piece.gap, animation);
    }
};

PelkoDayMotion::PelkoDayMotion(PelkoComponent* owner)
    : owner_(owner)
{}

// Defined here because destroying the tracks needs the complete `Track`, which the header only
// declares.
PelkoDayMotion::~PelkoDayMotion() = default;

void PelkoDayMotion::moveTo(PelkoDayBlocks::Days days, double goal)
{
    const std::vector<PelkoDayBlocks::Block> blocks = PelkoDayBlocks::blocks(days, goal);
    Targets blockTargets;
    for (const PelkoDayBlocks::Block& block : blocks) {
        const bool isLast = identityOf(block.day) == identityOf(blocks.back().day);
        blockTargets.emplace_back(
            block.day, Piece{block.start, block.end, block.leaves ? leavingDayOpacity : 1, isLast ? 0.0 : 1.0});
    }
    Targets markTargets;
    // `showsNow()` can hold without any block, as with a goal of 0, so `blocks.back()` needs the
    // first check. All marks share one default date, so a new mark finds the old one's track and
    // slides along instead of fading.
    if (!blocks.empty() && PelkoDayBlocks::showsNow(days, goal))
        markTargets.emplace_back(PelkoDate(), Piece{.end = blocks.back().end, .opacity = 1});

    // Setting the same values again must not cut a running motion short.
    const double key = PelkoDayBlocks::motionKey(days, goal);
    // The key is stored even if nothing else has changed. Amounts of 2 and 4 that become 3 and 3
    // keep their total and thus the key, so the blocks change under the still rule.
    const bool isNewKey = std::exchange(key_, key) != key;
    if (blockTargets == blockTargets_ && markTargets == markTargets_)
        return;
    blockTargets_ = std::move(blockTargets);
    markTargets_ = std::move(markTargets);

    const Rule rule = isNewKey ? pelkoMotionRule(*owner_) : Rule::still;
    retarget(blocks_, blockTargets_, rule);
    retarget(marks_, markTargets_, rule);
}

std::vector<PelkoDayMotion::Piece> PelkoDayMotion::blocks() const
{
    return pieces(blocks_);
}

std::vector<PelkoDayMotion::Piece> PelkoDayMotion::nowMarks() const
{
    return pieces(marks_);
}

void PelkoDayMotion::retarget(Tracks& tracks, const Targets& targets, Rule rule)
{
    // The still rule drops every track, so that the targets below all start on new ones.
    std::erase_if(tracks, [rule](const auto& track) { return rule == Rule::still || track->opacity.value() <= 0; });
    // Holds plain pointers, which stay valid while `tracks` grows because each track has its own
    // allocation. Tracks already fading out are not entered: a day that returns gets a new track
    // while the old one finishes.
    std::multimap<quint64, Track*> unclaimed;
    for (const auto& track : tracks) {
        if (track->opacity.target() > 0)
            unclaimed.emplace(identityOf(track->day), track.get());
    }

    const auto animation = PelkoMotion::animation(rule);
    for (const auto& [day, piece] : targets) {
        // Only the moving rule matches days to their tracks. Under any other, surviving tracks
        // remain unclaimed and fade while new ones appear in place.
        const auto found = rule == Rule::moving ? unclaimed.find(identityOf(day)) : unclaimed.end();
        // Extracting takes a single track, so two targets with the same day never share one, and
        // what is left afterwards belongs to days that have gone.
        Track* const track = found != unclaimed.end()
                                 ? unclaimed.extract(found).mapped()
                                 : tracks.emplace_back(std::make_unique<Track>(owner_, day, piece)).get();
        track->animateTo(piece, animation);
    }
    // Only the opacity is retargeted; the ends carry on to where they were heading.
    for (const auto& [identity, track] : unclaimed)
        track->opacity.animateTo(0, animation);
}

std::vector<PelkoDayMotion::Piece> PelkoDayMotion::pieces(const Tracks& tracks)
{
    std::vector<Piece> result;
    for (const auto& track : tracks) {
        if (track->opacity.value() > 0)
            result.push_back({track->start.value(), track->end.value(), track->opacity.value(), track->gap.value()});
    }
    return result;
}
