"""The declaration of a picture target.

    @picture("cell.jpg", scene="cell")
    def cell(job): ...

    @picture("cellstonebroken{1-3}.jpg", scene="cellbones", base="cellbones.jpg", kind="patch")
    def stonebroken(job): ...

The planner reads these decorators from the source text without importing it (the sources that
build sets only import inside Blender), so every argument must be a literal:

    outputs   file names under assets/images/; "name{1-6}.png" stands for name1.png .. name6.png
    scene     the scene that shows the pictures (its rectangles come from the game's layout)
    kind      background, patch, clip, sprite, icon, mask, flat or sheet (sorts the contact sheet
              and gives the first time estimate)
    base      a picture whose cached passes this one needs (patches); rendered first when missing
    engine    "blender" (the default) or "python" for flat pictures made with Pillow or Cairo
    final_only  the source writes its finished files itself; drafts leave it alone
"""


def picture(*outputs, **options):
    def mark(function):
        function.pictures = getattr(function, "pictures", []) + [(outputs, options)]
        return function

    return mark
