"""From a lit set to finished files: render passes, clean them, add the air, grade, and write.

Every picture of a scene goes through one grade, so a patch cut from the same camera matches its
background to the pixel. The outputs:

    background(job, "cell.jpg")                     the whole frame; keeps its passes for patches
    patch(job, "cellrockgone.jpg", "cell.jpg", r)   the same camera, cropped to r, feathered in
    sprite(job, "hammerui.png")                     transparent picture (icons, hand-held props)
    mask(job, "cellmask.png", objects)              white where the objects are, clear elsewhere
"""

import os
import time

import bpy
import numpy as np
from PIL import Image

from kit import files
from .mesh import noise, step
from .stage import Camera, unit

LIGHT_PASSES = "DiffDir DiffInd DiffCol GlossDir GlossInd GlossCol TransDir TransInd TransCol Emit Normal Position".split()
ALL_PASSES = ["Image"] + LIGHT_PASSES


def lap(label, last=[0.0]):
    """Prints the processor time spent since the last lap, so a slow stage shows in the log."""
    now = time.process_time()
    print(f"KIT {label}: {now - last[0]:.1f} cpu-s", flush=True)
    last[0] = now


# Rendering ---------------------------------------------------------------------------------------


def trace(job, passes, window=None, samples=None, size=None, clear_glass=False):
    """Renders the active camera and returns the named passes as float arrays (channels, h, w).

    `window` (x0, y0, x1, y1 in pixels) renders only that window of the frame."""
    scene = bpy.context.scene
    render, cycles, layer = scene.render, scene.cycles, scene.view_layers[0]
    w, h = size or job.pixels(Camera.active.size)
    render.engine, render.film_transparent = "CYCLES", True
    cycles.film_transparent_glass = clear_glass
    render.threads_mode, render.threads = "FIXED", job.threads
    render.resolution_x, render.resolution_y, render.resolution_percentage = w, h, 100
    cycles.samples = samples or job.samples
    cycles.use_denoising = cycles.use_adaptive_sampling = False
    cycles.filter_width = 1.3
    cycles.max_bounces, cycles.diffuse_bounces, cycles.glossy_bounces = 3, 2, 1
    cycles.caustics_reflective = cycles.caustics_refractive = False
    cycles.sample_clamp_indirect, cycles.light_sampling_threshold = 3, 0
    render.use_border = render.use_crop_to_border = window is not None
    if window is not None:
        x0, y0, x1, y1 = window
        render.border_min_x, render.border_max_x = (x0 + 0.25) / w, (x1 + 0.25) / w
        render.border_min_y, render.border_max_y = (h - y1 + 0.25) / h, (h - y0 + 0.25) / h
    for name in ["normal", "position", "emit"] + [
        kind + light_kind
        for kind in ("diffuse_", "glossy_", "transmission_")
        for light_kind in ("direct", "indirect", "color")
    ]:
        setattr(layer, "use_pass_" + name, True)

    scene.use_nodes = True
    nodes = scene.node_tree.nodes
    nodes.clear()
    source, sink = nodes.new("CompositorNodeRLayers"), nodes.new("CompositorNodeOutputFile")
    sink.base_path = job.scratch
    sink.format.file_format, sink.format.exr_codec, sink.format.color_mode = (
        "OPEN_EXR",
        "NONE",
        "RGBA",
    )
    tag = f"{os.getpid()}-"
    for p in passes:
        scene.node_tree.links.new(source.outputs[p], sink.file_slots.new(tag + p))
    bpy.ops.render.render()

    out = {}
    for p in passes:
        image = bpy.data.images.load(os.path.join(job.scratch, f"{tag}{p}0001.exr"))
        a = np.empty(image.size[0] * image.size[1] * 4, "f")
        image.pixels.foreach_get(a)
        a = a.reshape(image.size[1], image.size[0], 4)[::-1].transpose(2, 0, 1)
        out[p] = a[: 4 if p == "Image" else 3].copy()
        os.remove(image.filepath)
        bpy.data.images.remove(image)
    return out


# Cleaning ----------------------------------------------------------------------------------------


def blur(a, sigma):
    """A gaussian blur over the last two axes, done in the frequency domain."""
    for axis in (-2, -1):
        n, pad = a.shape[axis], int(sigma * 3) + 1
        b = np.pad(a.swapaxes(axis, -1), [(0, 0)] * (a.ndim - 1) + [(pad, pad)], "edge")
        kernel = np.exp(-2 * (np.pi * sigma * np.fft.rfftfreq(n + 2 * pad)) ** 2)
        a = np.fft.irfft(np.fft.rfft(b) * kernel, n + 2 * pad)[..., pad:-pad].swapaxes(axis, -1)
    return a.astype("f")


def smooth(light, weight, passes, rounds, bend, contrast=0):
    """An edge-avoiding a-trous filter over one lighting pass.

    The pass holds light only, no texture, so blurring it keeps the surfaces sharp. Neighbours count
    less across a change of normal (`bend`), of position and of brightness (`contrast`)."""
    h, w = light.shape[1:]
    for spread in 2 ** np.arange(rounds):
        level = np.log(blur(light.mean(0), 0.6).clip(0) + 0.02)[None] * contrast
        guide = np.concatenate(
            [passes["Normal"] * bend, passes["Position"] * np.float32(14 / spread**0.5), level]
        )
        pad = ((0, 0), (spread, spread), (spread, spread))
        g = np.pad(guide, pad, "edge")
        lit = np.pad(np.concatenate([light * weight, weight[None]]), pad, "edge")
        total = 0
        for y in (0, spread, 2 * spread):
            for x in (0, spread, 2 * spread):
                d = g[:, y : y + h, x : x + w] - guide
                near = np.exp(-np.einsum("kij,kij->ij", d, d))
                near *= (1 if x == spread else 0.6) * (1 if y == spread else 0.6)
                total = total + lit[:, y : y + h, x : x + w] * near
        light = total[:3] / total[3]
    return light


def denoise(p):
    """Debian's Cycles has no denoiser: filter the light, then multiply the colour back in. Light
    through glass is kept as traced: it is little, and filtering would smear what the glass shows.
    """
    diffuse, glossy = p["DiffCol"].mean(0) + 1e-4, p["GlossCol"].mean(0) + 1e-4
    return (
        p["DiffCol"]
        * (smooth(p["DiffDir"], diffuse, p, 2, 7, 4) + smooth(p["DiffInd"], diffuse, p, 4, 2))
        + p["GlossCol"]
        * (smooth(p["GlossDir"], glossy, p, 2, 7, 2) + smooth(p["GlossInd"], glossy, p, 3, 3))
        + p["TransCol"] * (p["TransDir"] + p["TransInd"])
        + p["Emit"]
    )


# The air -----------------------------------------------------------------------------------------


def haze(p, scale):
    """Haloes round lamps and shafts of light, integrated along each view ray to the position pass.

    Cycles' own volumes are far too blotchy at the samples we can afford."""
    eye, shape = Camera.active.pos, p["Position"].shape[1:]
    rays = p["Position"][:, ::2, ::2].transpose(1, 2, 0) - eye
    depth, rays = np.linalg.norm(rays, axis=-1), unit(rays)
    air = np.zeros((3, *depth.shape))
    for ob in bpy.context.scene.objects:
        if ob.type == "LIGHT" and ob.get("haze"):
            glow = (shaft if ob.data.type == "SPOT" else halo)(ob, eye, rays, depth)
            air += np.array(ob.data.color)[:, None, None] * glow * ob["haze"]
    air = blur(air, 1.6 * scale)
    full = [np.array(Image.fromarray(c).resize(shape[::-1], Image.BICUBIC)) for c in air]
    return np.stack(full).clip(0)


def halo(lamp, eye, rays, depth):
    to = np.array(lamp.location) - eye
    t = rays @ to
    miss = np.sqrt(to @ to - t * t + 0.02)
    return (np.arctan((depth - t) / miss) + np.arctan(t / miss)) / miss * np.exp(-miss) * 0.01


def shaft(lamp, eye, rays, depth, n=128, steps=72):
    """March through a shadow map of a narrow spot, starting where its opening is (`throw`)."""
    for ob in bpy.context.scene.objects:
        ob.hide_viewport = not ob.visible_shadow
    scene, graph = bpy.context.scene, bpy.context.evaluated_depsgraph_get()
    pos, rot = np.array(lamp.location), np.array(lamp.rotation_euler.to_matrix())
    half, start, reach = np.tan(lamp.data.spot_size / 2), lamp["throw"], np.zeros((n, n))
    for i, j in np.ndindex(n - 2, n - 2):
        d = rot @ (((i + 1.5) * 2 / n - 1) * half, ((j + 1.5) * 2 / n - 1) * half, -1)
        hit, at, *_ = scene.ray_cast(graph, pos, unit(d))
        reach[i + 1, j + 1] = (pos - at) @ rot[:, 2] if hit else 0
    for ob in bpy.context.scene.objects:
        ob.hide_viewport = False
    e, r, radius = (eye - pos) @ rot, rays @ rot, half * start * 1.3
    mid = -(r[..., :2] @ e[:2]) / (r[..., :2] ** 2).sum(-1)
    near = np.linalg.norm(e[:2] + r[..., :2] * mid[..., None], axis=-1) < radius
    total = np.zeros(depth.shape)
    r, mid, depth, (rows, cols) = r[near], mid[near], depth[near], np.nonzero(near)
    for dt in np.linspace(-radius, radius, steps):
        q = e + r * (mid + dt)[:, None]
        z, uv = -q[:, 2], q[:, :2] / -q[:, 2:] / half
        i, j = ((uv + 1) * n / 2).astype(int).clip(0, n - 1).T
        lit = (z > start - 0.3) & (z < reach[i, j]) & (mid + dt < depth)
        grain = 1 + 0.9 * noise(np.c_[uv, z * 0.02][lit], 11, 2)
        total[rows[lit], cols[lit]] += (
            np.exp((start - z[lit]) * 0.3) * step(-0.5, 0.7, z[lit] - start) * grain
        )
    return total * 2 * radius / steps * 0.01


# The grade ---------------------------------------------------------------------------------------


def grade(c, scale, exposure=1.0, frame=True):
    """The one grade of the game: exposure, bloom and vignette (whole frames only), a touch of
    desaturation, a filmic curve and a little sharpening. Takes linear (3, h, w); returns 0..255."""
    c = c * exposure
    if frame:
        y, x = np.ogrid[-1 : 1 : c.shape[1] * 1j, -1 : 1 : c.shape[2] * 1j]
        bloom = 0.12 * blur((c - 0.6).clip(0, 4), 12 * scale)
        c = (c + bloom) * (1 - 0.62 * step(0.45, 1.45, np.hypot(x, y * 0.9)))
    c = (c * 0.93 + 0.07 * c.mean(0)).clip(0)
    c = (c * (2.51 * c + 0.12) / (c * (2.43 * c + 0.75) + 0.16)).clip(0, 1) ** (1 / 2.2)
    return (c + 0.35 * (c - blur(c, 1))).clip(0, 1).transpose(1, 2, 0) * 255


# Outputs -----------------------------------------------------------------------------------------


def background(job, name, exposure=1.0):
    """Renders the whole frame of the active camera and keeps its cleaned light for patches."""
    lap("build")
    p = trace(job, ALL_PASSES)
    lap("trace")
    colour = denoise(p)
    lap("denoise")
    air = haze(p, job.scale)
    np.savez(job.passes(name), colour=colour, air=air, exposure=exposure)
    files.save(grade(colour + air, job.scale, exposure), job.path(name))
    lap("haze and grade")


def patch(job, name, base, rect, feather=14):
    """Renders only `rect` of the frame of `base` with the set as it now stands.

    The new pixels are graded inside the base's whole frame (so bloom and vignette agree), then
    faded over `feather` content units toward the base picture at the border."""
    lap("build")
    stored = np.load(job.passes(base))
    colour, air, exposure = stored["colour"].copy(), stored["air"], float(stored["exposure"])
    under = files.load(job.path(base))
    x0, y0, x1, y1 = job.pixels(rect.box)
    h, w = colour.shape[1:]
    margin = 16
    a, b = max(x0 - margin, 0), max(y0 - margin, 0)
    right, bottom = min(x1 + margin, w), min(y1 + margin, h)
    crop = np.s_[y0:y1, x0:x1]
    colour[:, b:bottom, a:right] = denoise(
        trace(job, ALL_PASSES, (a, b, right, bottom), size=(w, h))
    )
    new = grade(colour + air, job.scale, exposure)[crop]
    y, x = np.ogrid[: y1 - y0, : x1 - x0]
    edge = np.minimum(np.minimum(x, x[:, ::-1]), np.minimum(y, y[::-1]))
    fade = step(1, feather * job.scale, edge)[..., None]
    files.save(under[crop] + (new - under[crop]) * fade, job.path(name))
    seam = abs(files.load(job.path(name)) - under[crop])[edge == 0]
    print(f"KIT seam of {name}: mean {seam.mean():.2f} max {seam.max():.0f}")
    lap("patch")


def sprite(job, name, samples=None, exposure=1.0, size=None):
    """Renders the active camera on a clear ground, with more samples, as a PNG with alpha."""
    c = trace(job, ["Image"], samples=samples or job.samples * 4, size=size, clear_glass=True)[
        "Image"
    ]
    alpha = c[3].clip(0, 1)
    rgb = grade(c[:3] / np.maximum(c[3], 1e-4), job.scale, exposure, frame=False)
    files.save(np.dstack([rgb, alpha * 255]), job.path(name))
    lap("sprite")


def mask(job, name, objects):
    """White where `objects` are seen from the active camera, clear elsewhere."""
    keep = {ob.name for ob in objects} | {c.name for ob in objects for c in ob.children_recursive}
    for ob in bpy.context.scene.objects:
        if ob.type == "MESH" and ob.name not in keep:
            ob.is_holdout = True
    alpha = trace(job, ["Image"], samples=4)["Image"][3].clip(0, 1)
    files.save(np.dstack([np.full(alpha.shape + (3,), 255.0), alpha * 255]), job.path(name))
    lap("mask")
