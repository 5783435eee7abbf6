#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Kills the app at each rename of a language save and checks what the next start finds.

A first run chooses Italian (5, "it/") in the language box. Then, for every
rename that choosing Czech (9, "cz/") makes, a run is killed by strace at that
rename; the next start must find the old pair or the new one, never a mix,
both in the file and in the controller, and must leave no unfinished new file
behind. Usage: kill_during_save.py APP (exit 77: strace cannot trace here).
"""

import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile

OLD, NEW = (5, "it/"), (9, "cz/")


def run(app, prefs, trace, script=None, seconds=None, frames=None, wrap=(), gui=False):
    args = list(wrap) + [app, "--headless", "--no-quit", "--seed", "1", "--prefs", prefs, "--trace", trace,
                         "--data", os.path.join(prefs, "no-pack")]
    args += ["--seconds", str(seconds)] if seconds else ["--frames", str(frames or 2)]
    if gui:
        args.append("--trace-gui")
    if script:
        path = trace + ".input"
        with open(path, "w") as f:
            f.write(script)
        args += ["--input", path]
    env = dict(os.environ, ASAN_OPTIONS="detect_leaks=0")  # LeakSanitizer cannot work under strace
    return subprocess.run(args, capture_output=True, text=True, env=env, errors="replace")


def records(trace, ev):
    with open(trace, encoding="utf-8") as f:
        return [r for r in map(json.loads, f) if r["ev"] == ev]


def centre(control):
    x, y, w, h = control["rect"]
    return x + w / 2, y + h / 2


def choosing(app, scratch, language):
    """The input script that opens the language box and picks `language`, found from a traced run."""
    prefs = tempfile.mkdtemp(dir=scratch)
    trace = os.path.join(prefs, "gui.jsonl")
    first = records_after(app, prefs, trace, "", 0.3)
    language_button = next(c for c in first[-1]["controls"] if c["kind"] == "button" and c["text"] != "Credits")
    bx, by = centre(language_button)
    opened = records_after(app, prefs, trace, "at 0.5 click %.1f %.1f\n" % (bx, by), 0.8)
    entry = next(c for c in opened[-1]["controls"] if c["kind"] == "button" and c["text"] == language)
    ex, ey = centre(entry)
    return "at 0.5 click %.1f %.1f\nat 1 click %.1f %.1f\n" % (bx, by, ex, ey)


def records_after(app, prefs, trace, script, seconds):
    result = run(app, prefs, trace, script or None, seconds=seconds, gui=True)
    if result.returncode != 0:
        sys.exit("the app failed: " + result.stderr)
    return records(trace, "gui")


def stored_pair(prefs):
    """The pair in the file itself, read as the store's format writes it."""
    values = {}
    with open(os.path.join(prefs, "preferences"), encoding="utf-8") as f:
        for line in f.read().splitlines()[1:]:
            kind, key, value = line.split("\t")
            values[key] = int(value) if kind == "i" else value
    return values.get("localeNumber"), values.get("locale")


def started_pair(app, prefs):
    trace = os.path.join(prefs, "..", os.path.basename(prefs) + "-start.jsonl")
    result = run(app, prefs, trace, frames=2)
    if result.returncode != 0:
        sys.exit("the start after the kill failed: " + result.stderr)
    controller = records(trace, "state")[-1]["controller"]
    errors = [r["text"] for r in records(trace, "log") if r["level"] == "error"]
    return (controller["localeNumber"], controller["locale"]), errors


def stray_files(prefs):
    return sorted(n for n in os.listdir(prefs) if n.startswith("preferences.new-"))


def main():
    app = os.path.abspath(sys.argv[1])
    if shutil.which("strace") is None:
        print("strace is not installed: skipped")
        return 77
    probe = subprocess.run(["strace", "-f", "-qq", "-e", "trace=none", "true"], capture_output=True)
    if probe.returncode != 0:
        print("strace cannot trace here (%s): skipped" % probe.stderr.decode(errors="replace").strip())
        return 77

    failures = []
    with tempfile.TemporaryDirectory(prefix="kill-save-") as scratch:
        base = tempfile.mkdtemp(dir=scratch)
        result = run(app, base, os.path.join(scratch, "old.jsonl"), choosing(app, scratch, "italiano"), seconds=1.5)
        if result.returncode != 0 or stored_pair(base) != OLD:
            sys.exit("choosing Italian did not store %s: %s" % (OLD, result.stderr))
        to_czech = choosing(app, scratch, "čeština")

        counted = tempfile.mkdtemp(dir=scratch)
        shutil.copytree(base, counted, dirs_exist_ok=True)
        log = os.path.join(scratch, "renames.txt")
        run(app, counted, os.path.join(scratch, "count.jsonl"), to_czech, seconds=1.5,
            wrap=["strace", "-f", "-qq", "-o", log, "-e", "trace=rename,renameat,renameat2"])
        with open(log) as f:
            renames = sum(1 for line in f if "rename" in line)
        if stored_pair(counted) != NEW or renames < 1:
            sys.exit("choosing Czech stored %s with %d renames" % (stored_pair(counted), renames))

        for n in range(1, renames + 1):
            prefs = tempfile.mkdtemp(dir=scratch)
            shutil.copytree(base, prefs, dirs_exist_ok=True)
            killed = run(app, prefs, os.path.join(scratch, "kill-%d.jsonl" % n), to_czech, seconds=1.5,
                         wrap=["strace", "-f", "-qq", "-o", os.devnull, "-e", "trace=rename,renameat,renameat2",
                               "-e", "inject=rename,renameat,renameat2:signal=KILL:when=%d" % n])
            where = "killed at rename %d of %d" % (n, renames)
            if killed.returncode not in (-signal.SIGKILL, 128 + signal.SIGKILL):
                failures.append("%s: the app was not killed (status %d)" % (where, killed.returncode))
                continue
            in_file = stored_pair(prefs)
            at_start, errors = started_pair(app, prefs)
            if in_file not in (OLD, NEW):
                failures.append("%s: the file holds the mix %s" % (where, in_file))
            if at_start != in_file:
                failures.append("%s: the next start took %s from a file holding %s" % (where, at_start, in_file))
            if errors:
                failures.append("%s: the next start logged errors: %s" % (where, errors))
            if stray_files(prefs):
                failures.append("%s: the next start left %s" % (where, stray_files(prefs)))
        print("%d renames per language save, each killed: %s" % (renames, "; ".join(failures) or "no fault"))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
