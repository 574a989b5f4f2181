// A headless Chromium, driven through its DevTools pipe, and a file server for it.
'use strict';

const {spawn} = require('node:child_process');
const {EventEmitter, once} = require('node:events');
const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');

const types = {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.png': 'image/png'};

// A page isolated from other sites may share memory with its workers. The page asked for with "isolated" in its query
// is isolated, as scripts/web serves every page, and so is all that it fetches; any other is served as by most servers.
const isolating = {'Cross-Origin-Opener-Policy': 'same-origin', 'Cross-Origin-Embedder-Policy': 'require-corp'};

// A page of the site that is not the game, for a test that leaves the game for another.
const elsewhere = '<!doctype html><title>Elsewhere</title>';

async function serve(folder) {
  const server = http.createServer((request, response) => {
    const name = path.basename(new URL(request.url, 'http://localhost').pathname) || 'index.html';
    if (name === 'elsewhere.html') {
      response.writeHead(200, {'Content-Type': types['.html']});
      return response.end(elsewhere);
    }
    const isolated = /[?&]isolated\b/.test(`${request.url} ${request.headers.referer ?? ''}`);
    fs.readFile(path.join(folder, name), (error, bytes) => {
      response.writeHead(error ? 404 : 200, {
        'Content-Type': types[path.extname(name)] ?? 'application/octet-stream',
        ...(isolated ? isolating : {}),
      });
      response.end(bytes);
    });
  });
  await once(server.listen(0, '127.0.0.1').unref(), 'listening');
  return `http://127.0.0.1:${server.address().port}/`;
}

// Emits the DevTools events of its one page by their names.
class Browser extends EventEmitter {
  #profile;
  #process;
  #lastId = 0;
  #page;
  #session;

  // Started on the profile that another left, it finds what the page stored there, and takes the profile over.
  constructor(profile = fs.mkdtempSync(path.join(os.tmpdir(), 'tarnwick-'))) {
    super();
    this.#profile = profile;
    this.#process = spawn('chromium',
        ['--headless', '--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
         '--remote-debugging-pipe', `--user-data-dir=${profile}`, 'about:blank'],
        {stdio: ['ignore', 'ignore', 'ignore', 'pipe', 'pipe']});
  }

  get profile() {
    return this.#profile;
  }

  async open() {
    let unread = '';
    this.#process.stdio[4].setEncoding('utf8').on('data', (piece) => {
      const messages = (unread + piece).split('\0');
      unread = messages.pop();
      for (const text of messages) {
        const message = JSON.parse(text);
        this.emit(message.method ?? `reply ${message.id}`, message.params ?? message);
      }
    });
    this.#page = (await this.send('Target.createTarget', {url: 'about:blank'})).targetId;
    this.#session = (await this.send('Target.attachToTarget', {targetId: this.#page, flatten: true})).sessionId;
    for (const domain of ['Runtime', 'Log', 'Page']) await this.send(`${domain}.enable`);
    // A trace through WebAssembly for every line on the console would slow the game to a crawl.
    await this.send('Runtime.setMaxCallStackSizeToCapture', {size: 0});
  }

  // To the page, or with `toBrowser` to the browser itself.
  async send(method, params = {}, {toBrowser = false} = {}) {
    const id = ++this.#lastId;
    const sessionId = toBrowser ? undefined : this.#session;
    this.#process.stdio[3].write(JSON.stringify({id, method, params, sessionId}) + '\0');
    const [{result, error}] = await once(this, `reply ${id}`, {signal: AbortSignal.timeout(180_000)});
    if (error) throw new Error(`${method}: ${error.message}`);
    return result;
  }

  async evaluate(expression) {
    const {result} = await this.send('Runtime.evaluate', {expression, returnByValue: true, awaitPromise: true});
    return result.value;
  }

  // As the player closes the tab: the page hears that it is hidden and left, and is gone once that returns.
  async closePage() {
    await this.send('Target.closeTarget', {targetId: this.#page}, {toBrowser: true});
    const open = async () => (await this.send('Target.getTargets', {}, {toBrowser: true})).targetInfos.some(
        ({targetId}) => targetId === this.#page);
    while (await open()) await new Promise((resolve) => setTimeout(resolve, 50));
  }

  async close({keepProfile = false} = {}) {
    this.#process.stdio[3].write(JSON.stringify({id: 0, method: 'Browser.close'}) + '\0');
    await once(this.#process, 'exit');
    if (!keepProfile) await fs.promises.rm(this.#profile, {recursive: true, force: true, maxRetries: 10});
  }
}

module.exports = {Browser, serve};
