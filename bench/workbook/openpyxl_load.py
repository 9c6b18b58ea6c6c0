"""Times loading the sheet "サンプル" with openpyxl the way LoadSheet reads it: A1..A5, B1..M1
and each named column from row 2 down to its first empty cell, at most 500 values.
Prints the mean milliseconds of one load for each openpyxl mode asked for (True,False).
    openpyxl_load.py WORKBOOK [REPEATS] [MODES]"""
import sys
import time

import openpyxl


def read_sheet(sheet):
    rows = list(sheet.iter_rows(min_row=1, max_row=501, max_col=13, values_only=True))
    rows += [(None,) * 13] * (501 - len(rows))
    fixed = [rows[r][0] if len(rows[r]) > 0 else None for r in range(5)]
    counts = []
    for s in range(1, 13):
        if rows[0][s] in (None, ""):
            continue
        count = 0
        while count < 500 and rows[count + 1][s] not in (None, ""):
            count += 1
        counts.append(count)
    return fixed, counts


def time_load(path, read_only, repeats):
    start = time.perf_counter()
    for _ in range(repeats):
        book = openpyxl.load_workbook(path, read_only=read_only, data_only=True)
        _, counts = read_sheet(book["サンプル"])
        book.close()
    elapsed = (time.perf_counter() - start) / repeats
    assert counts == [500] * 12, counts
    return elapsed * 1000


def main():
    path = sys.argv[1]
    repeats = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    modes = sys.argv[3].split(",") if len(sys.argv) > 3 else ["True", "False"]
    for mode in modes:
        print(f"openpyxl read_only={mode:5s} {time_load(path, mode == 'True', repeats):.2f} ms")


if __name__ == "__main__":
    main()
