"""`art/render look SCENE [--set KEY=VALUE ...]`: the scene as the game draws it, plainly and with
its touch areas outlined, from the drafts where there are any (or, with --final, the finished
pictures). Writes art/.cache/look/SCENE[-states].png and SCENE[-states]-areas.png."""

import os
import subprocess

from kit import layout, paths


def main(scenes, settings, final):
    if not scenes:
        raise SystemExit("look needs a scene name")
    assets = paths.ASSETS
    if not final:
        from kit.main import preview_tree

        assets = preview_tree()
    out = os.path.join(paths.CACHE, "look")
    os.makedirs(out, exist_ok=True)
    script = os.path.join(out, f"look-{os.getpid()}.play")  # several looks may run at once
    made = []
    with open(script, "w") as f:
        for scene in scenes:
            tag = scene + "".join("-" + s.replace("=", "") for s in settings)
            f.write(f"case {tag}\n")
            for s in settings:
                key, value = s.split("=", 1)
                if key == "hold":
                    f.write(f"hold {value}\n")
                else:
                    f.write(f"set {key} {value}\n")
            f.write(f"start {scene}\nwait 1500\n")
            for suffix, extra in (("", ""), ("-areas", " areas")):
                path = os.path.join(out, tag + suffix + ".png")
                f.write(f"shot {path}{extra}\n")
                made.append(path)
    subprocess.run([layout.play_binary(), "--assets", assets, script], check=False)
    os.remove(script)
    for m in made:
        print(os.path.relpath(m, paths.ROOT))
    return 0
