#!/usr/bin/env python3
"""Checks that a translation file (.ts, as lupdate writes it) is complete enough to ship: every
entry the sources still use has a finished translation, and every plural form of it is filled.
Entries the sources no longer use (vanished or obsolete) do not count.

translation-complete.py FILE.ts
Exits 1, naming the file, the count and the first entries, when one is unfinished or empty."""

import sys
import xml.etree.ElementTree as ElementTree

# Entries the sources no longer use: kept for a text that may come back, never shown.
GONE = ("vanished", "obsolete")
# The entries named in the message; the count says how many there are in all.
SHOWN = 10


def lacking(path):
    """The (context, source) of each entry in use that is unfinished or empty, and how many
    entries are in use."""
    missing = []
    used = 0
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            translation = message.find("translation")
            kind = translation.get("type", "") if translation is not None else ""
            if kind in GONE:
                continue
            used += 1
            if translation is None:
                missing.append((name, message.findtext("source", "")))
                continue
            if message.get("numerus") == "yes":
                texts = [form.text or "" for form in translation.findall("numerusform")]
            else:
                texts = [translation.text or ""]
            if kind == "unfinished" or not texts or "" in texts:
                missing.append((name, message.findtext("source", "")))
    return missing, used


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: translation-complete.py FILE.ts")
    path = sys.argv[1]
    try:
        missing, used = lacking(path)
    except (OSError, ElementTree.ParseError) as error:
        sys.exit(f"{path}: cannot be read as a translation file: {error}")
    if not missing:
        return
    lines = [
        f"{path}: {len(missing)} of {used} entries are unfinished or empty. The language is "
        "shipped (QORZUL_SHIPPED_LANGUAGES), so every entry must be translated and marked "
        "finished; finish them or take the language off the list."
    ]
    lines += [f"  {context}: \"{source}\"" for context, source in missing[:SHOWN]]
    if len(missing) > SHOWN:
        lines.append(f"  and {len(missing) - SHOWN} more")
    sys.exit("\n".join(lines))


if __name__ == "__main__":
    main()
