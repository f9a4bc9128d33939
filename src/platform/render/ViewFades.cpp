#include "platform/render/ViewFades.h"

#include <algorithm>
#include <iterator>

#include "platform/render/DrawListBuilder.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Ui.h"
#include "platform/render/UiRect.h"
#include "platform/render/WorldText.h"
#include "platform/scene/Engine.h"
#include "platform/time/Tween.h"

namespace farm {

namespace {

bool has(const std::vector<uint64_t>& sorted, uint64_t serial) {
    return std::binary_search(sorted.begin(), sorted.end(), serial);
}

}  // namespace

ViewFades::InView ViewFades::look() const {
    Ui& ui = engine_.ui();
    InView in;
    const Rect screen{0, 0, ui.screenSize().x, ui.screenSize().y};
    const Canvas* walking = nullptr;
    auto visit = [&](GameObject& obj, const UiFrame& frame, const Rect* clip) {
        if (frame.scale.x == 0 || frame.scale.y == 0) return;
        // Scrolled out of its list, it is still there to be seen while the list is; a bare
        // holder has no area of its own to lie off screen.
        const Rect area = clip ? *clip : frame.screenRect();
        if (area.w * area.h > 0 && !area.overlaps(screen)) return;
        in.controls.push_back(
            {&obj, walking, frame, clip ? std::optional<Rect>(*clip) : std::nullopt});
        in.objects.push_back(&obj);
    };
    for (const Canvas* canvas : ui.canvasesInOrder()) {
        walking = canvas;
        walkCanvas(ui, *canvas, visit);
    }
    // Map objects stay in view however the camera turns away: a pan brings nothing in.
    for (SpriteRenderer* sr : ui.sprites.items())
        if (sr->enabled() && !sr->sprite.empty() && sr->gameObject().drawable())
            in.objects.push_back(&sr->gameObject());
    for (WorldText* wt : ui.worldTexts.items())
        if (wt->enabled() && !wt->text.empty() && wt->gameObject().drawable())
            in.objects.push_back(&wt->gameObject());
    in.serials.reserve(in.objects.size());
    for (const GameObject* o : in.objects) in.serials.push_back(o->serial());
    std::sort(in.serials.begin(), in.serials.end());
    in.serials.erase(std::unique(in.serials.begin(), in.serials.end()), in.serials.end());
    return in;
}

void ViewFades::afterStep() {
    if (!engine_.services().reducedMotion) {
        looking_ = false;
        controls_.clear();
        seen_.clear();
        leaving_.clear();
        return;
    }
    InView in = look();
    const double now = engine_.time().now;
    // A new scene replaces the old one outright, as it always did: nothing of it flew in.
    const bool sameScreen = looking_ && sceneLoads_ == engine_.sceneLoads();
    if (!sameScreen) leaving_.clear();
    if (sameScreen) {
        fadeInArrivals(in, now);
        keepLeaving(in.serials, now);
    }
    std::erase_if(leaving_, [&](const Leaving& l) {
        return now - l.since >= TweenManager::kFadeSeconds || has(in.serials, l.serial);
    });
    controls_ = std::move(in.controls);
    seen_ = std::move(in.serials);
    looking_ = true;
    sceneLoads_ = engine_.sceneLoads();
    if (!leaving_.empty()) engine_.requestStepAt(now);  // the fade runs on, input or not
}

void ViewFades::fadeInArrivals(const InView& in, double now) {
    std::vector<uint64_t> arrived;
    std::set_difference(in.serials.begin(), in.serials.end(), seen_.begin(), seen_.end(),
                        std::back_inserter(arrived));
    if (arrived.empty()) return;
    std::vector<const GameObject*> faded;
    for (GameObject* obj : in.objects) {
        if (!has(arrived, obj->serial())) continue;
        // Opacity multiplies down the tree: fading the arrival's topmost part fades it all.
        bool under = false;
        for (const GameObject* o = obj->parent(); o && !under; o = o->parent())
            under = has(arrived, o->serial());
        // An object listed twice (a control that also draws on the map) fades once.
        if (under || std::find(faded.begin(), faded.end(), obj) != faded.end()) continue;
        faded.push_back(obj);
        engine_.tweens().fadeIn(*obj, now);
    }
}

void ViewFades::keepLeaving(const std::vector<uint64_t>& inView, double now) {
    Ui& ui = engine_.ui();
    const SpriteCatalog* catalog = ui.catalogOrNull();
    if (!catalog) return;  // nothing can be drawn without art
    for (const Seen& s : controls_) {
        GameObject* obj = s.object.get();
        // A destroyed control left no parts to draw; one timed to go has faded already.
        if (!obj || has(inView, obj->serial())) continue;
        Leaving l{obj->serial(), s.canvas, now, {}};
        paintControl(ui, *catalog, *obj, s.frame, s.clip ? &*s.clip : nullptr, l.picture);
        if (!l.picture.empty()) leaving_.push_back(std::move(l));
    }
}

void ViewFades::appendLeaving(std::vector<DrawCommand>& out, const Canvas* canvas) const {
    const double now = engine_.time().now;
    for (const Leaving& l : leaving_) {
        const Canvas* own = l.canvas.get();
        const bool ownDraws = own && own->enabled() && own->gameObject().shown();
        if (canvas ? own != canvas : ownDraws) continue;
        const float left =
            std::clamp(float(1 - (now - l.since) / TweenManager::kFadeSeconds), 0.f, 1.f);
        for (DrawCommand c : l.picture) {
            std::visit([left](auto& d) { d.color.a *= left; }, c.item);
            out.push_back(std::move(c));
        }
    }
}

}  // namespace farm
