import {launch, serve, pageUrl, desktop, waitForFirstFrame} from "./harness.mjs";
const server = await serve(process.env.FARM_BUILD_WEB);
const browser = await launch();
const ctx = await browser.newContext(desktop);
const page = await ctx.newPage(); page.farmLog = [];
const cdp = await ctx.newCDPSession(page);
await cdp.send("Profiler.enable"); await cdp.send("Profiler.setSamplingInterval", {interval: 200}); await cdp.send("Profiler.start");
await page.goto(pageUrl(server.url, "prof" + Date.now()));
await waitForFirstFrame(page);
const {profile} = await cdp.send("Profiler.stop");
const self = new Map(); const byId = new Map(profile.nodes.map((n) => [n.id, n]));
const dt = profile.timeDeltas; let total = 0;
profile.samples.forEach((id, i) => { const n = byId.get(id); const k = n.callFrame.functionName || n.callFrame.url; self.set(k, (self.get(k) || 0) + dt[i] / 1000); total += dt[i] / 1000; });
console.log("first", await page.evaluate(() => farm.firstFrameMs), "total sampled ms", total.toFixed(0));
const parent = new Map(); for (const n of profile.nodes) for (const c of n.children || []) parent.set(c, n.id);
const incl = new Map();
profile.samples.forEach((id, i) => { const seen = new Set(); for (let x = id; x !== undefined; x = parent.get(x)) { const k = byId.get(x).callFrame.functionName; if (seen.has(k)) continue; seen.add(k); incl.set(k, (incl.get(k) || 0) + dt[i] / 1000); } });

const inclNode = new Map();
const kids = new Map(profile.nodes.map((n) => [n.id, n.children || []]));
const selfT = new Map(); profile.samples.forEach((id, i) => selfT.set(id, (selfT.get(id) || 0) + dt[i] / 1000));
function tot(id) { if (inclNode.has(id)) return inclNode.get(id); let t = selfT.get(id) || 0; for (const c of kids.get(id)) t += tot(c); inclNode.set(id, t); return t; }
function show(id, depth) { const n = byId.get(id); const t = tot(id); if (t < 8 || depth > 40) return; const name = n.callFrame.functionName || n.callFrame.url || "?"; if (!/^(invoke_|js-to-wasm|wasm-to-js|dynCall)/.test(name)) console.log(" ".repeat(Math.min(depth, 30)) + t.toFixed(0) + " " + name.slice(0, 110)); for (const c of kids.get(id)) show(c, depth + 1); }
show(profile.nodes[0].id, 0);
await browser.close(); await server.close();
