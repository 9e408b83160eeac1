#!/usr/bin/env python3
"""Fails where the program reads the date or time of day past its one seam, `DateTime::now()`.

Tests run the whole program at the sample story's moment by setting that clock; a read of the
system's clock beside it would show the real day there, and a test that passes on one day would
fail on another. Durations use a steady clock, which this check leaves alone. The few reads of
the machine's own time for the machine's own records are listed below with their reason.

Usage: check_clock_reads.py <folder>...  (C++ and QML/JavaScript files below them)
"""

import re
import sys
from pathlib import Path

CPP_READS = re.compile(
    r"QDateTime::currentDateTime(?:Utc)?\b|QDateTime::current(?:M)?SecsSinceEpoch\b|QDate::currentDate\b"
    r"|QTime::currentTime\b|system_clock::now\b|\bgettimeofday\s*\(|CLOCK_REALTIME|\bstd::time\s*\(|\btime\s*\(\s*nullptr")
JS_READS = re.compile(r"\bnew\s+Date\s*\(\s*\)|\bDate\.now\s*\(|(?<![\w.])Date\s*\(\s*\)")
COMMENT_OR_LITERAL = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', re.S)

# (file, what it reads): why the machine's time is right there.
ALLOWED = {
    ("app/models/runtime/date_time.cpp", "QDateTime::currentMSecsSinceEpoch"): "the seam itself",
    ("app/utils/startup/custom_pretty_printer.cpp", "QTime::currentTime"): "a log line's time",
    ("app/utils/exam_questions/rng.cpp", "system_clock::now"): "a random seed",
    ("app/utils/storage/persistent_preference_backend.cpp", "QDateTime::currentDateTimeUtc"):
        "the stamp in a damaged file's name",
}


def blanked(text):
    return COMMENT_OR_LITERAL.sub(lambda m: re.sub(r"[^\n]", " ", m.group(0)), text)


def main(roots):
    failures = []
    for root in roots:
        base = Path(root)
        for path in sorted(base.rglob("*")):
            if path.suffix in (".cpp", ".h"):
                pattern = CPP_READS
            elif path.suffix in (".qml", ".js"):
                pattern = JS_READS
            else:
                continue
            text = path.read_text(encoding="utf-8", errors="replace")
            code = blanked(text)
            name = path.relative_to(base.parent).as_posix()
            for match in pattern.finditer(code):
                if (name, match.group(0)) in ALLOWED:
                    continue
                line = code.count("\n", 0, match.start()) + 1
                failures.append(f"{path}:{line}: reads the system's clock ({match.group(0)}); use DateTime::now()")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
