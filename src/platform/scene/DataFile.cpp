/*
 * Reads JSON into a shared document and hands out nodes that point into it, each with its path
 * from the root. Text is parsed with a check for repeated names; callers then step down through
 * find, at and items, which extend the path, and read values through the as and get methods, which
 * check type and range. What goes wrong is thrown as a DataError with file, path and reason, so a
 * message leads to the exact field.
 */
#include "platform/scene/DataFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>

namespace farm {

namespace {

using Json = nlohmann::ordered_json;

// An empty path means the whole document, and its part of the message is left out: "file: reason"
// against "file: /a/0: reason".
std::string joinMessage(const std::string& file, const std::string& path,
                        const std::string& reason) {
    return path.empty() ? file + ": " + reason : file + ": " + path + ": " + reason;
}

/// One JSON pointer token: "~" and "/" are escaped as the pointer syntax requires.
std::string escapeToken(std::string_view key) {
    // Built in one pass, so the "~" written for a "/" is not escaped again: "a/b~c" becomes
    // "a~1b~0c".
    std::string out;
    for (char c : key) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
    return out;
}

/// How a value is quoted in an error: scalars as written, containers by their type only.
std::string describeValue(const Json& j) {
    if (j.is_object()) return "an object";
    if (j.is_array()) return "an array";
    std::string text = j.dump();
    // A longer value is cut to its first 40 bytes, which makes 43 with the dots.
    constexpr std::size_t kMax = 40;
    if (text.size() > kMax) text = text.substr(0, kMax) + "...";
    return text;
}

std::string entries(std::size_t n) { return std::to_string(n) + (n == 1 ? " entry" : " entries"); }

/// Parser callback that rejects a repeated member name, which JSON would otherwise resolve by
/// silently keeping one of the two values.
class DuplicateKeyCheck {
public:
    explicit DuplicateKeyCheck(std::string file) : file_(std::move(file)) {}

    // Follows the parser through the text with one frame per open container, so a repeated name is
    // reported with its full path. In {"a":[{"b":1,"b":2}]} the frames' tokens are "", "a" and
    // "0", and the error names "/a/0/b".
    bool operator()(int, Json::parse_event_t event, Json& parsed) {
        using E = Json::parse_event_t;
        switch (event) {
        case E::key: {
            // A name comes up inside an object, whose start has already pushed a frame, so the
            // stack is not empty here.
            Frame& f = stack_.back();
            std::string key = parsed.get<std::string>();
            // The insert fails when the name was seen before in this same object. The DataError is
            // not a parse_error, so it passes the catch in parse() and keeps its path.
            if (!f.seen.insert(key).second)
                throw DataError(file_, path() + "/" + escapeToken(key), "duplicate field");
            f.pendingKey = escapeToken(key);
            break;
        }
        case E::object_start:
        case E::array_start: {
            // Taken before the push, while the top frame is still the parent. The root has no
            // parent and gets an empty token.
            std::string token = stack_.empty() ? "" : elementToken(stack_.back());
            stack_.push_back(Frame{event == E::array_start, 0, {}, {}, std::move(token)});
            break;
        }
        case E::object_end:
        case E::array_end:
            // Pop first: the container that just ended counts as an element of its parent, not of
            // itself.
            stack_.pop_back();
            countElement();
            break;
        case E::value: countElement(); break;
        }
        // Returning false would make the parser drop the value.
        return true;
    }

private:
    struct Frame {
        bool array;
        // Index of the element being read, when this is an array.
        std::size_t next;
        // Names as parsed, not escaped, since they are just compared with each other.
        std::set<std::string> seen;
        // Escaped already, so it goes into a path as it stands.
        std::string pendingKey;
        std::string token;  // this container's token within its parent
    };
    static std::string elementToken(const Frame& f) {
        return f.array ? std::to_string(f.next) : f.pendingKey;
    }
    // Objects need no count, because their elements are named by key. At the end of the root the
    // stack is empty.
    void countElement() {
        if (!stack_.empty() && stack_.back().array) ++stack_.back().next;
    }
    std::string path() const {
        std::string p;
        // Starts at 1 to skip the root, whose token is empty; the root's own path is "".
        for (std::size_t i = 1; i < stack_.size(); ++i) p += "/" + stack_[i].token;
        return p;
    }
    std::string file_;
    std::vector<Frame> stack_;
};

}  // namespace

// The base is built first, so the message is joined before the three strings are moved into the
// members.
DataError::DataError(std::string file, std::string path, std::string reason)
    : std::runtime_error(joinMessage(file, path, reason)),
      file_(std::move(file)),
      path_(std::move(path)),
      reason_(std::move(reason)) {}

// A bound at or past the limit of int counts as no bound and is left out of the text. From 1 up
// gives "a positive integer", 3 to 3 "the integer 3", and 1 to 5 "an integer from 1 to 5".
std::string IntRange::describe() const {
    constexpr long long kIntMin = std::numeric_limits<int>::min();
    constexpr long long kIntMax = std::numeric_limits<int>::max();
    if (min <= kIntMin && max >= kIntMax) return "an integer";
    if (max >= kIntMax) {
        if (min == 1) return "a positive integer";
        if (min == 0) return "a non-negative integer";
        return "an integer of at least " + std::to_string(min);
    }
    if (min <= kIntMin) return "an integer of at most " + std::to_string(max);
    if (min == max) return "the integer " + std::to_string(min);
    return "an integer from " + std::to_string(min) + " to " + std::to_string(max);
}

// ---- DataNode ---------------------------------------------------------------------------

void DataNode::fail(const std::string& reason) const { throw DataError(file(), path_, reason); }

// The token must be escaped by the caller. The node keeps a pointer to the value inside the
// document, not a copy.
DataNode DataNode::child(const Json& j, std::string_view token) const {
    return DataNode(doc_, &j, path_ + "/" + std::string(token));
}

// A missing field is reported at the path it would have had, not at its parent's.
DataNode DataNode::at(std::string_view key) const {
    if (auto found = find(key)) return *found;
    throw DataError(file(), path_ + "/" + escapeToken(key), "required field is missing");
}

// Empty means the name is absent. A field present with the value null gives a node, so the getters
// with a fallback then fail on its type instead of using the fallback.
std::optional<DataNode> DataNode::find(std::string_view key) const {
    if (!json_->is_object()) fail("expected an object, got " + describeValue(*json_));
    auto it = json_->find(std::string(key));
    if (it == json_->end()) return std::nullopt;
    return child(*it, escapeToken(key));
}

std::vector<std::string> DataNode::keys() const {
    if (!json_->is_object()) fail("expected an object, got " + describeValue(*json_));
    std::vector<std::string> out;
    // The ordered JSON type keeps the names in the order of the text, so allowOnly() reports the
    // first unknown one in it.
    for (const auto& item : json_->items()) out.push_back(item.key());
    return out;
}

void DataNode::allowOnly(std::initializer_list<std::string_view> names) const {
    for (const std::string& key : keys()) {
        bool known = false;
        for (std::string_view n : names) known = known || n == key;
        if (known) continue;
        std::string list;
        for (std::string_view n : names) list += (list.empty() ? "" : ", ") + std::string(n);
        throw DataError(file(), path_ + "/" + escapeToken(key),
                        "unknown field (expected one of: " + list + ")");
    }
}

std::vector<DataNode> DataNode::items(std::size_t minLen, std::size_t maxLen) const {
    if (!json_->is_array()) fail("expected an array, got " + describeValue(*json_));
    const std::size_t n = json_->size();
    if (n < minLen || n > maxLen) {
        // Words the limits by case: "3 entries" when both are equal, "at least 1 entry" without an
        // upper limit, otherwise "2 to 4 entries".
        std::string want;
        if (minLen == maxLen)
            want = entries(minLen);
        else if (maxLen == std::numeric_limits<std::size_t>::max())
            want = "at least " + entries(minLen);
        else
            want = std::to_string(minLen) + " to " + entries(maxLen);
        fail("expected an array of " + want + ", got " + std::to_string(n));
    }
    std::vector<DataNode> out;
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i) out.push_back(child((*json_)[i], std::to_string(i)));
    return out;
}

// Accepts whole numbers written as such; 1.0 is parsed as a floating-point value and is refused.
int DataNode::asInt(IntRange range) const {
    const Json& j = *json_;
    bool ok = false;
    long long v = 0;
    // Tested first because is_number_integer() is true for unsigned values too. One above the long
    // long maximum would not survive the conversion, so it is marked as failed.
    if (j.is_number_unsigned()) {
        const auto u = j.get<unsigned long long>();
        ok = u <= static_cast<unsigned long long>(std::numeric_limits<long long>::max());
        v = ok ? static_cast<long long>(u) : 0;
    } else if (j.is_number_integer()) {
        ok = true;
        v = j.get<long long>();
    }
    // The range never reaches past int, so a value inside it always fits.
    range.min = std::max<long long>(range.min, std::numeric_limits<int>::min());
    range.max = std::min<long long>(range.max, std::numeric_limits<int>::max());
    if (!ok || !range.contains(v))
        fail("expected " + range.describe() + ", got " + describeValue(j));
    return static_cast<int>(v);
}

// Both bounds are allowed values, and integers are accepted as numbers too.
double DataNode::asNumber(double min, double max) const {
    const Json& j = *json_;
    if (!j.is_number()) fail("expected a number, got " + describeValue(j));
    const double v = j.get<double>();
    if (v < min || v > max) {
        // A stream writes 0.5 as "0.5", where std::to_string would give "0.500000".
        std::ostringstream want;
        want << "expected a number from " << min << " to " << max << ", got " << describeValue(j);
        fail(want.str());
    }
    return v;
}

bool DataNode::asBool() const {
    if (!json_->is_boolean()) fail("expected true or false, got " + describeValue(*json_));
    return json_->get<bool>();
}

std::string DataNode::asString() const {
    if (!json_->is_string()) fail("expected a string, got " + describeValue(*json_));
    return json_->get<std::string>();
}

std::string DataNode::asText() const {
    std::string s = asString();
    if (s.empty()) fail("expected a non-empty string");
    return s;
}

int DataNode::getInt(std::string_view key, IntRange range) const { return at(key).asInt(range); }

// The range applies to a value found in the file; the fallback is returned unchecked.
int DataNode::getInt(std::string_view key, int fallback, IntRange range) const {
    auto node = find(key);
    return node ? node->asInt(range) : fallback;
}

double DataNode::getNumber(std::string_view key) const { return at(key).asNumber(); }

double DataNode::getNumber(std::string_view key, double fallback) const {
    auto node = find(key);
    return node ? node->asNumber() : fallback;
}

bool DataNode::getBool(std::string_view key) const { return at(key).asBool(); }

bool DataNode::getBool(std::string_view key, bool fallback) const {
    auto node = find(key);
    return node ? node->asBool() : fallback;
}

std::string DataNode::getString(std::string_view key) const { return at(key).asString(); }

std::string DataNode::getString(std::string_view key, std::string fallback) const {
    auto node = find(key);
    return node ? node->asString() : std::move(fallback);
}

std::string DataNode::getText(std::string_view key) const { return at(key).asText(); }

// ---- DataFile ---------------------------------------------------------------------------

DataFile DataFile::load(const std::filesystem::path& path) {
    return parse(readText(path), path.string());
}

std::string DataFile::readText(const std::filesystem::path& path) {
    // Binary mode keeps the bytes as they are, with no change of line endings.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw DataError(path.string(), "", std::string("cannot open the file: ") + std::strerror(errno));
    // Read to the end in large pieces: copying through the stream buffer goes a character at a
    // time, slow enough to show at a page's start, and a size found by seeking is not to be
    // trusted (a folder reports an enormous one).
    constexpr size_t kPiece = 64 * 1024;
    std::string text;
    size_t got = 0;
    do {
        // Makes room for a whole piece beyond what is held. A 70000-byte file takes two rounds,
        // 65536 and then 4464 bytes, and the short read ends the loop.
        text.resize(got + kPiece);
        in.read(text.data() + got, kPiece);
        got += static_cast<size_t>(in.gcount());
    } while (in);
    // Reaching the end also stops the loop, so a real read error is told apart by the bad bit.
    if (in.bad()) throw DataError(path.string(), "", "cannot read the file");
    // Cuts off the unused rest of the last piece: from 131072 back to 70000 in that case.
    text.resize(got);
    return text;
}

DataFile DataFile::parse(std::string_view text, std::string name) {
    auto doc = std::make_shared<DataDocument>();
    doc->name = std::move(name);
    try {
        // The check gets its own copy of the name for its errors.
        doc->json = Json::parse(text.begin(), text.end(), DuplicateKeyCheck(doc->name));
    } catch (const Json::parse_error& e) {
        // The library's message reads "[json.exception...] parse error at line L, column C: ...";
        // keep it from "line" on so the file name leads as in every other data error.
        const std::string what = e.what();
        const auto at = what.find("line ");
        throw DataError(doc->name, "", at == std::string::npos ? what : what.substr(at));
    }
    return DataFile(std::move(doc));
}

}  // namespace farm
