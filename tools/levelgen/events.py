"""Street events: the spots of every region (where, how large, which kinds, the criminals
that stand there when the day begins, the tagged wall of a graffiti spot), the four event
templates with their props, their start states, the passer-by of the bag theft and the
event factory.

    Prefabs/Events/Smoke Event.json       SmokeFSM: two criminals on one marker, cigars,
                                          a pack and butts on the ground, smoke rising
    Prefabs/Events/Graffiti Event.json    one criminal spraying the spot's wall, paint mist
    Prefabs/Events/Fight Event.json       two criminals on two markers facing each other
    Prefabs/Events/Bag Theft Event.json   StealsBagFSM: the thief, the passer-by, the run point
    Configs/States/Events/*.json          the start states
    Configs/EventLevelFactory.json        one entry per kind with its number of criminals
    Configs/Animators/Passer-by.json      the passer-by's animator

An event is made at its spot's position without rotation, so the templates face north
(+z) and the camera, which looks north, sees the scenes from the side or from behind the
sprayer at his wall."""

from content import node, renderer
from layout import REGIONS

SPOT_SIZE = 8.0         # each side of a spot's area and of its visibility volume
SPOT_TO_GATE = 14.0     # at least this far from the region's gate
SPOT_APART = 20.0       # the two spots of a region
STREET_CLEAR = 6.0      # a spot keeps this far (from its centre) off the other streets' sides
PAIR_ALONG = 1.5        # the two criminals of a spot stand this far either side of its centre
PAIR_ACROSS = 1.8       # ... and this far off the middle of the street
SPRAYER_NORTH = 3.3     # the sprayer stands this far north of his spot's centre (the street's middle)
WALL_NORTH = 4.6        # and faces the spot's wall, along the north side of the street
# The other scenes play this far north of the spot's centre: on an east-west street the
# buildings south of it hide its southern half from the camera, which looks north.
SCENE_NORTH = 2.0

# Who needs how many criminals (the factory's entries).
COUNTS = {"Smokes": 2, "DrawsGraffiti": 1, "Fight": 2, "StealsBag": 1}
TEMPLATES = {"Smokes": "Smoke Event", "DrawsGraffiti": "Graffiti Event", "Fight": "Fight Event",
             "StealsBag": "Bag Theft Event"}

# Kinds per spot: two to four. Graffiti needs a spot on an east-west street, where its wall
# stands along the north side; a spot with one criminal at the start gets a kind that
# starts with one.
KINDS_EW = [["Smokes", "DrawsGraffiti", "Fight", "StealsBag"], ["DrawsGraffiti", "Fight", "StealsBag"],
            ["Smokes", "DrawsGraffiti"], ["Smokes", "Fight", "DrawsGraffiti"]]
KINDS_NS = [["Smokes", "Fight", "StealsBag"], ["Fight", "StealsBag"], ["Smokes", "StealsBag"],
            ["Smokes", "Fight"]]
KINDS_ONE = {True: ["DrawsGraffiti", "StealsBag"], False: ["StealsBag", "Smokes"]}

SKIN = "#E8B48F"
HAIR = "#5A3A22"
DRESS = "#F2C744"
DRESS_DARK = "#C99A1E"
LEGS = "#E8B48F"
SHOES = "#B0306A"
BLACK = "#1E1E22"
CONCRETE = "#B9B4AA"
CONCRETE_TOP = "#A29D93"


class Spot:
    def __init__(self, name, x, z, ew, kinds, standing):
        self.name = name
        self.x = x
        self.z = z
        self.ew = ew              # on an east-west street
        self.kinds = kinds
        self.standing = standing  # spawn points inside its area


def _lines(region, streets_in):
    """Each street of the region as (start, end, east-west), longest first."""
    out = []
    for s in streets_in(region):
        if s.w >= s.d:
            out.append(((s.x0 + 3, s.cz), (s.x1 - 3, s.cz), True, s))
        else:
            out.append(((s.cx, s.z0 + 3), (s.cx, s.z1 - 3), False, s))
    return out


def _clear_of_crossings(p, street, streets):
    """Not in a crossing: the other streets' sides are at least STREET_CLEAR away."""
    for s in streets:
        if s is street:
            continue
        if s.x0 - STREET_CLEAR < p[0] < s.x1 + STREET_CLEAR and s.z0 - STREET_CLEAR < p[1] < s.z1 + STREET_CLEAR:
            return False
    return True


def spots(region, spawn_count, streets_in, gate):
    """Two spots, each away from the gate and the crossings. Two criminals start on each
    spot, the second spot keeping one when the region has three."""
    lines = _lines(region, streets_in)
    streets = [line[3] for line in lines]
    (gx, gz) = gate
    chosen = []
    # Spot 1 on the longest street near 0.3 of it; spot 2 on the next street near 0.6, or
    # near 0.8 of the longest when the next one is all crossing and gate.
    wishes = [[(0, 0.3)], ([(1, 0.6)] if len(lines) > 1 else []) + [(0, 0.8)]]
    for k, options in enumerate(wishes):
        best = None
        for li, wish in options:
            a, b, ew, street = lines[li]
            for step in range(0, 71):
                f = 0.15 + step * 0.01
                p = (a[0] + (b[0] - a[0]) * f, a[1] + (b[1] - a[1]) * f)
                if abs(p[0] - gx) + abs(p[1] - gz) < SPOT_TO_GATE or not _clear_of_crossings(p, street, streets):
                    continue
                if any(abs(p[0] - c[0]) + abs(p[1] - c[1]) < SPOT_APART for c in chosen):
                    continue
                if best is None or abs(f - wish) < abs(best[0] - wish):
                    best = (f, p, ew)
            if best is not None:
                break
        if best is None:
            raise SystemExit("levelgen: no room for event spot %d in %s" % (k + 1, region.name))
        chosen.append((round(best[1][0], 2), round(best[1][1], 2), best[2]))
    out = []
    left = spawn_count
    for k, (x, z, ew) in enumerate(chosen):
        standing = min(2, left - (len(chosen) - k - 1))
        left -= standing
        table = KINDS_EW if ew else KINDS_NS
        order = [r.name for r in REGIONS].index(region.name)
        kinds = KINDS_ONE[ew] if standing < 2 else table[(order + k) % len(table)]
        out.append(Spot("Event Spot %d" % (k + 1), x, z, ew, kinds, standing))
    return out


def spawn_points(spot):
    """Where the criminals of a spot start, inside its area, on either side of the street's
    middle."""
    pts = []
    for i in range(spot.standing):
        along = -PAIR_ALONG if i == 0 else PAIR_ALONG
        across = PAIR_ACROSS if i == 0 else -PAIR_ACROSS
        x, z = (spot.x + along, spot.z + across) if spot.ew else (spot.x + across, spot.z + along)
        pts.append((round(x, 2), 0.0, round(z, 2)))
    return pts


def spot_node(spot, base):
    area = node("Area", position=(0, 1, 0), components=[
        {"type": "BoxCollider", "fields": {"isTrigger": True, "size": [1, 2, 1]}},
        {"type": "CollisionListener"}])
    n = node(spot.name, position=(spot.x, 0, spot.z), scale=[SPOT_SIZE, 1, SPOT_SIZE], components=[
        {"type": "EventLevelDataComponent", "fields": {"_eventTypes": spot.kinds, "_areaEvent": base + "/" + spot.name + "/Area"}}],
        children=[area])
    return n


def graffiti_wall(spot):
    """A low concrete wall along the north side of the spot with a tag sprayed on its south
    face, toward the camera. Solid: nobody walks through it."""
    tag = [
        ("Tag Pink", (-0.55, 1.05), (1.05, 0.75), "#E0559A"),
        ("Tag Yellow", (0.35, 1.2), (0.95, 0.7), "#F2D14B"),
        ("Tag Cyan", (0.9, 0.85), (0.7, 0.55), "#3FC1E0"),
        ("Tag Outline", (-0.05, 0.62), (2.2, 0.1), BLACK),
        ("Drip 1", (-0.75, 0.55), (0.07, 0.32), "#E0559A"),
        ("Drip 2", (0.2, 0.7), (0.07, 0.26), "#F2D14B"),
    ]
    paint = [node(name, position=(x, y, -0.17), components=[
        renderer(color, (w, h, 0.02), mesh="Sphere" if name.startswith("Tag ") and "Outline" not in name else "Box")])
        for name, (x, y), (w, h), color in tag]
    return node("Graffiti Wall %s" % spot.name[-1], position=(spot.x, 0, round(spot.z + WALL_NORTH, 2)), components=[
        {"type": "NavBlocker", "fields": {"center": [0, 0.95, 0], "size": [3.2, 1.9, 0.3]}}], children=[
        node("Wall", position=(0, 0.95, 0), components=[renderer(CONCRETE, (3.2, 1.9, 0.3), shadow=True)]),
        node("Coping", position=(0, 1.93, 0), components=[renderer(CONCRETE_TOP, (3.3, 0.08, 0.36))]),
        node("Painted Mark", children=paint)])


def spot_nodes(spots_, base):
    """The spots under `base`, the path of their parent from the level's root (references
    in a prefab name objects from its root)."""
    nodes = [spot_node(s, base) for s in spots_]
    nodes += [graffiti_wall(s) for s in spots_ if "DrawsGraffiti" in s.kinds]
    return nodes


# ----- templates --------------------------------------------------------------------------

def visibility():
    """The volume the cameras test: the event sizes it to its spot (local scale)."""
    return node("Visibility", components=[
        {"type": "Renderer", "fields": {"mesh": "Box", "size": [1, 2, 1], "offset": [0, 1, 0],
                                        "color": "#FFFFFF00", "castShadow": False}},
        {"type": "CameraVisibleObjectComponent"}])


def marker(name, position, yaw):
    return node(name, position=position, rotation=yaw, components=[{"type": "PointEventLevelComponent"}])


def particles(name, position, fields):
    base = {"loop": True, "playOnAwake": False}
    base.update(fields)
    return node(name, position=position, components=[{"type": "ParticleSystem", "fields": base},
                                                     {"type": "ParticleComponent"}])


def prop(name, position, mesh, size, color, yaw=0):
    return node(name, position=position, rotation=yaw, components=[renderer(color, size, mesh=mesh)])


def smoke_event():
    # They smoke facing the street (and the camera). On the ground where they smoke: a pack
    # and a few butts, shown when the event starts.
    props = [
        node("Pack", position=(0.7, 0.03, SCENE_NORTH - 0.5), rotation=25, components=[
            renderer("#F4F4F0", (0.2, 0.06, 0.11))], children=[
            prop("Band", (0, 0, 0.0), "Box", (0.205, 0.065, 0.05), "#C0392B")]),
        prop("Butt 1", (-0.6, 0.015, SCENE_NORTH + 0.4), "Cylinder", (0.035, 0.03, 0.035), "#E8C07A"),
        prop("Butt 2", (-0.35, 0.015, SCENE_NORTH + 0.7), "Cylinder", (0.035, 0.03, 0.035), "#E8C07A"),
        prop("Butt 3", (0.3, 0.015, SCENE_NORTH + 0.65), "Cylinder", (0.035, 0.03, 0.035), "#E8C07A"),
    ]
    for p in props:
        p["active"] = False
    smoke = particles("FX Start", (0, 2.0, SCENE_NORTH), {
        "duration": 2, "emissionRate": 6, "startLifetime": 2.2, "startSpeed": 0.4, "startSize": 0.3,
        "endSizeScale": 2.5, "startColor": "#FFFFFFD8", "endColor": "#FFFFFF00", "gravity": -0.05,
        "shape": "Hemisphere", "shapeRadius": 0.5, "jitter": 0.2, "maxParticles": 24})
    root = node("Smoke Event", components=[{"type": "SmokeFSM", "fields": {
        "_eventType": "Smokes", "_start": "Configs/States/Events/Smoking", "_useFX": True, "_fxStart": "FX Start",
        "_cigares": ["Props/" + p["name"] for p in props]}}],
        children=[marker("Point", (0, 0, SCENE_NORTH), 180), visibility(), smoke, node("Props", children=props)])
    return {"type": "Prefab", "root": root}


def graffiti_event():
    # The sprayer faces his spot's wall to the north; the mist is at the can.
    mist = particles("FX Start", (0.35, 1.45, SPRAYER_NORTH + 0.75), {
        "duration": 1, "emissionRate": 30, "startLifetime": 0.7, "startSpeed": 0.9, "startSize": 0.16,
        "endSizeScale": 2.0, "startColor": "#FF4FA3E8", "endColor": "#3FC1E000", "gravity": 0.0,
        "shape": "Hemisphere", "shapeRadius": 0.12, "jitter": 0.4, "maxParticles": 24})
    root = node("Graffiti Event", components=[{"type": "EventLevelBehaviourFSM", "fields": {
        "_eventType": "DrawsGraffiti", "_start": "Configs/States/Events/Spraying", "_useFX": True,
        "_fxStart": "FX Start"}}], children=[marker("Point", (0, 0, SPRAYER_NORTH), 0), visibility(), mist])
    return {"type": "Prefab", "root": root}


def fight_event():
    dust = particles("FX Start", (0, 0.15, SCENE_NORTH), {
        "duration": 1, "emissionRate": 8, "startLifetime": 0.7, "startSpeed": 0.5, "startSize": 0.18,
        "endSizeScale": 2.0, "startColor": "#CDBE9ED0", "endColor": "#CDBE9E00", "gravity": 0.05,
        "shape": "Hemisphere", "shapeRadius": 0.7, "jitter": 0.3, "maxParticles": 16})
    root = node("Fight Event", components=[{"type": "EventLevelBehaviourFSM", "fields": {
        "_eventType": "Fight", "_start": "Configs/States/Events/FightEventLevelState", "_useFX": True,
        "_fxStart": "FX Start"}}],
        children=[marker("Point 1", (-0.6, 0, SCENE_NORTH), 90), marker("Point 2", (0.6, 0, SCENE_NORTH), -90),
                  visibility(), dust])
    return {"type": "Prefab", "root": root}


def limb(name, position, size, color, children=None):
    return node(name, position=position, components=[renderer(color, size, (0, -size[1] / 2, 0), "Cylinder",
                                                              shadow=True)], children=children)


def passer_by():
    """A woman in a yellow dress, built like the criminals (the pose rig's bones), hidden
    until her event starts. Her animator is on the model, which is switched on in the
    template: it is looked up while she is still hidden."""
    tears = particles("FX Tears", (0, 0.2, 0.24), {
        "duration": 1, "emissionRate": 16, "startLifetime": 0.6, "startSpeed": 0.6, "startSize": 0.12,
        "endSizeScale": 0.8, "startColor": "#4FB3FF", "endColor": "#4FB3FF60", "gravity": 1.0,
        "shape": "Hemisphere", "shapeRadius": 0.15, "jitter": 0.2, "maxParticles": 16, "playOnAwake": True})
    tears["active"] = False
    eyes = [node(n, position=(x, 0.22, 0.16), components=[renderer(BLACK, (0.045, 0.045, 0.03), mesh="Sphere")])
            for n, x in (("Eye_L", -0.065), ("Eye_R", 0.065))]
    hair = [node("Hair", position=(0, 0.26, -0.04), components=[
                renderer(HAIR, (0.38, 0.34, 0.38), mesh="Sphere", shadow=True)]),
            node("Ponytail", position=(0, 0.12, -0.2), components=[
                renderer(HAIR, (0.14, 0.3, 0.12), mesh="Capsule", shadow=True)])]
    head = node("Head", position=(0, 0.66, 0), components=[
        renderer(SKIN, (0.32, 0.34, 0.32), (0, 0.2, 0), "Sphere", shadow=True)], children=eyes + hair + [tears])
    arms = [limb(side, (x, 0.58, 0), (0.11, 0.58, 0.11), SKIN, children=[
                node("Hand", position=(0, -0.6, 0), components=[renderer(SKIN, (0.11, 0.11, 0.11), mesh="Sphere")])])
            for side, x in (("Hand_L", -0.27), ("Hand_R", 0.27))]
    spine = node("Spine", position=(0, 0.1, 0), components=[
        renderer(DRESS, (0.44, 0.66, 0.3), (0, 0.32, 0), "Capsule", shadow=True)], children=[head] + arms)
    legs = [limb(side, (x, -0.05, 0), (0.12, 0.9, 0.12), LEGS, children=[
                node("Shoe", position=(0, -0.9, 0.03), components=[renderer(SHOES, (0.14, 0.09, 0.24))])])
            for side, x in (("Leg_L", -0.1), ("Leg_R", 0.1))]
    skirt = node("Skirt", position=(0, -0.12, 0), components=[renderer(DRESS_DARK, (0.62, 0.5, 0.46), mesh="Cone",
                                                                        shadow=True)])
    body = node("Body", position=(0, 0.95, 0), components=[renderer(DRESS, (0.4, 0.2, 0.26), shadow=True)],
                children=[spine, skirt] + legs)
    model = node("Model", components=[{"type": "Animator", "fields": {"controller": "Configs/Animators/Passer-by"}},
                                      {"type": "PoseRig", "fields": {"hipHeight": 0.95}}], children=[body])
    seen = node("Visibility", position=(0, 1, 0), components=[
        {"type": "Renderer", "fields": {"mesh": "Box", "size": [0.8, 2, 0.8], "color": "#FFFFFF00",
                                        "castShadow": False}},
        {"type": "CameraVisibleObjectComponent"}])
    n = node("Passer-by", children=[model, seen])
    n["active"] = False
    return n


def bag_theft_event():
    # The thief tugs at her bag face to face; he runs off north-west, which stays on the
    # street whichever way the street runs (its middle is within 5 m of the spot's centre).
    root = node("Bag Theft Event", components=[{"type": "StealsBagFSM", "fields": {
        "_eventType": "StealsBag", "_start": "Configs/States/Events/StealsBagEventLevelState", "_useFX": False,
        "_girl": "Passer-by", "_fxTears": "Passer-by/Model/Body/Spine/Head/FX Tears", "_pointEnemy": "Point Enemy",
        "_pointGirl": "Point Girl", "_pointMoveEnemy": "Point Run"}}], children=[
        node("Point Enemy", position=(-0.5, 0, SCENE_NORTH), rotation=90),
        node("Point Girl", position=(0.55, 0, SCENE_NORTH), rotation=-90),
        node("Point Run", position=(-3.0, 0, 4.2)),
        visibility(), passer_by()])
    return {"type": "Prefab", "root": root}


def states():
    return {
        "Smoking": {"type": "AnimEventLevelState", "fields": {"_nameAnim": "Smoking", "_itemType": "Cigar"}},
        "Spraying": {"type": "AnimEventLevelState", "fields": {"_nameAnim": "Spraying", "_itemType": "SprayPaint"}},
        "FightEventLevelState": {"type": "FightEventLevelState"},
        "StealsBagEventLevelState": {"type": "StealsBagEventLevelState"},
    }


def factory():
    return {"type": "GeneralEventLevelFactory", "fields": {"_eventConfigs": [
        {"Event": "Prefabs/Events/" + TEMPLATES[k], "CountRegisterCharacter": COUNTS[k]}
        for k in ("Smokes", "DrawsGraffiti", "Fight", "StealsBag")]}}


def passer_by_animator():
    return {"type": "AnimatorController", "fields": {"defaultState": "Idle", "parameters": [], "states": [
        {"name": "Idle", "length": 2.2}, {"name": "Crying", "length": 1.0}], "transitions": []}}


def files():
    out = {
        "Prefabs/Events/Smoke Event": smoke_event(),
        "Prefabs/Events/Graffiti Event": graffiti_event(),
        "Prefabs/Events/Fight Event": fight_event(),
        "Prefabs/Events/Bag Theft Event": bag_theft_event(),
        "Configs/EventLevelFactory": factory(),
        "Configs/Animators/Passer-by": passer_by_animator(),
    }
    for name, doc in states().items():
        out["Configs/States/Events/" + name] = doc
    return out
