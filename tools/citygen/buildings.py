"""Filling the blocks between streets with buildings: plots along each block's long side,
a kind and a height per plot, its front turned to the street it faces."""

from content import instance, node
from geometry import free_blocks, plots
from layout import HEIGHTS, PALETTES, SHOP_HEIGHT, is_open

MIN_BLOCK = 6.0

# Front of a plot -> rotation about y that turns the prefab's +z front that way.
ROTATION = {"N": 0, "E": 90, "S": 180, "W": 270}


def _samples(p, side):
    if side in "NS":
        z = p.z1 + 1.0 if side == "N" else p.z0 - 1.0
        return [(p.x0 + p.w * f, z) for f in (0.2, 0.5, 0.8)]
    x = p.x1 + 1.0 if side == "E" else p.x0 - 1.0
    return [(x, p.z0 + p.d * f) for f in (0.2, 0.5, 0.8)]


def open_sides(p):
    return {side: sum(is_open(x, z) for x, z in _samples(p, side)) for side in "SNEW"}


def _front(p):
    sides = open_sides(p)
    # Ties go to the south face, the one the camera sees.
    best = max("SNEW", key=lambda s: sides[s])
    return (best if sides[best] else None), sides


def _half(v):
    return round(v * 2) / 2


def _distinct(dice, colors, previous):
    c = dice.pick(colors)
    if c == previous and len(colors) > 1:
        c = colors[(colors.index(c) + 1) % len(colors)]
    return c


class BlockFiller:
    def __init__(self, dice, palette_name):
        self.dice = dice
        self.name = palette_name
        self.palette = PALETTES[palette_name]
        self.heights = HEIGHTS[palette_name]
        self.last_body = None
        self.count = 0

    def kind(self, front, low):
        d = self.dice
        if self.name == "Getto":
            return "Shop" if front and d.chance(0.35) else "Building"
        if self.name == "City":
            if low:
                return "Shop" if front and d.chance(0.2) else "Building"
            return "Tower" if d.chance(0.7) else "Building"
        return "Building"

    def build(self, p):
        d = self.dice
        front, sides = _front(p)
        low = sides["N"] > 0
        kind = self.kind(front, low)
        if kind == "Shop":
            height = _half(d.uniform(*SHOP_HEIGHT))
        else:
            height = _half(d.uniform(*self.heights["low" if low else "high"]))
        facing = front or "S"
        width, depth = (p.w, p.d) if facing in "NS" else (p.d, p.w)
        body = _distinct(d, self.palette["body"], self.last_body)
        self.last_body = body
        colors = {"": body, "Trim": d.pick(self.palette["trim"]), "Roof": d.pick(self.palette["roof"])}
        glass = d.pick(self.palette["glass"])
        if kind == "Building":
            colors.update({"Band1": glass, "Band2": glass})
        elif kind == "Tower":
            colors.update({"Glass": glass, "GlassSide": glass})
        else:
            colors.update({"Awning": d.pick(self.palette["awning"]), "Window": glass})
        self.count += 1
        return instance(kind, "%s %02d" % (kind, self.count), (p.cx, 0, p.cz), ROTATION[facing],
                        [round(width, 3), height, round(depth, 3)], colors)

    def fill(self, rect, streets):
        out = []
        for block in free_blocks(rect, streets):
            if min(block.w, block.d) < MIN_BLOCK:
                raise ValueError("%s: block %r is thinner than %g m" % (self.name, block, MIN_BLOCK))
            out += [self.build(p) for p in plots(block, self.dice)]
        return out


def buildings_group(rect, streets, dice, palette_name):
    return node("Buildings", children=BlockFiller(dice, palette_name).fill(rect, streets))
