#!/usr/bin/python3
"""Plays the browser's program in Chromium as a phone and as a tablet, by touch.

    check.py SITE OUTDIR [--device phone|tablet] [--port N]

For each device: a new browser with touch emulation opens the page served from SITE on this
machine; the splash must show after at most 3 MB; the opening is played through to the cell, the
hammer taken from the cracked floor; the page is reloaded and Continue leads back to the room with
the hammer still held. On the way the phone has the fetch of a picture fail and checks that the
page says so and carries on, and the tablet has its graphics context lost and given back. Nothing
may be logged as an error. A screenshot of the splash, the hammer and the continued game is saved
in OUTDIR for each device.

Uses Chromium's DevTools protocol over python3-websocket; nothing beyond Debian's packages.
"""

import argparse
import base64
import json
import os
import queue
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import urllib.request

import websocket

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import serve  # noqa: E402

SPLASH_BUDGET = 3 * 1024 * 1024

DEVICES = {
    # An older phone held upright: the canvas turns to landscape, and its 960-pixel screen gets
    # the small phone's layout.
    "phone": {
        "width": 320, "height": 480, "scale": 2, "layout": "iphonefour",
        "ua": "Mozilla/5.0 (iPhone; CPU iPhone OS 16_0 like Mac OS X) AppleWebKit/605.1.15 "
              "(KHTML, like Gecko) Version/16.0 Mobile/15E148 Safari/604.1",
    },
    # A current tablet in landscape that says it is a desktop system and has touch points.
    "tablet": {
        "width": 1024, "height": 768, "scale": 2, "layout": "ipad",
        "ua": "Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 "
              "(KHTML, like Gecko) Version/17.0 Safari/605.1.15",
    },
}


class Fault(Exception):
    pass


class Browser:
    """One headless Chromium and its one page, spoken to over the DevTools protocol."""

    def __init__(self, profile):
        self.proc = subprocess.Popen(
            ["chromium", "--headless=new", "--no-sandbox", "--enable-unsafe-swiftshader",
             "--use-angle=swiftshader", "--disable-dev-shm-usage", "--no-first-run", "--no-default-browser-check",
             "--disable-background-networking", "--disable-extensions", "--mute-audio",
             "--remote-debugging-port=0", "--user-data-dir=" + profile, "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        port_file = os.path.join(profile, "DevToolsActivePort")
        deadline = time.time() + 30
        while not os.path.exists(port_file) or os.path.getsize(port_file) == 0:
            if time.time() > deadline or self.proc.poll() is not None:
                raise Fault("Chromium did not start")
            time.sleep(0.1)
        port = open(port_file).read().split()[0]
        pages = []
        while not pages:
            with urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list") as r:
                pages = [t for t in json.load(r) if t["type"] == "page"]
            time.sleep(0.1)
        # With no Origin header: some Chromium releases refuse a DevTools socket that sends one.
        self.ws = websocket.create_connection(
            pages[0]["webSocketDebuggerUrl"], timeout=60, suppress_origin=True)
        self.next_id = 0
        self.events = queue.Queue()
        self.replies = {}
        self.lock = threading.Lock()
        self.send_lock = threading.Lock()
        self.on_paused = None  # answers paused requests at once, from the reading thread
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        while True:
            try:
                msg = json.loads(self.ws.recv())
            except Exception:
                return
            if "id" in msg:
                with self.lock:
                    self.replies[msg["id"]] = msg
            elif msg["method"] == "Fetch.requestPaused" and self.on_paused:
                method, params = self.on_paused(msg["params"])
                self.post(method, **params)
            else:
                self.events.put(msg)

    def post(self, method, **params):
        with self.send_lock:
            self.next_id += 1
            mid = self.next_id
            self.ws.send(json.dumps({"id": mid, "method": method, "params": params}))
        return mid

    def send(self, method, **params):
        mid = self.post(method, **params)
        deadline = time.time() + 60
        while time.time() < deadline:
            with self.lock:
                if mid in self.replies:
                    msg = self.replies.pop(mid)
                    if "error" in msg:
                        raise Fault(f"{method}: {msg['error']}")
                    return msg.get("result", {})
            time.sleep(0.005)
        raise Fault(f"{method}: no answer")

    def js(self, expression):
        r = self.send("Runtime.evaluate", expression=expression, returnByValue=True)
        if "exceptionDetails" in r:
            raise Fault(f"{expression}: {r['exceptionDetails'].get('text')}")
        return r["result"].get("value")

    def close(self):
        try:
            self.send("Browser.close")
        except Exception:
            pass
        try:
            self.proc.wait(10)
        except subprocess.TimeoutExpired:
            self.proc.kill()


class Run:
    def __init__(self, name, url, outdir):
        self.name, self.url, self.outdir = name, url, outdir
        self.dev = DEVICES[name]
        self.profile = tempfile.mkdtemp(prefix="thornvault-check-")
        self.b = Browser(self.profile)
        self.errors, self.warnings, self.bytes, self.urls = [], [], 0, {}
        self.failing = {}  # url fragment -> fetches still to fail
        self.failed_urls = set()
        self.b.on_paused = self.paused

    def paused(self, p):
        url = p["request"]["url"]
        hit = next((k for k, n in self.failing.items() if k in url and n > 0), None)
        if not hit:
            return "Fetch.continueRequest", {"requestId": p["requestId"]}
        self.failing[hit] -= 1
        self.failed_urls.add(url)
        return "Fetch.failRequest", {"requestId": p["requestId"], "errorReason": "ConnectionFailed"}

    # --- What the page says

    def pump(self):
        while True:
            try:
                ev = self.b.events.get_nowait()
            except queue.Empty:
                return
            m, p = ev["method"], ev.get("params", {})
            if m == "Runtime.consoleAPICalled" and p["type"] == "warning":
                self.warnings.append(" ".join(str(a.get("value", "")) for a in p["args"]))
            elif m == "Log.entryAdded" and p["entry"]["level"] == "warning":
                self.warnings.append(p["entry"].get("text", ""))
            if m == "Runtime.consoleAPICalled" and p["type"] in ("error", "assert"):
                self.errors.append(" ".join(str(a.get("value", a.get("description", "")))
                                            for a in p["args"]))
            elif m == "Runtime.exceptionThrown":
                d = p["exceptionDetails"]
                self.errors.append(d.get("exception", {}).get("description") or d.get("text"))
            elif m == "Log.entryAdded" and p["entry"]["level"] == "error":
                e = p["entry"]
                if e.get("url") not in self.failed_urls:
                    self.errors.append(f"{e.get('text')} {e.get('url', '')}")
            elif m == "Network.responseReceived":
                self.urls[p["requestId"]] = p["response"]["url"]
            elif m == "Network.loadingFinished":
                self.bytes += p["encodedDataLength"]

    def js(self, expression):
        self.pump()
        return self.b.js(expression)

    def scene(self):
        return self.js("window.thornvault ? thornvault.scene() : ''")

    def now(self):
        return self.js("window.thornvault ? thornvault.now() : 0")

    def drawn(self):
        return self.js("window.thornvault ? thornvault.drawn() : []")

    def until(self, what, test, seconds=90):
        deadline = time.time() + seconds
        while time.time() < deadline:
            if test():
                return
            time.sleep(0.05)
        raise Fault(f"{self.name}: waited {seconds} s for {what}; the scene is "
                    f"'{self.scene()}', drawn: {self.drawn()[:12]}")

    def wait_game(self, ms):
        """Lets `ms` of the game's own clock pass (it stands still while files are fetched)."""
        start = self.now()
        self.until(f"{ms} ms of game time", lambda: self.now() >= start + ms, 120)

    def at_scene(self, name, seconds=90):
        self.until(f"the scene {name}", lambda: self.scene() == name, seconds)

    def showing(self, picture, seconds=90):
        self.until(f"{picture} on the screen", lambda: picture in self.drawn(), seconds)

    # --- Touch

    def to_screen(self, x, y):
        """A content point (1136 x 640) to the window's CSS pixels, as the page lays it out."""
        vw, vh, dpr = self.dev["width"], self.dev["height"], self.dev["scale"]
        upright = vh > vw
        w, h = (vh, vw) if upright else (vw, vh)
        w, h = round(w * dpr), round(h * dpr)
        s = min(w / 1136, h / 640)
        bw, bh = round(1136 * s), round(640 * s)
        px, py = (w - bw) // 2 + x * bw / 1136, (h - bh) // 2 + y * bh / 640
        cx, cy = px / dpr, py / dpr
        return (vw - cy, cx) if upright else (cx, cy)

    def tap(self, x, y):
        sx, sy = self.to_screen(x, y)
        point = [{"x": sx, "y": sy, "id": 1}]
        self.b.send("Input.dispatchTouchEvent", type="touchStart", touchPoints=point)
        self.b.send("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def shot(self, label):
        data = self.b.send("Page.captureScreenshot", format="png")["data"]
        path = os.path.join(self.outdir, f"{self.name}-{label}.png")
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))
        print(f"  {self.name}: screenshot {path}")

    # --- The run

    def open(self):
        b, d = self.b, self.dev
        for domain in ("Runtime", "Log", "Network", "Page"):
            b.send(domain + ".enable")
        b.send("Network.setCacheDisabled", cacheDisabled=True)
        b.send("Emulation.setDeviceMetricsOverride", width=d["width"], height=d["height"],
               deviceScaleFactor=d["scale"], mobile=True, screenWidth=d["width"],
               screenHeight=d["height"])
        b.send("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        b.send("Emulation.setUserAgentOverride", userAgent=d["ua"])
        b.send("Fetch.enable", patterns=[{"urlPattern": "*"}])
        b.send("Page.navigate", url=self.url)

    def splash(self):
        self.showing("images/qvxlogo.png")
        self.pump()
        spent = self.bytes
        print(f"  {self.name}: splash after {spent / 1e6:.2f} MB")
        if spent > SPLASH_BUDGET:
            raise Fault(f"{self.name}: the splash needed {spent} bytes")
        self.wait_game(1500)  # the logo rolls in
        self.shot("splash")
        layout = self.js("thornvault.layout()")
        if layout != self.dev["layout"]:
            raise Fault(f"{self.name}: laid out as {layout}, not {self.dev['layout']} "
                        f"(model {self.js('thornvault.model()')})")

    def to_title(self):
        self.at_scene("titlestart")
        self.until("the splash's end", lambda: self.now() >= 7100)
        self.tap(568, 390)
        self.at_scene("title")
        self.wait_game(1000)

    def opening(self):
        self.to_title()
        audio = self.js("thornvault.audio()")
        if audio != "running":
            raise Fault(f"{self.name}: the sound is {audio} after the first touch")
        self.tap(750, 245)  # Start
        for story in ("intro", "introtwo", "introthree"):
            self.at_scene(story)
            # The arrow comes a while after each page; a tap before it does nothing.
            deadline = time.time() + 120
            while self.scene() == story:
                if time.time() > deadline:
                    raise Fault(f"{self.name}: stuck in {story}")
                self.tap(930, 540)  # where the arrow stops in every layout
                self.wait_game(700)
        self.at_scene("cell")

    def hammer(self):
        self.wait_game(500)
        self.tap(399, 455)
        self.at_scene("cellcracks")
        self.wait_game(500)
        for _ in range(5):
            self.tap(362, 332)
            self.wait_game(300)
        self.showing("images/hammerui.png", 20)
        self.shot("hammer")
        # What is decoded is what this scene, the one before and the ones after it use, and no
        # more: the splash's pictures have been let go.
        decoded = self.js("thornvault.decoded()")
        if "images/titlestartbg.jpg" in decoded or "images/title.jpg" in decoded:
            raise Fault(f"{self.name}: the title's pictures are still held in the cell")
        print(f"  {self.name}: {len(decoded)} files decoded in the cracked floor")

    def stored(self, key):
        text = self.js("localStorage.getItem('thornvault.settings')")
        return json.loads(text).get(key) if text else None

    def hide(self):
        """Another tab comes to the front: the hidden page saves the game and stands still."""
        before = self.stored("hammerpickup")
        tab = self.b.send("Target.createTarget", url="about:blank")["targetId"]
        self.until("the page to be hidden", lambda: self.js("document.visibilityState") == "hidden", 10)
        if self.stored("hammerpickup") != 1:
            raise Fault(f"{self.name}: hiding the page did not save the hammer")
        at = self.now()
        time.sleep(1)
        if self.now() != at:
            raise Fault(f"{self.name}: the game's clock ran while the page was hidden")
        self.b.send("Target.closeTarget", targetId=tab)
        self.until("the page to be shown again", lambda: self.js("document.visibilityState") == "visible", 10)
        self.until("the game to go on", lambda: self.now() > at + 300, 20)
        print(f"  {self.name}: hidden and shown again; the store had the hammer "
              f"{'already' if before == 1 else 'only once hidden'}")

    def lose_context(self):
        self.js("window.__lost = document.getElementById('canvas').getContext('webgl')"
                ".getExtension('WEBGL_lose_context'); __lost.loseContext(); 1")
        time.sleep(0.5)
        self.js("__lost.restoreContext(); 1")
        before = self.now()
        self.until("the game to go on after its context came back", lambda: self.now() > before + 500)
        self.showing("images/hammerui.png", 20)
        self.shot("restored")

    def turn(self):
        """The phone is turned to landscape: the canvas follows, and touches with it."""
        d = self.dev
        d["width"], d["height"] = d["height"], d["width"]
        self.b.send("Emulation.setDeviceMetricsOverride", width=d["width"], height=d["height"],
                    deviceScaleFactor=d["scale"], mobile=True, screenWidth=d["width"],
                    screenHeight=d["height"])
        self.wait_game(300)
        self.tap(160, 590)  # the back area, in every layout
        self.at_scene("cell", 20)
        self.wait_game(500)
        self.tap(399, 455)
        self.at_scene("cellcracks", 20)
        self.wait_game(600)
        self.shot("turned")

    def reload_and_continue(self, fail_fetch):
        if fail_fetch:
            self.failing["cellcracks.jpg"] = 3
        self.b.send("Page.reload")
        self.showing("images/qvxlogo.png")
        self.to_title()
        self.showing("images/titlecontinue.png", 20)
        self.tap(750, 245)  # Continue
        if fail_fetch:
            self.until("the page to say a fetch failed",
                       lambda: self.js("!document.getElementById('status').hidden"), 30)
            saved = json.loads(self.js("localStorage.getItem('thornvault.settings')"))
            if saved.get("hammerpickup") != 1:
                raise Fault(f"{self.name}: the hammer is not in the store while fetching fails")
            if self.scene() != "title":
                raise Fault(f"{self.name}: {self.scene()} opened without its picture")
        self.at_scene("cellcracks")
        self.showing("images/hammerui.png", 30)
        if fail_fetch and not self.js("document.getElementById('status').hidden"):
            raise Fault(f"{self.name}: the fetch trouble is still shown after it passed")
        self.wait_game(800)
        self.shot("continue")

    def play(self):
        self.open()
        self.splash()
        self.opening()
        self.hammer()
        if self.name == "tablet":
            self.hide()
            self.lose_context()
        else:
            self.turn()
        self.reload_and_continue(fail_fetch=self.name == "phone")
        late = self.js("thornvault.late()")
        if late:
            raise Fault(f"{self.name}: frames waited for files their scene did not list: {late}")
        self.pump()
        if self.errors:
            raise Fault(f"{self.name}: errors on the console:\n    " + "\n    ".join(self.errors))
        print(f"  {self.name}: splash to hammer and back by Continue, no console errors")
        # Pictures not painted yet are told as warnings, on the desktop too; the rest are shown.
        missing = {w for w in self.warnings if "missing or unreadable" in w}
        if missing:
            print(f"  {self.name}: {len(missing)} pictures or sounds not made yet")
        for w in sorted(set(self.warnings) - missing):
            print(f"  {self.name}: warning: {w[:160]}")

    def close(self):
        self.b.close()
        shutil.rmtree(self.profile, ignore_errors=True)


def refusals(url):
    """Without WebGL, or with storage refused, the page says so in plain words."""
    cases = [
        ("no WebGL", "HTMLCanvasElement.prototype.getContext = function() { return null; };",
         "needs WebGL"),
        ("storage refused", "Storage.prototype.setItem = function() {"
         " throw new DOMException('refused', 'SecurityError'); };", "store data"),
    ]
    failed = False
    for label, script, words in cases:
        profile = tempfile.mkdtemp(prefix="thornvault-check-")
        b = Browser(profile)
        try:
            b.send("Page.enable")
            b.send("Page.addScriptToEvaluateOnNewDocument", source=script)
            b.send("Page.navigate", url=url)
            deadline = time.time() + 30
            text = ""
            while time.time() < deadline and words not in text:
                text = b.js("var m = document.getElementById('message');"
                            " m && !m.hidden ? m.textContent : ''") or ""
                time.sleep(0.1)
            if words in text:
                print(f"  {label}: the page says \"{text}\"")
            else:
                print(f"FAIL {label}: the page does not say so")
                failed = True
        finally:
            b.close()
            shutil.rmtree(profile, ignore_errors=True)
    return failed


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("site")
    ap.add_argument("outdir")
    ap.add_argument("--device", choices=sorted(DEVICES), action="append")
    ap.add_argument("--port", type=int, default=0)
    a = ap.parse_args()
    os.makedirs(a.outdir, exist_ok=True)

    handler = lambda *args, **kw: serve.Handler(*args, directory=a.site, **kw)  # noqa: E731
    server = serve.http.server.ThreadingHTTPServer(("127.0.0.1", a.port), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    url = f"http://127.0.0.1:{server.server_address[1]}/"

    failed = False
    for name in a.device or ["phone", "tablet"]:
        started = time.time()
        run = Run(name, url, a.outdir)
        try:
            run.play()
        except Fault as e:
            print(f"FAIL {e}")
            failed = True
        finally:
            run.close()
        print(f"  {name}: {time.time() - started:.0f} s")
    if not a.device:
        failed = refusals(url) or failed
    server.shutdown()
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
