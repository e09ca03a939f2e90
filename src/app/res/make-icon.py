#!/usr/bin/env python3
"""Draws Keldmark's program icon (a clock face with a warning hand) into Keldmark.ico.

Run it from anywhere: python3 src/app/res/make-icon.py. The .ico it writes is committed beside it.
"""
import math
import os
import struct

SIZES = (16, 32, 48)
SUPER = 4  # samples per pixel along each axis, for smooth edges


def shade(x, y, size):
    """Colour (r, g, b, a) at point (x, y) of an icon of the given size, coordinates in pixels."""
    c = size / 2.0
    dx, dy = x - c, y - c
    r = math.hypot(dx, dy)
    outer = size * 0.47
    ring = size * 0.39
    if r > outer:
        return (0, 0, 0, 0)
    if r > ring:
        return (47, 62, 80, 255)  # slate rim
    # the hands: minute hand straight up, alert hand towards two o'clock
    def near(angle_deg, length, width):
        a = math.radians(angle_deg)
        ux, uy = math.sin(a), -math.cos(a)
        along = dx * ux + dy * uy
        across = abs(-dx * uy + dy * ux)
        return 0 <= along <= length and across <= width
    if near(0, ring * 0.85, max(0.6, size * 0.045)):
        return (30, 30, 30, 255)
    if near(60, ring * 0.7, max(0.7, size * 0.06)):
        return (235, 120, 20, 255)
    if r < size * 0.06:
        return (30, 30, 30, 255)
    # tick marks at the quarters
    for q in range(4):
        a = q * math.pi / 2
        tx, ty = c + math.sin(a) * ring * 0.82, c - math.cos(a) * ring * 0.82
        if math.hypot(x - tx, y - ty) < max(0.7, size * 0.04):
            return (47, 62, 80, 255)
    return (250, 250, 244, 255)


def image(size):
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            acc = [0, 0, 0, 0]
            for sy in range(SUPER):
                for sx in range(SUPER):
                    r, g, b, a = shade(px + (sx + 0.5) / SUPER, py + (sy + 0.5) / SUPER, size)
                    acc[0] += r * a
                    acc[1] += g * a
                    acc[2] += b * a
                    acc[3] += a
            n = SUPER * SUPER
            alpha = acc[3] / n
            if alpha == 0:
                row.append((0, 0, 0, 0))
            else:
                row.append(tuple(int(round(v / acc[3])) for v in acc[:3]) + (int(round(alpha)),))
        rows.append(row)
    # DIB rows run bottom-up, pixels as BGRA; then the 1-bit AND mask, rows padded to 32 bits
    pixels = b"".join(bytes((b, g, r, a)) for row in reversed(rows) for (r, g, b, a) in row)
    stride = ((size + 31) // 32) * 4
    mask = bytearray()
    for row in reversed(rows):
        bits = bytearray(stride)
        for px, (_, _, _, a) in enumerate(row):
            if a == 0:
                bits[px // 8] |= 0x80 >> (px % 8)
        mask += bits
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, len(pixels) + len(mask),
                         0, 0, 0, 0)
    return header + pixels + bytes(mask)


def main():
    images = [image(s) for s in SIZES]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, data in zip(SIZES, images):
        out += struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    out += b"".join(images)
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "Keldmark.ico")
    with open(path, "wb") as f:
        f.write(out)


if __name__ == "__main__":
    main()
