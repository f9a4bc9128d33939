// The web build in Debian's Chromium: a phone's touches play the farm's first loop, the save
// outlives a reload, the page draws what the headless program draws, and an address cannot
// reach past the automation contract.
import assert from "node:assert/strict";
import {after, before, describe, test} from "node:test";

import {buildWeb, desktop, headlessShot, launch, mustRun, openPage, pageShot, pageUrl, pastTheGuide, phone,
        pngSize, pointsOf, run, sameSceneAs, serve, touchTap, waitForFirstFrame} from "./harness.mjs";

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

test("a phone's touches place, till, plant and harvest, and a reload finds the farm as it was", async () => {
  const context = await browser.newContext(phone);
  const page = await openPage(context, pageUrl(server.url, "touch", farmArgs));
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
  // The guide's first tomato grows in 5 s.
  await page.waitForFunction(() => JSON.parse(window.farm.run("dump prefs").out[0]).idgiaidoan100 === 3,
    null, {timeout: 15000, polling: 250});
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

// The window test's scene (tests/window_matches_headless.sh): a field placed on cell 100.
const placed = "wait 1\ntap-cell 100\ntap-cell 100\nwait 0.5";

describe("the page draws the scene the headless program draws", () => {
  for (const [name, options] of [["phone", phone], ["desktop", desktop]]) {
    test(name, async () => {
      const context = await browser.newContext(options);
      const clock = ["--clock", "2026-03-09T14:03:07", "--seed", "1"];
      const page = await openPage(context, pageUrl(server.url, `shot-${name}`, ["--scene", "Farm", ...clock]));
      await mustRun(page, placed);
      const shot = await pageShot(page, `page-${name}.png`);
      const {width, height} = pngSize(shot);
      const {viewport, deviceScaleFactor} = options;
      assert.deepEqual([width, height], [viewport.width * deviceScaleFactor, viewport.height * deviceScaleFactor],
        "the canvas fills the window at the device's pixel ratio");
      const args = ["--scene", "Farm", "--size", `${width}x${height}`, ...clock];
      const same = sameSceneAs(shot, headlessShot(args, placed, `headless-${name}.png`));
      assert.ok(same.same, same.why);
      // The comparison must see a change: the frame before the field was placed differs.
      assert.equal(sameSceneAs(shot, headlessShot(args, "wait 1.5", `headless-${name}-empty.png`)).same, false);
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
    const url = `${pageUrl(server.url, "scripted", ["--scene", "Farm"])}&script=${encodeURIComponent(placed + "\nexpect-pref id100 1")}`;
    const page = await openPage(context, url);
    await page.waitForFunction(() => window.farm.scriptResult !== null);
    const result = await page.evaluate(() => window.farm.scriptResult);
    assert.equal(result.status, 0, result.err.join("\n"));
    await page.close();
  });
});
