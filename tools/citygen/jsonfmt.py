"""Writes content JSON: the numbers are rounded here (millimetres are plenty for a city),
the layout is the game's own, by patrol-format-assets, so a regenerated file looks
exactly like one saved by any other tool of ours."""

import json
import os
import subprocess


def number(v):
    if isinstance(v, bool):
        return v
    if isinstance(v, int):
        return v
    r = round(float(v), 3)
    if r == int(r):
        return int(r)  # whole numbers read as 2, not 2.0
    return r


def rounded(v):
    if isinstance(v, dict):
        return {k: rounded(x) for k, x in v.items()}
    if isinstance(v, (list, tuple)):
        return [rounded(x) for x in v]
    if isinstance(v, (int, float)):
        return number(v)
    return v


def find_formatter(root, given=None):
    candidates = [given] if given else [
        os.path.join(root, "build", "tools", "patrol-format-assets"),
        os.path.join(root, "build", "release", "tools", "patrol-format-assets"),
    ]
    for c in candidates:
        if c and os.access(c, os.X_OK):
            return c
    raise SystemExit("citygen: patrol-format-assets not found (build it: cmake --build build "
                     "--target patrol-format-assets, or pass --formatter PATH)")


def write_all(formatter, docs):
    """`docs` maps file paths to documents; they are written, then laid out in one run."""
    for path, doc in docs.items():
        with open(path, "w", encoding="utf-8") as f:
            json.dump(rounded(doc), f, ensure_ascii=False)
    subprocess.run([formatter] + list(docs), check=True, stdout=subprocess.DEVNULL)
