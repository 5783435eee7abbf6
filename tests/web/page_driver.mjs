// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the web build's page in headless Chromium and reports what it printed.
// Serves a folder on 127.0.0.1 (a port of the system's choosing), starts
// Chromium with a fresh profile, drives it over the DevTools protocol: opens the
// page with a command line (and an input script) in the query string, waits for
// the run to end or for some seconds, can click the canvas, takes a screenshot.
//
// node tests/web/page_driver.mjs --root build/web
//      [--args "--headless --seconds 5 --trace -"] [--input FILE]
//      [--wait-end SECONDS | --wait SECONDS] [--click X,Y@SECONDS]...
//      [--screenshot FILE] [--trace FILE] [--size WxH] [--chromium PATH] [--console]
//      [--then-args ARGS --then-trace FILE] [--lang de-DE]
// --then-args opens the page once more in the same browser profile after the
// first run ended (what the browser stored stays), and waits for that run too.
// --lang sets the browser's language (navigator.language).
// --reduced-motion makes the page's screen one set to reduce motion.
// --device WxH@DPR emulates a phone or tablet: that size in CSS pixels, that
// device pixel ratio, touch. --resize WxH@SECONDS changes the size while the
// page runs (a turned phone when W and H swap); --shot FILE@SECONDS takes a
// screenshot then (as many as wanted).
// --clip X,Y,W,H[@SCALE] takes the screenshots of that part of the page (CSS
// pixels), at SCALE times the device's pixels. --query adds to the page's query
// string (e.g. pixel-ratio=1). --page-info FILE writes the canvas's backing
// size, its size on the page, the pixel ratio, the page's language and title,
// and when the faces and the calls that come after the first frame came.
// --installability FILE writes what Chromium's install check reports (JSON).
// --first-frame FILE writes the page's count of the bytes it had downloaded
// when the app's first frame was drawn (the server gzips what it sends), and,
// once the other cards' pictures, the faces and the calls have come after it,
// when each download started and ended.
// --no-webgl starts Chromium without WebGL; --expect-failure FILE then waits
// for the page's failure message and writes it (the run itself never starts).
// --encodings LIST: the compressions the server may send (default "br,gzip";
// "gzip" for a static server without brotli). --delay NAME@SECONDS holds the
// server's answer for that file that long (a slow network for one download).
// --wait-later SECONDS: after the other waits, waits (that long at most) until
// the faces and the calls that come after the first frame are there, and a
// second more, before the last screenshot and the page's report.
// --fail-first NAME makes the server fail the first request for that file;
// --retry clicks the page's "try again" button once the failure shows.
// --offline-args ARGS: after the first run, waits for the page's offline copy,
// stops the server, turns the network off and opens the page again with ARGS;
// its trace goes to --then-trace. --then-shot FILE@SECONDS takes a screenshot
// of that second run (or --then-args's) so long after it was opened, while it runs.
// --update-root DIR: after the first run, waits for the page's offline copy,
// serves DIR (a new build) instead, opens the page again, waits for its offer
// of the new version, takes it and writes what happened to --update-report FILE.
// --audio-unlock FILE: Chromium keeps its usual rule (sound only after a user's
// gesture); the state of the app's audio is written before and after a tap on
// the touch screen (--device), as JSON.
// --wake-lock FILE: watches the page's screen wake locks (each request, and
// whether the browser still holds each lock it gave) while the app plays, after
// the browser's window is minimised (the page hidden), once it is back and a
// touch came with it (--device), after the system let go of the lock, after two
// touches at once, and, with --wait-end, after the run ended; writes the views
// as JSON.
// --fetch-file FROM TO copies a file the app wrote in the page (e.g. its own
// --screenshot /shot.png) to TO, once the run has ended or the wait is over.
// The page's warnings and errors go to standard error; --console adds its log lines.
// Exit status: 0 when the page ran (and the run ended with status 0, when
// waited for), 1 otherwise, with the reason on standard error.

import {spawn} from "node:child_process";
import {createServer} from "node:http";
import {mkdtempSync, readFileSync, rmSync, writeFileSync, existsSync, statSync} from "node:fs";
import {tmpdir} from "node:os";
import {extname, join, resolve, normalize, sep} from "node:path";
import {createRequire} from "node:module";
import {gzipSync} from "node:zlib";

// The DevTools connection uses the ws module (Debian's node-ws), since the
// node of a stable release has no WebSocket of its own without a flag.
const require = createRequire(import.meta.url);
function loadWebSocket() {
  for (const name of ["ws", "/usr/share/nodejs/ws"]) {
    try {
      return require(name);
    } catch (e) {
      if (e.code !== "MODULE_NOT_FOUND") throw e;
    }
  }
  throw new Error("no ws module for node (install node-ws)");
}
const WebSocket = loadWebSocket();

function parseArgs(argv) {
  const o = {root: "build/web", args: "", clicks: [], size: "1280x800", chromium: process.env.CHROMIUM || "",
             resizes: [], shots: [], failFirst: [], encodings: ["br", "gzip"], delays: new Map()};
  for (let i = 0; i < argv.length; ++i) {
    const a = argv[i];
    const next = () => {
      if (i + 1 >= argv.length) throw new Error(a + " needs a value");
      return argv[++i];
    };
    if (a === "--root") o.root = next();
    else if (a === "--args") o.args = next();
    else if (a === "--input") o.input = next();
    else if (a === "--wait-end") o.waitEnd = Number(next());
    else if (a === "--wait") o.wait = Number(next());
    else if (a === "--click") {
      const m = next().match(/^(\d+),(\d+)@([\d.]+)$/);
      if (!m) throw new Error("--click wants X,Y@SECONDS");
      o.clicks.push({x: Number(m[1]), y: Number(m[2]), at: Number(m[3])});
    } else if (a === "--screenshot") o.screenshot = next();
    else if (a === "--trace") o.trace = next();
    else if (a === "--size") o.size = next();
    else if (a === "--chromium") o.chromium = next();
    else if (a === "--console") o.console = true;
    else if (a === "--then-args") o.thenArgs = next();
    else if (a === "--then-trace") o.thenTrace = next();
    else if (a === "--then-shot") {
      const [file, at] = next().split("@");
      o.thenShot = {file, at: Number(at)};
    }
    else if (a === "--lang") o.lang = next();
    else if (a === "--reduced-motion") o.reducedMotion = true;
    else if (a === "--device") {
      const m = next().match(/^(\d+)x(\d+)@([\d.]+)$/);
      if (!m) throw new Error("--device wants WxH@DPR");
      o.device = {width: Number(m[1]), height: Number(m[2]), dpr: Number(m[3])};
      o.size = `${m[1]}x${m[2]}`;
    } else if (a === "--resize") {
      const m = next().match(/^(\d+)x(\d+)@([\d.]+)$/);
      if (!m) throw new Error("--resize wants WxH@SECONDS");
      o.resizes.push({width: Number(m[1]), height: Number(m[2]), at: Number(m[3])});
    } else if (a === "--shot") {
      const m = next().match(/^(.+)@([\d.]+)$/);
      if (!m) throw new Error("--shot wants FILE@SECONDS");
      o.shots.push({file: m[1], at: Number(m[2])});
    } else if (a === "--installability") o.installability = next();
    else if (a === "--clip") {
      const m = next().match(/^(\d+),(\d+),(\d+),(\d+)(?:@([\d.]+))?$/);
      if (!m) throw new Error("--clip wants X,Y,W,H[@SCALE]");
      o.clip = {x: Number(m[1]), y: Number(m[2]), width: Number(m[3]), height: Number(m[4]), scale: Number(m[5] || 1)};
    } else if (a === "--query") o.query = next();
    else if (a === "--page-info") o.pageInfo = next();
    else if (a === "--first-frame") o.firstFrame = next();
    else if (a === "--no-webgl") o.noWebgl = true;
    else if (a === "--expect-failure") o.expectFailure = next();
    else if (a === "--fail-first") o.failFirst.push(next());
    else if (a === "--encodings") o.encodings = next().split(",");
    else if (a === "--wait-later") o.waitLater = Number(next());
    else if (a === "--delay") {
      const m = next().match(/^(.+)@([\d.]+)$/);
      if (!m) throw new Error("--delay wants NAME@SECONDS");
      o.delays.set(m[1], Number(m[2]) * 1000);
    }
    else if (a === "--retry") o.retry = true;
    else if (a === "--offline-args") o.offlineArgs = next();
    else if (a === "--update-root") o.updateRoot = next();
    else if (a === "--audio-unlock") o.audioUnlock = next();
    else if (a === "--update-report") o.updateReport = next();
    else if (a === "--wake-lock") o.wakeLock = next();
    else if (a === "--fetch-file") {
      o.fetchFrom = next();
      o.fetchTo = next();
    }
    else throw new Error("unknown option " + a);
  }
  return o;
}

const kTypes = {".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm",
                ".data": "application/octet-stream", ".json": "application/json",
                ".webmanifest": "application/manifest+json", ".png": "image/png", ".svg": "image/svg+xml",
                ".ico": "image/x-icon"};

// A static server for one folder; only files inside it are served. It sends
// brotli or gzip to a browser that takes it, as a static server would, so
// that the page's byte counts are those of a real visit. The files named in failFirst
// fail once (a dropped connection) before they are served.
function serve(root, failFirst, encodings, delays) {
  let base = resolve(root);
  const zipped = new Map();
  const toFail = new Set(failFirst);
  const sockets = new Set();
  const server = createServer((req, res) => {
    const path = decodeURIComponent(new URL(req.url, "http://127.0.0.1").pathname);
    const file = normalize(join(base, path === "/" ? "index.html" : path));
    if (!(file === base || file.startsWith(base + sep)) || !existsSync(file) || !statSync(file).isFile()) {
      res.writeHead(404);
      res.end();
      return;
    }
    const name = file.slice(base.length + 1);
    if (toFail.has(name)) {
      toFail.delete(name);
      res.writeHead(503, {"Content-Type": "text/plain"});
      res.end("unavailable");
      return;
    }
    const headers = {"Content-Type": kTypes[extname(file)] || "application/octet-stream", "Cache-Control": "no-cache"};
    let body = readFileSync(file);
    // Files compressed ahead (FILE.br, FILE.gz) go as they are; others are
    // gzipped here.
    const accepted = req.headers["accept-encoding"] || "";
    const ahead = encodings.find((e) => new RegExp("\\b" + e + "\\b").test(accepted) &&
                                        existsSync(file + (e === "br" ? ".br" : ".gz")));
    if (ahead) {
      body = readFileSync(file + (ahead === "br" ? ".br" : ".gz"));
      headers["Content-Encoding"] = ahead;
    } else if (encodings.includes("gzip") && /\bgzip\b/.test(accepted)) {
      if (!zipped.has(file)) zipped.set(file, gzipSync(body, {level: 6}));
      body = zipped.get(file);
      headers["Content-Encoding"] = "gzip";
    }
    headers["Vary"] = "Accept-Encoding";
    headers["Content-Length"] = body.length;
    const send = () => {
      res.writeHead(200, headers);
      res.end(body);
    };
    if (delays.has(name)) setTimeout(send, delays.get(name));
    else send();
  });
  server.on("connection", (socket) => {
    sockets.add(socket);
    socket.on("close", () => sockets.delete(socket));
  });
  // Serves another folder from now on (a new build deployed).
  server.setRoot = (dir) => {
    base = resolve(dir);
  };
  // Stops serving at once, as a lost network would.
  server.cut = () => {
    server.close();
    for (const socket of sockets) socket.destroy();
  };
  return new Promise((ok) => server.listen(0, "127.0.0.1", () => ok(server)));
}

function findChromium(given) {
  if (given) return given;
  for (const dir of (process.env.PATH || "").split(":")) {
    for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
      const p = join(dir, name);
      if (existsSync(p)) return p;
    }
  }
  throw new Error("no chromium on PATH (set CHROMIUM or --chromium)");
}

const sleep = (ms) => new Promise((ok) => setTimeout(ok, ms));

async function startChromium(path, size, lang, noWebgl, gestureForSound) {
  const profile = mkdtempSync(join(tmpdir(), "globe-chromium-"));
  const [w, h] = size.split("x");
  const flags = ["--headless=new", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
                 "--disable-gpu-sandbox", "--no-first-run", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync", "--disable-quic", "--mute-audio",
                 ...(gestureForSound ? [] : ["--autoplay-policy=no-user-gesture-required"]), `--window-size=${w},${h}`,
                 `--user-data-dir=${profile}`, "--remote-debugging-port=0", "about:blank"];
  if (lang) flags.unshift(`--lang=${lang}`, `--accept-lang=${lang}`);
  if (noWebgl) flags.unshift("--disable-webgl", "--disable-webgl2");
  // Chromium refuses to start as root inside its sandbox.
  if (process.getuid?.() === 0) flags.unshift("--no-sandbox");
  const child = spawn(path, flags, {stdio: ["ignore", "ignore", "pipe"]});
  let port = null;
  for (let i = 0; i < 200 && port === null; ++i) {
    await sleep(100);
    const f = join(profile, "DevToolsActivePort");
    if (existsSync(f)) port = Number(readFileSync(f, "utf8").split("\n")[0]);
  }
  if (port === null) throw new Error("chromium did not open its DevTools port");
  return {child, profile, port};
}

class Session {
  constructor(ws) {
    this.ws = ws;
    this.next = 1;
    this.waiting = new Map();
    ws.onmessage = (e) => {
      const msg = JSON.parse(e.data);
      if (msg.method === "Runtime.consoleAPICalled" && this.onConsole) {
        this.onConsole(msg.params.type, msg.params.args.map((a) => a.value ?? a.description ?? "").join(" "));
      } else if (msg.method === "Runtime.exceptionThrown" && this.onConsole) {
        const d = msg.params.exceptionDetails;
        this.onConsole("exception", (d.exception && d.exception.description) || d.text);
      }
      if (msg.id && this.waiting.has(msg.id)) {
        const {ok, fail} = this.waiting.get(msg.id);
        this.waiting.delete(msg.id);
        msg.error ? fail(new Error(msg.error.message)) : ok(msg.result);
      }
    };
  }
  send(method, params = {}) {
    const id = this.next++;
    this.ws.send(JSON.stringify({id, method, params}));
    return new Promise((ok, fail) => this.waiting.set(id, {ok, fail}));
  }
  async evaluate(expression) {
    const r = await this.send("Runtime.evaluate", {expression, returnByValue: true});
    return r.result.value;
  }
}

// The emulated screen: a phone or tablet (mobile, touch) with --device, else a
// desktop window of --size.
async function setScreen(s, o, width, height) {
  const portrait = height >= width;
  if (o.device) {
    await s.send("Emulation.setDeviceMetricsOverride", {
      width, height, deviceScaleFactor: o.device.dpr, mobile: true,
      screenOrientation: {type: portrait ? "portraitPrimary" : "landscapePrimary", angle: portrait ? 0 : 90}});
  } else {
    await s.send("Emulation.setDeviceMetricsOverride", {width, height, deviceScaleFactor: 1, mobile: false});
  }
}

// Wraps the browser's wake lock requests in the page (before its own scripts
// run) to count them and keep each lock the browser gives, whose "released"
// the browser sets when it lets go of it.
const kWakeLockWatch = `(() => {
  const watch = window.globeWakeWatch = {asked: 0, refused: 0, locks: []};
  if (!("wakeLock" in navigator)) return;
  const request = WakeLock.prototype.request;
  WakeLock.prototype.request = function (type) {
    watch.asked += 1;
    return request.call(this, type).then((lock) => { watch.locks.push(lock); return lock; },
                                          (e) => { watch.refused += 1; throw e; });
  };
})();`;
const kWakeLockView = `(() => {
  const w = window.globeWakeWatch;
  return {visibility: document.visibilityState, supported: "wakeLock" in navigator, asked: w.asked,
          refused: w.refused, held: w.locks.filter((l) => !l.released).length};
})()`;

// Opens a DevTools session on the browser itself (its windows), beside the page's.
async function browserSession(port) {
  const version = await (await fetch(`http://127.0.0.1:${port}/json/version`)).json();
  const ws = new WebSocket(version.webSocketDebuggerUrl, {perMessageDeflate: false});
  await new Promise((ok, fail) => { ws.onopen = ok; ws.onerror = fail; });
  return new Session(ws);
}

async function waitFor(s, what, expression, seconds) {
  const asked = Date.now();
  while (!(await s.evaluate(expression))) {
    if (Date.now() - asked > seconds * 1000) throw new Error(what + " within " + seconds + " s");
    await sleep(100);
  }
}

function shotParams(o) {
  return o.clip ? {format: "png", clip: o.clip} : {format: "png"};
}

async function main() {
  const o = parseArgs(process.argv.slice(2));
  const server = await serve(o.root, o.failFirst, o.encodings, o.delays);
  const chromium = await startChromium(findChromium(o.chromium), o.size, o.lang, o.noWebgl, !!o.audioUnlock);
  let status = 0;
  try {
    const targets = await (await fetch(`http://127.0.0.1:${chromium.port}/json/list`)).json();
    const page = targets.find((t) => t.type === "page");
    const ws = new WebSocket(page.webSocketDebuggerUrl, {perMessageDeflate: false, maxPayload: 1 << 30});
    await new Promise((ok, fail) => { ws.onopen = ok; ws.onerror = fail; });
    const s = new Session(ws);
    // The page's warnings and errors (the app's standard error) go to ours.
    s.onConsole = (type, text) => {
      if (type !== "log" || o.console) process.stderr.write(`page ${type}: ${text}\n`);
    };
    await s.send("Runtime.enable");
    await s.send("Page.enable");
    const [w, h] = o.size.split("x").map(Number);
    await setScreen(s, o, w, h);
    if (o.device) await s.send("Emulation.setTouchEmulationEnabled", {enabled: true, maxTouchPoints: 5});
    if (o.reducedMotion) {
      await s.send("Emulation.setEmulatedMedia", {features: [{name: "prefers-reduced-motion", value: "reduce"}]});
    }
    if (o.wakeLock) await s.send("Page.addScriptToEvaluateOnNewDocument", {source: kWakeLockWatch});
    const query = new URLSearchParams(o.query || "");
    if (o.args) query.set("args", o.args);
    if (o.input) query.set("input", readFileSync(o.input, "utf8"));
    const origin = `http://127.0.0.1:${server.address().port}`;
    await s.send("Page.navigate", {url: `${origin}/index.html?${query}`});

    const failureText = "document.getElementById('loading').classList.contains('failed') ? " +
                        "document.getElementById('what').textContent + ' ' + document.getElementById('hint').textContent : ''";
    if (o.expectFailure) {
      // The page is to say why it cannot run, without starting the app.
      const asked = Date.now();
      let message = "";
      while (!(message = await s.evaluate(failureText))) {
        if (Date.now() - asked > 30000) throw new Error("the page showed no failure within 30 s");
        await sleep(100);
      }
      const shown = await s.evaluate("JSON.stringify({lang: document.documentElement.lang, " +
        "started: typeof Module !== 'undefined' && Module.calledRun === true, " +
        "retry: !document.getElementById('retry').hidden})");
      writeFileSync(o.expectFailure, JSON.stringify({message: message.trim(), ...JSON.parse(shown)}) + "\n");
      ws.close();
      return;
    }

    // Waits until the app's frames run (the loading screen is gone).
    const started = Date.now();
    let retried = false;
    while (!(await s.evaluate("typeof Module !== 'undefined' && Module.calledRun === true"))) {
      if (Date.now() - started > 60000) throw new Error("the page did not start within 60 s");
      if (o.retry && !retried && (await s.evaluate("!document.getElementById('retry').hidden"))) {
        process.stderr.write("page_driver: the page offered to try again: " + (await s.evaluate(failureText)) + "\n");
        retried = true;
        await s.evaluate("document.getElementById('retry').click()");
      }
      await sleep(100);
    }
    if (o.retry && !retried) throw new Error("the page never offered to try again");
    if (o.audioUnlock) {
      // A tap where no card is (the top left corner of the sky).
      const state = "(Module.SDL2 && Module.SDL2.audioContext) ? Module.SDL2.audioContext.state : 'none'";
      await sleep(1000);
      const before = await s.evaluate(state);
      for (const type of ["touchStart", "touchEnd"]) {
        await s.send("Input.dispatchTouchEvent", {type, touchPoints: type === "touchEnd" ? [] : [{x: 20, y: 60}]});
        await sleep(100);
      }
      await sleep(500);
      writeFileSync(o.audioUnlock, JSON.stringify({before, after: await s.evaluate(state)}) + "\n");
    }
    const wakeLocks = {};
    if (o.wakeLock) {
      await sleep(2000);
      wakeLocks.playing = await s.evaluate(kWakeLockView);
      const browser = await browserSession(chromium.port);
      const {windowId} = await browser.send("Browser.getWindowForTarget", {targetId: page.id});
      await browser.send("Browser.setWindowBounds", {windowId, bounds: {windowState: "minimized"}});
      await waitFor(s, "the page was not hidden", "document.visibilityState === 'hidden'", 10);
      await sleep(500);
      wakeLocks.hidden = await s.evaluate(kWakeLockView);
      await browser.send("Browser.setWindowBounds", {windowId, bounds: {windowState: "normal"}});
      await waitFor(s, "the page did not show again", "document.visibilityState === 'visible'", 10);
      // The child touches the screen as the page comes back (a tap on the sky).
      if (o.device) {
        for (const type of ["touchStart", "touchEnd"]) {
          await s.send("Input.dispatchTouchEvent", {type, touchPoints: type === "touchEnd" ? [] : [{x: 20, y: 60}]});
        }
      }
      await sleep(1000);
      wakeLocks.back = await s.evaluate(kWakeLockView);
      // The system lets go of the lock (as a battery saver may), and two
      // touches come at once: the page takes one lock again.
      await s.evaluate("Promise.all(window.globeWakeWatch.locks.map((l) => l.release()))");
      await sleep(200);
      wakeLocks.letGo = await s.evaluate(kWakeLockView);
      await s.evaluate("for (let i = 0; i < 2; ++i) document.dispatchEvent(new Event('pointerup'))");
      await sleep(1000);
      wakeLocks.touched = await s.evaluate(kWakeLockView);
      browser.ws.close();
    }
    const t0 = Date.now();
    const timed = [
      ...o.clicks.map((c) => ({at: c.at, run: async () => {
        for (const type of ["mousePressed", "mouseReleased"]) {
          await s.send("Input.dispatchMouseEvent", {type, x: c.x, y: c.y, button: "left", clickCount: 1});
          await sleep(50);
        }
      }})),
      ...o.resizes.map((r) => ({at: r.at, run: () => setScreen(s, o, r.width, r.height)})),
      ...o.shots.map((shot) => ({at: shot.at, run: async () => {
        const taken = await s.send("Page.captureScreenshot", shotParams(o));
        writeFileSync(shot.file, Buffer.from(taken.data, "base64"));
      }})),
    ].sort((a, b) => a.at - b.at);
    for (const step of timed) {
      const wait = t0 + step.at * 1000 - Date.now();
      if (wait > 0) await sleep(wait);
      await step.run();
    }
    if (o.waitEnd !== undefined) {
      while ((await s.evaluate("window.globeEnded")) === null) {
        if (Date.now() - t0 > o.waitEnd * 1000) throw new Error(`the run did not end within ${o.waitEnd} s`);
        await sleep(100);
      }
      const ended = await s.evaluate("window.globeEnded");
      if (ended !== 0) {
        process.stderr.write(`page_driver: the app ended with status ${ended}\n`);
        status = 1;
      }
    } else if (o.wait !== undefined) {
      const wait = t0 + o.wait * 1000 - Date.now();
      if (wait > 0) await sleep(wait);
    }
    if (o.wakeLock) {
      if (o.waitEnd !== undefined) {
        await sleep(500);  // the page lets go of its lock as the run ends
        wakeLocks.ended = await s.evaluate(kWakeLockView);
      }
      writeFileSync(o.wakeLock, JSON.stringify(wakeLocks) + "\n");
    }
    if (o.waitLater !== undefined) {
      const asked = Date.now();
      while (!(await s.evaluate("window.globeFontsArrived !== null && window.globeCallsArrived !== null"))) {
        if (Date.now() - asked > o.waitLater * 1000) throw new Error(`the faces and calls did not come within ${o.waitLater} s`);
        await sleep(100);
      }
      await sleep(1000);  // the next frames draw with them
    }
    const failure = await s.evaluate(failureText);
    if (failure) throw new Error(failure);
    const output = await s.evaluate("window.globeOutput.join('\\n')");
    if (o.trace) writeFileSync(o.trace, output ? output + "\n" : "");
    if (o.firstFrame) {
      while ((await s.evaluate("window.globeFirstFrame")) === null) {
        if (Date.now() - t0 > 30000) throw new Error("the page reported no first frame");
        await sleep(100);
      }
      while (!(await s.evaluate("window.globeCallsArrived !== null && window.globeFontsArrived !== null && " +
                                "window.globePicturesArrived !== null"))) {
        if (Date.now() - t0 > 60000) throw new Error("the pictures, faces and calls did not come after the first frame");
        await sleep(100);
      }
      writeFileSync(o.firstFrame, JSON.stringify(await s.evaluate(`(() => {
        const start = (file) => {
          const entry = performance.getEntriesByType("resource").find((e) => e.name.endsWith("/" + file));
          return entry ? entry.startTime : null;
        };
        return Object.assign({callsStart: start("calls.data"), callsArrived: window.globeCallsArrived,
                              fontsStart: start("fonts.data"), fontsArrived: window.globeFontsArrived,
                              picturesStart: start("pictures.data"), picturesArrived: window.globePicturesArrived},
                             window.globeFirstFrame);
      })()`)) + "\n");
    }
    if (o.pageInfo) {
      writeFileSync(o.pageInfo, JSON.stringify(await s.evaluate(`(() => {
        const c = document.getElementById("canvas");
        return {width: c.width, height: c.height, cssWidth: c.clientWidth, cssHeight: c.clientHeight,
                devicePixelRatio, lang: document.documentElement.lang, title: document.title,
                manifest: document.getElementById("manifest").href,
                fontsArrived: window.globeFontsArrived, callsArrived: window.globeCallsArrived};
      })()`)) + "\n");
    }
    if (o.installability) {
      const report = await s.send("Page.getInstallabilityErrors");
      const manifest = await s.send("Page.getAppManifest");
      writeFileSync(o.installability, JSON.stringify({
        errors: report.installabilityErrors,
        manifestUrl: manifest.url,
        manifestErrors: manifest.errors,
        manifest: manifest.data ? JSON.parse(manifest.data) : null,
      }) + "\n");
    }
    if (o.fetchFrom) {
      const data = await s.evaluate(`(() => {
        const bytes = FS.readFile(${JSON.stringify(o.fetchFrom)});
        let text = "";
        for (let i = 0; i < bytes.length; i += 8192) text += String.fromCharCode(...bytes.subarray(i, i + 8192));
        return btoa(text);
      })()`);
      writeFileSync(o.fetchTo, Buffer.from(data, "base64"));
    }
    if (o.screenshot) {
      const shot = await s.send("Page.captureScreenshot", shotParams(o));
      writeFileSync(o.screenshot, Buffer.from(shot.data, "base64"));
    }
    if (o.updateRoot !== undefined) {
      const version = () => s.evaluate("window.globeBuild ? window.globeBuild.version : ''");
      await waitFor(s, "the page kept no offline copy", "!!window.globeOfflineReady", 120);
      const first = await version();
      server.setRoot(o.updateRoot);
      await s.send("Page.navigate", {url: `${origin}/index.html`});
      await sleep(500);
      await waitFor(s, "the page ran no app", "typeof Module !== 'undefined' && Module.calledRun === true", 60);
      const reopened = await version();
      await waitFor(s, "the page offered no new version",
                    "document.getElementById('update') && document.getElementById('update').style.display === 'flex'", 120);
      const offered = await version();
      await s.evaluate("document.getElementById('update-button').click()");
      await sleep(500);
      await waitFor(s, "the page did not load the new version",
                    `window.globeBuild && window.globeBuild.version !== ${JSON.stringify(first)} && ` +
                    "typeof Module !== 'undefined' && Module.calledRun === true", 120);
      const report = {first, reopened, offered, after: await version()};
      if (o.updateReport) writeFileSync(o.updateReport, JSON.stringify(report) + "\n");
    }
    let againArgs = o.thenArgs;
    if (o.offlineArgs !== undefined) {
      // The offline copy is complete once the service worker says so.
      const asked = Date.now();
      while (!(await s.evaluate("!!window.globeOfflineReady"))) {
        if (Date.now() - asked > 120000) throw new Error("the page kept no offline copy within 120 s");
        await sleep(200);
      }
      await sleep(1000);  // the names that the run used are kept after they came
      server.cut();
      await s.send("Network.enable");
      await s.send("Network.emulateNetworkConditions",
                   {offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1});
      againArgs = o.offlineArgs;
    }
    if (againArgs !== undefined) {
      const again = new URLSearchParams();
      again.set("args", againArgs);
      if (o.input && o.offlineArgs !== undefined) again.set("input", readFileSync(o.input, "utf8"));
      await s.send("Page.navigate", {url: `${origin}/index.html?${again}`});
      const t1 = Date.now();
      await sleep(500);
      while ((await s.evaluate("typeof window.globeEnded === 'undefined' ? null : window.globeEnded")) === null) {
        if (o.thenShot && Date.now() - t1 >= o.thenShot.at * 1000) {
          const shot = await s.send("Page.captureScreenshot", shotParams(o));
          writeFileSync(o.thenShot.file, Buffer.from(shot.data, "base64"));
          o.thenShot = null;
        }
        const failed = await s.evaluate("typeof document.getElementById !== 'function' || !document.getElementById('loading') ? " +
                                        "'no page' : " + failureText);
        if (failed) throw new Error("the page opened again failed: " + failed);
        if (Date.now() - t1 > 120000) throw new Error("the second run did not end within 120 s");
        await sleep(100);
      }
      const output = await s.evaluate("window.globeOutput.join('\\n')");
      if (o.thenTrace) writeFileSync(o.thenTrace, output ? output + "\n" : "");
    }
    ws.close();
  } catch (e) {
    process.stderr.write("page_driver: " + e.message + "\n");
    status = 1;
  } finally {
    chromium.child.kill("SIGKILL");
    server.close();
    await sleep(200);
    rmSync(chromium.profile, {recursive: true, force: true});
  }
  process.exit(status);
}

main();
