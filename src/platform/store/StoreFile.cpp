/*
 * Opens a preference store without writing to it and turns its rows into checked key and value
 * pairs. openStoreReadOnly picks the open mode from what the folder and the log beside the file
 * allow, and passes it to SQLite in a URI. A statement from prepareStatement must be stepped to a
 * row by the caller before readStoreRow can take it. Faults in a row come back as text, with the
 * key made printable.
 */
#include "platform/store/StoreFile.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <limits>
#include <system_error>

namespace farm {

namespace fs = std::filesystem;

// The v2 close waits for statements still open on the handle, so the two smart pointers may be
// destroyed in either order.
void SqliteClose::operator()(sqlite3* db) const { sqlite3_close_v2(db); }
void SqliteFinalize::operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }

fs::path folderOf(const fs::path& file) {
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

bool canWriteStore(const fs::path& file) {
    if (::access(folderOf(file).c_str(), W_OK) != 0) return false;
    // ENOENT means the file is yet to be created, which the folder check above has already
    // allowed.
    return ::access(file.c_str(), W_OK) == 0 || errno == ENOENT;
}

namespace {

// A file URI for `file`: the characters a URI gives a meaning to are escaped, so a folder
// named "a?mode=rwc" stays a folder name. The empty authority keeps a path that begins with
// "//" a path.
std::string fileUri(const fs::path& file) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::error_code ec;
    // A relative path would have its first part read as the URI's authority.
    fs::path absolute = fs::absolute(file, ec);
    std::string uri = "file://";
    // Bytes are unsigned so that those above 0x7f pass through unescaped; '?' (0x3f) becomes
    // "%3F".
    for (unsigned char c : (ec ? file : absolute).string()) {
        if (c == '%' || c == '?' || c == '#' || c < 0x20 || c == 0x7f) {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 15];
        } else {
            uri += static_cast<char>(c);
        }
    }
    return uri;
}

}  // namespace

SqlitePtr openStoreReadOnly(const fs::path& file, bool diskFull) {
    fs::path wal = file;
    wal += "-wal";
    std::error_code ec;
    const bool noNewFiles = diskFull || ::access(folderOf(file).c_str(), W_OK) != 0;
    // An empty log (a full disk lets SQLite create one, not write it) holds nothing.
    const bool logHoldsNothing = !fs::exists(wal, ec) || fs::file_size(wal, ec) == 0;
    // An immutable open ignores the log, so rows still held in a non-empty one would be missed.
    const bool immutable = noNewFiles && logHoldsNothing;
    const std::string uri = fileUri(file) + (immutable ? "?mode=ro&immutable=1" : "?mode=ro");
    sqlite3* raw = nullptr;
    sqlite3_open_v2(uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    return SqlitePtr(raw);
}

StatementPtr prepareStatement(sqlite3* db, const char* sql) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    return StatementPtr(stmt);
}

std::string readStoreRow(sqlite3_stmt* select, std::string* key, int* value) {
    // The type is checked before the text is fetched, since fetching may convert the value.
    if (sqlite3_column_type(select, 0) != SQLITE_TEXT) return "a row whose key is not text";
    key->assign(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)),
                static_cast<std::size_t>(sqlite3_column_bytes(select, 0)));
    if (sqlite3_column_type(select, 1) != SQLITE_INTEGER)
        return "key " + printableKey(*key) + ": value is not an integer";
    // Read as 64 bits first, so 2147483648 is reported and not wrapped to a negative int.
    const sqlite3_int64 stored = sqlite3_column_int64(select, 1);
    if (stored < std::numeric_limits<int>::min() || stored > std::numeric_limits<int>::max())
        return "key " + printableKey(*key) + ": value " + std::to_string(stored) +
               " is out of range";
    *value = static_cast<int>(stored);
    return {};
}

std::string printableKey(std::string_view key) {
    static constexpr char kHex[] = "0123456789abcdef";
    constexpr std::size_t kShown = 64;  // a huge key from a damaged file stays a short line
    std::string out = "\"";
    // The limit counts key bytes before escaping: a 70-byte key shows 64, then "... (70 bytes)".
    for (unsigned char c : key.substr(0, kShown)) {
        if (c < 0x20 || c == 0x7f || c == '"' || c == '\\') {
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    out += '"';
    if (key.size() > kShown) out += "... (" + std::to_string(key.size()) + " bytes)";
    return out;
}

}  // namespace farm
