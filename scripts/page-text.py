#!/usr/bin/env python3
"""Prints the plain text of one page of a book, as the reader laid it out:

  page-text.py UNITS PLAIN PAGES K

UNITS is `quirel-tool text --utf16` of the book (its units, with the inline codes that
steer layout), PLAIN is `quirel-tool text` of the same book, PAGES is `quirel-tool pages`
of it as JSON; page K runs from starts[K] to starts[K + 1] in units. The codes are dropped
by the widths src/layout/InlineCodes.h gives them; the whole text so dropped must be PLAIN,
or the rules here are out of date and the script stops rather than cut pages wrongly.
"""

import json
import sys

CODE_START, SPAN_END, JOINED_LINE = 0x0001, 0x0002, 0x0003
CODE_MARK, SHORT_MARKS = 0x0006, (ord("b"), ord("d"))


def code_length(units, at):
    """Units of the code at `at`, or 0 when the unit there is text."""
    unit = units[at]
    if unit == CODE_START:
        kind = units[at + 1] if at + 1 < len(units) else 0
        letter = units[at + 2] if at + 2 < len(units) else 0
        return 5 if kind == CODE_MARK and letter not in SHORT_MARKS else 4
    if unit == SPAN_END:
        return 3
    return 1 if unit == JOINED_LINE else 0


def plain_text(units):
    out, i = [], 0
    while i < len(units):
        skipped = code_length(units, i)
        if skipped:
            i += skipped
            continue
        unit = units[i]
        if unit == 0x0D:
            if i + 1 < len(units) and units[i + 1] == 0x0A:
                i += 1
            unit = 0x0A
        out.append(unit)
        i += 1
    return b"".join(u.to_bytes(2, "little") for u in out).decode("utf-16-le", "replace")


def read_units(path):
    with open(path, "rb") as f:
        data = f.read()
    return [int.from_bytes(data[i:i + 2], "little") for i in range(0, len(data) - 1, 2)]


def main(argv):
    if len(argv) != 4:
        sys.exit(__doc__)
    units = read_units(argv[0])
    with open(argv[1], encoding="utf-8") as f:
        plain = f.read()
    with open(argv[2], encoding="utf-8") as f:
        starts = json.load(f)["starts"]
    page = int(argv[3])
    if plain_text(units) != plain:
        sys.exit("page-text: the book's codes are not the ones this script knows "
                 "(see src/layout/InlineCodes.h)")
    if not 0 <= page < len(starts) - 1:
        sys.exit(f"page-text: the book has {len(starts) - 1} pages, no page {page}")
    sys.stdout.write(plain_text(units[starts[page]:starts[page + 1]]))


if __name__ == "__main__":
    main(sys.argv[1:])
