// Plays the page as a person would: by what is written on it, with a mouse or a finger.
'use strict';

const assert = require('node:assert/strict');
const {once} = require('node:events');
const fs = require('node:fs');
const {setTimeout: sleep} = require('node:timers/promises');

const patienceMs = 150_000;

class Player {
  lines = [];
  errors = [];

  constructor(browser, screen) {
    this.browser = browser;
    this.screen = screen;
    browser.on('Runtime.consoleAPICalled', ({type, args}) => {
      const line = args.map((arg) => arg.value ?? arg.description).join(' ');
      (type === 'error' || line.startsWith('Error') ? this.errors : this.lines).push(line);
    });
    browser.on('Runtime.exceptionThrown', ({exceptionDetails}) => this.errors.push(JSON.stringify(exceptionDetails)));
    browser.on('Log.entryAdded', ({entry}) => entry.level === 'error' && this.errors.push(entry.text));
  }

  async visit(address) {
    await this.browser.send('Emulation.setDeviceMetricsOverride', this.screen);
    await this.browser.send('Emulation.setTouchEmulationEnabled', {enabled: this.screen.mobile});
    const loaded = once(this.browser, 'Page.loadEventFired');
    await this.browser.send('Page.navigate', {url: address});
    await loaded;
    await this.sees('New World');
  }

  async report() {
    return await this.browser.evaluate('Module.report?.()') ?? {texts: [], party: []};
  }

  // Answers the first truthy result of `look`.
  async until(what, look) {
    for (const end = Date.now() + patienceMs; Date.now() < end; await sleep(100)) {
      assert.deepEqual(this.errors, []);
      const found = await look();
      if (found) return found;
    }
    const {texts} = await this.report();
    assert.fail(`waited in vain for ${what}; the screen says ${JSON.stringify(texts.map(({text}) => text))}`);
  }

  // Waits for the line and forgets the console up to it.
  async logs(line) {
    await this.until(`the line "${line}"`, () => this.lines.includes(line));
    this.lines.splice(0, this.lines.indexOf(line) + 1);
  }

  sees(wanted) {
    return this.until(`"${wanted}"`, async () => (await this.report()).texts.find(({text}) => text.trim() === wanted));
  }

  // Waits until `look` answers the same for a while.
  steady(look) {
    return this.until('things to stand still', async () => {
      const before = await look();
      await sleep(500);
      return JSON.stringify(before) === JSON.stringify(await look()) && before;
    });
  }

  async tap(text) {
    await this.press(await this.steady(() => this.sees(text)));
  }

  async press({x, y}) {
    if (this.screen.mobile) return this.drag([{x, y}]);
    for (const type of ['mousePressed', 'mouseReleased']) {
      await this.browser.send('Input.dispatchMouseEvent', {type, x, y, button: 'left', clickCount: 1});
    }
  }

  async drag([first, ...rest]) {
    const touch = (type, touchPoints) => this.browser.send('Input.dispatchTouchEvent', {type, touchPoints});
    await touch('touchStart', [first]);
    for (const point of rest) await touch('touchMove', [point]);
    await touch('touchEnd', []);
  }

  // Two fingers from their points, both by the same way, in as many moves as asked.
  async twoFingers(from, way, moves) {
    const touch = (type, touchPoints) => this.browser.send('Input.dispatchTouchEvent', {type, touchPoints});
    const at = (move) => from.map(({x, y}, id) => ({x: x + way.x * move / moves, y: y + way.y * move / moves, id}));
    await touch('touchStart', at(0));
    for (let move = 1; move <= moves; move++) await touch('touchMove', at(move));
    await touch('touchEnd', []);
  }

  async shot(file) {
    fs.writeFileSync(file, (await this.browser.send('Page.captureScreenshot')).data, 'base64');
  }
}

module.exports = {Player};
