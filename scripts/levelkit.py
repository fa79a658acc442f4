"""Building blocks of the level files in assets/levels: a track made of straights and bends, the objects
placed along its straights in metres, and the JSON the game reads.

The game's track is a uniform Catmull-Rom spline measured by chords (32 samples a segment); this module
measures it the same way, so a position given in metres along a straight lands on the same percent in the
game. Track objects stand only where the track runs straight along +z at x = 0; the builder checks that
every object (and its drift) stays clear of the bends' influence, so a level that builds here loads there.
"""

import json
import math

SAMPLES_PER_SEGMENT = 32
POINT_SPACING = 5.0  # metres between points, on straights as in bends (the spline takes even spacing best)
LANE_X = -2.15
GATE_WIDTH, GATE_DEPTH = 1.8, 0.4
BOTTLE_WIDTH = 0.9
WALL_DEPTH = 0.3
MACHINE_LENGTH = 2.4
GATE_DRIFT_ALONG = 5.0
BOTTLE_DRIFT_ALONG = 2.0
MONEY_SPACING = 1.0 / 1.5
END_RUN_OUT = 4.0  # metres of track past the end-game start


def _control(points, i):
    n = len(points)
    if i < 0:
        a, b, c = points[0], points[1], points[2]
        return tuple(3 * a[k] - 3 * b[k] + c[k] for k in range(3))
    if i >= n:
        a, b, c = points[n - 1], points[n - 2], points[n - 3]
        return tuple(3 * a[k] - 3 * b[k] + c[k] for k in range(3))
    return points[i]


def _curve(points, t):
    segments = len(points) - 1
    i = min(max(int(math.floor(t)), 0), segments - 1)
    u = min(max(t - i, 0.0), 1.0)
    p0, p1, p2, p3 = (_control(points, j) for j in (i - 1, i, i + 1, i + 2))
    out = []
    for k in range(3):
        a = 2 * p1[k]
        b = p2[k] - p0[k]
        c = 2 * p0[k] - 5 * p1[k] + 4 * p2[k] - p3[k]
        d = -p0[k] + 3 * p1[k] - 3 * p2[k] + p3[k]
        out.append(0.5 * (a + b * u + c * u * u + d * u * u * u))
    return tuple(out)


class Level:
    def __init__(self, name, look, movement=None, clamp=None):
        self.name = name
        self.look = look
        self.movement = movement
        self.clamp = clamp
        self.points = [(0.0, 0.0, 0.0)]
        self.z = 0.0
        # Straight stretches: (first point index, z of that point, z where objects may start, z where they
        # must end). Filled as the track grows; objects are kept in metres of z until the end.
        self.straights = []
        self.objects = []  # (kind, dict) with "z" (and "z2" for spans)
        self.finish = False
        self._lanes = []

    # --- the track ---

    def straight(self, length, place=None):
        """A straight of `length` metres along +z at x = 0. `place(s)` is called with a Stretch whose
        positions are metres from the straight's start."""
        steps = max(1, round(length / POINT_SPACING))
        start_index = len(self.points) - 1
        start_z = self.z
        for i in range(1, steps + 1):
            self.points.append((0.0, 0.0, start_z + length * i / steps))
        self.z = start_z + length
        stretch = Stretch(self, start_index, start_z, length)
        self.straights.append(stretch)
        if place:
            place(stretch)
        return stretch

    def bend(self, dx, radius, coins=()):
        """A detour that swings out to x = dx and back to x = 0, nowhere tighter than `radius` metres (a
        cosine bump). `coins`: (share of the bend's length, offset, count) rows laid along it."""
        length = math.sqrt(2 * math.pi ** 2 * abs(dx) * radius)
        self._curve(lambda u: dx * (1 - math.cos(2 * math.pi * u)) / 2, length, coins)

    def wiggle(self, dx, radius, coins=()):
        """An S: a bump out to x = dx, then one out to -dx, each nowhere tighter than `radius`."""
        length = 2 * math.sqrt(2 * math.pi ** 2 * abs(dx) * radius)
        self._curve(lambda u: math.copysign(dx * (1 - math.cos(4 * math.pi * u)) / 2, 0.5 - u), length, coins)

    def _curve(self, shape, length, coins):
        first = len(self.points) - 1
        n = max(4, round(length / POINT_SPACING))
        for i in range(1, n):
            self.points.append((shape(i / n), 0.0, self.z + length * i / n))
        self.z += length
        self.points.append((0.0, 0.0, self.z))
        last = len(self.points) - 1
        for share, x, count in coins:
            self.objects.append(("bendMoney", {"first": first, "last": last, "share": share, "x": x,
                                               "count": count}))

    # --- output ---

    def _percent_of(self, z, lengths):
        """Percent of the point at z on a straight (every object stands on one)."""
        for s in self.straights:
            if s.start_z - 1e-6 <= z <= s.start_z + s.length + 1e-6:
                return (lengths[s.start_index] + (z - s.start_z)) / lengths[-1]
        raise ValueError(f"{self.name}: z = {z} is not on a straight")

    def _check_on_straight(self, what, z0, z1):
        for s in self.straights:
            lo, hi = s.safe_range(self)
            if lo - 1e-6 <= z0 and z1 <= hi + 1e-6:
                return
        ranges = ", ".join(f"{lo:.1f}-{hi:.1f}" for lo, hi in (s.safe_range(self) for s in self.straights))
        raise ValueError(f"{self.name}: {what} from z = {z0:.2f} to {z1:.2f} is not on straight track "
                         f"(straight without bends: {ranges})")

    def to_json(self):
        pts = self.points
        lengths = [0.0]  # arc length at each point, measured as the game measures it
        acc = 0.0
        prev = pts[0]
        for seg in range(len(pts) - 1):
            for s in range(1, SAMPLES_PER_SEGMENT + 1):
                p = _curve(pts, seg + s / SAMPLES_PER_SEGMENT)
                acc += math.dist(prev, p)
                prev = p
            lengths.append(acc)
        total = lengths[-1]

        def pc(z):
            return round(self._percent_of(z, lengths), 6)

        def pc_dist(d):
            return round(d / total, 6)

        items = [{"kind": "ground", "from": 0.0, "to": 1.0, "width": 8}]
        track_objects = []
        money = []
        for kind, o in self.objects:
            if kind == "gate":
                along = GATE_DRIFT_ALONG if o["drift"] in ("forward", "backward") else 0.0
                z0 = o["z"] - GATE_DEPTH / 2 - (along if o["drift"] == "backward" else 0.0)
                z1 = o["z"] + GATE_DEPTH / 2 + (along if o["drift"] == "forward" else 0.0)
                self._check_on_straight("a gate", z0, z1)
                entry = {"kind": "gate", "stat": o["stat"], "value": o["value"], "percent": pc(o["z"]),
                         "offset": [o["x"], 0]}
                if o["drift"] != "stay":
                    entry["drift"] = o["drift"]
                track_objects.append(entry)
            elif kind == "bottle":
                along = BOTTLE_DRIFT_ALONG if o["drift"] in ("forward", "backward") else 0.0
                z0 = o["z"] - BOTTLE_WIDTH / 2 - (along if o["drift"] == "backward" else 0.0)
                z1 = o["z"] + BOTTLE_WIDTH / 2 + (along if o["drift"] == "forward" else 0.0)
                self._check_on_straight("a bottle", z0, z1)
                entry = {"kind": "bottle", "percent": pc(o["z"]), "offset": [o["x"], 0]}
                if o["drift"] != "stay":
                    entry["drift"] = o["drift"]
                track_objects.append(entry)
            elif kind == "machine":
                self._check_on_straight("a machine", o["z"] - MACHINE_LENGTH / 2, o["z"] + MACHINE_LENGTH / 2)
                walls = []
                for w in o["walls"]:
                    self._check_on_straight("a wall", w["z"], w["z"])
                    wall = {"threshold": w["threshold"], "tier": w["tier"], "percent": pc(w["z"])}
                    if w.get("x") is not None:
                        wall["offset"] = w["x"]
                    if w.get("width") is not None:
                        wall["width"] = w["width"]
                    walls.append(wall)
                track_objects.append({"kind": "machine", "side": o["side"], "percent": pc(o["z"]),
                                      "walls": walls})
            elif kind == "conveyor":
                self._check_on_straight("a conveyor", o["z"], o["z2"])
                track_objects.append({"kind": "conveyor", "from": pc(o["z"]), "to": pc(o["z2"])})
            elif kind == "money":
                money.append({"percent": pc(o["z"]), "offset": o["x"], "count": o["count"]})
            elif kind == "bendMoney":
                d = lengths[o["first"]] + o["share"] * (lengths[o["last"]] - lengths[o["first"]])
                money.append({"percent": pc_dist(d), "offset": o["x"], "count": o["count"]})
            elif kind == "slide":
                items.append({"kind": "slideArea", "from": pc(o["z"]), "to": pc(o["z2"])})
            elif kind == "jump":
                items.append({"kind": "jumpPad", "percent": pc(o["z"]), "offset": [0, 0],
                              "force": o["force"]})
        out = {"name": self.name, "version": 1}
        out["track"] = {"points": [[round(c, 3) for c in p] for p in pts], "start": 0.0}
        if self.finish:
            items.append({"kind": "finish", "percent": self.finish})
        out["items"] = items
        if self.movement:
            out["movement"] = self.movement
        if self.clamp:
            out["clamp"] = self.clamp
        out["trackObjects"] = track_objects
        if not self.finish:
            out["endGame"] = {"percent": pc_dist(total - END_RUN_OUT)}
        out["money"] = money
        out["look"] = self.look
        return out, total


class Stretch:
    """A straight of the track; positions are metres from its start, x across (left is negative)."""

    def __init__(self, level, start_index, start_z, length):
        self.level = level
        self.start_index = start_index
        self.start_z = start_z
        self.length = length

    def safe_range(self, level):
        # A segment next to a bend is curved: keep one point's spacing clear at a bend-side end.
        steps = max(1, round(self.length / POINT_SPACING))
        spacing = self.length / steps
        lo = self.start_z
        hi = self.start_z + self.length
        pts = level.points
        first = self.start_index
        last = first + steps
        if first > 0 and abs(pts[first - 1][0]) + abs(pts[first - 1][1]) > 1e-9:
            lo += spacing
        if last + 1 < len(pts) and abs(pts[last + 1][0]) + abs(pts[last + 1][1]) > 1e-9:
            hi -= spacing
        return lo, hi

    def _z(self, at):
        return self.start_z + at

    def gate(self, at, x, stat, value, drift="stay"):
        self.level.objects.append(("gate", {"z": self._z(at), "x": x, "stat": stat, "value": value,
                                            "drift": drift}))

    def gates(self, at, left, right, gap=1.35):
        """A pair across the track: (stat, value[, drift]) on the left and on the right."""
        for x, g in ((-gap, left), (gap, right)):
            if g:
                self.gate(at, x, *g)

    def trio(self, at, left, middle, right, gap=1.9):
        """Three gates across the track."""
        for x, g in ((-gap, left), (0.0, middle), (gap, right)):
            self.gate(at, x, *g)

    def bottle(self, at, x=0.0, drift="stay"):
        self.level.objects.append(("bottle", {"z": self._z(at), "x": x, "drift": drift}))

    def machine(self, at, side, walls):
        """walls: (threshold, tier, metres after the machine[, x, width])."""
        ws = []
        for w in walls:
            wall = {"threshold": w[0], "tier": w[1], "z": self._z(at + w[2])}
            if len(w) > 3:
                wall["x"], wall["width"] = w[3], w[4]
            ws.append(wall)
        self.level.objects.append(("machine", {"z": self._z(at), "side": side, "walls": ws}))

    def conveyor(self, frm, to):
        self.level.objects.append(("conveyor", {"z": self._z(frm), "z2": self._z(to)}))

    def conveyor_to_end(self, frm):
        self.level.objects.append(("conveyor", {"z": self._z(frm), "z2": self._z(self.length)}))

    def money(self, at, x, count):
        self.level.objects.append(("money", {"z": self._z(at), "x": x, "count": count}))

    def slide(self, frm, to):
        self.level.objects.append(("slide", {"z": self._z(frm), "z2": self._z(to)}))

    def jump(self, at, force=500):
        self.level.objects.append(("jump", {"z": self._z(at), "force": force}))


def dump(obj):
    """JSON with one track object, item or money row a line, as the hand-written files were."""
    lines = ["{"]
    keys = list(obj.keys())
    for i, key in enumerate(keys):
        value = obj[key]
        comma = "," if i + 1 < len(keys) else ""
        if isinstance(value, list) and value and isinstance(value[0], dict):
            lines.append(f'  "{key}": [')
            for j, item in enumerate(value):
                c = "," if j + 1 < len(value) else ""
                lines.append("    " + json.dumps(item) + c)
            lines.append("  ]" + comma)
        elif key == "track":
            lines.append('  "track": {')
            lines.append('    "points": [')
            pts = value["points"]
            for j, p in enumerate(pts):
                c = "," if j + 1 < len(pts) else ""
                lines.append("      " + json.dumps(p) + c)
            lines.append("    ],")
            lines.append(f'    "start": {json.dumps(value["start"])}')
            lines.append("  }" + comma)
        elif key == "look":
            lines.append('  "look": {')
            lk = list(value.keys())
            for j, k in enumerate(lk):
                c = "," if j + 1 < len(lk) else ""
                v = value[k]
                if isinstance(v, list) and v and isinstance(v[0], dict):
                    lines.append(f'    "{k}": [')
                    for m, item in enumerate(v):
                        cc = "," if m + 1 < len(v) else ""
                        lines.append("      " + json.dumps(item) + cc)
                    lines.append("    ]" + c)
                else:
                    lines.append(f'    "{k}": {json.dumps(v)}{c}')
            lines.append("  }" + comma)
        else:
            lines.append(f'  "{key}": {json.dumps(value)}{comma}')
    lines.append("}")
    return "\n".join(lines) + "\n"


def tightest_radius(points, step=0.05):
    """The smallest radius of the track's curve, in metres, over the whole spline (in x and z)."""
    best = math.inf
    t = 0.0
    end = len(points) - 1
    while t + 2 * step <= end:
        a, b, c = (_curve(points, t + k * step) for k in range(3))
        ab, bc, ca = math.dist(a[::2], b[::2]), math.dist(b[::2], c[::2]), math.dist(c[::2], a[::2])
        cross = abs((b[0] - a[0]) * (c[2] - a[2]) - (b[2] - a[2]) * (c[0] - a[0]))
        if cross > 1e-9:
            best = min(best, ab * bc * ca / (2 * cross))
        t += step
    return best
