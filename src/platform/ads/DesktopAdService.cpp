/*
 * Plays adverts without a real advert network: each advert is a small state machine, Idle to
 * Loading to Loaded to Showing and back to Idle, with its delays timed by the engine's scheduler.
 * show() opens an AdOverlay whose callbacks turn the player's presses and the countdown's end into
 * events. Timers and events are queued with the advert as their owner, so its destructor can
 * cancel them. The service makes the adverts and keeps no list of them.
 */
#include "platform/ads/DesktopAdService.h"

#include "platform/ads/AdOverlay.h"
#include "platform/device/Log.h"
#include "platform/device/Network.h"
#include "platform/scene/Engine.h"

namespace farm {

namespace {

const char* formatName(AdFormat f) {
    return f == AdFormat::RewardedVideo ? "rewarded video" : "full-screen advert";
}

class DesktopAdvert final : public Advert {
public:
    DesktopAdvert(Engine& engine, const DesktopAdSettings& settings, AdFormat format,
                  std::string unitId)
        : engine_(engine), settings_(settings), format_(format), unitId_(std::move(unitId)) {}

    ~DesktopAdvert() override {
        // Drops a pending load, an early close and queued events, whose lambdas all hold this
        // advert. takeDownOverlay() raises nothing, so the owner hears no `closed`.
        engine_.scheduler().cancelInvokesOf(this);
        takeDownOverlay();
    }

    AdFormat format() const override { return format_; }
    bool isLoaded() const override { return state_ == State::Loaded; }

    void load() override {
        // An advert that is already Loaded may load again: isLoaded() then turns false until the
        // new load finishes.
        if (state_ == State::Loading || state_ == State::Showing) return;
        state_ = State::Loading;
        engine_.scheduler().invoke([this] { finishLoading(); }, settings_.loadSeconds, this);
    }

    bool show() override {
        if (state_ != State::Loaded) {
            note(std::string("show asked with no ") + formatName(format_) + " loaded");
            return false;
        }
        state_ = State::Showing;
        const bool rewarded = format_ == AdFormat::RewardedVideo;
        // Closes halfway, before the countdown can pay: 10 seconds give a timer of 5. Dividing by
        // 2.0 keeps the fraction, so 5 seconds would give 2.5.
        if (rewarded && settings_.rewardedPlay == RewardedVideoPlay::CloseEarly)
            engine_.scheduler().invoke([this] { close(); }, settings_.rewardedSeconds / 2.0, this);
        AdOverlay::Callbacks cb;
        cb.close = [this] { close(); };
        cb.visit = [this] { raise(&AdEvents::leavingApplication); };
        if (rewarded) cb.countdownDone = [this] { raise(&AdEvents::rewarded, settings_.reward); };
        overlay_ = &AdOverlay::open(engine_, format_,
                                    rewarded ? settings_.rewardedSeconds
                                             : settings_.fullScreenSeconds,
                                    captions(), std::move(cb));
        raise(&AdEvents::opened);
        if (rewarded) raise(&AdEvents::started);
        return true;
    }

private:
    enum class State { Idle, Loading, Loaded, Showing };

    void finishLoading() {
        std::string failure;
        // The first reason found wins. The network is asked here, when the delay is over, so a
        // connection lost during the load makes it fail.
        if (unitId_.empty()) failure = "no ad unit id";
        else if (format_ == AdFormat::FullScreen &&
                 settings_.fullScreen == FullScreenAdverts::None)
            failure = "no advert network here";
        else if (!engine_.network().reachable()) failure = "no network connection";
        else if (format_ == AdFormat::RewardedVideo &&
                 settings_.rewardedPlay == RewardedVideoPlay::FailToLoad)
            failure = "no advert available";
        if (!failure.empty()) {
            state_ = State::Idle;
            note(std::string(formatName(format_)) + " failed to load: " + failure);
            raise(&AdEvents::failedToLoad, failure);
            return;
        }
        state_ = State::Loaded;
        note(std::string(formatName(format_)) + " loaded for " + unitId_);
        raise(&AdEvents::loaded);
    }

    void close() {
        // Reached from the close button and from the early-close timer. Outside Showing it does
        // nothing, so one showing raises `closed` at most once.
        if (state_ != State::Showing) return;
        takeDownOverlay();
        state_ = State::Idle;  // shown once: the next showing needs a fresh load
        raise(&AdEvents::closed);
    }

    void takeDownOverlay() {
        AdOverlay* overlay = overlay_.get();
        overlay_ = {};
        if (!overlay) return;
        // The overlay's callbacks hold this advert, so they are emptied before the overlay is
        // destroyed.
        overlay->detach();
        engine_.destroy(&overlay->gameObject());
    }

    /// Raises an event from the scheduler, looking the handler up when it fires so that a
    /// handler removed in between is not called. It runs a copy: the handler may destroy
    /// this advert, and with it the original.
    template <class... A, class... Args>
    void raise(std::function<void(A...)> AdEvents::*handler, Args... args) {
        // The arguments are copied into the lambda because it runs after this call has returned. A
        // delay of 0 still goes through the queue, and the owner `this` lets the destructor cancel
        // it.
        engine_.scheduler().invoke(
            [this, handler, args...] {
                if (auto fn = events.*handler) fn(args...);
            },
            0, this);
    }

    void note(const std::string& line) { engine_.log().debug("ads", line); }

    RewardedCaptions captions() const {
        // Asked at each show(), so a language changed since the last one counts.
        return settings_.rewardedCaptions ? settings_.rewardedCaptions(engine_.services().language)
                                          : RewardedCaptions{};
    }

    Engine& engine_;
    // A copy, so the advert doesn't depend on the service that made it.
    DesktopAdSettings settings_;
    AdFormat format_;
    std::string unitId_;
    State state_ = State::Idle;
    ComponentRef<AdOverlay> overlay_;
};

}  // namespace

std::optional<RewardedVideoPlay> rewardedVideoPlayNamed(std::string_view name) {
    // The match is exact, case included: "Fail" gives nothing.
    if (name == "load") return RewardedVideoPlay::Normal;
    if (name == "fail") return RewardedVideoPlay::FailToLoad;
    if (name == "close-early") return RewardedVideoPlay::CloseEarly;
    return std::nullopt;
}

std::optional<FullScreenAdverts> fullScreenAdvertsNamed(std::string_view name) {
    if (name == "none") return FullScreenAdverts::None;
    if (name == "stand-in") return FullScreenAdverts::StandIn;
    return std::nullopt;
}

DesktopAdService::DesktopAdService(Engine& engine, DesktopAdSettings settings)
    : engine_(engine), settings_(std::move(settings)) {}

// Cancels a pending `done`. The adverts' timers have the adverts as owners and go on.
DesktopAdService::~DesktopAdService() { engine_.scheduler().cancelInvokesOf(this); }

void DesktopAdService::initialize(std::function<void()> done) {
    if (done) engine_.scheduler().invoke(std::move(done), 0, this);
}

std::unique_ptr<Advert> DesktopAdService::createAdvert(AdFormat format, std::string adUnitId) {
    return std::make_unique<DesktopAdvert>(engine_, settings_, format, std::move(adUnitId));
}

}  // namespace farm
