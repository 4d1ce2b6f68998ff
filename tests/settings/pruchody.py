#!/usr/bin/env python3
"""A record save costs one pass over the settings file however many keys it
writes: callgrind counts the instructions of writing one key and of writing
the whole record (57 keys), each on a large file and on a small one; what
the large file adds must be about the same for both. Writing key by key, each
over the whole text, would make the record cost some fifty times more.

usage: pruchody.py PROGRAM"""
import os
import re
import subprocess
import sys
import tempfile

# The record's share of the large file's cost over one key's: one pass each,
# give or take what the 57 keys cost on their own.
NEJVIC = 2.0


def soubor(slozka, radku):
    cesta = os.path.join(slozka, "Frndal.dat")
    with open(cesta, "wb") as f:
        f.write(b"[jine]\r\n")
        f.write(b"".join(b"klic%d=nejaka hodnota %d\r\n" % (i, i) for i in range(radku)))
        f.write(b"[nastaveni]\r\nhodit=1000\r\n[statistika]\r\nodehrano=0\r\n")
    return cesta


def instrukci(program, slozka, radku, co):
    cesta = soubor(slozka, radku)
    vystup = subprocess.run(
        ["valgrind", "--tool=callgrind", "--callgrind-out-file=" + os.path.join(slozka, "callgrind.out"),
         program, cesta, co],
        capture_output=True, text=True, timeout=600)
    if vystup.returncode != 0:
        sys.exit(f"{co} on {radku} lines failed:\n{vystup.stderr}")
    nalez = re.search(r"Collected : (\d+)", vystup.stderr)
    if not nalez:
        sys.exit(f"callgrind gave no count:\n{vystup.stderr}")
    return int(nalez.group(1))


def main():
    program = sys.argv[1]
    with tempfile.TemporaryDirectory(prefix="frndal-pruchody-") as slozka:
        n = {(radku, co): instrukci(program, slozka, radku, co)
             for radku in (10, 40000) for co in ("klic", "zaznam")}
    klic = n[(40000, "klic")] - n[(10, "klic")]
    zaznam = n[(40000, "zaznam")] - n[(10, "zaznam")]
    pomer = zaznam / klic
    print(f"a large file adds {klic} instructions to one key's write and {zaznam} to the record's: {pomer:.2f} times")
    if pomer > NEJVIC:
        sys.exit(f"the record's write costs {pomer:.2f} times one key's on a large file (at most {NEJVIC})")


if __name__ == "__main__":
    main()
