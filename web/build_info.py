#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the web page's manifests (one per language that has the app's name
translated) and build-info.js, which lists every file of the page with its size
and SHA-256 (for the page's progress bar and for the service worker); the
service worker, sw.js, is that list in front of web/sw.js. Run again after a
file of the page changed, it makes a new build that the browsers update to.

Usage: web/build_info.py PAGE_FOLDER PO_FOLDER
"""
import hashlib
import json
import os
import re
import sys

out, po = sys.argv[1], sys.argv[2]

def po_string(path, msgid):
    text = open(path, encoding="utf-8").read()
    m = re.search(r'^msgid "' + re.escape(msgid) + r'"\nmsgstr "((?:[^"\\]|\\.)*)"', text, re.M)
    return m.group(1).replace('\\"', '"') if m and m.group(1) else None

def web_tag(code):  # gettext's zh_CN is the web's zh-CN
    return code.replace("_", "-")

names = {"en": "Animal Globe"}
for line in open(os.path.join(po, "LINGUAS"), encoding="utf-8"):
    code = line.split("#")[0].strip()
    if not code:
        continue
    name = po_string(os.path.join(po, code + ".po"), "Animal Globe")
    if name:
        names[web_tag(code)] = name

manifests = {}
for tag, name in sorted(names.items()):
    file = "manifest.webmanifest" if tag == "en" else "manifest-" + tag + ".webmanifest"
    manifests[tag] = file
    manifest = {
        "id": "./", "name": name, "short_name": name, "lang": tag,
        "dir": "rtl" if tag in ("ar", "he") else "ltr",
        "start_url": "./", "scope": "./", "display": "fullscreen",
        "display_override": ["fullscreen", "standalone"], "orientation": "any",
        "theme_color": "#050a1e", "background_color": "#050a1e", "categories": ["education", "kids"],
        "icons": [
            {"src": "icon-192.png", "sizes": "192x192", "type": "image/png", "purpose": "any"},
            {"src": "icon-512.png", "sizes": "512x512", "type": "image/png", "purpose": "any"},
            {"src": "icon-maskable-512.png", "sizes": "512x512", "type": "image/png", "purpose": "maskable"},
            {"src": "icon.svg", "sizes": "any", "type": "image/svg+xml", "purpose": "any"},
        ],
    }
    with open(os.path.join(out, file), "w", encoding="utf-8") as f:
        json.dump(manifest, f, ensure_ascii=False, indent=1)

# The list leaves out itself, the worker made from it and the files compressed
# ahead for the server (the browser sees those as the files themselves).
files = sorted(f for f in os.listdir(out)
               if os.path.isfile(os.path.join(out, f)) and f not in ("build-info.js", "sw.js")
               and not f.endswith((".br", ".gz")))
sizes, hashes = {}, {}
for f in files:
    data = open(os.path.join(out, f), "rb").read()
    sizes[f] = len(data)
    hashes[f] = hashlib.sha256(data).hexdigest()
version = hashlib.sha256(json.dumps(hashes, sort_keys=True).encode()).hexdigest()[:16]
folders = sorted(f[len("names-"):-len(".js")] for f in files if f.startswith("names-") and f.endswith(".js"))
build = {
    "version": version,
    # What the page downloads before the app starts (the bar counts these bytes).
    "first": ["animal-globe.wasm", "pack.data", "pack.js", "animal-globe.js"],
    # What the service worker keeps at once. The files that come after the first
    # frame (a language's names, the later pictures, the other scripts' faces,
    # the calls) are kept once the page has them: a download of its own while
    # the page waits for the same file would make the page wait for both.
    "precache": [f for f in files if not f.startswith(("names-", "pictures.", "fonts.", "calls."))] +
                ["build-info.js"],
    "names": folders, "appNames": names, "manifests": manifests,
    "sizes": sizes, "hashes": hashes,
}
text = "// The build's files, made by scripts/build-web.\nself.globeBuild = " + \
    json.dumps(build, ensure_ascii=False, sort_keys=True) + ";\n"
open(os.path.join(out, "build-info.js"), "w", encoding="utf-8").write(text)
worker = open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "sw.js"), encoding="utf-8").read()
open(os.path.join(out, "sw.js"), "w", encoding="utf-8").write(text + worker)
