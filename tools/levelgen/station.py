"""The police station's doors in the level (the shell and its walls come from
tools/citygen/station.py; the station stands at the world origin, so these are world
coordinates).

    Police Station
      Prison Doors            DoorPrisonComponent each: slide open for a delivery
        Entrance West/East    barred leaves across the entrance, sliding behind the north wall
        Cell 1..6             barred doors in the cell fronts, sliding into the wall beside them
      Wing Doors              DoorPoliceStationComponent each: swing open by officer level
        Wing Door West        opens with the level of City1's purchase zone
        Wing Door East        opens with the level of Park1's
          Leaf 0, Leaf 1      hinged at the edges of the 3 m opening; each carries a carving
                              blocker, so a locked wing cannot be walked into

The camera sees the entrance from the prison zone's pad, so the player watches its leaves
open and close; the cell doors show when he walks inside."""

# From tools/citygen/station.py, in world coordinates (the shell's root is at z = -21).
STATION_Z = -21.0
ENTRANCE_HALF = 2.5
NORTH_WALL_INNER_Z = STATION_Z + 13.0 - 0.4
CELL_CENTERS = (-11.25, -6.75, -2.25, 2.25, 6.75, 11.25)
CELL_DOOR = 2.4
CELL_FRONT_Z = STATION_Z - 4.0
WING_X = 7.0
WING_DOOR_Z = (STATION_Z + 6.0, STATION_Z + 9.0)

BAR = "#7D8896"
FRAME = "#3A4250"
WING_LEAF = "#3C6FC4"
WING_TRIM = "#EEF2F7"
DOOR_HEIGHT = 2.6

# Each wing door and the purchase zone whose level opens it (docs/level.md).
WING_DOORS = [("West", -1, "City District/Zone City1"), ("East", 1, "Park District/Zone Park1")]


def box(name, position, size, color):
    return {"name": name, "position": [round(v, 3) for v in position],
            "components": [{"type": "Renderer", "fields": {"mesh": "Box", "color": color, "castShadow": False,
                                                           "size": [round(v, 3) for v in size]}}]}


def barred(width, depth, bars):
    """A frame with vertical bars, standing on the floor, centred on its object."""
    h = DOOR_HEIGHT
    parts = [
        box("Top", (0, h - 0.06, 0), (width, 0.12, depth * 1.6), FRAME),
        box("Bottom", (0, 0.08, 0), (width, 0.12, depth * 1.6), FRAME),
        box("Post W", (-width / 2 + 0.05, h / 2, 0), (0.1, h, depth * 1.6), FRAME),
        box("Post E", (width / 2 - 0.05, h / 2, 0), (0.1, h, depth * 1.6), FRAME),
        box("Rail", (0, h * 0.55, 0), (width, 0.08, depth * 1.2), FRAME),
    ]
    step = width / (bars + 1)
    for i in range(bars):
        x = -width / 2 + step * (i + 1)
        parts.append(box("Bar %d" % (i + 1), (x, h / 2, 0), (depth, h - 0.2, depth), BAR))
    return parts


def prison_door(name, closed, opened, width, depth, bars):
    return {"name": name, "position": [round(v, 3) for v in closed],
            "components": [{"type": "DoorPrisonComponent",
                            "fields": {"_posOpenDoor": [round(v, 3) for v in opened]}}],
            "children": barred(width, depth, bars)}


def prison_doors():
    doors = []
    # The entrance: two leaves meeting in the middle, just inside the wall and clear of the
    # pillars, each sliding its own width behind the wall beside it.
    z = NORTH_WALL_INNER_Z - 0.35
    leaf = ENTRANCE_HALF
    for side, sign in (("West", -1), ("East", 1)):
        closed = (sign * leaf / 2, 0, z)
        opened = (sign * (leaf / 2 + leaf - 0.1), 0, z)
        doors.append(prison_door("Entrance " + side, closed, opened, leaf, 0.06, 5))
    # The cells: each door slides into the wall toward the middle of the station, leaving a
    # 2.1 m opening; the wall between two cells is 2.1 m wide.
    slide = 2.1
    for i, c in enumerate(CELL_CENTERS):
        sign = 1 if c < 0 else -1
        doors.append(prison_door("Cell %d" % (i + 1), (c, 0, CELL_FRONT_Z), (c + sign * slide, 0, CELL_FRONT_Z),
                                 CELL_DOOR, 0.06, 6))
    return {"name": "Prison Doors", "children": doors}


def wing_leaf(name, hinge_z, along):
    """A leaf hinged at its object, reaching `along` (+1 north, -1 south) across the opening."""
    length = (WING_DOOR_Z[1] - WING_DOOR_Z[0]) / 2
    mid = along * length / 2
    return {"name": name, "position": [0, 0, round(hinge_z, 3)],
            "components": [{"type": "NavMeshObstacle",
                            "fields": {"center": [0, 1, mid], "size": [0.3, 2, length], "carve": True}}],
            "children": [
                box("Panel", (0, DOOR_HEIGHT / 2, mid), (0.1, DOOR_HEIGHT, length - 0.04), WING_LEAF),
                box("Stripe", (0, 1.5, mid), (0.12, 0.16, length - 0.04), WING_TRIM),
                box("Handle", (0, 1.05, along * (length - 0.2)), (0.2, 0.08, 0.08), WING_TRIM),
            ]}


def wing_doors():
    doors = []
    for side, sign, zone in WING_DOORS:
        path = "Police Station/Wing Doors/Wing Door " + side
        doors.append({
            "name": "Wing Door " + side, "position": [sign * WING_X, 0, 0],
            "components": [{"type": "DoorPoliceStationComponent", "fields": {
                "_buyComponent": zone,
                "_doors": [path + "/Leaf 0", path + "/Leaf 1"],
                # Into the wing: the west wing lies at -x, the east at +x.
                "_positionOfOpenDoor": [0, -sign * 90, 0]}}],
            "children": [wing_leaf("Leaf 0", WING_DOOR_Z[0], 1), wing_leaf("Leaf 1", WING_DOOR_Z[1], -1)],
        })
    return {"name": "Wing Doors", "children": doors}


def fields():
    """The station component's door lists."""
    return {
        "_doors": ["Police Station/Wing Doors/Wing Door %s" % side for side, _, _ in WING_DOORS],
        "_doorsPrison": ["Police Station/Prison Doors/Entrance West", "Police Station/Prison Doors/Entrance East"]
        + ["Police Station/Prison Doors/Cell %d" % (i + 1) for i in range(len(CELL_CENTERS))],
    }
