#pragma once
// The exit box's Yes: a full-screen advert if one is ready, the thank-you panel, and the game
// closes two seconds later whether an advert showed or not.
#include "platform/scene/Component.h"

namespace farm {

class Home_Button_Yes final : public Component {
public:
    static constexpr double kQuitSeconds = 2;

    ObjectRef ThankYou;  ///< shown while the game closes

    void clickYesss();
};

}  // namespace farm
