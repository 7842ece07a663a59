"""Text of SVG shared by the drawing generators beside this module."""


def num(value):
    """A coordinate as short text: at most four decimals, no trailing zeros."""
    text = f"{value:.4f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def stops(entries):
    """Gradient stops of (offset, colour, opacity or None), written without whitespace between
    them: the instruments count stops by position."""
    out = []
    for offset, colour, opacity in entries:
        extra = "" if opacity is None else f' stop-opacity="{num(opacity)}"'
        out.append(f'<stop offset="{num(offset)}" stop-color="{colour}"{extra}/>')
    return "".join(out)
