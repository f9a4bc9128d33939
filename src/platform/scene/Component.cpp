/*
 * Hands a component's sequences and delayed calls to the engine's scheduler with the component as
 * owner, and reports enabled changes to the engine.
 */
#include "platform/scene/Component.h"

#include "platform/scene/Engine.h"

namespace farm {

void Component::setEnabled(bool e) {
    // Setting the same value again must not reach the engine as a change.
    if (enabled_ == e) return;
    enabled_ = e;
    engine().componentEnabledChanged(*this);
}

SequenceHandle Component::startSequence(Sequence seq) {
    // A hidden or destroyed object cannot own a running sequence.
    if (!object_->shown() || object_->destroyed()) return {};
    return engine().scheduler().start(std::move(seq), this);
}

void Component::stopSequence(SequenceHandle& h) {
    engine().scheduler().stop(h);
    h = {};
}

void Component::stopAllSequences() { engine().scheduler().stopAllOwnedBy(this); }

void Component::invoke(std::function<void()> fn, double delay) {
    engine().scheduler().invoke(std::move(fn), delay, this);
}

}  // namespace farm
