#pragma once
// The coin balance: shown in the text on its own object, stored under "coinshow" (200 on a
// fresh store). Callers read Coin for price checks and show message 0 themselves when it is
// short; minusCoin never takes more than the balance.
#include <optional>

#include "game/core/RewardFloaters.h"
#include "platform/scene/Component.h"

namespace farm {

class UiText;

class CoinAddMinus final : public Component {
public:
    /// Set before the first frame; null before that and once the scene is gone.
    static CoinAddMinus* coincs() { return FarmRun::find<CoinAddMinus>(); }

    int Coin = 0;

    /// Takes the text, loads and shows the balance. Nothing reads coincs earlier.
    void Start() override;
    void OnDestroy() override;

    /// Adds coins; given where they were earned, a "+N" flies from there to the balance.
    void addCoin(int add, std::optional<RewardOrigin> from = std::nullopt);
    /// Takes `minus` coins if the balance allows; otherwise changes nothing and says nothing.
    void minusCoin(int minus);

private:
    void show();
    void save();

    UiText* fix = nullptr;
};

}  // namespace farm
