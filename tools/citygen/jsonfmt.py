"""Writes content JSON the way we like to read it in a diff: short things on one line,
objects with children opened up, numbers without float noise."""

import json


def number(v):
    if isinstance(v, bool):
        return "true" if v else "false"
    if isinstance(v, int):
        return str(v)
    r = round(float(v), 3)
    if r == int(r):
        return str(int(r))
    text = ("%.3f" % r).rstrip("0").rstrip(".")
    return "0" if text == "-0" else text


def compact(v):
    if isinstance(v, dict):
        return "{" + ", ".join(json.dumps(k) + ": " + compact(x) for k, x in v.items()) + "}"
    if isinstance(v, (list, tuple)):
        return "[" + ", ".join(compact(x) for x in v) + "]"
    if isinstance(v, str):
        return json.dumps(v)
    if v is None:
        return "null"
    return number(v)


def _has_children(v):
    return isinstance(v, dict) and bool(v.get("children"))


def pretty(v, width, indent=0):
    pad = " " * indent
    one_line = compact(v)
    if not _has_children(v) and len(one_line) + indent <= width:
        return one_line
    inner = " " * (indent + 2)
    if isinstance(v, dict):
        parts = [inner + json.dumps(k) + ": " + pretty(x, width, indent + 2).lstrip() for k, x in v.items()]
        return "{\n" + ",\n".join(parts) + "\n" + pad + "}"
    if isinstance(v, (list, tuple)):
        parts = [inner + pretty(x, width, indent + 2).lstrip() for x in v]
        return "[\n" + ",\n".join(parts) + "\n" + pad + "]"
    return one_line


def write(path, doc, width):
    text = pretty(doc, width) + "\n"
    json.loads(text)  # never write something the loader could not read
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    return text
