/*
 * Wraps SQLite's default file layer so that a test can make writes fail on demand. The constructor
 * registers the wrapper as the default, and databases opened after that get files that pair a
 * small header with the real layer's file. Each call is forwarded to that real file, except that
 * writes and growth of shared memory first look at one flag shared by all the files. Connections
 * opened through it must be closed before the object is destroyed, as their files point back to
 * it.
 */
#pragma once
// A disk that fills up and empties again, for tests: a SQLite file layer over the default one,
// made the default while it exists, whose writes fail as the real one's do on a full disk
// (a write gives SQLITE_FULL; growing the shared-memory file, "disk I/O error"). Used only
// by *_test.cpp files.
#include <sqlite3.h>

#include <atomic>
#include <cstddef>
#include <new>

namespace farm::testkit {

class FullDisk {
public:
    FullDisk() {
        // Looked up before registering; afterwards the default would be this wrapper, and calls
        // would forward to themselves.
        real_ = sqlite3_vfs_find(nullptr);
        // The copy keeps the default's other entries, such as deleting and checking for files, so
        // only opening is replaced.
        vfs_ = *real_;
        vfs_.zName = "full-disk";
        // SQLite allocates this many bytes per open file, so it must cover both the header and the
        // real file behind it.
        vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
        vfs_.pAppData = this;
        vfs_.xOpen = &FullDisk::open;
        sqlite3_vfs_register(&vfs_, 1);
    }
    ~FullDisk() {
        sqlite3_vfs_unregister(&vfs_);
        // Registering a layer that is already known just makes it the default again.
        sqlite3_vfs_register(real_, 1);
    }
    // SQLite holds the address of vfs_, so the object cannot be copied.
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    // Takes effect at once on files already open, since they read the flag through their disk
    // pointer; it is atomic so that another thread may be writing meanwhile.
    void setFull(bool full) { full_ = full; }

private:
    // Our file, with the default layer's own file right behind it.
    struct File {
        // Must stay the first member: SQLite passes a pointer to it, and of() casts that back to
        // File.
        sqlite3_file base;
        FullDisk* disk;
        sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    };
    static File& of(sqlite3_file* f) { return *reinterpret_cast<File*>(f); }
    static sqlite3_file* real(sqlite3_file* f) { return of(f).real(); }
    static bool full(sqlite3_file* f) { return of(f).disk->full_; }

    static int open(sqlite3_vfs* vfs, const char* name, sqlite3_file* f, int flags,
                    int* outFlags) {
        auto* disk = static_cast<FullDisk*>(vfs->pAppData);
        File& file = *new (f) File{{nullptr}, disk};
        // The real layer gets its own vfs, not the wrapper, because pAppData in the wrapper's copy
        // was replaced.
        const int rc = disk->real_->xOpen(disk->real_, name, file.real(), flags, outFlags);
        // SQLite calls close whenever pMethods is set, even after a failed open, so it is set only
        // if the real file has methods to forward to.
        if (file.real()->pMethods) file.base.pMethods = &kMethods;
        return rc;
    }

    // Every call goes to the default layer's file, but writes while the disk is full.
    static int close(sqlite3_file* f) { return real(f)->pMethods->xClose(real(f)); }
    static int read(sqlite3_file* f, void* p, int n, sqlite3_int64 at) {
        return real(f)->pMethods->xRead(real(f), p, n, at);
    }
    static int write(sqlite3_file* f, const void* p, int n, sqlite3_int64 at) {
        // Fails before touching the file, so its old bytes stay whole and can still be read.
        return full(f) ? SQLITE_FULL : real(f)->pMethods->xWrite(real(f), p, n, at);
    }
    static int truncate(sqlite3_file* f, sqlite3_int64 size) {
        return real(f)->pMethods->xTruncate(real(f), size);
    }
    static int sync(sqlite3_file* f, int flags) { return real(f)->pMethods->xSync(real(f), flags); }
    static int fileSize(sqlite3_file* f, sqlite3_int64* size) {
        return real(f)->pMethods->xFileSize(real(f), size);
    }
    static int lock(sqlite3_file* f, int level) { return real(f)->pMethods->xLock(real(f), level); }
    static int unlock(sqlite3_file* f, int level) {
        return real(f)->pMethods->xUnlock(real(f), level);
    }
    static int checkReserved(sqlite3_file* f, int* out) {
        return real(f)->pMethods->xCheckReservedLock(real(f), out);
    }
    static int fileControl(sqlite3_file* f, int op, void* arg) {
        return real(f)->pMethods->xFileControl(real(f), op, arg);
    }
    static int sectorSize(sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); }
    static int characteristics(sqlite3_file* f) {
        return real(f)->pMethods->xDeviceCharacteristics(real(f));
    }
    static int shmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
        // Mapping a region without extend needs no new space, so it still works on a full disk.
        if (extend && full(f)) return SQLITE_IOERR_SHMSIZE;
        return real(f)->pMethods->xShmMap(real(f), region, size, extend, out);
    }
    static int shmLock(sqlite3_file* f, int offset, int n, int flags) {
        return real(f)->pMethods->xShmLock(real(f), offset, n, flags);
    }
    static void shmBarrier(sqlite3_file* f) { real(f)->pMethods->xShmBarrier(real(f)); }
    static int shmUnmap(sqlite3_file* f, int deleteFlag) {
        return real(f)->pMethods->xShmUnmap(real(f), deleteFlag);
    }
    static int fetch(sqlite3_file* f, sqlite3_int64 at, int n, void** out) {
        return real(f)->pMethods->xFetch(real(f), at, n, out);
    }
    static int unfetch(sqlite3_file* f, sqlite3_int64 at, void* p) {
        return real(f)->pMethods->xUnfetch(real(f), at, p);
    }

    // Version 3 tells SQLite that the shared-memory and fetch entries are present. The order is
    // that of sqlite3_io_methods, and the forwarders call the real table without testing its
    // entries, so the default layer must provide them too.
    static constexpr sqlite3_io_methods kMethods{
        3,        &close,           &read,           &write,        &truncate,    &sync,
        &fileSize, &lock,           &unlock,         &checkReserved, &fileControl, &sectorSize,
        &characteristics, &shmMap,  &shmLock,        &shmBarrier,   &shmUnmap,    &fetch,
        &unfetch};

    sqlite3_vfs* real_;
    sqlite3_vfs vfs_;
    std::atomic<bool> full_ = false;
};

}  // namespace farm::testkit
