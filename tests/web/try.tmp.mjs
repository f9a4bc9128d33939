import {launch, serve, openPage, pageUrl, pageShot, desktop, phone, mustRun} from "/work/wt-web/tests/web/harness.mjs";
const server = await serve(process.env.FARM_BUILD_WEB);
const browser = await launch();
const ctx = await browser.newContext(process.argv[2] === "phone" ? phone : desktop);
const page = await ctx.newPage();
page.on("console", (m) => console.log("console:", m.text()));
page.on("pageerror", (e) => console.log("pageerror:", e.stack));
await page.goto(pageUrl(server.url, "try", ["--scene", "Farm"]));
try {
  await page.waitForFunction(() => window.farm && window.farm.firstFrameMs > 0, null, {timeout: 30000});
  console.log("first frame ms", await page.evaluate(() => window.farm.firstFrameMs));
  await page.waitForTimeout(1500);
  console.log(await pageShot(page, "try.png"));
} catch (e) { console.log("ERR", e.message); await page.screenshot({path: "/tmp/try-fail.png"}); }
await browser.close(); await server.close();
