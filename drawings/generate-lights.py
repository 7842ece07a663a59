#!/usr/bin/env python3
"""Writes TrafficLightSVG.svg and CubeLightSVG.svg beside this script.

Both drawings show the same lamp cell: a front housing plate, the lamp with its overlay and
ring, the decoration placed over the lamp, and the frame behind. The shapes and gradients of
that cell are written here once, so the two lights stay alike. Run it after changing either:

    python3 drawings/generate-lights.py
"""

import math
import os
import sys

# Leaves no cache of the shared module among the drawings.
sys.dont_write_bytecode = True
from svgtext import num, stops  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))

# The lamp cell, about the lamp's centre.
LAMP_RADIUS = 78
RING_WIDTH = 5
PLATE_HALF_WIDTH = 100
PLATE_HALF_HEIGHT = 95
PLATE_CORNER = 22
# The decoration's 100 by 100 box, centred on the lamp and scaled to fit inside it.
DECORATION_SCALE = 0.96

LAMPS = [
    # name, lit colour
    ("Red", "#ff0000"),
    ("Yellow", "#d5d600"),
    ("Green", "#00e400"),
]


def circle_path(cx, cy, r):
    """A full circle as a path: two half arcs, clockwise from the left."""
    return (f"M {num(cx - r)},{num(cy)} A {num(r)},{num(r)} 0 0 1 {num(cx + r)},{num(cy)} "
            f"A {num(r)},{num(r)} 0 0 1 {num(cx - r)},{num(cy)} Z")


def rounded_rect_path(x, y, w, h, r):
    return (f"M {num(x + r)},{num(y)} H {num(x + w - r)} A {num(r)},{num(r)} 0 0 1 {num(x + w)},{num(y + r)} "
            f"V {num(y + h - r)} A {num(r)},{num(r)} 0 0 1 {num(x + w - r)},{num(y + h)} H {num(x + r)} "
            f"A {num(r)},{num(r)} 0 0 1 {num(x)},{num(y + h - r)} V {num(y + r)} "
            f"A {num(r)},{num(r)} 0 0 1 {num(x + r)},{num(y)} Z")


# The frame: dark at its left edge, its own colour across, a bright rim on the right. The
# frame colour is read from stop 2 and re-tinted about stop 3.
FRAME_STOPS = [(0, "#000000", None), (0.1, "#2a2a2a", None), (0.5, "#2a2a2a", None), (0.86, "#292929", None),
               (1, "#b1b1b1", None)]


def shared_gradients():
    """The frame and the two overlays laid over the lamps: the lit look and the unlit look."""
    return f"""    <linearGradient id="linearGradientFrame" x1="0" y1="0" x2="1" y2="0">{stops(FRAME_STOPS)}</linearGradient>
    <radialGradient id="GradientShine" cx="0.5" cy="0.5" r="0.5" fx="0.36" fy="0.3">{stops([
        (0, "#ffffff", 0.9), (0.22, "#ffffff", 0.45), (0.55, "#ffffff", 0), (0.82, "#000000", 0.08),
        (1, "#000000", 0.5)])}</radialGradient>
    <radialGradient id="GradientDim" cx="0.5" cy="0.5" r="0.5" fx="0.36" fy="0.3">{stops([
        (0, "#ffffff", 0.3), (0.25, "#ffffff", 0.08), (0.55, "#000000", 0.1), (1, "#000000", 0.75)])}</radialGradient>
    <radialGradient id="GradientPlate" cx="0.5" cy="0.5" r="0.5">{stops([
        (0.78, "#000000", 0), (0.86, "#000000", 0.55), (1, "#000000", 0)])}</radialGradient>
    <linearGradient id="GradientPlateEdge" x1="0" y1="0" x2="0" y2="1">{stops([
        (0, "#ffffff", 0.22), (0.12, "#ffffff", 0), (0.9, "#000000", 0), (1, "#000000", 0.35)])}</linearGradient>"""


def front_housing():
    """The plate each lamp sits in; its colour is the group's, a bevel and the lamp's socket
    shading lie over it."""
    w, h = PLATE_HALF_WIDTH, PLATE_HALF_HEIGHT
    plate = rounded_rect_path(-w, -h, 2 * w, 2 * h, PLATE_CORNER)
    socket = circle_path(0, 0, LAMP_RADIUS + 16)
    return f"""    <g id="FrontHousing" fill="#242424">
      <path d="{plate}"/>
      <g id="FrontHousingShading">
        <path d="{plate}" fill="url(#GradientPlateEdge)"/>
        <path d="{socket}" fill="url(#GradientPlate)"/>
      </g>
    </g>"""


def lamp_assembly(name, colour, cx, cy):
    """The lamp, its overlay and its ring, in the order they paint."""
    disc = circle_path(cx, cy, LAMP_RADIUS)
    return f"""    <g id="Assembly{name}">
      <path id="{name}Light" d="{disc}" fill="{colour}"/>
      <path id="{name}LightShine" d="{disc}" fill="url(#GradientShine)"/>
      <circle cx="{num(cx)}" cy="{num(cy)}" r="{num(LAMP_RADIUS)}" fill="none" stroke="#0c0c0c" stroke-width="{RING_WIDTH}"/>
    </g>"""


def decoration_use(name, cx, cy):
    side = 100 * DECORATION_SCALE
    return (f'    <use id="useDecoration{name}" href="#Decoration{name}" '
            f'transform="translate({num(cx - side / 2)},{num(cy - side / 2)}) scale({num(DECORATION_SCALE)})"/>')


def decoration_path(name):
    # Empty: the instrument puts the chosen shape in.
    return f'    <path id="Decoration{name}" d=""/>'


def write(name, text):
    with open(os.path.join(HERE, name), "w", encoding="utf-8", newline="\n") as out:
        out.write(text)


# ---- The traffic light ------------------------------------------------------------------

VIEW_WIDTH = 583.92
VIEW_HEIGHT = 686.42
CX = VIEW_WIDTH / 2
FRAME_TOP = 66
FRAME_HALF_WIDTH = 120
FRAME_HEIGHT = 612
LAMP_SPACING = 202
LAMP_TOP = FRAME_TOP + 106
# The hoods reach out this far from the lamp's centre.
HOOD_REACH = 238


def left_hood_path():
    """A slim fin that leaves the plate's left side and sweeps out to a round tip: a full
    upper edge, a hollow lower one."""
    root_x = -PLATE_HALF_WIDTH + 6
    top, bottom = -PLATE_HALF_HEIGHT + 8, PLATE_HALF_HEIGHT - 70
    tip_x, tip_y, tip_r = -HOOD_REACH, -6, 7
    return (f"M {num(root_x)},{num(top)} "
            f"C {num(root_x - 90)},{num(top)} {num(tip_x + 20)},{num(tip_y - 44)} {num(tip_x + 2)},{num(tip_y - tip_r)} "
            f"A {num(tip_r)},{num(tip_r)} 0 0 0 {num(tip_x + 6)},{num(tip_y + tip_r)} "
            f"C {num(tip_x + 56)},{num(tip_y + 6)} {num(root_x - 44)},{num(bottom)} {num(root_x)},{num(bottom)} Z")


def left_hood_highlight():
    """A light band along the fin's upper edge."""
    root_x = -PLATE_HALF_WIDTH + 6
    top = -PLATE_HALF_HEIGHT + 8
    tip_x, tip_y = -HOOD_REACH, -6
    return (f"M {num(root_x)},{num(top + 3)} "
            f"C {num(root_x - 88)},{num(top + 3)} {num(tip_x + 22)},{num(tip_y - 40)} {num(tip_x + 6)},{num(tip_y - 5)} "
            f"C {num(tip_x + 34)},{num(tip_y - 32)} {num(root_x - 74)},{num(top + 15)} {num(root_x)},{num(top + 14)} Z")


def side_housing(side, hood_id, gradient):
    """A hood with the bracket that holds it; the right one is the left one mirrored."""
    bracket = rounded_rect_path(-PLATE_HALF_WIDTH - 14, -46, 22, 92, 6)
    mirror = ' transform="scale(-1,1)"' if side == "Right" else ""
    return f"""    <g id="{side}Housing" fill="#242424"{mirror}>
      <path d="{bracket}"/>
      <path id="{hood_id}" d="{left_hood_path()}" fill="url(#{gradient})" stroke="#050505" stroke-width="2"/>
      <g id="{side}HoodHighlight">
        <path d="{left_hood_highlight()}" fill="#ffffff" fill-opacity="0.18"/>
      </g>
    </g>"""


def left_shadow_path(cx, cy):
    """A crescent the left hood throws over the plate and the lamp's left rim."""
    outer, inner, shift = LAMP_RADIUS + 14, LAMP_RADIUS + 2, 14
    # Between the circle about the lamp's centre and a smaller one moved right, from one
    # point where they meet to the other.
    d = shift
    x = (d * d + outer * outer - inner * inner) / (2 * d)
    h = math.sqrt(max(outer * outer - x * x, 0))
    p_top = (cx + x, cy - h)
    p_bottom = (cx + x, cy + h)
    return (f"M {num(p_top[0])},{num(p_top[1])} A {num(outer)},{num(outer)} 0 1 0 {num(p_bottom[0])},{num(p_bottom[1])} "
            f"A {num(inner)},{num(inner)} 0 1 1 {num(p_top[0])},{num(p_top[1])} Z")


def traffic_light():
    left = CX - FRAME_HALF_WIDTH
    lamp_ys = [LAMP_TOP + i * LAMP_SPACING for i in range(3)]
    dome_half = PLATE_HALF_WIDTH
    dome_base = FRAME_TOP + 34
    dome = (f"M {num(CX - dome_half)},{num(dome_base)} V {num(FRAME_TOP + 10)} "
            f"A {num(dome_half)},{num(FRAME_TOP - 6)} 0 0 1 {num(CX + dome_half)},{num(FRAME_TOP + 10)} "
            f"V {num(dome_base)} Z")
    frame = (f'<rect id="Frame" x="{num(left)}" y="{FRAME_TOP}" width="{2 * FRAME_HALF_WIDTH}" height="{FRAME_HEIGHT}" '
             f'rx="26" fill="url(#linearGradientFrame)" stroke="#000000" stroke-width="3"/>')
    uses = []
    for (name, _), y in zip(LAMPS, lamp_ys):
        for part in ("Front", "Left", "Right"):
            uses.append(f'  <use id="use{name}{part}Housing" href="#{part}Housing" transform="translate({num(CX)},{num(y)})"/>')
    assemblies = "\n".join(lamp_assembly(name, colour, CX, y) for (name, colour), y in zip(LAMPS, lamp_ys))
    decorations = "\n".join(decoration_use(name, CX, y) for (name, _), y in zip(LAMPS, lamp_ys))
    shadows = "\n".join(f'    <path id="{name}LeftShadow" d="{left_shadow_path(CX, y)}"/>'
                        for (name, _), y in zip(LAMPS, lamp_ys))
    housing_stops = stops([(0, "#929292", None), (0.32, "#242424", None), (1, "#000000", None)])
    return f"""<?xml version="1.0" encoding="UTF-8"?>
<!-- Written by generate-lights.py; edit the script, not this file.
     A three-lamp traffic light: dome, frame, and per lamp a front housing with two side hoods,
     the lamps between the cached layers, the decorations and the hoods' shadows over them. -->
<svg xmlns="http://www.w3.org/2000/svg" width="696" height="644" viewBox="0 0 {num(VIEW_WIDTH)} {num(VIEW_HEIGHT)}" preserveAspectRatio="xMidYMid">
  <defs>
{shared_gradients()}
    <radialGradient id="radialGradientDome" cx="0.5" cy="0.8" r="0.7" fx="0.4" fy="0.25">{stops([
        (0, "#c6c6c6", None), (0.5, "#393939", None), (1, "#000000", None)])}</radialGradient>
    <linearGradient id="linearGradientHousing">{housing_stops}</linearGradient>
    <linearGradient id="GradientLeftHousing" href="#linearGradientHousing" x1="0.95" y1="0" x2="0.2" y2="1"/>
    <linearGradient id="GradientRightHousing" href="#linearGradientHousing" x1="0.95" y1="0" x2="0.2" y2="1"/>
{front_housing()}
{side_housing("Right", "RightHood", "GradientRightHousing")}
{side_housing("Left", "LeftHood", "GradientLeftHousing")}
{decoration_path("Red")}
{decoration_path("Yellow")}
{decoration_path("Green")}
  </defs>
  <path id="TopDome" d="{dome}" fill="url(#radialGradientDome)" stroke="#000000" stroke-width="3"/>
  {frame}
{chr(10).join(uses)}
  <g id="Lights">
{assemblies}
  </g>
  <g id="Decorations" fill="#ffffff" stroke="#000000" stroke-width="1.5" opacity="0.5">
{decorations}
  </g>
  <g fill="#000000" opacity="0.25">
{shadows}
  </g>
</svg>
"""


# ---- The cube light ---------------------------------------------------------------------

# Written as they stand: the root size is part of the drawing's contract.
CUBE_WIDTH_TEXT, CUBE_HEIGHT_TEXT = "236.07001", "222.84462"
CUBE_WIDTH, CUBE_HEIGHT = float(CUBE_WIDTH_TEXT), float(CUBE_HEIGHT_TEXT)


def cube_light():
    cx, cy = CUBE_WIDTH / 2, CUBE_HEIGHT / 2
    inset = 3
    return f"""<?xml version="1.0" encoding="UTF-8"?>
<!-- Written by generate-lights.py; edit the script, not this file.
     One lamp in a square housing behind a frame: the traffic light's red lamp cell. -->
<svg xmlns="http://www.w3.org/2000/svg" width="{CUBE_WIDTH_TEXT}" height="{CUBE_HEIGHT_TEXT}" preserveAspectRatio="xMidYMid">
  <defs>
{shared_gradients()}
{front_housing()}
{decoration_path("Red")}
  </defs>
  <rect id="Frame" x="{inset}" y="{inset}" width="{num(CUBE_WIDTH - 2 * inset)}" height="{num(CUBE_HEIGHT - 2 * inset)}" rx="20" fill="url(#linearGradientFrame)" stroke="#000000" stroke-width="3"/>
  <use id="useRedFrontHousing" href="#FrontHousing" transform="translate({num(cx)},{num(cy)})"/>
  <g id="Lights">
{lamp_assembly("Red", "#ff0000", cx, cy)}
  </g>
  <g id="Decorations" fill="#ffffff" opacity="0.5">
{decoration_use("Red", cx, cy)}
  </g>
</svg>
"""


if __name__ == "__main__":
    write("TrafficLightSVG.svg", traffic_light())
    write("CubeLightSVG.svg", cube_light())
