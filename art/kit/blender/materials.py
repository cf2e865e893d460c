"""Broad colour comes from the mesh's `tint`; shaders add the fine detail, for camera rays only."""
from functools import lru_cache
import bpy


class Graph:
    def __init__(self):
        self.material = bpy.data.materials.new("material")
        self.material.use_nodes = True
        self.tree = self.material.node_tree
        self.tree.nodes.clear()

    def __call__(self, kind, inputs={}, out=0, **props):
        n = self.tree.nodes.new("ShaderNode" + kind)
        for k, v in props.items():
            setattr(n, k, v)
        for k, v in inputs.items():
            if isinstance(v, bpy.types.NodeSocket):
                self.tree.links.new(v, n.inputs[k])
            else:
                n.inputs[k].default_value = v
        return n.outputs[out] if n.outputs else self.material

    def noise(self, scale, detail, rough=0.65, stretch=(1, 1, 1), warp=0):
        p = self.times(self("TexCoord", out="Object"), stretch)
        return self(
            "TexNoise",
            {"Vector": p, "Scale": scale, "Detail": detail, "Roughness": rough, "Distortion": warp},
        )

    def times(self, a, b):
        return self("VectorMath", {0: a, 1: b}, operation="MULTIPLY")

    def ramp(self, x, *stops):
        out = self("ValToRGB", {0: x})
        e = out.node.color_ramp.elements
        for i, (at, c) in enumerate(stops):
            s = e[i] if i < 2 else e.new(at)
            s.position, s.color = at, (*(c if isinstance(c, tuple) else (c,) * 3), 1)
        return out

    def finish(self, colour, mean, height, depth, rough, metal=0, order=0.3):
        tint = self("Attribute", attribute_name="tint", out="Vector")
        full = self(
            "BsdfPrincipled",
            {
                "Base Color": self.times(colour, tint),
                "Roughness": rough,
                "Metallic": metal,
                "Specular": order,
                "Normal": self("Bump", {"Height": height, "Distance": depth}),
            },
        )
        cheap = self("BsdfDiffuse", {0: self.times(tint, mean)})
        return self(
            "OutputMaterial", {0: self("MixShader", {0: self("LightPath"), 1: cheap, 2: full})}
        )


@lru_cache(None)
def stone(wet=False):
    g = Graph()
    rough = 0.7
    n = g.noise(16, 5, 0.72)
    colour = g.times(
        g.ramp(n, (0.3, (0.42, 0.38, 0.33)), (0.47, 0.9), (0.72, 1.35)),
        g.ramp(g.noise(110, 1), (0.26, 0.7), (0.42, 1), (0.75, 1.12)),
    )
    if wet:
        damp = g.noise(0.9, 4)
        rough, colour = g.ramp(damp, (0.38, 0.36), (0.54, 0.7)), g.times(
            colour, g.ramp(damp, (0.42, 0.55), (0.54, 1))
        )
    return g.finish(colour, (0.9,) * 3, g.ramp(n, (0.28, 0), (0.44, 0.6), (0.8, 1)), 0.017, rough)


@lru_cache(None)
def iron(rust=0.5):
    g = Graph()
    n, t = g.noise(22, 5, 0.75), 1 - rust
    colour = g.ramp(
        n,
        (t - 0.08, (0.17, 0.17, 0.18)),
        (t, (0.07, 0.045, 0.035)),
        (t + 0.07, (0.2, 0.07, 0.025)),
        (t + 0.2, (0.38, 0.16, 0.05)),
    )
    return g.finish(
        colour,
        (0.12, 0.08, 0.06),
        n,
        0.004,
        g.ramp(n, (t - 0.1, 0.36), (t + 0.05, 0.8)),
        g.ramp(n, (t - 0.06, 0.9), (t + 0.03, 0)),
    )


@lru_cache(None)
def wood():
    """Grain runs along the object's x axis."""
    g = Graph()
    n = g.noise(42, 4, 0.7, (0.045, 1, 1), 0.9)
    colour = g.ramp(
        n, (0.33, (0.025, 0.014, 0.008)), (0.45, (0.15, 0.08, 0.038)), (0.7, (0.33, 0.21, 0.11))
    )
    return g.finish(colour, (0.17, 0.1, 0.05), n, 0.006, 0.6)


@lru_cache(None)
def bone():
    g = Graph()
    n = g.noise(28, 5, 0.72)
    return g.finish(
        g.ramp(n, (0.3, (0.2, 0.12, 0.05)), (0.47, (0.52, 0.42, 0.27)), (0.7, (0.7, 0.63, 0.47))),
        (0.55, 0.45, 0.3),
        n,
        0.003,
        0.5,
    )


@lru_cache(None)
def plain(rough=0.6, order=0.3):
    g = Graph()
    return g(
        "OutputMaterial",
        {
            0: g(
                "BsdfPrincipled",
                {
                    "Base Color": g("Attribute", attribute_name="tint", out="Vector"),
                    "Roughness": rough,
                    "Specular": order,
                },
            )
        },
    )


@lru_cache(None)
def glow():
    g = Graph()
    g.material.cycles.sample_as_light = False
    return g(
        "OutputMaterial",
        {0: g("Emission", {0: g("Attribute", attribute_name="tint", out="Vector")})},
    )


def night():
    g = Graph()
    g.material.cycles.sample_as_light = False
    clouds = g.ramp(
        g.noise(1.1, 5, 0.6, (1, 1, 2.6), 0.4),
        (0.38, (0.012, 0.035, 0.12)),
        (0.54, (0.06, 0.15, 0.38)),
        (0.7, (0.4, 0.6, 0.95)),
    )
    return g("OutputMaterial", {0: g("Emission", {0: clouds})})


@lru_cache(None)
def glass():
    """Clear glass with a faint green edge, for lenses and bottles."""
    g = Graph()
    return g(
        "OutputMaterial",
        {
            0: g(
                "BsdfPrincipled",
                {
                    "Base Color": (0.85, 0.95, 0.9, 1),
                    "Roughness": 0.02,
                    "Transmission": 1,
                    "IOR": 1.5,
                },
            )
        },
    )


@lru_cache(None)
def paper(rough=0.75):
    """Waxed paper and card: colour from the tint, a fine fibrous bump."""
    g = Graph()
    n = g.noise(180, 3, 0.6)
    return g.finish(g.ramp(n, (0.3, 0.85), (0.7, 1.05)), (0.6, 0.3, 0.2), n, 0.0015, rough)


@lru_cache(None)
def brass():
    g = Graph()
    n = g.noise(30, 4, 0.7)
    colour = g.ramp(
        n, (0.35, (0.32, 0.2, 0.07)), (0.6, (0.62, 0.45, 0.18)), (0.8, (0.78, 0.6, 0.28))
    )
    return g.finish(colour, (0.5, 0.35, 0.12), n, 0.002, g.ramp(n, (0.3, 0.25), (0.7, 0.45)), 1)
