// The persistent folder of the browser build: Emscripten's IDBFS (the files in memory, copied to and from
// IndexedDB) mounted on /persistent and read back before main runs. The game writes its saves there
// atomically (temp file, then rename); after every replaced file the folder is copied into IndexedDB in
// one transaction, so the stored copy is the old state or the new one. A store that fails (full, refused,
// private mode) is shown to the player and tried again; the game's own copy in memory is kept meanwhile.
// When the stored saves cannot be read at start, nothing is stored for the rest of the visit: copying the
// fresh folder over them would delete them.
var PERSISTENT_DIR = '/persistent';
var STORAGE_RETRY_MS = 5000;
// A store the browser never answers (an aborted transaction reports nothing to IDBFS) counts as failed.
var STORAGE_ANSWER_MS = 10000;

Module.storage = { syncs: 0, failures: 0, lastError: '', pending: false, running: false, ready: false,
                   readFailed: false, attempt: 0 };

Module.showProblem = function (text) {
  if (typeof document === 'undefined') return;
  var box = document.getElementById('problem');
  if (!box) return;
  box.textContent = text;
  box.hidden = !text;
};

function storageFailed(what, error) {
  var reason = !error ? 'unknown' : error.name && error.name !== 'Error'
      ? error.name + (error.message ? ': ' + error.message : '') : error.message || String(error);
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
  var attempt = ++s.attempt;
  var finish = function (error) {
    if (attempt !== s.attempt || !s.running) return;  // a late answer to an attempt given up on
    s.running = false;
    clearTimeout(watchdog);
    if (error) {
      storageFailed('store', error);
      if (!s.retry) s.retry = setTimeout(function () { s.retry = 0; syncToBrowser(); }, STORAGE_RETRY_MS);
    } else {
      s.syncs++;
      if (s.lastError) { s.lastError = ''; Module.showProblem(''); }
    }
    if (s.pending) syncToBrowser();
  };
  var watchdog = setTimeout(function () { finish(new Error('the browser did not answer')); }, STORAGE_ANSWER_MS);
  FS.syncfs(false, finish);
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
