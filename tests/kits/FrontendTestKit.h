#pragma once
// What the front end's unit tests share: the game's services (ServicesTest) and a minimal farm
// scene around the front end. Used only by *_test.cpp files.
#include <array>
#include <string>

#include "game/content/GameContent.h"
#include "game/core/CoinAddMinus.h"
#include "game/core/FarmLayout.h"
#include "kits/ServicesTestKit.h"
#include "game/frontend/BtMusic.h"
#include "game/frontend/BtVolumm.h"
#include "game/frontend/ControllerShowThongbao.h"
#include "game/frontend/FrontendScene.h"
#include "platform/render/Camera.h"
#include "platform/render/UiGraphic.h"
#include "platform/render/UiRect.h"

namespace farm::testkit {

class FrontendTest : public ServicesTest {
protected:
    static const GameContent& content() {
        static const GameContent loaded = GameContent::load(FARM_DATA_DIR);
        return loaded;
    }

    /// The farm scene's camera with its markers, the coin holder, the placing mode's back
    /// button and the front end, built as one scene.
    void buildScene() {
        Engine& e = *engine;
        Engine::BuildScope scope(e);
        camera = &e.create("Main Camera");
        camera->setPosition(layout::kCameraStart);
        camera->add<Camera>().setSize(layout::kCameraHalfHeight);
        std::array<GameObject*, 4> bounds{};
        for (size_t i = 0; i < bounds.size(); ++i) {
            bounds[i] = &e.create("TouchCamera.Moc[" + std::to_string(i) + "]");
            bounds[i]->setPosition(layout::kCameraBounds[i]);
        }
        GameObject& hud = e.create("HUD");
        hud.add<Canvas>();
        GameObject& coins = e.create("CoinAddMinus", &hud);
        coins.add<UiRect>();
        coins.add<UiText>();
        coins.add<CoinAddMinus>();
        backButton = &e.create("ManagerGame.btback", &hud);
        backButton->add<UiRect>();
        backButton->setActive(false);
        buildFrontend(e, content(), *camera, bounds, *backButton);
    }

    ControllerShowThongbao& messages() const { return *ControllerShowThongbao::Instance(); }

    GameObject* camera = nullptr;
    GameObject* backButton = nullptr;
};

}  // namespace farm::testkit
