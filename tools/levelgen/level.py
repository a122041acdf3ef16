"""The level template "Prefabs/Levels/Level Main": the city, the police station's game
parts, and the three districts with their ten regions, each behind the place of its
purchase zone.

Hierarchy (the order of the purchase zones is the order the game unlocks them in):

    Level Main
      City                       the city prefab (streets, buildings, the station's shell)
      Police Station             cells' points, the entrance trigger, the doors (station.py)
      Getto District             PartLevelComponent
        Zone Getto1              where the purchase zone goes (its name is its storage key)
          Region Getto1          RegionLevelComponent: spawn points, flight areas, event spots
          Obstacle               the carving blocker across the region's gate street
          Barricades             the row that flies away when the region is bought
        ...
      City District, Park District

Every region stands at the world origin, so its spawn points, areas and spots carry world
coordinates; each zone stands at the pad in front of its gate, on the open side."""

import events
import purchases
import station
from layout import REGIONS, Rect

# From the brief: regions in hierarchy order with the officer level their zone needs and
# their number of spawn points.
PLAN = [
    ("Getto", [("Getto1", 1, 3), ("Getto2", 2, 4), ("Getto3", 4, 5)]),
    ("City", [("City1", 3, 4), ("City2", 5, 4), ("City3", 7, 5), ("City4", 9, 6)]),
    ("Park", [("Park1", 6, 4), ("Park2", 8, 5), ("Park3", 10, 6)]),
]

# Blockers across each gate street (centre, size): one closes its region and all behind it.
GATE_BLOCKERS = {
    "Getto1": ((25, 1, 3), (2, 3, 12)),
    "Getto2": ((57, 1, -16), (12, 3, 2)),
    "Getto3": ((57, 1, -53), (12, 3, 2)),
    "City1": ((0, 1, 23), (12, 3, 2)),
    "City2": ((25, 1, 39), (2, 3, 12)),
    "City3": ((-25, 1, 39), (2, 3, 12)),
    "City4": ((0, 1, 57), (12, 3, 2)),
    "Park1": ((-25.5, 1, 3), (2, 3, 12)),
    "Park2": ((-57, 1, -15.5), (12, 3, 2)),
    "Park3": ((-57, 1, -52.5), (12, 3, 2)),
}

CELLS = (-11.25, -6.75, -2.25, 2.25, 6.75, 11.25)
CELL_Z = -28.0

BARRIER_RED = "#E03A2F"
BARRIER_WHITE = "#F4F4F0"
PAD_DISTANCE = 4.0  # from the gate line out to the zone's pad
AREA_INSET = 0.5    # flight areas stay this far inside their streets


def by_name():
    return {r.name: r for r in REGIONS}


def n(name, position=None, components=None, children=None, active=True):
    node = {"name": name}
    if position is not None and any(position):
        node["position"] = list(position)
    if not active:
        node["active"] = False
    if components:
        node["components"] = components
    if children:
        node["children"] = children
    return node


def gate_point(region):
    """The middle of the gate line and the outward direction (toward the open side)."""
    side, g0, g1 = region.gate
    r = region.rect
    mid = (g0 + g1) / 2
    return {"W": ((r.x0, mid), (-1, 0)), "E": ((r.x1, mid), (1, 0)),
            "S": ((mid, r.z0), (0, -1)), "N": ((mid, r.z1), (0, 1))}[side]


def streets_in(region):
    """The region's streets clipped to its own ground, longest first."""
    r = region.rect
    out = []
    for s in region.streets:
        c = Rect(max(s.x0, r.x0), min(s.x1, r.x1), max(s.z0, r.z0), min(s.z1, r.z1))
        if c.w > 0 and c.d > 0:
            out.append(c)
    return sorted(out, key=lambda s: -max(s.w, s.d))


def flight_areas(region):
    """One or two boxes over its two longest streets, on the walkable ground."""
    areas = []
    for i, s in enumerate(streets_in(region)[:2]):
        a = Rect(s.x0 + AREA_INSET, s.x1 - AREA_INSET, s.z0 + AREA_INSET, s.z1 - AREA_INSET)
        areas.append(n("Flight Area %d" % (i + 1), position=(a.cx, 0.5, a.cz), components=[
            {"type": "Renderer", "enabled": False, "fields": {"mesh": "Box", "color": "#FFD40080"}},
            {"type": "AreaRegionLevelComponent"}]) | {"scale": [round(a.w, 3), 1, round(a.d, 3)]})
    return areas


def centre_lines(region):
    """Each street as a segment along its long side."""
    lines = []
    for s in streets_in(region):
        if s.w >= s.d:
            lines.append(((s.x0 + 3, s.cz), (s.x1 - 3, s.cz)))
        else:
            lines.append(((s.cx, s.z0 + 3), (s.cx, s.z1 - 3)))
    return lines


def spread(region, count, taken=(), spots=()):
    """`count` points spaced evenly along the region's streets, alternately a little to
    either side of the middle; one that would stand near the gate, near another, near one
    already `taken` or inside an event spot moves on along the street."""
    lines = centre_lines(region)
    lengths = [abs(b[0] - a[0]) + abs(b[1] - a[1]) for a, b in lines]
    total = sum(lengths)
    (gx, gz), _ = gate_point(region)

    def at(t, k):
        for (a, b), length in zip(lines, lengths):
            if t <= length:
                f = t / length if length else 0
                x, z = a[0] + (b[0] - a[0]) * f, a[1] + (b[1] - a[1]) * f
                side = 1.8 if k % 2 == 0 else -1.8
                if abs(b[0] - a[0]) >= abs(b[1] - a[1]):
                    z += side
                else:
                    x += side
                return x, z
            t -= length
        return None

    points = []
    for i in range(count):
        t = (i + 0.5) * total / count
        for step in range(int(total)):
            p = at((t + 2 * step) % total, len(points))
            if p and abs(p[0] - gx) + abs(p[1] - gz) > 10 and \
                    all(abs(p[0] - q[0]) + abs(p[1] - q[2]) > 4 for q in list(taken) + points) and \
                    all(max(abs(p[0] - s.x), abs(p[1] - s.z)) > events.SPOT_SIZE / 2 + 1 for s in spots):
                points.append((round(p[0], 2), 0.0, round(p[1], 2)))
                break
        else:
            raise SystemExit("levelgen: no room for %d spawn points in %s" % (count, region.name))
    return points


def region_node(region, spawn_count, district):
    # The event spots first: criminals stand on them when the day begins, so their events
    # can start; the rest of the spawn points spread over the streets.
    spots = events.spots(region, spawn_count, streets_in, gate_point(region)[0])
    standing = [p for s in spots for p in events.spawn_points(s)]
    points = standing + spread(region, spawn_count - len(standing), standing, spots)
    spawns = [n("Spawn Point %d" % (i + 1), position=p, components=[{"type": "PointSpawnEnemyComponent"}])
              for i, p in enumerate(points)]
    return n("Region " + region.name, components=[{"type": "RegionLevelComponent",
                                                   "fields": {"_region": region.name}}],
             children=[n("Spawn Points", children=spawns), n("Flight Areas", children=flight_areas(region)),
                       n("Event Spots", children=events.spot_nodes(
                           spots, "%s District/Zone %s/Region %s/Event Spots" % (district, region.name, region.name)))])


def barricades(center, size, zone_pos):
    """A row of striped barriers along the blocker, in the zone's space."""
    (cx, _, cz), (sx, _, sz) = center, size
    across_x = sx > sz
    length = max(sx, sz) - 2
    count = 4
    pieces = []
    for i in range(count):
        f = (i + 0.5) / count - 0.5
        x, z = (cx + f * length, cz) if across_x else (cx, cz + f * length)
        local = (round(x - zone_pos[0], 3), 0, round(z - zone_pos[2], 3))
        seg = length / count - 0.3
        bar_size = [seg, 0.35, 0.3] if across_x else [0.3, 0.35, seg]
        pieces.append(n("Barricade %d" % (i + 1), position=local, children=[
            n("Bar", position=(0, 0.85, 0), components=[
                {"type": "Renderer", "fields": {"mesh": "Box", "size": bar_size,
                                                "color": BARRIER_RED if i % 2 == 0 else BARRIER_WHITE}}]),
            n("Stripe", position=(0, 0.85, 0), components=[
                {"type": "Renderer", "fields": {"mesh": "Box",
                                                "size": [bar_size[0] * (0.3 if across_x else 1.02), 0.37,
                                                         bar_size[2] * (1.02 if across_x else 0.3)],
                                                "color": BARRIER_WHITE if i % 2 == 0 else BARRIER_RED,
                                                "castShadow": False}}]),
            n("Leg L", position=((-seg / 2 + 0.15) if across_x else 0, 0.35, 0 if across_x else (-seg / 2 + 0.15)),
              components=[{"type": "Renderer", "fields": {"mesh": "Box", "size": [0.12, 0.7, 0.12],
                                                          "color": "#3A3F47"}}]),
            n("Leg R", position=((seg / 2 - 0.15) if across_x else 0, 0.35, 0 if across_x else (seg / 2 - 0.15)),
              components=[{"type": "Renderer", "fields": {"mesh": "Box", "size": [0.12, 0.7, 0.12],
                                                          "color": "#3A3F47"}}]),
        ]))
    return pieces


def zone_node(region, spawn_count, district):
    (gx, gz), (ox, oz) = gate_point(region)
    pad = (round(gx + ox * PAD_DISTANCE, 3), 0, round(gz + oz * PAD_DISTANCE, 3))
    center, size = GATE_BLOCKERS[region.name]
    reg = region_node(region, spawn_count, district)
    reg["position"] = [-pad[0], 0, -pad[2]]  # the region itself stands at the world origin
    obstacle = n("Obstacle", position=(center[0] - pad[0], 0, center[2] - pad[2]), components=[
        {"type": "NavMeshObstacle", "fields": {"center": [0, center[1], 0], "size": list(size), "carve": True}}])
    return n("Zone " + region.name, position=pad,
             children=[reg, obstacle, n("Barricades", children=barricades(center, size, pad))])


def police_station():
    cells = [n("Cell %d" % (i + 1), position=(x, 0, CELL_Z)) for i, x in enumerate(CELLS)]
    entrance = n("Entrance", position=(0, 1, -8.5), components=[
        {"type": "BoxCollider", "fields": {"isTrigger": True, "size": [5, 2, 1.2]}},
        {"type": "CollisionListener"}])
    return n("Police Station", components=[{"type": "PoliceStationComponent", "fields": dict({
        "_pointsInPrison": ["Police Station/Cells/Cell %d" % (i + 1) for i in range(len(CELLS))],
        "_policeStationTrigger": "Police Station/Entrance"}, **station.fields())}],
        children=[n("Cells", children=cells), entrance, station.prison_doors(), station.wing_doors()])


def level_main():
    regions = by_name()
    districts = []
    for district, plan in PLAN:
        zones = [purchases.furnish(zone_node(regions[name], count, district), name, level, district)
                 for name, level, count in plan]
        districts.append(n(district + " District", components=[
            {"type": "PartLevelComponent", "fields": {"_partLevelType": district}}], children=zones))
    root = n("Level Main", children=[{"prefab": "Prefabs/City/City Main", "name": "City"}, police_station()]
             + districts)
    return {"type": "Prefab", "root": root}
