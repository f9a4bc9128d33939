/*
 * Sets the two private parts of a sorting key: the layer, looked up by name, and the front stamp,
 * which bringToFront() writes into the keys of a whole subtree.
 */
#include "platform/render/SortingKey.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldText.h"

namespace farm {

void SortingKey::setSortingLayer(std::string_view name) {
    for (size_t i = 0; i < kSortingLayers.size(); ++i)
        if (kSortingLayers[i] == name) {
            layer_ = int(i);
            return;
        }
    // Reached only when no name matched, so layer_ keeps its former value. The message spells out
    // the layer names and has to be changed along with kSortingLayers.
    throw std::invalid_argument("unknown sorting layer '" + std::string(name) +
                                "'; the layers are Default and move");
}

namespace {

// A sprite is itself a key, while a world text counts only if its optional key is set. The
// pointers lead into live components, so they must be used before any of those is removed.
void collectKeys(GameObject& obj, std::vector<SortingKey*>& out) {
    for (auto& c : obj.components()) {
        if (auto* sprite = dynamic_cast<SpriteRenderer*>(c.get())) out.push_back(sprite);
        else if (auto* text = dynamic_cast<WorldText*>(c.get()); text && text->sorting)
            out.push_back(&*text->sorting);
    }
    for (GameObject* child : obj.children()) collectKeys(*child, out);
}

}  // namespace

void bringToFront(GameObject& root) {
    // One stamp for the whole subtree: its renderers keep their order among themselves.
    const uint64_t front = root.engine().ui().nextFrontStamp();
    std::vector<SortingKey*> keys;
    collectKeys(root, keys);
    // The stamp is compared last, so it decides only between keys of equal layer and order.
    for (SortingKey* key : keys) key->front_ = front;
}

}  // namespace farm
