"""The city plan: where the districts, regions and streets are, and their colours.

Ground 180 x 180 m around the origin. The open middle is the plaza (x -24..24, z -8..22)
and the station grounds south of it (z -44..-8, the station itself x -14..14, z -34..-8);
civic buildings close the south end. Every region is closed by buildings (or hedges in
the park) except where one street crosses into the area opened before it, so one
purchase-zone blocker across that street locks the whole region:

    region  entered from     gate (the street crossing the region's edge)
    Getto1  plaza            x = 24,  z -2..8
    Getto2  Getto1           z = -15, x 52..62
    Getto3  Getto2           z = -52, x 52..62
    City1   plaza            z = 22,  x -5..5
    City2   City1            x = 24,  z 34..44
    City3   City1            x = -24, z 34..44
    City4   City1            z = 56,  x -5..5
    Park1   plaza            x = -24, z -2..8
    Park2   Park1            z = -15, x -62..-52
    Park3   Park2            z = -52, x -62..-52

Streets are 10 m wide: asphalt with pavements in Getto and City, sand paths over open
lawns in the park (the whole park lawn is walkable; trees, benches, ponds and hedges are
not)."""

from geometry import Rect

HALF = 90.0
GROUND = Rect(-HALF, HALF, -HALF, HALF)
PLAZA = Rect(-24, 24, -8, 22)
STATION_GROUNDS = Rect(-24, 24, -44, -8)
STATION_FOOTPRINT = Rect(-14, 14, -34, -8)
CIVIC = Rect(-24, 24, -90, -44)


class Region:
    def __init__(self, name, district, rect, streets, gate):
        self.name = name
        self.district = district
        self.rect = rect
        self.streets = [Rect(*s) for s in streets]
        self.gate = gate  # (side, from, to) on the region's edge: "W"/"E" at x, "S"/"N" at z

    def __repr__(self):
        return "Region(%s)" % self.name


REGIONS = [
    Region("Getto1", "Getto", Rect(24, 90, -15, 22), [(24, 84, -2, 8), (52, 62, -15, 16)], ("W", -2, 8)),
    Region("Getto2", "Getto", Rect(24, 90, -52, -15), [(52, 62, -52, -15), (30, 84, -38, -28)], ("N", 52, 62)),
    Region("Getto3", "Getto", Rect(24, 90, -90, -52), [(52, 62, -84, -52), (30, 84, -76, -66)], ("N", 52, 62)),
    Region("City1", "City", Rect(-24, 24, 22, 56), [(-5, 5, 22, 56), (-24, 24, 34, 44)], ("S", -5, 5)),
    Region("City2", "City", Rect(24, 90, 22, 56), [(24, 84, 34, 44), (52, 62, 28, 50)], ("W", 34, 44)),
    Region("City3", "City", Rect(-90, -24, 22, 56), [(-84, -24, 34, 44), (-62, -52, 28, 50)], ("E", 34, 44)),
    Region("City4", "City", Rect(-90, 90, 56, 90),
           [(-84, 84, 68, 78), (-5, 5, 56, 84), (-62, -52, 62, 84), (52, 62, 62, 84)], ("S", -5, 5)),
    Region("Park1", "Park", Rect(-90, -24, -15, 22), [(-84, -24, -2, 8), (-62, -52, -15, 16)], ("E", -2, 8)),
    Region("Park2", "Park", Rect(-90, -24, -52, -15), [(-62, -52, -52, -15), (-84, -30, -38, -28)], ("N", -62, -52)),
    Region("Park3", "Park", Rect(-90, -24, -90, -52), [(-62, -52, -84, -52), (-84, -30, -76, -66)], ("N", -62, -52)),
]

DISTRICT_ORDER = ("Getto", "City", "Park")

# A bright look with contrast that reads on a phone: pavements in a warm light grey, dark
# asphalt with white markings, a paved plaza with a darker joint grid and the police badge
# at its middle, one family of colours per district. Sunlit tops come out at about these
# values and faces turned from the sun clearly darker.
COLORS = {
    "ground": "#C9C1B3",
    "kerb": "#E4DED2",
    "plaza": "#D3C3A4",
    "plaza_joint": "#B6A483",
    "plaza_ring": "#A98B62",
    "badge_field": "#2F5FB3",
    "badge_star": "#F2C744",
    "station_grounds": "#AEB8C6",
    "asphalt": "#40454F",
    "marking": "#F4F4F0",
    "crossing": "#F4F4F0",
    "parking": "#FFFFFF",
    "grass": "#6FAE4F",
    "path": "#D6BD86",
    "water": "#3F97C4",
    "pond_rim": "#B7BEC7",
    "hedge": ["#3F8A3E", "#4A9444", "#3D8540"],
    "crown": ["#4FA84E", "#6DBA4F", "#43963F", "#7CC050", "#5FB04C"],
}

PALETTES = {
    "Getto": {
        "body": ["#C8643C", "#D9784A", "#E39B55", "#D9A441", "#B5533A", "#C98B5E", "#E0B07A", "#A94F3A"],
        "trim": ["#F1E3C8", "#7A3E2A", "#EAD8B8", "#5E3426"],
        "roof": ["#8E4B36", "#A65A40", "#6E5A50", "#9C7A5B"],
        "glass": ["#4A5A70", "#3F4C5E"],
        "awning": ["#E4574B", "#3FB6A8", "#F2C744", "#5DB55A", "#F08A5D"],
    },
    "City": {
        "body": ["#6F9BD1", "#8FB3E0", "#B8C2CC", "#9AA6B2", "#EEF2F5", "#D5DEE8", "#A9C4E4", "#C7D3DF"],
        "trim": ["#F7F9FB", "#5A6778", "#E1E7EE"],
        "roof": ["#C9D1DA", "#AEB8C4", "#E4E9EE", "#8D98A6"],
        "glass": ["#7FC4F0", "#5FA8E0", "#9BD3F5", "#4A86C5"],
        "awning": ["#3C7DE0", "#3FB6A8", "#F2C744", "#E4574B"],
    },
    "Civic": {
        "body": ["#E6D5B8", "#D8C3A0", "#F0E6D2", "#E2CDAE"],
        "trim": ["#FFFFFF", "#B89B74"],
        "roof": ["#B7A587", "#CDBB9B"],
        "glass": ["#556A82"],
        "awning": ["#3C7DE0"],
    },
    "Park": {
        "body": ["#F3EEDF", "#EDE3CC"],
        "trim": ["#4E9A4A", "#8A5A3C"],
        "roof": ["#5E8F4E", "#8A5A3C"],
        "glass": ["#4A5A70"],
        "awning": ["#5DB55A", "#3FB6A8", "#F2C744"],
    },
}

# Heights in metres. A building with a street right to its north stays low, so it never
# hides the officer from the camera that follows him from the south.
HEIGHTS = {
    "Getto": {"low": (4.5, 8.5), "high": (7.0, 12.0)},
    "City": {"low": (6.0, 9.5), "high": (12.0, 20.0)},
    "Civic": {"low": (6.0, 9.0), "high": (8.0, 12.0)},
}
SHOP_HEIGHT = (4.0, 5.5)

# Hand-placed lawn features of the park, per region.
PAVILIONS = {
    "Park1": [(Rect(-44, -34, 12, 19), 180)],
    "Park2": [(Rect(-80, -70, -48, -41), 0)],
    "Park3": [(Rect(-44, -34, -62, -55), 180), (Rect(-82, -74, -62, -56), 180)],
}
PONDS = {
    "Park2": [(-38.0, -21.5, 10.0, 7.0)],
    "Park3": [(-75.0, -84.0, 9.0, 6.0)],
}


def all_streets():
    return [s for r in REGIONS for s in r.streets]


def open_areas():
    """Everywhere a person can stand outside the buildings."""
    return all_streets() + [PLAZA, STATION_GROUNDS] + [r.rect for r in REGIONS if r.district == "Park"]


def is_open(x, z):
    if not GROUND.contains(x, z):
        return False
    return any(a.contains(x, z) for a in open_areas())
