/*
 * Turns live scene objects into the JSON and text that scripts read. The dump walks the engine's
 * object list, skips what is not shown and builds one entry per object, taking picture and text
 * from helpers that look at enabled components. The text query shares one of these helpers but
 * also searches direct children, so a button can answer with its label's text while its own dump
 * entry has null.
 */
#include "platform/headless/ObjectDump.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/render/Ui.h"
#include "platform/render/UiButton.h"
#include "platform/render/UiGraphic.h"
#include "platform/render/UiRect.h"
#include "platform/render/WorldText.h"
#include "platform/scene/Engine.h"

namespace farm {

namespace {

nlohmann::json spriteOf(const GameObject& o) {
    if (auto* s = o.get<SpriteRenderer>(); s && s->enabled() && !s->sprite.empty()) return s->sprite;
    if (auto* i = o.get<UiImage>(); i && i->enabled() && !i->sprite.empty()) return i->sprite;
    return nullptr;
}

std::optional<std::string> ownText(const GameObject& o) {
    // An enabled but empty text still counts as found, so the search ends here with an empty
    // string.
    if (auto* t = o.get<UiText>(); t && t->enabled()) return t->text;
    if (auto* t = o.get<WorldText>(); t && t->enabled()) return t->text;
    return std::nullopt;
}

}  // namespace

std::optional<std::string> objectText(const GameObject& obj) {
    if (auto t = ownText(obj)) return t;
    // Only direct children are tried, in order, and a hidden one is passed over.
    for (const GameObject* child : obj.children())
        if (child->shown())
            if (auto t = ownText(*child)) return t;
    return std::nullopt;
}

nlohmann::json describeShownObjects(Engine& engine) {
    nlohmann::json list = nlohmann::json::array();
    for (GameObject* o : engine.objects()) {
        if (!o->shown()) continue;
        nlohmann::json entry = {{"name", o->name()}, {"names", o->names()}};
        if (o->get<UiRect>()) {
            auto rect = engine.ui().screenRect(*o);
            // Without a rectangle the control is still listed, at a default Vec2. With x 100 and w
            // 200 the centre x is 200.
            Vec2 c = rect ? Vec2{rect->x + rect->w / 2, rect->y + rect->h / 2} : Vec2{};
            entry["pos"] = {c.x, c.y};
            entry["screen"] = true;
        } else {
            Vec3 p = o->position();
            entry["pos"] = {p.x, p.y};
        }
        entry["sprite"] = spriteOf(*o);
        auto text = ownText(*o);
        entry["text"] = text ? nlohmann::json(*text) : nlohmann::json(nullptr);
        auto* button = o->get<UiButton>();
        entry["interactable"] = button ? nlohmann::json(button->clickable()) : nlohmann::json(nullptr);
        list.push_back(std::move(entry));
    }
    return list;
}

}  // namespace farm
