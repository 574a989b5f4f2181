// Usage: node play_test.js SITE_FOLDER SCREENSHOT_FOLDER
'use strict';

const assert = require('node:assert/strict');
const {once} = require('node:events');
const fs = require('node:fs');
const path = require('node:path');
const {after, afterEach, before, test} = require('node:test');
const {setTimeout: sleep} = require('node:timers/promises');
const zlib = require('node:zlib');

const {Browser, serve} = require('./browser');
const {Player} = require('./player');
const {fightBegins, toTheKobolds} = require('./seed_one');

const [site, screenshots] = process.argv.slice(2);
const desktop = {width: 1280, height: 800, deviceScaleFactor: 1, mobile: false};
const phone = {width: 390, height: 844, deviceScaleFactor: 2, mobile: true};

let browser = new Browser();
let address;
let isolatedAddress;
let player;

const shot = (name) => player.shot(path.join(screenshots, `${name}.png`));
const party = async () => (await player.report()).party;
const committed = async () => {
  await player.logs('Committing filesystem to browser...');
  await browser.evaluate('Module.committed');
};
const pressCorner = (edge) =>
  player.press({x: player.screen.width - 15, y: edge === 'top' ? 15 : player.screen.height - 15});

// A digest of each file and folder under the data folder, by path: as the page has it, or as the browser stores it.
const dataFolder = {
  held: () => browser.evaluate(`(() => {
    const digests = {};
    const visit = (folder) => {
      for (const name of FS.readdir(folder).filter((name) => name !== '.' && name !== '..')) {
        const path = folder + '/' + name;
        const isFolder = FS.isDir(FS.stat(path).mode);
        digests[path] = isFolder ? 'folder' : (${digest})(FS.readFile(path));
        if (isFolder) visit(path);
      }
    };
    visit('/data');
    return digests;
  })()`),
  stored: () => browser.evaluate(`(async () => {
    const answer = (request) => new Promise((resolve, reject) => {
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => reject(request.error);
    });
    const database = await answer(indexedDB.open('/data'));
    const store = database.transaction('FILE_DATA').objectStore('FILE_DATA');
    const [paths, entries] = await Promise.all([answer(store.getAllKeys()), answer(store.getAll())]);
    database.close();
    const digest = ${digest};
    return Object.fromEntries(paths.map((path, i) => [path, entries[i].contents ? digest(entries[i].contents) : 'folder']));
  })()`),
};
const digest = `(bytes) => {
  let hash = 2166136261;
  for (const byte of bytes) hash = Math.imul(hash ^ byte, 16777619);
  return bytes.length + ':' + (hash >>> 0);
}`;

// Whether the browser stores the data folder as the page has it, once the commits asked for have ended.
async function storedAsHeld() {
  await browser.evaluate('Module.committed');
  assert.deepEqual(await dataFolder.stored(), await dataFolder.held());
}

// Ends the browser once `leave` has left the page, and starts another on its profile, as for a player who comes back.
async function comeBackAfter(leave) {
  await leave();
  await browser.close({keepProfile: true});
  browser = new Browser(browser.profile);
  await browser.open();
  await browser.send('Page.addScriptToEvaluateOnNewDocument', {source: listener});
  player = new Player(browser, desktop);
}

async function walkBy(x, y) {
  const start = await player.steady(party);
  await player.press({x: desktop.width / 2 + x, y: desktop.height / 2 + y});
  await player.until('a step', async () => JSON.stringify(await party()) !== JSON.stringify(start));
  return await player.steady(party);
}

async function chooseParty() {
  await player.tap('New Game');
  const heading = await player.sees('fighters');
  const names = (await player.report()).texts.filter(({y}) => y > heading.y + 10);
  for (const name of names.slice(0, 4)) await player.press(name);
  await player.tap('enter world');
}

async function continueGame() {
  await player.visit(address);
  await player.tap('Continue Game');
  await player.until('the party', async () => (await party()).length > 0);
  await player.steady(() => player.report());
}

async function swipeFrom(edge) {
  const {width, height} = player.screen;
  const pointAt = {
    left: (inward) => ({x: inward, y: height / 2}),
    right: (inward) => ({x: width - inward, y: height / 2}),
    top: (inward) => ({x: width / 2, y: inward}),
    bottom: (inward) => ({x: width / 2, y: height - inward}),
  };
  await player.drag([3, 40, 80, 120, 160].map(pointAt[edge]));
}

async function paneBecomes(what, wanted) {
  await player.until(what, async () => wanted((await player.report()).pane));
  await player.steady(() => player.report());
}

// Counts what the page hands to the speakers and to the vibration motor, which headless Chromium has neither of.
const listener = `
  window.heard = {sounds: 0, pulses: []};
  const start = AudioBufferSourceNode.prototype.start;
  AudioBufferSourceNode.prototype.start = function(...when) {
    heard.sounds++;
    return start.apply(this, when);
  };
  const vibrate = navigator.vibrate.bind(navigator);
  navigator.vibrate = (pattern) => {
    heard.pulses.push(pattern);
    return vibrate(pattern);
  };`;

before(async () => {
  fs.mkdirSync(screenshots, {recursive: true});
  address = `${await serve(site)}?seed=1`;
  isolatedAddress = `${address}&isolated`;
  await browser.open();
  await browser.send('Page.addScriptToEvaluateOnNewDocument', {source: listener});
});
afterEach(() => player && shot('last'));
after(() => browser.close());

test('the download is at most 15 MB compressed, with either program', (t) => {
  const size = (name) => zlib.gzipSync(fs.readFileSync(path.join(site, name))).length;
  const sum = (names) => names.map(size).reduce((total, one) => total + one, 0);
  const names = fs.readdirSync(site);
  const threaded = (name) => name.startsWith('tarnwick-threads.');
  const plain = (name) => name.startsWith('tarnwick.');
  const common = sum(names.filter((name) => !threaded(name) && !plain(name)));
  for (const program of [plain, threaded]) {
    const total = common + sum(names.filter(program));
    t.diagnostic(`${total} bytes`);
    assert.ok(total <= 15e6);
  }
});

test('a saved game outlasts the page', async (t) => {
  player = new Player(browser, desktop);
  await player.visit(address);
  await shot('menu');
  await player.tap('New World');
  await player.tap('Generate new world');
  await player.logs('generate_action.perform');
  const generationStart = Date.now();
  await committed();
  t.diagnostic(`generated and stored in ${Date.now() - generationStart} ms`);

  await chooseParty();
  await player.tap('skip');
  const start = await player.steady(party);
  await player.press({x: desktop.width / 2 + 120, y: desktop.height / 2 + 60});
  await player.until('a step', async () => JSON.stringify(await party()) !== JSON.stringify(start));
  await player.steady(party);
  await shot('walked');
  // Sound starts with the first click; before it the browser allows none.
  assert.ok(await browser.evaluate('heard.sounds') > 0);

  player.lines.length = 0;
  await pressCorner('bottom');
  await committed();
  await storedAsHeld();
  const stood = await party();
  await continueGame();
  await shot('continued');
  // The followers close up by a step as soon as play goes on.
  const restored = await party();
  assert.deepEqual(restored[0], stood[0]);
  assert.equal(restored.length, 4);
  assert.deepEqual(player.errors, []);
});

test('what the party walked since the last save outlasts a hidden page and the end of the browser, and a page shown ' +
         'again plays on',
     async () => {
       // Another tab hides the page, as a phone does that puts the browser away.
       const hide = async () => {
         player.lines.length = 0;
         await browser.send('Target.createTarget', {url: 'about:blank'});
         assert.equal(await browser.evaluate('document.visibilityState'), 'hidden');
         await player.logs('Saving game at the end...');
         await committed();
         await storedAsHeld();
       };
       player = new Player(browser, desktop);
       await continueGame();
       player.lines.length = 0;
       await pressCorner('bottom');
       await committed();
       await hide();
       await browser.send('Page.bringToFront');
       assert.equal(await browser.evaluate('document.visibilityState'), 'visible');
       // Onto the carpet, beside the pillar at the left.
       const walked = await walkBy(-250, 60);
       await shot('before-hidden');
       await hide();
       await comeBackAfter(() => {});
       await continueGame();
       await shot('after-hidden');
       assert.deepEqual((await party())[0], walked[0]);
       assert.deepEqual(player.errors, []);
     });

test('a save that follows another while the browser still stores it waits for nothing, and both are stored whole',
     async () => {
       player = new Player(browser, desktop);
       await continueGame();
       // A transaction of the test's own keeps the storage from the game's until it lets go.
       await browser.evaluate(`new Promise((resolve) => {
         window.holding = true;
         indexedDB.open('/data').onsuccess = ({target: {result: database}}) => {
           const store = database.transaction('FILE_DATA', 'readwrite').objectStore('FILE_DATA');
           const hold = () => holding ? store.get('nothing').onsuccess = hold : database.close();
           hold();
           resolve();
         };
       })`);
       player.lines.length = 0;
       await pressCorner('bottom');
       await player.logs('Committing filesystem to browser...');
       const walked = await walkBy(120, 60);
       await pressCorner('bottom');
       await player.logs('Committing filesystem to browser...');
       assert.equal(await browser.evaluate('holding'), true);
       await browser.evaluate('holding = false');
       await storedAsHeld();
       assert.deepEqual(player.lines.filter((line) => line.startsWith('Storage refused')), []);
       assert.deepEqual(player.errors, []);
       await continueGame();
       assert.deepEqual((await party())[0], walked[0]);
     });

test('what the party walked since the last save outlasts a closed tab, and a page left for another', async (t) => {
  const ways = [
    ['closed', () => browser.closePage(), -120, -60],
    // The page that was left may hear it only after the next has loaded, and is then kept, frozen, for the way back:
    // the browser ends once the storage holds what it stored as it went, which the next page, of the same site, reads.
    ['left', async () => {
      const stored = JSON.stringify(await dataFolder.stored());
      const loaded = once(browser, 'Page.loadEventFired');
      await browser.send('Page.navigate', {url: new URL('elsewhere.html', address).href});
      await loaded;
      for (const end = Date.now() + 10_000; JSON.stringify(await dataFolder.stored()) === stored; await sleep(50)) {
        assert.ok(Date.now() < end, 'the page that was left stored nothing within 10 s');
      }
    }, 120, 60],
  ];
  for (const [how, leave, x, y] of ways) {
    player = new Player(browser, desktop);
    await continueGame();
    await pressCorner('bottom');
    await committed();
    const saved = await party();
    const walked = await walkBy(x, y);
    t.diagnostic(`${how}: saved at ${JSON.stringify(saved[0])}, walked to ${JSON.stringify(walked[0])}`);
    await comeBackAfter(leave);
    await continueGame();
    await shot(`after-${how}`);
    assert.deepEqual((await party())[0], walked[0], how);
    assert.deepEqual(player.errors, []);
  }
});

test('nothing is stored once a fight has begun, when the tab is closed during it', async () => {
  player = new Player(browser, desktop);
  await player.visit(address);
  await chooseParty();
  await player.tap('skip');
  await player.steady(party);
  player.lines.length = 0;
  await pressCorner('bottom');
  await committed();
  for (const step of toTheKobolds) {
    if (player.lines.includes(fightBegins)) break;
    if (typeof step === 'string') {
      await player.tap(step);
    } else {
      const point = await browser.evaluate(`Module.pointOn(${step[0]}, ${step[1]})`);
      assert.ok(point, `no point on the screen means the cell ${step}`);
      await player.press(point);
    }
    await player.steady(party);
  }
  assert.ok(player.lines.includes(fightBegins), 'the party met no kobolds');
  await storedAsHeld();
  const stored = await dataFolder.stored();
  await shot('before-closed-fight');
  await comeBackAfter(() => browser.closePage());
  await player.visit(address);
  assert.deepEqual(await dataFolder.stored(), stored);
  await player.tap('Continue Game');
  await player.until('the party', async () => (await party()).length > 0);
  assert.deepEqual(player.errors, []);
});

test('on a phone each pane is swiped in and out', async () => {
  player = new Player(browser, phone);
  await continueGame();
  await swipeFrom('bottom');
  await paneBecomes('the bar', (pane) => pane === 'bottom');

  for (const [edge, opposite] of [['right', 'left'], ['left', 'right']]) {
    await swipeFrom(edge);
    await paneBecomes(`the ${edge} pane`, (pane) => pane === edge);
    await shot(`phone-${edge}`);
    await swipeFrom(opposite);
    await paneBecomes('the bar', (pane) => pane === 'bottom');
  }
  await shot('phone-bottom');
  await swipeFrom('top');
  await paneBecomes('the bar to go', (pane) => !pane);
  await swipeFrom('top');
  await paneBecomes('the options', (pane) => pane === 'top');
  await shot('phone-top');
  await player.tap('on');
  await player.until('a pulse', () => browser.evaluate('heard.pulses.length > 0'));
  await swipeFrom('bottom');
  await paneBecomes('the bar', (pane) => pane === 'bottom');
  assert.deepEqual(player.errors, []);
});

// The bar spans the bottom of the screen as it is now, with the spellbook at its left and the pack at its right, and
// nothing is drawn off the screen.
async function laidOutFor(screen) {
  const {width, height} = screen;
  const bar = await player.until(`the bar laid out for ${width} x ${height}`, async () => {
    const {texts} = await player.report();
    const spells = texts.find(({text}) => text === 'spells');
    const pack = texts.find(({text}) => text === 'pack');
    const middle = spells && pack && (spells.x + pack.x) / 2;
    return middle && Math.abs(middle - width / 2) < 10 && pack.y > height - 70 && pack.y < height && {spells, pack};
  });
  assert.ok(bar.pack.x - bar.spells.x > 100, JSON.stringify(bar));
  const {texts} = await player.steady(() => player.report());
  for (const {text, x, y} of texts) assert.ok(x >= 0 && x <= width && y >= 0 && y <= height, `${text} at ${x}, ${y}`);
}

test('a phone that is turned lays the game out again each time', async () => {
  const portrait = {
    width: 390, height: 844, deviceScaleFactor: 3, mobile: true, screenOrientation: {type: 'portraitPrimary', angle: 0}};
  const landscape = {...portrait, width: 844, height: 390, screenOrientation: {type: 'landscapePrimary', angle: 90}};
  player = new Player(browser, portrait);
  await continueGame();
  await swipeFrom('bottom');
  await paneBecomes('the bar', (pane) => pane === 'bottom');
  await laidOutFor(portrait);
  await shot('rotate-portrait');
  for (const [name, screen] of [['landscape', landscape], ['portrait-again', portrait]]) {
    player.screen = screen;
    await browser.send('Emulation.setDeviceMetricsOverride', screen);
    await laidOutFor(screen);
    await shot(`rotate-${name}`);
  }
  assert.deepEqual(player.errors, []);
});

const phoneUpright = {
  width: 390, height: 844, deviceScaleFactor: 3, mobile: true, screenOrientation: {type: 'portraitPrimary', angle: 0}};
const phoneOnItsSide =
    {...phoneUpright, width: 844, height: 390, screenOrientation: {type: 'landscapePrimary', angle: 90}};

test('on a phone two fingers drag the map as far as they go, however often the screen reports', async (t) => {
  player = new Player(browser, phoneUpright);
  await continueGame();
  const map = async () => (await player.steady(() => player.report())).areas.map;
  for (const [moves, way] of [[12, 240], [40, -240]]) {
    const before = await map();
    await player.twoFingers([{x: 140, y: 420 - way / 2}, {x: 250, y: 420 - way / 2}], {x: 0, y: way}, moves);
    const moved = (await map()).y - before.y;
    t.diagnostic(`${moves} moves of the fingers by ${way} px moved the map ${moved} px`);
    assert.ok(Math.abs(moved - way) <= Math.abs(way) / 10, `${moves} moves by ${way} px moved the map ${moved} px`);
  }
  assert.deepEqual(player.errors, []);
});

test('on a phone the prompt line leaves the minimap and the settings button free, upright and on its side', async () => {
  const prompt = 'Far beneath your feet, something stirs...';
  const apart = (a, b) => a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
  player = new Player(browser, phoneUpright);
  await player.visit(address);
  await chooseParty();
  await player.tap('skip');
  await player.sees(prompt);
  for (const [name, screen] of [['upright', phoneUpright], ['on-its-side', phoneOnItsSide]]) {
    player.screen = screen;
    await browser.send('Emulation.setDeviceMetricsOverride', screen);
    await player.until(`the prompt laid out for ${screen.width} x ${screen.height}`, async () => {
      const {areas} = await player.report();
      return areas.prompt && areas.minimap && areas.gear.x + areas.gear.w <= screen.width + 1;
    });
    const {areas} = await player.steady(() => player.report());
    await shot(`prompt-${name}`);
    for (const other of ['minimap', 'gear']) {
      assert.ok(apart(areas.prompt, areas[other]), `${JSON.stringify(areas.prompt)} covers the ${other}`);
    }
  }
  await player.tap(prompt);
  await player.until('the prompt to go', async () => !(await player.report()).areas.prompt);
  assert.deepEqual(player.errors, []);
});

test('on a phone the bar comes back when the spell list is cancelled', async () => {
  player = new Player(browser, {...phone, deviceScaleFactor: 3});
  await continueGame();
  await swipeFrom('bottom');
  await paneBecomes('the bar', (pane) => pane === 'bottom');
  const offered = async (deed) => (await player.report()).texts.some(({text}) => text === deed);
  for (let switches = 0; !(await offered('cast')); switches++) {
    assert.ok(switches < 4, 'nobody in the party has a spell ready');
    await player.tap('switch');
    await paneBecomes('the bar', (pane) => pane === 'bottom');
  }
  await player.tap('cast');
  await player.sees('cancel');
  await paneBecomes('the bar to go', (pane) => !pane);
  await shot('cast-list');
  await player.tap('cancel');
  await paneBecomes('the bar', (pane) => pane === 'bottom');
  assert.ok(await offered('cast'));
  await shot('cast-cancelled');
  assert.deepEqual(player.errors, []);
});

// Of the heroes, one who is not in control and stands just before another, straight in front of him where one does,
// and whose head is drawn over the ground of a cell where no hero stands: by the ground alone, a tap there means
// nobody.
function heroBeforeAnother(heroes) {
  const stands = (front, other, [dx, dy]) => front.x - other.x === dx && front.y - other.y === dy;
  const overNobody = ({ground}) => !heroes.some(({x, y}) => x === ground.x && y === ground.y);
  const before = (steps) => (front) => !front.inControl && overNobody(front) &&
      heroes.some((other) => steps.some((step) => stands(front, other, step)));
  return heroes.find(before([[1, 1]])) ?? heroes.find(before([[1, 0], [0, 1]]));
}

test('on a phone a tap on the head of a hero before another means him, for a spell and in help mode', async () => {
  const screen = {width: 390, height: 844, deviceScaleFactor: 3, mobile: true};
  const heroes = async () => (await player.report()).heroes;
  const texts = async () => (await player.report()).texts.map(({text}) => text.trim());
  player = new Player(browser, screen);
  await continueGame();
  await swipeFrom('bottom');
  await paneBecomes('the bar', (pane) => pane === 'bottom');
  // The elf is clever enough to know bolt from the start.
  await player.until('the elf in control', async () => {
    if ((await heroes()).find(({inControl}) => inControl)?.name === 'elf') return true;
    await player.tap('switch');
    return false;
  });
  await player.tap('cast');
  await player.tap('bolt');
  await player.until('the prompt', async () => (await texts()).some((text) => text.includes('select an enemy')));
  const before = await player.steady(heroes);
  const front = heroBeforeAnother(before);
  assert.ok(front, JSON.stringify(before));
  await shot('pick-aim');
  await player.press(front.head);
  const struck = async () => (await heroes()).find(({name}) => name === front.name).hp < front.hp;
  await player.until(`a bolt for the ${front.name}`, struck);
  await shot('pick-struck');
  assert.ok(!(await texts()).includes('cancelled'));

  await swipeFrom('top');
  await paneBecomes('the bar to go', (pane) => !pane);
  await player.press({x: 15, y: screen.height - 15});
  await player.tap('ok');
  const {head} = (await player.steady(heroes)).find(({name}) => name === front.name);
  await player.press(head);
  const explained = async () => (await texts()).some((text) => text.startsWith(front.name));
  await player.until(`help on the ${front.name}`, explained);
  await shot('pick-help');
  assert.deepEqual(player.errors, []);
});

test('an isolated page fetches only the program that draws on workers too, and plays', async () => {
  player = new Player(browser, desktop);
  await player.visit(isolatedAddress);
  await player.tap('Continue Game');
  const start = await player.steady(party);
  await player.press({x: desktop.width / 2 - 120, y: desktop.height / 2 - 60});
  await player.until('a step', async () => JSON.stringify(await party()) !== JSON.stringify(start));
  await player.steady(party);
  await shot('isolated');
  const fetched = await browser.evaluate(
      `performance.getEntriesByType('resource').map(({name}) => name.split('/').pop())`);
  assert.ok(fetched.includes('tarnwick-threads.wasm'));
  assert.ok(!fetched.includes('tarnwick.wasm'));
  assert.deepEqual(player.errors, []);
});

test('the game starts with a notice when storage is refused', async () => {
  const source = 'IDBFactory.prototype.open = () => { throw new DOMException("refused", "SecurityError"); }';
  await browser.send('Page.addScriptToEvaluateOnNewDocument', {source});
  player = new Player(browser, desktop);
  await player.visit(address);
  assert.match(await browser.evaluate('document.getElementById("notice").innerText'), /refuses to store/);
});
