"""The park's regions: open lawns crossed by sand paths, closed by hedges except at each
region's gate, with trees, benches, pavilions and ponds standing in the grass."""

from content import blocker, flat, instance, node, renderer
from geometry import Rect, split_length
from layout import COLORS, PALETTES, PAVILIONS, PONDS
from streets import path_group

HEDGE_HEIGHT = 1.2
TREE_SPACING = 4.5
BENCH_SPACING = 16.0


def _hedge_line(name, start, end, fixed, along_x, gap, dice, out):
    """Hedge pieces from start to end along one edge, leaving the gate gap open."""
    spans = [(start, end)]
    if gap:
        spans = [(start, gap[0]), (gap[1], end)]
    for a, b in spans:
        t = a
        for length in split_length(b - a, dice, 8.0, 16.0):
            mid = t + length / 2
            pos = (mid, 0, fixed) if along_x else (fixed, 0, mid)
            out.append(instance("Hedge", "%s %d" % (name, len(out) + 1), pos, 0 if along_x else 90,
                                [round(length, 3), HEDGE_HEIGHT, 1.0], {"": dice.pick(COLORS["hedge"])}))
            t += length


def hedges(region, dice, south_edge):
    r = region.rect
    side, g0, g1 = region.gate
    out = []
    gap = lambda s: (g0, g1) if side == s else None
    _hedge_line("Hedge", r.z0, r.z1, r.x1 - 0.5, False, gap("E"), dice, out)
    _hedge_line("Hedge", r.z0, r.z1, r.x0 + 0.5, False, gap("W"), dice, out)
    _hedge_line("Hedge", r.x0, r.x1, r.z1 - 0.5, True, gap("N"), dice, out)
    if south_edge:  # the region at the map's south edge closes it
        _hedge_line("Hedge", r.x0, r.x1, r.z0 + 0.5, True, gap("S"), dice, out)
    return out


def pavilions(region, dice):
    out = []
    palette = PALETTES["Park"]
    for i, (p, rot) in enumerate(PAVILIONS.get(region.name, []), 1):
        width, depth = (p.w, p.d) if rot in (0, 180) else (p.d, p.w)
        out.append(instance("Shop", "Pavilion %d" % i, (p.cx, 0, p.cz), rot,
                            [width, 4.0 + 0.5 * (i % 2), depth],
                            {"": dice.pick(palette["body"]), "Trim": dice.pick(palette["trim"]),
                             "Roof": dice.pick(palette["roof"]), "Awning": dice.pick(palette["awning"])}))
    return out


def ponds(region):
    out = []
    for i, (x, z, w, d) in enumerate(PONDS.get(region.name, []), 1):
        # Two crossing boxes keep people out of an oval well enough.
        out.append(node("Pond %d" % i, position=(x, 0, z), components=[
            blocker((w * 0.86, 0.4, d * 0.6), (0, 0.2, 0))], children=[
            node("Rim", components=[renderer(COLORS["pond_rim"], (w + 0.8, 0.04, d + 0.8), (0, 0.02, 0), "Cylinder")]),
            node("Water", components=[renderer(COLORS["water"], (w, 0.05, d), (0, 0.035, 0), "Cylinder")]),
            node("Inner", components=[blocker((w * 0.6, 0.4, d * 0.86), (0, 0.2, 0))]),
        ]))
    return out


def _across(s, half):
    # The part of a street within `half` metres of its centre line.
    if s.along_x():
        return Rect(s.x0, s.x1, s.cz - half, s.cz + half)
    return Rect(s.cx - half, s.cx + half, s.z0, s.z1)


def _keep_out(region):
    """Places trees and benches stay away from: paths, pavilions, ponds."""
    zones = [_across(s, 4.0) for s in region.streets]
    zones += [p.grown(2.5) for p, _ in PAVILIONS.get(region.name, [])]
    zones += [Rect(x - w / 2, x + w / 2, z - d / 2, z + d / 2).grown(2.0) for x, z, w, d in PONDS.get(region.name, [])]
    return zones


def _gate_area(region):
    r = region.rect
    side, g0, g1 = region.gate
    edge = {"W": r.x0, "E": r.x1, "S": r.z0, "N": r.z1}[side]
    if side in "WE":
        return Rect(edge - 8, edge + 8, g0 - 3, g1 + 3)
    return Rect(g0 - 3, g1 + 3, edge - 8, edge + 8)


def trees(region, dice, seats):
    r = region.rect
    inner = r.grown(-2.5)
    # Nothing grows where a gate's barrier will stand, nor over a bench.
    zones = _keep_out(region) + [_gate_area(region)]
    zones += [Rect(x - 1.8, x + 1.8, z - 1.8, z + 1.8) for x, z in seats]
    out = []
    z = inner.z0
    while z <= inner.z1:
        x = inner.x0
        while x <= inner.x1:
            px, pz = x + dice.uniform(-1.5, 1.5), z + dice.uniform(-1.5, 1.5)
            keep = dice.chance(0.65)
            if keep and inner.contains(px, pz) and not any(q.contains(px, pz) for q in zones):
                scale = round(dice.uniform(0.85, 1.3), 2)
                out.append(instance("Tree", "Tree %d" % (len(out) + 1), (px, 0, pz), int(dice.uniform(0, 360)), scale,
                                    {"Crown": dice.pick(COLORS["crown"])}))
            x += TREE_SPACING
        z += TREE_SPACING
    return out


def benches(region):
    """Bench instances and where they stand."""
    r = region.rect
    zones = _keep_out(region)[len(region.streets):] + [_gate_area(region)]
    out, spots = [], []
    for s in region.streets:
        along_x = s.along_x()
        a0, a1 = (s.x0, s.x1) if along_x else (s.z0, s.z1)
        c = s.cz if along_x else s.cx
        crossings = [(o.x0, o.x1) if along_x else (o.z0, o.z1) for o in region.streets if o is not s and s.overlaps(o)]
        t, k = a0 + BENCH_SPACING / 2, 0
        while t < a1 - 4.0:
            side = 1 if k % 2 == 0 else -1
            k += 1
            px, pz = (t, c + side * 3.3) if along_x else (c + side * 3.3, t)
            near_edge = not r.grown(-5.0).contains(px, pz)
            in_crossing = any(lo - 2 <= t <= hi + 2 for lo, hi in crossings)
            if not (near_edge or in_crossing or any(q.contains(px, pz) for q in zones)):
                # Sitters look across the path.
                rot = (180 if side > 0 else 0) if along_x else (270 if side > 0 else 90)
                out.append(instance("Bench", "Bench %d" % (len(out) + 1), (px, 0, pz), rot))
                spots.append((px, pz))
            t += BENCH_SPACING
    return out, spots


def park_region(region, dice, south_edge):
    grass = flat("Grass", region.rect, 0.01, COLORS["grass"])
    seats, spots = benches(region)
    return node(region.name + " Grounds", children=[
        grass,
        path_group(region),
        node("Hedges", children=hedges(region, dice, south_edge)),
        node("Trees", children=trees(region, dice, spots)),
        node("Benches", children=seats),
        node("Features", children=pavilions(region, dice) + ponds(region)),
    ])
