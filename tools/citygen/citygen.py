#!/usr/bin/env python3
"""Writes the default city's prefabs into assets/Prefabs/City/.

The JSON files are the content: they are what the game loads and what a designer edits.
This script only saved typing them by hand (hundreds of buildings, trees and street
marks). Running it again overwrites the files with the generated city, so once the JSON
has been edited by hand, change the script too or stop running it. Same seed, same city:
the output is byte for byte the same on every run.

    python3 tools/citygen/citygen.py            # writes the files
    python3 tools/citygen/citygen.py --out DIR  # somewhere else, to compare

The files are laid out by the game's own writer, build/tools/patrol-format-assets (build
that target first, or name it with --formatter). Python 3 standard library only. The plan itself (districts, regions, gates, colours) is
in layout.py."""

import argparse
import os
import sys

sys.dont_write_bytecode = True  # leave no caches beside the script
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import jsonfmt  # noqa: E402
import prefabs  # noqa: E402
from buildings import buildings_group  # noqa: E402
from centre import civic, ground, plaza, station_grounds  # noqa: E402
from content import node, prefab  # noqa: E402
from geometry import Dice  # noqa: E402
from layout import DISTRICT_ORDER, REGIONS  # noqa: E402
from park import park_region  # noqa: E402
from station import station  # noqa: E402
from streets import street_group  # noqa: E402

SEED = 20240611
ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
DEFAULT_OUT = os.path.join(ROOT, "assets", "Prefabs", "City")


def nav_settings():
    # The agent the mesh is baked for: the officer and the criminals are this size.
    return {"type": "NavMeshSettings", "fields": {"agentRadius": 0.5, "agentHeight": 2.0, "cellSize": 0.3}}


def district(name, dice):
    regions = [r for r in REGIONS if r.district == name]
    children = []
    for r in regions:
        if name == "Park":
            children.append(park_region(r, dice, south_edge=(r.rect.z0 <= -90)))
        else:
            children.append(node(r.name + " Blocks", children=[
                street_group(r), buildings_group(r.rect, r.streets, dice, name)]))
    return node(name + " District", children=children)


def city_main():
    dice = Dice(SEED)
    children = [ground(), plaza(), station_grounds(), civic(dice)]
    children += [district(name, dice) for name in DISTRICT_ORDER]
    return prefab(node("City Main", components=[nav_settings()], children=children))


def count(n, totals):
    totals["objects"] += 1
    if "prefab" in n:
        totals[n["prefab"].rsplit("/", 1)[1]] = totals.get(n["prefab"].rsplit("/", 1)[1], 0) + 1
    for c in n.get("components", []):
        totals[c["type"]] = totals.get(c["type"], 0) + 1
    for c in n.get("children", []):
        count(c, totals)
    return totals


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--out", default=DEFAULT_OUT, help="folder to write the prefab files into")
    ap.add_argument("--formatter", help="the patrol-format-assets program (default: the one in build/)")
    args = ap.parse_args()
    formatter = jsonfmt.find_formatter(ROOT, args.formatter)
    os.makedirs(args.out, exist_ok=True)
    files = {name: make() for name, make in prefabs.ALL.items()}
    files["Station"] = station()
    files["City Main"] = city_main()
    jsonfmt.write_all(formatter, {os.path.join(args.out, name + ".json"): doc for name, doc in files.items()})
    totals = count(files["City Main"]["root"], {"objects": 0})
    objects = totals.pop("objects")
    summary = ", ".join("%s %d" % (k, v) for k, v in sorted(totals.items()))
    print("wrote %d files to %s; City Main has %d nodes (prefab instances and own components: %s)"
          % (len(files), args.out, objects, summary))


if __name__ == "__main__":
    main()
