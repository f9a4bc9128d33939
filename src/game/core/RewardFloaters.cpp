#include "game/core/RewardFloaters.h"

#include "game/core/UiBuild.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"

namespace farm {

using namespace uibuild;

namespace {
const Color kGold = Color::rgba8(0xff, 0xcf, 0x3f);
const Color kXpBlue = Color::rgba8(0x4a, 0xa3, 0xff);
constexpr Vec2 kFloaterSize{300, 70};
constexpr float kFloaterPx = 54;
constexpr double kStackSeconds = 0.1;  // rewards this close in time count as earned together
constexpr float kIconPx = 60;

/// Roughly half the width of a bold label: DejaVu Sans Bold's digits and signs are about
/// 0.62 em wide.
float halfTextWidth(const std::string& s, float px) { return float(s.size()) * px * 0.31f; }
}  // namespace

void RewardFloaters::Awake() { FarmRun::of(engine()).claim(*this); }

Vec2 RewardFloaters::canvasPoint(RewardOrigin from) const {
    const Ui& ui = engine().ui();
    Vec2 px = from.point.xy();
    if (!from.onScreen) {
        const Camera* cam = ui.mainCamera();
        if (!cam) return {};
        px = cam->worldToScreen(from.point);
    }
    return px * (1 / ui.canvasScale());
}

Vec2 RewardFloaters::counterPoint(Counter c) const {
    const GameObject* counter = (c == Counter::Coins ? coinCounter : xpCounter).get();
    const auto rect = counter ? engine().ui().screenRect(*counter) : std::nullopt;
    if (!rect) return {};
    return Vec2{rect->x + rect->w / 2, rect->y + rect->h / 2} * (1 / engine().ui().canvasScale());
}

void RewardFloaters::fly(Counter to, int amount, RewardOrigin from) {
    if (amount <= 0) return;
    Engine& e = engine();
    const double now = e.scheduler().now();
    Vec2 start = canvasPoint(from);
    if (now - stackedAt_ < kStackSeconds && (start - stackFrom_).length() < kFloaterSize.y) {
        start.y -= float(++stacked_) * kFloaterSize.y;
    } else {
        stackFrom_ = start;
        stacked_ = 0;
    }
    stackedAt_ = now;
    const Vec2 end = counterPoint(to);
    const bool coins = to == Counter::Coins;
    GameObject& f = control(e, "RewardFloater", gameObject(), {0, 0}, start, kFloaterSize);
    f.get<UiRect>()->pivot = kCentre;
    // Appended piece by piece: GCC 12 at -O3 takes "+" + ... for an overlapping copy (a false
    // -Wrestrict).
    std::string label = "+";
    label += std::to_string(amount);
    if (!coins) label += expSuffix;
    text(f, label, kFloaterPx, true, coins ? kGold : kXpBlue)
        .outline = true;  // reads over grass, sky and panels alike
    // The counter's own picture just before the amount, so the kind reads at a glance.
    const float iconX = -halfTextWidth(label, kFloaterPx) - kIconPx / 2 - 4;
    image(control(e, "icon", f, kCentre, {iconX, 0}, {kIconPx, kIconPx}),
          coins ? "ui/coin" : "ui/xp_icon", false);
    if (e.services().reducedMotion) {  // read where it was earned, for as long as it would fly
        e.destroy(&f, kRiseSeconds + kFlySeconds);
        return;
    }
    e.tweens().add(f, TweenManager::Property::LocalPosition, {start.x, start.y - kRise, 0},
                   kRiseSeconds, Ease::OutQuad, now, [&e, ref = ObjectRef(&f), end] {
                       GameObject* self = ref.get();
                       if (!self) return;
                       e.tweens().add(*self, TweenManager::Property::LocalPosition,
                                      {end.x, end.y, 0}, kFlySeconds, Ease::Linear,
                                      e.scheduler().now(), [&e, ref] {
                                          if (GameObject* done = ref.get()) e.destroy(done);
                                      });
                   });
}

}  // namespace farm
