#!/usr/bin/env python3
"""Writes the small books of the sample install folder: two PDF files and one DjVu book, and the
cards that stand for the 36 maps of the Westphal atlas.

The PDF files have numbered pages that share their drawing: each page lists, as its content,
a frame stream and one stream per digit of its number, and the page objects are packed into one
compressed object stream, so a book of 1,400 pages stays small. The DjVu book is made of
bitonal pages drawn here and encoded with djvulibre's cjb2 and djvm.

The atlas cards need the system Python with python3-pil (Debian package) and the DejaVu fonts.

Usage: make_sample_books.py SAMPLE_DIR [atlas|grammars]   (with "atlas", only the cards are written;
with "grammars", only the two grammars)
"""
import os
import subprocess
import sys
import tempfile
import zlib

PAGE_W, PAGE_H = 420, 595
DIGIT_SIZE = 96
DIGIT_ADVANCE = DIGIT_SIZE * 0.556  # Helvetica digits are 556/1000 em wide


def text_stream(x, y, size, text):
    data = text.replace("\\", "\\\\").replace("(", "\\(").replace(")", "\\)").encode("cp1252")
    return b"BT /F1 %d Tf %.1f %.1f Td (" % (size, x, y) + data + b") Tj ET\n"


def write_pdf(path, title, page_count, labels):
    """labels: {page number: text shown under the number}."""
    objects = {}  # number -> bytes (dictionary) for the object stream
    streams = {}  # number -> bytes (content) for plain stream objects
    next_num = [1]

    def new_num():
        n = next_num[0]
        next_num[0] += 1
        return n

    catalog, pages, font = new_num(), new_num(), new_num()
    frame = new_num()
    streams[frame] = (b"0.6 G 2 w 20 20 %d %d re S\n" % (PAGE_W - 40, PAGE_H - 40) +
                      text_stream(40, PAGE_H - 60, 14, title) + text_stream(40, 60, 10, "page"))
    digits = {}  # (position from the right, digit) -> stream number
    right = PAGE_W - 60
    for pos in range(len(str(page_count))):
        for d in range(10):
            n = new_num()
            streams[n] = text_stream(right - (pos + 1) * DIGIT_ADVANCE, PAGE_H / 2, DIGIT_SIZE, str(d))
            digits[(pos, d)] = n
    label_streams = {}
    for page, text in labels.items():
        n = new_num()
        streams[n] = text_stream(40, PAGE_H / 2 - 60, 16, text)
        label_streams[page] = n
    kids = []
    for p in range(1, page_count + 1):
        n = new_num()
        parts = [frame] + [digits[(pos, int(c))] for pos, c in enumerate(reversed(str(p)))]
        if p in label_streams:
            parts.append(label_streams[p])
        objects[n] = b"<</Type/Page/Parent %d 0 R/Contents[%s]>>" % (
            pages, b" ".join(b"%d 0 R" % x for x in parts))
        kids.append(n)
    objects[catalog] = b"<</Type/Catalog/Pages %d 0 R>>" % pages
    objects[pages] = (b"<</Type/Pages/Count %d/MediaBox[0 0 %d %d]/Resources<</Font<</F1 %d 0 R>>>>/Kids[%s]>>"
                      % (page_count, PAGE_W, PAGE_H, font, b" ".join(b"%d 0 R" % k for k in kids)))
    objects[font] = b"<</Type/Font/Subtype/Type1/BaseFont/Helvetica/Encoding/WinAnsiEncoding>>"

    objstm = new_num()
    xref_num = new_num()
    out = bytearray(b"%PDF-1.5\n%\xe2\xe3\xcf\xd3\n")
    offsets = {}
    for n, content in streams.items():
        body = zlib.compress(content, 9)
        offsets[n] = len(out)
        out += b"%d 0 obj\n<</Length %d/Filter/FlateDecode>>\nstream\n" % (n, len(body)) + body + b"\nendstream\nendobj\n"
    order = sorted(objects)
    header, body, index = b"", b"", {}
    for i, n in enumerate(order):
        header += b"%d %d " % (n, len(body))
        body += objects[n] + b"\n"
        index[n] = i
    packed = zlib.compress(header + body, 9)
    offsets[objstm] = len(out)
    out += (b"%d 0 obj\n<</Type/ObjStm/N %d/First %d/Length %d/Filter/FlateDecode>>\nstream\n"
            % (objstm, len(order), len(header), len(packed)) + packed + b"\nendstream\nendobj\n")
    size = xref_num + 1
    offsets[xref_num] = len(out)
    rows = bytearray(b"\x00\x00\x00\x00\x00\xff\xff")
    for n in range(1, size):
        if n in index:
            rows += b"\x02" + objstm.to_bytes(4, "big") + index[n].to_bytes(2, "big")
        else:
            rows += b"\x01" + offsets[n].to_bytes(4, "big") + b"\x00\x00"
    xref = zlib.compress(bytes(rows), 9)
    out += (b"%d 0 obj\n<</Type/XRef/Size %d/W[1 4 2]/Root %d 0 R/Length %d/Filter/FlateDecode>>\nstream\n"
            % (xref_num, size, catalog, len(xref)) + xref + b"\nendstream\nendobj\n")
    out += b"startxref\n%d\n%%%%EOF\n" % offsets[xref_num]
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(out)


# 5 x 7 digits, one text row per pixel row.
GLYPHS = {
    "0": ["01110", "10001", "10011", "10101", "11001", "10001", "01110"],
    "1": ["00100", "01100", "00100", "00100", "00100", "00100", "01110"],
    "2": ["01110", "10001", "00001", "00010", "00100", "01000", "11111"],
    "3": ["11110", "00001", "00001", "01110", "00001", "00001", "11110"],
    "4": ["00010", "00110", "01010", "10010", "11111", "00010", "00010"],
    "5": ["11111", "10000", "11110", "00001", "00001", "10001", "01110"],
    "6": ["00110", "01000", "10000", "11110", "10001", "10001", "01110"],
    "7": ["11111", "00001", "00010", "00100", "01000", "01000", "01000"],
    "8": ["01110", "10001", "10001", "01110", "10001", "10001", "01110"],
    "9": ["01110", "10001", "10001", "01111", "00001", "00010", "01100"],
}


def bitonal_page(number, width=600, height=800, scale=24):
    rows = [[0] * width for _ in range(height)]
    for x in range(20, width - 20):  # frame
        for y in (20, 21, height - 22, height - 21):
            rows[y][x] = 1
    for y in range(20, height - 20):
        for x in (20, 21, width - 22, width - 21):
            rows[y][x] = 1
    text = str(number)
    left = (width - len(text) * 6 * scale) // 2
    top = (height - 7 * scale) // 2
    for i, ch in enumerate(text):
        for gy, line in enumerate(GLYPHS[ch]):
            for gx, bit in enumerate(line):
                if bit == "1":
                    for y in range(top + gy * scale, top + (gy + 1) * scale):
                        for x in range(left + (i * 6 + gx) * scale, left + (i * 6 + gx + 1) * scale):
                            rows[y][x] = 1
    data = bytearray(b"P4\n%d %d\n" % (width, height))
    for r in rows:
        for b in range(0, width, 8):
            byte = 0
            for k in range(8):
                byte = (byte << 1) | (r[b + k] if b + k < width else 0)
            data.append(byte)
    return bytes(data)


def write_djvu(path, page_count):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        pages = []
        for p in range(1, page_count + 1):
            pbm = os.path.join(tmp, "p%03d.pbm" % p)
            djvu = os.path.join(tmp, "p%03d.djvu" % p)
            with open(pbm, "wb") as f:
                f.write(bitonal_page(p))
            subprocess.run(["cjb2", "-dpi", "100", pbm, djvu], check=True)
            pages.append(djvu)
        if os.path.exists(path):
            os.remove(path)
        subprocess.run(["djvm", "-c", path] + pages, check=True)


ATLAS_TITLES = [
    "Grandes voies commerciales", "Itinéraire d'Abraham", "La route de l'Exode",
    "Le partage du pays entre les douze tribus d'Israël", "Le royaume uni sous le roi David",
    "La Palestine au temps de Jésus-Christ", "L'Empire Assyrien", "L'Empire Babylonien",
    "La Perse 450 avant Jésus-Christ", "La Grèce 323 avant Jésus-Christ",
    "L'Empire Romain au temps de Jésus-Christ", "Le Croissant des Civilisations primitives",
    "Ancient Orient", "Egypte Antique", "Les Enceintes de Jérusalem", "Palestine au temps de Jésus-Christ",
    "Palestine au temps de Josué et des Juges", "Palestine sous la Royauté", "Palestine Moderne",
    "Palestine Physique", "Palestine à vol d'oiseau", "Construtions de Salomon", "Temple de Salomon",
    "Temple d'Hérode", "Temple nouveau (Ezéchiel)", "L'Empire Romain vers 70 après Jésus-Christ",
    "Canaan divisé entre les tribus d'Israël", "Pays d'Israël Physique",
    "Environs de Jérusalem aux temps de l'Ancien Testament", "Israël au temps de Jésus-Christ",
    "Israël au temps de Néhémie", "L'Orient biblique au temps de Patriarches",
    "L'Egypte-Péninsule du Sinaï-Pays de Canaan", "Voyages de Paul (1)", "Voyages de Paul (2)",
    "Façade du Temple de Salomon",
]


def write_atlas(sample):
    """One card per map: a frame, the map's number and its title, as a small JPEG picture."""
    from PIL import Image, ImageDraw, ImageFont
    folder = os.path.join(sample, "modules", "dictionnaires", "West", "Atlas")
    os.makedirs(folder, exist_ok=True)
    fonts = "/usr/share/fonts/truetype/dejavu/"
    big = ImageFont.truetype(fonts + "DejaVuSans-Bold.ttf", 96)
    small = ImageFont.truetype(fonts + "DejaVuSans.ttf", 15)
    for n, title in enumerate(ATLAS_TITLES, start=1):
        img = Image.new("RGB", (480, 320), (236, 226, 200))
        d = ImageDraw.Draw(img)
        d.rectangle([10, 10, 469, 309], outline=(120, 90, 50), width=3)
        d.text((240, 130), str(n), font=big, fill=(120, 90, 50), anchor="mm")
        words, lines = title.split(), [""]
        for word in words:  # the title on lines of at most 48 characters
            if len(lines[-1]) + len(word) + 1 > 48:
                lines.append("")
            lines[-1] = (lines[-1] + " " + word).strip()
        for i, line in enumerate(lines):
            d.text((240, 235 + i * 20), line, font=small, fill=(60, 40, 20), anchor="mm")
        d.text((240, 290), "Carte d'exemple", font=small, fill=(140, 120, 90), anchor="mm")
        img.save(os.path.join(folder, "%d.jpg" % n), quality=70)


def main():
    sample = sys.argv[1]
    if sys.argv[2:] == ["atlas"]:
        write_atlas(sample)
        return
    if sys.argv[2:] == ["grammars"]:
        write_grammars(sample)
        return
    write_atlas(sample)
    write_pdf(os.path.join(sample, "modules", "JOS", "jof.pdf"), "Oeuvres complètes de Flavius Josèphe", 1400,
              {22: "Guerre des Juifs", 603: "Antiquités judaïques", 1318: "Contre Apion"})
    write_pdf(os.path.join(sample, "modules", "APF", "PeresAposto.pdf"), "Les Pères apostoliques", 8, {})
    write_grammars(sample)
    write_djvu(os.path.join(sample, "ref", "djvu", "Merk.djvu"), 32)


def write_grammars(sample):
    """Two grammars of the grammar help window, so that a book opens at the page it names."""
    write_pdf(os.path.join(sample, "ref", "abel", "abel.pdf"), "Abel, Grammaire du grec biblique", 200,
              {98: "Nominatif et vocatif", 143: "Aoriste", 150: "Indicatif"})
    write_pdf(os.path.join(sample, "ref", "ges", "gesenius.pdf"), "Gesenius - Hebrew Grammar", 1010,
              {89: "Qal", 90: "Parfait", 96: "Imparfait"})


if __name__ == "__main__":
    main()
