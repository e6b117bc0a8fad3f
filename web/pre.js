// Runs inside the game's module before its main: the stored data folder and the page's hooks.
/* global Module, FS, IDBFS, addRunDependency, removeRunDependency */

// The data folder lives in IndexedDB; it is read back before main runs, so the game starts with
// the coins and the level it stored.
Module.preRun = (Module.preRun || []).concat(function () {
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('crowdslide-data');
  FS.syncfs(true, function (error) {
    if (error) console.error('crowdslide: the stored data cannot be read back, starting without it: ' + error);
    Module.dataFolder.seen = Module.dataFolder.stamp();
    removeRunDependency('crowdslide-data');
  });
});

// Copies the data folder to IndexedDB whenever a frame changed a file in it (the settings are
// written by a temporary file and a rename, so a changed file has a new node or time or size).
Module.dataFolder = {
  seen: '',
  busy: false,
  again: false,
  stamp: function () {
    return FS.readdir('/data').filter(function (name) { return name !== '.' && name !== '..'; }).map(function (name) {
      var s = FS.stat('/data/' + name);
      return name + ':' + s.ino + ':' + s.size + ':' + s.mtime.getTime();
    }).join('|');
  },
  save: function () {
    var folder = Module.dataFolder;
    folder.busy = true;
    FS.syncfs(false, function (error) {
      folder.busy = false;
      if (error) console.error('crowdslide: the data cannot be stored in IndexedDB: ' + error);
      if (folder.again) {
        folder.again = false;
        folder.save();
      }
    });
  },
  // True once everything written so far has reached IndexedDB.
  idle: function () {
    var folder = Module.dataFolder;
    return !folder.busy && !folder.again && folder.stamp() === folder.seen;
  },
};

// The stored files as text, for a look from the browser's console or a test.
Module.readData = function (name) {
  try {
    return FS.readFile('/data/' + name, {encoding: 'utf8'});
  } catch (e) {
    return null;
  }
};

Module.frameDone = function (clock) {
  var folder = Module.dataFolder;
  var now = folder.stamp();
  if (now !== folder.seen) {
    folder.seen = now;
    if (folder.busy) folder.again = true;
    else folder.save();
  }
  if (Module.onFrame) Module.onFrame(clock);
};
