"""Cameras that place by screen position. Metres, z up; screen units are content units, 1136 x 640.

A camera knows where each pixel looks, so a source says "the stone stands at screen (878, 495) on the
floor" and the kit works out the world point; `fit` slides and scales a prop until its outline fills
a touch area, and `expect` reports whether it landed inside its rectangle.
"""

import bpy
import numpy as np
from mathutils import Matrix, Vector

SCREEN = (1136, 640)


def vec(*a):
    return np.array(a, float)


def unit(v):
    return v / np.maximum(np.linalg.norm(v, axis=-1, keepdims=True), 1e-9)


def link(name, data):
    ob = bpy.data.objects.new(name, data)
    bpy.context.scene.collection.objects.link(ob)
    return ob


def world_points(ob):
    bpy.context.view_layer.update()
    out = []
    for o in [ob, *ob.children_recursive]:
        if o.type == "MESH":
            p = np.empty(len(o.data.vertices) * 3, "f")
            o.data.vertices.foreach_get("co", p)
            m = np.array(o.matrix_world)
            out.append(p.reshape(-1, 3) @ m[:3, :3].T + m[:3, 3])
    return np.vstack(out)


class Camera:
    """A pinhole camera: `yaw` turns it left-right about z, `pitch` tips it up (+) or down (-);
    `focal` is in content units (the distance at which one unit of width spans one screen unit)."""

    active = None

    def __init__(self, pos, yaw=0, pitch=0, focal=800, size=SCREEN):
        self.pos, self.focal, self.size = vec(*pos), focal, vec(*size)
        self.yaw, self.pitch = yaw, pitch
        self.rot = np.array(
            Matrix.Rotation(np.radians(-yaw), 3, "Z")
            @ Matrix.Rotation(np.radians(90 + pitch), 3, "X")
        )

    def aim(self, point, x, y, distance):
        """Move so that `point` lands on screen x, y."""
        self.pos = point - self.ray(x, y) * distance
        return self

    def frame(self, a, at_a, b, at_b, distance=2.0):
        """Turns (about z) and moves the camera along its view so that world point `a` lands on
        screen `at_a` and `b` on `at_b`; pitch and focal stay. Returns the camera."""
        a, b, at_b = vec(*a), vec(*b), vec(*at_b)
        yaw, d = self.yaw, distance

        def miss(yaw, d):
            trial = Camera(self.pos, yaw, self.pitch, self.focal, self.size).aim(a, *at_a, d)
            return trial.project(b) - at_b

        for _ in range(40):
            m = miss(yaw, d)
            if abs(m).max() < 0.05:
                break
            jac = np.column_stack(
                [(miss(yaw + 0.01, d) - m) / 0.01, (miss(yaw, d + 0.001) - m) / 0.001]
            )
            dy, dd = np.linalg.lstsq(jac, -m, rcond=None)[0]
            yaw, d = yaw + np.clip(dy, -10, 10), max(0.2, d + np.clip(dd, -0.5, 0.5))
        print(f"KIT framed: yaw {yaw:.1f}, distance {d:.2f}, off by {abs(miss(yaw, d)).max():.1f}")
        framed = Camera(self.pos, yaw, self.pitch, self.focal, self.size).aim(a, *at_a, d)
        self.pos, self.rot, self.yaw = framed.pos, framed.rot, yaw
        return self

    def use(self):
        ob = link("camera", bpy.data.cameras.new("camera"))
        ob.data.sensor_fit, ob.data.lens = "HORIZONTAL", 36 * self.focal / self.size[0]
        ob.matrix_world = Matrix.Translation(self.pos) @ Matrix(self.rot).to_4x4()
        bpy.context.scene.camera, Camera.active = ob, self
        return self

    def ray(self, x, y):
        return unit(self.rot @ vec(x - self.size[0] / 2, self.size[1] / 2 - y, -self.focal))

    def hit(self, x, y, origin=(0, 0, 0), normal=(0, 0, 1)):
        """The point of a plane (the floor by default) seen at screen x, y."""
        d = self.ray(x, y)
        return self.pos + d * np.dot(vec(*origin) - self.pos, normal) / np.dot(d, normal)

    def project(self, p):
        q = (p - self.pos) @ self.rot
        return self.size / 2 + q[..., :2] * (1, -1) * self.focal / np.maximum(-q[..., 2:], 1e-3)

    def bounds(self, ob):
        s = self.project(world_points(ob))
        return np.r_[s.min(0), s.max(0)]

    def fit(self, ob, rect, fill=0.96, **plane):
        """Slide `ob` along a plane and scale it until its outline fills `rect`."""
        for _ in range(8):
            b = self.bounds(ob)
            ob.location += (
                Vector(self.hit(rect.x, rect.y, **plane) - self.hit(*(b[:2] + b[2:]) / 2, **plane))
                * 0.7
            )
            ob.scale *= (fill * min(rect.w / (b[2] - b[0]), rect.h / (b[3] - b[1]))) ** 0.7
        return ob

    def expect(self, ob, rect):
        b = self.bounds(ob)
        over = max(*(rect.box[:2] - b[:2]), *(b[2:] - rect.box[2:]))
        print("KIT", ob.name, b.round(), "inside" if over <= 0 else f"OVER BY {over:.0f}", rect.box)

    def grain(self, p, radius):
        """Mesh spacing worth building at `p`: about 2.5 screen units, coarse when out of view."""
        d = np.linalg.norm(p - self.pos)
        seen = (
            abs(self.project(p) - self.size / 2) < self.size / 2 + 1.5 * radius * self.focal / d
        ).all()
        return max(0.006, 2.6 * d / self.focal) if seen else 0.1
