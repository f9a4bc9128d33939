#pragma once
// Gives a component class T one static Instance: the first live component of T takes it when
// it is created, and a later one takes it only once the holder's object has been destroyed.
// A newcomer that finds Instance taken is left alone (it is not destroyed). Instance is the
// current run's (FarmRun), which keeps it.
#include "game/core/FarmRun.h"
#include "platform/scene/Component.h"

namespace farm {

template <class T>
class Singleton : public Component {
public:
    /// Null before any T was created and once the holder's object is destroyed.
    static T* Instance() { return FarmRun::find<T>(); }

    /// Creation hook. Derived classes that override it call Singleton<T>::Awake() first.
    void Awake() override { FarmRun::of(engine()).claim(static_cast<T&>(*this)); }
};

}  // namespace farm
