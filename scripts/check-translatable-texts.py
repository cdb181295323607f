#!/usr/bin/env python3
"""Fails when the program hands translate() or tr() a text that lupdate cannot see.

lupdate takes a text into the catalogues only where it is written as a literal inside tr(), translate() or a
QT_TRANSLATE_NOOP/QT_TR_NOOP mark, and only from a call whose arguments its parser can follow. A text passed to
translate() through a variable or a helper's parameter is looked up at run time but is in no catalogue, so it shows
in English under every language. Allowed are a literal that lupdate takes in, and an entry of a table in the same
file whose entries are all marked with QT_TRANSLATE_NOOP/QT_TR_NOOP in the context the call translates in.

    scripts/check-translatable-texts.py LUPDATE SOURCE_FOLDER...
    scripts/check-translatable-texts.py LUPDATE --fixture FILE
        checks the check: it must name exactly the lines of FILE that end in the comment "// reported"
"""

import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
from pathlib import Path

CALL = re.compile(r'(?<![\w.>])(?:(\w+)\s*::\s*)?(tr|translate)\s*\(')
NOOP = re.compile(r'\bQT_(?:TRANSLATE|TR)(?:_N)?_NOOP\d?\s*\(([^()]*)\)')
LITERAL = re.compile(r'"#(\d+)"')
ONLY_LITERALS = re.compile(r'^(?:"#\d+"\s*)+$')
# A member function's definition at the start of a line names the class whose tr() it calls.
DEFINITION = re.compile(r'^[\w:<>,*& ]*?\b(\w+)::~?\w+\s*\(', re.M)


def tokenize(text):
    """Blanks comments and puts a numbered placeholder for each string literal; keeps the line breaks."""
    out, literals, i, n = [], [], 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith('//', i):
            end = text.find('\n', i)
            i = n if end < 0 else end
        elif text.startswith('/*', i):
            end = text.find('*/', i + 2)
            end = n if end < 0 else end + 2
            out.append('\n' * text.count('\n', i, end))
            i = end
        elif c in '"\'':
            j, value = i + 1, []
            while j < n and text[j] != c:
                if text[j] == '\\':
                    value.append(text[j:j + 2])
                    j += 2
                else:
                    value.append(text[j])
                    j += 1
            if c == '"':
                out.append('"#%d"' % len(literals))
                literals.append(''.join(value))
            else:
                out.append("' '")
            i = j + 1
        else:
            out.append(c)
            i += 1
    return ''.join(out), literals


def arguments(code, start):
    """The top-level arguments of the call whose opening parenthesis precedes start."""
    args, depth, begin = [], 0, start
    for i in range(start, len(code)):
        c = code[i]
        if c in '([{':
            depth += 1
        elif c in ')]}':
            if depth == 0:
                args.append(code[begin:i].strip())
                return args
            depth -= 1
        elif c == ',' and depth == 0:
            args.append(code[begin:i].strip())
            begin = i + 1
    return args


def marked_table(code, literals, name):
    """The contexts of a table's QT_TRANSLATE_NOOP marks when every entry of the table is marked, else None."""
    match = re.search(r'\b%s\s*(?:\[[^\]]*\]\s*)*=?\s*\{' % re.escape(name), code)
    if not match:
        return None
    body = arguments(code, match.end())
    body = ','.join(body)
    marks = NOOP.findall(body)
    if not marks or LITERAL.search(NOOP.sub('', body)):
        return None
    contexts = set()
    for mark in marks:
        parts = [part.strip() for part in mark.split(',')]
        context = LITERAL.fullmatch(parts[0]) if len(parts) > 1 else None
        contexts.add(literals[int(context.group(1))] if context else None)
    return contexts


ESCAPES = {'n': '\n', 't': '\t', 'r': '\r', '"': '"', "'": "'", '\\': '\\', '?': '?'}


def literal_text(argument, literals):
    """The text of one or more adjacent string literals, as the compiler joins them."""
    raw = ''.join(literals[int(number)] for number in LITERAL.findall(argument))
    return re.sub(r'\\(.)', lambda m: ESCAPES.get(m.group(1), m.group(0)), raw)


def read_catalogue(path):
    """The texts of a catalogue, by context."""
    texts = {}
    for context in ElementTree.parse(path).getroot().iter('context'):
        texts[context.findtext('name')] = {message.findtext('source') for message in context.iter('message')}
    return texts


def problems(path, catalogue=None):
    """What is wrong with the calls in one file; with a catalogue lupdate just wrote, also each literal text
    that lupdate did not take in, such as one in a call whose arguments its parser cannot follow."""
    code, literals = tokenize(path.read_text(encoding='utf-8'))
    for call in CALL.finditer(code):
        qualifier, function = call.group(1), call.group(2)
        args = arguments(code, call.end())
        if args and (args[0].startswith('const ') or args[0].startswith('char ')):
            continue  # a declaration, not a call
        line = code.count('\n', 0, call.start()) + 1
        if function == 'translate':
            if qualifier not in (None, 'QCoreApplication', 'QGuiApplication', 'QApplication') or len(args) < 2:
                continue  # another class's translate(), such as a painter's
            if not ONLY_LITERALS.match(args[0]):
                yield '%s:%d: translate() is given the context "%s", which lupdate cannot see; write it as a ' \
                      'literal in the call' % (path, line, args[0])
                continue
            context = literal_text(args[0], literals)
            text = args[1]
        else:
            if not args:
                continue
            text = args[0]
            definitions = DEFINITION.findall(code, 0, call.start())
            context = qualifier or (definitions[-1] if definitions else None)
        if ONLY_LITERALS.match(text):
            if catalogue is not None:
                source = literal_text(text, literals)
                held = catalogue.get(context, set()) if function == 'translate' else set().union(*catalogue.values())
                if source not in held:
                    yield '%s:%d: lupdate does not take in "%s" from this %s() call; write the call so that it can ' \
                          'read it (lupdate does not follow a cast among the arguments)' % (path, line, source, function)
            continue
        table = re.match(r'(\w+)\s*\[', text)
        contexts = marked_table(code, literals, table.group(1)) if table else None
        if contexts is None:
            yield '%s:%d: %s() is given "%s", which lupdate cannot see; write the text as a literal in the call, ' \
                  'or take it from a table of QT_TRANSLATE_NOOP marks' % (path, line, function, text)
        elif context and contexts - {None, context}:
            yield '%s:%d: %s() translates in the context %s, but the marks of %s are in %s' % (
                path, line, function, context, table.group(1), ', '.join(sorted(contexts - {None})))


def catalogue_of(lupdate, sources):
    """What lupdate takes in from the sources, by context."""
    with tempfile.TemporaryDirectory() as scratch:
        ts = Path(scratch) / 'texts.ts'
        subprocess.run([lupdate, '-silent', '-locations', 'none', *map(str, sources), '-ts', str(ts)], check=True)
        return read_catalogue(ts)


def check_fixture(lupdate, path):
    lines = path.read_text(encoding='utf-8').splitlines()
    expected = {number for number, line in enumerate(lines, 1) if line.rstrip().endswith('// reported')}
    found = {}
    for problem in problems(path, catalogue_of(lupdate, [path])):
        found.setdefault(int(problem.split(':')[1]), problem)
    for number in sorted(expected - found.keys()):
        print('%s:%d: not reported: %s' % (path, number, lines[number - 1].strip()))
    for number in sorted(found.keys() - expected):
        print('reported wrongly: ' + found[number])
    return 0 if expected and found.keys() == expected else 1


def check_folders(lupdate, folders):
    catalogue = catalogue_of(lupdate, folders)
    found = [problem for folder in folders for path in sorted(Path(folder).rglob('*'))
             if path.suffix in ('.cpp', '.h') for problem in problems(path, catalogue)]
    for problem in found:
        print(problem)
    return 1 if found else 0


if __name__ == '__main__':
    arguments_given = sys.argv[1:]
    if len(arguments_given) < 2:
        sys.exit(__doc__)
    if arguments_given[1] == '--fixture':
        sys.exit(check_fixture(arguments_given[0], Path(arguments_given[2])))
    sys.exit(check_folders(arguments_given[0], arguments_given[1:]))
