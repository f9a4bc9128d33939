#pragma once
// Named read-only views of game variables, for automation (`dump var`, `expect-var`) and
// tests. Components register what they expose; the platform adds the camera's.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace farm {

class Inspector {
public:
    using Getter = std::function<nlohmann::json()>;
    /// Registering a name again replaces it (a reloaded scene re-registers its variables).
    void add(std::string name, Getter get) { vars_[std::move(name)] = std::move(get); }
    void remove(const std::string& name) { vars_.erase(name); }
    std::optional<nlohmann::json> read(std::string_view name) const {
        auto it = vars_.find(name);
        if (it == vars_.end()) return std::nullopt;
        return it->second();
    }
    const std::map<std::string, Getter, std::less<>>& all() const { return vars_; }

private:
    std::map<std::string, Getter, std::less<>> vars_;
};

}  // namespace farm
