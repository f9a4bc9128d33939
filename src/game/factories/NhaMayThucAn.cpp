/*
 * Gives the production building a choice of recipes held as parallel tables, with idsp naming the
 * row in use. chonloai sets idsp from a button and resumeRecipe sets it from the cell's record;
 * both test it against the tables first, and recipe() then packs that row for the base class. The
 * wheel's clips follow the run, while tutorial flags 10 to 14 decide which guide step is called at
 * each point.
 */
#include "game/factories/NhaMayThucAn.h"

#include <algorithm>
#include <exception>
#include <string>

#include "game/core/DaiLogMainHouse.h"
#include "game/core/ManagerGame.h"
#include "game/core/TutorialSteps.h"
#include "platform/device/Log.h"
#include "platform/render/SpriteAnimator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/PrefStore.h"

namespace farm {

namespace {

// The tutorial only guides: a step that fails must not stop the mill.
template <class Step>
void tutorialStep(Engine& e, Step step) {
    TutorialSteps* hd = TutorialSteps::Instance();
    if (!hd) return;
    try {
        // The step runs at once, before the caller goes on, so a lambda passed in may capture the
        // mill by pointer.
        step(*hd);
    } catch (const std::exception& ex) {
        e.log().warn("factories", std::string("a tutorial step failed: ") + ex.what());
    }
}

bool flagIs(int i, int value) { return TutorialSteps::flag(i) == value; }

}  // namespace

void NhaMayThucAn::Awake() {
    FactoryBuilding::Awake();
    ngoay_ = gameObject().child(0);
    closeOnBack(dailogchon.get());
}

SpriteAnimator* NhaMayThucAn::wheel() const {
    GameObject* w = ngoay_.get();
    return w ? w->get<SpriteAnimator>() : nullptr;
}

int NhaMayThucAn::recipeCount() const {
    // The shortest table sets the count, so an index below it is valid in all nine: with one table
    // of 4 entries and the others of 5, the recipes are 0 to 3.
    return int(std::min({ltyc1.size(), ltyc2.size(), imgloai.size(), nbcanco1.size(),
                         nbcanco2.size(), idnow1.size(), idnow2.size(), timeptsp.size(),
                         expLt.size()}));
}

std::optional<FactoryBuilding::Recipe> NhaMayThucAn::recipe() const {
    if (!hasRecipe(idsp)) return std::nullopt;
    const auto k = size_t(idsp);
    return Recipe{DaiLogMainHouse::kCrops, idnow1[k], nbcanco1[k], DaiLogMainHouse::kCrops,
                  idnow2[k], nbcanco2[k], idsp, timeptsp[k], expLt[k], ltyc1[k], ltyc2[k],
                  imgloai[k]};
}

void NhaMayThucAn::arrived(int order) {
    if (GameObject* w = ngoay_.get())
        if (auto* s = w->get<SpriteRenderer>()) s->order = order + 1;
    if (flagIs(14, 0)) tutorialStep(engine(), [](TutorialSteps& hd) { hd.batdailoghdnhamay(); });
}

bool NhaMayThucAn::resumeRecipe() {
    // Read without checks: a ManagerGame must exist and idme must be a valid cell index when this
    // is called.
    const int stored = ManagerGame::Instance()->idcayruong[size_t(idme)];
    if (!hasRecipe(stored)) {
        engine().log().warn("factories", "cell " + std::to_string(idme) + " holds unknown feed recipe " +
                                             std::to_string(stored) + "; the mill stays idle");
        return false;
    }
    // Assigned only after the test, so a refused record leaves the earlier choice in place.
    idsp = stored;
    return true;
}

void NhaMayThucAn::openIdle() {
    if (GameObject* dialog = dailogchon.get()) dialog->setActive(true);
    hideLater(dailogchon.get());
    if (flagIs(10, 0) && flagIs(11, 0))
        tutorialStep(engine(), [this](TutorialSteps& hd) { hd.hdchonthucan(gameObject()); });
}

void NhaMayThucAn::chonloai(int id) {
    if (!hasRecipe(id)) {
        engine().log().warn("factories", "no feed recipe " + std::to_string(id));
        return;
    }
    if (idgiaidoan == kProducing) {
        // A dialog still open from before the run: changing the recipe now would change what
        // the running run delivers.
        if (GameObject* dialog = dailogchon.get()) dialog->setActive(false);
        return;
    }
    idsp = id;
    // The live record and the store change together; for cell 12 the key is "idcayruong12". Off a
    // cell the choice lives in idsp alone.
    if (ManagerGame* mg = ManagerGame::Instance(); mg && onCell()) {
        mg->idcayruong[size_t(idme)] = id;
        engine().store().setInt("idcayruong" + std::to_string(idme), id);
    }
    if (GameObject* dialog = dailogchon.get()) dialog->setActive(false);
    // Ends the countdown openIdle began for the dialog, which is now closed, so that the panel
    // gets its own.
    stopHideTimer();
    hideLater(objchay.get());
    // id passed hasRecipe above and is now idsp, so recipe() holds a value here.
    fillPanel(*recipe());
    hideLater(objchay.get());
    // The two branches exclude each other, because flag 11 must be 0 for the first and 1 for the
    // second.
    if (flagIs(10, 1) && flagIs(11, 0)) {
        tutorialStep(engine(), [](TutorialSteps& hd) {
            hd.tathdchonthucan();
            hd.bathdsanxuat();
        });
    } else if (flagIs(11, 1) && flagIs(12, 0)) {
        tutorialStep(engine(), [](TutorialSteps& hd) { hd.bathdsanxuat(); });
    }
}

void NhaMayThucAn::whileProducing() {
    if (SpriteAnimator* w = wheel()) w->play(FactoryBuilding::kWorkingClip);
}

void NhaMayThucAn::started() {
    if (SpriteAnimator* w = wheel()) w->play(FactoryBuilding::kWorkingClip);
    if (flagIs(12, 1) && flagIs(13, 0))
        tutorialStep(engine(), [](TutorialSteps& hd) { hd.tathdsanxuat(); });
}

void NhaMayThucAn::finished() {
    if (SpriteAnimator* w = wheel()) w->play(FactoryBuilding::kIdleClip);
}

void NhaMayThucAn::beforeAutoHide() {
    // Two separate tests rather than an else: the second sees the flags as the first step leaves
    // them.
    if (flagIs(10, 1) && flagIs(11, 0))
        tutorialStep(engine(), [](TutorialSteps& hd) { hd.tathdchonthucan(); });
    if (flagIs(12, 1) && flagIs(13, 0))
        tutorialStep(engine(), [](TutorialSteps& hd) { hd.tathdsanxuat(); });
}

}  // namespace farm
