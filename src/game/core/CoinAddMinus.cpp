#include "game/core/CoinAddMinus.h"

#include <limits>
#include <string>

#include "platform/render/UiGraphic.h"
#include "platform/scene/Engine.h"
#include "platform/store/PrefStore.h"

namespace farm {

namespace {
constexpr const char* kKey = "coinshow";
constexpr int kStartingCoins = 200;

// A stored balance near the int limit must not overflow into a negative one.
int saturatingAdd(int a, int b) {
    const long long sum = static_cast<long long>(a) + b;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}
}  // namespace

void CoinAddMinus::Start() {
    fix = gameObject().get<UiText>();
    FarmRun::of(engine()).claim(*this);
    // A damaged save may hold a negative balance; nothing can be bought below 0.
    Coin = engine().store().getIntAtLeast(kKey, kStartingCoins, 0);
    show();
    engine().inspector().add("CoinAddMinus.Coin", [this] { return Coin; });
}

void CoinAddMinus::OnDestroy() { engine().inspector().remove("CoinAddMinus.Coin"); }

void CoinAddMinus::show() {
    if (fix) fix->text = std::to_string(Coin);
}

void CoinAddMinus::save() { engine().store().setInt(kKey, Coin); }

void CoinAddMinus::addCoin(int add, std::optional<RewardOrigin> from) {
    Coin = saturatingAdd(Coin, add);
    show();
    save();
    if (RewardFloaters* floaters = RewardFloaters::Instance(); floaters && from)
        floaters->fly(RewardFloaters::Counter::Coins, add, *from);
}

void CoinAddMinus::minusCoin(int minus) {
    if (Coin < minus) return;
    Coin = saturatingAdd(Coin, -minus);
    show();
    save();
}

}  // namespace farm
