// Prints how fast the game runs in the browser: a world generated, and frames drawn while the party walks, and, on a
// phone, while two fingers drag the map and pinch it, in the first house, where they also spread it from the least
// zoom to the greatest, and, at 390x844@3, out in the forest, and as a fight begins there. It asserts nothing, since a
// loaded machine is slow; scripts/web --measure runs it. It plays twice: on a page isolated from other sites, which
// draws on workers too, and on one that is not.
// A size with a pixel ratio, such as 390x844@3, is a phone's, played by touch.
// Usage: node measure.js SITE_FOLDER [WIDTHxHEIGHT[@RATIO]]
'use strict';

const {setTimeout: sleep} = require('node:timers/promises');

const {Browser, serve} = require('./browser');
const {Player} = require('./player');
const {fightBegins, toTheKobolds} = require('./seed_one');

const [site, size = '1280x800'] = process.argv.slice(2);
const [width, height, ratio] = size.split(/[x@]/).map(Number);
const screen = {width, height, deviceScaleFactor: ratio || 1, mobile: Boolean(ratio)};
// A phone tells of moving fingers once a refresh of its display.
const touchEveryMs = 1000 / 60;
const longGapMs = 250;
// A frame of a walk that comes later than this is told of, with what the game wrote meanwhile.
const hitchMs = 100;
// Taps that lead the party of seed 1 out of its first house, by its west door, on a phone of that size, and the cell
// that its leader then stands on.
const leavingTheHouse = {
  '390x844@3': {
    taps: [{x: 110, y: 441}, {x: 161, y: 419}, 'open', {x: 66, y: 470}, {x: 100, y: 600}, {x: 120, y: 700},
           {x: 150, y: 700}],
    leader: {x: 131, y: 144},
  },
}[size];
// How long after the fight begins its frames are looked at.
const fightWatchedMs = 3000;

// The main thread's busy time in ms, as the browser counts it.
async function busyMs(browser) {
  const {metrics} = await browser.send('Performance.getMetrics');
  return 1000 * metrics.find(({name}) => name === 'TaskDuration').value;
}

// The times of the frames of a walk, which begins with the tap. Once the party stands, its cursor pulses for some
// seconds, on a timer rather than at the display's refresh: those frames are not the walk's, however soon the first
// of them follows its last. Each frame is a time and whether the display asked for it.
function walkingTimes(frames) {
  let end = frames.length;
  while (end > 1 && !frames[end - 1].refreshed) --end;
  return frames.slice(0, end).map(({time}) => time);
}

const gapsOf = (times) => times.slice(1).map((time, index) => time - times[index]);

// Of the gaps between frames: how many frames, their median, the worst and how many were long.
function summary(gaps) {
  const sorted = [...gaps].sort((a, b) => a - b);
  return {
    frames: gaps.length + 1,
    median: sorted[Math.floor(sorted.length / 2)] ?? NaN,
    worst: sorted.at(-1) ?? NaN,
    long: gaps.filter((gap) => gap > longGapMs).length,
  };
}

function describe({frames, median, worst, long, busy, settling}) {
  const gaps = `${frames} frames, median ${median.toFixed(1)} ms, worst ${Math.round(worst)} ms, ${long} over ${longGapMs} ms`;
  if (busy === undefined) return gaps;
  return `${gaps}, the page busy ${busy.toFixed(1)} ms a frame, then ${Math.round(settling)} ms at most without one`;
}

// The frames drawn from the first move to the last of two fingers that move as a phone tells of them, each from its
// point in `from` to that in `to`, in `moves` steps a refresh apart, and the longest wait for a frame in the second
// after they lift, while the picture is sharpened. Each move is sent on time, as a phone's screen tells of it whether
// or not the page has taken the one before; the time that the page's own thread was busy, over as many frames, tells
// how much of a frame the drawing takes.
async function twoFingers(browser, from, to, moves) {
  const touch = (type, touchPoints) => browser.send('Input.dispatchTouchEvent', {type, touchPoints});
  const at = (move) => from.map(({x, y}, id) => ({x: x + ((to[id].x - x) * move) / moves,
                                                  y: y + ((to[id].y - y) * move) / moves, id}));
  await touch('touchStart', at(0).slice(0, 1));
  await touch('touchStart', at(0));
  await sleep(100);
  await browser.evaluate('Module.frameTimes.length = 0');
  const busyBefore = await busyMs(browser);
  const start = Date.now();
  const sent = [];
  for (let move = 1; move <= moves; move++) {
    await sleep(start + move * touchEveryMs - Date.now());
    sent.push(touch('touchMove', at(move)));
  }
  await Promise.all(sent);
  const busy = await busyMs(browser) - busyBefore;
  const moving = await browser.evaluate('Module.frameTimes.map(({time}) => time)');
  await touch('touchEnd', []);
  const lifted = await browser.evaluate('performance.timeOrigin + performance.now()');
  await sleep(1000);
  const after = await browser.evaluate(`Module.frameTimes.map(({time}) => time).filter((time) => time > ${lifted})`);
  const settling = Math.max(0, ...gapsOf([lifted, ...after]));
  return {...summary(gapsOf(moving)), busy: busy / moving.length, settling};
}

// Until the party and the camera stand still.
const settled = (player) => player.steady(async () => {
  const {party, areas} = await player.report();
  return [party, areas.map];
});

// A new game with the first four heroes, whose frames are timed from then on.
async function enterTheWorld(browser, player) {
  await player.tap('New Game');
  const heading = await player.sees('fighters');
  const names = (await player.report()).texts.filter(({y}) => y > heading.y + 10);
  for (const name of names.slice(0, 4)) await player.press(name);
  await player.tap('enter world');
  await player.tap('skip');
  await settled(player);
  await browser.evaluate(`{
    const shown = Module.onFrame;
    Module.frameTimes = [];
    Module.onFrame = (refreshed) => {
      Module.frameTimes.push({time: performance.timeOrigin + performance.now(), refreshed});
      shown();
    };
  }`);
}

// Two fingers that drag the map down and back, and pinch it out and in again, about the middle of the screen.
async function useTwoFingers(browser, where) {
  const middle = {x: width / 2, y: height / 2};
  const apart = (spread) => [{x: middle.x - spread / 2, y: middle.y}, {x: middle.x + spread / 2, y: middle.y}];
  const moved = (points, by) => points.map(({x, y}) => ({x: x + by.x, y: y + by.y}));
  const gestures = {
    'dragging': [[apart(90), moved(apart(90), {x: 0, y: 200})], [moved(apart(90), {x: 0, y: 200}), apart(90)]],
    'pinching': [[apart(60), apart(260)], [apart(260), apart(60)]],
  };
  for (const [name, ways] of Object.entries(gestures)) {
    const shown = [];
    for (const [from, to] of ways) shown.push(describe(await twoFingers(browser, from, to, 40)));
    console.log(`${where}${name}: ${shown.join('; ')}`);
  }
}

// Fingers that close to the least zoom, settle, and then spread to the greatest, which they reach near their end: the
// frames of the spread, and the wait for the first sharp frame once they lift.
async function spreadToTheGreatestZoom(browser, where) {
  const middle = {x: width / 2, y: height / 2};
  const apart = (spread) => [{x: middle.x - spread / 2, y: middle.y}, {x: middle.x + spread / 2, y: middle.y}];
  await twoFingers(browser, apart(320), apart(40), 40);
  await sleep(1000);
  const spread = await twoFingers(browser, apart(40), apart(320), 40);
  console.log(`${where}spreading from the least zoom to the greatest: ${describe(spread)}`);
}

// Plays the taps that lead out of the house, and answers nothing once they have, or else the leader's cell, as soon
// as a step goes astray.
async function leaveTheHouse(player) {
  for (const step of leavingTheHouse.taps) {
    if (typeof step === 'string') {
      const {texts, party: [leader]} = await player.report();
      if (!texts.some(({text}) => text.trim() === step)) return leader;
      await player.tap(step);
    } else {
      await player.press(step);
    }
    await settled(player);
  }
  const [leader] = (await player.report()).party;
  return leader.x === leavingTheHouse.leader.x && leader.y === leavingTheHouse.leader.y ? null : leader;
}

// Taps the cells that lead to the kobolds until the fight begins, and answers the frames drawn from the tap that began
// it: how long they were in coming and what the game wrote meanwhile. Null when the taps lead elsewhere.
async function meetTheKobolds(browser, player, logged) {
  for (const step of toTheKobolds) {
    if (typeof step === 'string') {
      const {texts} = await player.report();
      if (!texts.some(({text}) => text.trim() === step)) return null;
      await player.tap(step);
      await settled(player);
      continue;
    }
    const point = await browser.evaluate(`Module.pointOn(${step[0]}, ${step[1]})`);
    if (!point) return null;
    // A beat of the page's own at each refresh tells how long its thread was kept from the display, since the game
    // draws no frame while nothing changes, as in the holds that pace a creature's deeds.
    await browser.evaluate(`{
      Module.frameTimes.length = 0;
      Module.beats = [];
      const beat = () => {
        Module.beats.push(performance.timeOrigin + performance.now());
        if (Module.beats.length < 2000) requestAnimationFrame(beat);
      };
      requestAnimationFrame(beat);
    }`);
    const seen = logged.length;
    await player.press(point);
    await settled(player);
    const begun = logged.slice(seen).find(({line}) => line === fightBegins);
    if (!begun) continue;
    // The fight's first turns are played while the party stands.
    const end = begun.time + fightWatchedMs;
    await sleep(end - Date.now());
    const within = (times) => [begun.time, ...times.filter((time) => time > begun.time && time < end)];
    const beats = within(await browser.evaluate('Module.beats'));
    const edges = within((await browser.evaluate('Module.frameTimes')).map(({time}) => time));
    const waits = gapsOf(edges);
    const longest = Math.max(...waits);
    const at = waits.indexOf(longest);
    const lines = logged.filter(({time}) => time >= edges[at] && time <= edges[at + 1]).map(({line}) => line);
    return {first: waits[0], frames: waits.length, longest, lines, kept: Math.max(...gapsOf(beats))};
  }
  return null;
}

async function measure(isolated) {
  const browser = new Browser();
  await browser.open();
  await browser.send('Performance.enable', {timeDomain: 'threadTicks'});
  const player = new Player(browser, screen);
  const address = `${await serve(site)}?seed=1${isolated ? '&isolated' : ''}`;
  await player.visit(address);

  await player.tap('New World');
  await player.tap('Generate new world');
  const busyBefore = await busyMs(browser);
  const start = Date.now();
  await player.logs('generate_action.perform');
  await player.logs('Committing filesystem to browser...');
  await browser.evaluate('Module.committed');
  const programs = await browser.evaluate(
      `performance.getEntriesByType('resource').map(({name}) => name.split('/').pop()).filter((name) => name.startsWith('tarnwick'))`);
  const distinct = [...new Set(programs)];
  console.log(`${isolated ? 'isolated' : 'not isolated'}, ${await browser.evaluate('navigator.hardwareConcurrency')} cores: fetched ${distinct.join(', ')}`);
  console.log(`world: ${Date.now() - start} ms wall, ${Math.round(await busyMs(browser) - busyBefore)} ms busy`);

  await enterTheWorld(browser, player);
  // What the game wrote while a frame was long in coming tells what kept it.
  const logged = [];
  browser.on('Runtime.consoleAPICalled', ({args, timestamp}) => logged.push({time: timestamp, line: args[0]?.value}));
  const walks = [];
  const hitches = [];
  // Short walks, and across most of the screen.
  for (const reach of [1, 2.4]) {
    for (const [dx, dy] of [[1, 1], [-1, -1], [1, -1], [-1, 1]]) {
      await browser.evaluate('Module.frameTimes.length = 0');
      await player.press({x: width / 2 + (dx * reach * width) / 6, y: height / 2 + (dy * reach * height) / 8});
      await player.steady(async () => (await player.report()).party);
      const times = walkingTimes(await browser.evaluate('Module.frameTimes'));
      walks.push(...gapsOf(times));
      for (let index = 1; index < times.length; index++) {
        if (times[index] - times[index - 1] <= hitchMs) continue;
        const lines = logged.filter(({time}) => time >= times[index - 1] && time <= times[index]).map(({line}) => line);
        hitches.push(`${Math.round(times[index] - times[index - 1])} ms: ${lines.join(' / ') || 'nothing written'}`);
      }
    }
  }
  console.log(`walking: ${describe(summary(walks))}`);
  for (const hitch of hitches) console.log(`  a frame after ${hitch}`);
  if (screen.mobile) {
    await useTwoFingers(browser, '');
    await spreadToTheGreatestZoom(browser, '');
  }
  if (leavingTheHouse) {
    // A game begun anew in the same world, which stays with the page.
    await player.visit(address);
    await enterTheWorld(browser, player);
    const where = await leaveTheHouse(player);
    if (where) {
      console.log(`the taps left the party's leader at ${where.x}, ${where.y}, not where they lead in the world they suit`);
    } else {
      await useTwoFingers(browser, 'in the forest, ');
    }
  }
  if (leavingTheHouse) {
    await player.visit(address);
    await enterTheWorld(browser, player);
    const fight = await meetTheKobolds(browser, player, logged);
    if (!fight) {
      console.log('the taps did not lead the party into a fight with the kobolds, as they do in the world they suit');
    } else if (fight.frames === 0) {
      console.log(`a fight's start: no frame in the ${fightWatchedMs / 1000} s after it`);
    } else {
      const held = [...new Set(fight.lines.filter(Boolean))].slice(0, 12).join(' / ') || 'nothing written';
      console.log(`a fight's start: the first frame ${Math.round(fight.first)} ms after it, then ` +
                  `${fight.frames - 1} in ${fightWatchedMs / 1000} s, the page's thread kept from the display ` +
                  `${Math.round(fight.kept)} ms at most; the longest wait for a frame ${Math.round(fight.longest)} ` +
                  `ms, while the game wrote: ${held}`);
    }
  }
  if (player.errors.length) console.log(`errors: ${player.errors.join('\n')}`);
  await browser.close();
}

(async () => {
  for (const isolated of [true, false]) await measure(isolated);
})();
