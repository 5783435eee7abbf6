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

import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile

MAGNIFIER = "1212 67"  # the start button, top right of a 1280 x 800 screen
EARLIER = ["--set-pref", "localeNumber=int:5", "--set-pref", "locale=text:it/", "--set-pref", "foundAnimals=text:Camel"]


def run(app, prefs, trace, script, seconds, wrap=(), extra=()):
    path = trace + ".input"
    with open(path, "w") as f:
        f.write(script)
    args = list(wrap) + [app, "--headless", "--no-quit", "--no-spin", "--seed", "1", "--prefs", prefs, "--trace",
                         trace, "--data", os.path.join(prefs, "no-pack"), "--clip-seconds", "1", "--input", path,
                         "--seconds", str(seconds)] + list(extra)
    env = dict(os.environ, ASAN_OPTIONS="detect_leaks=0")  # LeakSanitizer cannot work under strace
    return subprocess.run(args, capture_output=True, text=True, env=env, errors="replace")


def records(trace, ev):
    with open(trace, encoding="utf-8") as f:
        return [r for r in map(json.loads, f) if r["ev"] == ev]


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
    with tempfile.TemporaryDirectory(prefix="kill-sticker-") as scratch:
        base = tempfile.mkdtemp(dir=scratch)
        result = run(app, base, os.path.join(scratch, "base.jsonl"), "", 0.2, extra=EARLIER)
        if result.returncode != 0 or next_start(app, base)[:2] != (1, (5, "it/")):
            sys.exit("the earlier run's choices were not stored: " + result.stderr)
        script = finding_script(app, scratch)

        counted = tempfile.mkdtemp(dir=scratch)
        shutil.copytree(base, counted, dirs_exist_ok=True)
        log = os.path.join(scratch, "renames.txt")
        run(app, counted, os.path.join(scratch, "count.jsonl"), script, 2,
            wrap=["strace", "-f", "-qq", "-o", log, "-e", "trace=rename,renameat,renameat2"])
        with open(log) as f:
            renames = sum(1 for line in f if "rename" in line)
        found, _, _ = next_start(app, counted)
        if found != 2 or renames < 1:
            sys.exit("finding an animal left %s stickers with %d renames" % (found, renames))

        for n in range(1, renames + 1):
            prefs = tempfile.mkdtemp(dir=scratch)
            shutil.copytree(base, prefs, dirs_exist_ok=True)
            killed = run(app, prefs, os.path.join(scratch, "kill-%d.jsonl" % n), script, 2,
                         wrap=["strace", "-f", "-qq", "-o", os.devnull, "-e", "trace=rename,renameat,renameat2",
                               "-e", "inject=rename,renameat,renameat2:signal=KILL:when=%d" % n])
            where = "killed at rename %d of %d" % (n, renames)
            if killed.returncode not in (-signal.SIGKILL, 128 + signal.SIGKILL):
                failures.append("%s: the app was not killed (status %d)" % (where, killed.returncode))
                continue
            left = stray_files(prefs)
            found, pair, errors = next_start(app, prefs)
            if found not in (1, 2):
                failures.append("%s: the sticker page shows %s stickers" % (where, found))
            if pair != (5, "it/"):
                failures.append("%s: the language pair became %s" % (where, pair))
            if errors:
                failures.append("%s: the next start logged errors: %s" % (where, errors))
            if stray_files(prefs):
                failures.append("%s: the next start left %s (the kill left %s)" % (where, stray_files(prefs), left))
        print("%d renames per sticker save, each killed: %s" % (renames, "; ".join(failures) or "no fault"))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
