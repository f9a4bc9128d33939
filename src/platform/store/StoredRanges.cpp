/*
 * Holds the shapes of the keys that may be stored and matches a key against them. Adding a shape
 * files it in one of two maps, by its full text or by the prefix before its index, and raises the
 * length of the longest possible key. A lookup checks that length first, then tries the full text,
 * and last splits off the trailing digits and checks them against the prefix's count.
 */
#include "platform/store/StoredRanges.h"

#include <cassert>
#include <charconv>

namespace farm {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t digitsIn(int n) { return std::to_string(n).size(); }

}  // namespace

StoredRanges::StoredRanges(std::initializer_list<KeyRange> ranges) {
    for (const KeyRange& range : ranges) add(range);
}

void StoredRanges::add(const KeyRange& range) {
    assert(range.holds(range.safe) && "a key's safe value must lie in its range");
    assert(range.indexes >= 0 && "indexes counts the keys of an indexed prefix");
    assert((range.indexes == 0 || (!range.prefix.empty() && !isDigit(range.prefix.back()))) &&
           "an indexed prefix that ends in a digit could not be told from its index");
    Map& map = range.indexes > 0 ? indexed_ : whole_;
    // The map copies the prefix for its key, but the stored KeyRange still views the caller's
    // text, which must outlive the table.
    [[maybe_unused]] const bool added = map.emplace(std::string(range.prefix), range).second;
    assert(added && "each prefix is listed once, in one table");
    // For "id" with 256 indexes the last key is "id255": 2 + 3 = 5.
    const std::size_t length =
        range.prefix.size() + (range.indexes > 0 ? digitsIn(range.indexes - 1) : 0);
    if (length > longest_) longest_ = length;
}

const KeyRange* StoredRanges::find(std::string_view key) const {
    // Keeps a huge key from being hashed or scanned.
    if (key.size() > longest_) return nullptr;
    if (auto it = whole_.find(key); it != whole_.end()) return &it->second;
    // "id12" splits at 2, into "id" and "12".
    std::size_t split = key.size();
    while (split > 0 && isDigit(key[split - 1])) --split;
    const std::string_view digits = key.substr(split);
    // "id07" is not the key of cell 7: the game writes no leading zeros.
    if (digits.empty() || (digits.size() > 1 && digits[0] == '0')) return nullptr;
    auto it = indexed_.find(key.substr(0, split));
    if (it == indexed_.end()) return nullptr;
    int index = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // An index too large for int comes back as an error; with 256 indexes, 255 passes and 256 does
    // not.
    if (ec != std::errc() || index >= it->second.indexes) return nullptr;
    return &it->second;
}

}  // namespace farm
