#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Small measurements of PNG screenshots (8-bit RGB or RGBA), without an image library.

png_stats.py colours FILE   the number of distinct colours (sampled every fourth pixel and row)
png_stats.py diff A B       the mean absolute difference of two same-sized pictures (0..255)
                            and the share of pixels (%) where a channel differs by more than 48
png_stats.py detail FILE    how sharp the picture's edges are: the energy of differences between
                            neighbouring pixels over that of pixels three apart (about 0.33 for
                            edges one pixel wide, about 0.16 for edges spread over three pixels)
png_stats.py globe FILE     the globe's width and height in pixels, as "WIDTH HEIGHT": an ellipse
                            fitted to the outer edge of its blue halo, so that a globe cut off by
                            the screen's edges is measured too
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


def solve(m, v):
    """Solves the linear system m x = v (Gaussian elimination with pivoting)."""
    n = len(v)
    a = [list(row) + [v[i]] for i, row in enumerate(m)]
    for col in range(n):
        pivot = max(range(col, n), key=lambda r: abs(a[r][col]))
        a[col], a[pivot] = a[pivot], a[col]
        if abs(a[col][col]) < 1e-12:
            raise ValueError("singular")
        for r in range(n):
            if r != col:
                f = a[r][col] / a[col][col]
                a[r] = [x - f * y for x, y in zip(a[r], a[col])]
    return [a[i][n] / a[i][i] for i in range(n)]


def fit_ellipse(points):
    """An axis-aligned ellipse through the points: (centre x, centre y, half width, half height)."""
    # A x^2 + B y^2 + C x + D y = 1, by least squares (coordinates scaled to about 1).
    k = max(max(abs(x), abs(y)) for x, y in points) or 1
    rows = [(x / k * x / k, y / k * y / k, x / k, y / k) for x, y in points]
    m = [[sum(r[i] * r[j] for r in rows) for j in range(4)] for i in range(4)]
    v = [sum(r[i] for r in rows) for i in range(4)]
    a, b, c, d = solve(m, v)
    cx, cy = -c / (2 * a), -d / (2 * b)
    g = 1 + a * cx * cx + b * cy * cy
    if g / a <= 0 or g / b <= 0:  # (all three negative when the origin lies outside)
        raise ValueError("not an ellipse")
    return cx * k, cy * k, (g / a) ** 0.5 * k, (g / b) ** 0.5 * k


def biggest_patch(mask, width, height):
    """The mask with only its biggest 8-connected patch of True left."""
    seen = [[False] * width for _ in range(height)]
    best = []
    for y0 in range(height):
        for x0 in range(width):
            if not mask[y0][x0] or seen[y0][x0]:
                continue
            seen[y0][x0] = True
            patch, todo = [], [(x0, y0)]
            while todo:
                x, y = todo.pop()
                patch.append((x, y))
                for ny in (y - 1, y, y + 1):
                    for nx in (x - 1, x, x + 1):
                        if 0 <= nx < width and 0 <= ny < height and mask[ny][nx] and not seen[ny][nx]:
                            seen[ny][nx] = True
                            todo.append((nx, ny))
            if len(patch) > len(best):
                best = patch
    kept = [[False] * width for _ in range(height)]
    for x, y in best:
        kept[y][x] = True
    return kept


def globe(path):
    # The halo round the globe is a bright blue that neither the stars (white),
    # the backdrop (dark blue) nor the cards have much of. Its outer edge is the
    # first halo pixel from each side along each row and column; the buttons
    # along the bottom edge, blue too, are left out.
    width, height, channels, rows = read_png(path)
    top = height * 92 // 100
    halo = [[False] * width for _ in range(top)]
    for y in range(top):
        row = rows[y]
        for x in range(width):
            r, g, b = row[x * channels], row[x * channels + 1], row[x * channels + 2]
            halo[y][x] = b >= 200 and g >= 100 and b - r >= 90
    # Only the biggest patch of halo colour is the halo: a button's picture (the
    # game's magnifier has a light blue lens) is a small patch of its own.
    halo = biggest_patch(halo, width, top)
    points = []
    for y in range(0, top, 2):
        xs = [x for x in range(width) if halo[y][x]]
        if len(xs) >= 2:
            points += [(xs[0], y), (xs[-1], y)]
    for x in range(0, width, 2):
        ys = [y for y in range(top) if halo[y][x]]
        if len(ys) >= 2:
            points += [(x, ys[0]), (x, ys[-1])]
    if len(points) < 20:
        return 0, 0
    # Twice: the second fit leaves out the points far from the first (a card or
    # a star at the edge).
    for _ in range(2):
        cx, cy, rx, ry = fit_ellipse(points)
        near = [(x, y) for x, y in points
                if abs((((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2) ** 0.5 - 1) < 0.05]
        if len(near) >= 20:
            points = near
    cx, cy, rx, ry = fit_ellipse(points)
    return round(2 * rx), round(2 * ry)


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
