#!/usr/bin/env python3
"""Fails when CTest skipped a test that is not on the list of expected skips.

scripts/setup.sh installs every tool the tests need, so on a CI machine a skipped test means the
set-up is broken, not that the test passed. The few skips expected on our machines are listed,
each with its reason, in the list file: one line per test, "<CTest name> | <reason>"; a line
that starts with '#' is a comment. Expected skips are printed at the end of the run, so they
stay visible.

Usage: check_skips.py <ctest JUnit file> <list of expected skips>
"""
import sys
import xml.etree.ElementTree as ET


def expected_skips(path):
    reasons = {}
    with open(path, encoding="utf-8") as listing:
        for line in listing:
            line = line.strip()
            if line and not line.startswith("#"):
                name, _, reason = line.partition(" | ")
                reasons[name.strip()] = reason.strip()
    return reasons


def main():
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    results, listing = sys.argv[1:]
    expected = expected_skips(listing)
    skipped = []
    for case in ET.parse(results).getroot().iter("testcase"):
        mark = case.find("skipped")
        if case.get("status") == "notrun" or mark is not None:
            skipped.append((case.get("name"), mark.get("message", "") if mark is not None else ""))

    unexpected = [(name, why) for name, why in skipped if name not in expected]
    for name, why in skipped:
        if name in expected:
            print(f"expected skip: {name} ({expected[name]})")
    if unexpected:
        print(f"{len(unexpected)} test(s) skipped that must run here:")
        for name, why in unexpected:
            print(f"  {name}  [{why}]")
        return 1
    print(f"no unexpected skips ({len(skipped)} expected)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
