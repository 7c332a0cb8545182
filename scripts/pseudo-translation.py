#!/usr/bin/env python3
"""Writes the pseudo-language, a test fixture: reads a translation file (.ts) made by lupdate and
writes one where every translation is its source in brackets and 40 % longer, "&Open" becoming
"[&Openàéî]". A text the program shows without brackets was not marked for translation, and a
caption too narrow for a longer language no longer fits.

pseudo-translation.py SOURCE.ts OUT.ts

The source is kept whole inside the brackets: the placeholders %1.. and %n, the accelerator
marks & (so each stays unique where it was) and the window's [*] mark. The lengthening adds
letters only, so it makes no placeholder and no accelerator. A file dialog's filter keeps its
pattern after the brackets ("[Settings filesàéî] (*.txt)"), where the dialog reads it, and rich
text keeps its outer tags outside them."""

import math
import re
import sys
import xml.etree.ElementTree as ElementTree

# Letters with marks, of about a letter's average width, so that the text grows as a longer
# language's does and a face without them shows.
FILLER = "àéîõüçñëïåøý"
# A text with spaces grows by words of this many letters, so that it still wraps where it may.
WORD = 6
GROWTH = 0.4
# Entries the sources no longer use.
GONE = ("vanished", "obsolete")

FILTER = re.compile(r"^(.*?\S)\s*(\([^()]*\*[^()]*\))$", re.S)
RICH = re.compile(r"^((?:\s*<[^>]*>)+)(.*?)((?:<[^>]*>\s*)*)$", re.S)
OUTER_SPACE = re.compile(r"^(\s*)(.*?)(\s*)$", re.S)


def shown_length(text):
    """The characters a text shows: an accelerator's & is not one, && shows one &."""
    return len(text.replace("&&", "\0").replace("&", ""))


def filler(count, spaced):
    letters = "".join(FILLER[i % len(FILLER)] for i in range(count))
    if not spaced:
        return letters
    return "".join(" " + letters[i : i + WORD] for i in range(0, count, WORD))


def lengthened(text):
    count = max(1, math.ceil(shown_length(text) * GROWTH))
    return text + filler(count, " " in text)


def bracketed(text):
    """One text: its outer spaces kept, the rest in brackets and lengthened."""
    lead, core, trail = OUTER_SPACE.match(text).groups()
    if not core:
        return text
    pattern = FILTER.match(core)
    if pattern:
        return f"{lead}[{lengthened(pattern.group(1))}] {pattern.group(2)}{trail}"
    if core.startswith("<"):
        rich = RICH.match(core)
        if rich and rich.group(2):
            opening, inner, closing = rich.groups()
            return f"{lead}{opening}[{lengthened(inner)}]{closing}{trail}"
    return f"{lead}[{lengthened(core)}]{trail}"


def pseudo(text):
    """A file dialog's list of filters is one text of parts joined by ';;'."""
    if ";;" in text and all(FILTER.match(part.strip()) for part in text.split(";;")):
        return ";;".join(bracketed(part) for part in text.split(";;"))
    return bracketed(text)


def translate(root):
    for context in root.iter("context"):
        for message in list(context.iter("message")):
            translation = message.find("translation")
            if translation is not None and translation.get("type", "") in GONE:
                context.remove(message)
                continue
            if translation is None:
                translation = ElementTree.SubElement(message, "translation")
            translation.attrib.pop("type", None)
            shown = pseudo(message.findtext("source", ""))
            forms = translation.findall("numerusform")
            if message.get("numerus") == "yes" and forms:
                for form in forms:
                    form.text = shown
            else:
                translation.text = shown


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: pseudo-translation.py SOURCE.ts OUT.ts")
    source, out = sys.argv[1:]
    try:
        tree = ElementTree.parse(source)
    except (OSError, ElementTree.ParseError) as error:
        sys.exit(f"{source}: cannot be read as a translation file: {error}")
    translate(tree.getroot())
    tree.write(out, encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    main()
