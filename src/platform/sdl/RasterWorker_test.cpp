// The background rasteriser: every job comes back, and a finished picture is taken before the
// next is made, so two big ones are never held at once beside their textures.
#include "platform/sdl/RasterWorker.h"

#include <chrono>
#include <thread>

#include "platform/sdl/SdlTestArt.h"

namespace farm {
namespace {

TEST(RasterWorker, MakesTheNextJobOnlyOnceTheLastResultIsTaken) {
    TestArt art;
    const auto a = art.addSolid("a", "#ff0000", 40, 20), b = art.addSolid("b", "#00ff00", 40, 20);
    int owners[2];
    RasterWorker worker;
    worker.submit({&owners[0], 1, a, 40, 20});
    worker.submit({&owners[1], 1, b, 40, 20});
    // Time enough to make both many times over, were nothing holding the second back.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    std::vector<void*> taken;
    worker.takeFinished([&](RasterWorker::Result& r) {
        EXPECT_TRUE(r.surface) << r.error;
        taken.push_back(r.job.owner);
    });
    ASSERT_EQ(taken, std::vector<void*>{&owners[0]}) << "the second was made before the first was taken";
    worker.finishAll([&](RasterWorker::Result& r) {
        EXPECT_TRUE(r.surface) << r.error;
        taken.push_back(r.job.owner);
    });
    EXPECT_EQ(taken, (std::vector<void*>{&owners[0], &owners[1]}));
}

}  // namespace
}  // namespace farm
