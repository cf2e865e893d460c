"""Thornvault's picture kit: everything the art sources share.

The planner (`art/render`) runs on Debian's Python; `kit.blender` runs inside Blender. Both read the
same catalogue of pictures, declared in the sources with `@picture(...)`.
"""
