// Quit signals raise the flag; a second one ends the process. Each case runs in a child
// process so that handlers and flags do not leak into other tests.
#include "platform/device/QuitSignal.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace farm {
namespace {

// Exit codes of the child: 0 as expected, otherwise which check failed.
int runChild(int first, int second) {
    installQuitSignalHandlers();
    if (quitSignalled() || quitSignalNumber() != 0) return 1;
    raise(first);
    if (!quitSignalled()) return 2;
    if (quitSignalNumber() != first) return 4;
    raise(second);  // must end the process here
    return 3;
}

TEST(QuitSignalTest, FirstSignalRaisesTheFlagSecondEndsTheProcess) {
    const int pairs[][2] = {{SIGTERM, SIGTERM}, {SIGINT, SIGINT}, {SIGTERM, SIGINT},
                            {SIGINT, SIGTERM}};
    for (const auto& pair : pairs) {
        pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) _exit(runChild(pair[0], pair[1]));
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "signals " << pair[0] << ", " << pair[1]
                                         << ": child exited with check "
                                         << WEXITSTATUS(status) << " failing";
        EXPECT_EQ(WTERMSIG(status), pair[1]);
    }
}

}  // namespace
}  // namespace farm
