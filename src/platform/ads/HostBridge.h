#pragma once
// The host application's native layer: methods called by name with no arguments. On a phone
// the host is the application around the game (it shows adverts and banners, rates, shares,
// tests the connection, asks before exiting); on the desktop DesktopHostBridge does the
// nearest real thing. A name the host does not know is logged and answers the type's default.
#include <string>
#include <string_view>

namespace farm {

class HostBridge {
public:
    virtual ~HostBridge() = default;
    virtual void call(std::string_view method) = 0;
    virtual std::string callText(std::string_view method) = 0;
    virtual bool callBool(std::string_view method) = 0;
};

}  // namespace farm
