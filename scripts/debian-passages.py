#!/usr/bin/env python3
"""Prints passages of real prose from Debian material installed on this machine.

  debian-passages.py [--html] debconf TEMPLATES LANG [TEMPLATE...]
      the LANG translation of each TEMPLATE's long description in a debconf templates file
      (/var/lib/dpkg/info/PACKAGE.templates); with no TEMPLATE every translated template
      whose text needs no substitution, each under its short description
  debian-passages.py [--html] html FILE OPENING...
      the paragraphs of an HTML page (through pandoc) that begin with each OPENING
  debian-passages.py [--html] info FILE OPENING...
      the paragraphs of an Info manual (gzipped or not) that begin with each OPENING
  debian-passages.py [--html] mo FILE MSGID...
      the translation of each MSGID in a compiled message catalogue (LC_MESSAGES/*.mo)

Paragraphs are printed one a line with a blank line between them, their line breaks turned
into spaces; --html prints them as an HTML body of <h2> and <p> elements instead, escaped.
An OPENING that matches no paragraph is an error, so that a changed source is noticed.
"""

import gzip
import html
import re
import struct
import subprocess
import sys


def collapse(text):
    return re.sub(r"\s+", " ", text).strip()


def debconf_records(path):
    """Yields each template's fields as a dict of name to list of lines."""
    with open(path, encoding="utf-8") as f:
        blocks = f.read().split("\n\n")
    for block in blocks:
        fields, name = {}, None
        for line in block.split("\n"):
            if line.startswith(" ") and name:
                fields[name].append(line[1:])
            elif ":" in line:
                name, value = line.split(":", 1)
                fields[name] = [value.strip()]
        if "Template" in fields:
            yield fields


def debconf_description(lines):
    """The short description and the paragraphs of a debconf long description. A line that
    starts with a space is shown as it is (list items), so it stands as a paragraph alone."""
    paragraphs, current = [], []
    for line in lines[1:]:
        if line.strip() == "." or line.startswith(" "):
            paragraphs.append(current)
            current = []
        if line.startswith(" "):
            paragraphs.append([line])
        elif line.strip() != ".":
            current.append(line)
    paragraphs.append(current)
    return lines[0], [collapse(" ".join(p)) for p in paragraphs if p]


def debconf_sections(path, lang, wanted):
    """(title, paragraphs) of each wanted template in LANG, or of all that need no values."""
    found = {}
    for fields in debconf_records(path):
        for key in (f"Description-{lang}.UTF-8", f"Description-{lang}"):
            if key in fields:
                found[fields["Template"][0]] = debconf_description(fields[key])
    if wanted:
        missing = [t for t in wanted if t not in found]
        if missing:
            sys.exit(f"debian-passages: no {lang} text of {', '.join(missing)} in {path}")
        return [found[t] for t in wanted]
    sections = []
    for title, paras in found.values():
        if paras and "${" not in title + "".join(paras) and (title, paras) not in sections:
            sections.append((title, paras))
    return sections


def html_paragraphs(path):
    # With --wrap=none pandoc gives each paragraph, in a table cell too, one line.
    plain = subprocess.run(["pandoc", "-f", "html", "-t", "plain", "--wrap=none", path],
                           check=True, capture_output=True, text=True).stdout
    return [collapse(line) for line in plain.split("\n") if line.strip()]


def info_paragraphs(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:2] == b"\x1f\x8b":
        data = gzip.decompress(data)
    text = data.decode("utf-8")
    return [collapse(block) for block in re.split(r"\n\s*\n", text) if block.strip()]


def mo_translations(path):
    """The catalogue's messages as a dict of msgid to msgstr (first plural forms only)."""
    with open(path, "rb") as f:
        data = f.read()
    order = {b"\xde\x12\x04\x95": "<", b"\x95\x04\x12\xde": ">"}.get(data[:4])
    if order is None or len(data) < 20:
        sys.exit(f"debian-passages: {path} is no message catalogue")
    count, originals, translations = struct.unpack_from(order + "3I", data, 8)

    def string(table, i):
        length, offset = struct.unpack_from(order + "2I", data, table + 8 * i)
        if offset + length > len(data):
            sys.exit(f"debian-passages: {path} is cut short")
        return data[offset:offset + length].split(b"\0")[0].decode("utf-8")

    return {string(originals, i): string(translations, i) for i in range(count)}


def translate(path, msgids):
    messages = mo_translations(path)
    missing = [m for m in msgids if not messages.get(m)]
    if missing:
        sys.exit(f"debian-passages: {path} does not translate {missing!r}")
    return [(None, [collapse(messages[m]) for m in msgids])]


def choose(paragraphs, openings, source):
    chosen = []
    for opening in openings:
        match = next((p for p in paragraphs if p.startswith(opening)), None)
        if match is None:
            sys.exit(f"debian-passages: no paragraph of {source} begins with {opening!r}")
        chosen.append(match)
    return [(None, chosen)]


def sections_for(args):
    kind, rest = args[0], args[1:]
    if kind == "debconf" and len(rest) >= 2:
        return debconf_sections(rest[0], rest[1], rest[2:])
    if kind == "html" and len(rest) >= 2:
        return choose(html_paragraphs(rest[0]), rest[1:], rest[0])
    if kind == "info" and len(rest) >= 2:
        return choose(info_paragraphs(rest[0]), rest[1:], rest[0])
    if kind == "mo" and len(rest) >= 2:
        return translate(rest[0], rest[1:])
    sys.exit(__doc__)


def write_plain(sections, shows_titles):
    blocks = []
    for title, paragraphs in sections:
        blocks += ([title] if shows_titles and title else []) + paragraphs
    print("\n\n".join(blocks))


def write_html(sections):
    for title, paragraphs in sections:
        if title:
            print(f"<h2>{html.escape(title)}</h2>")
        for p in paragraphs:
            print(f"<p>{html.escape(p)}</p>")


def main(argv):
    as_html = bool(argv) and argv[0] == "--html"
    args = argv[1:] if as_html else argv
    if not args:
        sys.exit(__doc__)
    sections = sections_for(args)
    if as_html:
        write_html(sections)
    else:
        write_plain(sections, shows_titles=len(sections) > 1)


if __name__ == "__main__":
    main(sys.argv[1:])
