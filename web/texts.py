#!/usr/bin/env python3
"""Writes the page's texts: the window's English texts from ui/U_Dravoshpaths.ui
and their translations from translations/*.ts, as one JSON file the page
loads. The texts live only in those sources; the page keeps no copy.

Of the translations it takes the texts the page can show, by their English
text whatever their context: those of the window's stored layout, the core's
(each QT_TRANSLATE_NOOP of core/*.cpp: the game's messages, the keys' help),
the page's own (web/page-texts.js, the context "Page") and the layout's
direction. The window's other texts (its menus, dialogs and statistics'
window) stay out of the site.

Usage: texts.py TRANSLATIONS_DIR UI_FILE OUT_JSON
"""
import json
import re
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
# The marks by which lupdate finds a text, in C++ and in JavaScript.
NOOP = re.compile(r'QT_TRANSLATE_NOOP\(\s*"[^"]*"\s*,\s*"((?:[^"\\]|\\.)*)"\s*\)')
LAYOUT_DIRECTION = "QT_LAYOUT_DIRECTION"


def ui_texts(ui_file):
    """The window's own texts by widget: its story, title, buttons, status."""
    root = ET.parse(ui_file).getroot()
    texts = {}
    for widget in root.iter("widget"):
        for prop in widget.findall("property"):
            string = prop.find("string")
            if string is None or string.get("notr") == "true" or string.text is None:
                continue
            texts[widget.get("name") + "." + prop.get("name")] = string.text
    return texts


def marked_texts(files):
    """Every text that QT_TRANSLATE_NOOP marks in Files."""
    texts = set()
    for path in files:
        for source in NOOP.findall(path.read_text(encoding="utf-8")):
            texts.add(json.loads('"' + source + '"'))
    return texts


def page_sources(ui_file):
    """The English texts the page can show."""
    files = sorted((ROOT / "core").glob("*.cpp")) + [ROOT / "web" / "page-texts.js"]
    return set(ui_texts(ui_file).values()) | marked_texts(files) | {LAYOUT_DIRECTION}


def ts_texts(ts_file, sources):
    """Source text to translation, for every finished translation of
    Sources."""
    root = ET.parse(ts_file).getroot()
    texts = {}
    for message in root.iter("message"):
        source = message.findtext("source")
        translation = message.find("translation")
        if source is None or translation is None or translation.text is None:
            continue
        if translation.get("type") in ("unfinished", "obsolete", "vanished"):
            continue
        if source not in sources:
            continue
        texts[source] = translation.text
    return root.get("language"), texts


def site_texts(translations, ui_file):
    """What the page loads: {"ui": ..., "languages": {language: {source: text}}}."""
    sources = page_sources(ui_file)
    result = {"ui": ui_texts(ui_file), "languages": {}}
    for ts_file in sorted(translations.glob("*.ts")):
        language, texts = ts_texts(ts_file, sources)
        result["languages"][language] = texts
    return result


def main():
    translations, ui_file, out = Path(sys.argv[1]), Path(sys.argv[2]), Path(sys.argv[3])
    result = site_texts(translations, ui_file)
    out.write_text(json.dumps(result, ensure_ascii=False, separators=(",", ":")), encoding="utf-8")


if __name__ == "__main__":
    main()
