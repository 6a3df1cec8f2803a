#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
# SPDX-License-Identifier: MIT

"""Gives every file of the project that lacks one its licence header: the two
lines REUSE reads, in the file's own comment style, at its top (after a "#!"
line, a Python coding line or an XML declaration). Files that cannot carry a
comment are named in .reuse/dep5 instead and left alone.

    python3 scripts/licence-headers.py           # every file git knows of
    python3 scripts/licence-headers.py FILE...   # just these

Prints each file it changes; exits 1, naming them, when a file has a type it
does not know how to comment (then add the lines by hand, or the file to
.reuse/dep5).
"""
import fnmatch
import os
import re
import subprocess
import sys

# Spelt in two halves, so that the REUSE tool does not take them for this
# file's own lines.
HOLDER = 'SPDX-' + 'FileCopyrightText: 2026 The Orvane and Kestrin developers'
LICENCE = 'SPDX-' + 'License-Identifier: MIT'
TAG = 'SPDX-' + 'License-Identifier:'

# Comment styles: (line start, line end, blank line after the header).
SLASHES = ('// ', '', True)
HASH = ('# ', '', True)
XML = ('<!-- ', ' -->', True)
ROFF = ('.\\" ', '', False)  # a blank line would show in the manual page

BY_SUFFIX = {
    '.cpp': SLASHES, '.h': SLASHES, '.c': SLASHES, '.hpp': SLASHES,
    '.sh': HASH, '.py': HASH, '.cmake': HASH, '.desktop': HASH, '.dict': HASH,
    '.supp': HASH, '.toml': HASH, '.yml': HASH, '.yaml': HASH, '.ini': HASH, '.cfg': HASH,
    '.ui': XML, '.xml': XML, '.qrc': XML, '.svg': XML, '.md': XML,
    '.1': ROFF, '.5': ROFF, '.7': ROFF, '.8': ROFF,
}
BY_NAME = {
    'CMakeLists.txt': HASH, '.gitignore': HASH, '.clang-format': HASH, 'kdeglobals': HASH,
}


def style_of(path, first_line):
    name = os.path.basename(path)
    if name in BY_NAME:
        return BY_NAME[name]
    if name.endswith('.in'):
        name = name[:-3]
    suffix = os.path.splitext(name)[1]
    if suffix in BY_SUFFIX:
        return BY_SUFFIX[suffix]
    if first_line.startswith('#!'):
        return HASH
    return None


def dep5_patterns(top):
    try:
        text = open(os.path.join(top, '.reuse/dep5'), encoding='utf-8').read()
    except OSError:
        return []
    patterns, in_files = [], False
    for line in text.splitlines():
        if line.startswith('Files:'):
            in_files = True
            patterns += line[len('Files:'):].split()
        elif in_files and line.startswith(' '):
            patterns += line.split()
        else:
            in_files = False
    return patterns


def with_header(text, style):
    start, end, blank = style
    newline = '\r\n' if '\r\n' in text.split('\n', 1)[0] + '\n' else '\n'
    lines = text.splitlines(keepends=True)
    at = 0
    if lines and (lines[0].startswith('#!') or lines[0].startswith('<?xml')):
        at = 1
        if style is HASH and len(lines) > 1 and re.match(r'#.*coding[:=]', lines[1]):
            at = 2
    header = [start + HOLDER + end + newline, start + LICENCE + end + newline]
    if blank and at < len(lines) and lines[at].strip():
        header.append(newline)
    return ''.join(lines[:at] + header + lines[at:])


def main():
    top = subprocess.run(['git', 'rev-parse', '--show-toplevel'], check=True, capture_output=True,
                         text=True).stdout.strip()
    if len(sys.argv) > 1:
        files = [os.path.relpath(os.path.abspath(f), top) for f in sys.argv[1:]]
    else:
        files = subprocess.run(['git', '-C', top, 'ls-files', '--cached', '--others', '--exclude-standard'],
                               check=True, capture_output=True, text=True).stdout.splitlines()
    skipped = dep5_patterns(top)
    unknown = []
    for path in sorted(files):
        full = os.path.join(top, path)
        name = os.path.basename(path)
        if (not os.path.isfile(full) or os.path.islink(full) or path.startswith(('LICENSES/', '.reuse/'))
                or name.startswith(('LICENSE', 'COPYING')) or any(fnmatch.fnmatchcase(path, p) for p in skipped)):
            continue
        raw = open(full, 'rb').read()
        try:
            text = raw.decode('utf-8')
        except UnicodeDecodeError:
            unknown.append(path + ' (not UTF-8)')
            continue
        if TAG in text[:4096]:  # as far as the tool reads
            continue
        style = style_of(path, text.split('\n', 1)[0])
        if style is None:
            unknown.append(path)
            continue
        with open(full, 'w', encoding='utf-8', newline='') as out:
            out.write(with_header(text, style))
        print('licence header added:', path)
    if unknown:
        print('no comment style known for these; add the two lines by hand or the file to .reuse/dep5:',
              *unknown, sep='\n  ', file=sys.stderr)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
