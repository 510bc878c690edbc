#!/usr/bin/env python3
"""Where a build's time went: the seconds of each translation unit from ninja's log.

Usage: build-times.py [BUILD_DIR_OR_NINJA_LOG] [--top N]

Reads BUILD_DIR/.ninja_log (default build/release), keeps the latest entry of each object file
(a rebuild appends a new line for the same output) and prints the top N units by seconds, then
the number of units, their total seconds and the share the top N hold. Each unit's seconds are
its compile's elapsed time as ninja saw it: with one compiler process per job, about its CPU
time; a ccache hit counts as the moment it took.
"""

import argparse
import os
import sys

OBJECT_SUFFIXES = (".o", ".obj")


def read_units(log_path):
    """Object file -> seconds, from the latest entry of each."""
    units = {}
    with open(log_path, encoding="utf-8", errors="replace") as log:
        header = log.readline()
        if not header.startswith("# ninja log v"):
            raise ValueError(f"{log_path}: not a ninja log")
        for line in log:
            fields = line.rstrip("\n").split("\t")
            if len(fields) < 5:
                continue
            start, end, output = fields[0], fields[1], fields[3]
            if not output.endswith(OBJECT_SUFFIXES):
                continue
            try:
                units[output] = max(0, int(end) - int(start)) / 1000.0
            except ValueError:
                continue
    return units


def unit_name(output):
    """The source a ninja object path names: "dir/CMakeFiles/t.dir/File.cpp.o" -> "dir/File.cpp"."""
    path = output
    for suffix in OBJECT_SUFFIXES:
        if path.endswith(suffix):
            path = path[: -len(suffix)]
            break
    parts = path.split("/")
    if "CMakeFiles" in parts:
        i = parts.index("CMakeFiles")
        # Sources outside the target's folder appear as "__/__/..." after the target's folder.
        rest = [p for p in parts[i + 2 :] if p != "__"]
        prefix = [] if parts[i + 2 : i + 3] == ["__"] else parts[:i]
        path = "/".join(prefix + rest)
    return path


def main(argv):
    parser = argparse.ArgumentParser(description="Seconds per translation unit from ninja's log.")
    parser.add_argument("build", nargs="?", default="build/release", help="build folder or its .ninja_log")
    parser.add_argument("--top", type=int, default=20, help="units to list (default 20)")
    args = parser.parse_args(argv)

    log_path = args.build
    if os.path.isdir(log_path):
        log_path = os.path.join(log_path, ".ninja_log")
    try:
        units = read_units(log_path)
    except (OSError, ValueError) as error:
        print(f"build-times: {error}", file=sys.stderr)
        return 1

    ranked = sorted(units.items(), key=lambda item: (-item[1], item[0]))
    total = sum(units.values())
    top = ranked[: max(0, args.top)]
    top_total = sum(seconds for _, seconds in top)

    print(f"BUILD TIMES {log_path}: the {len(top)} slowest of {len(units)} translation units")
    for output, seconds in top:
        print(f"{seconds:9.1f} s  {unit_name(output)}")
    share = 100.0 * top_total / total if total > 0 else 0.0
    over5 = sum(1 for seconds in units.values() if seconds > 5)
    print(f"TOTAL {total:.1f} s over {len(units)} translation units; the top {len(top)} hold {share:.0f} %; "
          f"{over5} take over 5 s")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
