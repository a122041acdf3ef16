"""The criminals: one shared template built from primitives with three looks, a template
per district (its colours and district) and one per region (its region), their states,
animator and the factory entries.

Criminals read apart from the officer at a glance: no cap, no blue; each district has its
own colour (the buildings' palettes stay clear of them), and the prison jumpsuit is orange,
which nothing else in the city wears."""

from content import node, renderer

# District colour first, then a darker shade and an accent.
DISTRICT_COLORS = {
    "Getto": {"main": "#D6413A", "dark": "#7E2420", "accent": "#F2D14B"},
    "City": {"main": "#8E4FC4", "dark": "#4B2A6E", "accent": "#E9E4F2"},
    "Park": {"main": "#1E9C8F", "dark": "#145E57", "accent": "#F6F1DE"},
}
SKIN = "#C98E66"
SKIN_DARK = "#8A5A3C"
JEANS = "#3B4A63"
SHOES = "#EDEDED"
BLACK = "#1E1E22"
PRISON = "#F28A1E"

# Per-district tuning from the brief: reward and hit points.
TUNING = {"Getto": (10, 2), "City": (15, 3), "Park": (20, 4)}
SPEED = 4


def part(name, position, mesh, size, color, offset=(0, 0, 0), children=None):
    return node(name, position=position, components=[renderer(color, size, offset, mesh, shadow=True)],
                children=children)


def limbs(sleeve, hand, legs, shoes):
    """Arms on the spine and legs on the body, named as the pose rig and the item bones
    expect (Hand_L / Hand_R carry items, Spine the bag)."""
    arms = [part(side, (x, 0.6, 0), "Cylinder", (0.13, 0.62, 0.13), sleeve, (0, -0.3, 0),
                 children=[part("Fist", (0, -0.64, 0), "Sphere", (0.14, 0.14, 0.14), hand)])
            for side, x in (("Hand_L", -0.33), ("Hand_R", 0.33))]
    legs_ = [part(side, (x, -0.05, 0), "Cylinder", (0.17, 0.9, 0.17), legs, (0, -0.45, 0),
                  children=[part("Shoe", (0, -0.9, 0.04), "Box", (0.19, 0.12, 0.3), shoes)])
             for side, x in (("Leg_L", -0.13), ("Leg_R", 0.13))]
    return arms, legs_


def face(extra):
    eyes = [part(n, (x, 0.23, 0.165), "Sphere", (0.05, 0.05, 0.03), BLACK) for n, x in (("Eye_L", -0.07),
                                                                                        ("Eye_R", 0.07))]
    return eyes + extra


# The pieces of a look that turn into the prison jumpsuit at the arrest (the head and its
# headwear, the hands and the shoes stay).
JUMPSUIT = ("Body", "Body/Spine", "Body/Spine/Hand_L", "Body/Spine/Hand_R", "Body/Leg_L", "Body/Leg_R")


def prison_clothes(name):
    return {"type": "CharacterClothesComponent", "fields": {
        "_clothes": [{"_cloth": name + "/" + piece, "_materials": [PRISON]} for piece in JUMPSUIT]}}


def look(name, top, headwear, sleeve, legs, active):
    """One look: a body (hips), spine with the top, head with its headwear, arms and legs."""
    arms, legs_ = limbs(sleeve, SKIN, legs, SHOES)
    head = part("Head", (0, 0.7, 0), "Sphere", (0.36, 0.38, 0.36), SKIN, (0, 0.2, 0), children=face(headwear))
    spine = part("Spine", (0, 0.12, 0), "Capsule", (0.54, 0.74, 0.36), top, (0, 0.34, 0), children=[head] + arms)
    body = part("Body", (0, 1.0, 0), "Box", (0.44, 0.22, 0.28), legs, children=[spine] + legs_)
    n = node(name, components=[{"type": "Animator", "fields": {"controller": "Configs/Animators/Criminal"}},
                               # Tugging at the passer-by's bag reads as a scuffle.
                               {"type": "PoseRig", "fields": {"hipHeight": 1.0, "poses": [
                                   {"pattern": "ThiefBag", "pose": "Fight"}]}},
                               prison_clothes(name)],
             children=[body])
    if not active:
        n["active"] = False
    return n


def looks():
    """Three looks in the district's colours (the district templates override "main"):
    a hoodie, a vest with a beanie, a dark jacket with a bandana over the face."""
    c = DISTRICT_COLORS["Getto"]
    hood = part("Hood", (0, 0.12, -0.05), "Sphere", (0.42, 0.42, 0.42), c["main"], (0, 0.12, 0))
    beanie = part("Beanie", (0, 0.36, 0), "Sphere", (0.38, 0.22, 0.38), c["dark"])
    bandana = part("Bandana", (0, 0.12, 0.06), "Box", (0.34, 0.12, 0.3), c["main"])
    return [
        look("Look Hoodie", c["main"], [hood], c["main"], JEANS, True),
        look("Look Beanie", c["accent"], [beanie], SKIN, c["dark"], False),
        look("Look Bandana", c["dark"], [bandana], c["dark"], BLACK, False),
    ]


# Where each look wears the district's colours, so the district templates can override them.
COLOR_SLOTS = {
    "Look Hoodie/Body/Spine": "main",
    "Look Hoodie/Body/Spine/Head/Hood": "main",
    "Look Hoodie/Body/Spine/Hand_L": "main",
    "Look Hoodie/Body/Spine/Hand_R": "main",
    "Look Beanie/Body": "dark",
    "Look Beanie/Body/Leg_L": "dark",
    "Look Beanie/Body/Leg_R": "dark",
    "Look Beanie/Body/Spine": "accent",
    "Look Beanie/Body/Spine/Head/Beanie": "dark",
    "Look Bandana/Body/Spine": "dark",
    "Look Bandana/Body/Spine/Hand_L": "dark",
    "Look Bandana/Body/Spine/Hand_R": "dark",
    "Look Bandana/Body/Spine/Head/Bandana": "main",
}


def stun_fx():
    """Stars circling over a stunned criminal's head: bright yellow sparks going round. The
    stunned pose lays him on his back with his head a metre behind where he stood."""
    return node("FX Stun", position=(0, 0.75, -1.0), components=[
        {"type": "ParticleSystem", "fields": {
            "duration": 1, "loop": True, "playOnAwake": False, "emissionRate": 7, "burstCount": 5,
            "startLifetime": 1.1, "startSpeed": 0.12, "startSize": 0.32, "endSizeScale": 0.6,
            "startColor": "#FFE033", "endColor": "#FFF6B0B0", "gravity": 0, "shape": "Cone", "coneAngle": 10,
            "shapeRadius": 0.6, "jitter": 0.2, "orbitSpeed": 320, "maxParticles": 16}},
        {"type": "ParticleComponent"}])


def criminal():
    """The template every region's criminal nests."""
    root = node("Criminal", components=[
        {"type": "NavMeshAgent", "fields": {"speed": SPEED, "angularSpeed": 540, "acceleration": 20,
                                            "radius": 0.5, "height": 2, "avoidancePriority": 50}},
        {"type": "CapsuleCollider", "fields": {"isTrigger": True, "center": [0, 1, 0], "radius": 0.5,
                                               "height": 2}},
        {"type": "Rigidbody", "fields": {"isKinematic": True}},
        {"type": "HPCharacter", "fields": {"HP": 2}},
        # One of the three looks, picked when the criminal appears.
        {"type": "SkinCharacterComponent", "fields": {
            "_skins": [look_["name"] for look_ in looks()], "_randomSelectSkin": True}},
        {"type": "EnemyBaseFSM", "fields": {
            "_partLevelType": "None", "_regionThisEnemy": "None",
            "_idle": "Configs/States/Criminal/IdleEnemyState",
            "_stunned": "Configs/States/Criminal/StunnedEnemyState",
            "_runAwayFromPoliceman": "Configs/States/Criminal/RunAwayFromPolicemanEnemyState",
            "_runToPrison": "Configs/States/Criminal/RunToPrisonEnemyState",
            "_arrested": "Configs/States/Criminal/ArrestedEnemyState",
            "_fxStun": "FX Stun"}}],
        children=looks() + [
            # What the cameras test for being seen: a box around the whole person. Only an
            # enabled renderer is tested, so it is on, and clear, so nobody sees the box.
            node("Visibility", position=(0, 1, 0), components=[
                {"type": "Renderer", "fields": {"mesh": "Box", "size": [0.8, 2, 0.8], "color": "#FFFFFF00",
                                                "castShadow": False}},
                {"type": "CameraVisibleObjectComponent"}]),
            stun_fx()])
    return {"type": "Prefab", "root": root}


def district_template(district):
    c = DISTRICT_COLORS[district]
    overrides = {"": {"components": {"EnemyBaseFSM": {"fields": {"_partLevelType": district}}}}}
    for path, slot in COLOR_SLOTS.items():
        overrides[path] = {"components": {"Renderer": {"fields": {"color": c[slot]}}}}
    return {"type": "Prefab", "root": {"prefab": "Prefabs/Criminals/Criminal", "name": "Criminal " + district,
                                       "overrides": overrides}}


def region_template(region):
    return {"type": "Prefab", "root": {
        "prefab": "Prefabs/Criminals/Criminal " + region.district, "name": "Criminal " + region.name,
        "overrides": {"": {"components": {"EnemyBaseFSM": {"fields": {"_regionThisEnemy": region.name}}}}}}}


def factory(regions):
    entries = []
    for r in regions:
        reward, hp = TUNING[r.district]
        entries.append({"Enemy": "Prefabs/Criminals/Criminal " + r.name, "Scale": 1, "SpeedMove": SPEED, "HP": hp,
                        "RewardPrice": reward, "RewardExperience": 1})
    return {"type": "GeneralEnemyFactory", "fields": {"_enemys": entries}}


def states():
    return {
        "IdleEnemyState": {"type": "IdleEnemyState"},
        "RunAwayFromPolicemanEnemyState": {"type": "RunAwayFromPolicemanEnemyState"},
        "StunnedEnemyState": {"type": "StunnedEnemyState"},
        "ArrestedEnemyState": {"type": "ArrestedEnemyState", "fields": {"_stopDistanceToTarget": 1.5}},
        "RunToPrisonEnemyState": {"type": "RunToPrisonEnemyState"},
    }


def animator():
    """The states the game plays by name; the pose rig shows each by its name."""
    names = [("Idle", 2.0, True), ("Run", 0.55, True), ("Dying", 0.6, False), ("Running Prisoner", 0.7, True),
             ("Idle Prisoner", 2.0, True), ("ThiefBag_Edit", 0.55, True), ("Fist Fight B", 0.8, True),
             ("Kicking", 0.9, True), ("Smoking", 3.0, True), ("Spraying", 1.2, True)]
    st = []
    for name, length, loop in names:
        s = {"name": name, "length": length}
        if not loop:
            s["loop"] = False
        st.append(s)
    return {"type": "AnimatorController", "fields": {"defaultState": "Idle", "parameters": [], "states": st,
                                                     "transitions": []}}
