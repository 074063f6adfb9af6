#!/usr/bin/env python3
"""Checks that every program that the tests, the release scripts and the
build run comes from a package that tools/install-deps names or one that
those depend on, or from one that every Debian system has (Essential, of
priority required, or apt itself), so that a fresh machine has it after
install-deps. The programs are the words at the command positions of the
shell scripts (a line's start, after a pipe,
&&, ||, ;, $( or a backquote, after exec, then, do, else, ! and the
wrappers env, exec, timeout, faketime, fakeroot, setpriv and sudo) and
after COMMAND in the CMake files, that name a program on this machine's
system path. A word that names none here fails when it is the name of a
Debian package, as a program that the machine lacks would be (xmlstarlet,
say), unless it is a shell function of the sources or one of the words
below that stand where a command could and are none.

usage: check_programs_installed.py SOURCE_DIR"""
import os
import re
import shutil
import subprocess
import sys

source = sys.argv[1]
system_path = "/usr/local/bin:/usr/bin:/bin:/usr/sbin:/sbin"
builtins = set("""alias bg break cd command continue echo eval exec exit export
false fg getopts hash jobs kill local printf pwd read readonly return set
shift test times trap true type ulimit umask unalias unset wait""".split())

def source_files():
    """The files of the sources: git's, or, out of git, all but the build
    trees."""
    try:
        listed = subprocess.run(["git", "-C", source, "ls-files"], capture_output=True,
                                text=True, check=True).stdout.split()
        if listed:
            return listed
    except (OSError, subprocess.CalledProcessError):
        pass
    found = []
    for folder, subfolders, names in os.walk(source):
        subfolders[:] = [d for d in subfolders if d not in ("build", ".git")]
        found += [os.path.relpath(os.path.join(folder, n), source) for n in names]
    return found


files = source_files()
scripts = [f for f in files if f.endswith(".sh") or f == ".ci/run"
           or (f.startswith(("tools/", "bench/run")) and not f.endswith(".py"))]
cmake = [f for f in files if f.endswith(("CMakeLists.txt", ".cmake", ".cmake.in"))]

position = re.compile(
    r"(^|\|\||\||&&|;|\$\(|`|\b(?:exec|then|do|else)\s|!\s)\s*"
    r"(?:(?:env|exec|timeout\s+\S+|faketime\s+(?:-f\s+)?\S+|fakeroot|setpriv(?:\s+--\S+)*|sudo)\s+)?"
    r"(?:-\S+\s+|[A-Za-z_][A-Za-z0-9_]*=\S*\s+)*"
    r"([a-z][a-z0-9_.+-]*)(?=(\s*\|(?!\|)|\s*\))?)(?=\s|$|\)|;)")
words = {}
for name in scripts:
    with open(os.path.join(source, name), encoding="utf-8", errors="replace") as text:
        for number, line in enumerate(text, 1):
            line = re.sub(r"(^|\s)#.*", "", line)
            for match in position.finditer(line):
                # A word before "|" or ")" is a case pattern, unless $(
                # opened it.
                if match.group(3) and match.group(1) != "$(":
                    continue
                words.setdefault(match.group(2), "%s:%d" % (name, number))
for name in cmake:
    with open(os.path.join(source, name), encoding="utf-8", errors="replace") as text:
        for number, line in enumerate(text, 1):
            line = re.sub(r"(^|\s)#.*", "", line)
            for match in re.finditer(r"\bCOMMAND\s+([a-z][a-z0-9_.+-]*)\b", line):
                words.setdefault(match.group(1), "%s:%d" % (name, number))

# Words at a command position that name no program and are no command: in
# a message, an awk program or fish's script, which this reading takes for
# shell lines.
NO_COMMAND = {
    "and": "fish's and, in check_completions.sh",
    "check": "a message of rebuild-release's",
    "indent": "a variable of example.sh's awk program",
    "info": "a line of check_build_info.sh's expected BUILDINFO",
    "nowhere": "a file that contract_cases.sh wants not to be there",
    "only": "a GoogleTest skip message in check_report_skips.sh",
    "the": "a message of descriptor_limits.sh's",
}
functions = set()
for name in scripts:
    with open(os.path.join(source, name), encoding="utf-8", errors="replace") as text:
        functions.update(re.findall(r"^\s*([a-z_][a-z0-9_]*)\s*\(\)", text.read(), re.M))
# Each program by the path that PATH finds, and, where that is a link
# (Debian's alternatives, usrmerge's /bin), by what it leads to.
programs = {}
for word, where in words.items():
    if word in builtins:
        continue
    found = shutil.which(word, path=system_path)
    if found:
        programs[found] = (word, where)
paths = set()
for found in programs:
    for path in (found, os.path.realpath(found)):
        paths.update({path, re.sub(r"^/usr/(s?bin)/", r"/\1/", path)})

listed = set()
with open(os.path.join(source, "tools/install-deps"), encoding="utf-8") as text:
    for line in text:
        match = re.search(r'packages="\$packages ([^"]*)"', line)
        if match:
            listed.update(p.split(":")[0] for p in match.group(1).split())

package_names = set(subprocess.run(["apt-cache", "pkgnames"], capture_output=True,
                                   text=True).stdout.split())
if len(package_names) < 1000:
    sys.exit("FAIL: apt knows %d packages: its lists are missing (apt-get update)"
             % len(package_names))
missing = 0
for word, where in sorted(words.items()):
    if (word in builtins or word in functions or word in NO_COMMAND
            or word in listed or shutil.which(word, path=system_path)):
        continue
    if word in package_names:
        print("FAIL: %s (run at %s) is no program on this machine, but a package's name"
              % (word, where))
        missing = 1

owners = subprocess.run(["dpkg", "-S"] + sorted(paths), capture_output=True, text=True)
package_of = {}
for line in owners.stdout.splitlines():
    packages, _, path = line.partition(": ")
    package_of[path] = [p.split(":")[0] for p in packages.split(", ")]

# What installing the named packages brings: they and what they depend on.
closure = subprocess.run(
    ["apt-cache", "depends", "--recurse", "--no-recommends", "--no-suggests",
     "--no-conflicts", "--no-breaks", "--no-replaces", "--no-enhances"] + sorted(listed),
    capture_output=True, text=True).stdout
brought = set(listed)
for line in closure.splitlines():
    match = re.match(r"^(?:\s+(?:\|)?(?:Pre)?Depends: )?<?([a-z0-9][a-z0-9.+-]*)(?::\S+)?>?$",
                     line)
    if match:
        brought.add(match.group(1))


# apt installs everything else: install-deps cannot bring it, and every
# Debian system has it, whatever priority a later apt gives itself (2.6.2
# says important where 2.6.1 said required).
INSTALLER = {"apt"}


def always_there(package):
    if package in INSTALLER:
        return True
    fields = subprocess.run(["dpkg-query", "-W", "-f", "${Essential} ${Priority}", package],
                            capture_output=True, text=True).stdout.split()
    return "yes" in fields or "required" in fields


def owners_of(path):
    found = []
    for candidate in (path, os.path.realpath(path)):
        for spelling in (candidate, re.sub(r"^/usr/(s?bin)/", r"/\1/", candidate)):
            found += package_of.get(spelling, [])
    return found


bad = missing
for path, (word, where) in sorted(programs.items()):
    candidates = owners_of(path)
    if not candidates:
        print("FAIL: %s (%s, run at %s) is in no package" % (word, path, where))
        bad = 1
    elif not any(p in brought or always_there(p) for p in candidates):
        print("FAIL: %s (run at %s) comes from %s, which install-deps does not bring"
              % (word, where, ", ".join(sorted(set(candidates)))))
        bad = 1
print("%d programs run; each from a package that install-deps names or every system has"
      % len(programs))
sys.exit(bad)
