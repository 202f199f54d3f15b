// The browser build as a player meets it, in Debian's Chromium: the title is drawn, a click
// opens the menu, "Jouer" starts level 1 and the tunnel fills the view, a drag moves the paddle,
// Escape and losing focus pause, the game advances (its tick rate is reported, not held to a
// figure a loaded machine may miss), a level won by the bot is listed in "Statistiques" after
// the page is reloaded, on a phone's page, upright and sideways, fingers play it, a pad plays it,
// and once visited it can be installed and played with the server stopped. The page's console must stay free of errors. Every wait is for
// what the test looks for, with a deadline: the game's state (tubrix-sim's state object, which
// the page answers) or the picture.
//
// usage: node web_test.mjs BUILD_DIR SHOTS_DIR

import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const [buildDir, shotsDir] = process.argv.slice(2);
fs.mkdirSync(shotsDir, {recursive: true});

const types = {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
               '.data': 'application/octet-stream', '.png': 'image/png',
               '.webmanifest': 'application/manifest+json'};
const server = http.createServer((request, response) => {
    const root = path.resolve(buildDir) + path.sep;
    const name = path.join(root, path.normalize(new URL(request.url, 'http://x').pathname));
    if (!name.startsWith(root) || !fs.existsSync(name) ||
        fs.statSync(name).isDirectory()) {
        response.writeHead(404).end();
        return;
    }
    response.writeHead(200, {'Content-Type': types[path.extname(name)] || 'text/plain'});
    fs.createReadStream(name).pipe(response);
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const site = `http://127.0.0.1:${server.address().port}/index.html`;

const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'tubrix-chromium-'));
const browser = await puppeteer.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: ['--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
           '--no-sandbox', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync', '--disable-quic',
           `--user-data-dir=${profile}`],
});

const errors = [];
let failed = false;
function check(ok, what) {
    console.log(`${ok ? 'ok' : 'FAIL'}: ${what}`);
    if (!ok) failed = true;
    return ok;
}
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Polls `probe` until it gives something true, for at most `seconds`: its answer, or false
// with a failed check naming what did not come.
async function until(what, probe, seconds) {
    const deadline = Date.now() + seconds * 1000;
    for (;;) {
        const answer = await probe();
        if (answer) return answer;
        if (Date.now() > deadline) return check(false, `${what} within ${seconds} s`);
        await sleep(100);
    }
}

async function open(page, query = '') {
    await page.goto(site + query);
    await page.waitForFunction(() => window.Module && Module.tubrixStarted && Module.tubrixPage,
                               {timeout: 60000});
    // The canvas is 640 x 360 CSS pixels, whatever the page's header takes above it; the game
    // has taken the new size once its drawing buffer matches.
    const top = await page.evaluate(() => document.getElementById('canvas').offsetTop);
    await page.setViewport({width: 640, height: top + 360});
    await page.waitForFunction(() => {
        const c = document.getElementById('canvas');
        return c.clientHeight === 360 && c.height === Math.round(360 * devicePixelRatio);
    }, {timeout: 10000});
    return top;
}

// tubrix-sim's state object, as the page answers it.
const state = (page) => page.evaluate(
    () => JSON.parse(Module.UTF8ToString(Module._tubrix_state(Module.tubrixPage))).state);
const waitFor = (page, what, predicate, seconds) =>
    until(what, async () => {
        const s = await state(page);
        return predicate(s) && s;
    }, seconds);
const paddleX = (s) => s.raquette.position[0];

// The colours of canvas points [x, y] (CSS pixels) in a screenshot of the page.
async function pixels(page, top, points, shot) {
    const png = await page.screenshot({path: path.join(shotsDir, shot + '.png')});
    return page.evaluate(async (data, pts, offset) => {
        const image = new Image();
        image.src = 'data:image/png;base64,' + data;
        await image.decode();
        const canvas = new OffscreenCanvas(image.width, image.height);
        const context = canvas.getContext('2d', {willReadFrequently: true});
        context.drawImage(image, 0, 0);
        return pts.map(([x, y]) => Array.from(context.getImageData(x, y + offset, 1, 1).data));
    }, Buffer.from(png).toString('base64'), points, top);
}
const isBlue = ([r, g, b]) => b > 120 && b > r + 60;
const isBright = ([r, g, b]) => r + g + b > 200;

function watchConsole(page) {
    page.on('console', (m) => {
        if (m.type() === 'error' || m.type() === 'warn') errors.push(m.text());
    });
    page.on('pageerror', (e) => errors.push(e.message));
}

// A phone's page: the game laid out at 640 x 360 window units at the least, scaled into the
// canvas; a tap opens the menu and presses "Jouer", a finger drags the paddle and lets it glide
// back, and the pause button pauses and "Reprendre" plays on.
async function playByTouch(name, width, height) {
    const page = await browser.newPage();
    watchConsole(page);
    await page.setViewport({width, height, deviceScaleFactor: 2, isMobile: true, hasTouch: true});
    await page.goto(site);
    await page.waitForFunction(() => window.Module && Module.tubrixStarted && Module.tubrixPage,
                               {timeout: 60000});
    const box = await page.evaluate(() => {
        const r = document.getElementById('canvas').getBoundingClientRect();
        return {left: r.left, top: r.top, width: r.width, height: r.height,
                hint: getComputedStyle(document.getElementById('tourner')).display !== 'none'};
    });
    const portrait = height > width;
    check(portrait ? Math.abs(box.width / box.height - 16 / 9) < 0.02 && box.hint
                   : box.width === width && !box.hint,
          `${name}: ${portrait ? 'a landscape frame and a hint to turn the device'
                               : 'the view fills the width'} (${Math.round(box.width)} x ${Math.round(box.height)})`);
    // Where a point of the game's layout, given from the middle of a 640 x 360 view, is shown.
    const shrink = Math.min(1, box.width / 640, box.height / 360);
    const at = (x, y) => [box.left + box.width / 2 + (x - 320) * shrink,
                          box.top + box.height / 2 + (y - 180) * shrink];
    const tap = ([x, y]) => page.touchscreen.tap(x, y);

    await sleep(500);
    await tap(at(320, 180));
    check(await waitFor(page, 'the menu', (s) => s.jeu === 'ejMenu', 10), `${name}: a tap opens the menu`);
    await tap(at(320, 111));
    check(await waitFor(page, 'play', (s) => s.jeu === 'ejJeu', 10), `${name}: "Jouer" starts level 1`);
    await waitFor(page, 'the dissolve\'s end', (s) => !s.transition.running, 20);

    const [x0, y0] = at(320, 180), [x1] = at(430, 180);
    await page.touchscreen.touchStart(x0, y0);
    for (let i = 1; i <= 4; ++i) await page.touchscreen.touchMove(x0 + (x1 - x0) * i / 4, y0);
    const dragged = await waitFor(page, 'the paddle following', (s) => paddleX(s) > 0.3, 5);
    check(dragged, `${name}: a finger drags the paddle (x = ${dragged && paddleX(dragged)})`);
    await page.screenshot({path: path.join(shotsDir, `touch-${name}.png`)});
    await page.touchscreen.touchEnd();
    check(await waitFor(page, 'the paddle back', (s) => Math.abs(paddleX(s)) < 0.1, 5),
          `${name}: lifted, the paddle glides back`);

    const shown = await state(page);
    check(shown.visible.includes('btnPauseTactile'), `${name}: the pause button shows`);
    await tap(at(320, 23));
    check(await waitFor(page, 'the pause', (s) => s.paused, 5), `${name}: its tap pauses`);
    await page.screenshot({path: path.join(shotsDir, `touch-${name}-pause.png`)});
    await tap(at(320, 119));  // "Reprendre"
    check(await waitFor(page, 'play again', (s) => !s.paused, 5), `${name}: "Reprendre" plays on`);
    await page.close();
}

// A pad the page reads through the Gamepad API, in its standard layout, moved by the test
// (Chromium has no pad of its own to emulate).
function plugPad() {
    const button = () => ({pressed: false, touched: false, value: 0});
    window.testPad = {id: 'test pad', index: 0, connected: true, mapping: 'standard',
                      timestamp: 0, axes: [0, 0, 0, 0], buttons: Array.from({length: 17}, button)};
    navigator.getGamepads = () => [window.testPad];
}
const movePad = (page, change, ...args) => page.evaluate(change, ...args);
// A few of the page's frames gone by: the game has read the pad since the last change.
const nextFrames = (page) => page.evaluate(() => new Promise((resolve) => {
    let left = 3;
    const frame = () => (--left === 0 ? resolve() : requestAnimationFrame(frame));
    requestAnimationFrame(frame);
}));

try {
    const page = await browser.newPage();
    await page.evaluateOnNewDocument(plugPad);
    watchConsole(page);
    let top = await open(page);

    // The intro's title grows in the middle of the view.
    const titlePoints = [[200, 180], [250, 180], [320, 180], [380, 180], [450, 180]];
    check(await until('the intro title', async () =>
        (await pixels(page, top, titlePoints, 'intro')).some(isBright), 20),
          'the intro title is drawn');

    await page.mouse.click(320, top + 180);
    check(await waitFor(page, 'the menu', (s) => s.jeu === 'ejMenu', 10), 'a click opens the menu');
    // The click was the player's gesture: the sound's worklet now plays what the mixer sends.
    check(await until('the sound running', () => page.evaluate(() => {
        const audio = Module.tubrixAudio;
        return audio && audio.node && audio.context.state === 'running';
    }), 10), 'the first click starts the sound, on an audio worklet');
    const sent = await page.evaluate(() => Module.tubrixAudio.sent);
    check(await until('blocks asked for', () => page.evaluate((n) => Module.tubrixAudio.sent > n + 10,
                                                               sent), 5),
          'the worklet asks for the mixer\'s blocks as it plays them');
    const menu = await pixels(page, top, [[230, 111]], 'menu');
    check(isBright(menu[0]), '"Jouer" is drawn');

    await page.mouse.click(320, top + 111);
    check(await waitFor(page, 'play', (s) => s.jeu === 'ejJeu', 10), '"Jouer" starts level 1');
    await waitFor(page, 'the dissolve\'s end', (s) => !s.transition.running, 20);
    const playPoints = [[320, 300], [60, 60], [580, 200]];
    check(await until('the tunnel', async () =>
        (await pixels(page, top, playPoints, 'play')).every(isBlue), 10),
          'the tunnel\'s blue fills the view after the dissolve');

    // A drag on the paddle, which waits in the middle of the view.
    await page.mouse.move(320, top + 180);
    await page.mouse.down();
    await page.mouse.move(430, top + 180, {steps: 4});
    const dragged = await waitFor(page, 'the paddle following', (s) => paddleX(s) > 0.3, 5);
    check(dragged, `a drag moves the paddle (x = ${dragged && paddleX(dragged)})`);
    // Let go above the canvas, on the page's header: the paddle is let go all the same, and
    // glides back to the middle.
    await page.mouse.move(430, top - 10);
    await page.mouse.up();
    const released = await waitFor(page, 'the paddle back',
                                   (s) => Math.abs(paddleX(s)) < 0.1, 5);
    check(released, 'released outside the canvas, the paddle glides back');

    await page.keyboard.press('Escape');
    check(await waitFor(page, 'the pause', (s) => s.paused, 5), 'Escape pauses');
    await page.keyboard.press('Escape');
    check(await waitFor(page, 'play again', (s) => !s.paused, 5), 'Escape plays on');
    // The page losing the keyboard pauses the game as a window losing focus does.
    await page.evaluate(() => window.dispatchEvent(new FocusEvent('blur')));
    check(await waitFor(page, 'the pause', (s) => s.paused, 5), 'losing focus pauses');
    await page.evaluate(() => window.dispatchEvent(new FocusEvent('focus')));
    await page.keyboard.press('p');
    check(await waitFor(page, 'play again', (s) => !s.paused, 5), 'P plays on');

    // The pad: the stick drags the paddle, centred it lets it glide back, Start pauses.
    await movePad(page, () => { testPad.axes[0] = 1; testPad.timestamp++; });
    const pushed = await waitFor(page, 'the paddle following the stick', (s) => paddleX(s) > 0.3, 5);
    check(pushed, `the pad's stick moves the paddle (x = ${pushed && paddleX(pushed)})`);
    await movePad(page, () => { testPad.axes[0] = 0; testPad.timestamp++; });
    check(await waitFor(page, 'the paddle back', (s) => Math.abs(paddleX(s)) < 0.1, 5),
          'the stick centred, the paddle glides back');
    const start = (down) => movePad(page, (d) => {
        Object.assign(testPad.buttons[9], {pressed: d, value: d ? 1 : 0});
        testPad.timestamp++;
    }, down);
    await start(true);
    check(await waitFor(page, 'the pause', (s) => s.paused, 5), 'the pad\'s Start pauses');
    await start(false);
    await nextFrames(page);  // read, so the next press is a press again
    await start(true);
    check(await waitFor(page, 'play again', (s) => !s.paused, 5), 'Start again plays on');
    await start(false);

    // The game's pace: reported, since a loaded machine may fall behind, but it must advance,
    // and never faster than its 10 ms deadlines allow (the loop catches up at most a second).
    const before = await state(page), t0 = Date.now();
    const after = await waitFor(page, '300 timer events', (s) => s.events >= before.events + 300,
                                60);
    if (after) {
        const seconds = (Date.now() - t0) / 1000, ticks = after.events - before.events;
        console.log(`page: ${(ticks / seconds).toFixed(1)} timer events a second`);
        check(ticks <= 100 * seconds + 100 + 2,
              `no more timer events than the clock allows (${ticks} in ${seconds.toFixed(2)} s)`);
    }

    // The bot wins level 1; the result stays in the page's storage across a reload.
    top = await open(page, '?autoplay');
    await page.mouse.click(320, top + 180);
    await waitFor(page, 'the menu', (s) => s.jeu === 'ejMenu', 10);
    await page.mouse.click(320, top + 111);
    check(await waitFor(page, 'a won level', (s) => s.gagne, 120), 'the bot wins level 1');
    // The result reaches the page's storage a moment after it is written.
    await until('the result in the page\'s storage',
                () => page.evaluate(() => Module.tubrixKept > 0), 30);
    top = await open(page);
    const stored = await state(page);
    await page.mouse.click(320, top + 180);
    await waitFor(page, 'the menu', (s) => s.jeu === 'ejMenu', 10);
    await page.mouse.click(320, top + 200);  // "Statistiques"
    const stats = await waitFor(page, 'the results panel',
                                (s) => s.visible.includes('recStatistiques'), 5);
    await pixels(page, top, [[320, 180]], 'statistiques');
    check(stored.statistiques.length > 0 && stats && /^[0-9]+$/.test(stats.statistiques[0]),
          `after a reload "Statistiques" lists the result (${JSON.stringify(stats && stats.statistiques)})`);
    // The record's replay, kept compressed in the page's storage beside the result, plays back.
    await page.keyboard.press('Escape');
    await waitFor(page, 'the menu again', (s) => !s.visible.includes('recStatistiques'), 5);
    await page.mouse.click(476, top + 338);  // "Records", left of "Options"
    await waitFor(page, 'the records', (s) => s.visible.includes('records'), 5);
    await page.mouse.click(268, top + 104);  // level 1's "Revoir"
    check(await waitFor(page, 'the replay watched', (s) => s.replay.watching && s.nbRebond > 0, 30),
          'after a reload "Revoir" plays the record run kept in the page\'s storage');
    await page.keyboard.press('Escape');

    // On a phone, held upright and sideways: fingers do what the mouse does.
    for (const [name, width, height] of [['portrait', 390, 844], ['landscape', 844, 390]])
        await playByTouch(name, width, height);

    // The frames measure, as tubrix-bench prints it.
    const measured = new Promise((resolve) => page.on('console', (m) => {
        if (m.text().startsWith('frames frames=')) resolve(m.text());
    }));
    await page.goto(site + '?bench=frames');
    const line = await Promise.race([measured, sleep(120000).then(() => 'nothing within 120 s')]);
    console.log(`page: ${line}`);
    check(/^frames frames=\d+ frame_cpu_us_median=\d+ frame_cpu_us_p99=\d+ frame_wall_us_median=\d+ frame_wall_us_p99=\d+$/.test(line),
          '?bench=frames prints the keys of tubrix-bench --frames');

    // Installable: the browser reads the manifest without a complaint, and its icons are there.
    const cdp = await page.createCDPSession();
    const manifest = await cdp.send('Page.getAppManifest');
    const icons = await page.evaluate(async () => {
        const m = await (await fetch('manifest.webmanifest')).json();
        return Promise.all(m.icons.map(async (i) => (await fetch(i.src)).ok));
    });
    check(manifest.errors.length === 0 && icons.length > 0 && icons.every((ok) => ok),
          `the manifest is valid and its icons exist (${JSON.stringify(manifest.errors)})`);

    // Played once, the game is kept: with the server stopped, a reload shows the title and plays.
    top = await open(page);
    check(await until('the game kept in the page\'s cache', () => page.evaluate(async () => {
        await navigator.serviceWorker.ready;
        const kept = await (await caches.open('tubrix')).keys();
        return kept.some((r) => r.url.endsWith('/index.wasm')) && navigator.serviceWorker.controller;
    }), 30), 'a service worker keeps the game');
    server.closeAllConnections();
    await new Promise((resolve) => server.close(resolve));
    top = await open(page);
    check(await until('the intro title, offline', async () =>
        (await pixels(page, top, titlePoints, 'offline')).some(isBright), 20),
          'with the server stopped, a reload shows the title');
    await page.mouse.click(320, top + 180);
    await waitFor(page, 'the menu, offline', (s) => s.jeu === 'ejMenu', 10);
    // The menu shows from its first tick on: on a loaded machine that may come a moment later.
    await until('"Jouer", offline', async () =>
        isBright((await pixels(page, top, [[230, 111]], 'menu-offline'))[0]), 10);
    await page.mouse.click(320, top + 111);
    check(await waitFor(page, 'play', (s) => s.jeu === 'ejJeu', 10), 'and plays');

    check(errors.length === 0, `no error or warning on the page's console ${JSON.stringify(errors)}`);
} catch (error) {
    check(false, `the test ran to its end: ${error.stack}`);
} finally {
    await browser.close();
    if (server.listening) server.close();
    fs.rmSync(profile, {recursive: true, force: true});
}
process.exit(failed ? 1 : 0);
