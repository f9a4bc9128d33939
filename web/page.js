// Starts the game in the page: the command line from the page's address, the save on the
// browser's storage, and window.farm, the automation contract for scripts and tests.
//
// Address parameters:
//   save=NAME     which save in this browser (letters, digits, '-', '_'); "farm", the default,
//                 is the player's own
//   arg=TOKEN     one command-line token (repeat it: arg=--pref&arg=kthd0=1); only the options
//                 in `pageOptions` below
//   script=TEXT   script commands, run once the first frame is shown
// A link can be made by anyone, so `arg` and `script` only work on a save other than the
// player's: they cannot change a player's farm.
"use strict";

const playerSave = "farm";
const pageOptions = new Set(["--clock", "--lang", "--network", "--seed", "--scene", "--pref", "--rewarded-video", "--adverts"]);
const status = document.getElementById("status");

function showError(text) {
  status.hidden = false;
  status.textContent = text;
}

// The command line, or a message saying why the address cannot give one.
function commandLine(params) {
  const save = params.get("save") || playerSave;
  if (!/^[A-Za-z0-9_-]{1,32}$/.test(save)) return {error: "save: use letters, digits, '-' and '_' (at most 32)"};
  const tokens = params.getAll("arg");
  const script = params.get("script");
  if (save === playerSave && (tokens.length || script !== null))
    return {error: "arg and script work on another save than the player's: add save=NAME to the address"};
  for (const token of tokens) {
    if (token.startsWith("-") && !pageOptions.has(token))
      return {error: `arg: ${token} is not an option a page may set (${[...pageOptions].join(" ")})`};
  }
  const size = `${Math.max(1, window.innerWidth)}x${Math.max(1, window.innerHeight)}`;
  return {args: ["--data-dir", `/save/${save}`, "--size", size, ...tokens], script};
}

const started = commandLine(new URLSearchParams(location.search));
let output = null;  // lines of a script run in progress: {out: [], err: []}
let firstFrame;
const firstFrameShown = new Promise((resolve) => { firstFrame = resolve; });
const savedWaiters = [];

var Module = {
  canvas: document.getElementById("canvas"),
  arguments: started.args || [],
  noInitialRun: !!started.error,
  print(line) {
    if (output) output.out.push(line);
    console.log(line);
  },
  printErr(line) {
    if (output) output.err.push(line);
    else if (!farm.firstFrameMs) showError(line);  // a start that failed says why
    console.warn(line);
  },
  preRun: [() => {
    // The save folder lives in IndexedDB; it is read into memory before the program starts.
    const FS = Module.FS;
    FS.mkdir("/save");
    FS.mount(FS.filesystems.IDBFS, {}, "/save");
    Module.addRunDependency("isofarm-save");
    FS.syncfs(true, (error) => {
      if (error) console.error("isofarm: cannot read the save from the browser's storage:", error);
      Module.removeRunDependency("isofarm-save");
    });
  }],
  farmFirstFrame() {
    farm.firstFrameMs = performance.now();
    status.hidden = true;
    firstFrame();
    if (started.script) setTimeout(() => { farm.scriptResult = farm.run(started.script); }, 0);
  },
  farmSaved(ok) {
    for (const resolve of savedWaiters.splice(0)) resolve(ok);
  },
  onRuntimeInitialized() { farm.runtimeMs = performance.now(); },
  farmQuit() { showError("The farm is saved. Reload the page to play again."); },
  onAbort(what) { showError(`The game stopped: ${what}`); },
};

window.farm = {
  /// Resolves once the first frame is shown.
  ready: firstFrameShown,
  /// Milliseconds from the page's start to its first frame, and to the moment the program's
  /// code was ready (downloaded, compiled, its data in memory) and main() began.
  firstFrameMs: 0,
  runtimeMs: 0,
  /// The result of the address's script, once it ran.
  scriptResult: null,
  /// Runs script commands now, between two frames: {status, out, err}; status as headless.
  run(text) {
    output = {out: [], err: []};
    try {
      const status = Module.ccall("farm_run_script", "number", ["string"], [text]);
      return {status, ...output};
    } finally {
      output = null;
    }
  },
  /// A file a script wrote (`screenshot NAME`), base64-encoded; null when there is none.
  file(name) {
    try {
      const bytes = Module.FS.readFile(`/files/${name}`);
      let text = "";
      for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
      return btoa(text);
    } catch (e) {
      return null;
    }
  },
  /// Resolves (true when it worked) once the save is in the browser's storage.
  saved() {
    const sync = Module.farmSaveSync;
    if (!sync || !sync.busy) return Promise.resolve(true);
    return new Promise((resolve) => savedWaiters.push(resolve));
  },
};

if (started.error) showError(started.error);
