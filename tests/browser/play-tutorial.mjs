// The browser build in a real browser: headless Chromium, as a phone (360 x 640 CSS pixels at pixel ratio
// 2, touch), opens the page, plays the tutorial with synthesized touches (a press to start, a drag to
// steer), taps NEXT, picks up coins on the next level, goes to the background (which saves), and after a
// reload finds the coins and the level it saved. Then the browser refuses to store a save: the player is
// told, and the next try stores it, so the coins are there after another reload. No error reaches the
// console. Screenshots and the measurements (load time, sizes, frame rate) go to the output folder.
//
//   node tests/browser/play-tutorial.mjs [SITE_DIR] [OUT_DIR]     (build/web, build/browser-test)
// Exits 77 (skipped) when there is no chromium or no browser build.
import { createServer } from 'node:http';
import { existsSync, mkdirSync, readFileSync, statSync, writeFileSync } from 'node:fs';
import { extname, join, normalize, resolve } from 'node:path';
import { Browser, findChromium } from './cdp.mjs';

const SKIP = 77;
const root = resolve(new URL('../..', import.meta.url).pathname);
const site = resolve(process.argv[2] || join(root, 'build/web'));
const out = resolve(process.argv[3] || join(root, 'build/browser-test'));
const PHONE = { width: 360, height: 640, deviceScaleFactor: 2, mobile: true };

const chromium = findChromium();
if (!chromium) {
  console.log('SKIP: no chromium on PATH (scripts/setup.sh test installs it)');
  process.exit(SKIP);
}
if (!existsSync(join(site, 'index.html')) || !existsSync(join(site, 'noodle-runner.wasm'))) {
  console.log(`SKIP: no browser build in ${site} (./web builds it)`);
  process.exit(SKIP);
}
mkdirSync(out, { recursive: true });

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const failures = [];
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures.push(what);
}

// The site, served on a free port of the loopback interface.
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm' };
const server = createServer((req, res) => {
  const path = normalize(join(site, decodeURIComponent(new URL(req.url, 'http://x').pathname)));
  if (!path.startsWith(site) || !existsSync(path) || !statSync(path).isFile()) {
    res.writeHead(404).end();
    return;
  }
  res.writeHead(200, { 'Content-Type': types[extname(path)] || 'application/octet-stream', 'Cache-Control': 'no-cache' });
  res.end(readFileSync(path));
});
await new Promise((r) => server.listen(0, '127.0.0.1', r));
const url = `http://127.0.0.1:${server.address().port}/index.html`;

// The software WebGL this machine has is opted into for this local page only.
const browser = await Browser.launch(chromium, ['--enable-unsafe-swiftshader']);
let exitCode = 1;
try {
  const page = await browser.newPage();
  const problems = [];
  page.on('Runtime.consoleAPICalled', (e) => {
    if (e.type === 'error' || e.type === 'assert')
      problems.push(`console.${e.type}: ${e.args.map((a) => a.value ?? a.description).join(' ')}`);
  });
  page.on('Runtime.exceptionThrown', (e) => problems.push(`exception: ${e.exceptionDetails.exception?.description || e.exceptionDetails.text}`));
  page.on('Log.entryAdded', (e) => {
    if (e.entry.level === 'error') problems.push(`${e.entry.source}: ${e.entry.text}`);
  });
  await page.send('Runtime.enable');
  await page.send('Log.enable');
  await page.send('Page.enable');
  await page.send('Emulation.setDeviceMetricsOverride', PHONE);
  await page.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });

  const status = async () => page.evaluate(
      'typeof noodleStatus === "function" ? noodleStatus() : null');
  async function waitFor(what, test, seconds) {
    const until = Date.now() + seconds * 1000;
    for (;;) {
      const s = await status();
      if (s && test(s)) return s;
      if (Date.now() > until) {
        check(false, `${what} within ${seconds} s (last status ${JSON.stringify(s)})`);
        throw new Error(`timed out: ${what}`);
      }
      await sleep(250);
    }
  }
  async function shot(name) {
    writeFileSync(join(out, `${name}.png`), await page.screenshot());
  }
  async function tap(x, y) {
    await page.touch('touchStart', x, y);
    await sleep(120);
    await page.touch('touchEnd');
  }
  async function drag(fromX, toX, y, steps) {
    await page.touch('touchStart', fromX, y);
    for (let i = 1; i <= steps; i++) {
      await sleep(40);
      await page.touch('touchMove', fromX + ((toX - fromX) * i) / steps, y);
    }
    await sleep(40);
    await page.touch('touchEnd');
  }
  // The page as a phone app sent to the background: the browser says the page is hidden, the game pauses
  // and saves.
  async function background() {
    await page.evaluate(`(() => {
      const set = (hidden) => {
        Object.defineProperty(document, 'hidden', { configurable: true, get: () => hidden });
        Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => hidden ? 'hidden' : 'visible' });
        document.dispatchEvent(new Event('visibilitychange'));
      };
      set(true);
    })()`);
  }

  const started = Date.now();
  await page.navigate(url);
  const first = await waitFor('the first frame', (s) => s.frames > 0, 30);
  const loadSeconds = (Date.now() - started) / 1000;
  check(first.width === PHONE.width * 2 && first.height === PHONE.height * 2,
        `the canvas fills the page at the pixel ratio (${first.width} x ${first.height})`);

  await waitFor('the tutorial level', (s) => s.scene === 'TutorialLevel' && s.time > 4, 60);
  await shot('1-tutorial-start');
  await tap(180, 400);
  await waitFor('the press starts the level', (s) => s.started, 10);
  await sleep(1500);
  await drag(180, 260, 450, 12);
  await drag(260, 120, 450, 20);
  await drag(120, 180, 450, 8);
  await shot('2-tutorial-playing');
  const fpsSamples = [];
  for (let i = 0; i < 6; i++) {
    await sleep(1000);
    fpsSamples.push((await status()).fps);
  }
  const done = await waitFor('the tutorial completed', (s) => s.completed, 120);
  await sleep(2500);  // the success panel comes in
  await shot('3-tutorial-complete');
  check(done.level === 0, 'the tutorial is level 0');

  // NEXT sits at the middle of the panel, two thirds down.
  await tap(180, 436);
  await waitFor('NEXT opens the next level', (s) => s.level === 1 && s.scene === 'Level1' && !s.completed, 20);
  await sleep(3500);
  await tap(180, 400);
  const earned = await waitFor('coins picked up on the next level', (s) => s.coins > 0, 90);
  await shot('4-level1-coins');

  const syncsBefore = await page.evaluate('Module.storage.syncs');
  await background();
  const paused = await waitFor('the hidden page pauses', (s) => s.paused, 5);
  const saved = await page.evaluate(`new Promise((resolve) => {
    const poll = () => {
      const s = Module.storage;
      if (s.syncs > ${syncsBefore} && !s.running && !s.pending) resolve(FS.readdir('/persistent'));
      else setTimeout(poll, 100);
    };
    poll();
  })`);
  check(saved.includes('Data_PlayerData.json') && saved.includes('settings.json'),
        `the saves reached the browser's storage (${saved.filter((f) => f[0] !== '.').join(', ')})`);

  await page.reload();
  const back = await waitFor('the game after the reload', (s) => s.frames > 0 && s.scene === 'Level1', 60);
  await sleep(2000);
  await shot('5-after-reload');
  check(back.level === 1, `the level survives the reload (${back.level})`);
  check(back.coins === paused.coins && back.coins >= earned.coins,
        `the coins survive the reload (${back.coins}, saved ${paused.coins})`);

  // The browser refuses the next store (as a full or locked-down storage does): the write transaction
  // aborts.
  const more = await (async () => {
    await tap(180, 400);  // collects what was earned away, or starts the level and its pickups
    return waitFor('more coins after the reload', (s) => s.coins > back.coins, 60);
  })();
  await page.evaluate(`(() => {
    const db = IDBFS.dbs['/persistent'];
    const transaction = db.transaction.bind(db);
    window.refuseStorage = true;
    db.transaction = (stores, mode) => {
      const t = transaction(stores, mode);
      if (window.refuseStorage && mode === 'readwrite') queueMicrotask(() => t.abort());
      return t;
    };
  })()`);
  const failuresBefore = await page.evaluate('Module.storage.failures');
  await page.send('Input.dispatchKeyEvent', { type: 'keyDown', key: 'Escape', code: 'Escape', windowsVirtualKeyCode: 27 });
  await page.send('Input.dispatchKeyEvent', { type: 'keyUp', key: 'Escape', code: 'Escape', windowsVirtualKeyCode: 27 });
  const pausedAgain = await waitFor('Esc pauses', (s) => s.paused, 5);
  const told = await page.evaluate(`new Promise((resolve) => {
    const poll = () => Module.storage.failures > ${failuresBefore}
        ? resolve(document.getElementById('problem').hidden ? '' : document.getElementById('problem').textContent)
        : setTimeout(poll, 100);
    poll();
  })`);
  await shot('6-storage-refused');
  check(/could not be stored/.test(told), `a refused store is shown to the player ("${told.slice(0, 60)}...")`);
  await page.evaluate('window.refuseStorage = false');
  const stored = await page.evaluate(`new Promise((resolve) => {
    const syncs = Module.storage.syncs;
    const poll = () => Module.storage.syncs > syncs && !Module.storage.running
        ? resolve(document.getElementById('problem').hidden)
        : setTimeout(poll, 100);
    poll();
  })`);
  check(stored, 'the next try stores the saves and the message goes');
  await page.reload();
  const last = await waitFor('the game after the second reload', (s) => s.frames > 0 && s.scene === 'Level1', 60);
  check(last.coins === pausedAgain.coins && last.coins >= more.coins,
        `the coins of the refused store survive (${last.coins}, saved ${pausedAgain.coins})`);

  check(problems.length === 0, `no error on the console${problems.length ? ':\n  ' + problems.join('\n  ') : ''}`);

  const size = (f) => Math.round(statSync(join(site, f)).size / 1024);
  const measures = {
    loadSeconds: Number(loadSeconds.toFixed(2)),
    firstFrameMs: first.firstFrameMs,
    wasmKiB: size('noodle-runner.wasm'),
    dataKiB: size('noodle-runner.data'),
    jsKiB: size('noodle-runner.js'),
    fps: fpsSamples,
    drawable: `${first.width}x${first.height}`,
    stepMs: back.stepMs,
    renderMs: back.renderMs,
  };
  writeFileSync(join(out, 'measures.json'), JSON.stringify(measures, null, 2) + '\n');
  console.log('measures', JSON.stringify(measures));
  exitCode = failures.length ? 1 : 0;
} catch (error) {
  console.log(`FAIL ${error.message}`);
} finally {
  await browser.close();
  server.close();
}
process.exit(exitCode);
