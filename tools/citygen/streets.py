"""Street surfaces: asphalt with pavements and a dashed centre line in the built-up
districts, sand paths in the park. All of it is paint on the walkable ground slab."""

from content import flat, node
from geometry import Rect
from layout import COLORS, PLAZA, all_streets

ASPHALT_TOP = 0.01
PATH_TOP = 0.016  # over the grass
MARKING_TOP = 0.02
PAVEMENT = 1.5  # on each side of the carriageway
DASH, DASH_GAP, DASH_WIDTH = 2.5, 3.5, 0.25


def _axis(s):
    """(start, end, centre across, along x?) of a street along its long side."""
    if s.along_x():
        return s.x0, s.x1, s.cz, True
    return s.z0, s.z1, s.cx, False


def _continues(s, at_start, others):
    # A street that runs on into another street or the plaza keeps its surface to the end.
    a0, a1, c, along_x = _axis(s)
    t = a0 - 0.5 if at_start else a1 + 0.5
    x, z = (t, c) if along_x else (c, t)
    return any(o.contains(x, z) for o in others) or PLAZA.contains(x, z)


def _junctions(s, others):
    a0, a1, _, along_x = _axis(s)
    out = []
    for o in others:
        if o is s or not s.overlaps(o):
            continue
        lo, hi = (o.x0, o.x1) if along_x else (o.z0, o.z1)
        if lo <= a0 and hi >= a1:
            continue
        out.append((max(lo, a0), min(hi, a1)))
    return out


def surface(s, width, inset, color, name, top=ASPHALT_TOP):
    others = [o for o in all_streets() if o is not s]
    a0, a1, c, along_x = _axis(s)
    if not _continues(s, True, others):
        a0 += inset
    if not _continues(s, False, others):
        a1 -= inset
    r = Rect(a0, a1, c - width / 2, c + width / 2) if along_x else Rect(c - width / 2, c + width / 2, a0, a1)
    return flat(name, r, top, color)


def dashes(s, prefix):
    others = [o for o in all_streets() if o is not s]
    a0, a1, c, along_x = _axis(s)
    blocked = [(lo - 1.5, hi + 1.5) for lo, hi in _junctions(s, others)]
    out = []
    t = a0 + 2.0
    while t + DASH <= a1 - 2.0:
        if not any(lo < t + DASH and t < hi for lo, hi in blocked):
            r = (Rect(t, t + DASH, c - DASH_WIDTH / 2, c + DASH_WIDTH / 2) if along_x
                 else Rect(c - DASH_WIDTH / 2, c + DASH_WIDTH / 2, t, t + DASH))
            out.append(flat("%s Dash %d" % (prefix, len(out) + 1), r, MARKING_TOP, COLORS["marking"]))
        t += DASH + DASH_GAP
    return out


def street_group(region):
    children = []
    for i, s in enumerate(region.streets, 1):
        name = "Street %d" % i
        children.append(surface(s, 10 - 2 * PAVEMENT, PAVEMENT, COLORS["asphalt"], name))
        children += dashes(s, name)
    return node("Streets", children=children)


def path_group(region):
    children = [surface(s, 4.0, 3.0, COLORS["path"], "Path %d" % i, PATH_TOP) for i, s in enumerate(region.streets, 1)]
    return node("Paths", children=children)
