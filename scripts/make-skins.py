#!/usr/bin/env python3
"""Draws the tray-clock skins shipped in data/skins.

Only the standard library is used, so the skins can be regenerated anywhere:
    python3 scripts/make-skins.py
Each skin is a folder with skin.ini and, for most, background.png: a small picture with alpha
that the clock stretches as a nine-slice (corners kept, edges and middle stretched), so its
corners must fit inside the slice margins written to skin.ini. See data/skins/README.
"""
import math
import os
import struct
import zlib

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "skins")
SAMPLES = 4  # per axis, for smooth edges


def write_png(path, width, height, pixels):
    """pixels: rows of (r, g, b, a) tuples, straight alpha, 0..255."""
    raw = bytearray()
    for row in pixels:
        raw.append(0)
        for r, g, b, a in row:
            raw += bytes((r, g, b, a))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def inside_rounded(x, y, w, h, r):
    """Whether point (x, y) lies in the rounded rectangle (0, 0, w, h) with corner radius r."""
    cx = min(max(x, r), w - r)
    cy = min(max(y, r), h - r)
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def coverage(px, py, w, h, r, inset=0.0):
    hits = 0
    for sy in range(SAMPLES):
        for sx in range(SAMPLES):
            x = px + (sx + 0.5) / SAMPLES - inset
            y = py + (sy + 0.5) / SAMPLES - inset
            if inside_rounded(x, y, w - 2 * inset, h - 2 * inset, max(0.0, r - inset)):
                hits += 1
    return hits / (SAMPLES * SAMPLES)


def mix(c1, c2, t):
    return tuple(a + (b - a) * t for a, b in zip(c1, c2))


def over(top, bottom):
    """Straight-alpha 'top over bottom', colours as (r, g, b, a) floats 0..1."""
    ta, ba = top[3], bottom[3]
    a = ta + ba * (1 - ta)
    if a <= 0:
        return (0.0, 0.0, 0.0, 0.0)
    rgb = [(top[i] * ta + bottom[i] * ba * (1 - ta)) / a for i in range(3)]
    return (rgb[0], rgb[1], rgb[2], a)


def hexcolor(text, alpha=1.0):
    text = text.lstrip("#")
    return (int(text[0:2], 16) / 255, int(text[2:4], 16) / 255, int(text[4:6], 16) / 255, alpha)


def panel(width, height, radius, fill, rim=None, rim_width=1.0, gloss=0.0, inner=None):
    """fill(u, v) -> colour for the body at relative position (u, v) in 0..1."""
    rows = []
    for y in range(height):
        row = []
        for x in range(width):
            body = coverage(x, y, width, height, radius)
            inner_cov = coverage(x, y, width, height, radius, rim_width) if rim else body
            u, v = (x + 0.5) / width, (y + 0.5) / height
            colour = fill(u, v)
            if gloss and v < 0.5:
                shine = gloss * (1 - v / 0.5) ** 1.5
                colour = over((1.0, 1.0, 1.0, shine), colour)
            if inner and inner_cov > 0:
                ring = coverage(x, y, width, height, radius, rim_width + 1.0)
                edge = inner_cov - ring
                if edge > 0:
                    colour = over((inner[0], inner[1], inner[2], inner[3] * edge), colour)
            if rim:
                edge = body - inner_cov
                colour = (colour[0], colour[1], colour[2], colour[3] * inner_cov)
                colour = over((rim[0], rim[1], rim[2], rim[3] * edge), colour) if edge > 0 else colour
            else:
                colour = (colour[0], colour[1], colour[2], colour[3] * body)
            row.append(tuple(int(round(max(0.0, min(1.0, c)) * 255)) for c in colour))
        rows.append(row)
    return rows


def vertical(top, bottom):
    return lambda u, v: mix(top, bottom, v)


def write_skin(folder, ini, picture=None):
    path = os.path.join(OUT, folder)
    os.makedirs(path, exist_ok=True)
    with open(os.path.join(path, "skin.ini"), "w", encoding="utf-8") as f:
        f.write(ini.strip() + "\n")
    png = os.path.join(path, "background.png")
    if picture:
        width, height, rows = picture
        write_png(png, width, height, rows)
    elif os.path.exists(png):
        os.remove(png)


def colour_value(text):
    """#RRGGBB as a Windows colour value ($00BBGGRR), written in decimal."""
    r, g, b = (int(text.lstrip("#")[i:i + 2], 16) for i in (0, 2, 4))
    return str(r | (g << 8) | (b << 16))


def ini(name, font, time_size, small_size, time, date, zone, shadow, slices=None, extra=""):
    lines = [
        f"; {name}: drawn by scripts/make-skins.py",
        "[Skin]",
        f"Font={font}",
        f"TimeSize={time_size}",
        f"SmallSize={small_size}",
        "Bold=1",
        f"TimeColor={colour_value(time)}",
        f"DateColor={colour_value(date)}",
        f"ZoneColor={colour_value(zone)}",
        f"ShadowColor={colour_value(shadow) if shadow else -1}",
        "ShadowOffset=1",
        "PaddingX=12",
        "PaddingY=5",
        "LineSpacing=0",
        "",
        "[Background]",
    ]
    if slices:
        lines += [f"Left={slices}", f"Top={slices}", f"Right={slices}", f"Bottom={slices}"]
    lines.append(extra.strip())
    return "\n".join(lines)


def main():
    size = (48, 32)
    w, h = size

    gold = panel(w, h, 9, vertical(hexcolor("f7e08a"), hexcolor("b8860b")),
                 rim=hexcolor("6b4a06"), rim_width=1.2, gloss=0.45,
                 inner=hexcolor("fff6c8", 0.7))
    write_skin("Gold", ini("Gold", "DejaVu Sans", 17, 11, "#3b2a04", "#4a3608", "#5a3d00",
                           "#fff2b0", slices=11), (w, h, gold))

    blue = panel(w, h, 9, vertical(hexcolor("5aa2ee"), hexcolor("1c4f9c")),
                 rim=hexcolor("0e2f66"), rim_width=1.2, gloss=0.4,
                 inner=hexcolor("b9dcff", 0.6))
    write_skin("Blue", ini("Blue", "DejaVu Sans", 17, 11, "#ffffff", "#e3f0ff", "#cfe6ff",
                           "#0b2550", slices=11), (w, h, blue))

    dark = panel(w, h, 7, vertical(hexcolor("1f2a3c", 0.94), hexcolor("0b1019", 0.94)),
                 rim=hexcolor("3c5a86"), rim_width=1.0, gloss=0.08)
    write_skin(os.path.join("Blue", "Dark"),
               ini("Dark", "DejaVu Sans", 17, 11, "#8fc6ff", "#6f94bd", "#6fd0c8", "#000000",
                   slices=9), (w, h, dark))

    neon = panel(w, h, 10, vertical(hexcolor("0a0612", 0.9), hexcolor("150a24", 0.9)),
                 rim=hexcolor("ff3fd0"), rim_width=1.6, inner=hexcolor("2ef2ff", 0.55))
    write_skin("Neon", ini("Neon", "DejaVu Sans Mono", 18, 11, "#4ff6ff", "#ff7ae0", "#b58cff",
                           "#6a0b7a", slices=12), (w, h, neon))

    paper = panel(w, h, 4, vertical(hexcolor("fffdf4"), hexcolor("efe6cf")),
                  rim=hexcolor("b9a982"), rim_width=1.0)
    write_skin("Paper", ini("Paper", "DejaVu Serif", 17, 11, "#2d2a24", "#5b5141", "#7a4b2a",
                            None, slices=6), (w, h, paper))

    # Drawn by the clock itself from colours: no picture at all.
    write_skin("Graphite", ini("Graphite", "DejaVu Sans", 17, 11, "#f2f4f7", "#b9c0ca",
                               "#9fd08a", "#000000", extra="""
PanelColor=""" + colour_value("#2b2f36") + """
PanelAlpha=230
EdgeColor=""" + colour_value("#8a93a0") + """
Radius=5"""))


if __name__ == "__main__":
    main()
