// The web build in Debian's Chromium: a phone's touches play the farm's first loop, the save
// outlives a reload, the browser mixes the sound, the page draws what the headless program
// draws, and an address cannot reach past the automation contract.
import assert from "node:assert/strict";
import {after, before, describe, test} from "node:test";

import {buildWeb, desktop, headlessShot, launch, mustRun, openPage, pageShot, pageUrl, pastTheGuide, phone,
        pngSize, pointsOf, run, sameSceneAs, serve, touchPinch, touchTap, waitForFirstFrame} from "./harness.mjs";

let server, browser;
before(async () => {
  server = await serve(buildWeb);
  browser = await launch();
});
after(async () => {
  await browser?.close();
  await server?.close();
});

const farmArgs = ["--scene", "Farm", ...pastTheGuide.flatMap((p) => ["--pref", p])];
// The wall clock advances with the frames, so a scripted wait grows crops as real time would.
const clock = ["--clock", "2026-03-09T14:03:07", "--seed", "1"];

test("a phone's touches place, till, plant and harvest, and a reload finds the farm as it was", async () => {
  const context = await browser.newContext(phone);
  const page = await openPage(context, pageUrl(server.url, "touch", [...farmArgs, ...clock]));
  await mustRun(page, "wait 2");  // past the opening, whose clouds take the first taps
  const at = await pointsOf(page, [100]);
  const pref = async (key) => JSON.parse((await mustRun(page, "dump prefs"))[0])[key];
  const settle = (s) => page.waitForTimeout(s * 1000);

  await touchTap(page, at[100]);  // the first tap shows where the field goes, the second places it
  await settle(0.3);
  await touchTap(page, at[100]);
  await settle(0.7);
  assert.equal(await pref("id100"), 1, "placed");
  await touchTap(page, at[100]);
  await settle(1.7);
  assert.equal(await pref("idgiaidoan100"), 1, "tilled");
  await touchTap(page, at[100]);
  await settle(0.7);
  const seed = await pointsOf(page, [], ["ShopCs.SelectTree[3]"]);
  await touchTap(page, seed["ShopCs.SelectTree[3]"]);
  await settle(0.7);
  assert.equal(await pref("idcayruong100"), 3, "a tomato sown");
  await mustRun(page, "wait 61");  // a tomato's growing time, run as fast as the page can
  assert.equal(await pref("idgiaidoan100"), 3, "ripe");
  await touchTap(page, at[100]);
  await settle(0.5);
  assert.equal(await pref("idgiaidoan100"), 0, "harvested");
  assert.equal(await pref("nbcay3"), 1, "one tomato in the warehouse");

  const before = (await mustRun(page, "dump prefs"))[0];
  assert.equal(await page.evaluate(() => window.farm.saved()), true);
  await page.reload();
  await waitForFirstFrame(page);
  const afterReload = JSON.parse((await mustRun(page, "dump prefs"))[0]);
  for (const [key, value] of Object.entries(JSON.parse(before)))
    assert.equal(afterReload[key], value, `${key} after the reload`);
  await context.close();
});

test("opened as a player opens it, the page plays past the title into the first guide, and a reload finds the farm as it was", async () => {
  // The player's own save: no address parameters at all, on a phone. At twice the CSS pixels,
  // as most phones draw: a page that draws more slowly hid a fault of the loop's timing.
  const context = await browser.newContext({...phone, deviceScaleFactor: 2});
  const page = await openPage(context, `${server.url}index.html`);
  const shownSoon = (name, seconds) => page.waitForFunction(
    (n) => window.farm.run(`expect-shown ${n}`).status === 0, name, {timeout: seconds * 1000, polling: 100});
  const prefs = async () => JSON.parse((await mustRun(page, "dump prefs"))[0]);
  const stillPlaying = async () => assert.equal(await page.locator("#status").isHidden(), true,
    `the page says '${await page.locator("#status").textContent()}'`);

  // Left alone, as a player reading the title is (a script between frames would change their
  // timing): the loading screen's 3.3 s, then the title at rest, where the page once ended
  // itself a second or two after its logo landed.
  await page.waitForTimeout(8500);
  await stillPlaying();
  await mustRun(page, "expect-shown BtPlay._btnPlayClick");
  await touchTap(page, (await pointsOf(page, [], ["BtPlay._btnPlayClick"]))["BtPlay._btnPlayClick"]);
  await shownSoon("HuongDanbandau.dailog1", 8);
  await stillPlaying();

  // The first guide's step: the glowing cell is chosen, a field is placed on it and ploughed.
  const cell = (await pointsOf(page, [254]))[254];
  for (const wait of [300, 700, 1700]) {
    await touchTap(page, cell);
    await page.waitForTimeout(wait);
  }
  const played = await prefs();
  assert.deepEqual([played.kthd0, played.id254, played.idgiaidoan254], [1, 1, 1], "chosen, placed, ploughed");
  await shownSoon("HuongDanbandau.dailongbuoc4", 2);  // the guide goes on to the seeds

  assert.equal(await page.evaluate(() => window.farm.saved()), true);
  await page.reload();
  await waitForFirstFrame(page);
  assert.deepEqual(await prefs(), played, "the save, read back on the loading screen");
  await stillPlaying();
  await context.close();
});

test("two fingers spread apart zoom the camera in, and pinched together zoom it out", async () => {
  const context = await browser.newContext(phone);
  const page = await openPage(context, pageUrl(server.url, "pinch", farmArgs));
  await mustRun(page, "wait 2");
  const size = async () => Number(JSON.parse((await mustRun(page, "dump var camera.size"))[0]));
  const center = {x: phone.viewport.width / 2, y: phone.viewport.height / 2};
  const start = await size();
  await touchPinch(page, center, 60, 240);
  await page.waitForTimeout(300);
  const zoomedIn = await size();
  assert.ok(zoomedIn < start * 0.8, `camera size ${start} → ${zoomedIn}`);
  await touchPinch(page, center, 240, 60);
  await page.waitForTimeout(300);
  assert.ok(await size() > zoomedIn * 1.2, "pinched back out");
  await context.close();
});

test("the music is mixed by the browser, and once the player switches it off the output is held", async () => {
  const context = await browser.newContext(desktop);
  const page = await openPage(context, pageUrl(server.url, "music", farmArgs));
  await mustRun(page, "wait 2");
  const output = () => page.evaluate(() => {
    const audio = Module.farmAudio;
    const music = audio.voices[5];  // the channel after the five effect channels
    return {state: audio.context?.state, sounding: audio.sounding, musicLoops: music?.source?.loop ?? false};
  });
  await page.waitForFunction(() => Module.farmAudio.context?.state === "running");
  assert.deepEqual(await output(), {state: "running", sounding: 1, musicLoops: true});
  await mustRun(page, "tap-ui BtSetting.click\nwait 0.6\ntap-ui BtMusic.click");
  // The button's click sounds, then nothing does: the output is suspended.
  await page.waitForFunction(() => Module.farmAudio.context.state === "suspended");
  assert.deepEqual(await output(), {state: "suspended", sounding: 0, musicLoops: false});
  await context.close();
});

// Four fields placed once the opening's clouds have gone, and time for their dust to settle
// (the page goes on playing in real time until its screenshot).
const placed = [100, 101, 102, 103].map((n) => `tap-cell ${n}\nwait 0.2\ntap-cell ${n}\nwait 0.5`).join("\n");
const placedScene = `wait 3\n${placed}\nwait 2`;

describe("the page draws the scene the headless program draws", () => {
  for (const [name, options] of [["phone", phone], ["desktop", desktop]]) {
    test(name, async () => {
      const context = await browser.newContext(options);
      const page = await openPage(context, pageUrl(server.url, `shot-${name}`, [...farmArgs, ...clock]));
      await mustRun(page, placedScene);
      const shot = await pageShot(page, `page-${name}.png`);
      const {width, height} = pngSize(shot);
      const {viewport, deviceScaleFactor} = options;
      assert.deepEqual([width, height], [viewport.width * deviceScaleFactor, viewport.height * deviceScaleFactor],
        "the canvas fills the window at the device's pixel ratio");
      const args = [...farmArgs, "--size", `${width}x${height}`, ...clock];
      const same = sameSceneAs(shot, headlessShot(args, placedScene, `headless-${name}.png`));
      assert.ok(same.same, same.why);
      // The comparison must see a change: the frame without the fields differs.
      assert.equal(sameSceneAs(shot, headlessShot(args, "wait 8", `headless-${name}-empty.png`)).same, false);
      await context.close();
    });
  }
});

describe("an address reaches the automation contract only", () => {
  let context;
  before(async () => { context = await browser.newContext(desktop); });
  after(async () => { await context.close(); });

  const refused = [
    ["options on the player's own save", "save=farm&arg=--pref&arg=coinshow=99999", /another save than the player's/],
    ["an option outside the contract", "save=x&arg=--data-dir&arg=/save/farm", /--data-dir is not an option a page may set/],
    ["a save name that is a path", "save=../farm", /save: use letters/],
  ];
  for (const [what, query, message] of refused) {
    test(`refuses ${what}`, async () => {
      const page = await context.newPage();
      await page.goto(`${server.url}index.html?${query}`);
      await page.waitForFunction(() => !document.getElementById("status").hidden);
      assert.match(await page.locator("#status").textContent(), message);
      await page.close();
    });
  }

  test("a script's screenshot cannot name a path", async () => {
    const page = await openPage(context, pageUrl(server.url, "paths", ["--scene", "Farm"]));
    for (const name of ["/save/farm/prefs.sqlite", "../save/paths/prefs.sqlite", ".hidden"]) {
      const r = await run(page, `screenshot ${name}`);
      assert.equal(r.status, 2, name);
      assert.match(r.err.join("\n"), /plain file/, name);
    }
    const r = await run(page, "screenshot ok.png");
    assert.equal(r.status, 0, r.err.join("\n"));
    assert.ok(await page.evaluate(() => window.farm.file("ok.png")), "the page reads the screenshot back");
    await page.close();
  });

  test("a script in the address runs once the first frame is shown", async () => {
    const url = `${pageUrl(server.url, "scripted", farmArgs)}&script=${encodeURIComponent(`wait 3\n${placed}\nexpect-pref id103 1`)}`;
    const page = await openPage(context, url);
    await page.waitForFunction(() => window.farm.scriptResult !== null);
    const result = await page.evaluate(() => window.farm.scriptResult);
    assert.equal(result.status, 0, result.err.join("\n"));
    await page.close();
  });
});
