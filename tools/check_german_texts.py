#!/usr/bin/env python3
"""Fails when a user-visible text is written as a literal outside the text tables' lookups.

Usage: check_german_texts.py <app folder> <texts.json> <allow-list>

Every text the user sees is a German source text looked up in the current language: qsTr(),
Intl.tr() or Intl.trPlural() in QML, IntlLocalizations::i18n(), i18nPlural(), IntlExtension::intl()
or a translate() call in C++. This check reads
- in QML, the string literals in the bindings of text, title, subtitle, placeholderText, label,
  message and description, and in the arguments of the snack-bar and dialog calls;
- in C++, the string literals in the arguments of the snack-bar and banner signals, whose views
  show them as given;
and reports each one that is a text (a source text of the tables, or words that are not a path,
a file name, a key in lower case or a value compared with) outside the arguments of a lookup. The allow-list names the literals that are meant as they are (a unit, a code, a
technical message), one per line: "<path relative to the app folder>: <literal>", "#" comments.
"""

import json
import re
import sys
from pathlib import Path

QML_PROPERTIES = ("text", "title", "subtitle", "placeholderText", "label", "message", "description")
QML_CALLS = ("showNuvraSnackbar", "enqueue", "showBannerDialog", "infoDialog", "confirmDialog", "messageDialog",
             "showNativeDialog")
QML_LOOKUPS = ("qsTr", "tr", "trPlural", "qsTranslate")
CPP_CALLS = ("snackbarRequested", "banner")
CPP_LOOKUPS = ("i18n", "i18nPlural", "intl", "lookedUp", "translate", "entryText", "editorText")

WORD = re.compile(r"[^\W\d_]{2}")
# A value rather than a text: a path, a file, a key (a word in lower case), markup, a date pattern.
NOT_TEXT = re.compile(r"^([\w.:-]*/[\w./:-]*|[\w-]+\.\w+|[a-z][a-z0-9_]*|\s*<.*|[dMyHhms.:, -]+)$")
COMPARISON = re.compile(r"(===?|!==?|<|>)\s*$")
CONSOLE = re.compile(r"\bconsole\.\w+\(\s*$")
QML_BINDING = re.compile(r"(?<![\w.])(%s)\s*:(?!:)" % "|".join(QML_PROPERTIES))
CALL = "(?<![\\w])(%s)\\s*\\("


def opens_string(text, i, cpp):
    """Whether a string or character literal starts at i (a C++ digit separator does not)."""
    c = text[i]
    if c == '"':
        return True
    if cpp:
        return c == "'" and not (i > 0 and text[i - 1].isdigit())
    return c in "'`"


def strip_comments(text, cpp):
    """The text with comments blanked out (lengths kept), strings untouched."""
    out, i, n = [], 0, len(text)
    while i < n:
        c = text[i]
        if opens_string(text, i, cpp):
            end = string_end(text, i)
            out.append(text[i:end])
            i = end
        elif text.startswith("//", i):
            end = text.find("\n", i)
            end = n if end < 0 else end
            out.append(" " * (end - i))
            i = end
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            out.append(re.sub(r"[^\n]", " ", text[i:end]))
            i = end
        else:
            out.append(c)
            i += 1
    return "".join(out)


def string_end(text, start):
    quote = text[start]
    i = start + 1
    while i < len(text) and text[i] != quote:
        i += 2 if text[i] == "\\" else 1
    return min(i + 1, len(text))


ESCAPE = re.compile(r"\\(u\{[0-9a-fA-F]+\}|u[0-9a-fA-F]{4}|U[0-9a-fA-F]{8}|.)")


def unescaped(literal):
    def one(match):
        code = match.group(1)
        if code[0] in "uU" and len(code) > 1:
            return chr(int(code.strip("uU{}"), 16))
        return {"n": "\n", "t": "\t"}.get(code, code)
    return ESCAPE.sub(one, literal)


def literals(text, start, end, cpp):
    """(position, value) of the string literals between start and end."""
    i = start
    while i < end:
        c = text[i]
        if c == '"' or (c in "'`" and not cpp):
            close = string_end(text, i)
            yield i, unescaped(text[i + 1:close - 1])
            i = close
        else:
            i += 1


def balanced_end(text, open_at, cpp):
    """The position after the bracket that closes the one at open_at."""
    depth, i = 0, open_at
    while i < len(text):
        c = text[i]
        if opens_string(text, i, cpp):
            i = string_end(text, i)
            continue
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
            if depth == 0:
                return i + 1
        i += 1
    return len(text)


def binding_end(text, start):
    """The end of a QML binding's expression: its line, continued while brackets are open or the
    line ends in an operator."""
    i, depth = start, 0
    while i < len(text):
        c = text[i]
        if c in "\"'`":
            i = string_end(text, i)
            continue
        if c in "([{":
            depth += 1
        elif c in ")]}":
            if depth == 0:
                return i
            depth -= 1
        elif c in ";\n" and depth == 0:
            rest = text[start:i].rstrip()
            if c == ";" or not rest or rest[-1] not in "?:+-*/|&=,(":
                nxt = text[i:].lstrip()
                if not nxt[:1] or nxt[0] not in "?:+.":
                    return i
        i += 1
    return len(text)


def blanked(code, cpp):
    """The code with the insides of its string literals blanked, for scanning backwards."""
    out, i = [], 0
    while i < len(code):
        if opens_string(code, i, cpp):
            end = string_end(code, i)
            out.append(code[i] + " " * (end - i - 1))
            i = end
        else:
            out.append(code[i])
            i += 1
    return "".join(out)


def looked_up(code, plain, at, lookups):
    """Whether the literal at `at` stands inside the arguments of a lookup call (u"…"_qs and
    QStringLiteral("…") being no calls of their own)."""
    depth = 0
    i = at - 1
    while i >= 0:
        c = plain[i]
        if c in ")]}":
            depth += 1
        elif c in "([{":
            if depth == 0:
                if c != "(":
                    return False
                callee = re.search(r"([\w.:]+)\s*$", plain[:i])
                name = callee.group(1) if callee else ""
                if name.split("::")[-1].split(".")[-1] in ("QStringLiteral", "QLatin1String", "QString"):
                    i -= 1
                    continue
                return any(name == lookup or name.endswith("::" + lookup) or name.endswith("." + lookup)
                           for lookup in lookups)
            depth -= 1
        elif c == ";" and depth == 0:
            return False
        i -= 1
    return False


def shown(code, at, value, sources):
    """Whether the literal at `at` is a text for the user: a source text of the tables, or words
    that are not a value; never a value compared with or a developer's console line."""
    after = code[string_end(code, at):].lstrip()
    if COMPARISON.search(code[:at]) or re.match(r"(===?|!==?)", after) or CONSOLE.search(code[:at]):
        return False
    return value in sources or (WORD.search(value) is not None and not NOT_TEXT.match(value))


def qml_findings(text, sources):
    code = strip_comments(text, cpp=False)
    plain = blanked(code, cpp=False)
    spans = []
    for match in QML_BINDING.finditer(code):
        spans.append((match.end(), binding_end(code, match.end())))
    for match in re.finditer(CALL % "|".join(QML_CALLS), code):
        spans.append((match.end() - 1, balanced_end(code, match.end() - 1, cpp=False)))
    for start, end in spans:
        for at, value in literals(code, start, end, cpp=False):
            if shown(code, at, value, sources) and not looked_up(code, plain, at, QML_LOOKUPS):
                yield at, value


def cpp_findings(text, sources):
    code = strip_comments(text, cpp=True)
    plain = blanked(code, cpp=True)
    for match in re.finditer(CALL % "|".join(CPP_CALLS), code):
        start = match.end() - 1
        for at, value in literals(code, start, balanced_end(code, start, cpp=True), cpp=True):
            if shown(code, at, value, sources) and not looked_up(code, plain, at, CPP_LOOKUPS):
                yield at, value


def read_allowed(path):
    allowed = set()
    for line in Path(path).read_text(encoding="utf-8").splitlines():
        if not line.strip() or line.startswith("#"):
            continue
        where, _, literal = line.partition(": ")
        allowed.add((where, literal))
    return allowed


def main(argv):
    if len(argv) != 4:
        sys.stderr.write(__doc__)
        return 2
    root, allowed = Path(argv[1]), read_allowed(argv[3])
    sources = set()
    for row in json.loads(Path(argv[2]).read_text(encoding="utf-8")):
        german = row["de"]
        sources.update(german.values() if isinstance(german, dict) else [german])
    sources.discard("")
    failures = []
    for path in sorted(root.rglob("*")):
        if path.suffix == ".qml":
            scan = qml_findings
        elif path.suffix in (".cpp", ".h"):
            scan = cpp_findings
        else:
            continue
        text = path.read_text(encoding="utf-8")
        relative = path.relative_to(root).as_posix()
        for at, value in scan(text, sources):
            if (relative, value) in allowed:
                continue
            line = text.count("\n", 0, at) + 1
            failures.append("%s:%d: \"%s\" is shown without the text tables" % (relative, line, value))
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
