"""The police station shell. Its root stands at the middle of the footprint; inside the
file x runs -14..14 and z -13..13 (north is +z, where the entrance is).

    north wall, entrance gap 5 m at x = 0
    +------------------+  +------------------+
    | west wing |    hall     | east wing |      z 1..13
    |          door         door          |      side door openings at x = +-7, z 6..9
    +----------+               +----------+
    |              corridor                |      z -4..1
    +--+cell+--+cell+--+cell+--+cell+-...--+      cell fronts at z -4, openings 2.4 m
    |  1  |  2  |  3  |  4  |  5  |  6  |        cells z -12.6..-4 (prison points near z -7)
    +--------------------------------------+

No roof: the camera looks down into the station, and nobody walks on top of it."""

from content import blocker, node, prefab, renderer
from geometry import Rect

WALL_HEIGHT = 3.2
OUTER = "#2F5FB3"     # police blue
INNER = "#EEF2F7"
CELL_WALL = "#8E9BB0"
CAP = "#F5F7FA"
HALF_X, HALF_Z = 14.0, 13.0
CELL_CENTERS = (-11.25, -6.75, -2.25, 2.25, 6.75, 11.25)
CELL_FRONT_Z = -4.0
CELL_DOOR = 2.4
ENTRANCE = 5.0
SIDE_DOOR = (6.0, 9.0)


def wall(name, rect, color, cap=False, height=WALL_HEIGHT):
    size = (rect.w, height, rect.d)
    children = None
    if cap:
        children = [node("Cap", position=(0, height, 0),
                         components=[renderer(CAP, (rect.w + 0.1, 0.2, rect.d + 0.1), (0, 0.1, 0))])]
    return node(name, position=(rect.cx, 0, rect.cz),
                components=[renderer(color, size, (0, height / 2, 0)), blocker(size, (0, height / 2, 0))],
                children=children)


def outer_walls():
    t = 0.4
    g = ENTRANCE / 2
    return [
        wall("Wall North West", Rect(-HALF_X, -g, HALF_Z - t, HALF_Z), OUTER, cap=True),
        wall("Wall North East", Rect(g, HALF_X, HALF_Z - t, HALF_Z), OUTER, cap=True),
        wall("Wall South", Rect(-HALF_X, HALF_X, -HALF_Z, -HALF_Z + t), OUTER, cap=True),
        wall("Wall West", Rect(-HALF_X, -HALF_X + t, -HALF_Z + t, HALF_Z - t), OUTER, cap=True),
        wall("Wall East", Rect(HALF_X - t, HALF_X, -HALF_Z + t, HALF_Z - t), OUTER, cap=True),
    ]


def wing_walls():
    # Each wing is a room beside the hall, entered only through its side door.
    out = []
    inner_x, back_z, front_z = 7.0, 1.0, HALF_Z - 0.4
    lo, hi = SIDE_DOOR
    for side, sign in (("West", -1), ("East", 1)):
        x0, x1 = sorted((sign * (inner_x - 0.2), sign * (inner_x + 0.2)))
        out.append(wall("Wing %s Wall South" % side, Rect(x0, x1, back_z - 0.2, lo), INNER))
        out.append(wall("Wing %s Wall North" % side, Rect(x0, x1, hi, front_z), INNER))
        bx0, bx1 = sorted((sign * (inner_x - 0.2), sign * (HALF_X - 0.4)))
        out.append(wall("Wing %s Wall Back" % side, Rect(bx0, bx1, back_z - 0.2, back_z + 0.2), INNER))
    return out


def cell_walls():
    out = []
    left = -HALF_X + 0.4
    edges = [left]
    for c in CELL_CENTERS:
        edges += [c - CELL_DOOR / 2, c + CELL_DOOR / 2]
    edges.append(HALF_X - 0.4)
    for i in range(0, len(edges), 2):
        out.append(wall("Cell Front %d" % (i // 2 + 1), Rect(edges[i], edges[i + 1], CELL_FRONT_Z - 0.2,
                                                           CELL_FRONT_Z + 0.2), CELL_WALL))
    for i, p in enumerate((-9.0, -4.5, 0.0, 4.5, 9.0)):
        out.append(wall("Cell Divider %d" % (i + 1), Rect(p - 0.15, p + 0.15, -HALF_Z + 0.4, CELL_FRONT_Z - 0.2),
                        CELL_WALL))
    return out


def furniture():
    out = []
    desk = Rect(-5.6, -2.4, 9.5, 10.5)
    out.append(node("Desk", position=(desk.cx, 0, desk.cz), components=[
        renderer("#8A6A4E", (desk.w, 1.0, desk.d), (0, 0.5, 0), shadow=True),
        blocker((desk.w, 1.0, desk.d), (0, 0.5, 0))]))
    for i, c in enumerate(CELL_CENTERS):
        out.append(node("Cell Bunk %d" % (i + 1), position=(c, 0, -11.8), components=[
            renderer("#6B7687", (2.2, 0.45, 0.9), (0, 0.225, 0)),
            blocker((2.2, 0.45, 0.9), (0, 0.225, 0))]))
    return out + wing_furniture()


def prop(name, rect, height, color, shadow=False):
    """A box standing on the floor that agents walk around."""
    return node(name, position=(rect.cx, 0, rect.cz), components=[
        renderer(color, (rect.w, height, rect.d), (0, height / 2, 0), shadow=shadow),
        blocker((rect.w, height, rect.d), (0, height / 2, 0))])


def wing_furniture():
    # Behind the level-locked doors: the west wing is the detectives' office, the east wing
    # the locker room. Everything keeps clear of the doors (z 6..9 at x = +-7).
    out = [
        prop("Office Desk", Rect(-12.6, -10.4, 9.8, 11.0), 0.8, "#8A6A4E", shadow=True),
        node("Office Screen", position=(-11.5, 0.8, 10.6), components=[
            renderer("#2B3340", (0.9, 0.55, 0.08), (0, 0.3, 0))]),
        prop("Office Table", Rect(-11.8, -9.6, 3.0, 4.4), 0.75, "#A07E5C"),
    ]
    for i in range(3):
        z = 3.0 + i * 1.0
        out.append(prop("Office Cabinet %d" % (i + 1), Rect(-13.6, -12.9, z, z + 0.9), 1.3, "#8E9BB0"))
    for i in range(6):
        z = 2.0 + i * 0.8
        out.append(prop("Locker %d" % (i + 1), Rect(12.9, 13.6, z, z + 0.75), 2.0,
                        "#5E7BB8" if i % 2 == 0 else "#6F8CC4"))
    out.append(prop("Locker Bench", Rect(10.6, 11.6, 2.4, 6.4), 0.45, "#A07E5C"))
    out.append(prop("Locker Table", Rect(9.0, 11.4, 10.2, 11.6), 0.75, "#8A6A4E", shadow=True))
    return out


def floors():
    # One walkable slab under the whole footprint; the coloured areas are only paint.
    slab = node("Floor", components=[
        renderer("#E8ECF1", (2 * HALF_X, 0.12, 2 * HALF_Z), (0, -0.04, 0)),
        {"type": "NavWalkable", "fields": {"center": [0, -0.04, 0], "size": [2 * HALF_X, 0.12, 2 * HALF_Z]}}])
    paint = []
    cells = Rect(-HALF_X + 0.4, HALF_X - 0.4, -HALF_Z + 0.4, CELL_FRONT_Z)
    paint.append(node("Cells Floor", position=(cells.cx, 0.025, cells.cz),
                      components=[renderer("#B9C1CB", (cells.w, 0.01, cells.d))]))
    for side, sign in (("West", -1), ("East", 1)):
        x0, x1 = sorted((sign * 7.2, sign * (HALF_X - 0.4)))
        r = Rect(x0, x1, 1.2, HALF_Z - 0.4)
        paint.append(node("Wing %s Floor" % side, position=(r.cx, 0.025, r.cz),
                          components=[renderer("#D6E4F5", (r.w, 0.01, r.d))]))
    hall = Rect(-2.5, 2.5, -3.8, HALF_Z)
    paint.append(node("Hall Runner", position=(hall.cx, 0.026, hall.cz),
                      components=[renderer("#3C6FC4", (hall.w - 1.5, 0.01, hall.d))]))
    return [slab] + paint


def entrance():
    # Pillars, lintel and the sign: drawn only, the doorway stays clear up to the lintel.
    g = ENTRANCE / 2
    z = HALF_Z - 0.2
    return [
        node("Pillar West", position=(-g - 0.3, 0, z),
             components=[renderer(CAP, (0.6, 3.6, 0.8), (0, 1.8, 0))]),
        node("Pillar East", position=(g + 0.3, 0, z),
             components=[renderer(CAP, (0.6, 3.6, 0.8), (0, 1.8, 0))]),
        node("Lintel", position=(0, 2.7, z), components=[renderer(CAP, (ENTRANCE, 0.5, 0.5), (0, 0.25, 0))]),
        # The sign lies on the lintel and reaches back over the hall, face up: the camera
        # looks down from behind the officer, and a sign standing up would hide him on the
        # prison pad in front of the door.
        node("Sign", position=(0, 3.2, z - 0.95), children=[
            node("Board", components=[renderer(OUTER, (7.0, 0.2, 1.4), (0, 0.1, 0))]),
            node("Panel", components=[renderer("#FFFFFF", (6.2, 0.22, 0.8), (0, 0.11, 0))]),
            node("Badge", position=(-2.3, 0, 0),
                 components=[renderer("#F2C744", (0.7, 0.26, 0.7), (0, 0.13, 0), "Sphere")]),
            node("Badge East", position=(2.3, 0, 0),
                 components=[renderer("#F2C744", (0.7, 0.26, 0.7), (0, 0.13, 0), "Sphere")]),
            sign_text(),
        ]),
        node("Mat", position=(0, 0.02, HALF_Z + 1.0), components=[renderer("#27457F", (ENTRANCE, 0.02, 2.0))]),
    ]


def sign_text():
    # "POLICE" on the panel, face up like the sign, readable from the camera behind the officer.
    canvas = {"type": "Canvas", "fields": {"renderMode": "WorldSpace", "referenceResolution": [620, 80],
                                           "worldSize": [6.2, 0.8]}}
    text = {"type": "UIText", "fields": {"text": "POLICE", "fontSize": 64, "alignment": "MiddleCenter",
                                         "bold": True, "color": [0.18, 0.37, 0.7, 1]}}
    rect = {"type": "UIRect", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}}
    return node("Text", position=(0, 0.24, 0), components=[canvas], children=[
        node("Label", components=[rect, text])], rotation_x=90)


def station():
    walls = outer_walls() + wing_walls() + cell_walls()
    return prefab(node("Station", children=floors() + [node("Walls", children=walls)] + furniture() + entrance()))
