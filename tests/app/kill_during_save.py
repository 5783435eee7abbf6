#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Kills the app at each rename of a language save and checks what the next start finds.

A first run chooses Italian (5, "it/") in the language box. Then, for every
rename that choosing Czech (9, "cz/") makes, a run is killed by strace at that
rename; the next start must find the old pair or the new one, never a mix,
both in the file and in the controller, and must leave no unfinished new file
behind. Usage: kill_during_save.py APP (exit 77: strace cannot trace here).
"""

import os
import subprocess
import sys
import tempfile

from kill_at_renames import (copy_of, counting, environment, kill_each_rename, killing_at, records, renames_in,
                             strace_unusable)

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
    return subprocess.run(args, capture_output=True, text=True, env=environment(), errors="replace")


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


def main():
    app = os.path.abspath(sys.argv[1])
    unusable = strace_unusable()
    if unusable:
        print(unusable + ": skipped")
        return 77

    with tempfile.TemporaryDirectory(prefix="kill-save-") as scratch:
        base = tempfile.mkdtemp(dir=scratch)
        result = run(app, base, os.path.join(scratch, "old.jsonl"), choosing(app, scratch, "italiano"), seconds=1.5)
        if result.returncode != 0 or stored_pair(base) != OLD:
            sys.exit("choosing Italian did not store %s: %s" % (OLD, result.stderr))
        to_czech = choosing(app, scratch, "čeština")

        counted = copy_of(base, scratch)
        log = os.path.join(scratch, "renames.txt")
        run(app, counted, os.path.join(scratch, "count.jsonl"), to_czech, seconds=1.5, wrap=counting(log))
        renames = renames_in(log)
        if stored_pair(counted) != NEW or renames < 1:
            sys.exit("choosing Czech stored %s with %d renames" % (stored_pair(counted), renames))

        def run_killed(prefs, n):
            return run(app, prefs, os.path.join(scratch, "kill-%d.jsonl" % n), to_czech, seconds=1.5, wrap=killing_at(n))

        def faults_at_next_start(prefs):
            in_file = stored_pair(prefs)
            at_start, errors = started_pair(app, prefs)
            faults = []
            if in_file not in (OLD, NEW):
                faults.append("the file holds the mix %s" % (in_file,))
            if at_start != in_file:
                faults.append("the next start took %s from a file holding %s" % (at_start, in_file))
            if errors:
                faults.append("the next start logged errors: %s" % errors)
            return faults

        failures = kill_each_rename(base, scratch, renames, run_killed, faults_at_next_start)
        print("%d renames per language save, each killed: %s" % (renames, "; ".join(failures) or "no fault"))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
