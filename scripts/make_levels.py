#!/usr/bin/env python3
"""Writes assets/levels: the tutorial, twenty levels and levels.json.

    scripts/make_levels.py            # rewrites the files
    scripts/make_levels.py --check    # fails when a file differs from what this script makes

Positions are metres along a straight (see levelkit.py); x runs across the track, left negative, and the
gun steers within -2..2. Gate pairs stand at +-1.35, clear of a gun that keeps to the middle, bottles at
+-1.2 or in the middle. The curve: early levels give positive gates, many bottles and low thresholds;
later ones bring negative gates (some worth shooting up), drifting gates, scarcer bottles, walls of higher
tiers and tighter bends.
"""

import argparse
import json
import pathlib
import sys

from levelkit import Level, dump, tightest_radius

ROOT = pathlib.Path(__file__).resolve().parent.parent
LEVELS = ROOT / "assets" / "levels"

F, R = "fireRate", "shootRange"
L, C, Rt = -1.35, 0.0, 1.35  # gate lanes
BL, BR = -1.2, 1.2  # bottle lanes


def look(sky, ground, track, scenery, sun=None):
    out = {"sky": sky, "ground": ground, "track": track}
    if sun:
        out["sun"] = sun
    out["scenery"] = scenery
    return out


def prop(kind, color, every, near, far, size=(0.9, 1.3), side="both", span=None):
    p = {"kind": kind, "color": color, "every": every, "near": near, "far": far, "size": list(size)}
    if side != "both":
        p["side"] = side
    if span:
        p["from"], p["to"] = span
    return p


THEMES = {
    "meadow": look("#87CEEB", "#8CCB7E", ["#F4C77D", "#E39A5B"], [
        prop("tree", "#5DBB63", 9, 9, 24, (0.9, 1.4), span=(0.12, 1.0)),
        prop("bush", "#4FA35A", 7, 8, 14, (0.7, 1.2), span=(0.12, 1.0)),
        prop("flag", "#FFD23F", 40, 7, 7.5, (1.0, 1.0), span=(0.15, 1.0)),
    ]),
    "spring": look("#8FD3F4", "#93D67F", ["#F6D58E", "#E9A765"], [
        prop("tree", "#6CC46A", 8, 9, 26, (0.9, 1.5)),
        prop("bush", "#F2A7C3", 6, 8, 12, (0.6, 1.0)),
        prop("flag", "#FFD23F", 35, 7, 7.5, (1.0, 1.0)),
    ]),
    "market": look("#FFC98B", "#C9A27E", ["#F8E1B0", "#E0B07A"], [
        prop("bowl", "#E63946", 10, 8, 14, (0.9, 1.4)),
        prop("lantern", "#FF4D4D", 12, 7.5, 9, (0.9, 1.1)),
        prop("flag", "#FFFFFF", 24, 7, 7.5, (1.0, 1.0)),
        prop("tree", "#7FB069", 16, 14, 28, (1.0, 1.5)),
    ]),
    "pines": look("#A8D8EA", "#6DA65A", ["#EFD9A5", "#C99E66"], [
        prop("pine", "#2E7D4F", 6, 9, 30, (0.9, 1.8)),
        prop("rock", "#9AA0A6", 14, 8, 16, (0.6, 1.3)),
    ]),
    "desert": look("#F9D9A8", "#E4BA78", ["#FBE9C4", "#DCA56B"], [
        prop("cactus", "#4E9F5D", 11, 8, 24, (0.8, 1.5)),
        prop("rock", "#C8734A", 13, 9, 30, (0.8, 2.0)),
    ]),
    "autumn": look("#F5D7B0", "#B98B52", ["#F7DFB0", "#D69A5E"], [
        prop("tree", "#E07B39", 8, 9, 26, (0.9, 1.5)),
        prop("tree", "#C0392B", 13, 10, 30, (0.9, 1.4)),
        prop("bush", "#D4A03A", 9, 8, 12, (0.6, 1.0)),
    ]),
    "snow": look("#BFD9EA", "#B9CDDC", ["#D9E7F1", "#A9C3D8"], [
        prop("pine", "#3C7A66", 6, 9, 30, (0.9, 1.8)),
        prop("rock", "#B8C4CE", 15, 8, 20, (0.6, 1.2)),
        prop("flag", "#E63946", 45, 7, 7.5, (1.0, 1.0)),
    ], sun="#F4F8FF"),
    "blossom": look("#FDE2E4", "#A8D5A2", ["#FBEAD1", "#EBBFA0"], [
        prop("tree", "#F4A7C0", 8, 9, 24, (0.9, 1.4)),
        prop("lantern", "#FF6B6B", 20, 7.5, 8, (0.9, 1.0)),
        prop("bush", "#7DBE7A", 9, 8, 12, (0.6, 0.9)),
    ]),
    "beach": look("#7FDBFF", "#E9C47E", ["#FFFFFF", "#7FD3DC"], [
        prop("palm", "#3FA34D", 10, 9, 22, (0.9, 1.4)),
        prop("rock", "#D9C6A5", 17, 8, 16, (0.5, 1.0)),
        prop("flag", "#FF7F50", 32, 7, 7.5, (1.0, 1.0)),
    ]),
    "volcano": look("#E8876B", "#5A3A31", ["#E9C59A", "#B9825A"], [
        prop("rock", "#3B2A26", 7, 8, 30, (0.8, 2.2)),
        prop("flag", "#FFB703", 30, 7, 7.5, (1.0, 1.0)),
    ], sun="#FFD7B0"),
    "candy": look("#D7C4F2", "#E7A3C2", ["#FFF1F7", "#F4B6CF"], [
        prop("mushroom", "#FF6FA5", 9, 8, 20, (0.8, 1.4)),
        prop("tree", "#B9E4FF", 10, 10, 26, (0.9, 1.3)),
        prop("bowl", "#8E7CC3", 18, 8, 12, (0.9, 1.2)),
    ]),
    "dusk": look("#2B2D5B", "#3E5A47", ["#E8D8B0", "#B79A6A"], [
        prop("lantern", "#FFB347", 9, 7.5, 9, (0.9, 1.1)),
        prop("bowl", "#E63946", 15, 9, 14, (1.0, 1.4)),
        prop("pine", "#24463A", 8, 12, 30, (1.0, 1.7)),
    ], sun="#B8C4FF"),
    "bamboo": look("#C7E9D0", "#7FAF5A", ["#F1E3B8", "#CFB07A"], [
        prop("bamboo", "#7CBF4B", 5, 8, 20, (0.9, 1.5)),
        prop("rock", "#8C9A86", 16, 8, 14, (0.5, 1.0)),
        prop("lantern", "#E63946", 28, 7.5, 8, (0.9, 1.0)),
    ]),
    "savannah": look("#F9E0A0", "#D8C27A", ["#F6E7C1", "#C9A063"], [
        prop("tree", "#8DA23A", 14, 10, 34, (1.0, 1.6)),
        prop("rock", "#B0895A", 12, 8, 24, (0.6, 1.4)),
        prop("bush", "#A8A445", 8, 8, 14, (0.6, 1.0)),
    ]),
    "lavender": look("#E6E0F8", "#8FB27A", ["#F7EED8", "#D6B98C"], [
        prop("bush", "#9C7BD4", 3, 8, 16, (0.6, 0.9)),
        prop("tree", "#6E9F58", 15, 12, 30, (1.0, 1.4)),
        prop("flag", "#FFFFFF", 30, 7, 7.5, (1.0, 1.0)),
    ]),
    "glacier": look("#9ED0E6", "#A6C9DC", ["#CFE6F2", "#97BCD4"], [
        prop("rock", "#B9E1F2", 8, 8, 28, (0.8, 2.0)),
        prop("pine", "#5C8F86", 10, 12, 30, (0.9, 1.5)),
    ], sun="#EEF6FF"),
    "mushroom": look("#C7E9B0", "#4F7942", ["#EAD8B1", "#C0A070"], [
        prop("mushroom", "#E63946", 7, 8, 22, (0.8, 1.6)),
        prop("mushroom", "#F4A261", 11, 9, 26, (0.7, 1.3)),
        prop("bush", "#2F6B3A", 8, 8, 12, (0.7, 1.1)),
    ]),
    "canyon": look("#F2B880", "#C1693C", ["#F3D3A8", "#D08A55"], [
        prop("rock", "#A0462B", 6, 8, 30, (0.9, 2.4)),
        prop("cactus", "#5E8C4A", 16, 8, 20, (0.8, 1.3)),
    ]),
    "sunset": look("#FF9E7A", "#E7C38F", ["#FFEBD0", "#E7A874"], [
        prop("palm", "#2F6B4F", 9, 9, 24, (0.9, 1.5)),
        prop("flag", "#FFD23F", 26, 7, 7.5, (1.0, 1.0)),
        prop("rock", "#B5835A", 18, 9, 18, (0.5, 1.1)),
    ], sun="#FFD1A8"),
    "jungle": look("#9EE0C8", "#3F8F4E", ["#EBDDB5", "#C7A573"], [
        prop("palm", "#2E8B57", 7, 9, 24, (0.9, 1.6)),
        prop("bamboo", "#8BC34A", 9, 8, 16, (0.9, 1.4)),
        prop("bush", "#1F6E43", 5, 8, 12, (0.8, 1.3)),
    ]),
    "festival": look("#FFE066", "#D9694A", ["#FFF4D6", "#F2B36B"], [
        prop("bowl", "#FFFFFF", 9, 8, 14, (1.0, 1.6)),
        prop("lantern", "#E63946", 8, 7.5, 8.5, (0.9, 1.1)),
        prop("flag", "#2EC4B6", 16, 7, 7.5, (1.0, 1.0)),
        prop("flag", "#9B5DE5", 16, 7, 7.5, (1.0, 1.0), side="left"),
    ]),
}


# --- the tutorial ---


def tutorial():
    # Steering through a pair of good gates, coins, a slide, a bad gate in the line of fire that counts up,
    # bottles to bump, a machine whose walls open, a bend, a jump pad and the finish.
    lv = Level("TutorialLevel", THEMES["meadow"])

    def a(s):
        s.gates(20, (F, 6), (R, 5))
        s.money(30, C, 8)
        s.slide(42, 60)
        s.money(45, L, 6)
        s.money(45, Rt, 6)
        s.gate(78, C, F, -3)
        s.conveyor(88, 130)
        s.bottle(92, C)
        s.bottle(104, BL)
        s.bottle(104, BR)
        s.machine(114, "left", walls((2, 0), (6, 1)))
    lv.straight(140, a)
    lv.bend(4, 24)

    def b(s):
        s.jump(12)
        s.money(34, C, 10)
    lv.straight(64, b)
    lv.finish = 0.95
    return lv


# --- the levels ---
# Each is written out: the order of its parts is its character. Helpers keep the recurring pieces short.


def walls(*settings, spacing=7.0, first=6.0):
    """Full-width walls (threshold, tier) from `first` metres after their machine, `spacing` apart: the gun
    counts one wall a second."""
    return [(t, tier, first + i * spacing) for i, (t, tier) in enumerate(settings)]


def feast(s, at, lanes, spacing=12.0):
    """The last bottles, ridden past the last machine into the head, `spacing` apart so that each can be
    filled on the way."""
    s.conveyor_to_end(at - 2)
    for i, lane in enumerate(lanes):
        x, drift = lane if isinstance(lane, tuple) else (lane, "stay")
        s.bottle(at + i * spacing, x, drift)


# The levels share a frame: a first straight of gates and bottles for a first machine, a bend, a second
# straight for a second machine with higher tiers, a bend, and the last straight: gates, then bottles for
# the head. What goes into each part is the level's own.

A, B, FINAL = 90, 80, 92  # lengths of the three straights
MIN_RADIUS = 6.5  # metres, the tightest a bend may turn
FASTER = {"defaultSpeed": 6.5}  # from Level9 on; the conveyor's platforms still ride at 6 m/s


def level1():  # all gates good, bottles everywhere, low thresholds, a long first straight
    lv = Level("Level1", THEMES["spring"])

    def a(s):
        s.money(5, C, 6)
        s.gates(16, (F, 10), (R, 8))
        s.money(24, L, 6)
        s.money(24, Rt, 6)
        s.gates(36, (F, 8), (F, 12))
        s.conveyor(46, 104)
        s.bottle(50, BL)
        s.bottle(50, BR)
        s.bottle(62, C)
        s.bottle(74, BL)
        s.bottle(74, BR)
        s.bottle(84, C)
        s.machine(90, "left", walls((3, 0), (7, 1)))
    lv.straight(110, a)
    lv.bend(4, 24, coins=[(0.25, L, 8), (0.25, Rt, 8)])

    def b(s):
        s.gates(13, (R, 10), (F, 10))
        s.money(20, L, 6)
        s.conveyor(28, 74)
        s.bottle(32, BL)
        s.bottle(41, BR)
        s.bottle(50, C)
        s.machine(58, "right", walls((6, 1), (12, 2)))
    lv.straight(B, b)
    lv.bend(-4, 24, coins=[(0.3, Rt, 10)])

    def c(s):
        s.gates(11, (F, 10), (R, 10))
        feast(s, 20, [BL, BR, C, BL, BR, BL])
    lv.straight(FINAL, c)
    return lv


def level2():  # the first bad gate, kept to one side
    lv = Level("Level2", THEMES["market"])

    def a(s):
        s.money(5, C, 6)
        s.gates(14, (F, 12), (R, -4))
        s.money(22, L, 8)
        s.conveyor(30, 84)
        s.bottle(34, C)
        s.bottle(44, BL)
        s.bottle(44, BR)
        s.bottle(54, C)
        s.machine(64, "left", walls((3, 0), (7, 1), (12, 2)))
    lv.straight(A, a)
    lv.bend(-4.5, 23, coins=[(0.2, L, 8)])

    def b(s):
        # gates down the left, bottles for the machine down the right: one or the other
        s.gate(13, L, R, 12)
        s.gate(22, L, F, 10)
        s.conveyor(11, 74)
        s.bottle(13, BR)
        s.bottle(22, BR)
        s.bottle(34, BL)
        s.bottle(45, C)
        s.machine(58, "right", walls((7, 1), (13, 2)))
    lv.straight(B, b)
    lv.bend(4.5, 23, coins=[(0.3, Rt, 8)])

    def c(s):
        s.gates(11, (F, 14), (F, -6))
        feast(s, 20, [BR, BL, C, BR, BL, BR])
    lv.straight(FINAL, c)
    return lv


def level3():  # a gate that sways, an S-bend
    lv = Level("Level3", THEMES["pines"])

    def a(s):
        s.money(5, C, 6)
        s.gate(14, 0.75, F, 12, "left")
        s.money(24, L, 6)
        s.money(24, Rt, 6)
        s.conveyor(32, 84)
        s.bottle(36, BL)
        s.bottle(45, BR)
        s.bottle(54, BL)
        s.bottle(54, BR)
        s.machine(64, "left", walls((2, 0), (5, 1), (9, 2)))
    lv.straight(A, a)
    lv.wiggle(2.5, 22, coins=[(0.15, L, 8), (0.6, Rt, 8)])

    def b(s):
        s.gates(13, (R, 10), (F, -5))
        s.conveyor(28, 74)
        s.bottle(32, C)
        s.bottle(41, BL)
        s.bottle(50, BR)
        s.machine(58, "right", walls((6, 1), (12, 2)))
    lv.straight(B, b)
    lv.bend(-4.5, 22.5)

    def c(s):
        s.gates(11, (R, 12), (F, 12))
        s.money(16, L, 6)
        feast(s, 22, [BR, BL, BR, C, BL, BR])
    lv.straight(FINAL, c)
    return lv


def level4():  # a bad gate in the line of fire, worth shooting up; a slide
    lv = Level("Level4", THEMES["desert"])

    def a(s):
        s.money(5, C, 6)
        s.gates(14, (F, 10), (R, 6))
        s.gate(28, C, F, -6)
        s.money(28, L, 6)
        s.money(28, Rt, 6)
        s.conveyor(34, 84)
        s.bottle(38, BL)
        s.bottle(47, BR)
        s.bottle(56, C)
        s.machine(64, "left", walls((3, 0), (7, 1), (12, 2)))
    lv.straight(A, a)
    lv.bend(5, 21.5)

    def b(s):
        s.slide(0, 20)
        s.money(2, L, 12)
        s.money(2, Rt, 12)
        s.gates(26, (R, 12), (R, -6))
        s.conveyor(32, 74)
        s.bottle(36, BR)
        s.bottle(45, BL)
        s.bottle(54, BR)
        s.machine(60, "right", walls((8, 2), (15, 3)))
    lv.straight(B, b)
    lv.bend(-5, 21.5, coins=[(0.3, L, 10)])

    def c(s):
        s.gates(11, (F, 12), (F, -8))
        feast(s, 20, [BL, BR, C, BL, BR, BL])
    lv.straight(FINAL, c)
    return lv


def level5():  # a drifting bottle, a jump
    lv = Level("Level5", THEMES["autumn"])

    def a(s):
        s.money(5, C, 6)
        s.gates(14, (R, 10), (F, 10))
        s.gates(28, (F, -8), (R, 12))
        s.money(28, C, 5)
        s.conveyor(34, 84)
        s.bottle(38, C)
        s.bottle(47, BR, "left")
        s.bottle(58, BL)
        s.machine(64, "right", walls((3, 0), (8, 1), (13, 2)))
    lv.straight(A, a)
    lv.bend(5, 20.5, coins=[(0.5, Rt, 8)])

    def b(s):
        s.jump(0, 520)
        s.money(16, L, 8)
        s.gates(26, (F, 12), (R, -8))
        # bottles down the left, a good gate down the right
        s.conveyor(32, 74)
        s.bottle(36, BL)
        s.bottle(45, BL)
        s.gate(40, Rt, F, 10)
        s.bottle(54, C)
        s.machine(60, "left", walls((8, 2), (16, 3)))
    lv.straight(B, b)
    lv.bend(5, 21)

    def c(s):
        s.gates(11, (F, 10), (R, 10))
        feast(s, 20, [BR, BL, BR, BL, C, BL])
    lv.straight(FINAL, c)
    return lv


def level6():  # a gate that sways into the good lane; both side gates bad in the second part
    lv = Level("Level6", THEMES["snow"])

    def a(s):
        s.money(5, C, 6)
        s.gates(14, (F, 12), (F, -6))
        s.gate(28, -0.75, R, 10, "right")
        s.conveyor(34, 84)
        s.bottle(38, BL)
        s.bottle(47, BR)
        s.bottle(56, C)
        s.machine(64, "left", walls((4, 0), (8, 1), (13, 2)))
    lv.straight(A, a)
    lv.bend(-5.5, 20, coins=[(0.2, Rt, 8)])

    def b(s):
        s.slide(0, 18)
        s.money(2, L, 10)
        s.trio(24, (F, -8), (R, 10), (R, -8))
        s.conveyor(30, 74)
        s.bottle(34, C)
        s.bottle(43, BL)
        s.bottle(52, BR)
        s.machine(60, "right", walls((9, 2), (16, 3)))
    lv.straight(B, b)
    lv.bend(-5.5, 20)

    def c(s):
        s.gates(11, (F, 14), (R, 12))
        s.money(16, Rt, 6)
        feast(s, 22, [BL, BR, BL, BR, C, BR])
    lv.straight(FINAL, c)
    return lv


def level7():  # two bad gates side by side; a wall split in two tiers
    lv = Level("Level7", THEMES["blossom"])

    def a(s):
        s.money(5, C, 6)
        s.gates(14, (F, 14), (R, 10))
        s.gates(28, (F, -10), (R, -4))
        s.money(28, C, 6)
        s.conveyor(34, 84)
        s.bottle(38, BR)
        s.bottle(47, BL)
        s.bottle(56, BR)
        # the left half of the second wall gives a lower tier for less
        s.machine(64, "left", [(3, 0, 6), (8, 1, 13, -1.0, 2.0), (12, 2, 13, 1.0, 2.0)])
    lv.straight(A, a)
    lv.bend(5.5, 19.5, coins=[(0.3, L, 8)])

    def b(s):
        s.gate(13, 0.75, F, 14, "left")
        s.gate(24, C, R, -10)
        s.money(24, Rt, 6)
        s.conveyor(30, 74)
        s.bottle(34, BL)
        s.bottle(43, BR)
        s.bottle(52, C)
        s.machine(60, "right", walls((9, 2), (17, 3)))
    lv.straight(B, b)
    lv.bend(-5.5, 19.5)

    def c(s):
        s.gates(11, (R, 12), (F, 12))
        feast(s, 20, [BR, BL, C, BR, BL, BR])
    lv.straight(FINAL, c)
    return lv


def level8():  # a bad gate that sways across the coins; a jump
    lv = Level("Level8", THEMES["beach"])

    def a(s):
        s.money(5, C, 6)
        s.gates(14, (F, 10), (R, -6))
        s.gate(28, -0.75, F, -8, "right")
        s.money(28, Rt, 8)
        s.conveyor(34, 84)
        s.bottle(38, C)
        s.bottle(47, BL, "right")
        s.bottle(58, BR)
        s.machine(64, "left", walls((4, 0), (9, 1), (14, 2)))
    lv.straight(A, a)
    lv.bend(-5.5, 18.5, coins=[(0.2, L, 8), (0.7, Rt, 8)])

    def b(s):
        s.jump(0, 540)
        s.money(14, BL, 8)
        s.money(14, BR, 8)
        s.gates(26, (R, 14), (F, -10))
        s.conveyor(32, 74)
        s.bottle(36, BR)
        s.bottle(45, BL)
        s.bottle(54, BR)
        s.machine(60, "right", walls((9, 2), (17, 3)))
    lv.straight(B, b)
    lv.bend(6, 18.5)

    def c(s):
        s.gates(11, (F, 12), (F, -12))
        feast(s, 20, [BL, BR, BL, C, BR, BL])
    lv.straight(FINAL, c)
    return lv


def level9():  # a bad gate in the middle; a bottle that drifts forward; half a wall for the top tier
    lv = Level("Level9", THEMES["volcano"], movement=FASTER)

    def a(s):
        s.money(5, C, 6)
        s.gates(14, (F, -6), (R, 10))
        s.gate(28, C, F, -12)
        s.money(28, L, 6)
        s.conveyor(34, 84)
        s.bottle(38, BL)
        s.bottle(47, BR)
        s.bottle(55, C, "forward")
        s.machine(64, "left", [(4, 0, 6), (9, 1, 13), (14, 2, 20, 1.0, 2.0)])
    lv.straight(A, a)
    lv.bend(-6, 18, coins=[(0.3, Rt, 10)])

    def b(s):
        s.gates(13, (R, 12), (R, -8))
        s.gate(24, 0.75, F, 12, "left")
        s.conveyor(30, 74)
        s.bottle(34, C)
        # two bottles down the right against a good gate down the left
        s.bottle(43, BR)
        s.bottle(52, BR)
        s.gate(47, L, R, 12)
        s.machine(60, "right", walls((10, 2), (18, 3)))
    lv.straight(B, b)
    lv.wiggle(3, 17.5)

    def c(s):
        s.gates(11, (F, 14), (R, -6))
        feast(s, 20, [BR, BL, BR, BL, C, BL])
    lv.straight(FINAL, c)
    return lv


def level10():  # the narrow way between two bad gates; a long slide of coins
    lv = Level("Level10", THEMES["candy"], movement=FASTER)

    def a(s):
        s.money(5, C, 6)
        s.gates(14, (F, 12), (R, 12))
        s.trio(28, (F, -12), (F, 6), (R, -12))
        s.conveyor(34, 84)
        s.bottle(38, BL)
        s.bottle(47, BR)
        s.bottle(56, BL)
        s.machine(64, "left", walls((4, 0), (9, 1), (14, 2)))
    lv.straight(A, a)
    lv.bend(6.5, 17, coins=[(0.2, L, 8), (0.2, Rt, 8)])

    def b(s):
        s.slide(0, 22)
        s.money(2, C, 8)
        s.money(10, L, 8)
        s.gates(24, (R, 14), (F, 14))
        s.gate(34, C, F, -14)
        s.conveyor(38, 74)
        s.bottle(42, BR)
        s.bottle(50, BL)
        s.bottle(56, C)
        s.machine(62, "right", walls((10, 2), (18, 3)))
    lv.straight(B, b)
    lv.bend(-6.5, 17)

    def c(s):
        s.gates(11, (F, 12), (R, 12))
        feast(s, 20, [BL, BR, C, BL, BR, BL])
    lv.straight(FINAL, c)
    return lv


def level11():  # bad gates open the level; the top tier on half a wall
    lv = Level("Level11", THEMES["dusk"], movement=FASTER)

    def a(s):
        s.money(5, C, 6)
        s.gate(14, C, F, -10)
        s.money(14, L, 6)
        s.money(14, Rt, 6)
        s.gates(28, (F, 12), (R, -10))
        s.conveyor(34, 84)
        s.bottle(38, BR)
        s.bottle(46, BL, "forward")
        s.bottle(56, BR)
        s.machine(64, "left", walls((4, 0), (9, 1), (15, 2)))
    lv.straight(A, a)
    lv.wiggle(3.5, 16.5, coins=[(0.5, L, 10)])

    def b(s):
        s.trio(13, (R, -8), (R, 8), (F, -8))
        s.gate(24, 0.75, F, 16, "left")
        s.conveyor(30, 74)
        s.bottle(34, BL)
        s.bottle(43, BR)
        s.bottle(52, C)
        s.machine(58, "right", [(10, 2, 6), (19, 3, 13, 1.0, 2.0)])
    lv.straight(B, b)
    lv.bend(6.5, 16.5)

    def c(s):
        s.gates(11, (F, -10), (R, 14))
        feast(s, 20, [BR, BL, BR, C, (BL, "right"), BR])
    lv.straight(FINAL, c)
    return lv


def level12():  # a swaying bad gate; a jump into a choice of gates
    lv = Level("Level12", THEMES["bamboo"], movement=FASTER)

    def a(s):
        s.money(5, C, 6)
        s.gates(14, (R, 12), (F, -8))
        s.gate(28, -0.75, F, -10, "right")
        s.money(28, Rt, 8)
        s.conveyor(34, 84)
        s.bottle(38, C)
        s.bottle(47, BL)
        s.bottle(56, BR, "left")
        s.machine(64, "right", walls((4, 0), (10, 1), (15, 2)))
    lv.straight(A, a)
    lv.bend(-7, 15.5, coins=[(0.3, L, 10)])

    def b(s):
        s.jump(0, 540)
        s.gates(20, (F, 14), (F, -14))
        s.gate(30, C, R, -12)
        s.conveyor(34, 74)
        s.bottle(38, BL)
        s.bottle(46, BR)
        s.bottle(54, BL)
        s.machine(60, "left", walls((11, 2), (19, 3)))
    lv.straight(B, b)
    lv.wiggle(3.5, 15.5)

    def c(s):
        s.gates(11, (R, 12), (F, 12))
        feast(s, 20, [BL, BR, BL, BR, (C, "forward"), BR])
    lv.straight(FINAL, c)
    return lv


def level13():  # only bad gates at the sides, a good one in the middle
    lv = Level("Level13", THEMES["savannah"], movement=FASTER)

    def a(s):
        s.money(5, C, 6)
        s.gates(14, (F, -10), (R, -6))
        s.gate(28, C, F, 14)
        s.money(28, L, 6)
        s.money(28, Rt, 6)
        s.conveyor(34, 84)
        s.bottle(38, BL)
        s.bottle(48, BR, "left")
        s.machine(62, "left", walls((4, 0), (10, 1), (15, 2)))
    lv.straight(A, a)
    lv.bend(7, 15, coins=[(0.25, Rt, 8)])

    def b(s):
        s.slide(0, 18)
        s.money(2, L, 10)
        s.gate(13, 0.75, R, 12, "left")
        s.gates(24, (F, 14), (R, -12))
        s.conveyor(30, 74)
        # a lane of bottles against a lane of gates, one of them bad until it is shot up
        s.bottle(34, BR)
        s.bottle(44, BR, "forward")
        s.gate(36, L, F, 10)
        s.gate(46, L, F, -4)
        s.bottle(54, C)
        s.machine(60, "right", walls((11, 2), (20, 3)))
    lv.straight(B, b)
    lv.bend(-7, 15)

    def c(s):
        s.gates(11, (F, 14), (F, -10))
        feast(s, 20, [BR, BL, C, BR, (BL, "right"), BR])
    lv.straight(FINAL, c)
    return lv


def level14():  # the good lane changes sides; the top tier on one half of a wall, a lower one on the other
    lv = Level("Level14", THEMES["lavender"], movement=FASTER)

    def a(s):
        s.money(5, C, 6)
        s.gates(14, (R, -10), (F, 12))
        s.gates(24, (F, 12), (R, -10))
        s.gate(34, C, F, -12)
        s.conveyor(38, 84)
        s.bottle(42, BL)
        s.bottle(50, BR, "forward")
        s.bottle(58, C)
        s.machine(62, "left", [(5, 0, 6), (10, 1, 13), (16, 2, 20, -1.0, 2.0), (20, 3, 20, 1.0, 2.0)])
    lv.straight(A, a)
    lv.wiggle(3.5, 14.5, coins=[(0.2, L, 8), (0.65, Rt, 8)])

    def b(s):
        s.gate(13, 0.75, F, 16, "left")
        s.gates(24, (R, -14), (F, -14))
        s.conveyor(30, 74)
        s.bottle(34, C)
        s.bottle(43, BL, "right")
        s.bottle(52, BR)
        s.machine(60, "right", walls((12, 2), (20, 3)))
    lv.straight(B, b)
    lv.bend(7.5, 14)

    def c(s):
        s.gates(11, (F, 12), (R, 12))
        feast(s, 20, [BL, BR, BL, (BR, "left"), C, BR])
    lv.straight(FINAL, c)
    return lv


def level15():  # two bottles only for the first machine; a forward-drifting bottle
    lv = Level("Level15", THEMES["glacier"], movement=FASTER)

    def a(s):
        s.money(5, C, 6)
        s.gate(14, C, F, -14)
        s.gates(28, (R, 14), (R, -14))
        s.money(28, C, 6)
        s.conveyor(34, 84)
        s.bottle(38, BR)
        s.bottle(50, BL, "right")
        s.machine(62, "left", walls((4, 0), (10, 1), (16, 2)))
    lv.straight(A, a)
    lv.bend(-7.5, 13.5, coins=[(0.3, Rt, 10)])

    def b(s):
        s.jump(0, 540)
        s.gates(20, (F, 14), (F, -16))
        s.gate(30, 0.75, R, -10, "left")
        s.conveyor(34, 74)
        s.bottle(38, BL)
        s.bottle(46, BR, "forward")
        s.bottle(54, C)
        s.machine(60, "right", walls((12, 2), (21, 3)))
    lv.straight(B, b)
    lv.wiggle(3.5, 13.5)

    def c(s):
        s.gates(11, (F, -12), (R, 14))
        feast(s, 20, [BR, (BL, "right"), BR, BL, C, BL])
    lv.straight(FINAL, c)
    return lv


def level16():  # three bad gates across: pick the least bad or shoot one up
    lv = Level("Level16", THEMES["mushroom"], movement=FASTER)

    def a(s):
        s.money(5, C, 6)
        s.trio(14, (F, -12), (F, -4), (R, -12))
        s.gate(28, 0.75, F, 16, "left")
        s.conveyor(34, 84)
        s.bottle(38, BL)
        s.bottle(50, BR, "left")
        s.machine(62, "right", walls((5, 0), (10, 1), (16, 2)))
    lv.straight(A, a)
    lv.bend(8, 12.5, coins=[(0.25, L, 8)])

    def b(s):
        s.slide(0, 18)
        s.money(2, Rt, 12)
        s.gates(22, (R, 14), (F, -14))
        s.gate(32, C, R, -14)
        s.conveyor(36, 74)
        s.bottle(40, (BL), "forward")
        s.bottle(50, BR)
        s.bottle(56, C)
        s.machine(62, "left", walls((12, 2), (21, 3)))
    lv.straight(B, b)
    lv.wiggle(3.5, 13)

    def c(s):
        s.gates(11, (F, 14), (F, -14))
        feast(s, 20, [BL, (BR, "left"), BL, BR, C, BR])
    lv.straight(FINAL, c)
    return lv


def level17():  # a gate that drifts forward; the top tiers on halves of one wall
    lv = Level("Level17", THEMES["canyon"], movement=FASTER)

    def a(s):
        s.money(5, C, 6)
        s.gate(14, -0.75, F, -14, "right")
        s.gates(26, (R, 14), (F, -12))
        s.gate(34, C, F, 12, "forward")
        s.conveyor(44, 84)
        s.bottle(48, BR)
        s.bottle(56, BL, "forward")
        s.machine(64, "left", [(5, 0, 6), (11, 1, 13), (17, 2, 20, 1.0, 2.0), (17, 1, 20, -1.0, 2.0)])
    lv.straight(A, a)
    lv.bend(-8, 12, coins=[(0.3, Rt, 10)])

    def b(s):
        s.gates(13, (F, -16), (R, -10))
        s.gate(24, 0.75, F, 18, "left")
        s.conveyor(30, 74)
        s.bottle(34, BR, "left")
        # gates down the left against a bottle down the right
        s.bottle(44, BR)
        s.gate(40, L, R, 12)
        s.gate(48, L, F, 12)
        s.bottle(52, C)
        s.machine(58, "right", walls((13, 2), (22, 3)))
    lv.straight(B, b)
    lv.wiggle(4, 12)

    def c(s):
        s.gates(11, (R, 14), (F, -14))
        feast(s, 20, [BR, (BL, "right"), C, BL, BR, BL])
    lv.straight(FINAL, c)
    return lv


def level18():  # a narrow good gate between two bad ones, a bad one behind it; a jump
    lv = Level("Level18", THEMES["sunset"], movement=FASTER)

    def a(s):
        s.money(5, C, 6)
        s.trio(14, (F, -14), (R, 4), (R, -14))
        s.gate(28, C, F, -16)
        s.money(28, L, 8)
        s.conveyor(34, 84)
        s.bottle(38, BL, "right")
        s.bottle(48, BR)
        s.bottle(56, C, "forward")
        s.machine(64, "left", walls((5, 0), (11, 1), (17, 2)))
    lv.straight(A, a)
    lv.wiggle(4, 11.5, coins=[(0.5, Rt, 10)])

    def b(s):
        s.jump(0, 560)
        s.gates(20, (F, 16), (R, -14))
        s.gate(30, -0.75, F, -14, "right")
        s.conveyor(34, 74)
        s.bottle(38, BR, "left")
        s.bottle(48, BL)
        s.bottle(54, BR)
        s.machine(60, "right", walls((13, 2), (22, 3)))
    lv.straight(B, b)
    lv.bend(8.5, 11)

    def c(s):
        s.gates(11, (F, 14), (R, -12))
        feast(s, 20, [(BL, "right"), BR, BL, (BR, "left"), C, BR])
    lv.straight(FINAL, c)
    return lv


def level19():  # bad gates everywhere but one; few bottles
    lv = Level("Level19", THEMES["jungle"], movement=FASTER)

    def a(s):
        s.money(5, C, 6)
        s.gate(14, C, F, -16)
        s.gates(24, (F, 16), (R, -16))
        s.gate(34, 0.75, R, -12, "left")
        s.conveyor(40, 84)
        s.bottle(44, BR, "forward")
        s.bottle(54, BL, "right")
        s.machine(62, "right", [(5, 0, 6), (11, 1, 13), (18, 2, 20, -1.0, 2.0), (22, 3, 20, 1.0, 2.0)])
    lv.straight(A, a)
    lv.bend(8.5, 10.5, coins=[(0.3, L, 10)])

    def b(s):
        s.slide(0, 16)
        s.money(2, L, 10)
        s.money(2, Rt, 10)
        s.trio(22, (R, -16), (F, 8), (F, -16))
        s.gate(32, 0.75, F, 18, "left")
        s.conveyor(36, 74)
        s.bottle(40, BL)
        s.bottle(48, BR, "left")
        s.bottle(56, C)
        s.machine(62, "left", walls((14, 2), (23, 3)))
    lv.straight(B, b)
    lv.wiggle(4, 11)

    def c(s):
        s.gates(11, (F, -14), (R, 16))
        feast(s, 20, [(BR, "left"), BL, BR, (BL, "right"), C, BL])
    lv.straight(FINAL, c)
    return lv


def level20():  # everything at once, the tightest bends
    lv = Level("Level20", THEMES["festival"], movement=FASTER)

    def a(s):
        s.money(5, C, 6)
        s.trio(14, (F, -16), (F, -8), (R, -16))
        s.gate(24, 0.75, F, 18, "left")
        s.gate(34, -0.75, R, -14, "right")
        s.conveyor(40, 84)
        s.bottle(44, BL, "right")
        s.bottle(54, BR, "forward")
        s.machine(62, "left", walls((5, 0), (12, 1), (18, 2)))
    lv.straight(A, a)
    lv.wiggle(4, 10, coins=[(0.2, L, 10), (0.7, Rt, 10)])

    def b(s):
        s.jump(0, 560)
        s.gates(20, (R, 16), (F, -16))
        s.gate(30, C, F, -16)
        s.conveyor(34, 74)
        s.bottle(38, BR, "left")
        s.bottle(46, BL, "forward")
        s.bottle(56, C)
        s.machine(62, "right", walls((14, 2), (24, 3)))
    lv.straight(B, b)
    lv.bend(-9, 9.5)

    def c(s):
        s.gates(11, (F, 16), (R, -16))
        feast(s, 20, [(BL, "right"), (BR, "left"), (C, "forward"), BL, BR, BL])
    lv.straight(FINAL, c)
    return lv


LEVELS_IN_ORDER = [tutorial] + [globals()[f"level{i}"] for i in range(1, 21)]


def build(write):
    names = []
    ok = True
    for make in LEVELS_IN_ORDER:
        lv = make()
        data, length = lv.to_json()
        # Tighter, the track's inner edge folds over and the camera swings round too fast to follow.
        if tightest_radius(lv.points) < MIN_RADIUS:
            raise ValueError(f"{lv.name}: a bend tighter than {MIN_RADIUS} m")
        text = dump(data)
        path = LEVELS / f"{lv.name}.json"
        names.append((lv.name, "Tutorial" if make is tutorial else "Default", length))
        if write:
            path.write_text(text)
        elif not path.exists() or path.read_text() != text:
            print(f"{path} differs from what {pathlib.Path(__file__).name} makes", file=sys.stderr)
            ok = False
    listing = {"levels": [{"scene": n, "types": [t]} for n, t, _ in names]}
    text = "{\n  \"levels\": [\n" + ",\n".join("    " + json.dumps(e) for e in listing["levels"]) + "\n  ]\n}\n"
    path = LEVELS / "levels.json"
    if write:
        path.write_text(text)
    elif path.read_text() != text:
        print(f"{path} differs", file=sys.stderr)
        ok = False
    for n, _, length in names:
        print(f"{n:14s} {length:6.1f} m")
    return ok


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="compare instead of writing")
    args = parser.parse_args()
    sys.exit(0 if build(not args.check) else 1)


if __name__ == "__main__":
    main()
