#pragma once
// The keys a program stores and the values each may hold, so that what a damaged or edited
// save hands it is caught where the store is read, and an import can refuse keys the program
// never writes. A key is a fixed text, or a fixed prefix followed by a decimal index written
// without leading zeros ("id12"). The store knows nothing of what the keys mean: the program
// lists them, each subsystem its own, in one table it gives the store.
#include <climits>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>

namespace farm {

struct KeyRange {
    std::string_view prefix;  ///< the fixed text
    int indexes = 0;          ///< 0: the key is the prefix alone; n > 0: prefix + 0 … n - 1
    int least = INT_MIN;      ///< lowest usable value, inclusive
    int most = INT_MAX;       ///< highest usable value, inclusive
    int safe = 0;             ///< what a stored value outside least … most reads as
    constexpr bool holds(int value) const { return value >= least && value <= most; }
};

class StoredRanges {
public:
    StoredRanges() = default;
    StoredRanges(std::initializer_list<KeyRange> ranges);

    /// Adds one shape. A prefix may appear once; an indexed prefix may not end in a digit
    /// (its index could not be told from it); `safe` must itself be in range.
    void add(const KeyRange& range);
    /// The shape `key` is of, or null for a key of no listed shape.
    const KeyRange* find(std::string_view key) const;
    /// The length of the longest key any shape makes.
    std::size_t longestKey() const { return longest_; }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const {
            return std::hash<std::string_view>{}(key);
        }
    };
    using Map = std::unordered_map<std::string, KeyRange, Hash, std::equal_to<>>;
    Map whole_;    // keys that are the prefix alone
    Map indexed_;  // by prefix
    std::size_t longest_ = 0;
};

}  // namespace farm
