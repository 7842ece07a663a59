#!/usr/bin/env python3
"""Writes the FMX twin of a VCL gallery form: gallery.fmx from gallery.form.

    examples/gallery/fmx-from-vcl.py examples/gallery/gallery.form > examples/gallery/gallery.fmx

The controls keep their properties; their place and size become the FMX spellings
(Position.X, Position.Y, Width and Height as Singles, after the control's own properties), the
form's size its client size and its colour its fill. The FMX host's quality starts at 2, so a
control that the VCL form leaves at 1 states it, and the two pictures agree.
"""

import sys

GEOMETRY = ("Left", "Top", "Width", "Height")


def fmx_float(text):
    return "%.18f" % float(text)


def convert(lines):
    out = []
    depth = 0
    stack = []  # per open object: its geometry and whether it set a quality
    for line in lines:
        stripped = line.strip()
        indent = line[: len(line) - len(line.lstrip())]
        if stripped.startswith("object "):
            close_properties(out, stack, indent)
            stack.append({"geometry": {}, "quality": False, "indent": indent + "  ", "open": True})
            depth += 1
            out.append(line)
            continue
        if stripped == "end":
            close_properties(out, stack, indent + "  ")
            stack.pop()
            depth -= 1
            out.append(line)
            continue
        name = stripped.split(" = ", 1)[0] if " = " in stripped else None
        if stack and stack[-1]["open"] and name in GEOMETRY:
            stack[-1]["geometry"][name] = stripped.split(" = ", 1)[1]
            continue
        if stack and name == "Quality":
            stack[-1]["quality"] = True
        if depth == 1 and name == "Color":
            out.append(indent + "Fill.Color = " + stripped.split(" = ", 1)[1])
            continue
        out.append(line)
    return out


def close_properties(out, stack, indent):
    """Writes what an object held back once its own properties end."""
    if not stack or not stack[-1]["open"]:
        return
    frame = stack[-1]
    frame["open"] = False
    geometry = frame["geometry"]
    if len(stack) == 1:
        for vcl, fmx in (("Height", "ClientHeight"), ("Width", "ClientWidth")):
            if vcl in geometry:
                out.append(frame["indent"] + fmx + " = " + geometry[vcl])
        return
    if not frame["quality"]:
        out.append(frame["indent"] + "Quality = 1")
    for vcl, fmx in (("Height", "Height"), ("Left", "Position.X"), ("Top", "Position.Y"), ("Width", "Width")):
        if vcl in geometry:
            out.append(frame["indent"] + fmx + " = " + fmx_float(geometry[vcl]))


def main():
    with open(sys.argv[1], encoding="utf-8") as form:
        lines = form.read().splitlines()
    sys.stdout.write("\n".join(convert(lines)) + "\n")


if __name__ == "__main__":
    main()
