/*
 * Keeps the coin balance in memory and, on each change, writes it to the label and the store.
 * Start reads the stored balance before showing it.
 */
#include "game/core/CoinAddMinus.h"

#include <string>

#include "game/core/Saturating.h"
#include "platform/render/UiGraphic.h"
#include "platform/scene/Engine.h"
#include "platform/store/PrefStore.h"

namespace farm {

namespace {
constexpr const char* kKey = "coinshow";
constexpr int kStartingCoins = 200;
}  // namespace

void CoinAddMinus::Start() {
    fix = gameObject().get<UiText>();
    FarmRun::of(engine()).claim(*this);
    Coin = engine().store().getInt(kKey, kStartingCoins);
    show();
    engine().inspector().add("CoinAddMinus.Coin", [this] { return Coin; });
}

// The inspector's callback captures `this`, so it must go before the object does.
void CoinAddMinus::OnDestroy() { engine().inspector().remove("CoinAddMinus.Coin"); }

void CoinAddMinus::show() {
    if (fix) fix->text = std::to_string(Coin);
}

void CoinAddMinus::save() { engine().store().setInt(kKey, Coin); }

void CoinAddMinus::addCoin(int add, std::optional<RewardOrigin> from) {
    // Near the integer limit the sum stops there instead of overflowing.
    Coin = saturatingAdd(Coin, add);
    show();
    save();
    if (RewardFloaters* floaters = RewardFloaters::Instance(); floaters && from)
        floaters->fly(RewardFloaters::Counter::Coins, add, *from);
}

void CoinAddMinus::minusCoin(int minus) {
    // Refuses without telling the caller: 50 coins less 60 stays 50, while 50 less 50 gives 0.
    if (Coin < minus) return;
    Coin = saturatingAdd(Coin, -minus);
    show();
    save();
}

}  // namespace farm
