#!/usr/bin/env python3
"""Writes the level template and the criminals into assets/.

    assets/Prefabs/Levels/Level Main.json     districts, regions, station, zone places
    assets/Prefabs/Criminals/*.json           the shared criminal, per district, per region
    assets/Configs/EnemyFactory.json          one entry per region
    assets/Configs/States/Criminal/*.json     the five state assets
    assets/Configs/Animators/Criminal.json    the criminal's animator states
    assets/Configs/Animators/Purchase Zone.json  the purchase zones' animator (tools/levelgen/purchases.py)
    assets/Prefabs/Events/*.json              the street events (tools/levelgen/events.py), their
    assets/Configs/EventLevelFactory.json     factory, start states and the passer-by's animator

Like tools/citygen, this only saves typing: the JSON files are the content. It reads the
city plan (districts, regions, streets, gates) from tools/citygen/layout.py, so the level
and the city agree, and lays the files out with the game's patrol-format-assets (build that
target first, or name it with --formatter). Same input, same bytes.

    python3 tools/levelgen/levelgen.py            # writes the files
    python3 tools/levelgen/levelgen.py --out DIR  # somewhere else, to compare"""

import argparse
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "citygen"))
sys.path.insert(0, HERE)

import criminals  # noqa: E402
import jsonfmt  # noqa: E402
from layout import REGIONS  # noqa: E402

ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))


def files():
    out = {}
    out["Prefabs/Criminals/Criminal"] = criminals.criminal()
    for d in ("Getto", "City", "Park"):
        out["Prefabs/Criminals/Criminal " + d] = criminals.district_template(d)
    for r in REGIONS:
        out["Prefabs/Criminals/Criminal " + r.name] = criminals.region_template(r)
    out["Configs/EnemyFactory"] = criminals.factory(REGIONS)
    for name, doc in criminals.states().items():
        out["Configs/States/Criminal/" + name] = doc
    out["Configs/Animators/Criminal"] = criminals.animator()
    try:
        import level  # noqa: E402
        out["Prefabs/Levels/Level Main"] = level.level_main()
    except ImportError:
        pass
    import purchases  # noqa: E402
    out[purchases.ANIMATOR] = purchases.animator()
    import events  # noqa: E402
    out.update(events.files())
    return out


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--out", default=os.path.join(ROOT, "assets"), help="content root to write into")
    ap.add_argument("--formatter", help="the patrol-format-assets program (default: the one in build/)")
    args = ap.parse_args()
    formatter = jsonfmt.find_formatter(ROOT, args.formatter)
    written = files()
    docs = {}
    for path, doc in written.items():
        target = os.path.join(args.out, path + ".json")
        os.makedirs(os.path.dirname(target), exist_ok=True)
        docs[target] = doc
    jsonfmt.write_all(formatter, docs)
    print("wrote %d files under %s" % (len(written), args.out))


if __name__ == "__main__":
    main()
