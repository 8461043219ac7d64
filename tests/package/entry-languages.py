#!/usr/bin/python3
"""The desktop entry and the AppStream metainfo speak every language the
window does: for each language, GLib's own reader of desktop entries
(GLib.KeyFile.get_locale_string, as menus and launchers read them) finds a
GenericName, Comment and Keywords of that language, none of them the English
text, and the metainfo has a summary and every paragraph of the description
in it. A few texts are checked word for word.

  entry-languages.py DESKTOP_ENTRY METAINFO LANG...
"""
import sys
import xml.etree.ElementTree as ET

import gi

gi.require_version("GLib", "2.0")
from gi.repository import GLib  # noqa: E402

XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"
KNOWN = {
    ("de", "GenericName"): "Zahlenweg-Rätsel",
    ("ja", "Comment"): "同じ数字を二度通らずに、数字の盤面を通る最長の道を見つけます",
    ("ar", "Keywords"): "لغز;مسار;أرقام;لوحة;شبكة;",
}


def main(entry, metainfo, languages):
    faults = []
    keys = GLib.KeyFile()
    keys.load_from_file(entry, GLib.KeyFileFlags.KEEP_TRANSLATIONS)
    group = "Desktop Entry"
    for key in ("GenericName", "Comment", "Keywords"):
        english = keys.get_string(group, key)
        for lang in languages:
            # As a user of that language's locale reads it (GLib falls back
            # to the English text where there is none).
            text = keys.get_locale_string(group, key, lang + ".UTF-8")
            if text == english:
                faults.append("%s: no %s of its own" % (lang, key))
            if (lang, key) in KNOWN and text != KNOWN[(lang, key)]:
                faults.append("%s: %s is %r, not %r" % (lang, key, text, KNOWN[(lang, key)]))

    root = ET.parse(metainfo).getroot()
    summaries = {s.get(XML_LANG) for s in root.findall("summary")}
    paragraphs = root.find("description").findall("p")
    english = [p for p in paragraphs if p.get(XML_LANG) is None]
    for lang in languages:
        if lang not in summaries:
            faults.append("%s: no summary in the metainfo" % lang)
        own = [p for p in paragraphs if p.get(XML_LANG) == lang]
        if len(own) != len(english):
            faults.append("%s: %d of the description's %d paragraphs" % (lang, len(own), len(english)))
    for fault in faults:
        print("FAIL: " + fault, file=sys.stderr)
    if not faults:
        print("ok: %d languages" % len(languages))
    return 1 if faults else 0


if __name__ == "__main__":
    if len(sys.argv) < 4:
        print(__doc__, file=sys.stderr)
        sys.exit(1)
    sys.exit(main(sys.argv[1], sys.argv[2], sys.argv[3:]))
