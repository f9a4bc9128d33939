#pragma once
// Builds the loading screen, the game's first scene (build index 0).
namespace farm {

class Engine;
class GameContent;

/// The full-screen advert wrapper (kept for the whole run), the 16:9 view with the backdrop,
/// the logo, the progress bar and its percentage, and the cover that falls before the title.
void buildLoadingScene(Engine& engine, const GameContent& content);

}  // namespace farm
