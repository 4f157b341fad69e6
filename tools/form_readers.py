#!/usr/bin/env python3
"""Writes the control readers of a window's tests from the window's form.

    python3 tools/form_readers.py --top <tree> --out <out> <form.ui> ...
    python3 tools/form_readers.py <folder>/<topic>/<subject>_window.ui <out.h>

The form holds each control's C++ name (the widget's `name`) and its given name
(its `objectName`); the header this writes gives the tests, in the namespace
`<subject>_controls`:

  - `kWindow`, the window's key (the top widget's given name), and
    `open<Subject>()`, the window opened through the registry;
  - one reader per control with a C++ name, named as that name and returning
    the control as its class (a promoted widget as its own, `TopmostPin`):
    `QComboBox* diameterList(QWidget* w)` finds the child `Комбо4`;
  - for a control array (`thumbnail_0`, `thumbnail_1`, …) one reader taking
    the index, `thumbnail(w, i)`; for numbered controls (`dimension1`,
    `dimension2`, …) a reader each and one taking the number, `dimension(w, 2)`;
  - in `given_names`, the given name of every control with a C++ name, named
    as it (`given_names::massResult` is `u"Текст1"_s`), and of every control
    array the given names of its members in order (`given_names::thumbnail`),
    for the tables of tests that name controls without reaching them.

The build runs it once for every form (tests/CMakeLists.txt), the first way:
<tree>/<folder>/<topic>/<subject>_window.ui gives
<out>/<folder>/<topic>/<subject>_readers.h (<out> the build's `readers/`), and a
test includes "<folder>/<topic>/<subject>_readers.h". A header is written only
when its text changes, so the tests that read an unchanged form's readers are
not compiled again.
"""
import os
import re
import sys
import xml.etree.ElementTree as ET

IDENTIFIER = re.compile(r'^[A-Za-z_][A-Za-z0-9_]*$')
ARRAY = re.compile(r'^([A-Za-z][A-Za-z0-9]*?[A-Za-z])_(\d+)$')
NUMBERED = re.compile(r'^([A-Za-z][A-Za-z0-9]*?[A-Za-z])(\d+)$')


def header_of(cls, headers):
    """The header that declares a control's class: Qt's, or a promoted
    widget's own as the form names it."""
    return f'"{headers[cls]}"' if cls in headers else f'<{cls}>'


def given_name(widget):
    for p in widget.findall('property'):
        if p.get('name') == 'objectName':
            return p.findtext('string')
    return widget.get('name')  # uic names it by its C++ name


def cpp_string(text):
    return 'u"' + text.replace('\\', '\\\\').replace('"', '\\"') + '"_s'


def camel(words):
    return ''.join(w[:1].upper() + w[1:] for w in words.split('_'))


def common_class(classes):
    return classes[0] if len(set(classes)) == 1 else 'QWidget'


def number_pattern(numbers, givens):
    """The given names of numbered controls as one text with the number in it
    (`Метка0(%1)`, `Изображение%1` with an offset), else None."""
    n0, g0 = numbers[0], givens[0]
    for start in range(len(g0)):
        m = re.match(r'\d+', g0[start:])
        if not m:
            continue
        offset = int(m.group(0)) - n0
        prefix, suffix = g0[:start], g0[start + len(m.group(0)):]
        if all(g == f'{prefix}{n + offset}{suffix}' for n, g in zip(numbers, givens)):
            return prefix + '%1' + suffix, offset
    return None


def indexed_reader(name, cls, numbers, givens, what):
    pattern = number_pattern(numbers, givens)
    if pattern:
        text, offset = pattern
        index = 'i' if offset == 0 else f'i + {offset}' if offset > 0 else f'i - {-offset}'
        return (f'// {what}\n'
                f'inline {cls}* {name}(QWidget* w, int i) {{ return child<{cls}>(w, {cpp_string(text)}.arg({index})); }}')
    cases = ' '.join(f'case {n}: return child<{cls}>(w, {cpp_string(g)});' for n, g in zip(numbers, givens))
    return (f'// {what}\n'
            f'inline {cls}* {name}(QWidget* w, int i)\n{{\n    switch (i) {{ {cases} }}\n'
            f'    qFatal("{name}: no control %d", i);\n}}')


def readers(form):
    root = ET.parse(form).getroot()
    headers = {c.findtext('class'): c.findtext('header') for c in root.iter('customwidget')}
    top = root.find('widget')
    window_class = root.findtext('class')
    subject = camel(os.path.basename(form)[:-len('_window.ui')])
    if window_class and window_class.endswith('Window'):
        subject = window_class[:-len('Window')]
    controls = []  # (C++ name, Qt class, given name)
    for w in top.iter('widget'):
        name = w.get('name')
        if w is top or not IDENTIFIER.match(name) or name.startswith('m_'):
            continue
        controls.append((name, w.get('class'), given_name(w)))
    names = {c[0] for c in controls}
    if 'given_names' in names:
        sys.exit(f'{form}: a control named given_names hides the namespace of the given names')

    lines, classes = [], set()
    arrays, numbered = {}, {}
    for name, cls, given in controls:
        m = ARRAY.match(name)
        if m:
            arrays.setdefault(m.group(1), []).append((int(m.group(2)), cls, given))
            continue
        m = NUMBERED.match(name)
        if m:
            numbered.setdefault(m.group(1), []).append((int(m.group(2)), cls, given))
        classes.add(cls)
        lines.append(f'inline {cls}* {name}(QWidget* w) {{ return child<{cls}>(w, {cpp_string(given)}); }}')
    for base, members in sorted(arrays.items()):
        if base in names:
            sys.exit(f'{form}: {base} is a control and the name of the array {base}_0, …')
        members.sort()
        cls = common_class([m[1] for m in members])
        classes.add(cls)
        lines.append(indexed_reader(base, cls, [m[0] for m in members], [m[2] for m in members],
                                    f'{base}_{members[0][0]} … {base}_{members[-1][0]} by their index.'))
    for base, members in sorted(numbered.items()):
        if len(members) < 2 or base in names or base in arrays:
            continue
        members.sort()
        cls = common_class([m[1] for m in members])
        lines.append(indexed_reader(base, cls, [m[0] for m in members], [m[2] for m in members],
                                    f'{base}{members[0][0]} … {base}{members[-1][0]} by their number.'))

    given_lines = [f'inline const QString {name} = {cpp_string(given)};' for name, _, given in controls]
    for base, members in sorted(arrays.items()):
        given_lines.append(f'inline const QStringList {base} = {{ '
                           + ', '.join(cpp_string(m[2]) for m in members) + ' };')

    namespace = os.path.basename(form)[:-len('_window.ui')] + '_controls'
    includes = ''.join(f'#include {h}\n' for h in sorted({header_of(c, headers) for c in classes}))
    return (f'#pragma once\n'
            f'// The controls of {os.path.basename(form)} as its tests reach them, written by\n'
            f'// tools/form_readers.py from the form at build time: edit the form, not this.\n'
            f'#include "tests/support/test_support.h"\n\n'
            f'{includes}\n'
            f'using namespace Qt::StringLiterals;\n\n'
            f'namespace {namespace} {{\n\n'
            f'inline const QString kWindow = {cpp_string(given_name(top))};\n'
            f'inline QWidget* open{subject}() {{ return testing_support::open(kWindow); }}\n\n'
            + '\n'.join(lines) +
            '\n\n// The given names of the controls, by their C++ names.\nnamespace given_names {\n'
            + '\n'.join(given_lines) +
            f'\n}} // namespace given_names\n\n}} // namespace {namespace}\n')


def write_if_changed(path, text):
    data = text.encode('utf-8')
    try:
        with open(path, 'rb') as f:
            if f.read() == data:
                return
    except FileNotFoundError:
        pass
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'wb') as f:
        f.write(data)


def main():
    args = sys.argv[1:]
    if args[:1] == ['--top'] and args[2:3] == ['--out']:
        top, out_dir, forms = args[1], args[3], args[4:]
        for form in forms:
            rel = os.path.relpath(form, top)
            write_if_changed(os.path.join(out_dir, rel[:-len('_window.ui')] + '_readers.h'), readers(form))
    elif len(args) == 2:
        write_if_changed(args[1], readers(args[0]))
    else:
        sys.exit(__doc__)


if __name__ == '__main__':
    main()
