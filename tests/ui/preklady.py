#!/usr/bin/env python3
"""The translations hold every text of the code and nothing else, each
translated whole.

    preklady.py LUPDATE TRANSLATIONS_DIR SOURCE...

Reads the texts of SOURCE anew with Qt Linguist's lupdate into copies of
TRANSLATIONS_DIR/frndal_<code>.ts, as `cmake --build build --target
update_translations` does, and compares them with the files as they are: a
text the code gained or lost since the files were last updated, a text
without its translation (English) or without its plural forms (Czech), and a
translation that lost a placeholder (%1, %n, %s) or the letter of its
accelerator ("&") are faults, all of them listed.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

# lupdate's options per file: Czech keeps its texts as written, so its file
# holds only the texts with plural forms.
FILES = {"frndal_en.ts": [], "frndal_cs.ts": ["-pluralonly"]}
PLACEHOLDER = re.compile(r"%(?:\d+|n|s)")


def messages(path):
    """(context, source) -> (numerus, finished, translations)"""
    found = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for m in context.iter("message"):
            t = m.find("translation")
            forms = [f.text or "" for f in t.iter("numerusform")] if m.get("numerus") == "yes" else [t.text or ""]
            found[(name, m.findtext("source"))] = (t.get("type") not in ("unfinished", "vanished", "obsolete"), forms)
    return found


def accelerator(text):
    return re.search(r"&[^&\s]", text.replace("&&", "")) is not None


def check(name, fresh, committed):
    faults = []
    for key in sorted(fresh.keys() - committed.keys()):
        faults.append(f"{name}: a text not in the file yet: {key}")
    for key in sorted(committed.keys() - fresh.keys()):
        faults.append(f"{name}: a text no longer in the code: {key}")
    for (context, source), (finished, forms) in sorted(committed.items()):
        where = f"{name}: {context}: {source!r}"
        if not finished or not all(forms):
            faults.append(f"{where}: not translated")
            continue
        for form in forms:
            if sorted(set(PLACEHOLDER.findall(form))) != sorted(set(PLACEHOLDER.findall(source))):
                faults.append(f"{where}: the translation {form!r} has other placeholders")
            if accelerator(form) != accelerator(source):
                faults.append(f"{where}: the translation {form!r} has no accelerator as the text has, or the other way")
    return faults


def main(argv):
    lupdate, folder, sources = argv[1], argv[2], argv[3:]
    work = tempfile.mkdtemp(prefix="frndal-preklady-")
    try:
        faults = []
        for name, options in FILES.items():
            committed = os.path.join(folder, name)
            copy = os.path.join(work, name)
            shutil.copyfile(committed, copy)
            r = subprocess.run([lupdate, "-silent", "-no-obsolete", *options, *sources, "-ts", copy],
                               capture_output=True, text=True, timeout=120)
            if r.returncode != 0:
                print(f"lupdate failed on {name}:\n{r.stdout}{r.stderr}")
                return 1
            faults += check(name, messages(copy), messages(committed))
        for f in faults:
            print(f)
        if faults:
            print("Update the files with `cmake --build build --target update_translations`, "
                  "then translate what is new in Qt Linguist.")
            return 1
        print("every text translated, in", ", ".join(FILES))
        return 0
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
