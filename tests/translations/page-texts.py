#!/usr/bin/python3
"""The web page has a translation of every text it looks up, in every
language, in the texts that web/texts.py takes into the site: each text the
page names in its own tables (PageTexts in page.js, Texts in progress.js) or
in a call T("..."). web/page-texts.js, which lists the page's own words for
lupdate, names only words the page looks up. And as the page takes each
translation by its English text, whatever its context, each source has one
translation in a .ts file, whichever contexts hold it.

  page-texts.py REPOSITORY
"""
import json
import re
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

STRING = r'"((?:[^"\\]|\\.)*)"'


def unquoted(text):
    return json.loads('"' + text + '"')


def block(text, start, end, name):
    """The part of Text from Start to End."""
    at = text.find(start)
    if at < 0:
        raise SystemExit(f"FAIL: no {start!r} in {name}")
    return text[at:text.index(end, at)]


def looked_up(web):
    """Every English text the page looks up by itself, with where."""
    texts = {}
    page = (web / "page.js").read_text(encoding="utf-8")
    progress = (web / "progress.js").read_text(encoding="utf-8")
    for source in re.findall(r'\[\s*"[\w-]+"\s*,\s*' + STRING + r'\s*\]',
                             block(page, "const PageTexts = [", "];", "page.js")):
        texts.setdefault(unquoted(source), "page.js PageTexts")
    for source in re.findall(r'"[\w-]+"\s*:\s*' + STRING, block(progress, "const Texts = {", "};", "progress.js")):
        texts.setdefault(unquoted(source), "progress.js Texts")
    for script in sorted(web.glob("*.js")):
        if script.name == "page-texts.js":
            continue
        for source in re.findall(r'\bT\(\s*' + STRING, script.read_text(encoding="utf-8")):
            texts.setdefault(unquoted(source), f"{script.name} T()")
    return texts


def main(root):
    sys.dont_write_bytecode = True  # nothing written into the sources
    sys.path.insert(0, str(root / "web"))
    import texts as site  # web/texts.py

    faults = []
    wanted = looked_up(root / "web")
    if len(wanted) < 30:
        faults.append(f"only {len(wanted)} texts read from the page's scripts: has their form changed?")
    own = site.marked_texts([root / "web" / "page-texts.js"])
    for source in sorted(own - set(wanted)):
        faults.append(f"web/page-texts.js lists {source!r}, which the page does not look up")
    shown = site.site_texts(root / "translations", root / "ui" / "U_Dravoshpaths.ui")
    if len(shown["languages"]) < 10:
        faults.append(f"texts for {len(shown['languages'])} languages only")
    for language, texts in sorted(shown["languages"].items()):
        for source, where in sorted(wanted.items()):
            if source not in texts:
                faults.append(f"{language}: no translation of {source!r} ({where}) in the site's texts")
    for ts in sorted((root / "translations").glob("*.ts")):
        by_source = {}
        for message in ET.parse(ts).getroot().iter("message"):
            translation = message.find("translation")
            if translation.get("type") in ("unfinished", "obsolete", "vanished") or not translation.text:
                continue
            by_source.setdefault(message.findtext("source"), set()).add(translation.text)
        for source, translations in sorted(by_source.items()):
            if len(translations) > 1:
                faults.append(f"{ts.name}: {source!r} has {len(translations)} translations: {sorted(translations)}")
    for fault in faults:
        print("FAIL:", fault, file=sys.stderr)
    print(f"{len(wanted)} texts looked up by the page, {len(own)} of them its own")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1])))
