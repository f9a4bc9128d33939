#pragma once
// Parts that the farm's dialogs (shop, warehouse) share: a title ribbon across the top edge,
// a round close button on the corner, labelled buttons, a price with its coin, and button
// actions bound to a component that may be gone by the time the button is tapped.
#include <functional>
#include <string>

#include "game/core/UiBuild.h"

namespace farm::uibuild {

/// Calls `op(args...)` on `c` when run, or nothing once c's object is destroyed.
template <class C, class... P, class... A>
std::function<void()> bound(C& c, void (C::*op)(P...), A... args) {
    return [ref = ComponentRef<C>(&c), op, args...] {
        if (C* target = ref.get()) (target->*op)(args...);
    };
}

/// The red ribbon with `title` across the top edge of `panel`.
GameObject& titleRibbon(Engine& e, GameObject& panel, const std::string& title);

/// A round close button standing on the top-right corner of `panel`.
GameObject& closeButton(Engine& e, std::string name, GameObject& panel,
                        std::function<void()> onClick);

/// A button of `sprite` (a 9-sliced button look) with a centred label.
GameObject& labelButton(Engine& e, std::string name, GameObject& parent, Vec2 anchor, Vec2 pos,
                        Vec2 size, const char* sprite, const std::string& label, float px,
                        std::function<void()> onClick);

/// A dark pill with a coin and `price`, centred at the bottom of `parent`; returns the text.
UiText& pricePill(Engine& e, GameObject& parent, int price, Vec2 size);

}  // namespace farm::uibuild
