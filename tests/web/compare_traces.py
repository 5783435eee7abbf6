#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Compares two traces record by record: the same records in the same order,
with the same fields, texts and integers, and numbers that agree to within a
millionth. The desktop and the browser link different C libraries, whose sine
and cosine may differ in the last bit; that is the only difference allowed.

Usage: compare_traces.py DESKTOP.jsonl WEB.jsonl
Exit status 0 when they agree; 1 with the first difference otherwise."""
import json
import math
import sys


def differ(a, b, path):
    if isinstance(a, bool) or isinstance(b, bool) or isinstance(a, str) or a is None:
        return None if a == b else path
    if isinstance(a, (int, float)) and isinstance(b, (int, float)):
        if isinstance(a, int) and isinstance(b, int):
            return None if a == b else path
        return None if math.isclose(a, b, rel_tol=1e-6, abs_tol=1e-6) else path
    if isinstance(a, list) and isinstance(b, list):
        if len(a) != len(b):
            return path + " (length)"
        for i, (x, y) in enumerate(zip(a, b)):
            found = differ(x, y, f"{path}[{i}]")
            if found:
                return found
        return None
    if isinstance(a, dict) and isinstance(b, dict):
        if list(a) != list(b):
            return path + " (fields)"
        for k in a:
            found = differ(a[k], b[k], f"{path}.{k}")
            if found:
                return found
        return None
    return path


def main():
    desktop = open(sys.argv[1], encoding="utf-8").read().splitlines()
    web = open(sys.argv[2], encoding="utf-8").read().splitlines()
    for n, (a, b) in enumerate(zip(desktop, web), start=1):
        found = differ(json.loads(a), json.loads(b), "")
        if found:
            print(f"record {n} differs at {found or 'the top'}:\n  desktop: {a[:400]}\n  web:     {b[:400]}")
            return 1
    if len(desktop) != len(web):
        print(f"the desktop wrote {len(desktop)} records, the web {len(web)}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
