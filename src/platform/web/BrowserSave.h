#pragma once
// The save in the browser's persistent storage. page.js mounts IndexedDB (emscripten's IDBFS)
// at kSaveRoot and loads it before the program starts; writes land in memory first, so each
// commit is copied to IndexedDB at once (a copy still running when the next one is asked for
// is followed by another), and a closed tab loses nothing the page showed.
namespace farm {

inline constexpr const char* kSaveRoot = "/save";

/// Copies the save folder's files to the browser's storage, in the background. When it is
/// done, Module.farmSaved() is called if the page set it.
void persistBrowserSave();

}  // namespace farm
