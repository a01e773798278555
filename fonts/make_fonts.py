#!/usr/bin/env python3
"""Builds the TrueType fonts of the legacy 8-bit Greek and Hebrew codings.

Each table in tables/ lists, for one coding, what every byte stands for. The font made from it
maps the Windows-1252 code point of each byte to a glyph drawn from free fonts: DejaVu Sans for
letters and points, Ezra SIL for the Hebrew accents that DejaVu lacks. Marks have zero advance
and are drawn over the letter that stands before them in the stored order (to the left of the
pen, since all these codings are laid out left to right); signs made of several code points are
TrueType composite glyphs. No GSUB, GPOS, GDEF or kern table is carried over: the text is Latin
code points, so the base fonts' shaping data would only misplace the marks.

Usage: make_fonts.py --tables DIR --out DIR [--dejavu TTF] [--ezra TTF]
"""

import argparse
import os
import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.recordingPen import DecomposingRecordingPen
from fontTools.pens.transformPen import TransformPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont

# table file -> (family name, script); the family names are the ones the program asks for.
CODINGS = {
    "bwgrkn": ("Bwgrkn", "greek"),
    "bwhebb": ("Bwhebb", "hebrew"),
    "olbheb": ("OLBHEB", "hebrew"),
    "olbgrk": ("OLBGRK", "greek"),
    "grenet": ("Grenet", "greek"),
    "spionic": ("SPIonic", "greek"),
    "symbol": ("Symbol", "greek"),
}

# A typical letter width (font units of the 2048-unit em) over which a following mark is centred.
LETTER_WIDTH = {"greek": 1250, "hebrew": 1250}

DAGESH = 0x05BC
HOLAM = 0x05B9
DIAERESIS = 0x0308
GREEK_ACCENTS = {0x0300, 0x0301, 0x0342}
FIXED_TIMESTAMP = 3_600_000_000  # seconds since 1904: keeps the output byte-identical between builds


def read_table(path):
    rows = []
    with open(path, encoding="utf-8") as f:
        for line_no, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#") or line.startswith("byte\t"):
                continue
            fields = line.split("\t")
            if len(fields) != 4:
                raise SystemExit(f"{path}:{line_no}: expected 4 tab-separated fields")
            byte = int(fields[0], 16)
            cps = [int(u[2:], 16) for u in fields[1].split()]
            kind = fields[2]
            if kind not in ("base", "composite", "mark", "space"):
                raise SystemExit(f"{path}:{line_no}: unknown kind {kind}")
            rows.append((byte, cps, kind))
    bytes_seen = [r[0] for r in rows]
    if len(set(bytes_seen)) != len(bytes_seen):
        raise SystemExit(f"{path}: a byte is listed twice")
    return rows


def cp1252_code_point(byte):
    """The Unicode code point of the Windows-1252 character of a byte (undefined bytes map to C1)."""
    try:
        return ord(bytes([byte]).decode("cp1252"))
    except UnicodeDecodeError:
        return byte


class Sources:
    """Looks code points up in the base fonts and records their outlines once."""

    def __init__(self, dejavu_path, ezra_path):
        self.fonts = [TTFont(dejavu_path), TTFont(ezra_path)]
        for f in self.fonts:
            if f["head"].unitsPerEm != 2048:
                raise SystemExit("base fonts are expected to have a 2048-unit em")
        self.cache = {}

    def glyph(self, cp):
        """(recording of the outline, advance, bounds) of a code point, from the first font that has it."""
        if cp in self.cache:
            return self.cache[cp]
        for font in self.fonts:
            name = font.getBestCmap().get(cp)
            if name is None:
                continue
            gs = font.getGlyphSet()
            rec = DecomposingRecordingPen(gs)
            gs[name].draw(rec)
            bp = BoundsPen(None)
            rec.replay(bp)
            result = (rec, font["hmtx"][name][0], bp.bounds)
            self.cache[cp] = result
            return result
        raise SystemExit(f"no base font has U+{cp:04X}")


def centre_x(bounds):
    return 0 if bounds is None else (bounds[0] + bounds[2]) / 2


def mark_offsets(cps, script, src):
    """Offsets that put a zero-advance mark (one or several signs) over the letter before the pen."""
    width = LETTER_WIDTH[script]
    target = -width / 2
    boxes = [src.glyph(cp)[2] for cp in cps]
    if len(cps) == 1:
        cp = cps[0]
        if cp == HOLAM:
            # the holam dot stands at the upper left of its letter
            return [(round(-width * 0.9 - centre_x(boxes[0])), 0)]
        return [(round(target - centre_x(boxes[0])), 0)]
    if len(cps) == 2 and cps[0] == DIAERESIS:
        # accent above the diaeresis
        return [(round(target - centre_x(boxes[0])), 0), (round(target - centre_x(boxes[1])), 330)]
    if len(cps) == 2:
        # breathing on the left, accent or circumflex on its right
        shift = 190 if cps[1] in GREEK_ACCENTS else 0
        return [(round(target - shift - centre_x(boxes[0])), 0), (round(target + shift - centre_x(boxes[1])), 0)]
    raise SystemExit(f"no placement for the mark sequence {cps}")


def composite_offsets(cps, src):
    """Offsets of a spacing sign made of a letter and its points: the dagesh is centred in the
    letter, the other points keep the place the base font gives them over a letter at the origin."""
    base_adv = src.glyph(cps[0])[1]
    offsets = [(0, 0)]
    for cp in cps[1:]:
        if cp == DAGESH:
            offsets.append((round(base_adv / 2 - centre_x(src.glyph(cp)[2])), 0))
        else:
            offsets.append((0, 0))
    return offsets


def build_font(table_path, family, script, src, out_dir):
    rows = read_table(table_path)
    glyphs = {}
    metrics = {}
    cmap = {}
    order = [".notdef"]

    pen = TTGlyphPen(None)
    pen.moveTo((100, 0)); pen.lineTo((100, 1400)); pen.lineTo((900, 1400)); pen.lineTo((900, 0)); pen.closePath()
    glyphs[".notdef"] = pen.glyph()
    metrics[".notdef"] = (1000, 100)

    def component(cp):
        name = f"u{cp:04X}"
        if name not in glyphs:
            rec, adv, bounds = src.glyph(cp)
            p = TTGlyphPen(None)
            rec.replay(p)
            glyphs[name] = p.glyph()
            metrics[name] = (adv, 0 if bounds is None else round(bounds[0]))
            order.append(name)
        return name

    for byte, cps, kind in rows:
        name = f"byte{byte:02X}"
        if kind == "mark":
            offsets = mark_offsets(cps, script, src)
            advance = 0
        elif kind == "composite":
            offsets = composite_offsets(cps, src)
            advance = src.glyph(cps[0])[1]
        else:
            offsets = [(0, 0)] * len(cps)
            advance = sum(src.glyph(cp)[1] for cp in cps)
        names = [component(cp) for cp in cps]
        p = TTGlyphPen(glyphs)
        if kind == "space":
            glyphs[name] = p.glyph()
        else:
            for comp, (dx, dy) in zip(names, offsets):
                p.addComponent(comp, (1, 0, 0, 1, dx, dy))
            glyphs[name] = p.glyph()
        metrics[name] = (advance, 0)
        order.append(name)
        cmap[cp1252_code_point(byte)] = name

    # the component glyphs stay unmapped; they are drawn only through the byte glyphs
    fb = FontBuilder(2048, isTTF=True)
    fb.setupGlyphOrder(order)
    fb.setupCharacterMap(cmap)
    fb.setupGlyf(glyphs)
    glyf = fb.font["glyf"]
    # left side bearings must match each glyph's xMin
    hmtx = {}
    for name in order:
        g = glyf[name]
        g.recalcBounds(glyf)
        hmtx[name] = (metrics[name][0], getattr(g, "xMin", 0))
    fb.setupHorizontalMetrics(hmtx)
    fb.setupHorizontalHeader(ascent=1901, descent=-483)
    fb.setupNameTable({
        "familyName": family,
        "styleName": "Regular",
        "uniqueFontIdentifier": f"Kestrin {family} legacy coding",
        "fullName": family,
        "psName": family,
        "version": "Version 1.0",
        "licenseDescription": "Glyphs from DejaVu Sans (Bitstream Vera licence) and Ezra SIL "
                              "(SIL Open Font License 1.1); see fonts/LICENSES.",
    })
    script_bit = 7 if script == "greek" else 11
    fb.setupOS2(
        sTypoAscender=1556, sTypoDescender=-492, sTypoLineGap=410,
        usWinAscent=1901, usWinDescent=483,
        ulUnicodeRange1=(1 << 0) | (1 << script_bit),
        ulCodePageRange1=1,  # Windows-1252: the code points the cmap uses
        fsType=0,
    )
    fb.setupPost()
    font = fb.font
    font["head"].created = font["head"].modified = FIXED_TIMESTAMP
    font.recalcTimestamp = False
    out = os.path.join(out_dir, f"{family}.ttf")
    font.save(out)
    return out


def main():
    ap = argparse.ArgumentParser()
    here = os.path.dirname(os.path.abspath(__file__))
    ap.add_argument("--tables", default=os.path.join(here, "tables"))
    ap.add_argument("--out", required=True)
    ap.add_argument("--dejavu", default="/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")
    ap.add_argument("--ezra", default="/usr/share/fonts/truetype/ezra/SILEOT.ttf")
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    src = Sources(args.dejavu, args.ezra)
    for stem, (family, script) in CODINGS.items():
        path = os.path.join(args.tables, stem + ".tsv")
        print(build_font(path, family, script, src, args.out))
    return 0


if __name__ == "__main__":
    sys.exit(main())
