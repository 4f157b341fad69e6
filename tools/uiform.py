"""Writes Qt Designer forms (.ui) from places in twips, for moving a window
built in code onto a form (docs/windows.md). A short throw-away script
describes the window; the form it writes is then kept and edited like any
other. Example:

    import sys; sys.path.insert(0, "tools")
    from uiform import *

    exit_key = Widget("QPushButton", "Комманда1",
                      geometry(6240, 6600, 1335, 350) + palette(face((255, 128, 128)))
                      + prop("text", string("Выход")))
    top = Widget("QWidget", "Primer_o",
                 window_size(7665, 7125) + font(family="Sans Serif", bold=True) + point_size_f(8.25)
                 + prop("windowTitle", string("…")) + palette([("Window", (245, 245, 245))])
                 + boolean("autoFillBackground", True),
                 [exit_key])
    open("rolled/stock/designation_examples_window.ui", "w").write(
        document("Primer_o", top, connections=[("Комманда1", "clicked()", "Primer_o", "close()")]))
"""
from xml.sax.saxutils import escape


def px(twips):
    """Twips to pixels, rounded to the nearest as tw() does (15 twips a pixel)."""
    return int(twips / 15 + 0.5)


def prop(name, value_xml, stdset=True):
    extra = "" if stdset else ' stdset="0"'
    return [f'<property name="{name}"{extra}>{value_xml}</property>']


def string(text):
    """An untranslated text; CR and LF stay as written."""
    return ('<string notr="true">' + escape(text).replace("\r", "&#13;").replace("\n", "&#10;")
            + "</string>")


def geometry(left, top, width, height, twips=True):
    if twips:
        left, top, width, height = px(left), px(top), px(width), px(height)
    return prop("geometry", f"<rect><x>{left}</x><y>{top}</y><width>{width}</width>"
                            f"<height>{height}</height></rect>")


def size_prop(name, width, height):
    return prop(name, f"<size><width>{width}</width><height>{height}</height></size>")


def window_size(width, height):
    """A fixed client area given in twips."""
    w, h = px(width), px(height)
    return (geometry(0, 0, w, h, twips=False) + size_prop("minimumSize", w, h)
            + size_prop("maximumSize", w, h))


def font(family=None, bold=None, underline=None, pointsize=None):
    parts = []
    if family:
        parts.append(f"<family>{family}</family>")
    if pointsize is not None:
        parts.append(f"<pointsize>{pointsize}</pointsize>")
    if bold is not None:
        parts.append(f"<bold>{'true' if bold else 'false'}</bold>")
    if underline is not None:
        parts.append(f"<underline>{'true' if underline else 'false'}</underline>")
    return prop("font", "<font>" + "".join(parts) + "</font>")


def point_size_f(points):
    """A font size in fractions of a point, which completeForm() applies."""
    return prop("pointSizeF", f"<double>{points}</double>", stdset=False)


def boolean(name, value):
    return prop(name, f"<bool>{'true' if value else 'false'}</bool>")


def enum(name, value):
    return prop(name, f"<enum>{value}</enum>")


def flags(name, value):
    return prop(name, f"<set>{value}</set>")


def number(name, value):
    return prop(name, f"<number>{value}</number>")


def text_colour(rgb):
    """Roles that setTextColour() sets."""
    return [(role, rgb) for role in ("WindowText", "Text", "ButtonText")]


def background(rgb):
    """Roles that setBackgroundColour() sets; add autoFillBackground."""
    return [(role, rgb) for role in ("Window", "Base")]


def face(rgb):
    """The role that setButtonColour() sets."""
    return [("Button", rgb)]


def palette(roles):
    """roles: (role, (r, g, b)) or (role, (r, g, b, alpha)) pairs, the same
    colour in every colour group; alpha 0 lets what lies beneath show."""
    out = ['<property name="palette">', " <palette>"]
    for group in ("active", "inactive", "disabled"):
        out.append(f"  <{group}>")
        for role, colour in roles:
            r, g, b = colour[:3]
            alpha = colour[3] if len(colour) > 3 else 255
            out.append(f'   <colorrole role="{role}"><brush brushstyle="SolidPattern"><color alpha="{alpha}">'
                       f"<red>{r}</red><green>{g}</green><blue>{b}</blue></color></brush></colorrole>")
        out.append(f"  </{group}>")
    out += [" </palette>", "</property>"]
    return out


class Widget:
    """A control: its class, its C++ name, its properties and children in
    creation order (later ones lie on top). object_name gives an objectName
    that is no C++ name, as the controls of a control array have."""

    def __init__(self, cls, name, props=None, children=None, object_name=None):
        self.cls, self.name = cls, name
        self.props = props or []
        self.children = children or []
        self.object_name = object_name

    def xml(self, indent=1):
        pad = " " * indent
        out = [f'{pad}<widget class="{self.cls}" name="{self.name}">']
        lines = prop("objectName", string(self.object_name)) if self.object_name else []
        out += [pad + " " + line for line in lines + self.props]
        for child in self.children:
            out += child.xml(indent + 1)
        out.append(f"{pad}</widget>")
        return out


def document(form_class, top, customs=(), tabstops=(), connections=()):
    """customs: (class, base class, header, [signals]) of promoted widgets;
    connections: (sender, signal, receiver, slot)."""
    out = ['<?xml version="1.0" encoding="UTF-8"?>', '<ui version="4.0">', f" <class>{form_class}</class>"]
    out += top.xml(1)
    if customs:
        out.append(" <customwidgets>")
        for custom in customs:
            cls, base, header = custom[:3]
            signals = custom[3] if len(custom) > 3 else []
            out += ["  <customwidget>", f"   <class>{cls}</class>", f"   <extends>{base}</extends>",
                    f"   <header>{header}</header>"]
            if signals:
                out.append("   <slots>")
                out += [f"    <signal>{s}</signal>" for s in signals]
                out.append("   </slots>")
            out.append("  </customwidget>")
        out.append(" </customwidgets>")
    if tabstops:
        out.append(" <tabstops>")
        out += [f"  <tabstop>{t}</tabstop>" for t in tabstops]
        out.append(" </tabstops>")
    out.append(" <resources/>")
    if connections:
        out.append(" <connections>")
        for sender, signal, receiver, slot in connections:
            out += ["  <connection>", f"   <sender>{sender}</sender>", f"   <signal>{signal}</signal>",
                    f"   <receiver>{receiver}</receiver>", f"   <slot>{slot}</slot>", "  </connection>"]
        out.append(" </connections>")
    else:
        out.append(" <connections/>")
    out.append("</ui>")
    return "\n".join(out) + "\n"
