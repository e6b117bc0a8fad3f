// The browser build played end to end in headless Chromium on a phone's screen with touch:
//   node browser-test.js --dist build/web/dist --desktop build/debug/app/crowdslide
// It serves the page itself, records the desktop bot's steering of the first level and plays it
// back with a finger, then checks what the page stored in IndexedDB. Prints one line a case,
// figures as JSON lines, and exits non-zero when a case fails.
'use strict';
const childProcess = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const readline = require('readline');
const puppeteer = require('puppeteer-core');
const png = require('./png.js');

const Phone = {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true};
const Screen = {width: 540, height: 960};  // the desktop's window, which the recording is in
const NextColour = [0x3c, 0xcb, 0x5a];      // the win screen's button
const RestartColour = [0xff, 0x5a, 0x4e];   // the fail screen's button

function options() {
  const o = {chromium: process.env.CHROMIUM || '/usr/bin/chromium'};
  const argv = process.argv.slice(2);
  for (let i = 0; i < argv.length; i += 2) o[argv[i].replace(/^--/, '')] = argv[i + 1];
  if (!o.dist || !o.desktop) throw new Error('usage: browser-test.js --dist DIR --desktop CROWDSLIDE');
  return o;
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Waits are long: a loaded machine may draw a frame in a third of a second, and the game's clock
// then runs at a fraction of the wall's. They only end a run that has already gone wrong.
async function until(what, test, seconds, everyMs = 100) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const value = await test();
    if (value) return value;
    if (Date.now() > end) throw new Error(`gave up after ${seconds} s waiting for ${what}`);
    await sleep(everyMs);
  }
}

// python3's static server (web/serve.py) on a free port.
async function serve(dist) {
  const server = childProcess.spawn('python3', [path.join(__dirname, '../../web/serve.py'), dist, '0'],
                                    {stdio: ['ignore', 'pipe', 'inherit']});
  const line = await new Promise((resolve, reject) => {
    readline.createInterface({input: server.stdout}).once('line', resolve);
    server.once('exit', (code) => reject(new Error('the server stopped: ' + code)));
  });
  return {url: line.trim(), stop: () => server.kill()};
}

// The desktop bot's pointer events through the first level, as a finger would make them.
function recordBot(desktop, work) {
  const file = path.join(work, 'bot.jsonl');
  const run = childProcess.spawnSync(desktop, ['--headless', '--seed', '1', '--autoplay', '--levels', '1', '--record',
                                               file, '--data-dir', path.join(work, 'desktop-data')],
                                     {encoding: 'utf8'});
  if (run.status !== 0) throw new Error(`the desktop bot (${desktop}) failed: ${run.error || run.stdout + run.stderr}`);
  const lines = fs.readFileSync(file, 'utf8').trim().split('\n').map((l) => JSON.parse(l));
  const header = lines.shift();
  if (header.screen[0] !== Screen.width || header.screen[1] !== Screen.height) throw new Error('unexpected screen');
  return lines;
}

// The recording's pixels (from the bottom of a 540x960 window) in page coordinates.
const toPage = (e) => ({x: e.x / Screen.width * Phone.width, y: (Screen.height - e.y) / Screen.height * Phone.height});

class Page {
  constructor(page) {
    this.page = page;
    this.errors = [];
    page.on('console', (m) => { if (m.type() === 'error') this.errors.push('console: ' + m.text()); });
    page.on('pageerror', (e) => this.errors.push('page error: ' + e.message));
    page.on('requestfailed', (r) => this.errors.push('request failed: ' + r.url()));
    page.on('response', (r) => { if (r.status() >= 400) this.errors.push(`HTTP ${r.status()}: ${r.url()}`); });
  }

  static async open(context, url, viewport = Phone) {
    const page = new Page(await context.newPage());
    page.viewport = viewport;
    await page.page.setViewport(viewport);
    // The time between the page's animation frames, which the game's frames are.
    await page.page.evaluateOnNewDocument(() => {
      window.frameIntervals = [];
      let last = 0;
      const tick = (now) => {
        if (last && window.crowdslideFirstFrame) window.frameIntervals.push(now - last);
        last = now;
        requestAnimationFrame(tick);
      };
      requestAnimationFrame(tick);
    });
    await page.load(() => page.page.goto(url));
    return page;
  }

  // Navigates and waits for the first drawn frame; its time after the start of navigation, in ms.
  async load(navigate) {
    await navigate();
    await until('the first frame', () => this.page.evaluate(() => window.crowdslideFirstFrame), 60);
    return this.page.evaluate(() => window.crowdslideFirstFrame);
  }

  clock() { return this.page.evaluate(() => window.crowdslideClock || 0); }
  // Waits for the game to run a frame, so that what was sent before reaches it in a frame of its
  // own: a press and a release in one frame are not a tap and a drag.
  async nextFrame() {
    const now = await this.clock();
    await until('a frame', async () => (await this.clock()) > now, 30, 5);
  }
  stored(name) { return this.page.evaluate((n) => window.Module.readData(n), name); }
  async prefs() { return JSON.parse(await this.stored('prefs.json') || '{}'); }
  async analytics() {
    return ((await this.stored('analytics.jsonl')) || '').split('\n').filter(Boolean).map((l) => JSON.parse(l));
  }
  saved() { return until('the data to reach IndexedDB', () => this.page.evaluate(() => window.Module.dataFolder.idle()), 30); }
  async picture() { return png.decode(Buffer.from(await this.page.screenshot({encoding: 'base64'}), 'base64')); }

  async tap(x, y) {
    await this.page.touchscreen.touchStart(x, y);
    await this.nextFrame();
    await this.page.touchscreen.touchEnd();
    await this.nextFrame();
  }

  // Waits for a button of this colour on the screen and taps its middle. The wait is counted in
  // the game's own seconds: on a loaded machine the page may draw a few frames a second, and a
  // level then takes minutes of the wall clock. A game whose clock stops gives up after 20 minutes.
  async tapButton(what, colour, gameSeconds) {
    const start = await this.clock();
    const at = await until(what, async () => {
      if ((await this.clock()) - start > gameSeconds) throw new Error(`gave up after ${gameSeconds} s of game time waiting for ${what}`);
      const image = await this.picture();
      let n = 0, sx = 0, sy = 0;
      for (let y = 0; y < image.height; y += 3)
        for (let x = 0; x < image.width; x += 3) {
          const i = (y * image.width + x) * 4;
          if (colour.every((c, k) => Math.abs(image.rgba[i + k] - c) < 12)) { ++n; sx += x; sy += y; }
        }
      // A button is a sizeable patch: some hundreds of samples at three device pixels per point,
      // a ninth of that at one.
      const scale = this.viewport.deviceScaleFactor;
      return n > 500 * (scale * scale) / 9 ? {x: sx / n / scale, y: sy / n / scale} : null;
    }, 20 * 60, 500);
    await this.tap(at.x, at.y);
  }

  // Plays pointer events by the game's clock: event frame f goes in (f - first) / 60 s after the
  // first, however fast the browser draws.
  async play(events) {
    const start = await this.clock();
    const first = events[0].frame;
    let next = 0;
    while (next < events.length) {
      const now = (await this.clock()) - start;
      let move = null;
      for (; next < events.length && (events[next].frame - first) / 60 <= now; ++next) {
        const e = events[next], p = toPage(e);
        if (e.pointer === 'held') { move = p; continue; }
        if (move) await this.page.touchscreen.touchMove(move.x, move.y);
        move = null;
        if (e.pointer === 'down') await this.page.touchscreen.touchStart(p.x, p.y);
        else await this.page.touchscreen.touchEnd();
        await this.nextFrame();
      }
      if (move) await this.page.touchscreen.touchMove(move.x, move.y);
      await sleep(8);
    }
  }

  expectNoErrors() {
    if (this.errors.length) throw new Error('the page reported:\n  ' + this.errors.join('\n  '));
  }
}

// The wallet's balance before anything is stored: its authored default.
function startingCoins() {
  const scene = JSON.parse(fs.readFileSync(path.join(__dirname, '../../assets/scene.json'), 'utf8'));
  let coins;
  JSON.stringify(scene, (key, value) => {
    if (value && value.type === 'PlayerWallet') coins = value.defaultCoins;
    return value;
  });
  if (typeof coins !== 'number') throw new Error('assets/scene.json: no PlayerWallet with defaultCoins');
  return coins;
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted.length ? sorted[Math.floor(sorted.length / 2)] : NaN;
}

function distinctColours(image) {
  const seen = new Set();
  for (let i = 0; i < image.rgba.length; i += 4 * 97) seen.add((image.rgba[i] >> 4) << 8 | (image.rgba[i + 1] >> 4) << 4 | image.rgba[i + 2] >> 4);
  return seen.size;
}

const cases = [];
const test = (name, body) => cases.push({name, body});
const figures = {};

test('a tap starts, touch drags win the first level, the coins rise and a reload keeps them and the level',
     async ({browser, url, bot}) => {
  const context = await browser.createBrowserContext();
  const page = await Page.open(context, url);
  figures.firstFrameMs = Math.round(await page.page.evaluate(() => window.crowdslideFirstFrame));
  if (distinctColours(await page.picture()) < 20) throw new Error('the first frame is nearly one colour');
  const before = (await page.prefs()).CoinAmount ?? startingCoins();
  // The game's OpenAL opens one Web Audio context. (Headless Chromium lets it run before any
  // gesture, whatever its autoplay flags, so only the running after the first touch is seen.)
  const sound = await page.page.evaluate(() => window.crowdslideSound());
  if (sound.length !== 1) throw new Error(`the page opened ${sound.length} audio contexts`);

  await page.page.evaluate(() => { window.frameIntervals = []; });
  const playing = page.play(bot);
  await until('the sound to start with the first touch', async () => (await page.page.evaluate(
    () => window.crowdslideSound())).every((s) => s === 'running'), 10);
  await playing;
  figures.levelFrameMedianMs = +median(await page.page.evaluate(() => window.frameIntervals)).toFixed(1);
  await page.tapButton('the win screen', NextColour, 120);
  await until('the level to be completed', async () => (await page.analytics()).some((e) => e.status === 'complete'), 30);
  const won = await page.prefs();
  if (!(won.CoinAmount > before)) throw new Error(`the balance went from ${before} to ${won.CoinAmount}`);
  if (won.CurrentLevelCount !== 1) throw new Error('the completed level is not stored: ' + JSON.stringify(won));
  await page.saved();
  page.expectNoErrors();

  await page.load(() => page.page.reload());
  const back = await page.prefs();
  if (back.CoinAmount !== won.CoinAmount || back.CurrentLevelCount !== 1)
    throw new Error(`after a reload: ${JSON.stringify(back)}, before it: ${JSON.stringify(won)}`);
  await page.tap(Phone.width / 2, Phone.height / 2);
  await until('the second level to start', async () => (await page.analytics()).some(
    (e) => e.status === 'start' && e.progression === '2'), 30);
  page.expectNoErrors();
  await context.close();
});

test('a crowd steered into the side loses, and the restart button plays the level again', async ({browser, url}) => {
  const context = await browser.createBrowserContext();
  // The phone's screen at one device pixel per point: the software renderer then draws a ninth of
  // the pixels, and a loaded machine still runs the game at a frame rate at which the side's
  // obstacles meet the crowd (a frame of the longest step, a tenth of a second, can carry a
  // human past one).
  const page = await Page.open(context, url, {...Phone, deviceScaleFactor: 1});
  const middle = {x: Phone.width / 2, y: Phone.height * 0.65};
  await page.tap(middle.x, middle.y);
  // On a loaded machine the start screen can outlast the tap's frames: a drag sent before the
  // level runs steers nothing, and the crowd then wins instead of losing.
  await until('the level to start', async () => (await page.analytics()).some(
    (e) => e.status === 'start' && e.progression === '1'), 60);
  await page.page.touchscreen.touchStart(middle.x, middle.y);
  await page.nextFrame();
  for (let i = 1; i <= 10; ++i) {
    await page.page.touchscreen.touchMove(middle.x + i * (Phone.width * 0.3) / 10, middle.y);
    await page.nextFrame();
  }
  await page.page.touchscreen.touchEnd();
  await page.tapButton('the fail screen', RestartColour, 120);
  await until('the restart', async () => (await page.analytics()).some((e) => e.status === 'fail'), 30);
  await page.tap(middle.x, middle.y);
  await until('the level to start again', async () => (await page.analytics()).filter(
    (e) => e.status === 'start' && e.progression === '1').length === 2, 30);
  page.expectNoErrors();
  await context.close();
});

test('after one visit the service worker starts the game without a network', async ({browser, url}) => {
  const context = await browser.createBrowserContext();
  const page = await Page.open(context, url);
  await until('the service worker to take the page', () => page.page.evaluate(
    () => navigator.serviceWorker.ready.then(() => !!navigator.serviceWorker.controller)), 60);
  const manifest = await page.page.evaluate(() => fetch('manifest.webmanifest').then((r) => r.json()));
  if (manifest.display !== 'standalone' || !manifest.icons.some((i) => i.sizes === '512x512'))
    throw new Error('the manifest does not make an installable app: ' + JSON.stringify(manifest));
  await page.page.setOfflineMode(true);
  page.errors = [];
  await page.load(() => page.page.reload());
  page.expectNoErrors();
  await context.close();
});

test('without WebGL 2 the page says why in words and in the console', async ({browser, url}) => {
  const context = await browser.createBrowserContext();
  const page = new Page(await context.newPage());
  await page.page.evaluateOnNewDocument(() => {
    const getContext = HTMLCanvasElement.prototype.getContext;
    HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
      return kind === 'webgl2' ? null : getContext.call(this, kind, ...rest);
    };
  });
  await page.page.goto(url);
  const text = await until('the failure text', () => page.page.evaluate(() => {
    const box = document.getElementById('failure');
    return getComputedStyle(box).display !== 'none' && box.innerText;
  }), 30);
  if (!/WebGL 2/.test(text)) throw new Error('the page shows: ' + text);
  if (!page.errors.some((e) => /WebGL 2/.test(e))) throw new Error('the console has no reason: ' + page.errors);
  await context.close();
});

// The page's keys are the game's: F or F11 toggles fullscreen and M mutes, which the speaker in
// the top-left corner shows; F12 and keys held with Ctrl stay the browser's.
test('F or F11 toggles fullscreen and M mutes; F12 and Ctrl keys stay the browser\'s', async ({browser, url}) => {
  const context = await browser.createBrowserContext();
  const page = await Page.open(context, url + '?args=' + encodeURIComponent('--seed 1'),
                               {width: Screen.width, height: Screen.height, deviceScaleFactor: 1});
  await page.page.evaluate(() => {
    window.keysTaken = [];
    window.addEventListener('keydown', (e) => window.keysTaken.push(e.defaultPrevented ? e.key : '-'));
  });
  const speaker = async () => {
    await page.nextFrame();
    await page.nextFrame();
    const image = await page.picture(), values = [];
    for (let y = 76; y < 138; ++y)
      for (let x = 20; x < 82; ++x) values.push(...image.rgba.slice((y * image.width + x) * 4, (y * image.width + x) * 4 + 3));
    return values;
  };
  const apart = (a, b) => a.reduce((sum, v, i) => sum + Math.abs(v - b[i]), 0) / a.length;
  const fullscreen = () => page.page.evaluate(() => !!document.fullscreenElement);
  const sound = await speaker();
  await page.page.keyboard.press('m');
  const muted = await speaker();
  await page.page.keyboard.press('M');
  const again = await speaker();
  if (!(apart(sound, muted) > 4 * apart(sound, again) && apart(sound, muted) > 1))
    throw new Error(`the speaker did not change with M: ${apart(sound, muted)} apart muted, ${apart(sound, again)} back`);
  await page.page.keyboard.press('f');
  await until('fullscreen after F', fullscreen, 10);
  await page.page.keyboard.press('F11');
  await until('a window again after F11', async () => !(await fullscreen()), 10);
  await page.page.keyboard.press('F12');
  await page.page.keyboard.down('Control');
  await page.page.keyboard.press('m');
  await page.page.keyboard.up('Control');
  const taken = await page.page.evaluate(() => window.keysTaken);
  if (taken.join(' ') !== 'm M f F11 - - -') throw new Error('the keys the game took: ' + taken.join(' '));
  page.expectNoErrors();
  await context.close();
});

// One renderer on two GL stacks: the first frame in the browser against the desktop's headless
// picture of the same frame, at the same size and seed.
test('the start screen in the browser matches the desktop picture of the same frame', async ({browser, url, o, work}) => {
  const shot = path.join(work, 'desktop.png');
  const run = childProcess.spawnSync(o.desktop, ['--headless', '--seed', '1', '--size', `${Screen.width}x${Screen.height}`,
                                                 '--frames', '1', '--screenshot', shot,
                                                 '--data-dir', path.join(work, 'desktop-picture')], {encoding: 'utf8'});
  if (run.status !== 0) throw new Error(`the desktop picture failed: ${run.error || run.stdout + run.stderr}`);
  const desktop = png.read(shot);
  const context = await browser.createBrowserContext();
  const page = await Page.open(context, url + '?args=' + encodeURIComponent('--seed 1 --frames 1'),
                               {width: Screen.width, height: Screen.height, deviceScaleFactor: 1});
  const web = await page.picture();
  fs.writeFileSync(path.join(o.pictures || work, 'browser-start.png'),
                   Buffer.from(await page.page.screenshot({encoding: 'base64'}), 'base64'));
  page.expectNoErrors();
  await context.close();
  if (web.width !== desktop.width || web.height !== desktop.height)
    throw new Error(`the browser drew ${web.width}x${web.height}, the desktop ${desktop.width}x${desktop.height}`);
  // Rasterisers round edges and blends a little differently: a pixel may be off by a few levels,
  // and an edge pixel may differ more, but only a sliver of the picture.
  let off = 0, sum = 0;
  for (let i = 0; i < web.rgba.length; i += 4) {
    let worst = 0;
    for (let k = 0; k < 3; ++k) {
      const d = Math.abs(web.rgba[i + k] - desktop.rgba[i + k]);
      sum += d;
      worst = Math.max(worst, d);
    }
    if (worst > 24) ++off;
  }
  const pixels = web.width * web.height;
  figures.pictureMeanDifference = +(sum / pixels / 3).toFixed(3);
  figures.picturePixelsOff = +(off / pixels).toFixed(5);
  if (off > pixels * 0.003 || sum / pixels / 3 > 1)
    throw new Error(`${off} of ${pixels} pixels differ by more than 24 levels, the mean by ${(sum / pixels / 3).toFixed(2)}`);
});

// Not a check but figures: a frame's time at 100 and 1,000 humans, in the browser (the median
// time between frames) and in the desktop build headless (the cost of 240 more frames, drawn at
// the same size), in the same run on the same machine.
test('figures: frame time with 100 and 1,000 humans, browser and desktop', async ({browser, url, o, work}) => {
  const tap = path.join(work, 'tap.jsonl');
  fs.writeFileSync(tap, '{"screen":[540,960]}\n{"frame":0,"pointer":"down","x":270,"y":480}\n' +
                        '{"frame":1,"pointer":"up","x":270,"y":480}\n');
  const desktopSeconds = (crowd, frames) => {
    const started = process.hrtime.bigint();
    const run = childProcess.spawnSync(o.desktop, ['--headless', '--seed', '1', '--crowd', String(crowd), '--replay', tap,
                                                   '--frames', String(frames), '--print-stats', '--size',
                                                   `${Screen.width}x${Screen.height}`, '--data-dir',
                                                   path.join(work, `figures-${crowd}-${frames}`)], {encoding: 'utf8'});
    if (run.status !== 0) throw new Error(`the desktop run failed: ${run.error || run.stdout + run.stderr}`);
    return Number(process.hrtime.bigint() - started) / 1e9;
  };
  for (const crowd of [100, 1000]) {
    const context = await browser.createBrowserContext();
    const page = await Page.open(context, url + '?args=' + encodeURIComponent(`--seed 1 --crowd ${crowd}`),
                                 {width: Screen.width, height: Screen.height, deviceScaleFactor: 1});
    await page.tap(Screen.width / 2, Screen.height / 2);
    await sleep(2000);
    await page.page.evaluate(() => { window.frameIntervals = []; });
    await sleep(3000);
    figures[`browserFrameMs${crowd}`] = +median(await page.page.evaluate(() => window.frameIntervals)).toFixed(1);
    page.expectNoErrors();
    await context.close();
    figures[`desktopFrameMs${crowd}`] = +((desktopSeconds(crowd, 360) - desktopSeconds(crowd, 120)) / 240 * 1000).toFixed(1);
  }
});

async function main() {
  const o = options();
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'crowdslide-web-'));
  let server = null, browser = null, failed = 0;
  try {
    const bot = recordBot(o.desktop, work);
    server = await serve(o.dist);
    const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--mute-audio'];
    if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
    // A browser of its own for each case: on a loaded machine a browser has been seen to drop
    // its connection after a case, which then failed every case after it.
    for (const [i, c] of cases.entries()) {
      const started = Date.now();
      try {
        browser = await puppeteer.launch({executablePath: o.chromium, headless: true, args,
                                          userDataDir: path.join(work, `profile-${i}`)});
        await c.body({browser, url: server.url, bot, work, o});
        console.log(`ok - ${c.name} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
      } catch (e) {
        ++failed;
        console.log(`not ok - ${c.name}\n  ${String(e.stack || e).split('\n').join('\n  ')}`);
      } finally {
        if (browser) await browser.close().catch(() => {});
        browser = null;
      }
    }
    console.log(JSON.stringify({figures}));
  } finally {
    if (browser) await browser.close().catch(() => {});
    if (server) server.stop();
    fs.rmSync(work, {recursive: true, force: true});
  }
  process.exit(failed ? 1 : 0);
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
