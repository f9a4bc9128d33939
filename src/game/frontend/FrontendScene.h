#pragma once
// The farm scene's front end: the camera control on the scene's camera, the message box with
// the coins-short video offer, and the sound controllers. Called by the farm scene builder
// once the camera, its bound markers and the HUD exist.
#include <array>

namespace farm {

class Engine;
class GameContent;
class GameObject;

/// The scene's sound controller on the audio system's five effect channels with the game's
/// clip table, and the background music ("BtMusic.nhacnen"). Without an audio service the
/// scene is silent (logged).
void buildSound(Engine& engine);

/// Gives two buttons of a settings row their behaviour: music on/off and sound on/off. Each
/// has a UiImage (its sprite shows the state) and a UiButton; the scene's buildSound comes
/// first.
void addSoundSwitches(Engine& engine, GameObject& musicButton, GameObject& soundButton);

/// Everything above plus the camera control and the messages. `camera` carries the scene's
/// Camera, `bounds` are its bound markers (TouchCamera.Moc) and `backButton` the placing
/// mode's back button (ManagerGame.btback), which the messages point at.
void buildFrontend(Engine& engine, const GameContent& content, GameObject& camera,
                   const std::array<GameObject*, 4>& bounds, GameObject& backButton);

}  // namespace farm
