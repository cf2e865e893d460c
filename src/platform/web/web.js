// The browser's half of the web platform: what needs a browser API. web_platform.cpp and main.cpp
// call these functions; they call back into C++ only through the tv_web_on_* functions.

mergeInto(LibraryManager.library, {
  $TV: {
    audio: null,     // the AudioContext
    sounds: {},      // id -> {path, buffer} for effects, {path, element, url} for streams
    nextId: 1,
    volume: {},      // channel -> 0..1
    gains: {},       // channel -> GainNode
    playing: {},     // channel -> {id, source | element, waiting}
    paused: false,
    unlocked: false,
    scratch: null,   // the canvas that pictures are read back through
    scratchContext: null,

    str: function(ptr) { return UTF8ToString(ptr); },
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
    function at(e) {
      var r = canvas.getBoundingClientRect();
      return [(e.clientX - r.left) * canvas.width / Math.max(1, r.width),
              (e.clientY - r.top) * canvas.height / Math.max(1, r.height)];
    }
    function unlock() {
      if (TV.unlocked) return;
      TV.unlocked = true;
      var ctx = TV.context();
      if (ctx && ctx.state === 'suspended' && !TV.paused) ctx.resume();
      for (var ch in TV.playing) {
        var entry = TV.playing[ch];
        if (entry.waiting && entry.element) TV.startStream(ch, entry);
      }
    }
    function send(kind) {
      return function(e) {
        if (kind === 0 && e.button !== 0) return;
        if (kind === 0) {
          unlock();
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
    canvas.addEventListener('contextmenu', function(e) { e.preventDefault(); });
    document.addEventListener('visibilitychange', function() {
      _tv_web_on_visibility(document.visibilityState === 'hidden' ? 1 : 0);
    });
    window.addEventListener('pagehide', function() { _tv_web_on_exit(); });
    canvas.addEventListener('webglcontextlost', function(e) {
      e.preventDefault();  // or the browser never gives it back
      _tv_web_on_context(0);
    });
    canvas.addEventListener('webglcontextrestored', function() { _tv_web_on_context(1); });
  },

  // Sizes the canvas's pixels to its size on the page times the device's pixel ratio; returns 1
  // when they changed.
  tv_web_fit_canvas: function(width, height) {
    var canvas = Module['canvas'];
    var r = canvas.getBoundingClientRect(), dpr = window.devicePixelRatio || 1;
    var w = Math.max(1, Math.round(r.width * dpr)), h = Math.max(1, Math.round(r.height * dpr));
    var changed = canvas.width !== w || canvas.height !== h;
    if (changed) { canvas.width = w; canvas.height = h; }
    HEAP32[width >> 2] = w;
    HEAP32[height >> 2] = h;
    return changed ? 1 : 0;
  },

  // The device --------------------------------------------------------------------------------------

  // The game tells phones and tablets apart by model name, as "iPhone..." and "iPad...". A tablet
  // may say it is a desktop system and show itself only by its touch points.
  tv_web_model_name: function(out, size) {
    var ua = navigator.userAgent || '', touch = (navigator.maxTouchPoints || 0) > 1;
    var name = 'desktop';
    if (/iPad/.test(ua) || (/Macintosh/.test(ua) && touch)) name = 'iPad';
    else if (/iPhone|iPod/.test(ua)) name = 'iPhone';
    else if (/Android/.test(ua)) name = /Mobile/.test(ua) ? 'iPhone (Android)' : 'iPad (Android)';
    else if (touch && /Tablet/.test(ua)) name = 'iPad (tablet)';
    stringToUTF8(name, out, size);
  },

  // The screen's long side in device pixels.
  tv_web_pixel_height: function() {
    var dpr = window.devicePixelRatio || 1;
    return Math.round(Math.max(screen.width || 0, screen.height || 0) * dpr);
  },

  tv_web_open_url: function(url) {
    window.open(UTF8ToString(url), '_blank', 'noopener');
  },

  // Pictures ----------------------------------------------------------------------------------------

  // The RGBA pixels of a picture that the page decoded while loading, in memory from malloc that
  // the caller frees; 0 if there is no such picture.
  tv_web_picture: function(path, width, height) {
    var images = Module['preloadedImages'] || {};
    var img = images[UTF8ToString(path)];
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
    var ptr = _malloc(data.length);
    if (!ptr) return 0;
    HEAPU8.set(data, ptr);
    HEAP32[width >> 2] = img.width;
    HEAP32[height >> 2] = img.height;
    return ptr;
  },

  // Sound -------------------------------------------------------------------------------------------

  tv_web_sound_load__deps: ['$TV', '$FS'],
  tv_web_sound_load: function(path, stream) {
    var file = UTF8ToString(path), bytes;
    try { bytes = FS.readFile(file); } catch (e) { return 0; }
    var id = TV.nextId++;
    if (stream) {
      var url = URL.createObjectURL(new Blob([bytes], {type: 'audio/mpeg'}));
      var el = new Audio();
      el.preload = 'auto';
      el.src = url;
      TV.sounds[id] = {path: file, element: el, url: url};
    } else {
      var sound = {path: file, buffer: null};
      TV.sounds[id] = sound;
      var ctx = TV.context();
      if (ctx) {
        ctx.decodeAudioData(bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.length),
          function(buffer) {
            sound.buffer = buffer;
            // Asked to play while it was still decoding: it starts now.
            for (var ch in TV.playing) {
              var entry = TV.playing[ch];
              if (entry.id === id && entry.waiting) TV.startEffect(ch, entry);
            }
          },
          function() { err('thornvault: sound does not decode: ' + file); });
      }
    }
    return id;
  },

  tv_web_sound_release__deps: ['$TV'],
  tv_web_sound_release: function(id) {
    var sound = TV.sounds[id];
    if (!sound) return;
    for (var ch in TV.playing) if (TV.playing[ch].id === id) TV.halt(ch);
    if (sound.element) { sound.element.removeAttribute('src'); sound.element.load(); }
    if (sound.url) URL.revokeObjectURL(sound.url);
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
