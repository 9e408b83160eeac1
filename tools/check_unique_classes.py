#!/usr/bin/env python3
"""Fails when two headers define a class of the same fully qualified name.

The host and the app library share one process, so two definitions of one name break the one
definition rule: the linker keeps one of them, and the other's users run the wrong code (for
example the wrong destructor). Looks at namespace-level definitions, which start in the first
column in our formatting; namespaces are followed through their opening and closing lines.
"""

import re
import sys
from collections import defaultdict
from pathlib import Path

OPEN_NAMESPACE = re.compile(r"^(?:inline\s+)?namespace\s+([A-Za-z_][\w:]*)?\s*\{")
CLOSE_NAMESPACE = re.compile(r"^\}(?!;)")
DEFINITION = re.compile(r"^(?:class|struct)\s+([A-Za-z_]\w*)(?:\s+final)?\s*(?::(?!:)|\{)")


def definitions(path):
    namespaces = []
    for number, line in enumerate(path.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
        opened = OPEN_NAMESPACE.match(line)
        if opened:
            namespaces.append(opened.group(1) or "(anonymous)")
            continue
        if CLOSE_NAMESPACE.match(line) and namespaces:
            namespaces.pop()
            continue
        defined = DEFINITION.match(line)
        if defined and "(anonymous)" not in namespaces:
            yield "::".join(namespaces + [defined.group(1)]), f"{path}:{number}"


def main(roots):
    places = defaultdict(list)
    for root in roots:
        for header in sorted(Path(root).rglob("*.h")):
            for name, place in definitions(header):
                places[name].append(place)
    duplicates = {name: where for name, where in places.items() if len(where) > 1}
    for name, where in sorted(duplicates.items()):
        print(f"{name} is defined more than once: {', '.join(where)}")
    return 1 if duplicates else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
