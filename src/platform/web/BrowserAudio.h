#pragma once
// A page's audio output (SDL's Web Audio context) runs its mixing callback even for silence,
// which would cost an idle page CPU all the time; SdlAudio holds it while no channel sounds.
namespace farm {

/// Resumes (true) or suspends (false) the page's audio output; nothing when it has none.
void setBrowserAudioRunning(bool running);

}  // namespace farm
