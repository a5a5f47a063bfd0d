/*
 * Finds how far the content moved between two signatures, and which rows stood still.
 * verifyShift() first rules out an unchanged frame, then trims the rows that stayed from both
 * ends, which leaves the moving band. Within it, findShift() lets equal hashes vote for a
 * distance, which is fast but coarse. The winner counts only once agreementAt() has compared the
 * actual values of the rows it would bring together.
 */
#include "Fennimor/Scrolling/ShiftSearch.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace Fennimor {
namespace {

// In units of luma and chroma, per cell mean.
constexpr float valueTolerance = 3;
constexpr double shareOfRowsThatStayed = 0.97;
constexpr double shareOfRowsThatConfirm = 0.6;
constexpr int fewestRowsThatConfirm = 2;
constexpr int lowestMovingBand = 4;
/// A hash that more rows share belongs to a repeated pattern, which would vote for many shifts.
constexpr int mostRowsPerHash = 12;

// The chroma and every one of the cells must be close; one cell that is off by more than the
// tolerance makes the segments differ.
bool agree(const Signature::Segment& a, const Signature::Segment& b)
{
    const auto isClose = [](float first, float second) { return std::abs(first - second) <= valueTolerance; };
    return isClose(a.chroma, b.chroma) && std::ranges::equal(a.lumas, b.lumas, isClose);
}

/// Plain segments must all agree; of the others three in four, which leaves room for a scroll bar or a side panel.
bool rowsAgree(std::span<const Signature::Segment> a, std::span<const Signature::Segment> b)
{
    int compared = 0;
    int agreeing = 0;
    for (size_t index = 0; index < a.size(); ++index) {
        const bool agrees = agree(a[index], b[index]);
        if (!a[index].isUniform || !b[index].isUniform) {
            ++compared;
            agreeing += agrees;
        } else if (!agrees) {
            return false;
        }
    }
    // Of 5 compared segments 4 are enough (16 >= 15) and 3 are not (12 < 15). Where all are plain,
    // 0 >= 0 lets the row pass.
    return 4 * agreeing >= 3 * compared;
}

struct Agreement {
    int considered = 0;
    int passing = 0;

    // True when no row was considered. Two frames without any informative row thus count as
    // unchanged, and a caller that needs evidence has to check `considered` itself.
    bool reaches(double share) const { return passing >= share * considered; }
};

/// Over the rows that show something and lie in the band both before and after the shift.
Agreement agreementAt(const Signature& reference, const Signature& frame, const StitchMatch& match)
{
    Agreement agreement;
    const auto [shift, top, bottom] = match;
    // Keeps both y and y + shift inside the band. For a band from 10 to 90, a shift of 20 compares
    // frame rows 10 to 69, and a shift of -20 rows 30 to 89.
    for (int y = std::max(top, top - shift); y < std::min(bottom, bottom - shift); ++y) {
        if (frame.isInformative(y) || reference.isInformative(y + shift)) {
            ++agreement.considered;
            agreement.passing += rowsAgree(frame.row(y), reference.row(y + shift));
        }
    }
    return agreement;
}

template <typename Visit>
void forEachHash(const Signature& signature, int top, int bottom, Visit visit)
{
    for (int y = top; y < bottom; ++y) {
        for (int segment = 0; segment < signature.segments(); ++segment) {
            // Plain segments look alike in many rows and would say nothing about the distance.
            if (signature.row(y)[segment].isUniform)
                continue;
            for (const quint64 hash : signature.hashes(y, segment))
                visit(hash, y);
        }
    }
}

/// The rows that have each hash. Flat, since a map of lists would spend most of a frame's time allocating.
class RowIndex {
public:
    // A power of two, so that find() can wrap with a mask, and at least twice the entries, so that
    // probing always meets a free slot. No more than `mostEntries` may be inserted.
    explicit RowIndex(size_t mostEntries)
        : slots_(std::bit_ceil(2 * mostEntries))
    {
        entries_.reserve(mostEntries);
    }

    void insert(quint64 hash, int row)
    {
        Slot& slot = slots_[find(hash)];
        // The entry links to the row that was newest until now, so it has to be stored before the
        // slot is overwritten.
        entries_.push_back({row, slot.newest});
        slot = {hash, int(entries_.size()) - 1, slot.count + 1};
    }

    template <typename Visit>
    void forEachRowUnlessRepeated(quint64 hash, Visit visit) const
    {
        // For an unknown hash this is a free slot, whose list is empty, so nothing is visited.
        const Slot& slot = slots_[find(hash)];
        if (slot.count > mostRowsPerHash)
            return;
        for (int entry = slot.newest; entry != none; entry = entries_[entry].previous)
            visit(entries_[entry].row);
    }

private:
    static constexpr int none = -1;

    struct Slot {
        quint64 hash = 0;
        int newest = none;
        int count = 0;
    };
    struct Entry {
        int row;
        int previous;
    };

    size_t find(quint64 hash) const
    {
        const size_t mask = slots_.size() - 1;
        size_t index = hash & mask;
        // The count marks a slot as taken, not the hash, since 0 is a possible hash too.
        while (slots_[index].count > 0 && slots_[index].hash != hash)
            index = (index + 1) & mask;
        return index;
    }

    std::vector<Slot> slots_;
    std::vector<Entry> entries_;
};

/// Every half segment that is found again in the reference votes for the distance between the two rows.
std::optional<int> findShift(const Signature& reference, const Signature& frame, int top, int bottom)
{
    const int band = bottom - top;
    RowIndex index(size_t(band) * reference.segments() * 2);
    forEachHash(reference, top, bottom, [&](quint64 hash, int y) { index.insert(hash, y); });

    // Distances run from -(band - 1) to band - 1, and adding the band makes them valid indexes. In
    // a band of 80, reference row 50 and frame row 30 vote at 20 + 80 = 100, which is turned back
    // into 20 below. Of equal counts the lowest distance wins.
    std::vector<int> votes(2 * size_t(band) + 1);
    forEachHash(frame, top, bottom, [&](quint64 hash, int y) {
        index.forEachRowUnlessRepeated(hash, [&](int referenceRow) { ++votes[referenceRow - y + band]; });
    });
    const auto winner = std::ranges::max_element(votes);
    if (*winner == 0)
        return std::nullopt;
    return int(winner - votes.begin()) - band;
}

} // namespace

std::variant<StitchMatch, StitchOutcome> verifyShift(const Signature& reference, const Signature& frame)
{
    StitchMatch match{.shift = 0, .top = 0, .bottom = frame.rows()};
    if (agreementAt(reference, frame, match).reaches(shareOfRowsThatStayed))
        return StitchOutcome::unchanged;

    const auto stayed = [&](int y) { return rowsAgree(frame.row(y), reference.row(y)); };
    // Plain rows at the edge of the moving content that look the same in both frames are trimmed
    // as well, so the band can be smaller than the area that scrolls.
    while (match.top < match.bottom && stayed(match.top))
        ++match.top;
    while (match.bottom > match.top && stayed(match.bottom - 1))
        --match.bottom;
    if (match.bottom - match.top < lowestMovingBand)
        return StitchOutcome::unchanged;

    const std::optional<int> shift = findShift(reference, frame, match.top, match.bottom);
    if (!shift)
        return StitchOutcome::lostTrack;
    if (*shift == 0)
        return StitchOutcome::unchanged;

    match.shift = *shift;
    const Agreement agreement = agreementAt(reference, frame, match);
    // The least count matters for large shifts, where few rows overlap or none, and a share alone
    // would be reached by nothing.
    if (agreement.considered < fewestRowsThatConfirm || !agreement.reaches(shareOfRowsThatConfirm))
        return StitchOutcome::lostTrack;
    return match;
}

} // namespace Fennimor
