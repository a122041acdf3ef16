"""Builders for the object nodes and components of our prefab files, so the rest of the
generator reads like the city it describes."""


def renderer(color, size, offset=(0, 0, 0), mesh="Box", shadow=False):
    fields = {"mesh": mesh, "color": color, "size": list(size)}
    if any(offset):
        fields["offset"] = list(offset)
    fields["castShadow"] = shadow
    return {"type": "Renderer", "fields": fields}


def walkable(size, center=(0, 0, 0)):
    return {"type": "NavWalkable", "fields": {"center": list(center), "size": list(size)}}


def blocker(size, center=(0, 0, 0)):
    return {"type": "NavBlocker", "fields": {"center": list(center), "size": list(size)}}


def node(name, position=None, rotation=None, scale=None, components=None, children=None, rotation_x=0):
    n = {"name": name}
    if position is not None and any(position):
        n["position"] = list(position)
    if rotation or rotation_x:
        n["rotation"] = [rotation_x, rotation or 0, 0]
    if scale is not None:
        n["scale"] = scale
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


def instance(prefab, name, position, rotation=0, scale=None, colors=None):
    """A nested prefab; `colors` maps an object path inside it ("" = its root) to the
    colour its Renderer gets."""
    n = {"prefab": "Prefabs/City/" + prefab, "name": name, "position": list(position)}
    if rotation:
        n["rotation"] = [0, rotation, 0]
    if scale is not None:
        n["scale"] = scale
    if colors:
        n["overrides"] = {path: {"components": {"Renderer": {"fields": {"color": c}}}} for path, c in colors.items()}
    return n


def flat(name, rect, top, color, thickness=0.02):
    """A visual-only ground marking (asphalt, grass, paint) whose top sits at `top`."""
    return node(name, position=(rect.cx, top - thickness / 2, rect.cz),
                components=[renderer(color, (rect.w, thickness, rect.d))])


def prefab(root):
    return {"type": "Prefab", "root": root}
