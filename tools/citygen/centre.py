"""The open middle of the city: the ground slab, the plaza the officer starts on, the
station with its grounds and car park, and the civic block that closes the south."""

from buildings import buildings_group
from content import blocker, flat, instance, node, renderer, walkable
from geometry import Rect
from layout import CIVIC, COLORS, GROUND, PLAZA, STATION_FOOTPRINT, STATION_GROUNDS

# Kept clear for the pads the game puts on the plaza (prison zone, upgrade, end of day)
# and for the spots the officer and the test agent stand on.
PAD_SPOTS = [(0, -5), (12, -3), (-12, -3), (5, 0), (0, 5)]


def ground():
    # The one walkable slab everything stands on; its top is y = 0.
    size = (GROUND.w, 1.0, GROUND.d)
    return node("Ground", components=[renderer(COLORS["ground"], size, (0, -0.5, 0)), walkable(size, (0, -0.5, 0))])


def _planter_tree(name, x, z, crown):
    return node(name, position=(x, 0, z), components=[
        renderer("#C9B08A", (2.4, 0.5, 2.4), (0, 0.25, 0)), blocker((2.4, 0.5, 2.4), (0, 0.25, 0))], children=[
        instance("Tree", "Tree", (0, 0.5, 0), 0, 1.1, {"Crown": crown})])


def _check_clear(points, radius=3.0):
    for x, z in points:
        for px, pz in PAD_SPOTS:
            if (x - px) ** 2 + (z - pz) ** 2 < radius ** 2:
                raise ValueError("plaza feature at (%g, %g) stands on the spot (%g, %g)" % (x, z, px, pz))


def _joints():
    # The paving's joint lines every 4 m, so the plaza reads as stone and shows movement.
    out = []
    step, w = 4.0, 0.12
    x = PLAZA.x0 + step
    while x < PLAZA.x1 - 0.5:
        out.append(flat("Joint X %g" % x, Rect(x - w / 2, x + w / 2, PLAZA.z0, PLAZA.z1), 0.012, COLORS["plaza_joint"]))
        x += step
    z = PLAZA.z0 + step
    while z < PLAZA.z1 - 0.5:
        out.append(flat("Joint Z %g" % z, Rect(PLAZA.x0, PLAZA.x1, z - w / 2, z + w / 2), 0.012, COLORS["plaza_joint"]))
        z += step
    return node("Joints", children=out)


def _badge():
    # The police badge laid in the ring: a blue disc and an eight-pointed gold star, paint only.
    star = [node("Point %d" % (i + 1), rotation=45 * i, components=[
        renderer(COLORS["badge_star"], (3.6, 0.01, 3.6))]) for i in range(2)]
    return node("Badge", position=(0, 0.022, 4), components=[
        renderer(COLORS["badge_field"], (8.0, 0.01, 8.0), mesh="Cylinder")], children=[
        node("Star", position=(0, 0.004, 0), children=star),
        node("Hub", position=(0, 0.008, 0), components=[renderer(COLORS["badge_field"], (1.6, 0.01, 1.6), mesh="Cylinder")])])


def plaza():
    planters = [(-20, 15), (20, 15), (-19, -5), (19, -5)]
    lamps = [(-9, 20.5), (9, 20.5), (-22, 12), (22, 12), (-22, -6), (22, -6)]
    benches = [(-14, 20.5), (14, 20.5)]
    _check_clear(planters + lamps + benches)
    children = [flat("Paving", PLAZA, 0.01, COLORS["plaza"]), _joints()]
    ring = node("Ring", position=(0, 0.018, 4), components=[
        renderer(COLORS["plaza_ring"], (15, 0.01, 15), mesh="Cylinder")], children=[
        node("Inner", position=(0, 0.002, 0), components=[renderer(COLORS["plaza"], (13, 0.01, 13), mesh="Cylinder")])])
    children += [ring, _badge()]
    for i, (x, z) in enumerate(planters, 1):
        children.append(_planter_tree("Planter %d" % i, x, z, COLORS["crown"][i % len(COLORS["crown"])]))
    for i, (x, z) in enumerate(lamps, 1):
        children.append(instance("Lamp", "Lamp %d" % i, (x, 0, z)))
    for i, (x, z) in enumerate(benches, 1):
        children.append(instance("Bench", "Bench %d" % i, (x, 0, z), 180))
    return node("Plaza", children=children)


def car_park():
    out = []
    for i, x in enumerate(range(-9, 10, 3), 1):
        out.append(flat("Line %d" % i, Rect(x - 0.075, x + 0.075, -42.5, -37.5), 0.02, COLORS["parking"]))
    for i, x in enumerate((-7.5, -4.5, 4.5), 1):
        out.append(instance("PoliceCar", "Police Car %d" % i, (x, 0, -40), 180))
    out.append(instance("PoliceCar", "Police Car 4", (19, 0, -16), 0))
    return node("Car Park", children=out)


def station_grounds():
    station = instance("Station", "Station", (STATION_FOOTPRINT.cx, 0, STATION_FOOTPRINT.cz))
    return node("Station Grounds", children=[flat("Paving", STATION_GROUNDS, 0.01, COLORS["station_grounds"]),
                                             station, car_park()])


def civic(dice):
    return node("Civic", children=[buildings_group(CIVIC, [], dice, "Civic")])
