#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
# SPDX-License-Identifier: MIT

"""Puts together, in ROOT, the Debian root a new machine would have after
installing DEBs without their recommendations, from what this machine has
installed: the base system (the essential and required packages) and every
package DEBs depend on, followed through Depends and Pre-Depends only. Each
package brings its files and its record in the package database, so dpkg and
apt in ROOT see exactly those packages installed.

    host-root.py ROOT DEB...

Nothing is fetched: a dependency this machine lacks is an error. What
maintainer scripts would have made (caches, alternatives) is not there, which
makes the root, if anything, barer than an installed one.
"""
import os
import re
import shutil
import stat
import subprocess
import sys


def installed():
    """Installed packages: name -> record, and what each virtual name maps to."""
    fmt = '${binary:Package}\\t${Package}\\t${db:Status-Abbrev}\\t${Essential}\\t${Priority}\\t' \
          '${Provides}\\t${Pre-Depends}\\t${Depends}\\n'
    out = subprocess.run(['dpkg-query', '-W', '-f', fmt], check=True, capture_output=True, text=True).stdout
    packages, provides = {}, {}
    for line in out.splitlines():
        binary, name, status, essential, priority, prov, predeps, deps = line.split('\t')
        if not status.startswith('ii'):
            continue
        record = {'binary': binary, 'base': essential == 'yes' or priority == 'required',
                  'depends': ', '.join(d for d in (predeps, deps) if d)}
        packages.setdefault(name, []).append(record)
        for virtual in names(prov):
            provides.setdefault(virtual, []).append(name)
    return packages, provides


def names(field):
    """The package names of a comma-separated field, qualifiers and versions dropped."""
    return [m.group(1) for m in (re.match(r'\s*([^\s(:\[]+)', p) for p in field.split(',')) if m]


def resolve(dependency, packages, provides):
    """The installed packages that meet one dependency "a (>= 1) | b", first that is there."""
    for alternative in dependency.split('|'):
        for name in names(alternative):
            if name in packages:
                return [name]
            if name in provides:
                return provides[name][:1]
    return None


def closure(debs, packages, provides):
    wanted = [name for name, records in packages.items() if any(r['base'] for r in records)]
    missing = []
    for deb in debs:
        depends = subprocess.run(['dpkg-deb', '-f', deb, 'Pre-Depends', 'Depends'], check=True,
                                 capture_output=True, text=True).stdout
        depends = ', '.join(line.split(':', 1)[1] for line in depends.splitlines() if ':' in line)
        for dependency in filter(str.strip, depends.split(',')):
            found = resolve(dependency, packages, provides)
            if found is None:
                missing.append(dependency.strip())
            else:
                wanted += found
    if missing:
        sys.exit('host-root: not installed on this machine: ' + ', '.join(missing))
    seen = set()
    while wanted:
        name = wanted.pop()
        if name in seen:
            continue
        seen.add(name)
        for record in packages[name]:
            for dependency in filter(str.strip, record['depends'].split(',')):
                wanted += resolve(dependency, packages, provides) or []
    return sorted(record['binary'] for name in seen for record in packages[name])


def copy_entry(path, root):
    """Copies one file or symbolic link (not a directory's contents) under root."""
    info = os.lstat(path)
    target = root + path
    if stat.S_ISDIR(info.st_mode):
        os.makedirs(target, exist_ok=True)
        os.chmod(target, stat.S_IMODE(info.st_mode))
        return
    os.makedirs(os.path.dirname(target), exist_ok=True)
    if os.path.lexists(target):
        return
    if stat.S_ISLNK(info.st_mode):
        os.symlink(os.readlink(path), target)
    else:
        shutil.copy2(path, target)


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    root, debs = os.path.abspath(sys.argv[1]), sys.argv[2:]
    packages, provides = installed()
    chosen = closure(debs, packages, provides)
    os.makedirs(root, exist_ok=True)
    # The merged /usr: /bin, /lib, /sbin and the like are links, as on this machine.
    for entry in os.listdir('/'):
        if os.path.islink('/' + entry) and os.readlink('/' + entry).startswith('usr/'):
            os.makedirs(os.path.join(root, os.readlink('/' + entry)), exist_ok=True)
            os.symlink(os.readlink('/' + entry), os.path.join(root, entry))
    listed = subprocess.run(['dpkg-query', '-L'] + chosen, check=True, capture_output=True,
                            text=True).stdout
    count = 0
    for path in sorted(set(p for p in listed.splitlines() if p.startswith('/'))):
        if os.path.lexists(path):  # a file its package lists may have been taken away
            copy_entry(path, root)
            count += 1
    # The package database holds the chosen packages and nothing else.
    db = os.path.join(root, 'var/lib/dpkg')
    os.makedirs(os.path.join(db, 'info'), exist_ok=True)
    for sub in ('updates', 'triggers', 'alternatives'):
        os.makedirs(os.path.join(db, sub), exist_ok=True)
    for name in ('available', 'diversions', 'statoverride'):
        open(os.path.join(db, name), 'w').close()
    with open(os.path.join(db, 'status'), 'w') as status:
        status.write(subprocess.run(['dpkg-query', '-s'] + chosen, check=True, capture_output=True,
                                    text=True).stdout)
    wanted = set(chosen) | set(b.split(':')[0] for b in chosen)
    for entry in os.listdir('/var/lib/dpkg/info'):
        if entry.rsplit('.', 1)[0] in wanted:
            shutil.copy2(os.path.join('/var/lib/dpkg/info', entry), os.path.join(db, 'info', entry))
    for path in ('/etc/passwd', '/etc/group', '/etc/shadow', '/etc/gshadow'):
        if os.path.exists(path):
            shutil.copy2(path, root + path)
    for path, mode in (('tmp', 0o1777), ('var/tmp', 0o1777), ('root', 0o700), ('proc', 0o555),
                       ('dev', 0o755), ('run', 0o755), ('var/lib/apt/lists/partial', 0o700),
                       ('var/cache/apt/archives/partial', 0o700)):
        os.makedirs(os.path.join(root, path), exist_ok=True)
        os.chmod(os.path.join(root, path), mode)
    subprocess.run(['ldconfig', '-r', root], check=True)
    print('host-root: %d packages, %d files and links in %s' % (len(chosen), count, root))


if __name__ == '__main__':
    main()
