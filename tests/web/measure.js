// Prints how fast the game runs in the browser: a world generated, and frames drawn while the party walks.
// It asserts nothing, since a loaded machine is slow; scripts/web --measure runs it. It plays twice: on a page isolated
// from other sites, which draws on workers too, and on one that is not.
// A size with a pixel ratio, such as 390x844@3, is a phone's, played by touch.
// Usage: node measure.js SITE_FOLDER [WIDTHxHEIGHT[@RATIO]]
'use strict';

const {Browser, serve} = require('./browser');
const {Player} = require('./player');

const [site, size = '1280x800'] = process.argv.slice(2);
const [width, height, ratio] = size.split(/[x@]/).map(Number);
const screen = {width, height, deviceScaleFactor: ratio || 1, mobile: Boolean(ratio)};

// The main thread's busy time in ms, as the browser counts it.
async function busyMs(browser) {
  const {metrics} = await browser.send('Performance.getMetrics');
  return 1000 * metrics.find(({name}) => name === 'TaskDuration').value;
}

// Frames a second over the longest stretch of frames that follow each other closely, as they do while the party
// walks, and the longest gap within it. Each frame is a time and whether the display asked for it.
function walkingRate(frames) {
  const times = frames.map(({time}) => time);
  const apart = 100;
  let best = {from: 0, to: 0};
  for (let from = 0, to = 1; to <= times.length; ++to) {
    if (to === times.length || times[to] - times[to - 1] > apart) {
      if (to - from > best.to - best.from) best = {from, to};
      from = to;
    }
  }
  // Once the party stands, its cursor pulses for some seconds, on a timer rather than at the display's refresh: those
  // frames are not the walk's, however soon the first of them follows its last. Before the walk lie such pulses too,
  // after which the wait for the tap is no frame of the walk's: it begins with the frame that answers the tap at once,
  // the last that the display did not ask for.
  while (best.to - best.from > 2 && !frames[best.to - 1].refreshed) --best.to;
  while (best.to - best.from > 2 && !frames[best.from].refreshed && !frames[best.from + 1].refreshed) ++best.from;
  const stretch = times.slice(best.from, best.to);
  const gaps = stretch.slice(1).map((time, index) => time - stretch[index]);
  const seconds = (stretch.at(-1) - stretch[0]) / 1000;
  return {rate: (stretch.length - 1) / seconds, longest: Math.max(...gaps), seconds};
}

async function measure(isolated) {
  const browser = new Browser();
  await browser.open();
  await browser.send('Performance.enable', {timeDomain: 'threadTicks'});
  const player = new Player(browser, screen);
  await player.visit(`${await serve(site)}?seed=1${isolated ? '&isolated' : ''}`);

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

  await player.tap('New Game');
  const heading = await player.sees('fighters');
  const names = (await player.report()).texts.filter(({y}) => y > heading.y + 10);
  for (const name of names.slice(0, 4)) await player.press(name);
  await player.tap('enter world');
  await player.tap('skip');
  await player.steady(async () => (await player.report()).party);

  await browser.evaluate(`{
    const shown = Module.onFrame;
    Module.frameTimes = [];
    Module.onFrame = (refreshed) => { Module.frameTimes.push({time: performance.now(), refreshed}); shown(); };
  }`);
  const rates = [];
  for (const [dx, dy] of [[1, 1], [-1, -1], [1, -1], [-1, 1]]) {
    await browser.evaluate('Module.frameTimes.length = 0');
    await player.press({x: width / 2 + (dx * width) / 6, y: height / 2 + (dy * height) / 8});
    await player.steady(async () => (await player.report()).party);
    rates.push(walkingRate(await browser.evaluate('Module.frameTimes')));
  }
  const shown = rates.map(({rate, longest, seconds}) =>
    `${rate.toFixed(1)} a second for ${seconds.toFixed(1)} s, longest gap ${Math.round(longest)} ms`);
  console.log(`walking: ${shown.join('; ')}`);
  if (player.errors.length) console.log(`errors: ${player.errors.join('\n')}`);
  await browser.close();
}

(async () => {
  for (const isolated of [true, false]) await measure(isolated);
})();
