#!/usr/bin/env python3
"""Runs clang-tidy over a build's sources, or over those whose path holds one of the given words.

usage: tidy.py BUILD_FOLDER [WORD...]

The build's commands are GCC's; the flags that only GCC knows, and its precompiled header, are taken out first.
"""
import concurrent.futures
import json
import os
import re
import subprocess
import sys
import tempfile
from pathlib import Path

GCC_ONLY = re.compile(r" (-fpch-preprocess|-Winvalid-pch|-Werror|-include \S+cmake_pch\.hxx)")


def main(build, *words):
    entries = json.loads((Path(build) / "compile_commands.json").read_text())
    entries = {entry["file"]: {**entry, "command": GCC_ONLY.sub("", entry["command"])} for entry in entries
               if entry["file"].endswith(".cpp") and not entry["file"].endswith("Test.cpp")}
    files = [file for file in entries if not words or any(word in file for word in words)]
    with tempfile.TemporaryDirectory() as folder, concurrent.futures.ThreadPoolExecutor(os.cpu_count()) as pool:
        (Path(folder) / "compile_commands.json").write_text(json.dumps(list(entries.values())))

        def check(file):
            return subprocess.run(["clang-tidy-16", "--quiet", "-p", folder, file], capture_output=True, text=True)

        failures = [result for result in pool.map(check, files) if result.returncode != 0]
    findings = {line for result in failures for line in (result.stdout + result.stderr).splitlines() if " error: " in line}
    print(*sorted(findings), f"clang-tidy: findings in {len(failures)} of {len(files)} files", sep="\n")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]) if len(sys.argv) > 1 else __doc__)
