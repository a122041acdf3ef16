"""The purchase zones of the level: level.py lays out each zone's place (the zone root in
front of its region's gate, the region under it, the carving Obstacle across the gate
street and the Barricades along it); this turns that place into a working purchase zone.

    Zone Getto1                  BuyComponent (its record: price 100 x level, the level),
                                 AnimationBuyRegionComponent (the barricades)
      Region Getto1              its RegionLevelComponent names the zone (_buyComponent)
      Obstacle                   _obstacle: the blocker, and the sign above it
        Sign                     a world-space canvas facing the camera
          Locked                 _lockedState: a lock and "Level N"
          Unlocked               _unlockState: the price left (_price) inside the ring
      Barricades                 fly up and vanish when the zone is bought
      Pad                        _areaBuy: the purchase pad (trigger zone BuyRegion)
      Bought                     _objBuy: shown once bought; its Unlock FX plays "Unlock"

Every zone's root is named "Zone <region>", so its stored record is "Zone <region> BUY"."""

ANIMATOR = "Configs/Animators/Purchase Zone"
SIGN_HEIGHT = 3.6
LOCK_GREY = "#3A3F47"
PRICE_GOLD = "#FFD23F"
TRACK = [1, 1, 1, 0.35]
PANEL = [0.1, 0.12, 0.16, 0.72]


def price(level):
    """From the brief: a zone costs 100 x the level it needs (shown only; nothing pays)."""
    return 100 * level


def ui(name, position, size, graphic=None, children=None, active=True, anchor=(0.5, 0.5)):
    components = [{"type": "UIRect", "fields": {"anchorMin": list(anchor), "anchorMax": list(anchor),
                                                "anchoredPosition": list(position), "sizeDelta": list(size)}}]
    if graphic:
        components.append(graphic)
    node = {"name": name, "components": components}
    if not active:
        node["active"] = False
    if children:
        node["children"] = children
    return node


def image(sprite, color, **fields):
    return {"type": "UIImage", "fields": dict({"sprite": sprite, "color": color}, **fields)}


def text(value, size, color="#FFFFFF"):
    return {"type": "UIText", "fields": {"text": value, "fontSize": size, "bold": True, "color": color}}


def sign(zone_path, level):
    """Above the blocker: locked, a lock and the level it waits for; unlocked, the price
    inside the ring of what has been paid."""
    sign_path = zone_path + "/Obstacle/Sign"
    locked = ui("Locked", (0, 0), (260, 250), image("panel", PANEL), children=[
        ui("Lock", (0, 40), (110, 110), image("lock", "#FFFFFF")),
        ui("Level", (0, -70), (250, 80), text("Level %d" % level, 56)),
    ])
    ring = ui("Ring", (0, 0), (250, 250), image("ring", PRICE_GOLD, fillMethod="Radial360", fillOrigin=2,
                                                fillAmount=0))
    ring["components"].append({"type": "ProgressBarUIComponent",
                               "fields": {"_progressBar": sign_path + "/Unlocked/Ring"}})
    unlocked = ui("Unlocked", (0, 0), (250, 250), active=False, children=[
        ui("Track", (0, 0), (250, 250), image("ring", TRACK)),
        ring,
        ui("Coin", (0, 45), (60, 60), image("coin", PRICE_GOLD)),
        ui("Price", (0, -20), (230, 80), text(str(price(level)), 60)),
    ])
    return {"name": "Sign", "position": [0, SIGN_HEIGHT, 0], "components": [
        {"type": "Canvas", "fields": {"renderMode": "WorldSpace", "referenceResolution": [300, 300],
                                      "worldSize": [3.2, 3.2], "faceCamera": True}}],
            "children": [locked, unlocked]}


def pad():
    """The pad on the open side of the gate; the game keeps it hidden (nothing is paid in)."""
    return {"name": "Pad", "components": [
        {"type": "BoxCollider", "fields": {"isTrigger": True, "center": [0, 1, 0], "size": [4, 2, 4]}},
        {"type": "TriggerZoneComponent", "fields": {"_zone": "BuyRegion"}},
        {"type": "Renderer", "fields": {"mesh": "Box", "size": [4, 0.04, 4], "color": "#FFD23F80",
                                        "offset": [0, 0.02, 0], "castShadow": False}}]}


def bought():
    """What stays once the zone is bought: a burst of confetti where the barricades stood."""
    fx = {"name": "Unlock FX", "position": [0, 1.5, 0], "components": [
        {"type": "Animator", "fields": {"controller": ANIMATOR}},
        {"type": "ParticleSystem", "fields": {
            "duration": 1, "loop": False, "playOnAwake": True, "emissionRate": 0, "burstCount": 40,
            "startLifetime": 1.4, "startSpeed": 7, "startSize": 0.3, "endSizeScale": 0.5,
            "startColor": PRICE_GOLD, "endColor": "#3FB6A800", "gravity": 0.8, "shape": "Cone",
            "coneAngle": 35, "shapeRadius": 1.5, "jitter": 0.6, "maxParticles": 60}}]}
    return {"name": "Bought", "active": False, "children": [fx]}


def animator():
    """The zone's animator: it rests until the zone is bought, then plays "Unlock" once."""
    return {"type": "AnimatorController", "fields": {
        "defaultState": "Closed", "parameters": [], "transitions": [],
        "states": [{"name": "Closed", "length": 1}, {"name": "Unlock", "length": 1.5, "loop": False}]}}


def furnish(zone, region_name, level, district):
    """Makes the zone place that level.py built (a dict) a purchase zone needing `level`."""
    path = "%s District/%s" % (district, zone["name"])
    children = {c["name"]: c for c in zone["children"]}
    region = children["Region " + region_name]
    region["components"][0]["fields"]["_buyComponent"] = path
    obstacle = children["Obstacle"]
    obstacle.setdefault("children", []).append(sign(path, level))
    barricades = [path + "/Barricades/" + b["name"] for b in children["Barricades"].get("children", [])]
    done = bought()
    done["position"] = obstacle.get("position", [0, 0, 0])  # where the barricades stood
    zone["children"] += [pad(), done]
    zone["components"] = [
        {"type": "BuyComponent", "fields": {
            "_rootObject": path,
            "_dataAreaBuy": {"Price": price(level), "LevelPlayer": level},
            "_unlockState": path + "/Obstacle/Sign/Unlocked",
            "_lockedState": path + "/Obstacle/Sign/Locked",
            "_price": path + "/Obstacle/Sign/Unlocked/Price",
            "_progressBarBuy": path + "/Obstacle/Sign/Unlocked/Ring",
            "_areaBuy": path + "/Pad",
            "_objBuy": path + "/Bought",
            "_obstacle": path + "/Obstacle",
            "_buyAnimator": path + "/Bought/Unlock FX"}},
        {"type": "AnimationBuyRegionComponent", "fields": {"_objs": barricades, "_buyComponent": path}}]
    return zone
