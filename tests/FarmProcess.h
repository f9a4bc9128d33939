#pragma once
// Runs the farm program as a player's session would: headless, on a data directory of the
// test's own, with a script. The program is the `farm` built beside the test binary. Used only
// by the tests in this folder.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/device/Log.h"
#include "platform/store/PrefStore.h"

namespace farm::testkit {

namespace fs = std::filesystem;

inline fs::path farmProgram() { return fs::read_symlink("/proc/self/exe").parent_path() / "farm"; }
inline fs::path testsDir() { return fs::path(FARM_DATA_DIR).parent_path() / "tests"; }

/// A temporary directory removed with the object.
struct TempDir {
    fs::path path;
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "farm-session-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
};

/// The "# args:" lines of a script, split into words.
inline std::vector<std::string> scriptArgs(const fs::path& script) {
    std::ifstream in(script);
    std::vector<std::string> args;
    for (std::string line; std::getline(in, line);)
        if (line.rfind("# args: ", 0) == 0) {
            std::istringstream words(line.substr(8));
            for (std::string w; words >> w;) args.push_back(w);
        }
    return args;
}

/// A running farm program whose standard output the test reads line by line.
class FarmProcess {
public:
    /// Starts `farm --headless --data-dir dataDir <args> --script script`, its standard error
    /// going to the file `errors`.
    FarmProcess(const fs::path& dataDir, std::vector<std::string> args, const fs::path& script,
                const fs::path& errors = "/dev/null")
        : FarmProcess(sessionArgs(dataDir, std::move(args), script), errors) {}
    /// Starts `farm <args>`.
    explicit FarmProcess(std::vector<std::string> args, const fs::path& errors = "/dev/null") {
        const fs::path program = farmProgram();
        if (!fs::exists(program))
            throw std::runtime_error(program.string() + " is missing: build the farm target");
        std::vector<std::string> argv{program.string()};
        argv.insert(argv.end(), args.begin(), args.end());
        int out[2];
        if (pipe(out) != 0) throw std::runtime_error("pipe failed");
        pid_ = fork();
        if (pid_ < 0) throw std::runtime_error("fork failed");
        if (pid_ == 0) {
            dup2(out[1], STDOUT_FILENO);
            const int err = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (err >= 0) dup2(err, STDERR_FILENO);
            close(out[0]);
            std::vector<char*> cargv;
            for (std::string& a : argv) cargv.push_back(a.data());
            cargv.push_back(nullptr);
            execv(cargv[0], cargv.data());
            _exit(127);
        }
        close(out[1]);
        out_ = fdopen(out[0], "r");
    }
    ~FarmProcess() {
        if (pid_ > 0 && !reaped_) {
            kill(pid_, SIGKILL);
            wait();
        }
        if (out_) fclose(out_);
    }
    FarmProcess(const FarmProcess&) = delete;
    FarmProcess& operator=(const FarmProcess&) = delete;

    /// The next line of output, false at its end.
    bool readLine(std::string& line) {
        line.clear();
        for (int c; (c = fgetc(out_)) != EOF;) {
            if (c == '\n') return true;
            line.push_back(char(c));
        }
        return !line.empty();
    }
    void killNow() { kill(pid_, SIGKILL); }
    void sendSignal(int signal) { kill(pid_, signal); }
    /// Waits for the program to end; its exit status, or -signal when a signal ended it.
    int wait() {
        int status = 0;
        while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {}
        reaped_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }

private:
    static std::vector<std::string> sessionArgs(const fs::path& dataDir,
                                                std::vector<std::string> args,
                                                const fs::path& script) {
        std::vector<std::string> all{"--headless", "--data-dir", dataDir.string()};
        all.insert(all.end(), args.begin(), args.end());
        all.insert(all.end(), {"--script", script.string()});
        return all;
    }

    pid_t pid_ = -1;
    FILE* out_ = nullptr;
    bool reaped_ = false;
};

/// Runs a script to its end; its exit status. Each output line goes to `onLine`.
inline int runFarm(const fs::path& dataDir, std::vector<std::string> args, const fs::path& script,
                   const std::function<void(const std::string&)>& onLine = {},
                   const fs::path& errors = "/dev/null") {
    FarmProcess p(dataDir, std::move(args), script, errors);
    for (std::string line; p.readLine(line);)
        if (onLine) onLine(line);
    return p.wait();
}

/// Everything the save in `dataDir` holds, read as the game reads it.
inline std::map<std::string, int> savedPrefs(const fs::path& dataDir) {
    Log log;
    std::vector<std::string> lines;
    log.captureInto(lines);
    std::string error;
    auto store = PrefStore::open(dataDir / "prefs.sqlite", log, &error);
    if (!store) throw std::runtime_error("the save does not open: " + error);
    const auto entries = store->entries();
    return {entries.begin(), entries.end()};
}

}  // namespace farm::testkit
