"""Street surfaces: asphalt with a light kerb, a dashed centre line, edge lines and zebra
crossings where a street runs into another street or the plaza in the built-up districts;
sand paths in the park. All of it is paint on the walkable ground slab."""

from content import flat, node
from geometry import Rect
from layout import COLORS, PLAZA, all_streets

ASPHALT_TOP = 0.01
PATH_TOP = 0.016  # over the grass
MARKING_TOP = 0.02
PAVEMENT = 1.5  # on each side of the carriageway
KERB_TOP = 0.006  # under the asphalt, a little wider
KERB = 0.3
DASH, DASH_GAP, DASH_WIDTH = 2.5, 3.5, 0.25
EDGE_LINE, EDGE_INSET = 0.15, 0.45
# Zebra crossings: stripes along the street, across its width, this far before its end.
CROSSING_FROM, CROSSING_LENGTH = 1.5, 3.0
STRIPE, STRIPE_GAP = 0.55, 0.55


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


def _crossing_spans(s, others):
    """Where along the street its crossings lie: before each end that runs on into another
    street or the plaza."""
    a0, a1, _, _ = _axis(s)
    out = []
    if _continues(s, True, others):
        out.append((a0 + CROSSING_FROM, a0 + CROSSING_FROM + CROSSING_LENGTH))
    if _continues(s, False, others):
        out.append((a1 - CROSSING_FROM - CROSSING_LENGTH, a1 - CROSSING_FROM))
    return out


def dashes(s, prefix):
    others = [o for o in all_streets() if o is not s]
    a0, a1, c, along_x = _axis(s)
    blocked = [(lo - 1.5, hi + 1.5) for lo, hi in _junctions(s, others)]
    blocked += [(lo - 0.5, hi + 0.5) for lo, hi in _crossing_spans(s, others)]
    out = []
    t = a0 + 2.0
    while t + DASH <= a1 - 2.0:
        if not any(lo < t + DASH and t < hi for lo, hi in blocked):
            r = (Rect(t, t + DASH, c - DASH_WIDTH / 2, c + DASH_WIDTH / 2) if along_x
                 else Rect(c - DASH_WIDTH / 2, c + DASH_WIDTH / 2, t, t + DASH))
            out.append(flat("%s Dash %d" % (prefix, len(out) + 1), r, MARKING_TOP, COLORS["marking"]))
        t += DASH + DASH_GAP
    return out


def _along(along_x, c, a0, a1, offset, width):
    """A strip along the street at `offset` across from its middle."""
    m = c + offset
    return (Rect(a0, a1, m - width / 2, m + width / 2) if along_x else Rect(m - width / 2, m + width / 2, a0, a1))


def edge_lines(s, prefix, carriageway):
    # Solid lines near both kerbs, broken where another street joins and at the crossings.
    others = [o for o in all_streets() if o is not s]
    a0, a1, c, along_x = _axis(s)
    gaps = sorted([(lo, hi) for lo, hi in _junctions(s, others)] +
                  [(lo - 0.3, hi + 0.3) for lo, hi in _crossing_spans(s, others)])
    pieces, t = [], a0 + 0.6
    for lo, hi in gaps:
        if lo - t > 1.0:
            pieces.append((t, lo))
        t = max(t, hi)
    if a1 - 0.6 - t > 1.0:
        pieces.append((t, a1 - 0.6))
    out = []
    half = carriageway / 2 - EDGE_INSET
    for side, sign in (("Left", -1), ("Right", 1)):
        for i, (lo, hi) in enumerate(pieces, 1):
            out.append(flat("%s Edge %s %d" % (prefix, side, i), _along(along_x, c, lo, hi, sign * half, EDGE_LINE),
                            MARKING_TOP, COLORS["marking"]))
    return out


def crossings(s, prefix, carriageway):
    others = [o for o in all_streets() if o is not s]
    _, _, c, along_x = _axis(s)
    out = []
    for k, (lo, hi) in enumerate(_crossing_spans(s, others), 1):
        stripes = []
        offset = -carriageway / 2 + 0.4 + STRIPE / 2
        while offset + STRIPE / 2 <= carriageway / 2 - 0.4:
            stripes.append(flat("Stripe %d" % (len(stripes) + 1), _along(along_x, c, lo, hi, offset, STRIPE),
                                MARKING_TOP, COLORS["crossing"]))
            offset += STRIPE + STRIPE_GAP
        out.append(node("%s Crossing %d" % (prefix, k), children=stripes))
    return out


def street_group(region):
    children = []
    carriageway = 10 - 2 * PAVEMENT
    for i, s in enumerate(region.streets, 1):
        name = "Street %d" % i
        children.append(surface(s, carriageway + 2 * KERB, PAVEMENT - KERB, COLORS["kerb"], name + " Kerb", KERB_TOP))
        children.append(surface(s, carriageway, PAVEMENT, COLORS["asphalt"], name))
        children += dashes(s, name)
        children += edge_lines(s, name, carriageway)
        children += crossings(s, name, carriageway)
    return node("Streets", children=children)


def path_group(region):
    children = [surface(s, 4.0, 3.0, COLORS["path"], "Path %d" % i, PATH_TOP) for i, s in enumerate(region.streets, 1)]
    return node("Paths", children=children)
