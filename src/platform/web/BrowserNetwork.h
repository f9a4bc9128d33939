#pragma once
// Network reachability in a web page: the browser's own online flag, read on each call.
#include "platform/device/Network.h"

namespace farm {

class BrowserNetwork final : public Network {
public:
    bool reachable() const override;
};

}  // namespace farm
