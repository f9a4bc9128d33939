#pragma once
// The small panels that float over a production building or the feed mill: a canvas of the
// building's own, the production panel (both inputs with their have/need texts, an arrow and
// the run button showing the output) and, for the mill, the recipe choice dialog. Each panel
// follows its building on screen while the camera pans and zooms, and starts hidden.
#include <functional>
#include <string>
#include <vector>

#include "game/factories/FactoryBuilding.h"
#include "platform/scene/Engine.h"

namespace farm {

/// A canvas child of `building` for its panels.
GameObject& buildingCanvas(Engine& e, GameObject& building);

/// The production panel on `canvas`, over `building`; its controls are named after the
/// fields of `cls` that hold them ("NhaMaySanXuat1.btchay", ...), and wired into `owner`. The
/// run button calls `owner.ChaySanXuat()` and also answers to "<cls>.ChaySanXuat".
void productionPanel(Engine& e, GameObject& canvas, GameObject& building, const std::string& cls,
                     FactoryBuilding& owner);

/// One recipe as the choice dialog shows it: the output's picture and both inputs.
struct RecipeCard {
    std::string output;
    std::string input1, input2;
    int need1 = 0, need2 = 0;
};

/// The mill's recipe choice dialog on `canvas`, over `building`: one button per card, named
/// "NhaMayThucAn.chonloai[k]", calling `choose(k)`.
GameObject& recipeDialog(Engine& e, GameObject& canvas, GameObject& building,
                         const std::vector<RecipeCard>& cards, std::function<void(int)> choose);

}  // namespace farm
