// What the browser tests and measurements share: a local server for build-web/, Debian's
// Chromium through playwright-core, the page's automation contract, touches, and headless
// runs of the desktop program to compare with.
import {execFileSync, spawnSync} from "node:child_process";
import {createReadStream, existsSync, mkdtempSync, readFileSync, statSync} from "node:fs";
import {createServer} from "node:http";
import {tmpdir} from "node:os";
import {extname, join, normalize} from "node:path";

import {chromium} from "playwright-core";

export const buildWeb = process.env.FARM_BUILD_WEB;
export const farmBinary = process.env.FARM_BINARY;        // the desktop build's farm
export const sameScene = process.env.FARM_SAME_SCENE;     // tests/tools/png_same_scene
export const shotsDir = process.env.FARM_WEB_SHOTS || mkdtempSync(join(tmpdir(), "isofarm-web-"));

export const phone = {viewport: {width: 390, height: 844}, deviceScaleFactor: 3, isMobile: true, hasTouch: true};
export const desktop = {viewport: {width: 1280, height: 720}, deviceScaleFactor: 1};

// The prefs of a player past the guide of the first play, as the loop scenario has them.
export const pastTheGuide = [17, 0, 1, 2, 3, 4, 5].map((n) => `kthd${n}=1`);

const types = {".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm", ".data": "application/octet-stream"};

/// Serves `dir` on a free loopback port; GET only, and only files inside `dir`. The tests want
/// every load fresh; `cacheable` lets the browser keep the files, as a web host would.
export async function serve(dir, {cacheable = false} = {}) {
  const server = createServer((req, res) => {
    // The path is absolute, so normalising it cannot climb above `dir`.
    const path = normalize(decodeURIComponent(new URL(req.url, "http://x").pathname));
    const file = join(dir, path.endsWith("/") ? `${path}index.html` : path);
    if (req.method !== "GET" || !file.startsWith(dir) || !existsSync(file) || !statSync(file).isFile()) {
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, {"Content-Type": types[extname(file)] || "application/octet-stream",
                        "Cache-Control": cacheable ? "max-age=600" : "no-store"});
    createReadStream(file).pipe(res);
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  return {url: `http://127.0.0.1:${server.address().port}/`, close: () => new Promise((r) => server.close(r))};
}

/// Debian's Chromium (or FARM_CHROMIUM), headless; playwright-core brings no browser of its own.
function chromiumOptions() {
  return {
    executablePath: process.env.FARM_CHROMIUM || execFileSync("sh", ["-c", "command -v chromium"]).toString().trim(),
    headless: true,
    // The machine's network is closed: no background connections, no component updates.
    args: ["--disable-background-networking", "--disable-component-update", "--disable-sync", "--no-first-run",
           "--enable-unsafe-swiftshader"],
  };
}

export function launch() {
  return chromium.launch(chromiumOptions());
}

/// The browser as one context whose profile (its HTTP cache, the compiled code it keeps, the
/// page's storage) lives in `dir` and outlasts closing it.
export function launchWithProfile(dir, contextOptions) {
  return chromium.launchPersistentContext(dir, {...chromiumOptions(), ...contextOptions});
}

/// The address of the page with a save of its own and command-line tokens.
export function pageUrl(base, save, tokens = []) {
  const q = new URLSearchParams({save});
  for (const t of tokens) q.append("arg", t);
  return `${base}index.html?${q}`;
}

/// Opens `url` and waits for the first frame; the page's console is kept for messages.
export async function openPage(context, url) {
  const page = await context.newPage();
  page.farmLog = [];
  page.on("console", (m) => page.farmLog.push(m.text()));
  page.on("pageerror", (e) => page.farmLog.push(`page error: ${e.message}`));
  await page.goto(url);
  await waitForFirstFrame(page);
  return page;
}

export async function waitForFirstFrame(page) {
  try {
    await page.waitForFunction(() => window.farm && window.farm.firstFrameMs > 0, null, {timeout: 60000});
  } catch (e) {
    throw new Error(`no first frame: ${e.message}\n${page.farmLog.join("\n")}`);
  }
}

/// Runs script text in the page: {status, out, err}.
export function run(page, text) {
  return page.evaluate((t) => window.farm.run(t), text);
}

/// Runs script text that must pass; returns its stdout lines.
export async function mustRun(page, text) {
  const r = await run(page, text);
  if (r.status !== 0) throw new Error(`script failed (${r.status}): ${r.err.join("\n")}\n${text}`);
  return r.out;
}

/// Where grid cell `n` and the screen control `name` are, in CSS pixels of the page.
export async function pointsOf(page, cells = [], controls = []) {
  const [objects, cx, cy, size] = (await mustRun(page,
    "dump objects\ndump var camera.x\ndump var camera.y\ndump var camera.size")).map((l) => JSON.parse(l));
  const {w, h, dpr} = await page.evaluate(() => ({w: Module.canvas.width, h: Module.canvas.height, dpr: devicePixelRatio}));
  const byName = new Map();
  for (const o of objects) for (const n of o.names) if (!byName.has(n)) byName.set(n, o);
  const find = (name) => {
    const o = byName.get(name);
    if (!o) throw new Error(`no shown object ${name}`);
    return o;
  };
  const ppu = h / (2 * size);
  const out = {};
  for (const n of cells) {
    const [x, y] = find(`CodeInsMap.luoi[${n}]`).pos;
    out[n] = {x: (w / 2 + (x - cx) * ppu) / dpr, y: (h / 2 - (y - cy) * ppu) / dpr};
  }
  for (const name of controls) {
    const o = find(name);
    if (!o.screen) throw new Error(`${name} is not a screen control`);
    out[name] = {x: o.pos[0] / dpr, y: o.pos[1] / dpr};
  }
  return out;
}

async function touches(page) {
  return page.farmCdp || (page.farmCdp = await page.context().newCDPSession(page));
}

/// A finger down at `at` (CSS pixels), held for a few frames, and up: a player's tap.
export async function touchTap(page, at) {
  const cdp = await touches(page);
  await cdp.send("Input.dispatchTouchEvent", {type: "touchStart", touchPoints: [{x: at.x, y: at.y, id: 1}]});
  await page.waitForTimeout(80);
  await cdp.send("Input.dispatchTouchEvent", {type: "touchEnd", touchPoints: []});
}

/// Two fingers on either side of `center`, `from` CSS pixels apart, moved in steps until they
/// are `to` apart, then lifted: a pinch (apart: zoom in).
export async function touchPinch(page, center, from, to, steps = 10) {
  const cdp = await touches(page);
  const points = (d) => [{x: center.x - d / 2, y: center.y, id: 1}, {x: center.x + d / 2, y: center.y, id: 2}];
  await cdp.send("Input.dispatchTouchEvent", {type: "touchStart", touchPoints: points(from)});
  for (let i = 1; i <= steps; ++i) {
    await page.waitForTimeout(30);
    await cdp.send("Input.dispatchTouchEvent", {type: "touchMove", touchPoints: points(from + ((to - from) * i) / steps)});
  }
  await page.waitForTimeout(30);
  await cdp.send("Input.dispatchTouchEvent", {type: "touchEnd", touchPoints: []});
}

/// The page's own pixels: the canvas as the player sees it, as PNG.
export async function pageShot(page, name) {
  const file = join(shotsDir, name);
  await page.locator("canvas").screenshot({path: file});
  return file;
}

/// A headless run of the desktop program on a fresh save; `script` ends with a screenshot
/// into `name`, which is returned.
export function headlessShot(args, script, name) {
  const file = join(shotsDir, name);
  const data = mkdtempSync(join(tmpdir(), "isofarm-headless-"));
  const r = spawnSync(farmBinary, ["--headless", "--data-dir", data, ...args, "--script", "-"],
    {input: `${script}\nscreenshot ${file}\nquit\n`, encoding: "utf8"});
  if (r.status !== 0) throw new Error(`headless run failed (${r.status}): ${r.stderr}`);
  return file;
}

/// Whether two PNGs show the same scene, by the desktop tests' own tile comparison.
export function sameSceneAs(a, b) {
  const r = spawnSync(sameScene, [a, b], {encoding: "utf8"});
  return {same: r.status === 0, why: r.stderr.trim()};
}

export function pngSize(file) {
  const png = readFileSync(file);
  return {width: png.readUInt32BE(16), height: png.readUInt32BE(20)};
}
