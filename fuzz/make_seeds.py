"""Writes the seed corpus of the reader's fuzz target: each committed test workbook whole (first
byte 0) and each of its XML parts alone (first byte chooses the parser), and the hostile
workbooks and parts of hostile_seeds.py."""
import pathlib
import sys
import warnings
import zipfile

import hostile_seeds

PART_KINDS = {"worksheets/": 128, "sharedStrings": 129, "workbook.xml": 130, ".rels": 131}


def main(fixtures: pathlib.Path, out: pathlib.Path) -> None:
    out.mkdir(parents=True, exist_ok=True)
    for book in sorted(fixtures.glob("*.xls*")):
        data = book.read_bytes()
        (out / f"{book.stem}.book").write_bytes(b"\0" + data)
        if not zipfile.is_zipfile(book):
            continue
        with zipfile.ZipFile(book) as z:
            for name in z.namelist():
                for marker, kind in PART_KINDS.items():
                    if marker in name:
                        safe = name.replace("/", "_")
                        (out / f"{book.stem}.{safe}").write_bytes(bytes([kind]) + z.read(name))
                        break
    # zipfile warns about the entry it is asked to write twice, which is the point of that seed.
    with warnings.catch_warnings():
        warnings.simplefilter("ignore")
        hostile_seeds.write(out)


if __name__ == "__main__":
    main(pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]))
