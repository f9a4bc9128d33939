/*
 * Checks the forwarding to the host with a recording bridge placed in a real engine's services.
 * The tests compare the recorded method names, the answers handed back and, when there is no
 * bridge, the captured warnings.
 */
#include "game/ads/MyAdvertisement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ads/HostBridge.h"
#include "platform/device/Log.h"
#include "platform/scene/Engine.h"

namespace farm {
namespace {

/// A host that writes down every call and answers with set values.
struct RecordingHost final : HostBridge {
    std::vector<std::string> calls;
    std::string text = "farmer@example.org";
    bool flag = true;
    void call(std::string_view m) override { calls.emplace_back(m); }
    std::string callText(std::string_view m) override {
        calls.emplace_back(m);
        return text;
    }
    bool callBool(std::string_view m) override {
        calls.emplace_back(m);
        return flag;
    }
};

// The engine is declared last because its initialiser uses the host, the log and the line buffer.
// Members are destroyed in reverse order, so these also outlive it.
struct HostCalls : ::testing::Test {
    RecordingHost host;
    Log log;
    std::vector<std::string> lines;
    Engine engine{[this] {
        log.captureInto(lines);
        Services s;
        s.host = &host;
        s.log = &log;
        return s;
    }()};
};

TEST_F(HostCalls, EachOperationCallsItsNativeMethod) {
    struct Case {
        void (*op)(Engine&);
        const char* method;
    } cases[] = {
        {MyAdvertisement::ShowRewardedVideo, "showRewardedVideo"},
        {MyAdvertisement::ShowFullNormal, "showFullAdsNormal"},
        {MyAdvertisement::ShowFullWhenExit, "showFullAdsWhenExit"},
        {MyAdvertisement::ShowQuangCao, "showQuangCao"},
        {MyAdvertisement::ShowBanner, "Show"},
        {MyAdvertisement::HideBanner, "Hidde"},
        {MyAdvertisement::RateGoogle, "rateInGooglePlay"},
        {MyAdvertisement::ShareFace, "shareFaceBook"},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so the comparison proves exactly one call with that name and
        // nothing besides.
        host.calls.clear();
        c.op(engine);
        EXPECT_EQ(host.calls, std::vector<std::string>{c.method});
    }
}

TEST_F(HostCalls, TypedResultsComeBackUnchanged) {
    // Both values are tried, since an operation that returned a constant would pass with one.
    for (bool flag : {true, false}) {
        host.flag = flag;
        EXPECT_EQ(MyAdvertisement::CheckConnection(engine), flag);
        EXPECT_EQ(MyAdvertisement::isAd(engine), flag);
    }
    EXPECT_EQ(MyAdvertisement::GetNameEmail(engine), "farmer@example.org");
    // Two passes of the loop record two calls each, and the text query adds the fifth; the order
    // is checked too.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"IsConnection", "isAd", "IsConnection",
                                                     "isAd", "getNameEmail"}));
}

TEST_F(HostCalls, TheExitDialogIsAndroidOnly) {
    MyAdvertisement::ExitGame(engine);
    // The fixture sets no platform, and the call must then leave the host untouched.
    EXPECT_TRUE(host.calls.empty());
    engine.services().platform = "Android";
    MyAdvertisement::ExitGame(engine);
    EXPECT_EQ(host.calls, std::vector<std::string>{"showDialogGame"});
}

TEST_F(HostCalls, WithoutAHostCallsAreLoggedAndAnswerDefaults) {
    // Changing the services of the live engine is enough, because each operation looks up the
    // bridge when called.
    engine.services().host = nullptr;
    MyAdvertisement::ShowRewardedVideo(engine);
    EXPECT_FALSE(MyAdvertisement::CheckConnection(engine));
    EXPECT_EQ(MyAdvertisement::GetNameEmail(engine), "");
    // Three operations without a host give one warning each, in call order.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("\"showRewardedVideo\" was not called"), std::string::npos) << lines[0];
}

}  // namespace
}  // namespace farm
