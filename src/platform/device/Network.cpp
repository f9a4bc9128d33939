/*
 * Judges reachability by scanning a routing table for a default route that is up. SystemNetwork
 * reopens its file on each call, while hasDefaultRoute takes any stream, so tests can feed it
 * text.
 */
#include "platform/device/Network.h"

#include <fstream>
#include <sstream>
#include <string>

namespace farm {

bool hasDefaultRoute(std::istream& routeTable) {
    constexpr unsigned long kRouteUp = 0x1;  // RTF_UP
    std::string line;
    std::getline(routeTable, line);  // header
    while (std::getline(routeTable, line)) {
        std::istringstream fields(line);
        std::string iface, destination, gateway, flags;
        // Needs only the first four columns; shorter or blank lines are skipped.
        if (!(fields >> iface >> destination >> gateway >> flags)) continue;
        if (destination != "00000000") continue;
        // Flags is hexadecimal; a malformed field simply does not count as up.
        try {
            // Flags 0003 has the up bit, 0002 does not; the scan then goes on to later routes.
            if (std::stoul(flags, nullptr, 16) & kRouteUp) return true;
        } catch (const std::exception&) {
        }
    }
    return false;
}

bool SystemNetwork::reachable() const {
    std::ifstream table(routeTable_);
    return table && hasDefaultRoute(table);
}

}  // namespace farm
