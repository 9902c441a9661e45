"""Renders an SVG to a picture, or a sheet of symbols to an atlas."""
import json
import math
import re
import xml.etree.ElementTree as xml
from pathlib import Path

from . import ContentError, tool

SVG = "{http://www.w3.org/2000/svg}"
REPOSITORY = Path(__file__).resolve().parents[2]
SHARED_ART = REPOSITORY / "Content" / "Art"
REFERENCE = re.compile(r"^#([\w.-]+)$|url\(#([\w.-]+)\)")
GAP = 2  # Pixels between frames, so that filtering takes nothing from a neighbour.
LARGEST_ATLAS = 4096

xml.register_namespace("", SVG[1:-1])


def is_library(path):
    return path.suffix == ".svg" and path.name.startswith("_")


def libraries(source):
    """The files whose definitions the source may use, the nearest last."""
    own = [folder for folder in reversed(source.parents) if REPOSITORY in folder.parents and folder != SHARED_ART]
    return [library for folder in [SHARED_ART, *own] for library in sorted(folder.glob("_*.svg"))]


def parse(path):
    try:
        return xml.parse(path).getroot()
    except xml.ParseError as error:
        raise ContentError(f"{path.name}: {error}") from error


def references(element):
    for inner in element.iter():
        for key, value in inner.attrib.items():
            if key.endswith("href") or "url(" in value:
                yield from (plain or in_url for plain, in_url in REFERENCE.findall(value))


def borrow(root, definitions):
    """Copies into the document each definition that it uses and lacks."""
    borrowed = xml.SubElement(root, SVG + "defs")
    known = {element.get("id") for element in root.iter()}
    wanted = list(references(root))
    while wanted:
        name = wanted.pop()
        if name in known:
            continue
        if name not in definitions:
            raise ContentError(f"nothing defines #{name}")
        borrowed.append(definitions[name])
        known.update(element.get("id") for element in definitions[name].iter())
        wanted += references(definitions[name])


def view_box(symbol):
    try:
        x, y, width, height = map(float, symbol.get("viewBox", "").replace(",", " ").split())
    except ValueError as error:
        raise ContentError(f"symbol {symbol.get('id')} needs a viewBox") from error
    return x, y, width, height


def frame_size(symbol):
    _, _, width, height = view_box(symbol)
    return math.ceil(float(symbol.get("width", width))), math.ceil(float(symbol.get("height", height)))


def place(root, symbol, frame, box):
    window = dict(zip(("x", "y", "width", "height"), map(str, frame)), viewBox=" ".join(map(str, box)))
    xml.SubElement(xml.SubElement(root, SVG + "svg", window), SVG + "use", href="#" + symbol.get("id"))


def extrude(root, symbol, frame):
    """Repeats the outermost pixels just outside the frame, so that a stretched picture keeps its edges."""
    x, y, width, height = frame
    left, top, across, down = view_box(symbol)
    pixel = across / width
    place(root, symbol, (x - 1, y, 1, height), (left, top, pixel, down))
    place(root, symbol, (x + width, y, 1, height), (left + across - pixel, top, pixel, down))
    place(root, symbol, (x, y - 1, width, 1), (left, top, across, pixel))
    place(root, symbol, (x, y + height, width, 1), (left, top + down - pixel, across, pixel))


def pack(sizes):
    """Lays the frames on shelves, tallest first. Returns their rectangles and the size of the atlas."""
    area = sum((width + GAP) * (height + GAP) for width, height in sizes.values())
    atlas_width = max(math.ceil(math.sqrt(area) * 1.15), *(width + 2 * GAP for width, _ in sizes.values()))
    frames, x, y, shelf = {}, GAP, GAP, 0
    for name, (width, height) in sorted(sizes.items(), key=lambda item: -item[1][1]):
        if x + width + GAP > atlas_width:
            x, y, shelf = GAP, y + shelf + GAP, 0
        frames[name] = [x, y, width, height]
        x, shelf = x + width + GAP, max(shelf, height)
    if max(atlas_width, y + shelf) > LARGEST_ATLAS:
        raise ContentError("the sheet is too large for one atlas: split it")
    return frames, (atlas_width, y + shelf + GAP)


def lay_out(root, symbols, taken):
    """Turns a sheet into one drawing of all its symbols, and returns their rectangles."""
    frames, (width, height) = pack({symbol.get("id"): frame_size(symbol) for symbol in symbols})
    if len(frames) < len(symbols):
        raise ContentError("two symbols have the same id")
    root.attrib.update(width=str(width), height=str(height), viewBox=f"0 0 {width} {height}")
    parts = xml.SubElement(root, SVG + "defs")
    for symbol in symbols:
        name = symbol.get("id")
        # As a plain group it can be used by other symbols. A part of the same name goes first.
        root.remove(symbol)
        parts.append(symbol)
        symbol.tag = SVG + "g"
        symbol.set("id", f"symbol--{name}" if name in taken else name)
        place(root, symbol, frames[name], view_box(symbol))
        if insets := symbol.get("data-insets"):
            extrude(root, symbol, frames[name])
            frames[name] += map(int, insets.split())
    return frames


def render(sources, target):
    root, definitions = parse(sources[0]), {}
    own = {symbol.get("id") for symbol in root.findall(SVG + "symbol")}
    for library in map(parse, sources[1:]):
        root.extend(symbol for symbol in library.findall(SVG + "symbol") if symbol.get("id") not in own)
        root[:0] = library.findall(SVG + "style")
        definitions.update({part.get("id"): part for part in library.iterfind(f"{SVG}defs/*")})
    symbols = root.findall(SVG + "symbol")
    taken = definitions.keys() | {part.get("id") for part in root.iterfind(f"{SVG}defs//*")}
    frames = lay_out(root, symbols, taken) if symbols else None
    borrow(root, definitions)
    tool("rsvg-convert", "--output", target, data=xml.tostring(root, encoding="unicode"))
    if not frames:
        return []
    atlas = target.with_suffix(".atlas")
    atlas.write_text(json.dumps({"image": target.name, "frames": frames}))
    return [atlas]
