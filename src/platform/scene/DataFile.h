#pragma once
// Reading JSON data files with errors that point at the offending value.
//
// Every accessor checks what it reads and, on a mismatch, throws DataError whose message is
// "<file>: <JSON pointer>: <reason>", e.g.
//   data/content/crops.json: /crops/3/growSeconds: expected a positive integer, got -5
// Parse errors name the line and column instead of a pointer. Nothing here knows what the
// data means: callers state what they require and the node reports where it fails.
#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace farm {

/// The one error type of data loading: a file, a place in it and what is wrong there.
class DataError : public std::runtime_error {
public:
    /// `path` is a JSON pointer ("" for the whole file, or when the file could not be parsed).
    DataError(std::string file, std::string path, std::string reason);
    const std::string& file() const { return file_; }
    const std::string& path() const { return path_; }
    const std::string& reason() const { return reason_; }

private:
    std::string file_, path_, reason_;
};

/// An inclusive range of accepted integers, with the words used when a value falls outside.
struct IntRange {
    long long min = std::numeric_limits<int>::min();
    long long max = std::numeric_limits<int>::max();

    static IntRange any() { return {}; }
    static IntRange positive() { return {1, std::numeric_limits<int>::max()}; }
    static IntRange nonNegative() { return {0, std::numeric_limits<int>::max()}; }
    static IntRange between(long long lo, long long hi) { return {lo, hi}; }
    bool contains(long long v) const { return v >= min && v <= max; }
    /// "a positive integer", "an integer from 2 to 5", ...
    std::string describe() const;
};

/// A parsed document: the name it is reported under and its values.
struct DataDocument {
    std::string name;
    nlohmann::ordered_json json;
};

/// A checked view of one value inside a loaded file. Cheap to copy; keeps its document alive.
class DataNode {
public:
    const std::string& file() const { return doc_->name; }
    /// JSON pointer of this value ("" for the root).
    const std::string& path() const { return path_; }
    const nlohmann::ordered_json& json() const { return *json_; }

    /// Throws DataError for this value with the given reason.
    [[noreturn]] void fail(const std::string& reason) const;

    // ---- objects ----------------------------------------------------------------------
    /// The member `key`; fails when this is not an object or the member is missing.
    DataNode at(std::string_view key) const;
    /// The member `key`, or nothing when it is absent (fails when this is not an object).
    std::optional<DataNode> find(std::string_view key) const;
    /// Member names in file order.
    std::vector<std::string> keys() const;
    /// Fails on the first member whose name is not listed: catches misspelt optional fields.
    void allowOnly(std::initializer_list<std::string_view> names) const;

    // ---- arrays -----------------------------------------------------------------------
    /// The elements of an array whose length lies in [minLen, maxLen].
    std::vector<DataNode> items(std::size_t minLen = 0,
                                std::size_t maxLen = std::numeric_limits<std::size_t>::max()) const;
    /// An array of exactly `len` elements.
    std::vector<DataNode> itemsExactly(std::size_t len) const { return items(len, len); }

    // ---- scalars ----------------------------------------------------------------------
    int asInt(IntRange range = IntRange::any()) const;
    double asNumber(double min = -std::numeric_limits<double>::max(),
                    double max = std::numeric_limits<double>::max()) const;
    bool asBool() const;
    std::string asString() const;
    /// A string that is not empty.
    std::string asText() const;

    // ---- members in one call ----------------------------------------------------------
    // The forms with a fallback make the member optional; a present member is still checked.
    int getInt(std::string_view key, IntRange range = IntRange::any()) const;
    int getInt(std::string_view key, int fallback, IntRange range) const;
    double getNumber(std::string_view key) const;
    double getNumber(std::string_view key, double fallback) const;
    bool getBool(std::string_view key) const;
    bool getBool(std::string_view key, bool fallback) const;
    std::string getString(std::string_view key) const;
    std::string getString(std::string_view key, std::string fallback) const;
    std::string getText(std::string_view key) const;

private:
    friend class DataFile;
    DataNode(std::shared_ptr<const DataDocument> doc, const nlohmann::ordered_json* json,
             std::string path)
        : doc_(std::move(doc)), json_(json), path_(std::move(path)) {}
    DataNode child(const nlohmann::ordered_json& j, std::string_view token) const;

    std::shared_ptr<const DataDocument> doc_;
    const nlohmann::ordered_json* json_;
    std::string path_;
};

/// A parsed data file. Member order is kept as written, so tables read in file order.
class DataFile {
public:
    /// Reads and parses `path`; throws DataError when it cannot be read or is not valid JSON.
    static DataFile load(const std::filesystem::path& path);
    /// Parses `text` as if it were the file `name` (tests and generated data).
    static DataFile parse(std::string_view text, std::string name);
    /// The whole of `path` as bytes; throws DataError naming the file when it cannot be read.
    static std::string readText(const std::filesystem::path& path);

    const std::string& name() const { return doc_->name; }
    DataNode root() const { return DataNode(doc_, &doc_->json, ""); }

private:
    explicit DataFile(std::shared_ptr<const DataDocument> doc) : doc_(std::move(doc)) {}
    std::shared_ptr<const DataDocument> doc_;
};

}  // namespace farm
