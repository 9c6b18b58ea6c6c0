"""Workbooks and parts made to hurt the reader, as seeds of its fuzz target: deep nesting, huge
tokens, rows of very many cells, damage past the rows a load keeps, a sheet whose target is no
worksheet, names given twice, archives cut short. Each stays under the fuzzer's -max_len, so
the large ones are zip bombs whose parts inflate to tens of megabytes."""
import io
import pathlib
import zipfile

NS = "http://schemas.openxmlformats.org/spreadsheetml/2006/main"
REL_NS = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"
PKG_RELS = "http://schemas.openxmlformats.org/package/2006/relationships"
SHEET_PART = "xl/worksheets/sheet1.xml"

BOOK = 0  # first byte of a seed: a whole workbook
SHEET, SHARED = 128, 129  # or one part of that kind alone


def worksheet(rows: str, close: bool = True) -> str:
    tail = "</sheetData></worksheet>" if close else ""
    return f'<worksheet xmlns="{NS}"><sheetData>{rows}{tail}'


def parts(sheet_xml: str, shared: str | None = None, sheet_target: str = "worksheets/sheet1.xml",
          sheet_names: tuple[str, ...] = ("サンプル",)) -> list[tuple[str, str]]:
    sheets = "".join(f'<sheet name="{n}" sheetId="{i + 1}" r:id="rId{i + 1}"/>'
                     for i, n in enumerate(sheet_names))
    rels = "".join(f'<Relationship Id="rId{i + 1}" Type="{REL_NS}/worksheet" Target="{sheet_target}"/>'
                   for i in range(len(sheet_names)))
    if shared is not None:
        rels += f'<Relationship Id="rIdS" Type="{REL_NS}/sharedStrings" Target="sharedStrings.xml"/>'
    out = [
        ("[Content_Types].xml",
         '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"/>'),
        ("_rels/.rels", f'<Relationships xmlns="{PKG_RELS}"><Relationship Id="rId1" '
                        f'Type="{REL_NS}/officeDocument" Target="xl/workbook.xml"/></Relationships>'),
        ("xl/workbook.xml", f'<workbook xmlns="{NS}" xmlns:r="{REL_NS}"><sheets>{sheets}</sheets></workbook>'),
        ("xl/_rels/workbook.xml.rels", f'<Relationships xmlns="{PKG_RELS}">{rels}</Relationships>'),
        (SHEET_PART, sheet_xml),
    ]
    if shared is not None:
        out.append(("xl/sharedStrings.xml", f'<sst xmlns="{NS}">{shared}</sst>'))
    return out


def zipped(entries: list[tuple[str, str]], stored: bool = False) -> bytes:
    buffer = io.BytesIO()
    method = zipfile.ZIP_STORED if stored else zipfile.ZIP_DEFLATED
    with zipfile.ZipFile(buffer, "w", method, compresslevel=9) as z:
        for name, content in entries:
            z.writestr(name, content)
    return buffer.getvalue()


def long_column() -> str:
    """Rows 2..600 of column B; row 550 holds 987654, found nowhere else."""
    return "".join(f'<row r="{r}"><c r="B{r}"><v>{987654 if r == 550 else r}</v></c></row>'
                   for r in range(2, 601))


def books() -> dict[str, bytes]:
    out = {}
    out["nesting_10M_deep"] = zipped(parts(worksheet("<a>" * 10_000_000, close=False)))
    out["comment_64MiB"] = zipped(parts(f'<worksheet xmlns="{NS}"><!--' + " " * (64 << 20)))
    out["attribute_64MiB"] = zipped(parts(worksheet('<row r="' + "1" * (64 << 20), close=False)))
    out["9M_cells_in_one_row"] = zipped(parts(worksheet('<row r="2">' + '<c r="B2"/>' * 9_000_000,
                                                        close=False)))
    out["1M_rows"] = zipped(parts(worksheet('<row r="1"><c r="B1" t="inlineStr"><is><t>組</t></is></c></row>'
                                            + "<row><c><v>1.5</v></c></row>" * 1_000_000)))
    out["1M_unrelated_shared_strings"] = zipped(parts(
        worksheet('<row r="1"><c r="B1" t="s"><v>1000000</v></c></row>'),
        "<si><t>x</t></si>" * 1_000_000 + "<si><t>組</t></si>"))

    def flipped(entries, old: bytes, new: bytes) -> bytes:
        return zipped(entries, stored=True).replace(old, new)

    out["flipped_byte_past_row_501"] = flipped(parts(worksheet(long_column())), b"987654", b"987655")
    out["flipped_byte_in_shared_strings"] = flipped(
        parts(worksheet('<row r="2"><c r="B2" t="s"><v>0</v></c></row>'),
              "<si><t>a</t></si><si><t>zyxwvu</t></si>"), b"zyxwvu", b"zyxwvU")
    for name, target in [("workbook", "workbook.xml"), ("its_relationships", "_rels/workbook.xml.rels"),
                         ("shared_strings", "sharedStrings.xml"), ("content_types", "/[Content_Types].xml")]:
        out[f"sheet_target_is_{name}"] = zipped(parts(worksheet(""), "<si><t>a</t></si>", target))
    # zipfile writes a second entry of a name it already holds (with a warning).
    duplicate = parts(worksheet(""))
    duplicate.append((SHEET_PART, worksheet('<row r="2"><c r="B2"><v>1</v></c></row>')))
    out["two_entries_of_one_name"] = zipped(duplicate)
    out["two_sheets_of_one_name"] = zipped(parts(worksheet(""), sheet_names=("サンプル", "サンプル")))
    whole = zipped(parts(worksheet(long_column())))
    central = whole.find(b"PK\x01\x02")
    for name, keep in [("by_one_byte", len(whole) - 1), ("before_the_end_record", len(whole) - 22),
                       ("at_the_central_directory", central), ("inside_the_first_entry", 40)]:
        out[f"cut_{name}"] = whole[:keep]
    return out


def lone_parts() -> dict[str, tuple[int, str]]:
    return {
        "nesting": (SHEET, worksheet("<a>" * 80_000, close=False)),
        "long_comment": (SHEET, f'<worksheet xmlns="{NS}"><!--' + " " * 200_000 + "-->"),
        "long_attribute": (SHEET, worksheet('<row r="' + "1" * 200_000 + '"/>')),
        "many_cells_in_one_row": (SHEET, worksheet('<row r="2">' + '<c r="B2"/>' * 20_000 + "</row>")),
        "many_attributes": (SHEET, worksheet('<row r="2" ' + " ".join(f'a{i}="1"' for i in range(100)) + "/>")),
        "many_shared_strings": (SHARED, f'<sst xmlns="{NS}">' + "<si><t>x</t></si>" * 10_000 + "</sst>"),
    }


def write(out: pathlib.Path) -> None:
    out.mkdir(parents=True, exist_ok=True)
    for name, data in books().items():
        (out / f"hostile.{name}.book").write_bytes(bytes([BOOK]) + data)
    for name, (kind, xml) in lone_parts().items():
        (out / f"hostile.{name}.part").write_bytes(bytes([kind]) + xml.encode())
