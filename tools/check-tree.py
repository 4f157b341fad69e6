#!/usr/bin/env python3
"""Checks that keep the tree readable, run by tools/run-tests.sh:

  paths     every file path named in a comment of a source, header, CMake
            or script file exists (relative to the top of the tree or to
            the file's own folder);
  includes  no include crosses subjects: a subject folder includes itself
            and common/ only, common/ only itself, a test folder its own
            subject, common/ and tests/support/;
  lists     a window wires each list and each option once, through onChoice,
            onPick or a ListChain (common/ui/list_chain_ui.h) and onChosen
            (common/ui/options_ui.h): no product code outside common/ui
            connects a list's choice signals, the edits of its text or an
            option's signals, or calls the helpers under them; nor reads a
            list's entry past chosenEntry and chosenText: by looking its
            text up among the entries (findText), at its position
            (itemText(list->currentIndex())) or by comparing its text with
            an entry (currentText() != itemText(0));
  identifiers
            no identifier of a source or header holds a Cyrillic letter
            (strings and comments may): a name in code is read and typed
            in one alphabet, and a Cyrillic letter that looks Latin (С, Т)
            makes a name that a search for it does not find;
  solvers   a geometry solver reads its inputs and writes its rows by the
            quantity they hold (c.given(Side), c.set(Area, s)), never by a
            row or input number, and its variants are a table of derive
            functions, never cases numbered in the order of their captions:
            no input(0, setRow(3, row(2, fromRow(1, in.given[0], a refusal
            focusing input 2, `case 4:` or `variant() == 1` in a solver.
            Scoped to geometry/figures and geometry/solids (SOLVER_FOLDERS).
            Every engine and window of the program (every folder but the
            tooling, NOT_PROGRAM) chooses its tables by the enums of its
            lists (WasherStandard, RunOutSide, MeshStandard, …), which a
            window or engine turns a list's position into by a checked
            function (runOutSideAt(place)), and reads what an entry is from
            its row (a field, a column, an enum): no comparison of a list
            position with a number, written out or named (`== kScraping`
            with `constexpr int kScraping = 18;`, `>= firstWithLugs(kind)`
            of a function that gives such numbers; a count of entries, which
            sizes an array or ends a loop or a range check, is a bound), no
            position through arithmetic that keeps it compared so
            (`qMax(place, 1) == 2`), no position tested for truth, which
            compares it with the first entry (`!list->currentIndex()`,
            `list->currentIndex() ? a : b`), no position counted as a number
            (`kind.first + list->currentIndex()`), no `case 7:` of a switch
            over one, no position looked up among numbers (std::find(kGrades,
            …, position)) and no member holding a position declared as an
            entry's number, whatever holds the position: currentIndex(),
            currentRow(), a view's currentIndex().row(), chosenEntry(), an
            entry's index among a list's entries (entryIndex), a name given
            one of them anywhere in the same top folder, a parameter one is
            passed to and a member given that, a name that says it is a
            position (`m_ui->pitchList->currentIndex() == 1`, `in.side == 0`
            after `.side = chosenEntry(…)`, `pitchIndex == 1`, `standard ==
            3` in a function passed the list's position, `int pitch = 0;` of
            a member given one; a check against no entry, `< 0` or `== -1`,
            is no choice). Truth tests and sums are of a position itself or
            a number of its file declared given one (`const int choice =
            list->currentIndex();`), since the names of positions name
            optionals and texts elsewhere;
  pictures  no product code gives a picture a size in pixels written out:
            no QSize of number literals (QSize(24, 24), a constant
            `QSize kSize(208, 156)`, `QSize kSize{ 46, 38 }` or
            `QSize kSize = { 46, 38 }`), no pair of number literals in
            braces given to a function that takes a size (the tree's,
            found by their declarations, and Qt's: `setKeyPicture(key,
            name, { 22, 22 })`), and no icon
            size set past setKeyPicture (common/ui/pictures_ui.h). A picture is
            drawn at its box's size or at a size in twips (twSize), so that
            where only the font grows it grows with its box;
  forms     the object that compiles a window source depends on the
            window's form (foo_window.ui beside foo_window.cpp, or the
            unity batch that includes it), so an edited form reaches the
            window in the same build; needs a configured build folder (its
            build.ninja);
  alone     every source and header compiles on its own (with the flags
            its library is built with, no precompiled header): a
            syntax-only pass with the build's compiler, and with GCC, which
            builds the program (tools/run-program.sh) and warns of things
            Clang does not, a compile optimised as the program's build is
            (-O2), whose optimiser finds more (a value that may be read
            uninitialised); under GCC every warning of -Wall -Wextra is an
            error; needs a built build folder (its compile_commands.json
            and generated form headers).

    python3 tools/check-tree.py [--build DIR] [--jobs N] [--record] [paths|includes|lists|identifiers|solvers|pictures|forms|alone ...]

A file's compiles cost a few seconds of processor time, too much to pay for
every file on every run. So `alone` compiles only what it has not seen
compile: each file is keyed by everything its compile reads —
the compiler and Qt versions, its flags, its own text and the text of every
header of the tree it reaches (a generated form header by its form) — and a
key listed in tools/compiled-alone.txt has compiled on its own before, the
same text with the same flags, so it compiles now. Every other file is
compiled. The two compilers key a file apart, each by its own version and
flags. --record writes the keys of all files but those that failed,
so that the next runs compile only what changed since; a file whose
text, or the text of a header it reaches, changed has a new key and is
compiled again. Without a record every file is compiled.

Prints one line per finding and exits 1 when there is any.
"""
import argparse
import concurrent.futures
import json
import os
import re
import shlex
import shutil
import subprocess
import sys

TOP = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))

SOURCE_ENDINGS = ('.cpp', '.h')
COMMENTED_ENDINGS = SOURCE_ENDINGS + ('.cmake', '.sh', '.py', 'CMakeLists.txt', '.ui')
# Folders that are no subject: the program, the shared helpers and the
# tooling around the tree.
NOT_SUBJECTS = {'app', 'common', 'tests', 'bench', 'fuzz', 'tools', 'cmake', 'docs'}
# Generated at build time: named in comments, never in the tree.
GENERATED = re.compile(r'(^|/)(ui_[^/]+\.h|[^/]+_readers\.h|[^/]+\.moc|moc_[^/]+\.cpp|qrc_[^/]+\.cpp)$')
PATH_ENDINGS = r'(?:cpp|h|ui|svg|py|sh|md|cmake|txt|qrc|dat|json|supp)'
PATH_IN_TEXT = re.compile(r'(?<![\w:/.-])((?:\.\./|\./)?[\w.-]+(?:/[\w.-]+)+\.' + PATH_ENDINGS + r')\b')


def tracked_files():
    out = subprocess.run(['git', 'ls-files', '--cached', '--others', '--exclude-standard'],
                         cwd=TOP, capture_output=True, text=True, check=True).stdout
    return sorted(f for f in out.splitlines() if os.path.isfile(os.path.join(TOP, f)))


def comments(path, text):
    """The comment texts of a file, each with its line number."""
    if path.endswith(SOURCE_ENDINGS):
        for m in re.finditer(r'//[^\n]*|/\*.*?\*/', strip_strings(text), re.S):
            yield text.count('\n', 0, m.start()) + 1, text[m.start():m.end()]
    elif path.endswith('.ui'):
        for m in re.finditer(r'<!--.*?-->', text, re.S):
            yield text.count('\n', 0, m.start()) + 1, m.group(0)
    else:
        for number, line in enumerate(text.splitlines(), 1):
            hash_at = line.find('#')
            if hash_at >= 0 and not line.lstrip().startswith('#!'):
                yield number, line[hash_at:]


STRING_LITERAL = r'"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\''
# What is no code: comments, raw strings, strings and character literals,
# taken from left to right so that a "//" inside a string starts no comment
# and a quote inside a comment starts no string.
NOT_CODE = re.compile(r'//[^\n]*|/\*.*?\*/|R"([^(\s]*)\(.*?\)\1"|' + STRING_LITERAL, re.S)


def blank(m):
    """A match blanked out, keeping its length and its line breaks."""
    return re.sub(r'[^\n]', ' ', m.group(0))


def strip_strings(text):
    """Blanks out string and character literals (keeping the length), so that
    a "//" inside a string starts no comment."""
    return re.sub(STRING_LITERAL, blank, text)


def code_only(text):
    """Blanks out comments, strings and character literals (keeping the
    length): what is left is code."""
    return NOT_CODE.sub(blank, text)


def check_paths(files):
    findings = []
    for path in files:
        if not path.endswith(COMMENTED_ENDINGS):
            continue
        with open(os.path.join(TOP, path), encoding='utf-8', errors='replace') as f:
            text = f.read()
        folder = os.path.dirname(path)
        for line, comment in comments(path, text):
            for m in PATH_IN_TEXT.finditer(comment):
                named = m.group(1)
                if GENERATED.search(named) or named.startswith(('build', '../shared/', 'usr/', 'tmp/')):
                    continue
                candidates = [os.path.normpath(os.path.join(TOP, named)),
                              os.path.normpath(os.path.join(TOP, folder, named))]
                if not any(os.path.exists(c) for c in candidates):
                    findings.append(f'{path}:{line}: names {named}, which does not exist')
    return findings


def subject_of(path):
    parts = path.split('/')
    if parts[0] == 'tests' and len(parts) > 2:
        return 'tests/' + parts[1]
    return parts[0]


def allowed_includes(owner):
    """The top folders a file under `owner` may include from; None: any."""
    if owner in ('app', 'bench', 'fuzz', 'tests/app', 'tests/support'):
        return None
    if owner == 'common':
        return {'common'}
    if owner.startswith('tests/'):
        subject = owner[len('tests/'):]
        return {subject, 'common', 'tests/support', 'tests/' + subject}
    if owner in NOT_SUBJECTS:
        return None
    return {owner, 'common'}


def check_includes(files):
    findings = []
    include = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
    for path in files:
        if not path.endswith(SOURCE_ENDINGS):
            continue
        allowed = allowed_includes(subject_of(path))
        if allowed is None:
            continue
        with open(os.path.join(TOP, path), encoding='utf-8', errors='replace') as f:
            text = f.read()
        for m in include.finditer(text):
            named = m.group(1)
            if '/' not in named:
                continue  # a generated header or one beside the file
            target = subject_of(named)
            if target not in allowed:
                line = text.count('\n', 0, m.start()) + 1
                findings.append(f'{path}:{line}: includes {named} across subjects')
    return findings


def library_flags(build):
    """For each source of the tree, the compile flags of the target that
    builds it (merged compiles name their sources in the merged file)."""
    with open(os.path.join(build, 'compile_commands.json')) as f:
        commands = json.load(f)
    flags = {}
    for entry in commands:
        words = shlex.split(entry['command'])
        kept, skip = [], False
        for word in words[1:]:
            if skip:
                skip = False
                continue
            if word in ('-o', '-c', '-include', '-MF', '-MT', '-MQ', '-Xclang'):
                skip = True
                continue
            # The warnings are left out: a file's key stays the same, and a
            # warning does not stop the syntax-only compile.
            if word.startswith(('-fsanitize', '-g', '-O', '-Winvalid-pch', '-MD', '-fpch')) or word == entry['file'] \
                    or word in ('-Wall', '-Wextra', '-Werror'):
                continue
            kept.append(word)
        command = [words[0]] + kept
        source = entry['file']
        if '/Unity/' in source:
            with open(source) as f:
                for named in re.findall(r'#include "([^"]+)"', f.read()):
                    flags[os.path.relpath(named, TOP)] = command
        else:
            flags[os.path.relpath(source, TOP)] = command
    return flags


# What reports a list's choice or an edit of its text; a window reaches it
# only through onChoice, onPick and ListChain.
LIST_SIGNALS = re.compile(r'QComboBox::(?:activated|currentIndexChanged|currentTextChanged|textActivated'
                          r'|editTextChanged)'
                          r'|QListWidget::(?:currentRowChanged|currentItemChanged|itemClicked|itemActivated|itemSelectionChanged)'
                          r'|\blineEdit\(\)\s*,\s*&QLineEdit::(?:textEdited|textChanged)'
                          r'|\b(?:onListTextEdited|onEntryChosen)\(')
# What reports an option's change; a window reaches it only through onChosen
# and onChoice. A button of the base class (QAbstractButton) counts as an
# option: the tree names a key's signals by its own class (QPushButton).
OPTION_SIGNALS = re.compile(r'\b(?:QRadioButton|WrappingRadioButton|QAbstractButton)::'
                            r'(?:toggled|clicked|pressed|released)\b'
                            r'|\bQButtonGroup::(?:button|id)(?:Clicked|Pressed|Released|Toggled)\b')
# An option of a form connected by the signal of another class
# (`connect(m_ui->byCount, &QPushButton::clicked, …)` compiles as well).
MEMBER_CONNECTED = re.compile(r'\bconnect\(\s*(?:m_ui->|m_ui\.|ui->|ui\.)(\w+)\s*,'
                              r'\s*&[\w:]+::(?:toggled|clicked|pressed|released)\b')
FORM_OPTION = re.compile(r'<widget class="(?:QRadioButton|WrappingRadioButton)" name="(\w+)"')
# A list's text looked up among its entries by hand, where chosenEntry and
# chosenText (common/ui/lists_ui.h) read it by the program's one rule.
LIST_TEXT_LOOKED_UP = re.compile(r'\bfindText\([^;]*?currentText\(\)')
# A list read by its position's entry (`list->itemText(list->currentIndex())`,
# which a text edited away from the entry does not change), or by comparing
# the text with an entry (`list->currentText() != list->itemText(0)`, which
# an entry's text with a blank at an end fails), where chosenEntry and
# chosenText read the entry the text names.
LIST_ENTRY_BY_HAND = re.compile(r'\bitemText\(\s*[^;()]*?\bcurrentIndex\(\)\s*\)'
                                r'|\bitemText\([^;]*?\)\s*[!=]=\s*[^;]*?\b(?:currentText\(\)|chosenText\(|entryOrTypedText\()'
                                r'|\b(?:currentText\(\)|(?:chosenText|entryOrTypedText)\([^;]*?\))\s*[!=]=\s*[^;]*?\bitemText\(')


# Lists that are no choice, with the reason.
LISTS_NOT_CHOICES = {
    # The help topics: a selection emptied (Ctrl+click) shows the general
    # text, which no choice reports.
    'app/help/help_window.cpp',
}


def form_options(files):
    """The C++ names of the options of the forms of each folder."""
    options = {}
    for path in files:
        if path.endswith('.ui'):
            with open(os.path.join(TOP, path), encoding='utf-8') as f:
                options.setdefault(os.path.dirname(path), set()).update(FORM_OPTION.findall(f.read()))
    return options


def check_lists(files):
    findings = []
    options = form_options(files)
    for path in files:
        if not path.endswith(SOURCE_ENDINGS) or path.split('/')[0] in ('tests', 'bench', 'fuzz', 'tools'):
            continue
        if path.startswith('common/ui/'):
            continue  # the one place that wires them, for every window
        # Comments may name them.
        with open(os.path.join(TOP, path), encoding='utf-8') as f:
            text = code_only(f.read())

        def found(m, what):
            line = text.count('\n', 0, m.start()) + 1
            findings.append(f'{path}:{line}: {what}: {m.group(0)}')

        if path not in LISTS_NOT_CHOICES:
            for m in LIST_SIGNALS.finditer(text):
                found(m, 'a list wired past onChoice/onPick/ListChain')
        for m in OPTION_SIGNALS.finditer(text):
            found(m, 'an option wired past onChosen/onChoice')
        for m in LIST_TEXT_LOOKED_UP.finditer(text):
            found(m, 'a list read past chosenEntry/chosenText')
        for m in LIST_ENTRY_BY_HAND.finditer(text):
            found(m, 'a list read past chosenEntry/chosenText')
        for m in MEMBER_CONNECTED.finditer(text):
            if m.group(1) in options.get(os.path.dirname(path), ()) and not OPTION_SIGNALS.search(m.group(0)):
                found(m, 'an option wired past onChosen/onChoice')
    return findings


# A word of code holding a letter of the Cyrillic block.
CYRILLIC_WORD = re.compile(r'\w*[\u0400-\u04FF]\w*')


def check_identifiers(files):
    findings = []
    for path in files:
        if not path.endswith(SOURCE_ENDINGS):
            continue
        with open(os.path.join(TOP, path), encoding='utf-8') as f:
            text = code_only(f.read())
        for m in CYRILLIC_WORD.finditer(text):
            line = text.count('\n', 0, m.start()) + 1
            findings.append(f'{path}:{line}: an identifier holds a Cyrillic letter: {m.group(0)}')
    return findings


# The folders of the geometry solvers held to rows and inputs by name; their
# windows (*_window.cpp) show rows and inputs by number and are left out.
SOLVER_FOLDERS = ('geometry/figures/', 'geometry/solids/')
# A row or input by a number literal, a numbered variant.
NUMBERED = [
    (re.compile(r'\b(input|setRow|setAngleRow|row|writeInput|text|given|rewrite|fromRow|fromInput|putRows)'
                r'\(\s*\d'), 'a row or input by number'),
    (re.compile(r'\bgiven\s*\[\s*\d'), 'a given input by number'),
    (re.compile(r'\brefuse\((?:[^;()]|\([^;()]*\))*,\s*\d+\s*\)'), 'a refusal focusing an input by number'),
    (re.compile(r'\bcase\s+\d+\s*:'), 'a variant numbered in the order of its caption'),
    (re.compile(r'\bvariant(?:\(\))?\s*(?:(?:==|!=)\s*\d|(?:<=|>=|<|>)\s*[1-9])'), 'a variant by number'),
]

# Places in the solver folders that read an input by number and are no
# solver's: the solids window's computation (solids.cpp) runs no solid while
# the first input is empty, whatever quantity that input holds, before any
# solver and its layout.
NUMBERED_ALLOWED = {
    'geometry/solids/solids.cpp': re.compile(r'\bin\.given\[0\]\.isEmpty\(\)'),
}


# Every engine and window chooses a standard, group, execution, kind or
# variant by its enum, never by the position of its list's entry: a window
# turns a position into the enum once, by a function that checks it against
# the list's entries (washerStandardAt(place)). A list position is a list's
# currentIndex() or currentRow(), chosenEntry(list), a name given one of
# them anywhere in the same folder (a variable, a member, an input's field
# set by a designated initializer: `.side = chosenEntry(…)`), or given such a
# name (`c.pitch = pitch`), a parameter a position is passed to
# (`chooseNutPitch(m_choice, m_ui->pitchList->currentIndex())` makes the
# parameter `pitch` one, and so the engine's `c.pitch`) and a name that says
# it holds a position (place, position, index, pitchIndex, …). Such a
# position compared with a number literal chooses by position (`side == 0`,
# `execution > 0`, `undercut <= 2`), so does a `case 3:` of a switch over
# one, and so does a position declared holding an entry's number (`int
# pitch = 0;`); a check against no entry (`< 0`, `>= 0`, `== -1`) and a
# position declared holding none (`= -1`) are none. The names are followed
# within one top folder (a subject, app/, linecalc/, common/): a window and
# its engine share theirs, and a name of one subject says nothing of the
# same name in another.

# The folders of no engine or window: the tooling around the program.
NOT_PROGRAM = {'tests', 'bench', 'fuzz', 'tools', 'cmake', 'docs'}
LIST_POSITION = (r'(?:\b(?:chosenEntry|entryIndex)\s*\((?:[^()]|\([^()]*\))*\)'
                 r'|(?<!\w)(?:\w+(?:\[[^\]]*\])?(?:\s*\(\s*\))?\s*(?:->|\.)\s*)+current(?:Index|Row)\s*\(\s*\)'
                 r'(?:\s*\.\s*row\s*\(\s*\))?)')
POSITION_WORDS = r'(?:place|position|index|\w+(?:Index|Place|Position))'
# A name given a list position: `name = position`, `name{ position }`,
# `name(position)`, the position perhaps cast to int.
GIVEN_POSITION = re.compile(r'(?:\.|->|\b)(\w+)\s*(?:=(?!=)|[({])\s*(?:int\s*\(\s*)?' + LIST_POSITION
                            + r'\s*\)?\s*[;,)}]')
# A comparison with a number literal that chooses: any but a check against
# no entry. The literal stands after or before the operator.
CHOOSING_AFTER = r'\s*(?:(?:==|!=)\s*(?:\d+|-[02-9]|-\d\d+)|(?:<=|>)\s*-?\d+|(?:<|>=)\s*(?:[1-9]\d*|-\d+))(?![\w.])'
CHOOSING_BEFORE = r'(?<![\w.])(?:(?:\d+|-[02-9]|-\d\d+)\s*(?:==|!=)|-?\d+\s*(?:>=|<)|(?:[1-9]\d*|-\d+)\s*(?:>|<=))(?!=)\s*'
CASE_NUMBER = re.compile(r'\bcase\s+\d+\s*:')
SWITCH = re.compile(r'\bswitch\s*\(')
# A constant of a number literal (`constexpr int kScraping = 18;`): a
# position compared with it is compared with the number.
NUMBER_CONSTANT = re.compile(r'\b(?:(?:inline|static|constexpr|const)\s+)+(?:int|qsizetype|std::size_t|size_t)\s+(\w+)'
                             r'\s*(?:=\s*|\{\s*)(-?\d+)\s*\}?\s*;')
# A function that gives one of such numbers, perhaps chosen by a condition
# (`int firstWithLugs(RingKind kind) { return kind == RingKind::Holes ?
# kFirstHoleWithLugs : kFirstShaftWithLugs; }`): a position compared with
# its call is compared with a number.
RETURNS_ONLY = re.compile(r'\s*return\s+(?:[^;?]*\?\s*)?([\w-]+)\s*(?::\s*([\w-]+)\s*)?;\s*')
# A count of entries: an array's size, a loop's or a range check's end, a
# size compared with it.
COUNT_USE = re.compile(r'\[\s*(k\w+)\s*\]|\bstd::array\s*<[^<>;]*,\s*(k\w+)\s*>'
                       r'|\bfor\s*\([^;()]*;[^;]*<\s*(k\w+)\s*;'
                       r'|<\s*0\s*\|\|\s*[\w.>-]+\s*>=\s*(k\w+)|>=\s*0\s*&&\s*[\w.>-]+\s*<\s*(k\w+)'
                       r'|\bsize\s*\([^;]*\)\s*==\s*(k\w+)')
# A number declared given a list position: `const int choice =
# list->currentIndex();`.
INT_GIVEN_POSITION = re.compile(r'\b(?:int|qsizetype)\s+(\w+)\s*(?:=|\{)\s*' + LIST_POSITION)
WORD = re.compile(r'\w+')
# A file that reads a list position.
LIST_POSITION_WORD = re.compile(r'\b(?:current(?:Index|Row)|chosenEntry|entryIndex)\b')
# Arithmetic that keeps a position (`qMax(place, 1)`): its result is one.
KEEPING_ARITHMETIC = r'(?:qMax|qMin|qBound|std::max|std::min|std::clamp)'
# A constant array of number literals (`constexpr int kShortWallGrades[] =
# {3, 5};`): a position looked up among them is compared with each.
NUMBER_ARRAY = re.compile(r'\b(?:int|qsizetype)\s+(\w+)\s*\[\s*\d*\s*\]\s*=?\s*\{[-\d\s,]*\}\s*;'
                          r'|\bstd::array\s*<\s*(?:int|qsizetype)\s*,[^>]*>\s*(\w+)\s*=?\s*\{[-\d\s,]*\}\s*;')
# A function's declaration or definition: its name and its parameters, each
# a type and a name (a call's arguments are names alone).
FUNCTION_DECLARED = re.compile(r'\b(\w+)\s*\(([^();{}]*)\)\s*(?:const\s*)?(?:override\s*)?[{;]')
PARAMETER = re.compile(r'^[\w:<>\s]+?[\s*&]+(\w+)\s*(?:=.*)?$', re.S)
CALL = re.compile(r'\b(\w+)\s*\(')
# A function or a lambda that only returns what it is given:
# `int kindPlace() const { return m_ui->kind->currentIndex(); }`,
# `const auto place = [this] { return m_ui->list->currentIndex(); };`. Its
# call gives what it returns.
RETURNING = (r'(?:\b(\w+)\s*\([^();{}]*\)\s*(?:const\s*)?(?:noexcept\s*)?(?:override\s*)?'
             r'|\b(\w+)\s*=\s*\[[^\]]*\]\s*(?:\([^()]*\)\s*)?(?:mutable\s*)?)'
             r'(?:->\s*[\w:]+\s*)?\{\s*return\s+(?:int\s*\(\s*)?(?:{0})\s*\)?\s*;\s*\}')
LIST_BEFORE = re.compile(r"\s*QStringList\s+\w+\s*(?:\{[^\n]*\})?\s*;\s*$")


def position_sources(files):
    """The sources of every engine and window, by their top folder."""
    by_folder = {}
    for path in files:
        if '/' in path and path.split('/')[0] not in NOT_PROGRAM and path.endswith(SOURCE_ENDINGS):
            with open(os.path.join(TOP, path), encoding='utf-8') as f:
                by_folder.setdefault(path.split('/')[0], {})[path] = code_only(f.read())
    return by_folder


def functions(texts):
    """Each function's parameter names by its name, per declaration, and
    the bodies of its definitions as (path, start, end)."""
    declared, bodies = {}, {}
    for path, text in texts.items():
        for m in FUNCTION_DECLARED.finditer(text):
            pieces = [p.strip() for p in m.group(2).split(',')] if m.group(2).strip() else []
            names = [PARAMETER.match(p) for p in pieces]
            if not pieces or not all(names):
                continue
            names = tuple(n.group(1) for n in names)
            declared.setdefault(m.group(1), set()).add(names)
            if text[m.end() - 1] == '{':
                depth, i = 0, m.end() - 1
                for i in range(m.end() - 1, len(text)):
                    depth += {'{': 1, '}': -1}.get(text[i], 0)
                    if depth == 0:
                        break
                bodies.setdefault(m.group(1), []).append((path, m.end(), i, names))
    return declared, bodies


def held_by(names):
    """A list position, or a name (perhaps a member) among `names`."""
    if not names:
        return LIST_POSITION
    return (r'(?:' + LIST_POSITION + r'|(?<![\w:])(?:\w+(?:\[[^\]]*\])?\s*(?:->|\.)\s*)*(?:'
            + '|'.join(sorted(names)) + r')\b(?!\s*[(\[]))')


def given_positions(texts, bodies):
    """The names that hold a list position: everywhere, a name given one or
    a member given a name that holds one; within a function's body, a
    parameter one is passed to (bodies: the functions' bodies by name, as
    functions() finds them). Returns the names and, by path, the bodies
    (start, end, names) with their parameters that hold one."""
    given = set()
    for text in texts.values():
        given.update(GIVEN_POSITION.findall(text))
    local = {}
    while True:
        held = held_by(given)
        held_exactly = re.compile(r'(?:int\s*\(\s*)?' + held + r'\s*\)?')
        more, more_local = set(), {}
        for text in texts.values():
            for m in CALL.finditer(text):
                if m.group(1) not in bodies:
                    continue
                for place, (_, argument) in enumerate(arguments(text, m.end() - 1)):
                    if held_exactly.fullmatch(argument.strip()):
                        for path, begin, end, names in bodies[m.group(1)]:
                            if place < len(names):
                                more_local.setdefault((path, begin, end), set()).add(names[place])
        for (path, begin, end), names in more_local.items():
            member_given = re.compile(r'(?:\.|->)(\w+)\s*=(?!=)\s*' + held_by(names) + r'\s*;')
            more.update(member_given.findall(texts[path], begin, end))
        changed = not more <= given or any(not names <= local.get(body, set()) for body, names in more_local.items())
        given |= more
        for body, names in more_local.items():
            local.setdefault(body, set()).update(names)
        if not changed:
            by_path = {}
            for (path, begin, end), names in local.items():
                by_path.setdefault(path, []).append((begin, end, names))
            return given, by_path


def switch_body(text, word):
    """The subject of the switch whose word `word` matched and the span of
    its braces; none where it has no single subject."""
    subject = arguments(text, word.end() - 1)
    if len(subject) != 1:
        return None
    opening = text.find('{', subject[0][0] + len(subject[0][1]))
    depth = 0
    for i in range(opening, len(text)):
        depth += {'{': 1, '}': -1}.get(text[i], 0)
        if depth == 0:
            break
    return subject[0][1], opening, i


def switch_cases(text, begin, end, position):
    """The numbered cases of each switch over a list position between begin
    and end, as match objects; a switch nested in it keeps its own."""
    for word in SWITCH.finditer(text, begin, end):
        body = switch_body(text, word)
        if not body or not re.search(position, body[0]):
            continue
        _, opening, closing = body
        nested = [b[1:] for b in (switch_body(text, n) for n in SWITCH.finditer(text, opening, closing)) if b]
        for case in CASE_NUMBER.finditer(text, opening, closing):
            if not any(s <= case.start() < e for s, e in nested):
                yield case


def position_givers(texts, given):
    """The names of the functions and lambdas that return a list position,
    or a name that holds one, or the call of another such: their calls are
    positions."""
    givers = set()
    while True:
        held = held_by(given)
        if givers:
            held = r'(?:' + held + r'|' + giver_call(givers) + r')'
        returning = re.compile(RETURNING.replace('{0}', held))
        more = {n for text in texts.values() for m in returning.finditer(text) for n in m.groups() if n}
        if more <= givers:
            return givers
        givers |= more


def giver_call(givers):
    """A call of a function or lambda among `givers`, perhaps a member's."""
    return (r'(?<![\w:])(?:\w+(?:\[[^\]]*\])?\s*(?:->|\.)\s*)*(?:' + '|'.join(sorted(givers))
            + r')\s*\((?:[^()]|\([^()]*\))*\)')


def position_comparisons(texts):
    """The comparisons of a list position with a choosing number, written
    out or named, in the texts (path: code) of one folder, its truth tests
    and sums, the numbered cases of a switch over one, the positions looked
    up among numbers and the positions declared holding an entry's number,
    each as (path, line, text, what)."""
    _, bodies = functions(texts)
    given, local = given_positions(texts, bodies)
    givers = position_givers(texts, given)
    # A list position, or the call of a function or lambda that returns one.
    listed = r'(?:' + LIST_POSITION + (r'|' + giver_call(givers) if givers else '') + r')'

    def position_of(names):
        names = r'(?:' + POSITION_WORDS + ''.join('|' + n for n in sorted(names)) + r')'
        # A name not called, not dereferenced (a position is a number, never
        # an optional) and not a type's member of a call (`x.size()`).
        return (r'(?:' + listed + r'|(?<![\w:*])(?:\w+(?:\[[^\]]*\])?\s*(?:->|\.)\s*)*' + names
                + r'\b(?!\s*[(\[]))')

    # The named numbers of the folder, each with the values it may hold (a
    # call of a function that gives named numbers is named by its name and
    # `()`), chosen in as a literal of its value would be: `== kNone` with
    # kNone = -1 is no choice, nor is `< kFirst` with kFirst = 0.
    constants = {}
    for text in texts.values():
        for m in NUMBER_CONSTANT.finditer(text):
            constants.setdefault(m.group(1), set()).add(int(m.group(2)))
    for name, definitions in bodies.items():
        values = set()
        for path, begin, end, _ in definitions:
            m = RETURNS_ONLY.fullmatch(texts[path], begin, end)
            for returned in filter(None, m.groups()) if m else [None]:
                if returned in constants:
                    values |= constants[returned]
                elif returned and re.fullmatch(r'-?\d+', returned):
                    values.add(int(returned))
                else:
                    values = None
                    break
            if values is None:
                break
        if values:
            constants[name + '()'] = values

    def named(table, choosing, words):
        names = sorted(n for n, values in table.items()
                       if n.rstrip('()') in words and any(choosing(v) for v in values))
        plain = [re.escape(n) for n in names if not n.endswith('()')]
        calls = [re.escape(n[:-2]) + r'\s*\((?:[^()]|\([^()]*\))*\)' for n in names if n.endswith('()')]
        return r'(?<![\w.>])(?:' + '|'.join(plain + calls) + r')(?![\w(\[])' if names else None

    # A count of entries is a bound, no entry: `place < kNutGroups` and
    # `place >= kMeshStandards` check a position against no entry. A count
    # sizes an array, ends a loop or a range check, or is a size.
    counts = {n for text in texts.values() for m in COUNT_USE.finditer(text) for n in m.groups() if n}

    # Past a count: as bounds, `<` and `>=` (and `<=` and `>` of one less)
    # choose only with a constant no count.
    entries = {n: values for n, values in constants.items() if n not in counts}

    def choosing_around(words):
        # The comparisons that choose, after a position and before one: with
        # a literal, or with a named number among the text's words.
        equal = named(constants, lambda v: v != -1, words)
        above = named(entries, lambda v: True, words)
        below = named(entries, lambda v: v != 0, words)
        after = [CHOOSING_AFTER] + [r'\s*' + o + r'\s*' + n for o, n in
                                    ((r'(?:==|!=)', equal), (r'(?:<=|>)', above), (r'(?:<|>=)', below)) if n]
        before = [CHOOSING_BEFORE] + [n + r'\s*' + o + r'(?!=)\s*' for o, n in
                                      ((r'(?:==|!=)', equal), (r'(?:>=|<)', below), (r'(?:>|<=)', above)) if n]
        return r'(?:' + '|'.join(after) + r')', r'(?:' + '|'.join(before) + r')'

    def kept(position, text):
        # A position through arithmetic that keeps it, `qMax(place, 1)`, where
        # the text has such arithmetic at all.
        if not re.search(KEEPING_ARITHMETIC, text):
            return position
        inside = r'(?:[^()]|\((?:[^()]|\([^()]*\))*\))*?'
        return r'(?:' + KEEPING_ARITHMETIC + r'\s*\(' + inside + position + inside + r'\)|' + position + r')'

    def compared_with_number(names, text, around):
        position = kept(position_of(names), text)
        return re.compile(r'(?:' + position + around[0] + r'|' + around[1] + position + r')')

    def number_of(text):
        # A list position itself, or a name of the file declared a number
        # given one (`const int choice = list->currentIndex();`), never a
        # member of another: the names of positions may name optionals,
        # pointers and texts elsewhere, which a truth test or a sum does
        # not make a number.
        names = sorted(set(INT_GIVEN_POSITION.findall(text)))
        if not names:
            return listed
        return r'(?:' + listed + r'|(?<![\w.>:])(?:' + '|'.join(names) + r')\b(?!\s*[(\[]))'

    def truth_tested(text):
        # A position tested for truth is compared with 0, the first entry:
        # `!list->currentIndex()`, `place ? a : b`, `if (place)`,
        # `place && …`.
        position = kept(number_of(text), text) + r'(?!\s*(?:\.|->)\s*\w)'
        return re.compile(r'(?:(?<![!=<>])!\s*' + position + r'|' + position + r'\s*(?:\?(?![?.])|&&|\|\|)'
                          + r'|\b(?:if|while)\s*\(\s*' + position + r'\s*\)'
                          + r'|(?:&&|\|\|)\s*' + position + r'\s*(?=[);]))')

    def counted(text):
        # A position counted as a number: added to, taken from, multiplied
        # or divided with another (`kind.first + list->currentIndex()`).
        position = number_of(text)
        return re.compile(r'(?:(?<![-+])(?:[+*/%]|-(?![->=]))\s*' + position + r'(?!\s*(?:\.|->)\s*\w)'
                          + r'|' + position + r'\s*(?:[*/%]|\+(?![+=])|-(?![->=]))(?!=))')

    # A member that holds a position, declared holding an entry's number;
    # one declared after the list of entries it points into (`QStringList
    # sizes; int size = 0;`) is the first entry of a list the engine fills.
    declared = re.compile(r'\b(?:int|qsizetype)\s+(?:' + '|'.join(sorted(given) or ['$^']) + r')\s*(?:=\s*|\{\s*)'
                          r'(?:\d+|-[02-9]|-\d\d+)\s*\}?\s*;')
    arrays = {n for text in texts.values() for m in NUMBER_ARRAY.finditer(text) for n in m.groups() if n}
    among = re.compile(r'\b(?:' + '|'.join(sorted(arrays) or ['$^']) + r')\b')
    for path, text in texts.items():
        found = set()
        spans = [(0, len(text), given)] + [(b, e, given | n) for b, e, n in local.get(path, [])]
        around = choosing_around(set(WORD.findall(text)))
        for begin, end, names in spans:
            position = position_of(names)
            held = re.compile(r'(?:int\s*\(\s*)?' + position + r'\s*\)?')
            hits = [(m, 'a list position compared with a number')
                    for m in compared_with_number(names, text, around).finditer(text, begin, end)]
            # Truth tests and sums of a list position itself, once over the
            # whole file (its first span) where it reads one. A position an
            # operator stands before (`box->currentIndex() != entry || …`)
            # is an operand, not tested itself.
            if begin == 0 and LIST_POSITION_WORD.search(text):
                hits += [(m, 'a list position tested for truth (compared with its first entry)')
                         for m in truth_tested(text).finditer(text)
                         if m.group(0)[0] in '!&|iw' or text[:m.start()].rstrip()[-1:] not in set('=<>+-*/%')]
                hits += [(m, 'a list position counted as a number') for m in counted(text).finditer(text)]
            hits += [(m, 'a list position numbered in a case') for m in switch_cases(text, begin, end, position)]
            for call in CALL.finditer(text, begin, end):
                pieces = [p.strip() for _, p in arguments(text, call.end() - 1)]
                if any(held.fullmatch(p) for p in pieces) and any(among.search(p) for p in pieces):
                    hits.append((call, 'a list position looked up among numbers'))
            for m, what in hits:
                if m.start() not in found:
                    found.add(m.start())
                    yield path, text.count('\n', 0, m.start()) + 1, m.group(0).strip(), what
        for m in declared.finditer(text):
            before = text[text.rfind('\n', 0, text.rfind('\n', 0, m.start())) + 1:m.start()]
            if not LIST_BEFORE.match(before) and m.start() not in found:
                found.add(m.start())
                yield (path, text.count('\n', 0, m.start()) + 1, m.group(0).strip(),
                       'a list position declared holding an entry\'s number')


def check_positions(files):
    findings = []
    for texts in position_sources(files).values():
        for path, line, found, what in position_comparisons(texts):
            findings.append(f'{path}:{line}: {what}: {found[:60]}')
    return sorted(findings)


def check_solvers(files):
    findings = check_positions(files)
    for path in files:
        if not path.startswith(SOLVER_FOLDERS) or not path.endswith(SOURCE_ENDINGS):
            continue
        if re.search(r'_window\.(cpp|h)$', path):
            continue
        with open(os.path.join(TOP, path), encoding='utf-8') as f:
            text = code_only(f.read())
        allowed = NUMBERED_ALLOWED.get(path)
        lines = text.split('\n')
        for pattern, what in NUMBERED:
            for m in pattern.finditer(text):
                line = text.count('\n', 0, m.start()) + 1
                if allowed and allowed.search(lines[line - 1]):
                    continue
                findings.append(f'{path}:{line}: {what}: {m.group(0).strip()[:60]}')
    return findings


# A size of pixels written out: a QSize built of number literals, in a call
# or a declaration, with parentheses or braces.
PIXEL_SIZE = re.compile(r'\bQSizeF?\s*(?:\w+\s*)?[({]\s*-?\d[\d.]*\s*,\s*-?\d[\d.]*\s*[)}]')
# A size of pixels assigned in braces: `QSize kSize = { 46, 38 }`.
PIXEL_SIZE_ASSIGNED = re.compile(r'\bQSizeF?\s+\w+\s*=\s*\{\s*-?\d[\d.]*\s*,\s*-?\d[\d.]*\s*\}')
# A size of pixels in braces given to a function that takes a size:
# `setKeyPicture(key, name, { 22, 22 })`, `picture(name, { 194, 180 })`.
BRACED_PAIR = re.compile(r'\{\s*-?\d[\d.]*\s*,\s*-?\d[\d.]*\s*\}')
# Qt's functions that take the size of a picture or a control.
QT_SIZE_TAKERS = {'setIconSize', 'setFixedSize', 'resize', 'setMinimumSize', 'setMaximumSize', 'setBaseSize',
                  'setSizeIncrement', 'scaled', 'pixmap', 'QPixmap', 'QImage', 'setGridSize', 'setSize'}
# A declaration whose parameters take a size: `QPixmap picture(const
# QString& resource, QSize size)`.
SIZE_PARAMETER = re.compile(r'\b(\w+)\s*\(([^();{}]*\bQSizeF?\b[^();{}]*)\)')
# An icon's size set by hand, past setKeyPicture.
ICON_SIZE = re.compile(r'\bsetIconSize\s*\(')
# The helper that sets icon sizes (setKeyPicture).
PICTURE_HELPERS = 'common/ui/pictures_ui.cpp'


def size_takers(files):
    """The functions of the tree and of Qt that take a size."""
    names = set(QT_SIZE_TAKERS)
    for path in files:
        if not path.endswith(SOURCE_ENDINGS) or path.split('/')[0] in ('tests', 'bench', 'fuzz', 'tools'):
            continue
        with open(os.path.join(TOP, path), encoding='utf-8') as f:
            text = code_only(f.read())
        names.update(m.group(1) for m in SIZE_PARAMETER.finditer(text))
    return names


def arguments(text, start):
    """The top-level arguments of the call whose parenthesis opens at start,
    each as (offset, text)."""
    depth = 0
    begin = start + 1
    found = []
    for i in range(start, len(text)):
        c = text[i]
        if c in '([{':
            depth += 1
        elif c in ')]}':
            depth -= 1
            if depth == 0:
                found.append((begin, text[begin:i]))
                return found
        elif c == ',' and depth == 1:
            found.append((begin, text[begin:i]))
            begin = i + 1
    return found


def braced_sizes(text, takers):
    """Each size of pixels in braces given to a function that takes a size,
    as (offset, text)."""
    call = re.compile(r'\b(' + '|'.join(sorted(map(re.escape, takers))) + r')\s*\(')
    found = []
    for m in call.finditer(text):
        for offset, argument in arguments(text, m.end() - 1):
            if BRACED_PAIR.fullmatch(argument.strip()):
                found.append((offset, f'{m.group(1)}(… {argument.strip()} …)'))
    return found


def check_pictures(files):
    findings = []
    takers = size_takers(files)
    pixels = 'a picture size in pixels written out (a box\'s size or twSize)'
    for path in files:
        if not path.endswith(SOURCE_ENDINGS) or path.split('/')[0] in ('tests', 'bench', 'fuzz', 'tools'):
            continue
        with open(os.path.join(TOP, path), encoding='utf-8') as f:
            text = code_only(f.read())
        patterns = [(PIXEL_SIZE, pixels), (PIXEL_SIZE_ASSIGNED, pixels)]
        if path != PICTURE_HELPERS:
            patterns.append((ICON_SIZE, 'an icon size set past setKeyPicture'))
        found = [(m.start(), what, m.group(0)) for pattern, what in patterns for m in pattern.finditer(text)]
        found += [(offset, pixels, call) for offset, call in braced_sizes(text, takers)]
        for offset, what, shown in sorted(found):
            line = text.count('\n', 0, offset) + 1
            findings.append(f'{path}:{line}: {what}: {shown}')
    return findings


RECORD = os.path.join(TOP, 'tools', 'compiled-alone.txt')
# Flags that change neither what a file declares nor whether it compiles:
# the sanitizers' code generation.
CODE_ONLY_FLAGS = ('-fno-omit-frame-pointer', '-fno-sanitize')
QUOTED_INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)


# GCC's compile on its own: every warning an error, optimised as
# tools/run-program.sh builds the program (RelWithDebInfo: -O2 and NDEBUG,
# and Qt's QT_NO_DEBUG outside a Debug build; the debug information left
# out), since some of GCC's warnings come from its optimiser and a
# syntax-only pass never shows them (-Wmaybe-uninitialized,
# -Warray-bounds, -Wstringop-overflow, -Wdangling-pointer …). The code goes
# to assembler text thrown away: no assembler, no object file. GCC warns of
# a `#pragma once` in the main file whatever the language, so a header is
# compiled as the one include of an empty unit.
GCC = 'g++'
GCC_WARNINGS = ['-Wall', '-Wextra', '-Werror']
GCC_PROGRAM_BUILD = ['-O2', '-DNDEBUG', '-DQT_NO_DEBUG']


def gcc_command(path, flags, gcc):
    """GCC's optimising command for a file, given the build's flags for it."""
    checked = os.path.join(TOP, path)
    unit = ['-x', 'c++', '-include', checked, os.devnull] if path.endswith('.h') else [checked]
    return [gcc] + flags[1:] + GCC_PROGRAM_BUILD + GCC_WARNINGS + ['-S', '-o', os.devnull] + unit


def alone_commands(files, build, gcc):
    """Each source and header to check, with its command: a syntax-only one
    with the build's compiler and, where `gcc` names GCC, GCC's optimising
    one."""
    flags = library_flags(build)
    work = []
    for path in files:
        if not path.endswith(SOURCE_ENDINGS) or path.startswith('fuzz/') or path.endswith('_pch.h'):
            continue  # a precompiled header is compiled as one by the build
        command = flags.get(path) or flags.get(path[:-2] + '.cpp' if path.endswith('.h') else path)
        if command is None and path.endswith('.h'):
            # A header takes the flags of a source beside it, else of any
            # source of its folder or the folders above it.
            folder = os.path.dirname(path)
            while command is None:
                beside = [s for s in flags if os.path.dirname(s) == folder]
                if beside:
                    # A widget library's flags cover a header of either kind.
                    command = flags[max(sorted(beside), key=lambda s: any('QtWidgets' in w for w in flags[s]))]
                elif not folder:
                    break
                folder = os.path.dirname(folder)
        if command is None:
            continue  # not built in this configuration
        command = [w for w in command if not w.startswith(CODE_ONLY_FLAGS)]
        language = ['-x', 'c++-header'] if path.endswith('.h') else []
        work.append((path, command + ['-fsyntax-only', '-Wno-pragma-once-outside-header'] + language
                     + [os.path.join(TOP, path)]))
        if gcc:
            work.append((path, gcc_command(path, command, gcc)))
    return work


class AloneKeys:
    """The key of a file's compile on its own: a hash of all it reads."""

    def __init__(self, files, build):
        self.build = build
        self.texts = {}
        self.reached_from = {}
        # A generated form header ui_<name>.h comes from the form <name>.ui.
        self.forms = {os.path.basename(f)[:-3]: f for f in files if f.endswith('.ui')}
        self.toolchain = {}

    def text(self, path):
        if path not in self.texts:
            with open(os.path.join(TOP, path), 'rb') as f:
                self.texts[path] = f.read()
        return self.texts[path]

    def resolve(self, name, including):
        """The tree's file that an include of `name` in `including` reads,
        or a name standing for a generated one."""
        for candidate in (os.path.join(os.path.dirname(including), name), name):
            candidate = os.path.normpath(candidate)
            if os.path.isfile(os.path.join(TOP, candidate)):
                return candidate
        base = os.path.basename(name)
        if base.startswith('ui_') and base.endswith('.h') and base[3:-2] in self.forms:
            return self.forms[base[3:-2]]
        # The control readers <subject>_readers.h come from the form
        # <subject>_window.ui (tools/form_readers.py).
        if base.endswith('_readers.h') and base[:-len('_readers.h')] + '_window' in self.forms:
            return self.forms[base[:-len('_readers.h')] + '_window']
        return None  # generated from the including file itself (.moc) or by the build

    def reached(self, path):
        """The files of the tree that `path` includes, at any depth, by its
        quoted includes (conditions ignored: a header named counts)."""
        seen, todo = set(), [path]
        while todo:
            current = todo.pop()
            if current in seen:
                continue
            seen.add(current)
            if current.endswith('.ui'):
                continue
            text = self.text(current).decode('utf-8', 'replace')
            for name in QUOTED_INCLUDE.findall(text):
                found = self.resolve(name, current)
                if found:
                    todo.append(found)
        return sorted(seen)

    def identity(self, command):
        """The compiler's version and Qt's, as the command finds them."""
        compiler = command[0]
        qt_core = next((w for w in command if w.endswith('/QtCore')), None)
        if (compiler, qt_core) not in self.toolchain:
            version = subprocess.run([compiler, '--version'], capture_output=True, text=True).stdout
            qt = b''
            if qt_core:
                for header in ('qtcoreversion.h', 'qconfig.h'):
                    with open(os.path.join(qt_core, header), 'rb') as f:
                        qt += f.read()
            self.toolchain[(compiler, qt_core)] = version.encode() + qt
        return self.toolchain[(compiler, qt_core)]

    def key(self, path, command):
        import hashlib
        digest = hashlib.sha256()
        digest.update(self.identity(command))
        for word in command[1:]:
            digest.update(word.replace(self.build, '<build>').replace(TOP, '<top>').encode() + b'\0')
        for reached in self.reached(path):
            digest.update(reached.encode() + b'\0' + self.text(reached) + b'\0')
        return digest.hexdigest()[:24]


def read_record():
    try:
        with open(RECORD) as f:
            return {line.split()[0] for line in f if line.strip() and not line.startswith('#')}
    except FileNotFoundError:
        return set()


def compiler_name(command):
    return os.path.basename(command[0])


def check_alone(files, build, jobs, record=False):
    gcc = shutil.which(GCC)
    findings = [] if gcc else [f'{GCC}: not found: no file is seen to compile on its own under GCC '
                               f'(tools/install-deps.sh installs it)']
    work = alone_commands(files, build, gcc)
    keys = AloneKeys(files, build)
    keyed = [(path, command, keys.key(path, command)) for path, command in work]
    known = read_record()
    to_compile = [item for item in keyed if item[2] not in known]

    failed = set()

    def run(item):
        path, command, key = item
        done = subprocess.run(command, cwd=build, capture_output=True, text=True)
        if done.returncode != 0:
            failed.add(key)
            first = next((l for l in done.stderr.splitlines() if 'error' in l), done.stderr.strip()[:300])
            return f'{path}: does not compile on its own under {compiler_name(command)}: {first}'
        return None

    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        findings += [r for r in pool.map(run, to_compile) if r]
    counts = {}
    for _, command, key in keyed:
        total, compiled = counts.get(compiler_name(command), (0, 0))
        counts[compiler_name(command)] = (total + 1, compiled + (key not in known))
    print('compiled on its own: ' + ', '.join(
        f'{compiled} of {total} files with {name} ({total - compiled} unchanged since they last did)'
        for name, (total, compiled) in counts.items()))
    if record:
        # A file that failed is left out, so that the next run compiles it
        # again; every other key stands for a compile that passed.
        with open(RECORD, 'w') as f:
            f.write('# Written by tools/check-tree.py alone --record: the key of each file that\n'
                    '# compiled on its own, then its path and the compiler.\n')
            for path, command, key in sorted(keyed, key=lambda item: (item[0], compiler_name(item[1]))):
                if key not in failed:
                    f.write(f'{key} {path} {compiler_name(command)}\n')
    return findings


OBJECT_LINE = re.compile(r'^build ([^:|]+\.o): \S+ (\S+)(.*)$')
UNITY_INCLUDE = re.compile(r'^#include "([^"]+)"', re.M)


def check_forms(files, build):
    """Every window source's object lists its form among its dependencies."""
    depends_of = {}
    ninja_file = os.path.join(build, 'build.ninja')
    if not os.path.exists(ninja_file):
        return [f'{ninja_file}: missing: the forms check needs a build folder configured with Ninja']
    with open(ninja_file, encoding='utf-8') as f:
        for line in f:
            m = OBJECT_LINE.match(line)
            if not m:
                continue
            source, rest = m.group(2), m.group(3)
            compiled = [source]
            if '/Unity/unity_' in source and os.path.exists(source):
                with open(source, encoding='utf-8') as unity:
                    compiled = UNITY_INCLUDE.findall(unity.read())
            for path in compiled:
                depends_of[os.path.relpath(path, TOP)] = rest
    findings = []
    for form in files:
        if not form.endswith('.ui'):
            continue
        source = form[:-3] + '.cpp'
        if source not in depends_of:
            continue  # a form with no window source of its own is read by none
        if os.path.join(TOP, form) not in depends_of[source].split():
            findings.append(f'{source}: its object does not depend on {form}: an edited form '
                            f'would reach the window only on the build after')
    return findings


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('checks', nargs='*',
                        default=['paths', 'includes', 'lists', 'identifiers', 'solvers', 'pictures', 'forms',
                                 'alone'])
    parser.add_argument('--build', default=os.path.join(TOP, 'build'))
    parser.add_argument('--jobs', type=int, default=os.cpu_count() or 2)
    parser.add_argument('--record', action='store_true',
                        help='write tools/compiled-alone.txt: the keys of the files that compiled on their own')
    args = parser.parse_args()
    files = tracked_files()
    findings = []
    if 'paths' in args.checks:
        findings += check_paths(files)
    if 'includes' in args.checks:
        findings += check_includes(files)
    if 'lists' in args.checks:
        findings += check_lists(files)
    if 'identifiers' in args.checks:
        findings += check_identifiers(files)
    if 'solvers' in args.checks:
        findings += check_solvers(files)
    if 'pictures' in args.checks:
        findings += check_pictures(files)
    if 'forms' in args.checks:
        findings += check_forms(files, os.path.abspath(args.build))
    if 'alone' in args.checks:
        findings += check_alone(files, os.path.abspath(args.build), args.jobs, args.record)
    for line in findings:
        print(line)
    print(f'tree checks ({", ".join(args.checks)}): {len(findings)} findings')
    return 1 if findings else 0


if __name__ == '__main__':
    sys.exit(main())
