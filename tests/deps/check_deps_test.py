#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What scripts/check-deps reads out of scripts: a table of snippets and the
programs that each one runs (a command it misses is a package it never checks;
a word it takes for a command is a false alarm)."""

import importlib.machinery
import os
import sys
import types

HERE = os.path.dirname(os.path.abspath(__file__))
loader = importlib.machinery.SourceFileLoader("check_deps", os.path.join(HERE, "..", "..", "scripts", "check-deps"))
check_deps = types.ModuleType(loader.name)
check_deps.__file__ = loader.path
loader.exec_module(check_deps)

SHELL_CASES = [
    ("pipes, lists and redirections",
     'cat "$f" 2>/dev/null | grep -q x && sort -u >"$out" || tail -n 1 >&2; wc -l <in.txt',
     ["cat", "grep", "sort", "tail", "wc"]),
    ("substitutions, nested and in quotes, but not arithmetic",
     'n="$(ls "$(dirname "$0")" | head -n1)"; echo "$((n / 2)) $(nproc)"; read -r a < <(python3 -c 1)',
     ["dirname", "ls", "head", "nproc", "python3"]),
    ("wrappers and their options",
     'env -u HOME X=1 xvfb-run -a -s "-screen 0 8x8x24" env HOME=/tmp app-a\n'
     'git ls-files -z | xargs -0 clang-format-14 --dry-run\ntimeout 5 sox -n out.wav\nexec zcat f.gz',
     ["env", "xvfb-run", "app-a", "git", "xargs", "clang-format-14", "timeout", "sox", "zcat"]),
    ("variables, paths in the checkout, builtins, functions and probes are not programs",
     'fail() { echo "$*" >&2; exit 1; }\n"$app" --version\n"${driver[@]}" x\nscripts/build dev\n'
     'fail "no"\ncommand -v npm >/dev/null || missing+=(npm)\ncd x; set -e; trap "rm -f x" EXIT\n/usr/bin/python3 -V',
     ["/usr/bin/python3"]),
    ("arrays, here-documents, comments and case patterns hold no commands",
     'packages=(\n  cmake git  # build\n  xvfb\n)\npython3 - <<\'PY\'\nimport os\nos.system("rm")\nPY\n'
     '# gzip in a comment\ncase "$s" in\n  \'\' | *[!0-9]*) echo bad ;;\n  fast) mkdir x ;;\nesac\n'
     'for p in "${packages[@]}"; do dpkg-query -W "$p"; done',
     ["python3", "mkdir", "dpkg-query"]),
    ("a quoted string with an escaped quote does not swallow the line",
     'echo "a \\"b\\" c" >&2; exit 2 ;;\nfile x', ["file"]),
]


def main():
    failures = []
    for what, script, expected in SHELL_CASES:
        got = check_deps.shell_commands(script)
        if sorted(set(got)) != sorted(set(expected)):
            failures.append("%s:\n  expected %s\n  got      %s" % (what, sorted(set(expected)), sorted(set(got))))
    commands, modules = check_deps.python_uses(
        'import json\nfrom fontTools.subset import main\nsubprocess.run(["strace", "-f"])\nshutil.which("sox")\n')
    if sorted(commands) != ["sox", "strace"] or sorted(modules) != ["fontTools", "json"]:
        failures.append("python: %s %s" % (commands, modules))
    js = check_deps.javascript_packages('import {spawn} from "node:child_process";\nimport W from "ws";\n'
                                        'const a = require("acorn"); import("./local.mjs");')
    if sorted(js) != ["acorn", "ws"]:
        failures.append("javascript: %s" % js)
    cmake, targets = check_deps.cmake_uses('find_program(X_EXE rsvg-convert REQUIRED)\nadd_executable(tool a.cpp)\n'
                                           'add_custom_command(COMMAND gzip -9 x COMMAND tool y COMMAND ${X_EXE})\n'
                                           'find_package(Python3 COMPONENTS Interpreter)')
    if sorted(set(cmake) - targets) != ["gzip", "python3", "rsvg-convert"]:
        failures.append("cmake: %s minus %s" % (cmake, targets))
    if check_deps.cpp_commands('run({"sox", "-n", path}); call({"a", "b"});') != ["sox"]:
        failures.append("c++: %s" % check_deps.cpp_commands('run({"sox", "-n", path});'))
    for f in failures:
        print(f, file=sys.stderr)
    print("check-deps readers: %d failures" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
