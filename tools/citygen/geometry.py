"""Rectangles on the ground plane (x east, z north, metres) and the few operations the
city plan needs: cutting a region into free blocks around its streets, and splitting a
block into building plots."""

import math
import random


class Rect:
    __slots__ = ("x0", "x1", "z0", "z1")

    def __init__(self, x0, x1, z0, z1):
        if not (x0 < x1 and z0 < z1):
            raise ValueError("empty rectangle %r" % ((x0, x1, z0, z1),))
        self.x0, self.x1, self.z0, self.z1 = x0, x1, z0, z1

    @property
    def w(self):
        return self.x1 - self.x0

    @property
    def d(self):
        return self.z1 - self.z0

    @property
    def cx(self):
        return (self.x0 + self.x1) / 2

    @property
    def cz(self):
        return (self.z0 + self.z1) / 2

    def contains(self, x, z, margin=0.0):
        return self.x0 - margin <= x <= self.x1 + margin and self.z0 - margin <= z <= self.z1 + margin

    def overlaps(self, o, margin=0.0):
        return (self.x0 - margin < o.x1 and o.x0 < self.x1 + margin and
                self.z0 - margin < o.z1 and o.z0 < self.z1 + margin)

    def grown(self, m):
        return Rect(self.x0 - m, self.x1 + m, self.z0 - m, self.z1 + m)

    def along_x(self):
        return self.w >= self.d

    def __repr__(self):
        return "Rect(%g, %g, %g, %g)" % (self.x0, self.x1, self.z0, self.z1)


def free_blocks(region, streets):
    """The parts of `region` no street covers, as few rectangles as a greedy merge over
    the grid of every street edge gives."""
    xs = sorted({region.x0, region.x1} | {v for s in streets for v in (s.x0, s.x1) if region.x0 < v < region.x1})
    zs = sorted({region.z0, region.z1} | {v for s in streets for v in (s.z0, s.z1) if region.z0 < v < region.z1})
    nx, nz = len(xs) - 1, len(zs) - 1

    def covered(i, j):
        cx, cz = (xs[i] + xs[i + 1]) / 2, (zs[j] + zs[j + 1]) / 2
        return any(s.contains(cx, cz) for s in streets)

    free = [[not covered(i, j) for j in range(nz)] for i in range(nx)]
    taken = [[False] * nz for _ in range(nx)]

    def usable(i, j):
        return free[i][j] and not taken[i][j]

    def grow(i, j, x_first):
        i1, j1 = i, j
        if x_first:
            while i1 + 1 < nx and usable(i1 + 1, j):
                i1 += 1
            while j1 + 1 < nz and all(usable(k, j1 + 1) for k in range(i, i1 + 1)):
                j1 += 1
        else:
            while j1 + 1 < nz and usable(i, j1 + 1):
                j1 += 1
            while i1 + 1 < nx and all(usable(i1 + 1, k) for k in range(j, j1 + 1)):
                i1 += 1
        return i1, j1

    blocks = []
    for j in range(nz):
        for i in range(nx):
            if not usable(i, j):
                continue
            a = grow(i, j, True)
            b = grow(i, j, False)
            area = lambda e: (xs[e[0] + 1] - xs[i]) * (zs[e[1] + 1] - zs[j])
            i1, j1 = a if area(a) >= area(b) else b
            for p in range(i, i1 + 1):
                for q in range(j, j1 + 1):
                    taken[p][q] = True
            blocks.append(Rect(xs[i], xs[i1 + 1], zs[j], zs[j1 + 1]))
    return blocks


class Dice:
    """Deterministic choices from one seed. Only random() is used, whose sequence Python
    keeps stable across versions, so the generated city never changes by itself."""

    def __init__(self, seed):
        self._r = random.Random(seed)

    def unit(self):
        return self._r.random()

    def uniform(self, lo, hi):
        return lo + (hi - lo) * self.unit()

    def pick(self, items):
        return items[min(int(self.unit() * len(items)), len(items) - 1)]

    def chance(self, p):
        return self.unit() < p


def split_length(length, dice, lo=6.0, hi=16.0):
    """Cuts `length` into pieces between lo and hi (a lone short piece stays whole)."""
    if length <= hi:
        return [length]
    pieces = []
    rest = length
    while rest > hi:
        top = min(hi, rest - lo)
        w = round(dice.uniform(lo, top) * 2) / 2
        w = max(lo, min(top, w))
        pieces.append(w)
        rest -= w
    pieces.append(rest)
    return pieces


def plots(block, dice, max_depth=16.0):
    """Building footprints filling a block: rows along its long side, each row cut into
    buildings of 6 to 16 m frontage."""
    out = []
    if block.along_x():
        rows = max(1, math.ceil(block.d / max_depth - 1e-9))
        depth = block.d / rows
        for r in range(rows):
            z0 = block.z0 + r * depth
            x = block.x0
            for w in split_length(block.w, dice):
                out.append(Rect(x, x + w, z0, z0 + depth))
                x += w
    else:
        rows = max(1, math.ceil(block.w / max_depth - 1e-9))
        depth = block.w / rows
        for r in range(rows):
            x0 = block.x0 + r * depth
            z = block.z0
            for d in split_length(block.d, dice):
                out.append(Rect(x0, x0 + depth, z, z + d))
                z += d
    return out
