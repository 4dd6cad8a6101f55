#!/usr/bin/env python3
"""scripts/setup.sh test ends with a failure whenever one of its two passes
fails, with set -e in the script and without it: CI takes its exit status.

The script runs as written against stand-ins for the commands it calls
(cmake, ctest, dpkg-query, locale), so nothing is built or installed; the
stand-in ctest fails the pass its case names.

    setup_status_test.py SETUP_SCRIPT
"""
import os
import stat
import subprocess
import sys
import tempfile

STAND_INS = {
    "cmake": "exit 0",
    "dpkg-query": "echo 'install ok installed'",
    "locale": "echo de_DE.utf8",
    # --test-dir DIR: the first pass builds in DIR, the sanitizer pass in DIR-sanitize.
    "ctest": 'case "$2" in *-sanitize) exit "$FAIL_SANITIZED" ;; *) exit "$FAIL_FIRST" ;; esac',
}

# name, first pass fails, sanitizer pass fails, sanitizer pass skipped, exit status wanted
CASES = [
    ("both passes pass", 0, 0, False, 0),
    ("first pass fails", 1, 0, False, 1),
    ("sanitizer pass fails", 0, 1, False, 1),
    ("first pass fails, sanitizer pass skipped", 1, 0, True, 1),
    ("first pass passes, sanitizer pass skipped", 0, 1, True, 0),
]


def write_script(path, text):
    with open(path, "w") as out:
        out.write(text)
    os.chmod(path, os.stat(path).st_mode | stat.S_IXUSR)


def main(argv):
    with open(argv[1]) as script:
        original = script.read()
    if "set -euo pipefail\n" not in original:
        sys.exit("setup.sh no longer starts with set -euo pipefail: the test needs a new variant")
    variants = {"with set -e": original,
                "without set -e": original.replace("set -euo pipefail\n", "set -uo pipefail\n", 1)}
    failures = []
    with tempfile.TemporaryDirectory() as scratch:
        bin_dir = os.path.join(scratch, "bin")
        os.mkdir(bin_dir)
        for name, body in STAND_INS.items():
            write_script(os.path.join(bin_dir, name), "#!/bin/sh\n" + body + "\n")
        os.mkdir(os.path.join(scratch, "scripts"))
        for variant, text in variants.items():
            setup = os.path.join(scratch, "scripts", "setup.sh")
            write_script(setup, text)
            for name, first, sanitized, skip, wanted in CASES:
                env = dict(os.environ, PATH=bin_dir + os.pathsep + os.environ["PATH"],
                           BOJARO_BUILD_DIR=os.path.join(scratch, "build"),
                           FAIL_FIRST=str(first), FAIL_SANITIZED=str(sanitized),
                           BOJARO_SKIP_SANITIZERS="1" if skip else "0")
                env.pop("BOJARO_CMAKE_ARGS", None)
                result = subprocess.run(["bash", setup, "test"], env=env, capture_output=True,
                                        text=True, timeout=60)
                ok = (result.returncode == 0) == (wanted == 0)
                print(f"{'ok' if ok else 'FAIL'}: {variant}, {name}: exit {result.returncode}")
                if not ok:
                    failures.append(f"{variant}, {name}")
    if failures:
        sys.exit("setup.sh test reports the wrong result for: " + "; ".join(failures))


if __name__ == "__main__":
    main(sys.argv)
