"""The small prefabs the city is built from. Buildings are unit boxes (1 x 1 x 1, base at
the origin, front facing +z) that an instance scales to its plot and height, so one file
serves every size; details are fractions of the box and grow with it."""

from content import blocker, node, prefab, renderer

GLASS_WARM = "#4A5A70"
GLASS_COOL = "#7FC4F0"
UNIT_BODY = ((1, 1, 1), (0, 0.5, 0))


def building():
    # A box with two ribbons of windows wrapped around it, a cornice and a flat roof.
    size, center = UNIT_BODY
    return prefab(node("Building", components=[renderer("#D8C3A0", size, center), blocker(size, center)], children=[
        node("Band1", components=[renderer(GLASS_WARM, (1.012, 0.2, 1.012), (0, 0.32, 0))]),
        node("Band2", components=[renderer(GLASS_WARM, (1.012, 0.2, 1.012), (0, 0.68, 0))]),
        node("Trim", position=(0, 1, 0), components=[renderer("#F3EDE2", (1.04, 0.04, 1.04), (0, 0.02, 0))]),
        node("Roof", position=(0, 1, 0), components=[renderer("#9C7A5B", (0.94, 0.05, 0.94), (0, 0.025, 0))]),
    ]))


def tower():
    # Tall: a glass strip up the middle of every face and a plant room on the roof.
    size, center = UNIT_BODY
    return prefab(node("Tower", components=[renderer("#B8C2CC", size, center), blocker(size, center)], children=[
        node("Glass", components=[renderer(GLASS_COOL, (1.01, 0.88, 0.62), (0, 0.5, 0))]),
        node("GlassSide", components=[renderer(GLASS_COOL, (0.62, 0.88, 1.01), (0, 0.5, 0))]),
        node("Trim", position=(0, 1, 0), components=[renderer("#F7F9FB", (1.03, 0.02, 1.03), (0, 0.01, 0))]),
        node("Roof", position=(0, 1, 0), components=[renderer("#AEB8C4", (0.95, 0.025, 0.95), (0, 0.0125, 0))]),
        node("Crown", position=(0, 1, 0), components=[renderer("#5A6778", (0.45, 0.07, 0.45), (0, 0.035, 0))]),
    ]))


def shop():
    # Low, with a shop window, an awning over the pavement and a sign board on its front.
    size, center = UNIT_BODY
    return prefab(node("Shop", components=[renderer("#E0B07A", size, center), blocker(size, center)], children=[
        node("Window", components=[renderer(GLASS_WARM, (0.76, 0.34, 1.01), (0, 0.25, 0))]),
        node("Awning", components=[renderer("#E4574B", (0.86, 0.05, 0.14), (0, 0.5, 0.57))]),
        node("Sign", components=[renderer("#F7F3EA", (0.56, 0.13, 0.03), (0, 0.68, 0.515))]),
        node("Trim", position=(0, 1, 0), components=[renderer("#7A3E2A", (1.04, 0.05, 1.04), (0, 0.025, 0))]),
        node("Roof", position=(0, 1, 0), components=[renderer("#8E4B36", (0.94, 0.06, 0.94), (0, 0.03, 0))]),
    ]))


def tree():
    # Nobody walks through a trunk; the crown is high enough to pass under.
    return prefab(node("Tree", components=[blocker((0.6, 3, 0.6), (0, 1.5, 0))], children=[
        node("Trunk", components=[renderer("#8A5A3C", (0.36, 1.7, 0.36), (0, 0.85, 0), "Cylinder")]),
        node("Crown", components=[renderer("#5DB55A", (2.6, 2.4, 2.6), (0, 2.7, 0), "Sphere", shadow=True)]),
        node("Top", components=[renderer("#7BC65B", (1.6, 1.5, 1.6), (0.35, 3.7, -0.2), "Sphere")]),
    ]))


def bench():
    # Sitters face +z; the back is on the -z side.
    return prefab(node("Bench", components=[blocker((1.7, 1, 0.6), (0, 0.5, 0))], children=[
        node("Seat", components=[renderer("#B07A4A", (1.7, 0.1, 0.55), (0, 0.45, 0), shadow=True)]),
        node("Back", components=[renderer("#B07A4A", (1.7, 0.45, 0.08), (0, 0.8, -0.25))]),
        node("Legs", components=[renderer("#4A4F57", (1.5, 0.4, 0.4), (0, 0.2, 0))]),
    ]))


def lamp():
    return prefab(node("Lamp", components=[blocker((0.3, 4.2, 0.3), (0, 2.1, 0))], children=[
        node("Pole", components=[renderer("#3B4250", (0.16, 4.2, 0.16), (0, 2.1, 0), "Cylinder")]),
        node("Light", components=[renderer("#FFE9A8", (0.55, 0.4, 0.55), (0, 4.3, 0), "Sphere")]),
    ]))


def hedge():
    # A unit box like the buildings: instances scale it to length x 1.2 m x 1 m.
    size, center = UNIT_BODY
    return prefab(node("Hedge", components=[renderer("#4E9A4A", size, center), blocker(size, center)], children=[
        node("Top", position=(0, 1, 0), components=[renderer("#62AE55", (0.96, 0.06, 0.9), (0, 0.03, 0))]),
    ]))


def police_car():
    # Parked cars are solid; their front is +z.
    return prefab(node("PoliceCar", components=[blocker((2.0, 1.6, 4.4), (0, 0.8, 0))], children=[
        node("Wheels", components=[renderer("#2B2F36", (2.0, 0.5, 3.1), (0, 0.25, 0))]),
        node("Body", components=[renderer("#F5F7FA", (1.9, 0.7, 4.3), (0, 0.65, 0), shadow=True)]),
        node("Stripe", components=[renderer("#2F5FB3", (1.92, 0.22, 3.3), (0, 0.62, 0))]),
        node("Cabin", components=[renderer("#2F3F5A", (1.7, 0.55, 2.2), (0, 1.27, -0.25))]),
        node("SirenRed", components=[renderer("#E4574B", (0.42, 0.14, 0.3), (-0.22, 1.61, -0.25))]),
        node("SirenBlue", components=[renderer("#3C7DE0", (0.42, 0.14, 0.3), (0.22, 1.61, -0.25))]),
    ]))


ALL = {
    "Building": building,
    "Tower": tower,
    "Shop": shop,
    "Tree": tree,
    "Bench": bench,
    "Lamp": lamp,
    "Hedge": hedge,
    "PoliceCar": police_car,
}
