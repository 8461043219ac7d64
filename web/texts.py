#!/usr/bin/env python3
"""Writes the page's texts: the window's English texts from ui/U_Dravoshpaths.ui
and their translations from translations/*.ts, as one JSON file the page
loads. The texts live only in those sources; the page keeps no copy.

Usage: texts.py TRANSLATIONS_DIR UI_FILE OUT_JSON
"""
import json
import sys
import xml.etree.ElementTree as ET
from pathlib import Path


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


def ts_texts(ts_file):
    """Source text to translation, for every finished translation."""
    root = ET.parse(ts_file).getroot()
    texts = {}
    for message in root.iter("message"):
        source = message.findtext("source")
        translation = message.find("translation")
        if source is None or translation is None or translation.text is None:
            continue
        if translation.get("type") in ("unfinished", "obsolete", "vanished"):
            continue
        texts[source] = translation.text
    return root.get("language"), texts


def main():
    translations, ui_file, out = Path(sys.argv[1]), Path(sys.argv[2]), Path(sys.argv[3])
    result = {"ui": ui_texts(ui_file), "languages": {}}
    for ts_file in sorted(translations.glob("*.ts")):
        language, texts = ts_texts(ts_file)
        result["languages"][language] = texts
    out.write_text(json.dumps(result, ensure_ascii=False, separators=(",", ":")), encoding="utf-8")


if __name__ == "__main__":
    main()
