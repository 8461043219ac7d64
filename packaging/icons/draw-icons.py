#!/usr/bin/python3
"""Draws the program's icon: a board of white squares in a dark frame with a
path through it, its squares silver and a dark blue line joining them, as the
window shows a record. Every size is drawn on whole pixels, with fewer and
larger squares at the small sizes so that they stay legible. Writes N.png for
each size, scalable.svg (the 64 px drawing) and dravoshpaths.ico (every PNG
as it is, the icon of the Windows program) into this file's folder (standard
library only):

    packaging/icons/draw-icons.py

With a size and a file name, it draws only that size into that file: the
web page's icons (scripts/package-web) are drawn so at their own sizes:

    packaging/icons/draw-icons.py 512 build/web/site/icon-512.png
"""
import os
import struct
import sys
import zlib

FRAME = (0x2E, 0x34, 0x40, 255)
LINE = (0x5C, 0x66, 0x73, 255)
WHITE = (255, 255, 255, 255)
SILVER = (0xC0, 0xC0, 0xC0, 255)
PATH = (0x1F, 0x4E, 0x99, 255)

# The squares a path visits, (column, row), for each number of squares a side.
PATHS = {
    3: [(0, 0), (0, 1), (1, 1), (2, 1), (2, 2)],
    4: [(0, 0), (0, 1), (1, 1), (2, 1), (2, 0), (3, 0), (3, 1), (3, 2), (3, 3), (2, 3)],
    6: [(0, 0), (0, 1), (1, 1), (2, 1), (2, 0), (3, 0), (4, 0), (4, 1), (4, 2), (3, 2),
        (3, 3), (2, 3), (2, 4), (3, 4), (4, 4), (5, 4), (5, 5)],
    8: [(0, 0), (0, 1), (1, 1), (2, 1), (2, 0), (3, 0), (4, 0), (4, 1), (4, 2), (3, 2),
        (2, 2), (2, 3), (2, 4), (3, 4), (4, 4), (5, 4), (5, 5), (5, 6), (6, 6), (7, 6)],
}

# For each size: squares a side, frame width, square size and line width, in
# whole pixels that add up to the size (frame + squares + lines + frame).
LAYOUT = {
    16: (3, 1, 4, 1),
    24: (4, 1, 4, 2),
    32: (4, 1, 6, 2),
    48: (6, 1, 6, 2),
    64: (8, 1, 6, 2),
    128: (8, 5, 13, 2),
    256: (8, 6, 27, 4),
}

# The web page's icons, drawn only when asked for (not installed with the
# program nor put in its Windows icon).
WEB_LAYOUT = {
    192: (8, 6, 19, 4),
    512: (8, 12, 54, 8),
}


def draw(size):
    """The icon as rectangles (x0, y0, x1, y1, colour), painted in order."""
    n, frame, cell, line = LAYOUT[size] if size in LAYOUT else WEB_LAYOUT[size]
    assert 2 * frame + n * cell + (n - 1) * line == size
    rects = [(0, 0, size, size, FRAME)]

    def fill(x0, y0, x1, y1, colour):
        rects.append((x0, y0, x1, y1, colour))

    def origin(i):
        return frame + i * (cell + line)

    # The lines between the squares.
    fill(frame, frame, size - frame, size - frame, LINE)
    path = PATHS[n]
    for col in range(n):
        for row in range(n):
            colour = SILVER if (col, row) in path else WHITE
            fill(origin(col), origin(row), origin(col) + cell, origin(row) + cell, colour)

    # The line through the path's squares, centred on them: as wide as a
    # third of a square, with the same parity as the square so that it
    # stays on whole pixels; a dot twice as wide marks the start.
    width = max(2 - cell % 2, cell // 3)
    if (cell - width) % 2:
        width += 1
    inset = (cell - width) // 2

    def centre_box(col, row, grow=0):
        x, y = origin(col) + inset - grow, origin(row) + inset - grow
        return x, y, x + width + 2 * grow, y + width + 2 * grow

    for (c0, r0), (c1, r1) in zip(path, path[1:]):
        a, b = centre_box(c0, r0), centre_box(c1, r1)
        fill(min(a[0], b[0]), min(a[1], b[1]), max(a[2], b[2]), max(a[3], b[3]), PATH)
    grow = max(1, width // 2) if size >= 32 else 0
    fill(*centre_box(*path[0], grow), PATH)
    return rects


def write_png(name, size):
    pixels = [[(0, 0, 0, 0)] * size for _ in range(size)]
    for x0, y0, x1, y1, colour in draw(size):
        for y in range(y0, y1):
            pixels[y][x0:x1] = [colour] * (x1 - x0)
    height, width = size, size
    raw = b"".join(b"\0" + b"".join(bytes(p) for p in row) for row in pixels)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    with open(name, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


def write_svg(name, size):
    """The drawing of one size as the scalable icon."""
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" '
           f'viewBox="0 0 {size} {size}" shape-rendering="crispEdges">']
    for x0, y0, x1, y1, (r, g, b, _) in draw(size):
        out.append(f'  <rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{y1 - y0}" fill="#{r:02x}{g:02x}{b:02x}"/>')
    out.append("</svg>")
    with open(name, "w", encoding="ascii") as f:
        f.write("\n".join(out) + "\n")


def write_ico(name, pngs):
    """A Windows icon file whose images are the given PNG files, byte for byte
    (Windows reads PNG images in icons since Vista)."""
    images = [(size, open(png, "rb").read()) for size, png in pngs]
    header = struct.pack("<HHH", 0, 1, len(images))
    offset = len(header) + 16 * len(images)
    entries, data = b"", b""
    for size, png in images:
        side = size if size < 256 else 0  # 0 stands for 256
        entries += struct.pack("<BBBBHHII", side, side, 0, 0, 1, 32, len(png), offset + len(data))
        data += png
    with open(name, "wb") as f:
        f.write(header + entries + data)


def main():
    if len(sys.argv) == 3:
        write_png(sys.argv[2], int(sys.argv[1]))
        return
    here = os.path.dirname(os.path.abspath(__file__))
    pngs = []
    for size in LAYOUT:
        write_png(os.path.join(here, f"{size}.png"), size)
        pngs.append((size, os.path.join(here, f"{size}.png")))
    write_svg(os.path.join(here, "scalable.svg"), 64)
    write_ico(os.path.join(here, "dravoshpaths.ico"), pngs)


if __name__ == "__main__":
    main()
