/*
 * Fills in what FactoryBuilding asks of a one-recipe building: the recipe is read straight from
 * the fields the template set, and an idle tap leads through openIdle to chonloai, which fills the
 * panel from it. The animation and the smoke then follow the run, each skipped when its object is
 * absent.
 */
#include "game/factories/NhaMaySanXuat.h"

#include "platform/render/SpriteAnimator.h"
#include "platform/render/SpriteRenderer.h"

namespace farm {

void NhaMaySanXuat::Awake() {
    FactoryBuilding::Awake();
    mAni = gameObject().get<SpriteAnimator>();
}

std::optional<FactoryBuilding::Recipe> NhaMaySanXuat::recipe() const {
    return Recipe{group1_, idnow1, nbcanco1, group2_, idnow2, nbcanco2, idsp, timeptsp, exp,
                  ltyc1,   ltyc2,  imgloai};
}

// The smoke draws just above its own building, so buildings in front of it cover it.
void NhaMaySanXuat::arrived(int order) {
    if (GameObject* smoke = khoi.get())
        if (auto* s = smoke->get<SpriteRenderer>()) s->order = order + 1;
}

void NhaMaySanXuat::openIdle() {
    if (GameObject* panel = objchay.get()) panel->setActive(true);
    hideLater(objchay.get());
    chonloai();
}

void NhaMaySanXuat::chonloai() {
    // The dereference needs no check, since recipe() in this class returns a filled value on its
    // single path.
    fillPanel(*recipe());
    hideLater(objchay.get());
}

void NhaMaySanXuat::whileProducing() {
    if (mAni) mAni->play(FactoryBuilding::kWorkingClip);
    if (GameObject* smoke = khoi.get()) smoke->setActive(false);
}

void NhaMaySanXuat::finished() {
    if (mAni) mAni->play(FactoryBuilding::kIdleClip);
    if (GameObject* smoke = khoi.get()) smoke->setActive(true);
}

}  // namespace farm
