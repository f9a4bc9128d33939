/*
 * Turns presses on a ground cell into selecting and placing. A press starts a 0.2 s timer; if it
 * runs out, khoa drops and the release only arms the cell again. A quick release either selects
 * the cell through ManagerGame::selectObj or, when it is already selected, has InsSp pay for and
 * create the object. The mode comes from ManagerGame's idstt, and the cell writes its own id
 * record after a successful placing.
 */
#include "game/core/LuoiCS.h"

#include <string>

#include "game/core/ManagerGame.h"
#include "game/core/Until.h"
#include "game/core/TutorialSteps.h"
#include "platform/input/Input.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/store/PrefStore.h"

namespace farm {

void LuoiCS::Start() {
    imgItme = gameObject().get<SpriteRenderer>();
    ManagerGame* mg = ManagerGame::Instance();
    if (!mg || !mg->checkCell(idluoi, "cell start")) return;
    if (mg->ListIdLuoi[size_t(idluoi)] != 0)
        mg->loadStart(gameObject(), engine().store().getInt("id" + std::to_string(idluoi), 0));
}

void LuoiCS::OnEnable() {
    if (auto* sprite = gameObject().get<SpriteRenderer>()) sprite->setEnabled(true);
}

void LuoiCS::OnDisable() {
    check = false;
    if (auto* sprite = gameObject().get<SpriteRenderer>()) {
        sprite->setEnabled(false);
        sprite->sprite.clear();
    }
}

Sequence LuoiCS::demtgkhoa() {
    co_await wait(0.2);
    khoa = false;
}

void LuoiCS::OnPointerDown(const PointerEvent&) {
    if (Until::checkShowPanel || engine().input().pointerOverUi() || !khoa) return;
    tatdem = startSequence(demtgkhoa());
}

void LuoiCS::OnPointerUp(const PointerEvent&) {
    if (Until::checkShowPanel) return;
    if (!khoa) {  // held: this release is not a tap
        khoa = true;
        return;
    }
    if (engine().input().pointerOverUi()) return;
    // A timer left running after a quick tap would drop khoa later, and the next release would be
    // taken for a hold.
    stopSequence(tatdem);
    ManagerGame* mg = ManagerGame::Instance();
    if (!mg || mg->idstt == 2) return;
    if (check) {
        if (!mg->checkCell(idluoi, "placing")) return;
        // The record is written only after InsSp succeeds. On a refusal check stays true, so the
        // next tap tries again.
        if (mg->InsSp(gameObject(), mg->idstt)) {
            mg->ListIdLuoi[size_t(idluoi)] = mg->idstt;
            engine().store().setInt("id" + std::to_string(idluoi), mg->idstt);
        }
        return;
    }
    check = true;
    mg->selectObj(&gameObject());
    if (imgItme && mg->idstt >= 0 && mg->idstt < int(mg->ListImgStt.size()))
        imgItme->sprite = mg->ListImgStt[size_t(mg->idstt)];
    if (TutorialSteps::flag(0) == 0)
        if (auto* hd = TutorialSteps::Instance()) hd->xongbuoc1(gameObject().position());
}

}  // namespace farm
