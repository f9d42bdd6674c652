#!/usr/bin/env python3
"""Checks that a translation source still matches the texts in the code.

Runs lupdate on a copy of the .ts file (the file itself is left alone) and fails with a list of
the texts that are new in the code, not yet translated, or no longer used. On success it touches
the stamp file, so the build checks again only when the code or the translation changes.
"""
import argparse
import os
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ET


def text_of(message):
    source = message.findtext("source") or ""
    comment = message.findtext("comment")
    return source + (f"  [{comment}]" if comment else "")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--lupdate", required=True)
    parser.add_argument("--sources", required=True, help="file listing the sources, one a line")
    parser.add_argument("--ts", required=True)
    parser.add_argument("--language", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--stamp", required=True)
    args = parser.parse_args()

    os.makedirs(args.work, exist_ok=True)
    copy = os.path.join(args.work, os.path.basename(args.ts))
    shutil.copyfile(args.ts, copy)
    run = subprocess.run(
        [args.lupdate, "-silent", "-locations", "none", "@" + args.sources,
         "-target-language", args.language, "-ts", copy],
        capture_output=True, text=True)
    if run.returncode != 0:
        sys.stderr.write(run.stdout + run.stderr)
        return 1

    problems = {"new or unfinished": [], "no longer in the code": []}
    for context in ET.parse(copy).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "unfinished"
            forms = [f.text for f in translation.iter("numerusform")] if translation is not None else []
            empty = translation is None or (
                not (translation.text or "").strip() and not any(f and f.strip() for f in forms))
            if kind in ("vanished", "obsolete"):
                problems["no longer in the code"].append(f"{name}: {text_of(message)}")
            elif kind == "unfinished" or empty or (forms and not all(forms)):
                problems["new or unfinished"].append(f"{name}: {text_of(message)}")

    if any(problems.values()):
        out = [f"{args.ts} does not match the texts in the code."]
        for what, entries in problems.items():
            if entries:
                out.append(f"Texts {what} ({len(entries)}):")
                out += ["  " + e.replace("\n", "\\n") for e in entries]
        out.append("Update it with: cmake --build <build folder> --target quorvel_lupdate, "
                   "then translate what is marked unfinished.")
        sys.stderr.write("\n".join(out) + "\n")
        return 1
    with open(args.stamp, "w"):
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
