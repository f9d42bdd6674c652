#!/usr/bin/env python3
"""Draws the calendar skins that ship with the program: data/Calendars/<name>/calendar.png (a
picture with a real alpha channel: rounded, partly translucent glass with a soft shadow) and the
matching config.ini that places the month title, weekday names, week numbers, day grid, today's
marker and the four invisible buttons.

Only the standard library is used; run it from anywhere:  python3 scripts/make-calendar-skins.py
"""
import math
import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "Calendars")


# --- a tiny straight-alpha canvas -------------------------------------------------------------

class Canvas:
    def __init__(self, width, height):
        self.w, self.h = width, height
        self.px = [[0.0, 0.0, 0.0, 0.0] for _ in range(width * height)]

    def blend(self, x, y, rgb, alpha):
        """Paints rgb (0..1 floats) with coverage alpha over the pixel (source-over)."""
        if alpha <= 0.0 or not (0 <= x < self.w and 0 <= y < self.h):
            return
        alpha = min(alpha, 1.0)
        p = self.px[y * self.w + x]
        out_a = alpha + p[3] * (1.0 - alpha)
        if out_a <= 0.0:
            return
        for i in range(3):
            p[i] = (rgb[i] * alpha + p[i] * p[3] * (1.0 - alpha)) / out_a
        p[3] = out_a

    def fill(self, box, shade):
        """shade(x, y) -> (rgb, alpha) or None, for every pixel centre in box."""
        x0, y0, x1, y1 = box
        for y in range(max(0, int(y0)), min(self.h, int(math.ceil(y1)))):
            for x in range(max(0, int(x0)), min(self.w, int(math.ceil(x1)))):
                r = shade(x + 0.5, y + 0.5)
                if r:
                    self.blend(x, y, r[0], r[1])

    def png(self, path):
        raw = bytearray()
        for y in range(self.h):
            raw.append(0)
            for x in range(self.w):
                p = self.px[y * self.w + x]
                raw += bytes(max(0, min(255, int(round(v * 255)))) for v in p)

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

        head = struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0)
        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", head) +
                    chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


# --- shapes as signed distances (negative inside) ---------------------------------------------

def rounded_rect(x, y, box, radius):
    x0, y0, x1, y1 = box
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    hx, hy = (x1 - x0) / 2 - radius, (y1 - y0) / 2 - radius
    dx, dy = abs(x - cx) - hx, abs(y - cy) - hy
    outside = math.hypot(max(dx, 0.0), max(dy, 0.0))
    return outside + min(max(dx, dy), 0.0) - radius


def segment(x, y, a, b):
    ax, ay = a
    bx, by = b
    vx, vy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((x - ax) * vx + (y - ay) * vy) / (vx * vx + vy * vy)))
    return math.hypot(x - ax - t * vx, y - ay - t * vy)


def triangle(x, y, pts):
    # Distance to a convex triangle: the largest signed edge distance (good enough for AA).
    (ax, ay), (bx, by), (qx, qy) = pts
    turn = -1.0 if (bx - ax) * (qy - ay) - (by - ay) * (qx - ax) < 0 else 1.0
    d = -1e9
    for i in range(3):
        (ax, ay), (bx, by) = pts[i], pts[(i + 1) % 3]
        nx, ny = turn * (by - ay), -turn * (bx - ax)
        length = math.hypot(nx, ny)
        d = max(d, ((x - ax) * nx + (y - ay) * ny) / length)
    return d


def cover(d):
    return max(0.0, min(1.0, 0.5 - d))


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def rgb(hexcode):
    return tuple(int(hexcode[i:i + 2], 16) / 255 for i in (0, 2, 4))


def colour_value(hexcode):
    """'#RRGGBB' as the skins write colours: $00BBGGRR."""
    r, g, b = (int(hexcode[i:i + 2], 16) for i in (0, 2, 4))
    return "$00%02X%02X%02X" % (b, g, r)


# --- one skin ---------------------------------------------------------------------------------

W, H = 276, 262
MARGIN = 8  # room for the shadow
BODY = (MARGIN, MARGIN - 2, W - MARGIN, H - MARGIN - 2)
RADIUS = 16
HEADER_BOTTOM = 58
CLOSE = (W - MARGIN - 25, BODY[1] + 5, 16, 16)  # left, top, width, height
BACK = (BODY[0] + 10, 30, 26, 24)
FORW = (BODY[2] - 36, 30, 26, 24)
CENTER = (BACK[0] + BACK[2] + 6, 28, FORW[0] - BACK[0] - BACK[2] - 12, 28)
DAY_X, DAY_Y, DAY_INC_X, DAY_INC_Y = 56, 94, 30, 26
WEEK_Y = 68


def draw_skin(look):
    c = Canvas(W, H)
    # Soft shadow below and around the body.
    shadow_box = (BODY[0], BODY[1] + 3, BODY[2], BODY[3] + 3)
    c.fill((0, 0, W, H), lambda x, y: ((0, 0, 0),
                                       0.38 * math.exp(-max(0.0, rounded_rect(
                                           x, y, shadow_box, RADIUS)) / 2.6)
                                       if rounded_rect(x, y, shadow_box, RADIUS) > -1 else 0.0))

    def body(x, y):
        d = rounded_rect(x, y, BODY, RADIUS)
        if d > 1:
            return None
        t = (y - BODY[1]) / (BODY[3] - BODY[1])
        colour = mix(look["top"], look["bottom"], t)
        alpha = look["alpha_top"] + (look["alpha_bottom"] - look["alpha_top"]) * t
        return colour, alpha * cover(d)

    c.fill((0, 0, W, H), body)

    # Glossy header band with a highlight on its upper half.
    header = (BODY[0], BODY[1], BODY[2], HEADER_BOTTOM)

    def band(x, y):
        d = max(rounded_rect(x, y, BODY, RADIUS), y - HEADER_BOTTOM)
        if d > 1:
            return None
        t = (y - header[1]) / (header[3] - header[1])
        return mix(look["band_top"], look["band_bottom"], t), look["band_alpha"] * cover(d)

    c.fill(header, band)

    def gloss(x, y):
        d = max(rounded_rect(x, y, (BODY[0] + 2, BODY[1] + 2, BODY[2] - 2, BODY[3]), RADIUS - 2),
                y - (BODY[1] + 20))
        if d > 1:
            return None
        t = (y - BODY[1]) / 20
        return (1, 1, 1), look["gloss"] * (1 - t) * cover(d)

    c.fill(header, gloss)

    # A hairline under the header, and the weekday strip.
    c.fill((BODY[0] + 10, HEADER_BOTTOM, BODY[2] - 10, HEADER_BOTTOM + 1),
           lambda x, y: (look["rule"], look["rule_alpha"]))
    strip = (BODY[0] + 8, WEEK_Y - 4, BODY[2] - 8, WEEK_Y + 16)
    c.fill(strip, lambda x, y: (look["strip"], look["strip_alpha"] * cover(
        rounded_rect(x, y, strip, 6))))
    # Week-number column.
    column = (BODY[0] + 6, DAY_Y - 4, BODY[0] + 34, DAY_Y + 5 * DAY_INC_Y + 20)
    c.fill(column, lambda x, y: (look["strip"], look["column_alpha"] * cover(
        rounded_rect(x, y, column, 6))))

    # Outer rim: a dark line outside and a light one inside.
    c.fill((0, 0, W, H), lambda x, y: (look["rim"], look["rim_alpha"] * cover(
        abs(rounded_rect(x, y, BODY, RADIUS) + 0.5) - 0.5)))
    inner = (BODY[0] + 1, BODY[1] + 1, BODY[2] - 1, BODY[3] - 1)
    c.fill((0, 0, W, H), lambda x, y: ((1, 1, 1), look["inner_alpha"] * cover(
        abs(rounded_rect(x, y, inner, RADIUS - 1) + 0.5) - 0.5)))

    # Arrow buttons: a round glass knob with a triangle.
    for box, pointing in ((BACK, -1), (FORW, +1)):
        cx, cy = box[0] + box[2] / 2, box[1] + box[3] / 2
        knob = (cx - 11, cy - 11, cx + 11, cy + 11)
        c.fill(knob, lambda x, y: (mix(look["knob_top"], look["knob_bottom"],
                                       (y - knob[1]) / 22), 0.9 * cover(
            math.hypot(x - cx, y - cy) - 10.5)))
        c.fill(knob, lambda x, y: (look["rim"], 0.55 * cover(
            abs(math.hypot(x - cx, y - cy) - 10.5) - 0.5)))
        tip = cx + 5 * pointing
        tail = cx - 3.5 * pointing
        pts = [(tip, cy), (tail, cy - 5.5), (tail, cy + 5.5)]
        c.fill(knob, lambda x, y: (look["arrow"], cover(triangle(x, y, pts))))

    # Close button: a small red-tinted disc with a cross.
    x0, y0, cw, ch = CLOSE
    cx, cy = x0 + cw / 2, y0 + ch / 2
    disc = (x0 - 1, y0 - 1, x0 + cw + 1, y0 + ch + 1)
    c.fill(disc, lambda x, y: (mix(look["close_top"], look["close_bottom"], (y - y0) / ch),
                               0.95 * cover(math.hypot(x - cx, y - cy) - 7.5)))
    c.fill(disc, lambda x, y: ((1, 1, 1), cover(min(
        segment(x, y, (cx - 3, cy - 3), (cx + 3, cy + 3)),
        segment(x, y, (cx - 3, cy + 3), (cx + 3, cy - 3))) - 0.9)))
    return c


LOOKS = {
    "Vista": dict(
        top=rgb("f4f9ff"), bottom=rgb("d6e6f7"), alpha_top=0.80, alpha_bottom=0.90,
        band_top=rgb("6fa6dc"), band_bottom=rgb("2f6db3"), band_alpha=0.82, gloss=0.55,
        rule=rgb("1d4f8f"), rule_alpha=0.5, strip=rgb("b9d3ef"), strip_alpha=0.75,
        column_alpha=0.45, rim=rgb("1a3c66"), rim_alpha=0.85, inner_alpha=0.7,
        knob_top=rgb("e9f3ff"), knob_bottom=rgb("9dc2ea"), arrow=rgb("173f73"),
        close_top=rgb("f08a78"), close_bottom=rgb("b8281a"),
        config=dict(
            FontDay="DejaVu Sans", FontMonth="DejaVu Sans", FontWeek="DejaVu Sans",
            FontNWeek="DejaVu Sans", SizeDay=10, SizeMonth=11, SizeWeek=8, SizeNWeek=7,
            StyleMonth="b", StyleWeek="", StyleDay="", StyleNWeek="i",
            ColorDay="#10243f", ColorDay2=-1, ColorDisDay="#8fa3bb", ColorDisDay2=-1,
            ColorMonth="#ffffff", ColorMonth2="#163a66", ColorToday="#ffffff",
            ColorToday2="#0b2d57", ColorWeek="#1d4f8f", ColorWeek2=-1,
            ColorNWeek="#5b7ea6", ColorNWeek2=-1, CurBorderColor="#1c5aa6",
            CurColor="#3c83d2")),
    "Longhorn": dict(
        top=rgb("2b3138"), bottom=rgb("0d1014"), alpha_top=0.72, alpha_bottom=0.86,
        band_top=rgb("4c6b3a"), band_bottom=rgb("1d3312"), band_alpha=0.85, gloss=0.35,
        rule=rgb("9bd36a"), rule_alpha=0.45, strip=rgb("44505c"), strip_alpha=0.6,
        column_alpha=0.35, rim=rgb("000000"), rim_alpha=0.9, inner_alpha=0.25,
        knob_top=rgb("6d7a86"), knob_bottom=rgb("262d33"), arrow=rgb("c8f29c"),
        close_top=rgb("e7864d"), close_bottom=rgb("9a3a0e"),
        config=dict(
            FontDay="DejaVu Sans", FontMonth="DejaVu Serif", FontWeek="DejaVu Sans",
            FontNWeek="DejaVu Sans", SizeDay=10, SizeMonth=12, SizeWeek=8, SizeNWeek=7,
            StyleMonth="bi", StyleWeek="", StyleDay="b", StyleNWeek="",
            ColorDay="#eef3f7", ColorDay2="#000000", ColorDisDay="#6b7682", ColorDisDay2=-1,
            ColorMonth="#eaffd6", ColorMonth2="#000000", ColorToday="#1a1a1a",
            ColorToday2=-1, ColorWeek="#a6d97c", ColorWeek2="#000000",
            ColorNWeek="#8fa0b0", ColorNWeek2=-1, CurBorderColor="#ffd27a",
            CurColor="#f0a030")),
}


def config_text(name, look):
    cfg = dict(look["config"])
    lines = ["; Calendar skin \"%s\", drawn by scripts/make-calendar-skins.py." % name,
             "; Colours are $00BBGGRR; -1 leaves a layer out. .Right/.Bottom are sizes.",
             "[calendar]"]
    for key, value in cfg.items():
        if isinstance(value, str) and value.startswith("#"):
            value = colour_value(value[1:])
        lines.append("%s=%s" % (key, value))
    layout = dict(
        MonthAlign="c", MonthX=W // 2, MonthY=33,
        WeekX=DAY_X - 4, WeekY=WEEK_Y, WeekInc=DAY_INC_X,
        WeekNX=BODY[0] + 12, WeekNY=DAY_Y + 2, WeekNInc=DAY_INC_Y,
        DayX=DAY_X, DayY=DAY_Y, DayIncX=DAY_INC_X, DayIncY=DAY_INC_Y,
        CurWidth=24, CurHeight=22, CurHorOff=-4, CurVerOff=-3,
    )
    for key, value in layout.items():
        lines.append("%s=%s" % (key, value))
    for key, box in (("ButBack", BACK), ("ButForw", FORW), ("ButCenter", CENTER),
                     ("ButClose", CLOSE)):
        for part, value in zip(("Left", "Top", "Right", "Bottom"), box):
            lines.append("%s.%s=%d" % (key, part, value))
    return "\r\n".join(lines) + "\r\n"


def main():
    for name, look in LOOKS.items():
        folder = os.path.join(ROOT, name)
        os.makedirs(folder, exist_ok=True)
        draw_skin(look).png(os.path.join(folder, "calendar.png"))
        with open(os.path.join(folder, "config.ini"), "w", newline="") as f:
            f.write(config_text(name, look))
        print("wrote", folder)


if __name__ == "__main__":
    main()
