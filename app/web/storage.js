// The persistent folder of the browser build: Emscripten's IDBFS (the files in memory, copied to and from
// IndexedDB) mounted on /persistent and read back before main runs. The game writes its saves there
// atomically (temp file, then rename); after every replaced file the folder is copied into IndexedDB in
// one transaction, so the stored copy is the old state or the new one. A store that fails (full, refused,
// private mode) is shown to the player and tried again; the game's own copy in memory is kept meanwhile.
// When the stored saves cannot be read at start, nothing is stored for the rest of the visit: copying the
// fresh folder over them would delete them.
var PERSISTENT_DIR = '/persistent';
var STORAGE_RETRY_MS = 5000;

Module.storage = { syncs: 0, failures: 0, lastError: '', pending: false, running: false, ready: false,
                   readFailed: false };

Module.showProblem = function (text) {
  if (typeof document === 'undefined') return;
  var box = document.getElementById('problem');
  if (!box) return;
  box.textContent = text;
  box.hidden = !text;
};

function storageFailed(what, error) {
  var reason = (error && (error.name || error.message)) ? (error.name || '') + (error.message ? ': ' + error.message : '') : String(error);
  Module.storage.failures++;
  Module.storage.lastError = reason;
  console.warn('noodle-runner: the browser refused to ' + what + ' the saves (' + reason + ')');
  if (what === 'read')
    Module.showProblem('Your saved progress could not be read from this browser (' + reason + '). It is ' +
                       'left as it is: this visit plays without saving. Allow this site to store data and reload.');
  else
    Module.showProblem('Your progress could not be stored in this browser (' + reason + '). Free some ' +
                       'space or allow this site to store data; the game keeps your progress while this page ' +
                       'stays open and tries again.');
}

function syncToBrowser() {
  var s = Module.storage;
  if (s.readFailed) return;
  if (s.running) { s.pending = true; return; }
  s.running = true;
  s.pending = false;
  FS.syncfs(false, function (error) {
    s.running = false;
    if (error) {
      storageFailed('store', error);
      if (!s.retry) s.retry = setTimeout(function () { s.retry = 0; syncToBrowser(); }, STORAGE_RETRY_MS);
    } else {
      s.syncs++;
      if (s.failures && s.lastError) { s.lastError = ''; Module.showProblem(''); }
    }
    if (s.pending) syncToBrowser();
  });
}

// Called by the game after each file it replaced.
Module.saveToBrowserStorage = function (path) {
  if (path.indexOf(PERSISTENT_DIR + '/') !== 0) return;
  syncToBrowser();
};

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir(PERSISTENT_DIR);
  FS.mount(IDBFS, {}, PERSISTENT_DIR);
  addRunDependency('persistent-folder');
  FS.syncfs(true, function (error) {
    if (error) {
      Module.storage.readFailed = true;
      storageFailed('read', error);
    }
    Module.storage.ready = true;
    removeRunDependency('persistent-folder');
  });
});
