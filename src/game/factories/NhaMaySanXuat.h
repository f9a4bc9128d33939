#pragma once
// A production building with one fixed recipe (the bakery, the pastry shop, the dairy): a tap
// on it idle opens the production panel at once. NhaMaySanXuat1, 2 and 3 are this one
// building; they differ only in the warehouse group each input is taken from, which each
// passes in. While a run counts down the building's animation plays; when it ends the smoke
// `khoi` shows until the next run.
#include <string>

#include "game/factories/FactoryBuilding.h"

namespace farm {

class SpriteAnimator;

class NhaMaySanXuat : public FactoryBuilding {
public:
    // ---- the recipe, from the template ---------------------------------------------------
    std::string ltyc1, ltyc2;     ///< pictures of input 1 and input 2
    std::string imgloai;          ///< picture of the output, shown on the run button
    int nbcanco1 = 0, nbcanco2 = 0;  ///< amounts one run takes
    int timeptsp = 0;             ///< length of a run, seconds
    int idsp = 0;                 ///< the output, a factory good
    int exp = 0;                  ///< experience per finished run
    int idnow1 = 0, idnow2 = 0;   ///< the inputs, in their groups
    ObjectRef khoi;               ///< smoke, shown after a run finishes

    /// Takes the building's animation; the whole tree is built.
    void Awake() override;

    /// Fills and shows the production panel.
    void chonloai();

    /// The warehouse groups of input 1 and input 2 (DaiLogMainHouse::kCrops, ...).
    int group1() const { return group1_; }
    int group2() const { return group2_; }
    SpriteAnimator* animation() const { return mAni; }

protected:
    NhaMaySanXuat(int group1, int group2) : group1_(group1), group2_(group2) {}

    std::optional<Recipe> recipe() const override;
    void arrived(int order) override;
    void openIdle() override;
    void whileProducing() override;
    void finished() override;

private:
    const int group1_, group2_;
    SpriteAnimator* mAni = nullptr;
};

}  // namespace farm
