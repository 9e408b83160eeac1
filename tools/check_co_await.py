#!/usr/bin/env python3
"""Fails on the two forms of `co_await` that GCC 12 miscompiles, while clang's build behaves.

- Inside an operand of `?:`, `&&` or `||`: the optimised build resumes with the wrong value (a
  car saved with an empty id was one result). Such a statement is written as if/else instead.
- On an awaiter built in place (`co_await Waiter{...}` or `co_await Waiter(...)`): GCC destroys
  the temporary's members once more than it built them (heap corruption). The awaiter is named
  first, or returned by a function, and holds only members that need no destruction, since GCC
  also copies a named awaiter.

Comments and literals are blanked first. Each `co_await` belongs to the operand it stands in at
every bracket level up to its statement; when such an operand also holds `?`, `&&` or `||` at its
own level, the co_await is reported. A binary `&&` stands between spaces in our formatting, which
tells it from a forwarding reference (`auto&& x`). A lambda's or block's body starts afresh.
"""

import re
import sys
from pathlib import Path

LITERAL_OR_COMMENT = re.compile(
    r'//[^\n]*|/\*.*?\*/|R"([^(]*)\(.*?\)\1"|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', re.S)
AWAITER_BUILT_IN_PLACE = re.compile(r"\bco_await\s+(?:\w+::)*[A-Z]\w*\s*(?:<[^;{}()]*>)?\s*[({]")
TOKEN = re.compile(r"\bco_await\b|\s&&\s|\|\||\?|[(){}\[\];,]")


def blanked(text):
    """The source with comments and literals replaced by spaces, keeping every offset."""
    return LITERAL_OR_COMMENT.sub(lambda m: re.sub(r"[^\n]", " ", m.group(0)), text)


class Level:
    def __init__(self, bracket):
        self.bracket = bracket
        self.conditional = False
        self.awaits = []


def findings(text):
    found = set()
    levels = [Level("{")]

    def end_operand(level):
        if level.conditional:
            found.update(level.awaits)
        level.conditional = False
        level.awaits = []

    for match in TOKEN.finditer(blanked(text)):
        token = match.group(0).strip()
        level = levels[-1]
        if token == "co_await":
            level.awaits.append(match.start())
        elif token in ("?", "&&", "||"):
            level.conditional = True
        elif token in ("(", "["):
            levels.append(Level(token))
        elif token == "{":
            # A block or a lambda's body: what stood before it in the operand (an if's
            # condition) is judged now.
            end_operand(level)
            levels.append(Level(token))
        elif token in (")", "]", "}"):
            if len(levels) == 1:
                continue
            inner = levels.pop()
            awaits = inner.awaits
            end_operand(inner)
            # What is awaited inside brackets is evaluated as part of the enclosing operand.
            if inner.bracket != "{":
                levels[-1].awaits.extend(awaits)
        elif token == ",":
            end_operand(level)
        elif token == ";":
            # A statement ends every operand back to its block (a for's header excepted, whose
            # parts stay inside their bracket).
            while levels[-1].bracket == "[":
                end_operand(levels.pop())
            end_operand(levels[-1])
    found.update(match.start() for match in AWAITER_BUILT_IN_PLACE.finditer(blanked(text)))
    return sorted(found)


# Each line of the self-test ends in whether the check must report it.
CASES = """
x = (a ? co_await b : co_await c).id;               // reported
if (co_await y && z) {}                             // reported
w = a || h(co_await k);                             // reported
return std::is_same_v<T, U> && co_await z;          // reported
cleared = co_await remove(key) && cleared;          // reported
auto&& r = co_await g(a && b);                      // fine
co_await m(p ? 1 : 2);                              // fine
call(co_await n, q ? 1 : 2);                        // fine
auto l = [&] { co_await s; };                       // fine
v = t ? [&]() -> Task<> { co_await u; } : nullptr;  // fine
const char* s2 = "? co_await && ||";                // fine
for (auto&& i : co_await list()) {}                 // fine
if (const F f = co_await g()) { if (a && b) {} }    // fine
co_return co_await Wait<Answer>{*this, what};       // reported
co_await Pause(scheduler, delay);                   // reported
co_await pause;                                     // fine
co_await store.putAttendance(id, Patch{true});      // fine
co_await QCoro::sleepFor(delay);                    // fine
"""


def self_test():
    failures = 0
    for case in filter(None, CASES.strip().splitlines()):
        code, expected = case.rsplit("//", 1)
        got = "reported" if findings(code) else "fine"
        if got != expected.strip():
            print(f"self-test: {code.strip()!r} is {got}, should be {expected.strip()}")
            failures += 1
    return 1 if failures else 0


def main(roots):
    if roots == ["--self-test"]:
        return self_test()
    failures = []
    for root in roots:
        for path in sorted(Path(root).rglob("*")):
            if path.suffix not in (".cpp", ".h"):
                continue
            text = path.read_text(encoding="utf-8", errors="replace")
            if "co_await" not in text:
                continue
            for line in sorted({text.count("\n", 0, offset) + 1 for offset in findings(text)}):
                failures.append(f"{path}:{line}: a co_await that GCC miscompiles (see this check's comment)")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
