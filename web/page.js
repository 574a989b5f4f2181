// What surrounds the game: the loading screen, notices, and the stored data folder.
'use strict';

const element = (id) => document.getElementById(id);

function showNotice(message) {
  element('message').textContent = message;
  element('notice').hidden = false;
}

function onLoadFailed() {
  showNotice('The game could not be loaded. Check your connection and reload the page.');
}

function onStorageRefused(error) {
  console.warn('Storage refused:', error);
  showNotice('This browser refuses to store saved games, so your progress will be lost when the page closes. ' +
             'Allow this site to store data, leave private browsing, or free some space.');
}

// The game starts once the stored files are there, or have been refused.
function restoreDataFolder() {
  addRunDependency('data');
  DataFolder.restore().catch(onStorageRefused).then(() => removeRunDependency('data'));
}

function showProgress(status) {
  const bytes = status.match(/\((\d+)\/(\d+)\)/);
  if (bytes) element('progress').value = bytes[1] / bytes[2];
}

// Emscripten's scripts look for their settings under this name.
var Module = {
  canvas: element('screen'),
  preRun: [restoreDataFolder],
  setStatus: showProgress,
  printErr: (line) => console.error(line),
  frames: 0,
  onFrame() {
    if (Module.frames++ === 0) element('loading').hidden = true;
  },
  onStorageRefused,
  onAbort: () => showNotice('The game has stopped. Reload the page to go on from your last save.'),
};

// A page isolated from other sites may share memory with workers, and gets the program that draws on them too. Only
// the one program is fetched.
function loadProgram() {
  const script = document.createElement('script');
  script.src = self.crossOriginIsolated ? 'tarnwick-threads.js' : 'tarnwick.js';
  script.onerror = onLoadFailed;
  document.body.append(script);
}

element('dismiss').onclick = () => element('notice').hidden = true;
window.addEventListener('error', () => Module.frames === 0 ? onLoadFailed() : Module.onAbort());
