#!/usr/bin/env python3
"""Where a build's time went: the seconds of each translation unit.

Usage: build-times.py [BUILD_DIR_OR_LOG] [--top N] [--cores N]

Reads BUILD_DIR/unit-cpu.log when the build wrote one (each compile's CPU seconds, user plus
system, from cmake/unit-cpu.sh), else BUILD_DIR/.ninja_log (each compile's elapsed time as ninja
saw it, which grows with whatever else the machine runs). Keeps the latest entry of each object
file (a rebuild appends a new line for the same output) and prints the top N units by seconds,
then the number of units, their total seconds, the share the top N hold and the median of the
screens' units (the feature folders above game/kit). A ccache hit counts as the moment
it took. A unity unit (cmake/QxUnity.cmake) is listed with the sources of its batch.

With --cores N and a build folder, also replays the build on N cores: every edge of build.ninja
takes its unit's CPU seconds (a link or a generator its elapsed time from .ninja_log) and starts
as soon as its inputs exist and a core is free, the earliest-declared ready edge first, as ninja
picks them. The replay is the wall time of a build that has the machine to itself, whatever else
ran beside the measured one.
"""

import argparse
import heapq
import os
import re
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
    return read_units_from_ninja_log(log_path, lambda output: output.endswith(UNIT_SUFFIXES))


def read_units_from_ninja_log(log_path, wanted):
    """Output -> elapsed seconds of its latest entry in a ninja log, for the outputs `wanted` keeps."""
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
            if not wanted(output):
                continue
            try:
                units[output] = max(0, int(end) - int(start)) / 1000.0
            except ValueError:
                continue
    return units


def read_ninja_edges(ninja_path):
    """The build edges of a ninja manifest, in declared order: (outputs, inputs, is_phony)."""
    text = open(ninja_path, encoding="utf-8", errors="replace").read().replace("$\n", " ")
    edges = []
    for line in text.splitlines():
        if not line.startswith("build "):
            continue
        # "$ ", "$:" and "$$" are escapes; split on the unescaped colon and spaces only.
        tokens = re.findall(r"(?:\$.|[^\s$:])+|:", line[len("build "):])
        words = [re.sub(r"\$(.)", r"\1", t) for t in tokens]
        colon = words.index(":")
        outputs = [w for w in words[:colon] if w != "|"]
        rule, rest = words[colon + 1], words[colon + 2 :]
        inputs = [w for w in rest if w not in ("|", "||", "|@")]
        edges.append((outputs, inputs, rule == "phony"))
    return edges


def read_elapsed(build_dir):
    """Output -> elapsed seconds of its latest run, from .ninja_log (links, generators)."""
    path = os.path.join(build_dir, NINJA_LOG)
    if not os.path.isfile(path):
        return {}
    try:
        return read_units_from_ninja_log(path, lambda output: True)
    except ValueError:
        return {}


def replay(build_dir, units, cores):
    """The wall seconds of the build on `cores` cores, and its longest chain of edges."""
    edges = read_ninja_edges(os.path.join(build_dir, "build.ninja"))
    elapsed = read_elapsed(build_dir)
    producer = {}
    for index, (outputs, _, _) in enumerate(edges):
        for output in outputs:
            producer[output] = index
    cost = []
    for outputs, _, phony in edges:
        seconds = 0.0
        if not phony:
            known = [units.get(o, elapsed.get(o)) for o in outputs]
            seconds = max((s for s in known if s is not None), default=0.0)
        cost.append(seconds)
    needs = [{producer[i] for i in inputs if i in producer} for _, inputs, _ in edges]
    users = [[] for _ in edges]
    for index, wanted in enumerate(needs):
        for other in wanted:
            users[other].append(index)
    waiting = [len(wanted) for wanted in needs]
    ready = [index for index, count in enumerate(waiting) if count == 0]
    heapq.heapify(ready)
    running = []  # (end, edge)
    now = 0.0
    chain = [0.0] * len(edges)
    while ready or running:
        while ready and len(running) < cores:
            index = heapq.heappop(ready)
            if cost[index] == 0.0:
                heapq.heappush(running, (now, index))
            else:
                heapq.heappush(running, (now + cost[index], index))
        now, done = heapq.heappop(running)
        for user in users[done]:
            chain[user] = max(chain[user], chain[done] + cost[done])
            waiting[user] -= 1
            if waiting[user] == 0:
                heapq.heappush(ready, user)
    longest = max((chain[i] + cost[i] for i in range(len(edges))), default=0.0)
    return now, longest


def read_batches(build_dir, outputs):
    """Unity unit's object -> the sources its batch includes, from the root of the checkout."""
    root = ""
    cache = os.path.join(build_dir, "CMakeCache.txt")
    if os.path.isfile(cache):
        with open(cache, encoding="utf-8", errors="replace") as lines:
            for line in lines:
                if line.startswith("CMAKE_HOME_DIRECTORY:"):
                    root = line.split("=", 1)[1].strip()
    batches = {}
    for output in outputs:
        if "/Unity/" not in output:
            continue
        source = os.path.join(build_dir, output)
        for suffix in OBJECT_SUFFIXES:
            if source.endswith(suffix):
                source = source[: -len(suffix)]
        try:
            with open(source, encoding="utf-8", errors="replace") as unit:
                included = re.findall(r'^#include "([^"]+)"', unit.read(), re.MULTILINE)
        except OSError:
            continue
        batches[output] = [os.path.relpath(path, root) if root and os.path.isabs(path) else path
                           for path in included]
    return batches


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
    parser.add_argument("--cores", type=int, default=0,
                        help="also replay the build folder's build on this many cores")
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
    batches = read_batches(args.build, units) if os.path.isdir(args.build) else {}
    for output, seconds in top:
        name = unit_name(output)
        if output in batches:
            sources = batches[output]
            name = f"{name} ({len(sources)} sources: {', '.join(os.path.basename(f) for f in sources)})"
        print(f"{seconds:9.1f} s  {name}")
    share = 100.0 * top_total / total if total > 0 else 0.0
    over5 = sum(1 for seconds in units.values() if seconds > 5)
    print(f"TOTAL {total:.1f} s over {len(units)} translation units; the top {len(top)} hold {share:.0f} %; "
          f"{over5} take over 5 s")
    screens = sorted(seconds for output, seconds in units.items() if unit_name(output).startswith(SCREEN_FOLDERS))
    if screens:
        print(f"MEDIAN screen unit {statistics.median(screens):.1f} s over {len(screens)} units "
              f"(the feature folders)")
    # A unity unit's seconds shared out over its sources: what a screen costs, batched or alone.
    per_source = []
    for output, seconds in units.items():
        if unit_name(output).startswith(SCREEN_FOLDERS):
            count = len(batches.get(output, [])) or 1
            per_source += [seconds / count] * count
    if batches and per_source:
        print(f"MEDIAN screen source {statistics.median(per_source):.1f} s over {len(per_source)} sources "
              f"(a batch's seconds shared out over its sources)")
    if args.cores > 0:
        if not os.path.isdir(args.build):
            print("build-times: --cores needs the build folder", file=sys.stderr)
            return 1
        wall, longest = replay(args.build, units, args.cores)
        print(f"REPLAY on {args.cores} cores: {wall:.0f} s wall; the longest chain of edges {longest:.0f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
