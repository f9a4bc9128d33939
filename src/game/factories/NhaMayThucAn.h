#pragma once
// The feed mill (object kind 9): a production building with a list of recipes. A tap on the
// idle mill opens the recipe choice dialog; a recipe button chooses the recipe, stores it in
// the fourth field of the cell's record ("idcayruong") at once, and opens the production
// panel for it. Recipe k turns two crops into one unit of factory good k, the feed that
// animals with feed index k eat. A run restored after a reload takes its recipe from the
// record; a stored recipe the mill does not have leaves it idle. The wheel `ngoay` turns
// while the mill produces. The mill also drives the tutorial's feed-mill steps.
#include <string>
#include <vector>

#include "game/factories/FactoryBuilding.h"

namespace farm {

class SpriteAnimator;

class NhaMayThucAn final : public FactoryBuilding {
public:
    // ---- the recipes, one entry each, from the template ----------------------------------
    std::vector<std::string> ltyc1, ltyc2;  ///< pictures of input 1 and input 2
    std::vector<std::string> imgloai;       ///< picture of the output
    std::vector<int> nbcanco1, nbcanco2;    ///< amounts one run takes
    std::vector<int> idnow1, idnow2;        ///< the input crops
    std::vector<int> timeptsp;              ///< length of a run, seconds
    std::vector<int> expLt;                 ///< experience per finished run
    ObjectRef dailogchon;                   ///< the recipe choice dialog
    int idsp = 0;                           ///< the chosen recipe, also the output's index

    /// Takes the wheel, the first child; the whole tree is built.
    void Awake() override;

    /// Chooses recipe id and fills the production panel: the action of recipe button id.
    /// While a run counts down it only closes the dialog: the run keeps its recipe.
    void chonloai(int id);

    /// The number of recipes (the length the tables share).
    int recipeCount() const;
    GameObject* ngoay() const { return ngoay_.get(); }
    SpriteAnimator* wheel() const;

protected:
    std::optional<Recipe> recipe() const override;
    void arrived(int order) override;
    bool resumeRecipe() override;
    void openIdle() override;
    bool ignoresReleaseOverControl() const override { return true; }
    void whileProducing() override;
    void started() override;
    void finished() override;
    void beforeAutoHide() override;

private:
    bool hasRecipe(int id) const { return id >= 0 && id < recipeCount(); }
    ObjectRef ngoay_;
};

}  // namespace farm
