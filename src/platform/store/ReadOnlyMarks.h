#pragma once
// Makes files and folders read-only for the length of a test, even for root (who ignores
// permission bits) by marking them immutable; ordinary users get the permission bits. Used
// only by *_test.cpp files.
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace farm::testkit {

/// Sets or clears write access to `target`; true when access() then agrees.
inline bool setWritable(const std::filesystem::path& target, bool writable) {
    namespace fs = std::filesystem;
    if (geteuid() != 0) {
        const fs::perms execute =
            fs::is_directory(target) ? fs::perms::owner_exec : fs::perms::none;
        std::error_code ec;
        fs::permissions(target, fs::perms::owner_read | execute |
                                    (writable ? fs::perms::owner_write : fs::perms::none),
                        fs::perm_options::replace, ec);
    } else if (int fd = ::open(target.c_str(), O_RDONLY); fd >= 0) {
        int flags = 0;
        if (ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags = writable ? flags & ~FS_IMMUTABLE_FL : flags | FS_IMMUTABLE_FL;
            ioctl(fd, FS_IOC_SETFLAGS, &flags);
        }
        ::close(fd);
    }
    return (::access(target.c_str(), W_OK) == 0) == writable;
}

/// What a test made read-only, made writable again when it ends.
class ReadOnlyMarks {
public:
    /// Why a test skips when add() fails.
    static constexpr const char* kCannot =
        "cannot make files read-only here (as root this needs the immutable flag: "
        "CAP_LINUX_IMMUTABLE and a file system that has it)";

    ReadOnlyMarks() = default;
    ReadOnlyMarks(const ReadOnlyMarks&) = delete;
    ReadOnlyMarks& operator=(const ReadOnlyMarks&) = delete;
    ~ReadOnlyMarks() { clear(); }

    /// False, with `target` left writable, where that cannot take effect.
    bool add(const std::filesystem::path& target) {
        if (!setWritable(target, false)) {
            setWritable(target, true);
            return false;
        }
        marked_.push_back(target);
        return true;
    }
    void clear() {
        std::erase_if(marked_, [](const std::filesystem::path& t) { return setWritable(t, true); });
    }

private:
    std::vector<std::filesystem::path> marked_;
};

}  // namespace farm::testkit
