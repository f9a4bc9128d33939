/*
 * Walks the components of the engine's objects and collects the sprite names that the catalogue
 * cannot find, in the order they are met.
 */
#include "platform/render/MissingArt.h"

#include <algorithm>

#include "platform/render/SpriteCatalog.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/UiGraphic.h"
#include "platform/scene/Engine.h"

namespace farm {

std::vector<std::string> missingArt(const Engine& engine, const SpriteCatalog& catalog) {
    std::vector<std::string> missing;
    // The linear search drops repeats while keeping first-use order, which a sorted set would
    // lose.
    auto note = [&](const std::string& name) {
        if (!name.empty() && !catalog.find(name) &&
            std::find(missing.begin(), missing.end(), name) == missing.end())
            missing.push_back(name);
    };
    for (const GameObject* o : engine.objects())
        for (const auto& c : o->components()) {
            // Only these two component types are examined, so another type that names art needs a
            // branch of its own here.
            if (auto* s = dynamic_cast<const SpriteRenderer*>(c.get())) note(s->sprite);
            else if (auto* i = dynamic_cast<const UiImage*>(c.get())) note(i->sprite);
        }
    return missing;
}

}  // namespace farm
