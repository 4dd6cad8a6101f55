#!/usr/bin/env python3
"""scripts/setup.sh, run as written against stand-ins for the commands it
calls (cmake, ctest, dpkg-query, locale), so nothing is built or installed:

- `setup.sh test` ends with a failure whenever one of its two passes fails,
  with set -e in the script and without it: CI takes its exit status; the
  stand-in ctest fails the pass its case names;
- both modes build and test with every core of the machine, unless
  CMAKE_BUILD_PARALLEL_LEVEL or CTEST_PARALLEL_LEVEL names another number, as
  CMake's own tools do; the stand-ins note the level each build and test run
  would use;
- `setup.sh run` says, when no weather key is set, what to set and how, and
  says nothing of a key that is set.

    setup_status_test.py SETUP_SCRIPT
"""
import os
import stat
import subprocess
import sys
import tempfile

STAND_INS = {
    # Configuring writes the key into the cache as CMake would; building notes
    # its parallel level and leaves a program that ends at once.
    "cmake": r'''
if [ "$1" = --build ]; then
    dir=$2
    level=${CMAKE_BUILD_PARALLEL_LEVEL:-default}
    while [ $# -gt 0 ]; do [ "$1" = -j ] && level=$2; shift; done
    echo "build $level" >> "$LEVEL_LOG"
    mkdir -p "$dir/bojaro"
    printf '#!/bin/sh\nexit 0\n' > "$dir/bojaro/bojaro"
    chmod +x "$dir/bojaro/bojaro"
    exit 0
fi
dir= key=
while [ $# -gt 0 ]; do
    case "$1" in
    -B) dir=$2; shift ;;
    -DBOJARO_WEATHER_API_KEY=*) key=${1#*=} ;;
    esac
    shift
done
mkdir -p "$dir"
echo "BOJARO_WEATHER_API_KEY:STRING=$key" > "$dir/CMakeCache.txt"
''',
    "dpkg-query": "echo 'install ok installed'",
    "locale": "echo de_DE.utf8",
    # --test-dir DIR: the first pass builds in DIR, the sanitizer pass in DIR-sanitize.
    "ctest": r'''
level=${CTEST_PARALLEL_LEVEL:-1}
for arg; do [ "$previous" = -j ] && level=$arg; previous=$arg; done
echo "test $level" >> "$LEVEL_LOG"
case "$2" in *-sanitize) exit "$FAIL_SANITIZED" ;; *) exit "$FAIL_FIRST" ;; esac
''',
}

# name, first pass fails, sanitizer pass fails, sanitizer pass skipped, exit status wanted
STATUS_CASES = [
    ("both passes pass", 0, 0, False, 0),
    ("first pass fails", 1, 0, False, 1),
    ("sanitizer pass fails", 0, 1, False, 1),
    ("first pass fails, sanitizer pass skipped", 1, 0, True, 1),
    ("first pass passes, sanitizer pass skipped", 0, 1, True, 0),
]

KEY = "0123456789abcdef0123456789abcdef"


def write_script(path, text):
    with open(path, "w") as out:
        out.write(text)
    os.chmod(path, os.stat(path).st_mode | stat.S_IXUSR)


class Setup:
    """The script under test in a scratch folder, beside stand-ins on the PATH."""

    def __init__(self, scratch):
        self.scratch = scratch
        bin_dir = os.path.join(scratch, "bin")
        os.mkdir(bin_dir)
        for name, body in STAND_INS.items():
            write_script(os.path.join(bin_dir, name), "#!/bin/sh\n" + body + "\n")
        os.mkdir(os.path.join(scratch, "scripts"))
        self.script = os.path.join(scratch, "scripts", "setup.sh")
        self.log = os.path.join(scratch, "levels")
        self.base_env = dict(os.environ, PATH=bin_dir + os.pathsep + os.environ["PATH"],
                             BOJARO_BUILD_DIR=os.path.join(scratch, "build"), LEVEL_LOG=self.log,
                             FAIL_FIRST="0", FAIL_SANITIZED="0", BOJARO_SKIP_SANITIZERS="0")
        for name in ("BOJARO_CMAKE_ARGS", "CMAKE_BUILD_PARALLEL_LEVEL", "CTEST_PARALLEL_LEVEL"):
            self.base_env.pop(name, None)

    def run(self, text, mode, **env):
        """Runs `text` as setup.sh; its result and the levels its stand-ins noted."""
        write_script(self.script, text)
        if os.path.exists(self.log):
            os.remove(self.log)
        result = subprocess.run(["bash", self.script, mode], env=dict(self.base_env, **env),
                                capture_output=True, text=True, timeout=60)
        levels = []
        if os.path.exists(self.log):
            with open(self.log) as log:
                levels = log.read().splitlines()
        return result, levels


def main(argv):
    with open(argv[1]) as script:
        original = script.read()
    if "set -euo pipefail\n" not in original:
        sys.exit("setup.sh no longer starts with set -euo pipefail: the test needs a new variant")
    variants = {"with set -e": original,
                "without set -e": original.replace("set -euo pipefail\n", "set -uo pipefail\n", 1)}
    cores = subprocess.run(["nproc"], capture_output=True, text=True, check=True).stdout.strip()
    failures = []

    def check(ok, what, detail):
        print(f"{'ok' if ok else 'FAIL'}: {what}: {detail}")
        if not ok:
            failures.append(what)

    with tempfile.TemporaryDirectory() as scratch:
        setup = Setup(scratch)
        for variant, text in variants.items():
            for name, first, sanitized, skip, wanted in STATUS_CASES:
                result, _ = setup.run(text, "test", FAIL_FIRST=str(first),
                                      FAIL_SANITIZED=str(sanitized),
                                      BOJARO_SKIP_SANITIZERS="1" if skip else "0")
                check((result.returncode == 0) == (wanted == 0), f"{variant}, {name}",
                      f"exit {result.returncode}")

        # Parallel levels: both passes of the test mode build and test, run mode builds.
        for env, build, test in (({}, cores, cores),
                                 ({"CMAKE_BUILD_PARALLEL_LEVEL": "3"}, "3", cores),
                                 ({"CTEST_PARALLEL_LEVEL": "2"}, cores, "2"),
                                 ({"CMAKE_BUILD_PARALLEL_LEVEL": "3", "CTEST_PARALLEL_LEVEL": "2"},
                                  "3", "2")):
            named = ", ".join(f"{k}={v}" for k, v in env.items()) or "no level set"
            _, levels = setup.run(original, "test", **env)
            wanted = [f"build {build}", f"test {test}"] * 2
            check(levels == wanted, f"test mode, {named}", levels)
            _, levels = setup.run(original, "run", **env)
            check(levels == [f"build {build}"], f"run mode, {named}", levels)

        # What run mode says of the weather key.
        result, _ = setup.run(original, "run")
        told = 'BOJARO_CMAKE_ARGS="-DBOJARO_WEATHER_API_KEY=' in result.stdout
        check(result.returncode == 0 and told, "run mode without a key names what to set",
              result.stdout.strip())
        result, _ = setup.run(original, "run",
                              BOJARO_CMAKE_ARGS=f"-DBOJARO_WEATHER_API_KEY={KEY}")
        check(result.returncode == 0 and "weather key" not in result.stdout
              and KEY not in result.stdout + result.stderr, "run mode with a key says nothing of it",
              result.stdout.strip() or "(nothing)")
    if failures:
        sys.exit("setup.sh is wrong about: " + "; ".join(failures))


if __name__ == "__main__":
    main(sys.argv)
