#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Kills the app at each rename of the save of a found animal and checks the sticker page of the next start.

The store holds an earlier run's choices: Italian (5, "it/") and one found
animal. A run presses the magnifier and taps the sought card, which saves the
found set with a second animal. For every rename of that run a run is killed by
strace at that rename; the next start must show one or two stickers (the set as
it was or as it is now, never fewer), keep the language pair, log no error and
leave no unfinished new file behind. Usage: kill_during_sticker_save.py APP
(exit 77: strace cannot trace here).
"""

import os
import subprocess
import sys
import tempfile

from kill_at_renames import (copy_of, counting, environment, kill_each_rename, killing_at, records, renames_in,
                             strace_unusable)

MAGNIFIER = "1212 67"  # the start button, top right of a 1280 x 800 screen
EARLIER = ["--set-pref", "localeNumber=int:5", "--set-pref", "locale=text:it/", "--set-pref", "foundAnimals=text:Camel"]


def run(app, prefs, trace, script, seconds, wrap=(), extra=()):
    path = trace + ".input"
    with open(path, "w") as f:
        f.write(script)
    args = list(wrap) + [app, "--headless", "--no-quit", "--no-spin", "--seed", "1", "--prefs", prefs, "--trace",
                         trace, "--data", os.path.join(prefs, "no-pack"), "--clip-seconds", "1", "--input", path,
                         "--seconds", str(seconds)] + list(extra)
    return subprocess.run(args, capture_output=True, text=True, env=environment(), errors="replace")


def finding_script(app, scratch):
    """The script that starts the game and taps the sought card, found from a traced run."""
    prefs = tempfile.mkdtemp(dir=scratch)
    trace = os.path.join(scratch, "find.jsonl")
    script = "at 1 click %s\nat 1.5 snapshot\n" % MAGNIFIER
    result = run(app, prefs, trace, script, 1.6, extra=EARLIER)
    if result.returncode != 0:
        sys.exit("the app failed: " + result.stderr)
    prompt = [r for r in records(trace, "finding") if r["op"] == "prompt"][-1]
    state = records(trace, "state")[0]
    where = state["visible"].get(str(prompt["animal"]))
    if where is None:
        sys.exit("the sought animal %d is not in sight" % prompt["animal"])
    return script + "at 1.6 tap %d %d\n" % (where[0], where[1])


def next_start(app, prefs):
    """The next start's sticker page: its found count, the language pair and the errors logged."""
    trace = os.path.join(prefs, "..", os.path.basename(prefs) + "-start.jsonl")
    script = "at 0.5 click %s\nat 1 click %s\nat 1.5 snapshot\n" % (MAGNIFIER, MAGNIFIER)
    result = run(app, prefs, trace, script, 1.6)
    if result.returncode != 0:
        sys.exit("the start after the kill failed: " + result.stderr)
    state = records(trace, "state")[0]
    page = state.get("finding", {})
    errors = [r["text"] for r in records(trace, "log") if r["level"] == "error"]
    pair = (state["controller"]["localeNumber"], state["controller"]["locale"])
    return page.get("found") if page.get("stickers") else None, pair, errors


def main():
    app = os.path.abspath(sys.argv[1])
    unusable = strace_unusable()
    if unusable:
        print(unusable + ": skipped")
        return 77

    with tempfile.TemporaryDirectory(prefix="kill-sticker-") as scratch:
        base = tempfile.mkdtemp(dir=scratch)
        result = run(app, base, os.path.join(scratch, "base.jsonl"), "", 0.2, extra=EARLIER)
        if result.returncode != 0 or next_start(app, base)[:2] != (1, (5, "it/")):
            sys.exit("the earlier run's choices were not stored: " + result.stderr)
        script = finding_script(app, scratch)

        counted = copy_of(base, scratch)
        log = os.path.join(scratch, "renames.txt")
        run(app, counted, os.path.join(scratch, "count.jsonl"), script, 2, wrap=counting(log))
        renames = renames_in(log)
        found, _, _ = next_start(app, counted)
        if found != 2 or renames < 1:
            sys.exit("finding an animal left %s stickers with %d renames" % (found, renames))

        def run_killed(prefs, n):
            return run(app, prefs, os.path.join(scratch, "kill-%d.jsonl" % n), script, 2, wrap=killing_at(n))

        def faults_at_next_start(prefs):
            found, pair, errors = next_start(app, prefs)
            faults = []
            if found not in (1, 2):
                faults.append("the sticker page shows %s stickers" % found)
            if pair != (5, "it/"):
                faults.append("the language pair became %s" % (pair,))
            if errors:
                faults.append("the next start logged errors: %s" % errors)
            return faults

        failures = kill_each_rename(base, scratch, renames, run_killed, faults_at_next_start)
        print("%d renames per sticker save, each killed: %s" % (renames, "; ".join(failures) or "no fault"))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
