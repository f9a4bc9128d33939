/*
 * Shows numbered messages one at a time in the player's language, and follows message 0 with a
 * coin offer, or with a network hint when offline. ShowTxt is the way in: clock turns requests
 * away while a message is up, and checkdoiqua holds the offer back once accepted, until
 * renewVideoOffer. Timed sequences take down the message, the hint and the notice, and
 * Until::checkShowPanel is raised and lowered along with the panels.
 */
#include "game/frontend/ControllerShowThongbao.h"

#include "game/ads/MyAdvertisement.h"
#include "game/core/CoinAddMinus.h"
#include "game/core/FarmHooks.h"
#include "game/core/Until.h"
#include "game/frontend/PopInAnimation.h"
#include "game/tutorial/BtBackHd.h"
#include "platform/device/Log.h"
#include "platform/device/Network.h"
#include "platform/render/UiGraphic.h"
#include "platform/scene/Engine.h"

namespace farm {

namespace {

constexpr double kMessageSeconds = 1.1;
constexpr double kNetworkHintSeconds = 3;
constexpr double kNoticeSeconds = 0.5;
constexpr int kVideoCoins = 100;

}  // namespace

void ControllerShowThongbao::Awake() {
    Singleton::Awake();
    // Only the instance the singleton kept registers as the message hook; OnDestroy makes the same
    // test, so a duplicate going away leaves the hook alone.
    if (Instance() != this) return;
    FarmRun::of(engine()).hooks.messages = this;
}

void ControllerShowThongbao::renewVideoOffer() { checkdoiqua = false; }

void ControllerShowThongbao::Start() { itAni = gameObject().get<PopInAnimation>(); }

void ControllerShowThongbao::OnDestroy() {
    if (Instance() != this) return;
    FarmHooks::forget(farmHooks().messages, static_cast<Messages*>(this));
}

void ControllerShowThongbao::ShowTxt(int id) {
    if (clock) return;
    const auto& texts =
        engine().services().language == "Vietnamese" ? textShowTiengViet : txtshow;
    // Refused before clock is set, so a bad id does not hold up the next message. With 5 texts the
    // valid ids are 0 to 4.
    if (id < 0 || size_t(id) >= texts.size()) {
        engine().log().error("messages", "no message " + std::to_string(id) + " (there are " +
                                             std::to_string(texts.size()) + ")");
        return;
    }
    clock = true;
    if (txt) txt->text = texts[size_t(id)];
    if (itAni) itAni->setEnabled(true);
    startSequence(chay());
    // Other messages end here; the back button's hint and the offer belong to message 0.
    if (id != 0) return;

    if (GameObject* back = btbach.get(); back && back->shown())
        if (BtBackHd* hint = BtBackHd::Instance()) hint->hd();
    if (checkdoiqua) return;
    if (engine().network().reachable()) {
        dailog.setActive(true);
        Until::checkShowPanel = true;
    } else {
        hdBatMang.setActive(true);
        Until::checkShowPanel = true;
        startSequence(tathuongdanbatmang());
    }
}

void ControllerShowThongbao::ClickYes() {
    dailog.setActive(false);
    Until::checkShowPanel = false;
    if (engine().network().reachable()) {
        // Set only when the network answers, so a yes given offline leaves the offer open for the
        // next message 0.
        checkdoiqua = true;
        MyAdvertisement::ShowRewardedVideo(engine());
        // Paid on the answer itself: nothing waits for the video to be watched.
        if (CoinAddMinus* coins = CoinAddMinus::coincs()) coins->addCoin(kVideoCoins);
    }
    mangyeu.setActive(true);
    Until::checkShowPanel = true;
    startSequence(tatmangyeu());
}

void ControllerShowThongbao::ClickNo() {
    dailog.setActive(false);
    Until::checkShowPanel = false;
}

Sequence ControllerShowThongbao::chay() {
    co_await wait(kMessageSeconds);
    // From here, 1.1 seconds after the message appeared, ShowTxt accepts requests again; those
    // made meanwhile were dropped, not queued.
    clock = false;
    if (itAni) itAni->setEnabled(false);
}

Sequence ControllerShowThongbao::tathuongdanbatmang() {
    co_await wait(kNetworkHintSeconds);
    hdBatMang.setActive(false);
    Until::checkShowPanel = false;
}

Sequence ControllerShowThongbao::tatmangyeu() {
    co_await wait(kNoticeSeconds);
    mangyeu.setActive(false);
    Until::checkShowPanel = false;
}

}  // namespace farm
