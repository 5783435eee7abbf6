#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Small measurements of PNG screenshots (8-bit RGB or RGBA), without an image library.

png_stats.py colours FILE   the number of distinct colours (sampled every fourth pixel and row)
png_stats.py diff A B       the mean absolute difference of two same-sized pictures (0..255)
                            and the share of pixels (%) where a channel differs by more than 48
png_stats.py detail FILE    how sharp the picture's edges are: the energy of differences between
                            neighbouring pixels over that of pixels three apart (about 0.33 for
                            edges one pixel wide, about 0.16 for edges spread over three pixels)
png_stats.py globe FILE     the bounding box of the globe's blue halo, as "WIDTH HEIGHT" (above the
                            buttons along the bottom edge, which are blue too)
"""
import struct
import sys
import zlib


def read_png(path):
    data = open(path, "rb").read()
    pos, idat, width, height, kind = 8, b"", 0, 0, 0
    while pos < len(data):
        length, tag = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if tag == b"IHDR":
            width, height, _, kind = struct.unpack(">IIBB", body[:10])
        elif tag == b"IDAT":
            idat += body
        pos += 12 + length
    channels = 4 if kind == 6 else 3
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev = [], bytearray(stride)
    for row in range(height):
        f = raw[row * (stride + 1)]
        line = bytearray(raw[row * (stride + 1) + 1:(row + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = prev[i]
            c = prev[i - channels] if i >= channels else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return width, height, channels, rows


def colours(path):
    width, height, channels, rows = read_png(path)
    seen = set()
    for row in rows[::4]:
        seen.update(bytes(row[i:i + 3]) for i in range(0, width * channels, channels * 4))
    return len(seen)


def diff(path_a, path_b):
    wa, ha, ca, ra = read_png(path_a)
    wb, hb, cb, rb = read_png(path_b)
    if (wa, ha) != (wb, hb):
        raise SystemExit(f"the pictures differ in size: {wa}x{ha} and {wb}x{hb}")
    total, far, count = 0, 0, 0
    for row_a, row_b in zip(ra, rb):
        for x in range(wa):
            pa, pb = row_a[x * ca:x * ca + 3], row_b[x * cb:x * cb + 3]
            d = [abs(pa[k] - pb[k]) for k in range(3)]
            total += sum(d)
            far += max(d) > 48
            count += 1
    return total / (3 * count), 100.0 * far / count


def detail(path):
    width, height, channels, rows = read_png(path)
    near = far = 0
    for row in rows:
        grey = [row[i] * 2 + row[i + 1] * 5 + row[i + 2] for i in range(0, width * channels, channels)]
        for x in range(width - 3):
            near += (grey[x + 1] - grey[x]) ** 2
            far += (grey[x + 3] - grey[x]) ** 2
    return near / max(1, far)


def globe(path):
    # The halo round the globe is a bright blue that neither the stars (white),
    # the backdrop (dark blue) nor the cards have much of; its box is the globe's.
    width, height, channels, rows = read_png(path)
    xs, ys = [0] * width, [0] * height
    for y, row in enumerate(rows[:height * 92 // 100]):
        for x in range(width):
            r, g, b = row[x * channels], row[x * channels + 1], row[x * channels + 2]
            if b >= 200 and g >= 100 and b - r >= 90:
                xs[x] += 1
                ys[y] += 1
    cols = [x for x, n in enumerate(xs) if n >= 2]
    lines = [y for y, n in enumerate(ys) if n >= 2]
    if not cols or not lines:
        return 0, 0
    return cols[-1] - cols[0] + 1, lines[-1] - lines[0] + 1


if __name__ == "__main__":
    if sys.argv[1] == "colours":
        print(colours(sys.argv[2]))
    elif sys.argv[1] == "diff":
        mean, share = diff(sys.argv[2], sys.argv[3])
        print(f"{mean:.2f} {share:.2f}")
    elif sys.argv[1] == "detail":
        print(f"{detail(sys.argv[2]):.4f}")
    elif sys.argv[1] == "globe":
        print(*globe(sys.argv[2]))
    else:
        raise SystemExit(__doc__)
