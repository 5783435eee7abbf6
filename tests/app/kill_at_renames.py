# SPDX-License-Identifier: GPL-3.0-or-later
"""What the kill-during-save tests share: strace that counts a run's renames or kills it at one.

Each test copies a store, runs the app on it under `killing_at(n)` for every
rename n that `counting(log)` saw, and checks what the next start finds.
"""

import json
import os
import shutil
import signal
import subprocess
import tempfile

_RENAMES = "rename,renameat,renameat2"


def strace_unusable():
    """Why strace cannot trace here (the test is then skipped), or None."""
    if shutil.which("strace") is None:
        return "strace is not installed"
    probe = subprocess.run(["strace", "-f", "-qq", "-e", "trace=none", "true"], capture_output=True)
    if probe.returncode != 0:
        return "strace cannot trace here (%s)" % probe.stderr.decode(errors="replace").strip()
    return None


def counting(log):
    """The wrapper that writes a run's renames to `log`."""
    return ["strace", "-f", "-qq", "-o", log, "-e", "trace=" + _RENAMES]


def renames_in(log):
    with open(log) as f:
        return sum(1 for line in f if "rename" in line)


def killing_at(n):
    """The wrapper that kills a run at its n-th rename."""
    return ["strace", "-f", "-qq", "-o", os.devnull, "-e", "trace=" + _RENAMES, "-e",
            "inject=%s:signal=KILL:when=%d" % (_RENAMES, n)]


def was_killed(result):
    return result.returncode in (-signal.SIGKILL, 128 + signal.SIGKILL)


def records(trace, ev):
    with open(trace, encoding="utf-8") as f:
        return [r for r in map(json.loads, f) if r["ev"] == ev]


def stray_files(prefs):
    """The store's unfinished new files."""
    return sorted(n for n in os.listdir(prefs) if n.startswith("preferences.new-"))


def copy_of(base, scratch):
    """A new folder in `scratch` holding what the store `base` holds."""
    prefs = tempfile.mkdtemp(dir=scratch)
    shutil.copytree(base, prefs, dirs_exist_ok=True)
    return prefs


def environment():
    # LeakSanitizer cannot work under strace.
    return dict(os.environ, ASAN_OPTIONS="detect_leaks=0")


def kill_each_rename(base, scratch, renames, run_killed, next_start):
    """The faults found when a run on a copy of the store `base` is killed at each of its renames.

    `run_killed(prefs, n)` runs the app on `prefs` under `killing_at(n)`;
    `next_start(prefs)` starts it again there and returns what it found wrong
    (a list of texts), and the next start must also leave no unfinished file.
    """
    failures = []
    for n in range(1, renames + 1):
        prefs = copy_of(base, scratch)
        killed = run_killed(prefs, n)
        where = "killed at rename %d of %d" % (n, renames)
        if not was_killed(killed):
            failures.append("%s: the app was not killed (status %d)" % (where, killed.returncode))
            continue
        left = stray_files(prefs)
        failures += ["%s: %s" % (where, fault) for fault in next_start(prefs)]
        if stray_files(prefs):
            failures.append("%s: the next start left %s (the kill left %s)" % (where, stray_files(prefs), left))
    return failures
