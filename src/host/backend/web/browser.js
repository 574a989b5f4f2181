// The browser's side of browser.h, as an Emscripten library. The page provides Module.canvas, Module.onFrame and
// Module.onStorageRefused, and fills the data folder with DataFolder.restore() before the program starts.
mergeInto(LibraryManager.library, {
  $Input: {
    // In the order of DeviceEvent::Kind.
    kinds: ['ButtonDown', 'ButtonUp', 'MouseMove', 'Wheel', 'FingerDown', 'FingerUp', 'FingerMove', 'KeyDown', 'KeyUp',
            'DisplayChanged', 'Quit', 'Hidden'],
    keysByCode: {
      ArrowLeft: 'Left', ArrowRight: 'Right', ArrowUp: 'Up', ArrowDown: 'Down', ShiftLeft: 'LeftShift',
      ShiftRight: 'RightShift', Enter: 'Return', NumpadEnter: 'Return', Space: 'Space', Backquote: 'Backquote',
      Escape: 'Escape', Backspace: 'Backspace', Delete: 'Delete',
    },
    // The events' numbers for the left and the right button.
    buttons: [0, 2],
    // By WheelEvent.deltaMode: pixels, lines, pages.
    deltaPerNotch: [100, 3, 1],
    events: [],
    wake: null,
    // Resumes the sleeping program at once, whatever it sleeps for, and answers what the sleep is to answer.
    resume: null,
    // How many sleeps there have been, by which a message that woke one is told from one meant for another.
    sleeps: 0,
    // Whether the program has been told that the page is hidden, and not yet that it is shown again.
    hidden: false,
    // Until when, on the clock of performance.now(), a hidden page runs the program without a pause.
    closingUntil: 0,
    // However long the game's last save takes, a hidden page gives the thread back after this.
    longestClosingMs: 2000,
    // Whether the frame being drawn was asked for by the display, rather than woken by a timer or an event.
    refreshed: false,

    // Answers 1 when it was the display that woke the program, ready for a frame.
    sleep: function(milliseconds, untilFrame) {
      return Asyncify.handleSleep((resume) => {
        // A refresh that woke the program but had nothing drawn is not the next frame's.
        Input.refreshed = false;
        // Called from within the sleep, this goes on without giving the thread back.
        if (performance.now() < Input.closingUntil) return resume(0);
        const sleep = ++Input.sleeps;
        // A message comes back at once, where a timer takes 4 ms, or a second in a hidden tab.
        const channel = Input.channel || (Input.channel = new MessageChannel());
        let timer;
        let frame;
        const stop = () => {
          Input.wake = null;
          clearTimeout(timer);
          cancelAnimationFrame(frame);
        };
        Input.resume = (answer) => {
          stop();
          Input.resume = null;
          resume(answer);
        };
        channel.port1.onmessage = (message) => message.data === sleep && Input.resume && Input.resume(0);
        const wake = () => {
          stop();
          channel.port2.postMessage(sleep);
        };
        if (milliseconds <= 0 || Input.events.length > 0) return wake();
        timer = setTimeout(wake, milliseconds);
        // An event that comes while a frame is awaited waits for it: the browser hands over a finger's or the
        // mouse's moves just before the display's refresh, so the frame is drawn within that refresh, and waking at
        // once would draw it after, to be shown at the next.
        if (!untilFrame) Input.wake = wake;
        // Drawn within the browser's own frame, the picture is shown at the next refresh of the display.
        if (untilFrame) {
          frame = requestAnimationFrame(() => {
            Input.refreshed = true;
            Input.resume(1);
          });
        }
      });
    },

    push: function(kind, details) {
      Input.events.push(Object.assign({kind: Input.kinds.indexOf(kind), x: 0, y: 0, id: 0, notches: 0, key: ''},
                                      details));
      if (Input.wake) Input.wake();
    },

    // A hidden page may be frozen or closed at any moment, and a browser that closes it runs nothing of it after its
    // handlers of the page's end, timers and messages included. So the game is run here and now, each of its sleeps
    // going on at once, until it has saved, handed the save to the storage and said so.
    onHidden: function() {
      if (Input.hidden) return;
      Input.hidden = true;
      Input.push('Hidden');
      Input.closingUntil = performance.now() + Input.longestClosingMs;
      if (Input.resume) Input.resume(0);
      Input.closingUntil = 0;
    },

    onShown: function() {
      Input.hidden = false;
    },

    pushAt: function(kind, event, details) {
      const point = {x: event.clientX * devicePixelRatio, y: event.clientY * devicePixelRatio};
      Input.push(kind, Object.assign(point, details));
    },

    onButton: function(kind, event) {
      const id = Input.buttons.indexOf(event.button);
      if (id >= 0) Input.pushAt(kind, event, {id: id});
    },

    onTouch: function(kind, event) {
      // Or the browser would follow a tap with a click.
      if (event.cancelable) event.preventDefault();
      for (const touch of event.changedTouches) Input.pushAt(kind, touch, {id: touch.identifier});
    },

    onKey: function(kind, event) {
      const key = Input.keysByCode[event.code] || (/^[a-z0-9]$/i.test(event.key) && event.key.toLowerCase());
      if (!key || event.ctrlKey || event.metaKey || event.altKey) return;
      event.preventDefault();
      if (!event.repeat || event.code.startsWith('Arrow')) Input.push(kind, {key: key});
    },

    onWheel: function(event) {
      event.preventDefault();
      Input.pushAt('Wheel', event, {notches: -event.deltaY / Input.deltaPerNotch[event.deltaMode]});
    },
  },

  $Speaker: {
    context: null,
    // When what has been queued will have been played, on the context's clock.
    end: 0,

    // A browser allows sound only from within a gesture. At the mixer's own rate its blocks join without a seam.
    start: function() {
      if (!window.AudioContext) return;
      if (!Speaker.context) Speaker.context = new AudioContext({sampleRate: 22050});
      if (Speaker.context.state !== 'running') Speaker.context.resume();
    },
  },

  browser_listen__deps: ['$Input', '$Speaker'],
  browser_listen: function() {
    const on = (target, type, listener) => target.addEventListener(type, listener, {passive: false});
    const canvas = Module.canvas;
    on(canvas, 'mousedown', (event) => Input.onButton('ButtonDown', event));
    on(window, 'mouseup', (event) => Input.onButton('ButtonUp', event));
    on(window, 'mousemove', (event) => Input.pushAt('MouseMove', event));
    on(canvas, 'contextmenu', (event) => event.preventDefault());
    on(canvas, 'wheel', Input.onWheel);
    on(canvas, 'touchstart', (event) => Input.onTouch('FingerDown', event));
    on(canvas, 'touchmove', (event) => Input.onTouch('FingerMove', event));
    on(canvas, 'touchend', (event) => Input.onTouch('FingerUp', event));
    on(canvas, 'touchcancel', (event) => Input.onTouch('FingerUp', event));
    on(window, 'keydown', (event) => Input.onKey('KeyDown', event));
    on(window, 'keyup', (event) => Input.onKey('KeyUp', event));
    on(window, 'resize', () => Input.push('DisplayChanged'));
    on(document, 'visibilitychange', () => document.visibilityState === 'hidden' ? Input.onHidden() : Input.onShown());
    on(window, 'pagehide', Input.onHidden);
    on(window, 'pageshow', Input.onShown);
    for (const gesture of ['mousedown', 'touchend', 'keydown']) on(window, gesture, Speaker.start);
  },

  browser_print: function(line, length) {
    out(UTF8ToString(line, length));
  },

  browser_poll__deps: ['$Input'],
  browser_poll: function(address) {
    const event = Input.events.shift();
    if (!event) return false;
    HEAP32.set([event.kind, event.x, event.y, event.id], address / 4);
    HEAPF32[address / 4 + 4] = event.notches;
    stringToUTF8(event.key, address + 20, 16);
    return true;
  },

  browser_sleep__deps: ['$Input', '$Asyncify'],
  browser_sleep: function(milliseconds) {
    Input.sleep(milliseconds, false);
  },

  browser_await_frame__deps: ['$Input', '$Asyncify'],
  browser_await_frame: function(milliseconds) {
    return Input.sleep(milliseconds, true);
  },

  browser_width: function() {
    return Math.max(1, Math.round(innerWidth * devicePixelRatio));
  },

  browser_height: function() {
    return Math.max(1, Math.round(innerHeight * devicePixelRatio));
  },

  browser_present__deps: ['$Input', 'browser_width', 'browser_height'],
  browser_present: function(pixels, width, height) {
    const canvas = Module.canvas;
    if (canvas.width !== _browser_width() || canvas.height !== _browser_height()) {
      canvas.width = _browser_width();
      canvas.height = _browser_height();
    }
    let bytes = new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4);
    // Memory shared with workers cannot be shown, and is copied into a buffer of the page's own.
    if (typeof SharedArrayBuffer !== 'undefined' && HEAPU8.buffer instanceof SharedArrayBuffer) {
      if (!Module.frameCopy || Module.frameCopy.length !== bytes.length) {
        Module.frameCopy = new Uint8ClampedArray(bytes.length);
      }
      Module.frameCopy.set(bytes);
      bytes = Module.frameCopy;
    }
    const frame = new ImageData(bytes, width, height);
    canvas.getContext('2d', {alpha: false}).putImageData(frame, (canvas.width - width) >> 1,
                                                         (canvas.height - height) >> 1);
    Module.onFrame(Input.refreshed);
    Input.refreshed = false;
  },

  browser_has_audio: function() {
    return Boolean(window.AudioContext);
  },

  browser_audio_queued__deps: ['$Speaker'],
  browser_audio_queued: function() {
    const context = Speaker.context;
    return context && context.state === 'running' ? Math.max(0, Speaker.end - context.currentTime) : -1;
  },

  browser_play__deps: ['$Speaker'],
  browser_play: function(samples, count, rate) {
    const source = Speaker.context.createBufferSource();
    const buffer = Speaker.context.createBuffer(1, count, rate);
    buffer.getChannelData(0).set(HEAPF32.subarray(samples / 4, samples / 4 + count));
    source.buffer = buffer;
    source.connect(Speaker.context.destination);
    const start = Math.max(Speaker.end, Speaker.context.currentTime);
    source.start(start);
    Speaker.end = start + buffer.duration;
  },

  browser_vibrate: function(milliseconds) {
    if (navigator.vibrate) navigator.vibrate(milliseconds);
  },

  browser_open_url: function(address) {
    window.open(UTF8ToString(address), '_blank', 'noopener');
  },

  browser_is_touch_device: function() {
    return matchMedia('(pointer: coarse)').matches;
  },

  browser_seed: function() {
    const asked = parseInt(new URLSearchParams(location.search).get('seed'), 10);
    return Number.isNaN(asked) ? crypto.getRandomValues(new Uint32Array(1))[0] : asked;
  },

  // The data folder, stored as IDBFS stores it, an entry a path, so that what either of the two stored loads. A commit
  // puts what changed since the last in one transaction, copied there and then: a page that is being closed has no
  // time to wait for an answer of the storage, as a sync of IDBFS does before it writes.
  $DataFolder__deps: ['$FS', '$IDBFS', '$MEMFS'],
  $DataFolder: {
    path: '/data',
    // By path, what the storage is known to hold: each entry's node, when it last changed and its size. Nothing when
    // that is not known, and the next commit stores everything again.
    stored: null,
    // By path, what the commits under way may add, to be deleted should it go before they end.
    adding: {},
    running: 0,

    // The page's start waits for it.
    restore: function() {
      FS.mkdir(DataFolder.path);
      FS.mount(IDBFS, {}, DataFolder.path);
      return new Promise((resolve, reject) => FS.syncfs(true, (error) => error ? reject(error) : resolve()))
          .then(() => DataFolder.stored = DataFolder.list());
    },

    list: function() {
      const entries = new Map();
      const visit = (folder) => {
        for (const name of FS.readdir(folder)) {
          if (name === '.' || name === '..') continue;
          const path = folder + '/' + name;
          const node = FS.lookupPath(path).node;
          entries.set(path, {node: node, timestamp: node.timestamp, size: node.usedBytes});
          if (FS.isDir(node.mode)) visit(path);
        }
      };
      visit(DataFolder.path);
      return entries;
    },

    // As IDBFS stores an entry.
    record: function(node) {
      const entry = {timestamp: new Date(node.timestamp), mode: node.mode};
      if (FS.isFile(node.mode)) {
        const contents = MEMFS.getFileDataAsTypedArray(node);
        // A view of a larger buffer would store all of the buffer.
        entry.contents = contents.byteLength === contents.buffer.byteLength ? contents : contents.slice();
      }
      return entry;
    },

    // Settles once the storage holds the data folder as it is now.
    commit: function() {
      const database = IDBFS.dbs[DataFolder.path];
      if (database) return DataFolder.write(database);
      // The storage was refused at the start, and may let a later try in.
      return new Promise((resolve, reject) => IDBFS.getDB(DataFolder.path, (error, opened) => error ? reject(error)
                                                                                                     : resolve(opened)))
          .then(DataFolder.write);
    },

    write: function(database) {
      const now = DataFolder.list();
      const before = DataFolder.stored;
      let transaction;
      try {
        transaction = database.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
        const store = transaction.objectStore(IDBFS.DB_STORE_NAME);
        if (!before) store.clear();
        // A put copies the entry as it is called, so a later save cannot change what this commit stores.
        now.forEach((entry, path) => {
          const last = before && before.get(path);
          if (last && last.node === entry.node && last.timestamp === entry.timestamp && last.size === entry.size) return;
          store.put(DataFolder.record(entry.node), path);
          DataFolder.adding[path] = true;
        });
        // A commit still under way was worked out from the same entries as this one, which therefore stores all that
        // changed since they were stored, and goes on from there whether that one is kept or not.
        for (const path of before ? [...before.keys(), ...Object.keys(DataFolder.adding)] : []) {
          if (!now.has(path)) store.delete(path);
        }
        // Or the browser would wait for the page's next task, which a page being closed may not have.
        if (transaction.commit) transaction.commit();
      } catch (error) {
        if (transaction) transaction.abort();
        // A database that the browser closed is opened again at the next commit.
        delete IDBFS.dbs[DataFolder.path];
        DataFolder.stored = null;
        return Promise.reject(error);
      }
      DataFolder.running++;
      return new Promise((resolve, reject) => {
        transaction.oncomplete = () => {
          DataFolder.stored = now;
          resolve();
        };
        transaction.onabort = () => {
          DataFolder.stored = null;
          reject(transaction.error);
        };
      }).finally(() => {
        if (--DataFolder.running === 0) DataFolder.adding = {};
      });
    },
  },

  browser_commit__deps: ['$DataFolder'],
  browser_commit: function() {
    Module.committed = DataFolder.commit().catch(Module.onStorageRefused);
  },

  browser_ready_to_close__deps: ['$Input'],
  browser_ready_to_close: function() {
    Input.closingUntil = 0;
  },

  $Report: {texts: [], party: [], heroes: [], pane: null, areas: {}},

  browser_offer_report__deps: ['$Report'],
  browser_offer_report: function(app) {
    Module.report = () => {
      Object.assign(Report, {texts: [], party: [], heroes: [], pane: null, areas: {}});
      _tarnwick_report(app);
      return Report;
    };
    Module.pointOn = (x, y) => {
      Report.point = null;
      _tarnwick_point_on(app, x, y);
      return Report.point;
    };
  },

  browser_report_point__deps: ['$Report'],
  browser_report_point: function(x, y) {
    Report.point = {x: x / devicePixelRatio, y: y / devicePixelRatio};
  },

  browser_report_text__deps: ['$Report'],
  browser_report_text: function(text, x, y) {
    Report.texts.push({text: UTF8ToString(text), x: x / devicePixelRatio, y: y / devicePixelRatio});
  },

  browser_report_member__deps: ['$Report'],
  browser_report_member: function(x, y) {
    Report.party.push({x: x, y: y});
  },

  browser_report_area__deps: ['$Report'],
  browser_report_area: function(name, x, y, w, h) {
    const scale = (value) => value / devicePixelRatio;
    Report.areas[UTF8ToString(name)] = {x: scale(x), y: scale(y), w: scale(w), h: scale(h)};
  },

  browser_report_hero__deps: ['$Report'],
  browser_report_hero: function(name, x, y, headX, headY, groundX, groundY, hp, inControl) {
    const head = {x: headX / devicePixelRatio, y: headY / devicePixelRatio};
    const ground = {x: groundX, y: groundY};
    const hero = {name: UTF8ToString(name), x: x, y: y, head: head, ground: ground, hp: hp, inControl: !!inControl};
    Report.heroes.push(hero);
  },

  browser_report_pane__deps: ['$Report'],
  browser_report_pane: function(edge) {
    Report.pane = UTF8ToString(edge);
  },
});
