#!/usr/bin/env python3
"""Where a build's time went: the seconds of each translation unit.

Usage: build-times.py [BUILD_DIR_OR_LOG] [--top N]

Reads BUILD_DIR/unit-cpu.log when the build wrote one (each compile's CPU seconds, user plus
system, from cmake/unit-cpu.sh), else BUILD_DIR/.ninja_log (each compile's elapsed time as ninja
saw it, which grows with whatever else the machine runs). Keeps the latest entry of each object
file (a rebuild appends a new line for the same output) and prints the top N units by seconds,
then the number of units, their total seconds, the share the top N hold and the median of the
screens' units (the feature folders above game/kit). A ccache hit counts as the moment
it took.
"""

import argparse
import os
import statistics
import sys

OBJECT_SUFFIXES = (".o", ".obj")
# A precompiled header is a compile of its own, and part of what the build costs.
PCH_SUFFIX = ".gch"
UNIT_SUFFIXES = OBJECT_SUFFIXES + (PCH_SUFFIX,)
CPU_LOG = "unit-cpu.log"
NINJA_LOG = ".ninja_log"
# The feature folders: their units are the screens and what only one feature uses.
SCREEN_FOLDERS = ("game/shell/", "game/story/", "game/club/", "game/minigames/", "game/shop/")


def read_cpu_units(log_path):
    """Object file -> CPU seconds, from the latest "seconds<TAB>object" line of each."""
    units = {}
    with open(log_path, encoding="utf-8", errors="replace") as log:
        for line in log:
            fields = line.rstrip("\n").split("\t")
            if len(fields) != 2 or not fields[1].endswith(UNIT_SUFFIXES):
                continue
            try:
                units[fields[1]] = max(0.0, float(fields[0]))
            except ValueError:
                continue
    return units


def read_units(log_path):
    """Object file -> seconds, from the latest entry of each."""
    if os.path.basename(log_path) == CPU_LOG:
        return read_cpu_units(log_path)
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
            if not output.endswith(UNIT_SUFFIXES):
                continue
            try:
                units[output] = max(0, int(end) - int(start)) / 1000.0
            except ValueError:
                continue
    return units


def unit_name(output):
    """The source a ninja object path names: "dir/CMakeFiles/t.dir/File.cpp.o" -> "dir/File.cpp";
    a precompiled header by its target: "CMakeFiles/t.dir/cmake_pch.hxx.gch" -> "t (precompiled header)"."""
    if output.endswith(PCH_SUFFIX):
        parts = output.split("/")
        owner = parts[-2][: -len(".dir")] if len(parts) > 1 and parts[-2].endswith(".dir") else output
        return f"{owner} (precompiled header)"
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
        cpu_log = os.path.join(log_path, CPU_LOG)
        log_path = cpu_log if os.path.isfile(cpu_log) else os.path.join(log_path, NINJA_LOG)
    kind = "CPU seconds" if os.path.basename(log_path) == CPU_LOG else "elapsed seconds"
    try:
        units = read_units(log_path)
    except (OSError, ValueError) as error:
        print(f"build-times: {error}", file=sys.stderr)
        return 1

    ranked = sorted(units.items(), key=lambda item: (-item[1], item[0]))
    total = sum(units.values())
    top = ranked[: max(0, args.top)]
    top_total = sum(seconds for _, seconds in top)

    print(f"BUILD TIMES {log_path} ({kind}): the {len(top)} slowest of {len(units)} translation units")
    for output, seconds in top:
        print(f"{seconds:9.1f} s  {unit_name(output)}")
    share = 100.0 * top_total / total if total > 0 else 0.0
    over5 = sum(1 for seconds in units.values() if seconds > 5)
    print(f"TOTAL {total:.1f} s over {len(units)} translation units; the top {len(top)} hold {share:.0f} %; "
          f"{over5} take over 5 s")
    screens = sorted(seconds for output, seconds in units.items() if unit_name(output).startswith(SCREEN_FOLDERS))
    if screens:
        print(f"MEDIAN screen unit {statistics.median(screens):.1f} s over {len(screens)} units "
              f"(the feature folders)")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
