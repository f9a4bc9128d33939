/*
 * Builds an advert's screen and runs its countdown. open() creates the object tree inside a build
 * scope, with the component on the root, so OnEnable starts the countdown only once the text and
 * close button are stored. The countdown rewrites the text each second, then marks the advert
 * ended, shows the close button and reports back. Presses and the countdown's end reach the owner
 * through callbacks_, read at the moment of the call, so detach() silences them.
 */
#include "platform/ads/AdOverlay.h"

#include <string>

#include "platform/render/UiButton.h"
#include "platform/render/UiGraphic.h"
#include "platform/render/UiRect.h"
#include "platform/scene/Engine.h"

namespace farm {

namespace {

// Above every canvas a game builds: a real advert covers the whole application.
constexpr int kOverlaySortOrder = 100000;

const Color kCover = Color::rgba8(0x26, 0x22, 0x2e, 0xf2);
const Color kPanel = Color::rgba8(0x3a, 0x5f, 0x8f);
const Color kCloseButton = Color::rgba8(0xd9, 0x53, 0x4a);
const Color kText = Color::rgba8(0xff, 0xf4, 0xdc);

// The anchor is a fraction of the parent and the position an offset from it: the close button's
// {1, 0} with {-40, 40} keeps it near a corner whatever size the parent has.
GameObject& control(Engine& engine, const char* name, GameObject& parent, Vec2 anchor,
                    Vec2 position, Vec2 size) {
    GameObject& obj = engine.create(name, &parent);
    auto& rect = obj.add<UiRect>();
    rect.anchorAt(anchor);
    rect.size = size;
    rect.setAnchoredPosition(position);
    return obj;
}

UiText& label(GameObject& obj, std::string text, float fontPx) {
    auto& t = obj.add<UiText>(std::move(text));
    t.fontPx = fontPx;
    t.bold = true;
    t.color = kText;
    return t;
}

/// A plain coloured button with a centred caption in a child text.
GameObject& button(Engine& engine, const char* name, GameObject& parent, Vec2 anchor,
                   Vec2 position, Vec2 size, Color color, std::string caption,
                   std::function<void()> onClick) {
    GameObject& obj = control(engine, name, parent, anchor, position, size);
    obj.add<UiImage>().color = color;
    obj.add<UiButton>().onClick = std::move(onClick);
    // The caption sits in a child that fills the button and is named after it: "AdOverlay.close"
    // holds "AdOverlay.close.label".
    GameObject& text = engine.create(std::string(name) + ".label", &obj);
    text.add<UiRect>().fillParent();
    label(text, std::move(caption), 44);
    return obj;
}

/// Calls a copy: the callback may detach the overlay, which empties the original.
void run(const std::function<void()>& callback) {
    if (auto fn = callback) fn();
}

}  // namespace

// A negative duration becomes 0: given -3, the countdown loop makes no pass and the advert ends as
// soon as it starts.
AdOverlay::AdOverlay(AdFormat format, int seconds, RewardedCaptions captions,
                     Callbacks callbacks)
    : format_(format), seconds_(seconds > 0 ? seconds : 0), captions_(std::move(captions)),
      callbacks_(std::move(callbacks)) {}

AdOverlay& AdOverlay::open(Engine& engine, AdFormat format, int seconds,
                           const RewardedCaptions& captions, Callbacks callbacks) {
    // Creation steps wait until the tree is wired, so the countdown finds its controls.
    Engine::BuildScope scope(engine);
    GameObject& root = engine.create("AdOverlay");
    engine.keepAcrossScenes(root);
    Canvas& canvas = root.add<Canvas>();
    canvas.sortOrder = kOverlaySortOrder;
    canvas.capturesInput = true;  // nothing under the advert reacts: no press, pan, zoom or key

    GameObject& cover = engine.create("AdOverlay.cover", &root);
    cover.add<UiRect>().fillParent();
    cover.add<UiImage>().color = kCover;

    const bool rewarded = format == AdFormat::RewardedVideo;
    // Added before the buttons because their handlers hold a reference to it.
    auto& overlay = root.add<AdOverlay>(format, seconds, captions, std::move(callbacks));
    if (rewarded) {
        // The reward's title where a full-screen advert has its body: the one thing to read.
        GameObject& title =
            control(engine, "AdOverlay.title", cover, {0.5f, 0.5f}, {0, -60}, {1400, 300});
        label(title, captions.title, 80);
    } else {
        GameObject& title =
            control(engine, "AdOverlay.title", cover, {0.5f, 0}, {0, 80}, {1400, 120});
        label(title, "Advertisement", 72);
        button(engine, "AdOverlay.visit", cover, {0.5f, 0.5f}, {0, 0}, {900, 420}, kPanel,
               "Visit the advertiser", [&overlay] { run(overlay.callbacks_.visit); });
    }
    GameObject& countdown =
        control(engine, "AdOverlay.countdown", cover, {0.5f, 1}, {0, -90}, {1400, 90});
    overlay.countdownText_ = &label(countdown, "", 52);

    GameObject& close = button(engine, "AdOverlay.close", cover, {1, 0}, {-40, 40}, {220, 110},
                               kCloseButton, rewarded ? captions.close : "Close",
                               [&overlay] { run(overlay.callbacks_.close); });
    overlay.closeButton_ = &close;
    close.setActive(rewarded);  // a full-screen advert must run its time first
    return overlay;
}

void AdOverlay::OnEnable() { startSequence(countdown()); }

void AdOverlay::setCountdownText(int secondsLeft) {
    const std::string n = std::to_string(secondsLeft);
    if (format_ != AdFormat::RewardedVideo) {
        countdownText_->text = "Close in " + n + " s";
        return;
    }
    // Works on a copy, so the pattern is still there for the next second. Only the first "{}" is
    // replaced: "Ready in {} s" with 10 gives "Ready in 10 s", and a caption without it is shown
    // as it stands.
    std::string text = captions_.countdown;
    if (const size_t at = text.find("{}"); at != std::string::npos) text.replace(at, 2, n);
    countdownText_->text = std::move(text);
}

Sequence AdOverlay::countdown() {
    // With 5 seconds the text shows 5, 4, 3, 2, 1 for one second each, and the end comes 5 seconds
    // after the start.
    for (int left = seconds_; left > 0; --left) {
        setCountdownText(left);
        co_await wait(1);
    }
    // Set before the callback, so an owner that asks countdownEnded() from inside it gets true.
    ended_ = true;
    countdownText_->text = format_ == AdFormat::RewardedVideo ? captions_.earned : "";
    if (GameObject* close = closeButton_.get()) close->setActive(true);
    // Comes last, since the callback may detach this overlay; no member is used after it.
    run(callbacks_.countdownDone);
}

}  // namespace farm
