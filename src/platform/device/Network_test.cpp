// Reachability from the kernel's routing table.
#include "platform/device/Network.h"

#include <gtest/gtest.h>

#include <sstream>

namespace farm {
namespace {

constexpr const char* kHeader =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";

TEST(NetworkTest, ReachableOnlyWithADefaultRouteThatIsUp) {
    struct Case {
        const char* routes;
        bool expected;
    };
    const Case cases[] = {
        {"", false},
        {"eth0\t00000000\t0102A8C0\t0003\t0\t0\t100\t00000000\t0\t0\t0\n", true},
        // Only a local network, no default route.
        {"eth0\t0002A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\t0\t0\t0\n", false},
        // A default route that is down.
        {"eth0\t00000000\t0102A8C0\t0002\t0\t0\t100\t00000000\t0\t0\t0\n", false},
        {"eth0\t0002A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\t0\t0\t0\n"
         "wlan0\t00000000\t0102A8C0\t0003\t0\t0\t600\t00000000\t0\t0\t0\n",
         true},
        // Damaged lines are skipped, not fatal.
        {"eth0\t00000000\n"
         "eth0\t00000000\t0102A8C0\tzz\t0\t0\t100\t00000000\t0\t0\t0\n",
         false},
    };
    for (const Case& c : cases) {
        std::istringstream table(std::string(kHeader) + c.routes);
        EXPECT_EQ(hasDefaultRoute(table), c.expected) << c.routes;
    }
}

TEST(NetworkTest, MissingRouteTableMeansUnreachable) {
    EXPECT_FALSE(SystemNetwork("/nonexistent/route").reachable());
}

}  // namespace
}  // namespace farm
