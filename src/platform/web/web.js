// The browser's half of the web platform: what needs a browser API. web_platform.cpp and main.cpp
// call these functions; they call back into C++ only through the tv_web_on_* functions.
//
// Pictures and sounds are fetched scene by scene. manifest.json (made at build time, fetched by
// index.html before the program starts) lists every file with its size or length, the files of
// each scene and the scenes a player can go to from it. A scene may open once its own files and
// the HUD's are in; then the scenes next to it are fetched ahead, and every decoded picture and
// sound that neither the scene nor its neighbours use is let go, so memory stays level however
// long the game. Music is not fetched at all: a media element streams it from the server.

mergeInto(LibraryManager.library, {
  $TV: {
    audio: null,     // the AudioContext
    sounds: {},      // id -> {path, buffer} for effects, {path, element} for streams
    nextId: 1,
    volume: {},      // channel -> 0..1
    gains: {},       // channel -> GainNode
    playing: {},     // channel -> {id, source | element, waiting}
    paused: false,
    unlocked: false,
    fitted: '',      // the window size the canvas was last laid out for
    upright: false,  // the canvas is turned, the screen being held upright
    scratch: null,   // the canvas that pictures are read back through
    scratchContext: null,

    files: {},       // path -> {state: 'wanted' | 'loading' | 'in' | 'failed', picture | buffer}
    urgent: [],      // paths to fetch first: the files of the scene that is waiting
    ahead: [],       // paths to fetch when nothing is urgent: the scenes next to it
    active: 0,       // fetches under way
    current: '',     // the scene whose files were last found in
    previous: '',
    generation: 0,   // counts the times files were let go, so C++ forgets what it knew was in
    troubled: {},    // path -> tries, for fetches that failed and are being tried again
    late: [],        // files a frame had to wait for: the manifest did not have them in time
    decoder: null,   // an OfflineAudioContext: decodes sounds before the page may make a sound

    manifest: function() {
      return Module['tvManifest'] || {files: {}, scenes: {}, hud: [], icons: [], streams: []};
    },
    known: function(path) { return Object.prototype.hasOwnProperty.call(TV.manifest().files, path); },
    streamed: function(path) { return TV.manifest().streams.indexOf(path) >= 0; },
    sceneFiles: function(name) {
      var scene = TV.manifest().scenes[name];
      return scene ? scene.files : [];
    },
    // A file is settled once it is in or will never be: missing on the server, or not decodable.
    settled: function(path) {
      if (!TV.known(path) || TV.streamed(path)) return true;
      var f = TV.files[path];
      return !!f && (f.state === 'in' || f.state === 'failed');
    },
    want: function(path, urgent) {
      if (!TV.known(path) || TV.streamed(path)) return;
      var f = TV.files[path];
      if (!f) f = TV.files[path] = {state: 'wanted'};
      if (f.state !== 'wanted') return;
      var queue = urgent ? TV.urgent : TV.ahead;
      if (queue.indexOf(path) < 0) queue.push(path);
      if (urgent) {
        var i = TV.ahead.indexOf(path);
        if (i >= 0) TV.ahead.splice(i, 1);
      }
      TV.pump();
    },
    pump: function() {
      while (TV.active < 6 && (TV.urgent.length || TV.ahead.length)) {
        var path = TV.urgent.length ? TV.urgent.shift() : TV.ahead.shift();
        var f = TV.files[path];
        if (!f || f.state !== 'wanted') continue;
        TV.fetchFile(path, f);
      }
    },
    fetchFile: function(path, f) {
      f.state = 'loading';
      TV.active++;
      var done = function() { TV.active--; TV.pump(); };
      fetch('assets/' + path).then(function(response) {
        if (response.status === 404) {
          TV.recovered(path);  // the server answers: it just has no such file
          throw {missing: true};
        }
        if (!response.ok) throw new Error('HTTP ' + response.status);
        return response.arrayBuffer();
      }).then(function(bytes) {
        TV.recovered(path);
        return TV.decode(path, bytes);
      }).then(function(decoded) {
        if (TV.files[path] !== f) return;  // let go meanwhile
        if (decoded.picture) f.picture = decoded.picture;
        if (decoded.buffer) { f.buffer = decoded.buffer; TV.bufferArrived(path, decoded.buffer); }
        f.state = 'in';
      }).catch(function(e) {
        if (e && (e.missing || e.undecodable)) {
          f.state = 'failed';
          err('thornvault: ' + (e.missing ? 'missing file: ' : 'file does not decode: ') + path);
          return;
        }
        TV.failed(path, f);
      }).then(done, done);
    },
    decode: function(path, bytes) {
      if (/\.mp3$/.test(path)) {
        if (!TV.decoder) {
          var Offline = window.OfflineAudioContext || window.webkitOfflineAudioContext;
          if (!Offline) return Promise.resolve({});
          TV.decoder = new Offline(2, 1, 44100);
        }
        return new Promise(function(resolve, reject) {
          TV.decoder.decodeAudioData(bytes, function(buffer) { resolve({buffer: buffer}); },
                                     function() { reject({undecodable: true}); });
        });
      }
      var blob = new Blob([bytes], {type: /\.png$/.test(path) ? 'image/png' : 'image/jpeg'});
      if (window.createImageBitmap) {
        return createImageBitmap(blob).then(function(bitmap) { return {picture: bitmap}; },
                                            function() { throw {undecodable: true}; });
      }
      return new Promise(function(resolve, reject) {
        var url = URL.createObjectURL(blob), img = new Image();
        img.onload = function() { URL.revokeObjectURL(url); resolve({picture: img}); };
        img.onerror = function() { URL.revokeObjectURL(url); reject({undecodable: true}); };
        img.src = url;
      });
    },
    // A fetch that failed for want of a connection is tried again, sooner at first, and the page
    // says so; the game, waiting behind its curtain, has its progress saved at the first failure.
    failed: function(path, f) {
      var first = Object.keys(TV.troubled).length === 0;
      var tries = (TV.troubled[path] || 0) + 1;
      TV.troubled[path] = tries;
      f.state = 'retry';
      TV.status('The game\u2019s files cannot be fetched just now. Trying again\u2026 ' +
                '(your progress is saved)', true);
      if (first) _tv_web_on_trouble();
      setTimeout(function() {
        if (TV.files[path] !== f) return;
        f.state = 'wanted';
        TV.want(path, true);
      }, Math.min(8000, 500 * Math.pow(2, tries - 1)));
    },
    recovered: function(path) {
      if (!(path in TV.troubled)) return;
      delete TV.troubled[path];
      if (Object.keys(TV.troubled).length === 0) TV.status('', false);
    },
    status: function(text, show) {
      var line = document.getElementById('status');
      if (!line) return;
      line.textContent = text;
      line.hidden = !show;
    },
    // What to keep decoded: the HUD, the item icons, the scene, the one before and the next ones.
    keep: function(name) {
      var m = TV.manifest(), keep = {};
      var add = function(list) { for (var i = 0; i < list.length; i++) keep[list[i]] = true; };
      add(m.hud);
      add(m.icons);
      add(TV.sceneFiles(name));
      add(TV.sceneFiles(TV.previous));
      var scene = m.scenes[name];
      if (scene) for (var i = 0; i < scene.next.length; i++) add(TV.sceneFiles(scene.next[i]));
      return keep;
    },
    // The scene is in: its neighbours are fetched ahead and the rest let go.
    arrived: function(name) {
      if (name === TV.current) return;
      TV.previous = TV.current;
      TV.current = name;
      var m = TV.manifest(), keep = TV.keep(name), dropped = false;
      for (var path in TV.files) {
        if (keep[path]) continue;
        var f = TV.files[path];
        if (f.state === 'loading' || f.state === 'retry') continue;
        if (f.picture && f.picture.close) f.picture.close();
        delete TV.files[path];
        dropped = true;
      }
      var i = TV.ahead.length;
      while (i--) if (!keep[TV.ahead[i]]) TV.ahead.splice(i, 1);
      if (dropped) TV.generation++;
      // What comes next is fetched once this scene is on the screen, not before.
      var ahead = function() {
        if (TV.current !== name) return;
        for (var k = 0; k < m.icons.length; k++) TV.want(m.icons[k], false);
        var scene = m.scenes[name];
        if (!scene) return;
        for (k = 0; k < scene.next.length; k++) {
          var files = TV.sceneFiles(scene.next[k]);
          for (var j = 0; j < files.length; j++) TV.want(files[j], false);
        }
      };
      requestAnimationFrame(function() { requestAnimationFrame(ahead); });
    },
    bufferArrived: function(path, buffer) {
      // A sound asked for before it was in: it is now, and starts if it was asked to play.
      for (var id in TV.sounds) {
        var sound = TV.sounds[id];
        if (sound.path !== path || sound.buffer || sound.element) continue;
        sound.buffer = buffer;
        for (var ch in TV.playing) {
          var entry = TV.playing[ch];
          if (entry.id == id && entry.waiting) TV.startEffect(ch, entry);
        }
      }
    },

    str: function(ptr) { return UTF8ToString(ptr); },
    // The game tells phones and tablets apart by model name, as "iPhone..." and "iPad...". A
    // tablet may say it is a desktop system and show itself only by its touch points.
    modelName: function() {
      var ua = navigator.userAgent || '', touch = (navigator.maxTouchPoints || 0) > 1;
      if (/iPad/.test(ua) || (/Macintosh/.test(ua) && touch)) return 'iPad';
      if (/iPhone|iPod/.test(ua)) return 'iPhone';
      if (/Android/.test(ua)) return /Mobile/.test(ua) ? 'iPhone (Android)' : 'iPad (Android)';
      if (touch && /Tablet/.test(ua)) return 'iPad (tablet)';
      return 'desktop';
    },
    message: function(text) {
      var box = document.getElementById('message');
      if (box) { box.textContent = text; box.hidden = false; }
    },
    context: function() {
      if (!TV.audio) {
        var Ctx = window.AudioContext || window.webkitAudioContext;
        if (Ctx) TV.audio = new Ctx();
      }
      return TV.audio;
    },
    gain: function(channel) {
      var ctx = TV.context();
      if (!ctx) return null;
      if (!TV.gains[channel]) {
        var g = ctx.createGain();
        g.gain.value = channel in TV.volume ? TV.volume[channel] : 1;
        g.connect(ctx.destination);
        TV.gains[channel] = g;
      }
      return TV.gains[channel];
    },
    startEffect: function(channel, entry) {
      var sound = TV.sounds[entry.id], ctx = TV.audio;
      if (!sound || !sound.buffer || !ctx) return;
      var src = ctx.createBufferSource();
      src.buffer = sound.buffer;
      src.connect(TV.gain(channel));
      if (entry.loops !== 0) src.loop = true;
      src.start();
      if (entry.loops > 0) src.stop(ctx.currentTime + sound.buffer.duration * (entry.loops + 1));
      src.onended = function() { if (TV.playing[channel] === entry) delete TV.playing[channel]; };
      entry.source = src;
      entry.waiting = false;
    },
    startStream: function(channel, entry) {
      var sound = TV.sounds[entry.id];
      if (!sound || TV.paused) return;
      var el = sound.element;
      el.volume = channel in TV.volume ? TV.volume[channel] : 1;
      el.preload = 'auto';
      var p = el.play();
      // Before the first touch the browser refuses; the touch starts it again.
      if (p && p.catch) p.catch(function() { entry.waiting = true; });
      entry.element = el;
      entry.waiting = false;
    },
    halt: function(channel) {
      var entry = TV.playing[channel];
      if (!entry) return;
      delete TV.playing[channel];
      if (entry.source) { entry.source.onended = null; try { entry.source.stop(); } catch (e) {} }
      if (entry.element) { entry.element.pause(); entry.element.currentTime = 0; }
    },
  },

  // The page --------------------------------------------------------------------------------------

  tv_web_message__deps: ['$TV'],
  tv_web_message: function(text) { TV.message(TV.str(text)); },

  // Whether localStorage can be written: a browser may refuse it (private modes, blocked cookies).
  tv_web_storage_usable: function() {
    try {
      var k = 'thornvault.probe';
      window.localStorage.setItem(k, '1');
      window.localStorage.removeItem(k);
      return 1;
    } catch (e) {
      return 0;
    }
  },

  // Pointer events on the canvas in device pixels, the page's visibility and its closing. The first
  // touch also starts the sound, which browsers allow only from a user's gesture.
  tv_web_install_events__deps: ['$TV'],
  tv_web_install_events: function() {
    var canvas = Module['canvas'];
    // A touch in the canvas's own pixels, the canvas turned or not.
    function at(e) {
      var dpr = window.devicePixelRatio || 1;
      if (TV.upright) return [e.clientY * dpr, ((window.innerWidth || 1) - e.clientX) * dpr];
      return [e.clientX * dpr, e.clientY * dpr];
    }
    // Browsers let a page make sound only from a user's gesture, and for a finger that is its
    // lifting (pointerup, touchend), not its landing: every such event tries until sound runs.
    function unlock() {
      if (TV.paused) return;
      var ctx = TV.context();
      if (ctx && ctx.state !== 'running') {
        var p = ctx.resume();
        if (p && p.then) p.then(function() { if (ctx.state === 'running') TV.unlocked = true; },
                                function() {});
      }
      for (var ch in TV.playing) {
        var entry = TV.playing[ch];
        if (entry.waiting && entry.element) TV.startStream(ch, entry);
      }
      if (ctx && ctx.state === 'running') TV.unlocked = true;
    }
    function send(kind) {
      return function(e) {
        if (kind === 0 && e.button !== 0) return;
        // A mouse button's press is a gesture; a finger's is only once it lifts.
        if (!TV.unlocked && (kind === 2 || (kind === 0 && e.pointerType === 'mouse'))) unlock();
        if (kind === 0) {
          try { canvas.setPointerCapture(e.pointerId); } catch (err) {}
        }
        var p = at(e);
        _tv_web_on_pointer(kind, e.pointerId, p[0], p[1]);
        e.preventDefault();
      };
    }
    canvas.addEventListener('pointerdown', send(0));
    canvas.addEventListener('pointermove', send(1));
    canvas.addEventListener('pointerup', send(2));
    canvas.addEventListener('pointercancel', send(3));
    canvas.addEventListener('touchend', function() { if (!TV.unlocked) unlock(); });
    canvas.addEventListener('contextmenu', function(e) { e.preventDefault(); });
    document.addEventListener('visibilitychange', function() {
      _tv_web_on_visibility(document.visibilityState === 'hidden' ? 1 : 0);
    });
    window.addEventListener('pagehide', function() { _tv_web_on_exit(); });
    // No zooming with a wheel or keys either.
    window.addEventListener('wheel', function(e) { if (e.ctrlKey) e.preventDefault(); },
                            {passive: false});
    window.addEventListener('keydown', function(e) {
      if ((e.ctrlKey || e.metaKey) && /^[-+=0]$/.test(e.key)) e.preventDefault();
    });
    canvas.addEventListener('webglcontextlost', function(e) {
      e.preventDefault();  // or the browser never gives it back
      _tv_web_on_context(0);
    });
    canvas.addEventListener('webglcontextrestored', function() { _tv_web_on_context(1); });
    // For inspecting a running game from the browser's console or a test.
    window.thornvault = {
      scene: function() { return UTF8ToString(_tv_web_scene()); },
      now: function() { return _tv_web_now(); },
      layout: function() { return ['widescreen', 'iphonefour', 'ipad'][_tv_web_layout()]; },
      model: function() { return TV.modelName(); },
      audio: function() { return TV.audio ? TV.audio.state : 'none'; },
      late: function() { return TV.late.slice(); },
      drawn: function() { return UTF8ToString(_tv_web_drawn()).split('\n').filter(Boolean); },
      decoded: function() {
        return Object.keys(TV.files).filter(function(p) { return TV.files[p].state === 'in'; });
      },
    };
  },

  // Fits the canvas to the window in landscape: on a screen held upright it is turned a quarter
  // round, so the game still fills the screen the long way. Its pixels are its size on the page
  // times the device's pixel ratio, so it is sharp. Returns 1 when they changed.
  tv_web_fit_canvas__deps: ['$TV'],
  tv_web_fit_canvas: function(width, height) {
    var canvas = Module['canvas'];
    var vw = window.innerWidth || 1, vh = window.innerHeight || 1, dpr = window.devicePixelRatio || 1;
    var upright = vh > vw;
    var cssW = upright ? vh : vw, cssH = upright ? vw : vh;
    if (TV.fitted !== [vw, vh, dpr].join()) {
      TV.fitted = [vw, vh, dpr].join();
      TV.upright = upright;
      canvas.style.width = cssW + 'px';
      canvas.style.height = cssH + 'px';
      canvas.style.transform = upright ? 'translate(' + vw + 'px, 0) rotate(90deg)' : 'none';
    }
    var w = Math.max(1, Math.round(cssW * dpr)), h = Math.max(1, Math.round(cssH * dpr));
    var changed = canvas.width !== w || canvas.height !== h;
    if (changed) { canvas.width = w; canvas.height = h; }
    HEAP32[width >> 2] = w;
    HEAP32[height >> 2] = h;
    return changed ? 1 : 0;
  },

  // The device --------------------------------------------------------------------------------------

  tv_web_model_name__deps: ['$TV'],
  tv_web_model_name: function(out, size) { stringToUTF8(TV.modelName(), out, size); },

  // The screen's long side in device pixels.
  tv_web_pixel_height: function() {
    var dpr = window.devicePixelRatio || 1;
    return Math.round(Math.max(screen.width || 0, screen.height || 0) * dpr);
  },

  tv_web_open_url: function(url) {
    window.open(UTF8ToString(url), '_blank', 'noopener');
  },

  // Files -------------------------------------------------------------------------------------------

  tv_web_image_size__deps: ['$TV'],
  tv_web_image_size: function(path, width, height) {
    var f = TV.manifest().files[UTF8ToString(path)];
    if (!f || !f.w || !f.h) return 0;
    HEAP32[width >> 2] = f.w;
    HEAP32[height >> 2] = f.h;
    return 1;
  },

  tv_web_sound_ms__deps: ['$TV'],
  tv_web_sound_ms: function(path) {
    var f = TV.manifest().files[UTF8ToString(path)];
    return f && typeof f.ms === 'number' ? f.ms : -1;
  },

  // 1 when every file of the scene and of the HUD is in; otherwise they are fetched first of all.
  tv_web_scene_ready__deps: ['$TV'],
  tv_web_scene_ready: function(scene) {
    var name = UTF8ToString(scene);
    if (name === TV.current) return 1;
    var m = TV.manifest(), files = m.hud.concat(TV.sceneFiles(name)), ready = true;
    for (var i = 0; i < files.length; i++) {
      if (TV.settled(files[i])) continue;
      ready = false;
      TV.want(files[i], true);
    }
    if (ready) TV.arrived(name);
    return ready ? 1 : 0;
  },

  // 1 when the file is in (or never will be); otherwise it is fetched first of all.
  tv_web_file_ready__deps: ['$TV'],
  tv_web_file_ready: function(path) {
    var p = UTF8ToString(path);
    if (TV.settled(p)) return 1;
    if (TV.late.indexOf(p) < 0) TV.late.push(p);
    TV.want(p, true);
    return 0;
  },

  tv_web_generation__deps: ['$TV'],
  tv_web_generation: function() { return TV.generation; },

  // The first frame of the game is on the screen.
  tv_web_shown__deps: ['$TV'],
  tv_web_shown: function() {
    var line = document.getElementById('loading');
    if (line) line.hidden = true;
  },

  // The RGBA pixels of a picture that is in, in memory from malloc that the caller frees; 0 if it
  // is not in.
  tv_web_picture__deps: ['$TV'],
  tv_web_picture: function(path, width, height) {
    var f = TV.files[UTF8ToString(path)];
    var img = f && f.picture;
    if (!img || !img.width || !img.height) return 0;
    // Read back through one 2D canvas kept for reading, so the browser keeps it in memory
    // rather than on the graphics card.
    if (!TV.scratch) {
      TV.scratch = document.createElement('canvas');
      TV.scratchContext = TV.scratch.getContext('2d', {willReadFrequently: true});
    }
    var c = TV.scratch, ctx = TV.scratchContext;
    c.width = img.width;
    c.height = img.height;
    ctx.clearRect(0, 0, c.width, c.height);
    ctx.drawImage(img, 0, 0);
    var data = ctx.getImageData(0, 0, c.width, c.height).data;
    c.width = c.height = 1;  // the pixels are copied out; the scratch canvas need not hold them
    var ptr = _malloc(data.length);
    if (!ptr) return 0;
    HEAPU8.set(data, ptr);
    HEAP32[width >> 2] = img.width;
    HEAP32[height >> 2] = img.height;
    return ptr;
  },

  // Sound -------------------------------------------------------------------------------------------

  // Music and anything loaded as a stream plays from a media element that streams it from the
  // server; an effect plays the buffer decoded when it was fetched (or as soon as it is).
  tv_web_sound_load__deps: ['$TV'],
  tv_web_sound_load: function(path, stream) {
    var file = UTF8ToString(path);
    if (!TV.known(file)) return 0;
    var id = TV.nextId++;
    if (stream || TV.streamed(file)) {
      var el = new Audio();
      el.preload = 'none';  // nothing is fetched before it plays
      el.src = 'assets/' + file;
      TV.sounds[id] = {path: file, element: el};
    } else {
      var f = TV.files[file];
      TV.sounds[id] = {path: file, buffer: f && f.buffer ? f.buffer : null};
      if (!f || f.state !== 'in') TV.want(file, true);
    }
    return id;
  },

  tv_web_sound_release__deps: ['$TV'],
  tv_web_sound_release: function(id) {
    var sound = TV.sounds[id];
    if (!sound) return;
    for (var ch in TV.playing) if (TV.playing[ch].id === id) TV.halt(ch);
    if (sound.element) { sound.element.removeAttribute('src'); sound.element.load(); }
    delete TV.sounds[id];
  },

  tv_web_sound_play__deps: ['$TV'],
  tv_web_sound_play: function(id, channel, loops) {
    var sound = TV.sounds[id];
    TV.halt(channel);
    if (!sound) return;
    var entry = {id: id, loops: loops, waiting: true};
    TV.playing[channel] = entry;
    if (sound.element) {
      // A stream that another channel plays moves here.
      for (var ch in TV.playing) if (ch != channel && TV.playing[ch].id === id) delete TV.playing[ch];
      sound.element.loop = loops < 0;
      sound.element.currentTime = 0;
      TV.startStream(channel, entry);
    } else if (sound.buffer) {
      TV.startEffect(channel, entry);
    }
  },

  tv_web_sound_stop__deps: ['$TV'],
  tv_web_sound_stop: function(channel) { TV.halt(channel); },

  tv_web_sound_volume__deps: ['$TV'],
  tv_web_sound_volume: function(channel, volume) {
    TV.volume[channel] = volume;
    if (TV.gains[channel]) TV.gains[channel].gain.value = volume;
    var entry = TV.playing[channel];
    if (entry && entry.element) entry.element.volume = Math.max(0, Math.min(1, volume));
  },

  tv_web_sound_pause__deps: ['$TV'],
  tv_web_sound_pause: function(paused) {
    TV.paused = !!paused;
    if (TV.audio && TV.unlocked) { if (paused) TV.audio.suspend(); else TV.audio.resume(); }
    for (var ch in TV.playing) {
      var entry = TV.playing[ch];
      if (!entry.element) continue;
      if (paused) entry.element.pause();
      else if (TV.unlocked) TV.startStream(ch, entry);
    }
  },

  // The save store ----------------------------------------------------------------------------------

  // Reads the store saved under `name` into the C++ map at `map`; 1 if one was read. A store that
  // is not a flat object of whole numbers and strings is set aside under a new key, never
  // overwritten, and the previous good copy is read instead.
  tv_web_store_load: function(name, map) {
    var key = 'thornvault.' + UTF8ToString(name);
    function read(k) {
      var text;
      try { text = window.localStorage.getItem(k); } catch (e) { return null; }
      if (text === null) return null;
      var obj = null;
      try { obj = JSON.parse(text); } catch (e) {}
      var good = obj !== null && typeof obj === 'object' && !Array.isArray(obj);
      if (good) {
        for (var f in obj) {
          var v = obj[f];
          if (typeof v === 'string') continue;
          if (typeof v === 'number' && Number.isInteger(v) && v >= -2147483648 && v <= 2147483647) continue;
          good = false;
        }
      }
      if (!good) {
        var aside = k + '.broken-' + Date.now();
        err('thornvault: the store ' + k + ' does not load; it is kept as ' + aside);
        try {
          window.localStorage.setItem(aside, text);
          window.localStorage.removeItem(k);
        } catch (e) {}
        return null;
      }
      return obj;
    }
    var obj = read(key);
    if (obj === null) obj = read(key + '.bak');
    if (obj === null) return 0;
    for (var f in obj) {
      var k = allocateUTF8(f);
      if (typeof obj[f] === 'string') {
        var s = allocateUTF8(obj[f]);
        _tv_web_on_store_string(map, k, s);
        _free(s);
      } else {
        _tv_web_on_store_int(map, k, obj[f]);
      }
      _free(k);
    }
    return 1;
  },

  // Writes the store; the copy it replaces stays as the previous good one. 0 if it failed.
  tv_web_store_save: function(name, json) {
    var key = 'thornvault.' + UTF8ToString(name);
    try {
      var storage = window.localStorage, old = storage.getItem(key);
      if (old !== null) storage.setItem(key + '.bak', old);
      storage.setItem(key, UTF8ToString(json));
      return 1;
    } catch (e) {
      return 0;
    }
  },
});
