#!/usr/bin/env python3
"""Builds the Debian package from a build tree and checks it as a user's machine would see it.

Runs cpack on the build tree into a scratch folder, reads the control fields, checks that
every file the package must carry is in it with its owner and permissions (and nothing else),
unpacks it into a scratch folder and plays a short protocol session with the unpacked
pbrain-quillfen, and requires lintian to find no error.

Usage: check_deb.py <cpack> <build dir> <scratch dir>
Exit status 77 means the tools it needs are missing (the test is then reported as skipped).
"""
import os
import re
import shutil
import subprocess
import sys

APP_ID = "io.github.quillfen.Quillfen"

EXECUTABLE = "-rwxr-xr-x"
DATA = "-rw-r--r--"
FOLDER = "drwxr-xr-x"

# Every file of the package and its permissions.
REQUIRED_FILES = {
    "usr/games/quillfen": EXECUTABLE,
    "usr/games/pbrain-quillfen": EXECUTABLE,
    f"usr/share/applications/{APP_ID}.desktop": DATA,
    f"usr/share/metainfo/{APP_ID}.metainfo.xml": DATA,
    **{f"usr/share/icons/hicolor/{n}x{n}/apps/{APP_ID}.png": DATA
       for n in (16, 24, 32, 48, 64, 128, 256)},
    "usr/share/man/man6/quillfen.6.gz": DATA,
    "usr/share/man/man6/pbrain-quillfen.6.gz": DATA,
    "usr/share/man/zh_CN/man6/quillfen.6.gz": DATA,
    "usr/share/doc/quillfen/copyright": DATA,
    "usr/share/doc/quillfen/changelog.gz": DATA,
}
# Icons of other sizes may join the 64 x 64 one.
OPTIONAL_FILE = re.compile(rf"usr/share/icons/hicolor/\d+x\d+/apps/{re.escape(APP_ID)}\.png")

# Libraries the programs link, which the computed dependencies must name.
LINKED_PACKAGES = ("libc6", "libstdc++6", "libqt6core6", "libqt6gui6", "libqt6widgets6")


def fail(message):
    raise SystemExit(f"FAIL: {message}")


def run(*args, **kwargs):
    result = subprocess.run(args, capture_output=True, text=True, timeout=120, **kwargs)
    if result.returncode != 0:
        fail(f"{' '.join(args)} ended with status {result.returncode}:\n"
             f"{result.stdout}{result.stderr}")
    return result.stdout


def build_package(cpack, build_dir, scratch):
    out_dir = os.path.join(scratch, "out")
    run(cpack, "--config", os.path.join(build_dir, "CPackConfig.cmake"), "-B", out_dir)
    packages = [name for name in os.listdir(out_dir) if name.endswith(".deb")]
    if len(packages) != 1:
        fail(f"cpack made {packages} instead of one .deb")
    return os.path.join(out_dir, packages[0])


def check_control(deb):
    fields = {}
    for line in run("dpkg-deb", "-f", deb).splitlines():
        match = re.match(r"([A-Za-z-]+): ?(.*)", line)
        if match:
            fields[match.group(1)] = match.group(2)
    version = fields.get("Version", "")
    expected = f"quillfen_{version}_amd64.deb"
    if os.path.basename(deb) != expected:
        fail(f"the package is named {os.path.basename(deb)}, expected {expected}")
    for name, value in (("Package", "quillfen"), ("Architecture", "amd64"),
                        ("Section", "games")):
        if fields.get(name) != value:
            fail(f"{name} is {fields.get(name)!r}, expected {value!r}")
    if not re.fullmatch(r".+ <[^@ ]+@[^@ ]+>", fields.get("Maintainer", "")):
        fail(f"Maintainer {fields.get('Maintainer')!r} is not a name with an address")
    if not fields.get("Description"):
        fail("the package has no description")
    depends = {d.strip().split(" ")[0] for d in fields.get("Depends", "").split(",")}
    missing = [p for p in LINKED_PACKAGES if p not in depends]
    if missing:
        fail(f"Depends ({fields.get('Depends')}) lacks {missing}: shlibdeps did not run?")
    print(f"control: {fields['Package']} {version}, depends on {fields['Depends']}")


def check_contents(deb):
    files = {}
    for line in run("dpkg-deb", "-c", deb).splitlines():
        # drwxr-xr-x root/root         0 2026-12-15 08:11 ./usr/share/
        mode, owner, _size, _date, _time, path = line.split(None, 5)
        path = path.removeprefix("./").rstrip("/")
        if owner != "root/root":
            fail(f"{path} belongs to {owner}, not root/root")
        if mode.startswith("d"):
            if mode != FOLDER:
                fail(f"folder {path} has mode {mode}, expected {FOLDER}")
            continue
        files[path] = mode

    for path, mode in REQUIRED_FILES.items():
        if path not in files:
            fail(f"the package lacks {path}")
        if files[path] != mode:
            fail(f"{path} has mode {files[path]}, expected {mode}")
    for path, mode in files.items():
        if path in REQUIRED_FILES:
            continue
        if not OPTIONAL_FILE.fullmatch(path):
            fail(f"the package carries an unexpected file {path}")
        if mode != DATA:
            fail(f"{path} has mode {mode}, expected {DATA}")
    print(f"contents: {len(files)} files, each where it belongs with its permissions")


def play_session(root):
    brain = os.path.join(root, "usr/games/pbrain-quillfen")
    # No END: it would cut the last search short, as a manager ending the match wants.
    session = "START 15\nABOUT\nBEGIN\nTURN 8,8\n"
    result = subprocess.run([brain], input=session, capture_output=True, text=True, timeout=60)
    if result.returncode != 0:
        fail(f"the unpacked pbrain-quillfen ended with status {result.returncode}")
    # A manager shows MESSAGE lines while the brain thinks; they are not replies.
    lines = [line for line in result.stdout.splitlines() if not line.startswith("MESSAGE")]
    if len(lines) != 4:
        fail(f"expected four replies, got {lines}")
    start, about, first, second = lines
    if start != "OK" or 'name="Quillfen"' not in about:
        fail(f"unexpected replies to START and ABOUT: {lines[:2]}")
    for move in (first, second):
        match = re.fullmatch(r"(\d+),(\d+)", move)
        if not match or not all(0 <= int(v) < 15 for v in match.groups()):
            fail(f"{move!r} is not a move on the board")
    if first == second or second == "8,8":
        fail(f"the brain answered on an occupied point: {lines}")
    print(f"the unpacked brain answered {lines}")


def run_lintian(deb):
    result = subprocess.run(["lintian", "--no-cfg", "--fail-on", "error", deb],
                            capture_output=True, text=True, timeout=300)
    report = result.stdout.strip()
    if result.returncode != 0 or re.search(r"^E: ", report, re.MULTILINE):
        fail(f"lintian finds errors:\n{report}\n{result.stderr}")
    print("lintian: no errors" + (f"\n{report}" if report else ""))


def main():
    if len(sys.argv) != 4:
        raise SystemExit(__doc__)
    cpack, build_dir, scratch = sys.argv[1:]
    for tool in ("dpkg-deb", "dpkg-shlibdeps", "lintian"):
        if shutil.which(tool) is None:
            print(f"SKIP: {tool} is not installed")
            return 77

    shutil.rmtree(scratch, ignore_errors=True)
    os.makedirs(scratch)
    deb = build_package(cpack, build_dir, scratch)
    check_control(deb)
    check_contents(deb)
    root = os.path.join(scratch, "root")
    run("dpkg-deb", "-x", deb, root)
    play_session(root)
    run_lintian(deb)
    return 0


if __name__ == "__main__":
    sys.exit(main())
