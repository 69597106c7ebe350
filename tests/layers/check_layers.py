#!/usr/bin/env python3
"""Fails when a source file includes a layer above its own.

The layers, lowest first: common <- store <- project <- platform <- widgets <- playback <-
workspace <- shell <- app. A layer's "core" folder (e.g. shell/core) holds its window-free
logic: it may include only the QtCore layers (common, store, project) and core folders of
layers not above its own; the platform's window-free libraries (platform/probe, platform/analysis)
count as such folders. The command-line tool (cli) links the core and those libraries only. An include across
folders names its layer ("store/UMyIniExInx.h"); a bare name must be a file of the same folder
(or a generated ui_*.h).

Usage: check_layers.py SRC_DIR
"""
import pathlib
import re
import sys

ORDER = ["common", "store", "project", "platform", "widgets", "playback", "workspace", "shell", "app"]
CORE = {"common", "store", "project"}
WINDOW_FREE = {"core", "probe", "analysis"}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def unit_of(rel):
    """(layer, is_core) of a path relative to src, e.g. shell/core/uLogins.h."""
    parts = rel.parts
    return parts[0], len(parts) > 2 and parts[1] in WINDOW_FREE


def allowed(src_layer, src_core, dst_layer, dst_core):
    if src_layer == "cli":
        return dst_layer == "cli" or dst_layer in CORE or (dst_layer == "platform" and dst_core)
    if dst_layer not in ORDER or src_layer not in ORDER:
        return False
    if ORDER.index(dst_layer) > ORDER.index(src_layer):
        return False
    if src_core:
        return dst_layer in CORE or dst_core
    return True


def main():
    src = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "src").resolve()
    problems = []
    files = sorted(p for p in src.rglob("*") if p.suffix in (".h", ".cpp"))
    for path in files:
        rel = path.relative_to(src)
        layer, core = unit_of(rel)
        for name in INCLUDE.findall(path.read_text(encoding="utf-8", errors="replace")):
            target = pathlib.PurePosixPath(name)
            if len(target.parts) == 1:
                if not (path.parent / name).exists() and not name.startswith("ui_") and not name.endswith(".moc"):
                    problems.append(f"{rel}: \"{name}\" is no file of its folder; name the layer")
                continue
            dst_layer, dst_core = unit_of(target) if len(target.parts) > 1 else (layer, core)
            if not (src / target).exists():
                problems.append(f"{rel}: \"{name}\" does not exist")
            elif not allowed(layer, core, dst_layer, dst_core):
                what = f"{layer}/core" if core else layer
                problems.append(f"{rel}: the layer {what} includes \"{name}\" of a higher layer")
    for line in problems:
        print(line)
    print(f"{len(files)} files checked, {len(problems)} problem(s)")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
