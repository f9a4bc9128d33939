/*
 * Hands the game's clip table to the base class, which keeps ClipSynth.h out of the header.
 */
#include "platform/audio/SilentAudio.h"

#include "platform/audio/ClipSynth.h"

namespace farm {

SilentAudio::SilentAudio() : AudioSystem(gameClipTable()) {}

}  // namespace farm
