"""The far horizon of the story: a sky burning low and red under banks of cloud, and the two
ranks of the summoned army standing against it, the far one black, the near one grey in the haze.

The game draws the sky, then the black rank and the grey one (which sway against each other), and
lays a foreground over them through a mask; the opening scenes and the battle share the three.
Each rank stands on ground that runs to the foot of its picture, so no sway ever opens a gap.
"""

import math

import numpy as np
from PIL import Image

from kit import flat
from kit.flat import blur, fbm, smoothstep
from kit.picture import picture

SKY = (1136, 288)
RANK = (1136, 176)


def tone(c):
    """Linear light to the game's look: the same filmic curve and slight desaturation as the
    rendered pictures."""
    c = np.clip(c * 0.93 + 0.07 * c.mean(-1, keepdims=True), 0, None)
    c = np.clip(c * (2.51 * c + 0.12) / (c * (2.43 * c + 0.75) + 0.16), 0, 1) ** (1 / 2.2)
    return c * 255


@picture("intro3bgsky.jpg", scene="introthree", kind="flat", engine="python")
def sky(job):
    w, h = SKY
    s = 2
    W, H = w * s, h * s
    y = np.linspace(0, 1, H)[:, None] * np.ones((1, W))
    x = np.linspace(0, 1, W)[None, :] * np.ones((H, 1))
    # The gradient: night blue high up, violet, then the red glow along the horizon.
    base = flat.ramp(y, (0.0, (0.012, 0.014, 0.04)), (0.45, (0.05, 0.03, 0.09)),
                     (0.75, (0.28, 0.07, 0.08)), (1.0, (0.95, 0.32, 0.12)))  # fmt: skip
    glow = np.exp(-(((x - 0.5) / 0.28) ** 2)) * smoothstep(0.5, 1.0, y)
    base = base + np.dstack([glow * 0.6, glow * 0.18, glow * 0.05])
    # Clouds: long thin banks, dark against the high sky and lit red from below near the horizon.
    n = fbm(W // 6, H, 40, 7, 6)
    n = np.array(Image.fromarray((n * 255).astype("u1")).resize((W, H), Image.BICUBIC), float) / 255
    n2 = fbm(W, H, 30, 9, 4)
    bank = smoothstep(0.52, 0.7, n * 0.8 + n2 * 0.25) * (0.25 + 0.75 * smoothstep(0.1, 0.8, y))
    lit = flat.ramp(y, (0.0, (0.03, 0.03, 0.06)), (0.6, (0.22, 0.07, 0.08)), (1.0, (0.9, 0.35, 0.15)))
    edge = np.clip(bank - np.roll(bank, -3 * s, axis=0), 0, 1)
    c = base * (1 - 0.8 * bank[..., None]) + lit * (0.8 * bank)[..., None] * 0.6
    c = c + lit * (edge * 1.4)[..., None]
    # A few stars in the clear high sky.
    r = np.random.RandomState(3)
    for _ in range(140):
        sx, sy = r.randint(W), r.randint(int(H * 0.55))
        if bank[sy, sx] < 0.2:
            c[sy, sx] += 0.5 * r.rand() * (1 - y[sy, sx])
    c = blur(c, 0.7)
    out = Image.fromarray(tone(c).clip(0, 255).astype("u1")).resize((w, h), Image.LANCZOS)
    flat.save(np.array(out, float), job.path("intro3bgsky.jpg"))


# The army -----------------------------------------------------------------------------------------
#
# Every soldier is drawn from the same proportions (a body about seven and a half heads tall), but
# each is given its own build, stance, helm, arms and turn, and soldiers stand in companies of
# their own kind with gaps between, the odd rider or standard among them. A rank is drawn row by
# row from the back, each row a little further into the haze than the one before it.

TAU = 2 * math.pi


def _blob(ctx, cx, cy, rx, ry, rot=0.0):
    ctx.save()
    ctx.translate(cx, cy)
    ctx.rotate(rot)
    ctx.scale(max(rx, 0.01), max(ry, 0.01))
    ctx.arc(0, 0, 1, 0, TAU)
    ctx.restore()
    ctx.fill()


def _poly(ctx, pts):
    ctx.move_to(*pts[0])
    for p in pts[1:]:
        ctx.line_to(*p)
    ctx.close_path()
    ctx.fill()


def _stroke(ctx, pts, width):
    ctx.set_line_width(max(width, 0.6))
    ctx.move_to(*pts[0])
    for p in pts[1:]:
        ctx.line_to(*p)
    ctx.stroke()


class Kit:
    """What one soldier carries and wears, drawn from his company's kind."""

    HELMS = ("coif", "kettle", "nasal", "great", "crest", "hood", "horned")
    WEAPONS = ("spear", "pike", "halberd", "sword", "axe", "bow")
    SHIELDS = (None, "round", "kite", "heater")

    def __init__(self, r, kind):
        helms, weapons, shields = kind
        self.helm = self.HELMS[r.choice(len(self.HELMS), p=helms)]
        self.weapon = self.WEAPONS[r.choice(len(self.WEAPONS), p=weapons)]
        self.shield = self.SHIELDS[r.choice(len(self.SHIELDS), p=shields)]
        if self.weapon in ("pike", "bow", "halberd"):
            self.shield = None if r.rand() < 0.8 else "round"
        self.cloak = r.rand() < 0.35
        self.pauldrons = r.rand() < 0.4
        self.skirt = r.uniform(1.6, 2.8)  # how far the mail skirt falls, in heads above the foot


def person(ctx, glint, x, foot, h, r, kit, face=1, banner=None):
    """One soldier on foot standing at (x, foot), `h` tall, his weapon in the hand on the `face`
    side. `glint` gets the edges of metal that catch the glow behind him."""
    u = h / 7.5
    top = foot - h
    build = r.uniform(0.88, 1.15)  # broad or slight
    turn = r.uniform(-0.35, 0.35)  # a little turned: features shift and the far shoulder narrows
    sh = top + 1.5 * u  # the line of the shoulders
    waist = top + 3.4 * u
    hip = foot - 3.7 * u
    cx = x + turn * 0.25 * u
    sw = 1.0 * u * build

    # Legs, in a stance of their own; one foot a little forward when he is turned.
    gap = u * r.uniform(0.15, 0.9)
    for s in (-1, 1):
        knee = (x + s * (0.25 * u + gap * 0.35) + r.normal(0, 0.06) * u, foot - 1.95 * u)
        ankle = (x + s * gap * 0.55, foot - 0.25 * u)
        _stroke(ctx, [(x + s * 0.32 * u * build, hip), knee, ankle], 0.5 * u * build)
        toe = 0.35 * u * (1 if turn * s >= 0 else 0.6) * (1 if r.rand() < 0.5 else -1)
        _stroke(ctx, [(ankle[0], foot - 0.12 * u), (ankle[0] + toe, foot - 0.08 * u)], 0.3 * u)

    # A cloak falls behind from the shoulders, to the calf.
    if kit.cloak:
        hem = foot - r.uniform(0.8, 1.6) * u
        flare = r.uniform(1.1, 1.5) * sw
        _poly(ctx, [(cx - sw * 0.9, sh), (cx + sw * 0.9, sh), (cx + flare, hem + r.normal(0, 0.15) * u),
                    (cx + flare * 0.3, hem + 0.2 * u), (cx - flare * 0.4, hem - 0.1 * u),
                    (cx - flare, hem + r.normal(0, 0.15) * u)])  # fmt: skip

    # The torso narrows to the belt; a surcoat or mail skirt flares below it.
    near, far = (1 + turn) * sw, (1 - turn) * sw
    _poly(ctx, [(cx - far, sh + 0.15 * u), (cx - far * 0.75, sh - 0.1 * u), (cx + near * 0.75, sh - 0.1 * u),
                (cx + near, sh + 0.15 * u), (cx + near * 0.68, waist), (cx - far * 0.68, waist)])  # fmt: skip
    skirt = foot - kit.skirt * u
    flare = r.uniform(0.78, 1.05)
    _poly(ctx, [(cx - far * 0.7, waist - 0.1 * u), (cx + near * 0.7, waist - 0.1 * u),
                (cx + near * flare, skirt), (cx + near * 0.2, skirt + 0.12 * u),
                (cx - far * 0.3, skirt), (cx - far * flare, skirt + 0.08 * u)])  # fmt: skip
    for s, w in ((-1, far), (1, near)):
        _blob(ctx, cx + s * w * 0.82, sh + 0.18 * u, 0.34 * u * (1.25 if kit.pauldrons else 1), 0.3 * u)
    # The neck, and the head a little forward of it.
    _poly(ctx, [(cx - 0.2 * u, sh), (cx - 0.18 * u, top + 0.9 * u), (cx + 0.18 * u, top + 0.9 * u), (cx + 0.2 * u, sh)])
    hx, hy = cx + turn * 0.15 * u, top + 0.55 * u
    helm(ctx, glint, hx, hy, u, kit.helm, r, turn)

    # Arms: the weapon arm on the `face` side, the other with the shield or hanging.
    side = face
    shoulder = {s: (cx + s * (near if s == 1 else far) * 0.85, sh + 0.2 * u) for s in (-1, 1)}
    weapon(ctx, glint, shoulder[side], foot, u, side, kit, r, banner)
    off = shoulder[-side]
    if kit.weapon in ("pike", "bow"):
        pass  # both hands on the pike or the bow: drawn with the weapon
    elif kit.shield:
        shield(ctx, glint, off[0] - side * 0.15 * u, sh + 1.6 * u, u, kit.shield, r)
    else:
        elbow = (off[0] - side * 0.15 * u, sh + 1.5 * u)
        hand = (off[0] - side * r.uniform(0.0, 0.3) * u, sh + 2.6 * u)
        _stroke(ctx, [off, elbow, hand], 0.36 * u)
        _blob(ctx, *hand, 0.2 * u, 0.22 * u)


def helm(ctx, glint, hx, hy, u, kind, r, turn):
    """The head and what covers it."""
    if kind == "hood":
        _blob(ctx, hx, hy + 0.05 * u, 0.5 * u, 0.58 * u)
        _poly(ctx, [(hx - 0.45 * u, hy), (hx - turn * 0.6 * u, hy - 0.95 * u), (hx + 0.45 * u, hy)])
        _blob(ctx, hx, hy + 0.75 * u, 0.75 * u, 0.35 * u)  # the cowl on the shoulders
        return
    _blob(ctx, hx, hy, 0.4 * u, 0.5 * u)
    if kind == "coif":
        _blob(ctx, hx, hy - 0.02 * u, 0.47 * u, 0.56 * u)
        _blob(ctx, hx, hy + 0.6 * u, 0.55 * u, 0.3 * u)
    elif kind == "kettle":
        _blob(ctx, hx, hy - 0.2 * u, 0.42 * u, 0.42 * u)
        ctx.save()
        ctx.translate(hx, hy - 0.12 * u)
        ctx.rotate(r.normal(0, 0.08))
        ctx.scale(0.85 * u, 0.13 * u)
        ctx.arc(0, 0, 1, 0, TAU)
        ctx.restore()
        ctx.fill()
        glint.arc(hx, hy - 0.2 * u, 0.42 * u, -2.7, -0.5)
        glint.stroke()
    elif kind == "nasal":
        _poly(ctx, [(hx - 0.44 * u, hy - 0.05 * u), (hx + r.normal(0, 0.05) * u, hy - 0.95 * u), (hx + 0.44 * u, hy - 0.05 * u)])
        glint.move_to(hx - 0.3 * u, hy - 0.35 * u)
        glint.line_to(hx, hy - 0.9 * u)
        glint.stroke()
    elif kind == "great":
        ctx.rectangle(hx - 0.45 * u, hy - 0.6 * u, 0.9 * u, 1.15 * u)
        ctx.fill()
        glint.move_to(hx - 0.42 * u, hy - 0.58 * u)
        glint.line_to(hx + 0.42 * u, hy - 0.58 * u)
        glint.stroke()
    elif kind == "crest":
        _blob(ctx, hx, hy - 0.12 * u, 0.45 * u, 0.48 * u)
        back = 1 if r.rand() < 0.5 else -1
        _stroke(ctx, [(hx + 0.1 * u * back, hy - 0.55 * u), (hx - 0.15 * u * back, hy - 0.95 * u),
                      (hx - 0.6 * u * back, hy - 0.8 * u), (hx - 0.85 * u * back, hy - 0.3 * u)], 0.22 * u)  # fmt: skip
    elif kind == "horned":
        _blob(ctx, hx, hy - 0.12 * u, 0.45 * u, 0.48 * u)
        for s in (-1, 1):
            _stroke(ctx, [(hx + s * 0.35 * u, hy - 0.3 * u), (hx + s * 0.7 * u, hy - 0.55 * u),
                          (hx + s * 0.75 * u, hy - 1.0 * u)], 0.14 * u)  # fmt: skip


def spearhead(ctx, glint, tip, base, width):
    (x0, y0), (x1, y1) = base, tip
    dx, dy = x1 - x0, y1 - y0
    n = math.hypot(dx, dy) or 1
    px, py = -dy / n * width, dx / n * width
    mx, my = x0 + dx * 0.35, y0 + dy * 0.35
    _poly(ctx, [(x0, y0), (mx + px, my + py), (x1, y1), (mx - px, my - py)])
    glint.move_to(mx + px, my + py)
    glint.line_to(x1, y1)
    glint.stroke()


def weapon(ctx, glint, shoulder, foot, u, side, kit, r, banner):
    sx, sy = shoulder
    kind = kit.weapon
    if banner is not None:
        kind = "banner"
    if kind in ("spear", "halberd", "banner", "pike"):
        # The shaft grounded beside him, the hand on it at the chest; a pike is held in both hands.
        hand = (sx + side * r.uniform(0.25, 0.5) * u, sy + r.uniform(0.9, 1.5) * u)
        elbow = (sx + side * 0.35 * u, sy + 1.3 * u)
        _stroke(ctx, [shoulder, elbow, hand], 0.36 * u)
        lean = r.normal(0, 0.05) + side * (0.03 if kind != "pike" else 0.0)
        length = {"spear": r.uniform(8.5, 10.5), "halberd": r.uniform(8.5, 9.5),
                  "pike": r.uniform(12, 15), "banner": r.uniform(11, 13)}[kind] * u  # fmt: skip
        if kind == "pike" and r.rand() < 0.35:
            lean = side * r.uniform(0.12, 0.35)  # sloped forward, ready
        base = (hand[0] - lean * (foot - hand[1]), foot - 0.05 * u)
        tip = (base[0] + lean * length, foot - length)
        _stroke(ctx, [base, tip], max(0.13 * u, 1.0))
        _blob(ctx, *hand, 0.2 * u, 0.2 * u)
        if kind == "pike":
            other = (sx - side * 1.5 * u, sy + 0.3 * u)
            grip = (hand[0] + lean * 1.2 * u, hand[1] - 1.2 * u)
            _stroke(ctx, [other, (other[0] + side * 0.6 * u, sy + 1.1 * u), grip], 0.34 * u)
        head = (tip[0] - lean * 1.0 * u, tip[1] + 1.0 * u)
        if kind == "banner":
            flag(ctx, glint, tip, u, side, r, banner)
        else:
            spearhead(ctx, glint, tip, head, 0.18 * u)
        if kind == "halberd":
            hx, hy = head[0], head[1] + 0.2 * u
            _poly(ctx, [(hx, hy - 0.5 * u), (hx + side * 0.9 * u, hy - 0.9 * u), (hx + side * 1.05 * u, hy + 0.2 * u),
                        (hx + side * 0.7 * u, hy + 0.6 * u), (hx, hy + 0.35 * u)])  # fmt: skip
            _poly(ctx, [(hx, hy - 0.2 * u), (hx - side * 0.55 * u, hy + 0.05 * u), (hx, hy + 0.15 * u)])
            glint.move_to(hx + side * 0.9 * u, hy - 0.9 * u)
            glint.line_to(hx + side * 1.05 * u, hy + 0.2 * u)
            glint.stroke()
    elif kind == "sword":
        raised = r.rand() < 0.45
        if raised:
            elbow = (sx + side * 0.5 * u, sy - 0.7 * u)
            hand = (sx + side * 0.25 * u, sy - 1.5 * u)
            ang = r.normal(0, 0.25) - side * 0.2
        else:
            elbow = (sx + side * 0.3 * u, sy + 1.35 * u)
            hand = (sx + side * 0.5 * u, sy + 2.3 * u)
            ang = math.pi - side * r.uniform(0.2, 0.5)  # held low, point down and out
        _stroke(ctx, [shoulder, elbow, hand], 0.36 * u)
        dx, dy = math.sin(ang), -math.cos(ang)
        tip = (hand[0] + dx * 2.8 * u, hand[1] + dy * 2.8 * u)
        _stroke(ctx, [hand, tip], 0.16 * u)
        _stroke(ctx, [(hand[0] - dy * 0.4 * u, hand[1] + dx * 0.4 * u), (hand[0] + dy * 0.4 * u, hand[1] - dx * 0.4 * u)], 0.12 * u)
        glint.move_to(hand[0] + dx * 0.4 * u, hand[1] + dy * 0.4 * u)
        glint.line_to(*tip)
        glint.stroke()
    elif kind == "axe":
        # A great axe carried on the shoulder, its head behind him.
        elbow = (sx + side * 0.5 * u, sy + 1.2 * u)
        hand = (sx + side * 0.1 * u, sy + 0.4 * u)
        _stroke(ctx, [shoulder, elbow, hand], 0.36 * u)
        end = (hand[0] - side * 2.6 * u, hand[1] - 2.2 * u)
        _stroke(ctx, [(hand[0] + side * 0.9 * u, hand[1] + 0.8 * u), end], 0.15 * u)
        ex, ey = end
        _poly(ctx, [(ex, ey), (ex - side * 0.2 * u, ey - 0.8 * u), (ex + side * 0.55 * u, ey - 0.25 * u),
                    (ex + side * 0.5 * u, ey + 0.6 * u)])  # fmt: skip
        glint.move_to(ex - side * 0.2 * u, ey - 0.8 * u)
        glint.line_to(ex + side * 0.5 * u, ey + 0.6 * u)
        glint.stroke()
    elif kind == "bow":
        # A longbow held upright before him, the string hand at his belt.
        bx = sx + side * 0.7 * u
        _stroke(ctx, [shoulder, (bx, sy + 0.9 * u)], 0.34 * u)
        ctx.set_line_width(max(0.15 * u, 1))
        ctx.move_to(bx - side * 0.1 * u, sy - 2.5 * u)
        ctx.curve_to(bx + side * 0.8 * u, sy - 1.2 * u, bx + side * 0.8 * u, sy + 3.0 * u, bx - side * 0.1 * u, sy + 4.3 * u)
        ctx.stroke()
        ctx.set_line_width(max(0.05 * u, 0.6))
        ctx.move_to(bx - side * 0.1 * u, sy - 2.5 * u)
        ctx.line_to(bx - side * 0.1 * u, sy + 4.3 * u)
        ctx.stroke()
        other = (sx - side * 1.6 * u, sy)
        _stroke(ctx, [other, (other[0] + side * 0.2 * u, sy + 1.3 * u), (sx - side * 0.3 * u, sy + 1.9 * u)], 0.34 * u)


def shield(ctx, glint, x, y, u, kind, r):
    tilt = r.normal(0, 0.12)
    if kind == "round":
        rad = r.uniform(0.95, 1.2) * u
        _blob(ctx, x, y, rad, rad * r.uniform(0.92, 1.0), tilt)
        glint.arc(x, y, rad * 0.97, -2.6, -0.6)
        glint.stroke()
        _blob(glint, x - 0.1 * u, y - 0.1 * u, 0.14 * u, 0.14 * u)  # the boss
        return
    w = r.uniform(0.85, 1.05) * u
    ctx.save()
    ctx.translate(x, y)
    ctx.rotate(tilt)
    if kind == "kite":
        ctx.move_to(-w, -1.3 * u)
        ctx.curve_to(-w, -1.75 * u, w, -1.75 * u, w, -1.3 * u)
        ctx.curve_to(w, 0.0, 0.3 * w, 1.2 * u, 0, 2.0 * u)
        ctx.curve_to(-0.3 * w, 1.2 * u, -w, 0.0, -w, -1.3 * u)
    else:
        ctx.move_to(-w, -1.1 * u)
        ctx.line_to(w, -1.1 * u)
        ctx.curve_to(w, 0.3 * u, 0.5 * w, 0.9 * u, 0, 1.3 * u)
        ctx.curve_to(-0.5 * w, 0.9 * u, -w, 0.3 * u, -w, -1.1 * u)
    ctx.close_path()
    ctx.fill()
    ctx.restore()
    glint.move_to(x - w * 0.9, y - 1.15 * u)
    glint.line_to(x + w * 0.9, y - 1.15 * u)
    glint.stroke()


def flag(ctx, glint, tip, u, side, r, cut):
    """A standard at the head of its pole: a swallow-tailed pennon, a square banner with tails, or
    a long streamer, stirring in the wind."""
    px, py = tip
    ctx.set_line_width(max(0.12 * u, 1))
    _blob(ctx, px, py - 0.15 * u, 0.2 * u, 0.2 * u)
    wave = r.uniform(0.2, 0.6) * u
    if cut == 0:  # swallow-tailed pennon
        L, H = r.uniform(3.5, 5) * u, r.uniform(1.8, 2.4) * u
        pts = [(px, py + 0.2 * u), (px + side * L * 0.5, py + wave), (px + side * L, py - 0.1 * u),
               (px + side * L * 0.7, py + H * 0.5), (px + side * L, py + H + wave), (px + side * L * 0.5, py + H),
               (px, py + H)]  # fmt: skip
    elif cut == 1:  # a square banner on a crossbar, hanging in tails
        W, H = r.uniform(2.2, 3.0) * u, r.uniform(2.5, 3.3) * u
        x0 = px - side * 0.2 * u
        _stroke(ctx, [(x0, py + 0.4 * u), (x0 + side * W, py + 0.4 * u)], 0.15 * u)
        pts = [(x0, py + 0.4 * u), (x0 + side * W, py + 0.4 * u), (x0 + side * (W + wave * 0.5), py + H),
               (x0 + side * W * 0.75, py + H - 0.6 * u), (x0 + side * W * 0.5, py + H + 0.2 * u),
               (x0 + side * W * 0.25, py + H - 0.6 * u), (x0 + side * wave * 0.3, py + H)]  # fmt: skip
    else:  # a long streamer
        L = r.uniform(5, 7) * u
        pts = [(px, py + 0.2 * u)]
        for t in np.linspace(0.2, 1, 6):
            pts.append((px + side * L * t, py + 0.2 * u + math.sin(t * 5 + r.rand()) * wave + t * 0.8 * u))
        for t in np.linspace(1, 0.2, 6):
            pts.append((px + side * L * t, py + 1.4 * u * (1 - 0.7 * t) + math.sin(t * 5 + 0.6) * wave + t * 0.9 * u))
        pts.append((px, py + 1.5 * u))
    _poly(ctx, pts)


def rider(ctx, glint, x, foot, h, r, kit, face):
    """A horseman: the horse standing or stepping, its head up, the rider upright on it with a lance
    or a banner."""
    u = h / 7.5  # the rider's own head
    d = face
    back = foot - 4.4 * u  # the horse's back
    body_x = x
    _blob(ctx, body_x, back + 0.9 * u, 2.3 * u, 1.0 * u)
    _blob(ctx, body_x + d * 1.7 * u, back + 0.75 * u, 0.95 * u, 1.05 * u)  # chest
    _blob(ctx, body_x - d * 1.7 * u, back + 0.7 * u, 0.95 * u, 0.95 * u)  # quarters
    # The neck rising forward to the head, which is bowed a little.
    neck_top = (body_x + d * 2.7 * u, back - 1.5 * u)
    _poly(ctx, [(body_x + d * 1.2 * u, back + 0.1 * u), (neck_top[0] - d * 0.35 * u, neck_top[1] - 0.2 * u),
                (neck_top[0] + d * 0.45 * u, neck_top[1] + 0.1 * u), (body_x + d * 2.5 * u, back + 1.2 * u)])  # fmt: skip
    _blob(ctx, neck_top[0] + d * 0.55 * u, neck_top[1] + 0.45 * u, 0.85 * u, 0.33 * u, d * 0.9)
    _poly(ctx, [(neck_top[0] - d * 0.1 * u, neck_top[1] - 0.2 * u), (neck_top[0] + d * 0.05 * u, neck_top[1] - 0.75 * u),
                (neck_top[0] + d * 0.3 * u, neck_top[1] - 0.1 * u)])  # fmt: skip
    # Legs: one foreleg lifted in a step now and then.
    step = r.rand() < 0.4
    for k, (lx, lift) in enumerate(((1.8, step), (1.35, False), (-1.5, False), (-1.95, False))):
        hx = body_x + d * lx * u
        if lift:
            _stroke(ctx, [(hx, back + 1.5 * u), (hx + d * 0.7 * u, foot - 1.9 * u), (hx + d * 0.5 * u, foot - 1.0 * u)], 0.38 * u)
        else:
            _stroke(ctx, [(hx, back + 1.4 * u), (hx + r.normal(0, 0.12) * u, foot - 1.3 * u), (hx + d * 0.1 * u, foot - 0.1 * u)], 0.34 * u)
    _stroke(ctx, [(body_x - d * 2.4 * u, back + 0.3 * u), (body_x - d * 2.9 * u, back + 1.4 * u), (body_x - d * 2.8 * u, back + 2.4 * u)], 0.4 * u)
    # The rider: his seat on the horse's back, his legs down its flank.
    seat = (body_x - d * 0.2 * u, back)
    _stroke(ctx, [seat, (seat[0] + d * 0.4 * u, back + 1.4 * u), (seat[0] + d * 0.2 * u, back + 2.3 * u)], 0.45 * u)
    sh = back - 2.2 * u
    _poly(ctx, [(seat[0] - 0.7 * u, sh), (seat[0] + 0.7 * u, sh), (seat[0] + 0.55 * u, back + 0.2 * u),
                (seat[0] - 0.6 * u, back + 0.2 * u)])  # fmt: skip
    for s in (-1, 1):
        _blob(ctx, seat[0] + s * 0.65 * u, sh + 0.15 * u, 0.3 * u, 0.28 * u)
    helm(ctx, glint, seat[0], sh - 0.95 * u, u, kit.helm if kit.helm != "hood" else "great", r, 0)
    # His lance upright, or couched and leaning forward.
    hand = (seat[0] + d * 0.8 * u, sh + 1.1 * u)
    _stroke(ctx, [(seat[0] + d * 0.6 * u, sh + 0.2 * u), (seat[0] + d * 0.9 * u, sh + 1.2 * u), hand], 0.33 * u)
    lean = d * r.uniform(0.0, 0.25)
    base = (hand[0] - lean * 3 * u, hand[1] + 3 * u)
    tip = (hand[0] + lean * 9 * u, hand[1] - 9 * u)
    _stroke(ctx, [base, tip], 0.15 * u)
    if r.rand() < 0.5:
        flag(ctx, glint, tip, u * 0.7, -d, r, 0)
    else:
        spearhead(ctx, glint, tip, (tip[0] - lean * 1.1 * u, tip[1] + 1.1 * u), 0.18 * u)
    if r.rand() < 0.6:
        shield(ctx, glint, seat[0] - d * 0.55 * u, sh + 1.5 * u, u * 0.85, "kite", r)


# The kinds of company: weights over (helms), (weapons), (shields), as Kit lists them.
COMPANIES = [
    ((0.2, 0.3, 0.3, 0.0, 0.1, 0.1, 0.0), (0.85, 0.0, 0.0, 0.15, 0.0, 0.0), (0.1, 0.5, 0.3, 0.1)),  # spears
    ((0.3, 0.5, 0.2, 0.0, 0.0, 0.0, 0.0), (0.0, 1.0, 0.0, 0.0, 0.0, 0.0), (1.0, 0.0, 0.0, 0.0)),  # pikes
    ((0.0, 0.0, 0.2, 0.5, 0.2, 0.0, 0.1), (0.1, 0.0, 0.0, 0.7, 0.2, 0.0), (0.0, 0.2, 0.3, 0.5)),  # men at arms
    ((0.2, 0.2, 0.3, 0.0, 0.0, 0.0, 0.3), (0.2, 0.0, 0.5, 0.0, 0.3, 0.0), (0.6, 0.4, 0.0, 0.0)),  # halberds
    ((0.5, 0.3, 0.0, 0.0, 0.0, 0.2, 0.0), (0.0, 0.0, 0.0, 0.2, 0.0, 0.8), (1.0, 0.0, 0.0, 0.0)),  # archers
    ((0.0, 0.0, 0.0, 0.1, 0.0, 0.9, 0.0), (0.5, 0.0, 0.0, 0.3, 0.2, 0.0), (0.5, 0.5, 0.0, 0.0)),  # the hooded
]


def row(ctx, glint, r, w, foot, height, density, riders=0.012):
    """One line of the army along `foot`: companies of their own kind with gaps between."""
    x = -r.uniform(0, height)
    while x < w + height:
        kind = COMPANIES[r.randint(len(COMPANIES))]
        size = r.randint(4, 13)
        face = 1 if r.rand() < 0.5 else -1
        standard = r.randint(size) if r.rand() < 0.22 else -1
        mounted = r.rand() < riders * 8
        for k in range(size):
            h = height * r.normal(1.0, 0.06)
            f = foot + r.normal(0, 0.05) * height
            kit = Kit(r, kind)
            # Each man a shade of his own, so that neighbours part from each other in the mass.
            g = r.uniform(0.62, 1.0)
            ctx.set_source_rgba(g, g, g, 1)
            sway = face if r.rand() < 0.85 else -face
            if mounted and r.rand() < 0.7:
                rider(ctx, glint, x, f, h, r, kit, sway)
                x += h * r.uniform(0.55, 0.8) * density
                continue
            person(ctx, glint, x + r.normal(0, 0.03) * h, f, h, r, kit, sway,
                   banner=r.randint(3) if k == standard else None)  # fmt: skip
            x += h * r.uniform(0.26, 0.42) * density
        x += height * r.uniform(0.3, 1.4)


def rank(seed, ground_row, height, rows, near, far, ground, rim, s=2):
    """A rank of the army: `rows` lines of soldiers on ground that starts at `ground_row` (in the
    picture's rows) and runs to its foot. The front line has the colour `near`, the back `far`;
    `rim` is the glow of the burning sky along their edges and on their metal."""
    w, h = RANK[0] * s, RANK[1] * s
    r = np.random.RandomState(seed)
    g = ground_row * s
    yy = np.arange(h)[:, None] * np.ones((1, w))
    layers = []

    # The ground: a low, uneven ridge, solid to the foot of the picture.
    canvas = flat.Canvas(w, h)
    canvas.ctx.set_source_rgba(1, 1, 1, 1)
    canvas.ctx.move_to(0, h)
    for x in np.linspace(0, w, 80):
        canvas.ctx.line_to(x, g + 3 * s * math.sin(x / (90 * s) + seed) + 1.5 * s * math.sin(x / (23 * s)))
    canvas.ctx.line_to(w, h)
    canvas.ctx.close_path()
    canvas.ctx.fill()
    a = canvas.picture()[..., 3] / 255
    t = smoothstep(g, h, yy)[..., None]
    colour = np.array(far, float) * (1 - t) + np.array(ground, float) * t
    # Trodden, uneven ground: long low swells and the scuffed earth between them.
    swell = fbm(w // 8, h, 30, seed + 40, 4)
    swell = np.array(Image.fromarray((swell * 255).astype("u1")).resize((w, h), Image.BICUBIC), float) / 255
    grit = fbm(w, h, 6, seed + 41, 3)
    colour = colour * (0.78 + 0.32 * swell + 0.16 * grit)[..., None]
    layers.append((colour, a, None))

    for k in range(rows):
        depth = 1 - k / max(1, rows - 1)  # 1 at the back
        body, shine = flat.Canvas(w, h), flat.Canvas(w, h)
        body.ctx.set_source_rgba(1, 1, 1, 1)
        shine.ctx.set_source_rgba(1, 1, 1, 1)
        shine.ctx.set_line_width(max(1.0, 0.7 * s))
        hh = height * s * (0.72 + 0.28 * (1 - depth))
        foot = g + (1 + 7 * (1 - depth)) * s
        row(body.ctx, shine.ctx, r, w, foot, hh, r.uniform(0.9, 1.1))
        drawn = body.picture()
        a = drawn[..., 3] / 255
        glint = shine.picture()[..., 3] / 255 * a
        colour = np.array(near, float) * (1 - depth) + np.array(far, float) * depth
        colour = colour * (0.55 + 0.45 * drawn[..., :1] / 255)
        # The haze at their feet, a little lighter.
        colour = colour + (np.array(ground, float) - colour) * 0.5 * smoothstep(foot - hh * 0.35, foot, yy)[..., None]
        layers.append((colour, a, glint))

    out = np.zeros((h, w, 3))
    alpha = np.zeros((h, w))
    for colour, a, glint in layers:
        c = np.broadcast_to(colour, (h, w, 3)).copy()
        if glint is not None:
            # The rim: where the silhouette's edge faces up and out toward the glow.
            below = np.zeros_like(a)
            below[s:] = a[:-s]
            side = np.abs(a - np.roll(a, s, axis=1))
            edge = np.clip(a - below, 0, 1) + 0.35 * side * a
            c = c + np.array(rim, float) * (blur(edge, 0.6 * s) * 0.8 + glint * 0.7)[..., None]
        out = out * (1 - a[..., None]) + c * a[..., None]
        alpha = alpha * (1 - a) + a
    picture = flat.rgba(out, alpha)
    return Image.fromarray(picture.round().clip(0, 255).astype("u1"), "RGBA").resize(RANK, Image.LANCZOS)


@picture("intro3armyblack.png", "intro3armygrey.png", scene="introthree", kind="flat", engine="python")
def ranks(job):
    black = rank(5, 88, 26, 3, (12, 9, 14), (24, 15, 24), (20, 12, 18), (190, 80, 40))
    grey = rank(6, 100, 46, 3, (46, 38, 48), (78, 60, 70), (34, 26, 34), (150, 78, 52))
    flat.save(np.array(black, float), job.path("intro3armyblack.png"))
    flat.save(np.array(grey, float), job.path("intro3armygrey.png"))
