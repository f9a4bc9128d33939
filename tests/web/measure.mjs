// Measures the page against the desktop program on this machine (not a test: it prints).
//   first frame: the page's time from navigation to its first frame (the loading screen, as a
//     player's start shows it), median of 5, served as a web host would (cacheable): on a first
//     visit (a new browser profile), on a reload in the same tab (the browser still holds the
//     compiled program in memory), and on a return after the browser was closed and opened
//     again (its HTTP cache, any compiled code it stored and the save kept). The desktop's
//     figures are bench/sdl_startup_bench's.
//   to the farm: from navigation to the farm's first frame and to the end of a screenshot
//     (which waits for every picture still being made), on a first visit to a new save at a
//     desktop's and a phone's size, median of 5: what the build's packed art saves a page,
//     which keeps no art cache between starts.
//   idle CPU: the CPU time of all of Chromium's processes over 10 s with the farm at rest
//     (with its music, and with the music switched off), against the same for a blank page;
//     the desktop's figure is bench/idle_bench's.
// Usage: FARM_BUILD_WEB=build-web node tests/web/measure.mjs
import {mkdtempSync, rmSync} from "node:fs";
import {tmpdir} from "node:os";
import {join} from "node:path";

import {buildWeb, desktop, launch, launchWithProfile, mustRun, openPage, pageUrl, pastTheGuide, phone, serve,
        waitForFirstFrame} from "./harness.mjs";

const server = await serve(buildWeb, {cacheable: true});
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

const timings = (page) => page.evaluate(() => {
  const res = (name) => performance.getEntriesByType("resource").find((e) => e.name.endsWith(name));
  return {first: farm.firstFrameMs, runtime: farm.runtimeMs, wasm: res("farm.wasm").responseEnd,
          data: res("farm.data").responseEnd};
});
const starts = {"first visit": [], "reload in the same tab": [], "return after a browser restart": []};
const [first, reload, restart] = Object.values(starts);
for (let i = 0; i < 5; ++i) {
  const profile = mkdtempSync(join(tmpdir(), "isofarm-measure-"));
  const url = pageUrl(server.url, `measure-${i}`);
  let browser = await launchWithProfile(profile, desktop);
  const page = await openPage(browser, url);
  first.push(await timings(page));
  await page.waitForTimeout(1500);  // past the start's work, as a player's visit would be
  await page.goto(url);
  await waitForFirstFrame(page);
  reload.push(await timings(page));
  await page.waitForTimeout(3000);  // time for the browser to store what it compiled, if it will
  await browser.close();
  browser = await launchWithProfile(profile, desktop);
  restart.push(await timings(await openPage(browser, url)));
  await browser.close();
  rmSync(profile, {recursive: true, force: true});
}
for (const [what, list] of Object.entries(starts)) {
  const pick = (k) => median(list.map((s) => s[k])).toFixed(0);
  console.log(`page first frame, ${what}: ${pick("first")} ms (median of ${list.length}); code ready and ` +
              `main() begun at ${pick("runtime")} ms; farm.wasm fetched by ${pick("wasm")} ms, farm.data by ${pick("data")} ms`);
}

const browser = await launch();
const farmArgs = ["--scene", "Farm", ...pastTheGuide.flatMap((p) => ["--pref", p])];
for (const [device, options] of Object.entries({desktop, phone})) {
  const first = [], complete = [];
  for (let i = 0; i < 5; ++i) {
    const context = await browser.newContext(options);
    const page = await openPage(context, pageUrl(server.url, `farm-${device}-${Date.now()}`, farmArgs));
    await mustRun(page, "screenshot measure.png");
    const t = await page.evaluate(() => ({first: farm.firstFrameMs, complete: performance.now()}));
    first.push(t.first);
    complete.push(t.complete);
    await context.close();
  }
  console.log(`to the farm, ${device}: first frame ${median(first).toFixed(0)} ms, all its art in by ` +
              `${median(complete).toFixed(0)} ms (median of ${first.length})`);
}
if (process.env.FARM_MEASURE_ONLY === "farm") {
  await browser.close();
  await server.close();
  process.exit(0);
}
async function cpuSeconds() {
  const cdp = await browser.newBrowserCDPSession();
  const {processInfo} = await cdp.send("SystemInfo.getProcessInfo");
  await cdp.detach();
  return Object.fromEntries(processInfo.map((p) => [`${p.type}-${p.id}`, p.cpuTime]));
}
async function idle(open) {
  const context = await browser.newContext(desktop);
  await open(context);
  await new Promise((r) => setTimeout(r, 3000));  // past the start's work
  const before = await cpuSeconds();
  await new Promise((r) => setTimeout(r, 10000));
  const after = await cpuSeconds();
  await context.close();
  let all = 0, renderer = 0;
  for (const [key, t] of Object.entries(after)) {
    const spent = t - (before[key] ?? 0);
    all += spent;
    if (key.startsWith("renderer")) renderer = Math.max(renderer, spent);
  }
  return `${all.toFixed(2)} s in all of Chromium's processes, ${renderer.toFixed(2)} s in the page's renderer`;
}
// The farm plays its music in a loop, which the browser mixes; with the music switched off in
// the settings nothing sounds and the page holds its audio output.
for (const music of [true, false]) {
  console.log(`idle farm, 10 s, ${music ? "music playing" : "music switched off"}: ${await idle(async (c) => {
    const page = await openPage(c, pageUrl(server.url, `idle-${Date.now()}`, farmArgs));
    await mustRun(page, "wait 3");  // past the opening
    if (!music) await mustRun(page, "tap-ui BtSetting.click\nwait 0.6\ntap-ui BtMusic.click\nwait 0.6\ntap-ui BtSetting.click");
  })}`);
}
console.log(`blank page, 10 s: ${await idle(async (c) => { await (await c.newPage()).goto("about:blank"); })}`);
await browser.close();
await server.close();
