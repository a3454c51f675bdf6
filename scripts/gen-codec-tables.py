#!/usr/bin/env python3
"""Generates the conversion tables of src/codec from the glibc charmaps.

Usage: python3 scripts/gen-codec-tables.py [--charmaps DIR]
    (DIR defaults to /usr/share/i18n/charmaps, installed by Debian's locales package)

Writes, each as a committed source file that says it is generated:
  src/codec/Big5Table.cpp      Big5 with the Hong Kong supplement, 118 rows of 157 cells
  src/codec/GbTable.cpp        GB 2312, 87 rows of 100 cells
  src/codec/JisTable.cpp       JIS X 0208, rows 0x21..0x74 of 100 cells
  src/codec/GbkTable.cpp       every GBK pair, 126 leads of 190 trails
  src/codec/Gb18030Ranges.cpp  the four-byte GB 18030 sequences of the BMP, as runs

How each table is filled (the pinned rows below are applied last and hold over every
charmap):
  Big5Table: BIG5-HKSCS first. HKSCS gives many of its characters a code point beyond the
    BMP, which a 16-bit cell cannot hold; such a cell gets the Private Use code point of
    the Big5 user-defined areas (0xFA40 -> U+E000, 0x8E40 -> U+E311, 0x8140 -> U+EEB8,
    0xC6A1 -> U+F6B1), where the supplement of that time placed its characters without a
    standard code point (the pinned 0x8940 -> U+F3A0 and 0xFA40 -> U+E000 are two of
    them). A cell that BIG5-HKSCS leaves empty takes the BIG5 charmap's value (box
    drawing, a few symbols, the PUA of rows 0xC6..0xC8).
  GbTable: GB2312 as it is, then the pinned rows (0xA1A4 and 0xA1AA differ from glibc).
  JisTable: the JIS X 0208 pairs of EUC-JP (both bytes 0xA1..0xFE, less 0x80), then the
    pinned rows (0x2140 is U+005C, not glibc's U+FF3C).
  GbkTable: every cell GbTable maps is a copy of it, so GB 2312 text decodes exactly as
    through GbTable (0xA1A4 and 0xA1AA included); every other cell comes from the GBK
    charmap, and where GBK has nothing, from the two-byte codes of GB18030 (user-defined
    areas, the euro sign at 0xA2E3, the radicals of row 0xFE). So the GBK characters on
    cells GB 2312 leaves empty (0xA2A1 small roman one, vertical forms, pinyin letters)
    decode as GBK files mean them, while GbTable keeps 0xFFFF there. The six GB18030
    pairs whose characters lie beyond the BMP stay unmapped.
  Gb18030Ranges: four-byte sequences 0x81308130..0x8431A439 are numbered 0..39419; each
    run of consecutive numbers with consecutive BMP code points is one entry, numbers
    that map to nothing are runs with the unit 0xFFFF. Sequences 0x90308130 and above map
    to U+10000 onwards by arithmetic, which the generator checks against the charmap.
"""

import argparse
import gzip
import os
import re
import sys

UNMAPPED = 0xFFFF

BIG5_LEAD_FIRST, BIG5_LEAD_LAST, BIG5_CELLS = 0x89, 0xFE, 157
BIG5_SIZE = (BIG5_LEAD_LAST - BIG5_LEAD_FIRST + 1) * BIG5_CELLS  # 18526
GB_SIZE = 8795
JIS_SIZE = 8407
GBK_LEADS, GBK_TRAILS = 126, 190
GB18030_BMP_LINEAR_COUNT = 39420
GB18030_SUPPLEMENTARY_FIRST = 189000  # linear number of 0x90308130

PINNED_BIG5 = {
    0xA140: 0x3000, 0xA145: 0x2027, 0xA14E: 0xFE51, 0xA440: 0x4E00, 0xA441: 0x4E59,
    0xA2CC: UNMAPPED, 0xA3E1: UNMAPPED, 0xC6A1: 0x30FE, 0xF9D6: 0x7881, 0xF9FE: 0xFFED,
    0x8940: 0xF3A0, 0x8943: 0x650A, 0xFA40: 0xE000, 0xFEFE: 0x79D4,
}
PINNED_GB = {
    0xA1A1: 0x3000, 0xA1A4: 0x30FB, 0xA1AA: 0x2015, 0xA2A1: UNMAPPED, 0xA2B1: 0x2488,
    0xB0A1: 0x554A, 0xD7FA: UNMAPPED, 0xF7FE: 0x9F44,
}
PINNED_JIS = {
    0x2121: 0x3000, 0x2140: 0x005C, 0x2141: 0x301C, 0x2142: 0x2016, 0x215D: 0x2212,
    0x224C: 0x00AC, 0x2D21: UNMAPPED, 0x3021: 0x4E9C, 0x7426: 0x7199,
}

# Big5 user-defined areas and the first PUA code point of each, in cell order.
BIG5_PUA_AREAS = [
    (0xFA40, 0xFEFE, 0xE000),
    (0x8E40, 0xA0FE, 0xE311),
    (0x8140, 0x8DFE, 0xEEB8),
    (0xC6A1, 0xC8FE, 0xF6B1),
]

# %IRREVERSIBLE% marks a code that decodes but is not chosen when encoding; a decoder
# table wants it.
CHARMAP_LINE = re.compile(
    r'^(?:%IRREVERSIBLE%)?<U([0-9A-Fa-f]+)>(?:\.\.<U([0-9A-Fa-f]+)>)?\s+((?:/x[0-9A-Fa-f]{2})+)')


def gb18030_linear(code):
    b1, b2, b3, b4 = code
    return (((b1 - 0x81) * 10 + (b2 - 0x30)) * 126 + (b3 - 0x81)) * 10 + (b4 - 0x30)


def next_code(code):
    """The byte sequence after `code` in its charmap's own order (ranges use it)."""
    if len(code) == 4:
        n = gb18030_linear(code) + 1
        b4 = n % 10; n //= 10
        b3 = n % 126; n //= 126
        b2 = n % 10; b1 = n // 10
        return bytes([b1 + 0x81, b2 + 0x30, b3 + 0x81, b4 + 0x30])
    return code[:-1] + bytes([code[-1] + 1])


def load_charmap(directory, name):
    """Byte sequence -> code point, for the CHARMAP section of one glibc charmap."""
    mapping = {}
    with gzip.open(os.path.join(directory, name + '.gz'), 'rt', encoding='ascii',
                   errors='replace') as f:
        inside = False
        for line in f:
            if line.startswith('CHARMAP'):
                inside = True
                continue
            if line.startswith('END CHARMAP'):
                break
            match = CHARMAP_LINE.match(line) if inside else None
            if not match:
                continue
            first = int(match.group(1), 16)
            last = int(match.group(2) or match.group(1), 16)
            code = bytes(int(h, 16) for h in match.group(3).split('/x')[1:])
            for point in range(first, last + 1):
                mapping[code] = point
                code = next_code(code)
    if not mapping:
        sys.exit(f'gen-codec-tables: no mappings read from {name}')
    return mapping


def big5_index(code):
    lead, trail = code >> 8, code & 0xFF
    if 0x40 <= trail <= 0x7E:
        cell = trail - 0x40
    elif 0xA1 <= trail <= 0xFE:
        cell = trail - 0x62
    else:
        return None
    return (lead - BIG5_LEAD_FIRST) * BIG5_CELLS + cell


def big5_pua(code):
    """The PUA code point the user-defined areas give `code`, or None outside them."""
    for first, last, unit in BIG5_PUA_AREAS:
        if first <= code <= last:
            lead = code >> 8
            cell = big5_index(code) % BIG5_CELLS
            first_cell = big5_index(first) % BIG5_CELLS
            return unit + (lead - (first >> 8)) * BIG5_CELLS + cell - first_cell
    return None


def two_byte(mapping):
    return {(c[0] << 8) | c[1]: u for c, u in mapping.items() if len(c) == 2}


def apply_pinned(table, pinned, index_of, label):
    for code, unit in sorted(pinned.items()):
        index = index_of(code)
        if table[index] != unit:
            print(f'{label}: pinned 0x{code:04X} -> 0x{unit:04X} overrides 0x{table[index]:04X}',
                  file=sys.stderr)
        table[index] = unit


def build_big5(directory):
    hkscs = two_byte(load_charmap(directory, 'BIG5-HKSCS'))
    big5 = two_byte(load_charmap(directory, 'BIG5'))
    table = [UNMAPPED] * BIG5_SIZE
    for lead in range(BIG5_LEAD_FIRST, BIG5_LEAD_LAST + 1):
        for trail in list(range(0x40, 0x7F)) + list(range(0xA1, 0xFF)):
            code = (lead << 8) | trail
            unit = hkscs.get(code)
            if unit is not None and unit > 0xFFFF:
                unit = big5_pua(code)
                if unit is None:
                    sys.exit(f'gen-codec-tables: 0x{code:04X} lies beyond the BMP outside '
                             'the user-defined areas')
            if unit is None:
                unit = big5.get(code, UNMAPPED)
            table[big5_index(code)] = unit
    apply_pinned(table, PINNED_BIG5, big5_index, 'Big5Table')
    return table


def gb_index(code):
    return ((code >> 8) - 0xA0) * 100 + ((code & 0xFF) - 0xA0)


def build_gb(directory):
    gb2312 = two_byte(load_charmap(directory, 'GB2312'))
    table = [UNMAPPED] * GB_SIZE
    for code, unit in gb2312.items():
        if 0xA1 <= code >> 8 <= 0xF7 and 0xA1 <= code & 0xFF <= 0xFE:
            table[gb_index(code)] = unit
    apply_pinned(table, PINNED_GB, gb_index, 'GbTable')
    return table


def jis_index(code):
    return ((code >> 8) - 0x20) * 100 + ((code & 0xFF) - 0x20)


def build_jis(directory):
    euc = two_byte(load_charmap(directory, 'EUC-JP'))
    table = [UNMAPPED] * JIS_SIZE
    for code, unit in euc.items():
        if code >> 8 < 0xA1 or code & 0xFF < 0xA1:
            continue
        index = jis_index(code & 0x7F7F)
        if index < JIS_SIZE:
            table[index] = unit
    apply_pinned(table, PINNED_JIS, jis_index, 'JisTable')
    return table


def gbk_index(code):
    lead, trail = code >> 8, code & 0xFF
    return (lead - 0x81) * GBK_TRAILS + trail - 0x40 - (1 if trail > 0x7F else 0)


def build_gbk(directory, gb_table):
    gbk = two_byte(load_charmap(directory, 'GBK'))
    gb18030 = two_byte(load_charmap(directory, 'GB18030'))
    table = [UNMAPPED] * (GBK_LEADS * GBK_TRAILS)
    for lead in range(0x81, 0xFF):
        for trail in list(range(0x40, 0x7F)) + list(range(0x80, 0xFF)):
            code = (lead << 8) | trail
            unit = UNMAPPED
            if 0xA1 <= lead <= 0xF7 and 0xA1 <= trail <= 0xFE:
                unit = gb_table[gb_index(code)]
            if unit == UNMAPPED:
                unit = gbk.get(code, gb18030.get(code, UNMAPPED))
            table[gbk_index(code)] = unit if unit <= 0xFFFF else UNMAPPED
    return table


def build_gb18030_ranges(directory):
    four = {gb18030_linear(c): u for c, u in load_charmap(directory, 'GB18030').items()
            if len(c) == 4}
    for linear, point in four.items():
        if linear >= GB18030_BMP_LINEAR_COUNT and (
                linear < GB18030_SUPPLEMENTARY_FIRST
                or point != 0x10000 + linear - GB18030_SUPPLEMENTARY_FIRST):
            sys.exit(f'gen-codec-tables: four-byte number {linear} -> U+{point:X} breaks '
                     'the arithmetic of the supplementary planes')
    runs = []
    for linear in range(GB18030_BMP_LINEAR_COUNT):
        unit = four.get(linear, UNMAPPED)
        if unit > 0xFFFF:
            sys.exit(f'gen-codec-tables: BMP four-byte number {linear} maps beyond the BMP')
        if runs:
            start, first = runs[-1]
            if first == UNMAPPED and unit == UNMAPPED:
                continue
            if first != UNMAPPED and unit == first + linear - start:
                continue
        runs.append((linear, unit))
    return runs


def write_table(path, name, table, comment):
    lines = [f'    {", ".join(f"0x{v:04X}" for v in table[i:i + 12])},'
             for i in range(0, len(table), 12)]
    write_source(path, comment, [
        f'const std::array<std::uint16_t, {len(table)}> {name} = {{{{',
        *lines,
        '}};',
    ])


def write_ranges(path, runs):
    lines = [f'    {{{start}, 0x{unit:04X}}},' for start, unit in runs]
    write_source(path, 'Four-byte GB 18030 sequences of the BMP: runs of (number, first unit).', [
        f'const std::array<Gb18030Run, {len(runs)}> Gb18030Ranges = {{{{',
        *lines,
        '}};',
    ])


def write_source(path, comment, body):
    text = '\n'.join([
        '// Generated by scripts/gen-codec-tables.py from the glibc charmaps; do not edit.',
        '// Regenerate with: python3 scripts/gen-codec-tables.py',
        f'// {comment}',
        '',
        '#include "codec/Tables.h"',
        '',
        'namespace codec {',
        '',
        *body,
        '',
        '}  // namespace codec',
        '',
    ])
    with open(path, 'w', encoding='ascii') as f:
        f.write(text)


def count_mapped(table):
    return sum(1 for v in table if v != UNMAPPED)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--charmaps', default='/usr/share/i18n/charmaps')
    args = parser.parse_args()
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'src', 'codec')

    big5 = build_big5(args.charmaps)
    gb = build_gb(args.charmaps)
    jis = build_jis(args.charmaps)
    gbk = build_gbk(args.charmaps, gb)
    runs = build_gb18030_ranges(args.charmaps)
    if count_mapped(gb) != 7445 or count_mapped(jis) != 6879:
        sys.exit(f'gen-codec-tables: GB {count_mapped(gb)} and JIS {count_mapped(jis)} '
                 'mapped positions, expected 7445 and 6879')

    write_table(os.path.join(out, 'Big5Table.cpp'), 'Big5Table', big5,
                f'Big5 with the Hong Kong supplement: {count_mapped(big5)} mapped cells.')
    write_table(os.path.join(out, 'GbTable.cpp'), 'GbTable', gb,
                f'GB 2312: {count_mapped(gb)} mapped cells.')
    write_table(os.path.join(out, 'JisTable.cpp'), 'JisTable', jis,
                f'JIS X 0208: {count_mapped(jis)} mapped cells.')
    write_table(os.path.join(out, 'GbkTable.cpp'), 'GbkTable', gbk,
                f'GBK with the two-byte additions of GB 18030: {count_mapped(gbk)} mapped cells.')
    write_ranges(os.path.join(out, 'Gb18030Ranges.cpp'), runs)
    print(f'gen-codec-tables: Big5 {count_mapped(big5)}, GB {count_mapped(gb)}, '
          f'JIS {count_mapped(jis)}, GBK {count_mapped(gbk)}, GB 18030 runs {len(runs)}')


if __name__ == '__main__':
    main()
