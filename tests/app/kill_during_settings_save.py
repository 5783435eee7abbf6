#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Kills the app at each rename of the save of a parents' page choice and checks the next start.

The store holds an earlier run's choice of Italian (5, "it/"). A run opens the
parents' page (the gear, then the gate's ring held) and switches the globe's
own spin off, which saves that choice with the language. For every rename of
that run a run is killed by strace at that rename; the next start must turn the
globe as before or hold it still as now (never anything else), keep the
language pair, log no error and leave no unfinished new file behind.
Usage: kill_during_settings_save.py APP (exit 77: strace cannot trace here).
"""

import os
import subprocess
import sys
import tempfile

from kill_at_renames import (copy_of, counting, environment, kill_each_rename, killing_at, records, renames_in,
                             strace_unusable)

EARLIER = ["--set-pref", "localeNumber=int:5", "--set-pref", "locale=text:it/"]
# On a 1280 x 800 screen: the gear beside "Credits", then the gate's ring held for 3.2 s.
OPEN_THE_PAGE = "at 0.5 click 293 776\nat 0.8 mouse-down left 640 400\nat 4.0 mouse-up left 640 400\n"
SPIN_ROW = "Globe turns by itself"


def run(app, prefs, trace, script, seconds, wrap=(), extra=()):
    path = trace + ".input"
    with open(path, "w") as f:
        f.write(script)
    args = list(wrap) + [app, "--headless", "--no-quit", "--seed", "1", "--prefs", prefs, "--trace", trace,
                         "--data", os.path.join(prefs, "no-pack"), "--clip-seconds", "1", "--input", path,
                         "--seconds", str(seconds)] + list(extra)
    return subprocess.run(args, capture_output=True, text=True, env=environment(), errors="replace")


def spin_off_script(app, scratch):
    """The script that opens the page and presses its spin switch, found from a traced run.

    The switch is the button after the row's name; where the rows lie depends on the
    build (the ads' row is only in a build with ads)."""
    prefs = tempfile.mkdtemp(dir=scratch)
    trace = os.path.join(scratch, "page.jsonl")
    result = run(app, prefs, trace, OPEN_THE_PAGE, 4.2, extra=["--trace-gui"])
    if result.returncode != 0:
        sys.exit("the app failed: " + result.stderr)
    controls = records(trace, "gui")[-1].get("controls", [])
    names = [i for i, c in enumerate(controls) if c.get("text") == SPIN_ROW]
    if not names or names[0] + 1 >= len(controls) or controls[names[0] + 1]["kind"] != "button":
        sys.exit("the parents' page has no switch after \"%s\"" % SPIN_ROW)
    x, y, w, h = controls[names[0] + 1]["rect"]
    return OPEN_THE_PAGE + "at 4.5 click %d %d\n" % (x + w / 2, y + h / 2)


def next_start(app, prefs):
    """The next start: whether the globe turns by itself, the language pair and the errors logged."""
    trace = os.path.join(prefs, "..", os.path.basename(prefs) + "-start.jsonl")
    result = run(app, prefs, trace, "at 1.5 snapshot\n", 1.6)
    if result.returncode != 0:
        sys.exit("the start after the kill failed: " + result.stderr)
    state = records(trace, "state")[0]
    errors = [r["text"] for r in records(trace, "log") if r["level"] == "error"]
    pair = (state["controller"]["localeNumber"], state["controller"]["locale"])
    return state["earth"]["rotation"] != 0, pair, errors


def main():
    app = os.path.abspath(sys.argv[1])
    unusable = strace_unusable()
    if unusable:
        print(unusable + ": skipped")
        return 77

    with tempfile.TemporaryDirectory(prefix="kill-settings-") as scratch:
        base = tempfile.mkdtemp(dir=scratch)
        result = run(app, base, os.path.join(scratch, "base.jsonl"), "", 0.2, extra=EARLIER)
        if result.returncode != 0 or next_start(app, base)[:2] != (True, (5, "it/")):
            sys.exit("the earlier run's choices were not stored: " + result.stderr)
        script = spin_off_script(app, scratch)

        counted = copy_of(base, scratch)
        log = os.path.join(scratch, "renames.txt")
        trace = os.path.join(scratch, "count.jsonl")
        run(app, counted, trace, script, 5, wrap=counting(log))
        renames = renames_in(log)
        changed = [r for r in records(trace, "setting") if r["key"] == "spin"]
        spins, _, _ = next_start(app, counted)
        if not changed or spins or renames < 1:
            sys.exit("switching the spin off on the parents' page gave %s, %d renames, and the next start %s" %
                     (changed, renames, "turns" if spins else "holds still"))

        def run_killed(prefs, n):
            return run(app, prefs, os.path.join(scratch, "kill-%d.jsonl" % n), script, 5, wrap=killing_at(n))

        def faults_at_next_start(prefs):
            _, pair, errors = next_start(app, prefs)
            faults = []
            if pair != (5, "it/"):
                faults.append("the language pair became %s" % (pair,))
            if errors:
                faults.append("the next start logged errors: %s" % errors)
            return faults

        failures = kill_each_rename(base, scratch, renames, run_killed, faults_at_next_start)
        print("%d renames per settings save, each killed: %s" % (renames, "; ".join(failures) or "no fault"))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
