#pragma once
// Network reachability as the game asks it (may an advert load, should it hint at the
// connection). No traffic is ever sent to find out.
#include <filesystem>
#include <istream>

namespace farm {

class Network {
public:
    virtual ~Network() = default;
    virtual bool reachable() const = 0;
};

/// A fixed answer for `--network on|off` and tests; can be switched while running.
class FixedNetwork final : public Network {
public:
    explicit FixedNetwork(bool reachable) : reachable_(reachable) {}
    bool reachable() const override { return reachable_; }
    void set(bool reachable) { reachable_ = reachable; }

private:
    bool reachable_;
};

/// Reachable while the machine has a default route that is up, read from the kernel's IPv4
/// routing table on each call (routes come and go as networks do).
class SystemNetwork final : public Network {
public:
    explicit SystemNetwork(std::filesystem::path routeTable = "/proc/net/route")
        : routeTable_(std::move(routeTable)) {}
    bool reachable() const override;

private:
    std::filesystem::path routeTable_;
};

/// True if the table, in /proc/net/route's format (a header line, then "Iface Destination
/// Gateway Flags ..." with hexadecimal fields), holds a route to 0.0.0.0 flagged up.
bool hasDefaultRoute(std::istream& routeTable);

}  // namespace farm
