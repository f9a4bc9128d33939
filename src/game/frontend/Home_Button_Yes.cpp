#include "game/frontend/Home_Button_Yes.h"

#include "game/ads/MobileFullVideo.h"
#include "platform/scene/Engine.h"

namespace farm {

void Home_Button_Yes::clickYesss() {
    if (MobileFullVideo* adverts = MobileFullVideo::instance()) adverts->ShowFullNormal();
    ThankYou.setActive(true);
    // A delayed call, not a sequence: the quit must come even if the box is hidden meanwhile.
    invoke([&e = engine()] { e.requestQuit(); }, kQuitSeconds);
}

}  // namespace farm
