#!/usr/bin/env python3
"""Counts how many words of a page a reader of its picture would find:

  ocr-words.py PAGETEXT LABEL=OCRTEXT...

PAGETEXT is the text the page holds; each OCRTEXT is what OCR read off one rendering of it.
For each rendering it prints the page's words found whole in the OCR text, and the words
cut apart: two to four OCR tokens in a row that join into a word of the page (as "Sé rie"
for "Série", or "d’ autres" for "d’autres"). A word is what lies between white space,
without the punctuation around it, and has two characters or more; comparisons ignore case,
and the apostrophes ’ and ' are one. Each occurrence counts once: a word twice on the page
is found whole at most twice, and what is found whole is not found cut too. The same
figures follow for the words with a character from U+00A1 on, the ones a layout that
measures only ASCII by the font gets wrong.
"""

import collections
import sys
import unicodedata

MOST_PIECES = 4


def strip(token):
    """The token without the punctuation, symbols and spaces around it."""
    token = unicodedata.normalize("NFKC", token)
    start, end = 0, len(token)
    while start < end and unicodedata.category(token[start])[0] in "PSZ":
        start += 1
    while end > start and unicodedata.category(token[end - 1])[0] in "PSZ":
        end -= 1
    return token[start:end]


def normal(token):
    return strip(token).replace("’", "'").replace("‘", "'").casefold()


def page_words(text, keep=lambda word: True):
    return collections.Counter(normal(t) for t in text.split()
                               if len(strip(t)) >= 2 and keep(strip(t)))


def beyond_ascii(word):
    return any(ord(c) >= 0xA1 for c in word)


def whole_words(book, tokens):
    seen = collections.Counter(map(normal, tokens))
    return collections.Counter({w: min(n, seen[w]) for w, n in book.items() if seen[w]})


def cut_words(tokens, left):
    """Words found as runs of pieces, taking each token once, within what is `left`."""
    cut, i = 0, 0
    while i < len(tokens):
        for n in range(2, MOST_PIECES + 1):
            if i + n > len(tokens):
                break
            joined = normal("".join(tokens[i:i + n]))
            if left[joined] > 0 and normal(tokens[i]) != joined:
                left[joined] -= 1
                cut += 1
                i += n - 1
                break
        i += 1
    return cut


def measure(book, ocr_text):
    tokens = ocr_text.split()
    whole = whole_words(book, tokens)
    left = book - whole
    return sum(whole.values()), cut_words(tokens, left)


def percent(part, total):
    return f"{100.0 * part / total:5.1f} %" if total else "    - "


def figures(book, ocr_text):
    whole, cut = measure(book, ocr_text)
    total = sum(book.values())
    return f"{whole:>6}{percent(whole, total):>9}{cut:>6}{percent(cut, total):>9}"


def main(argv):
    if len(argv) < 2 or any("=" not in a for a in argv[1:]):
        sys.exit(__doc__)
    with open(argv[0], encoding="utf-8") as f:
        text = f.read()
    book, wide = page_words(text), page_words(text, beyond_ascii)
    print(f"{sum(book.values())} words on the page (two characters or more), "
          f"{sum(wide.values())} of them with a character from U+00A1 on")
    print(f"{'':<11}{'all words':<30}{'from U+00A1 on'}")
    print(f"{'rendering':<11}" + f"{'whole':>6}{'':>9}{'cut':>6}{'':>9}" * 2)
    for arg in argv[1:]:
        label, path = arg.split("=", 1)
        with open(path, encoding="utf-8", errors="replace") as f:
            ocr_text = f.read()
        print(f"{label:<11}{figures(book, ocr_text)}{figures(wide, ocr_text)}")


if __name__ == "__main__":
    main(sys.argv[1:])
