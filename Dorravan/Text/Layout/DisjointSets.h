#pragma once

#include <numeric>
#include <vector>

namespace Dorravan {

/// Sorts the numbers below a count into groups by joining pairs of them.
class DisjointSets {
public:
    explicit DisjointSets(size_t count)
        : parents_(count)
    {
        std::iota(parents_.begin(), parents_.end(), 0U);
    }

    /// The lowest number in the member's group.
    size_t root(size_t member)
    {
        while (parents_[member] != member)
            member = parents_[member] = parents_[parents_[member]];
        return member;
    }

    void join(size_t a, size_t b)
    {
        const size_t first = root(a);
        const size_t second = root(b);
        parents_[std::max(first, second)] = unsigned(std::min(first, second));
    }

    /// The items, one for each number, by group.
    template <typename Item>
    std::vector<std::vector<Item>> grouped(const std::vector<Item>& items)
    {
        std::vector<std::vector<Item>> groups;
        std::vector<unsigned> groupOfRoot(items.size());
        for (size_t index = 0; index < items.size(); ++index) {
            if (root(index) == index) {
                groupOfRoot[index] = unsigned(groups.size());
                groups.emplace_back();
            }
            groups[groupOfRoot[root(index)]].push_back(items[index]);
        }
        return groups;
    }

private:
    std::vector<unsigned> parents_;
};

} // namespace Dorravan
