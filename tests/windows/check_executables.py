#!/usr/bin/env python3
"""Checks, as objdump reads them, that Windows programs import only DLLs that Windows itself
ships, and that the game carries its icon 128 in every size, its version information and its
manifest.

Usage: check_executables.py GAME.exe [PROGRAM.exe ...]
"""
import re
import subprocess
import sys

OBJDUMP = "x86_64-w64-mingw32-objdump"

# System DLLs of every Windows 10 and 11 (and of Windows 7 with its updates). The C runtime
# msvcrt.dll is one of them; an "api-ms-win-*" name is an API set the loader resolves itself.
SYSTEM_DLLS = {
    "advapi32.dll", "comdlg32.dll", "d3d11.dll", "d3d9.dll", "dwmapi.dll", "dwrite.dll",
    "dxgi.dll", "gdi32.dll", "imm32.dll", "kernel32.dll", "msvcrt.dll", "netapi32.dll",
    "ole32.dll", "oleaut32.dll", "setupapi.dll", "shcore.dll", "shell32.dll", "shlwapi.dll",
    "user32.dll", "userenv.dll", "uxtheme.dll", "version.dll", "winmm.dll", "ws2_32.dll",
    "wtsapi32.dll", "authz.dll", "mpr.dll", "rpcrt4.dll", "crypt32.dll", "bcrypt.dll",
    "comctl32.dll", "dbghelp.dll", "ntdll.dll", "secur32.dll", "cfgmgr32.dll", "propsys.dll",
    "iphlpapi.dll", "winspool.drv", "dxva2.dll", "d2d1.dll", "d3d12.dll", "dcomp.dll",
}


def imports(program):
    out = subprocess.run([OBJDUMP, "-p", program], check=True, capture_output=True,
                         text=True).stdout
    return sorted({m.lower() for m in re.findall(r"DLL Name: (\S+)", out)})


# Resource types by number, and what the game must carry under each.
RT_ICON, RT_GROUP_ICON, RT_VERSION, RT_MANIFEST = 3, 14, 16, 24
ICON_SIZES = 7  # 16, 24, 32, 48, 64, 128 and 256 pixels


def resources(program):
    """{type: [ids]} of the program's resource directory."""
    out = subprocess.run([OBJDUMP, "-p", program], check=True, capture_output=True,
                         text=True).stdout
    found, kind = {}, None
    section = out.split("The .rsrc Resource Directory section:", 1)[-1]
    for line in section.splitlines():
        m = re.match(r"[0-9a-f]{3}( +)Entry: ID: 0x([0-9a-f]+)", line)
        if not m:
            continue
        depth, number = len(m.group(1)), int(m.group(2), 16)
        if depth == 3:
            kind = number
            found[kind] = []
        elif depth == 5 and kind is not None:
            found[kind].append(number)
    return found


def game_resources_missing(game):
    found = resources(game)
    missing = []
    if found.get(RT_GROUP_ICON) != [128]:
        missing.append(f"icon 128 (groups: {found.get(RT_GROUP_ICON)})")
    if len(found.get(RT_ICON, [])) != ICON_SIZES:
        missing.append(f"{ICON_SIZES} icon sizes (has {len(found.get(RT_ICON, []))})")
    if found.get(RT_VERSION) != [1]:
        missing.append("version information")
    if found.get(RT_MANIFEST) != [1]:
        missing.append("the manifest")
    return missing


def main(programs):
    failed = False
    missing = game_resources_missing(programs[0])
    if missing:
        print(f"FAIL: {programs[0]} lacks {', '.join(missing)}")
        failed = True
    else:
        print(f"{programs[0]}: icon 128 in {ICON_SIZES} sizes, version information, manifest")
    for program in programs:
        dlls = imports(program)
        foreign = [d for d in dlls if d not in SYSTEM_DLLS and not d.startswith("api-ms-win-")]
        print(f"{program}: imports {', '.join(dlls)}")
        if foreign:
            print(f"FAIL: {program} needs DLLs Windows does not ship: {', '.join(foreign)}")
            failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
