/*
 * Gives the sheet parser small pieces of sheet markup and checks the cells it keeps, the shared
 * string references it leaves for later and the problem it reports. ParseSheet wraps the rows into
 * a sheet, parses it and takes the results out of the parser; nearly all tests work on what it
 * returns, while the one about the root element drives a parser itself. Two tables hold many of
 * the cases: one pairs a single cell with the value it must give, the other pairs rows with the
 * problem, the cell and the wording expected.
 */
#include "workbook/sheet_xml.h"

#include <gtest/gtest.h>

#include "package_builder.h"
#include "workbook/workbook_messages.h"

namespace dosu::xlsx {
namespace {

using testing_support::SheetXml;

struct Parsed {
  XmlStatus status;
  SheetCells cells;
  std::vector<SharedCell> shared;
  std::optional<ReadError> problem;
};

// The budget is new for each call, so text kept from one sheet never counts against the next. The
// cells are filled in during the parse; the shared cells and the problem must be fetched after it,
// while the parser still exists.
Parsed ParseSheet(const std::string& rows) {
  Parsed out;
  KeptTextBudget budget;
  SheetXmlParser parser(out.cells, budget);
  out.status = ParseXml(parser, SheetXml(rows));
  out.shared = parser.sharedCells();
  out.problem = parser.problem();
  return out;
}

// In expected, Value() is used for an empty cell and Value(u"") for a cell that holds a text
// without characters, as the last case of the table does.
struct CellCase {
  const char* name;
  std::string cellXml;  // one <c> in row 2 at B2
  Value expected;
};

TEST(SheetXmlTest, EachCellTypeGivesTheValueTheCellShows) {
  // Some results need working out. The exponent in +1.5E+2 makes 150. Noon on 2024-04-01 is
  // 45383.5, the day's serial 45383 and half a day. The character references stand for 65,
  // hexadecimal 42 and 67, which are A, B and C, however many zeros come first. An empty cached
  // value gives an empty cell for a number, a truth value and a date alike, not 0, FALSE or a
  // problem.
  const CellCase cases[] = {
      {"number", R"(<c r="B2"><v>158.30000000000001</v></c>)", Value(158.3)},
      {"number typed n", R"(<c r="B2" t="n"><v>-4</v></c>)", Value(-4.0)},
      {"number with a plus sign", R"(<c r="B2"><v>+5</v></c>)", Value(5.0)},
      {"number with a plus sign and an exponent", R"(<c r="B2"><v> +1.5E+2 </v></c>)",
       Value(150.0)},
      {"character references with leading zeros",
       R"(<c r="B2" t="inlineStr"><is><t>&#0065;&#x0042;&#00000000000067;</t></is></c>)",
       Value(u"ABC")},
      {"a foreign element beside the value",
       R"(<c r="B2"><x:v xmlns:x="urn:x">7</x:v><v>2</v></c>)", Value(2.0)},
      {"inline string", R"(<c r="B2" t="inlineStr"><is><t>12kg</t></is></c>)", Value(u"12kg")},
      {"inline rich text",
       R"(<c r="B2" t="inlineStr"><is><r><rPr><b/></rPr><t>身</t></r><r><t xml:space="preserve">長 </t></r></is></c>)",
       Value(u"身長 ")},
      {"inline with reading",
       R"(<c r="B2" t="inlineStr"><is><t>身長</t><rPh sb="0" eb="2"><t>シンチョウ</t></rPh><phoneticPr fontId="1"/></is></c>)",
       Value(u"身長")},
      {"inline escape", R"(<c r="B2" t="inlineStr"><is><t>a_x0009_b</t></is></c>)", Value(u"a\tb")},
      {"formula number", R"(<c r="B2"><f>1+1</f><v>2</v></c>)", Value(2.0)},
      {"formula text", R"(<c r="B2" t="str"><f>"a"&amp;"b"</f><v>ab</v></c>)", Value(u"ab")},
      {"formula error", R"(<c r="B2" t="e"><f>1/0</f><v>#DIV/0!</v></c>)", Value(u"#DIV/0!")},
      {"formula without cached value", R"(<c r="B2"><f>A1</f></c>)", Value()},
      // openpyxl writes every formula it saves with an empty cached value.
      {"formula with an empty cached value", R"(<c r="B2"><f>B1*2</f><v></v></c>)", Value()},
      {"truth value formula with an empty cached value",
       R"(<c r="B2" t="b"><f>B1&gt;2</f><v/></c>)", Value()},
      {"date with an empty value", R"(<c r="B2" t="d"><v></v></c>)", Value()},
      {"true", R"(<c r="B2" t="b"><v>1</v></c>)", Value(u"TRUE")},
      {"false", R"(<c r="B2" t="b"><v>0</v></c>)", Value(u"FALSE")},
      {"date stored as its serial", R"(<c r="B2" s="1"><v>45383</v></c>)", Value(45383.0)},
      {"ISO date", R"(<c r="B2" t="d"><v>2024-04-01T12:00:00</v></c>)", Value(45383.5)},
      {"styled empty cell", R"(<c r="B2" s="3"/>)", Value()},
      {"blanks", R"(<c r="B2" t="inlineStr"><is><t xml:space="preserve">   </t></is></c>)",
       Value(u"   ")},
      {"empty text", R"(<c r="B2" t="inlineStr"><is><t></t></is></c>)", Value(u"")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Parsed p = ParseSheet(R"(<row r="2">)" + c.cellXml + "</row>");
    ASSERT_FALSE(p.problem.has_value()) << FindingText(*p.problem);
    // Continue means that the parser never asked to stop, so the sheet was read to its end.
    EXPECT_EQ(p.status, XmlStatus::Continue);
    EXPECT_EQ(p.cells.at(2, 2), c.expected);
    // The neighbour C2 must stay empty, which catches a value put one column too far even where B2
    // itself is expected to be empty.
    EXPECT_TRUE(p.cells.at(2, 3).isEmptyCell());
  }
}

TEST(SheetXmlTest, SharedStringCellsWaitForTheirText) {
  const Parsed p =
      ParseSheet(R"(<row r="1"><c r="A1" t="s"><v>3</v></c><c r="C1" t="s"><v>0</v></c></row>)");
  ASSERT_EQ(p.shared.size(), 2u);
  // The list follows the order of the cells in the sheet, not that of the indices: A1 with index 3
  // comes before C1 with index 0. A CellRef gives the row first, so C1 is row 1, column 3.
  EXPECT_EQ(p.shared[0].ref, (CellRef{1, 1}));
  EXPECT_EQ(p.shared[0].index, 3u);
  EXPECT_EQ(p.shared[1].ref, (CellRef{1, 3}));
  EXPECT_EQ(p.shared[1].index, 0u);
}

TEST(SheetXmlTest, ACellWrittenTwiceWaitsForOneTextOnly) {
  // However often a crafted part repeats a cell, the list stays within the kept cells, and the
  // last index given for the cell is the one it shows.
  std::string row = R"(<row r="2">)";
  // With the cell added below, B2 is written 1001 times, and the whole row must still leave just
  // two entries: B2 with its last index, 3, and C2 with 1.
  for (int i = 0; i < 1000; ++i) row += R"(<c r="B2" t="s"><v>0</v></c>)";
  const Parsed p =
      ParseSheet(row + R"(<c r="B2" t="s"><v>3</v></c><c r="C2" t="s"><v>1</v></c></row>)");
  ASSERT_FALSE(p.problem.has_value());
  ASSERT_EQ(p.shared.size(), 2u);
  EXPECT_EQ(p.shared[0].ref, (CellRef{2, 2}));
  EXPECT_EQ(p.shared[0].index, 3u);
  EXPECT_EQ(p.shared[1].ref, (CellRef{2, 3}));
  EXPECT_EQ(p.shared[1].index, 1u);
}

TEST(SheetXmlTest, PlacesCellsAndRowsWithoutReferencesAfterThePreviousOnes) {
  // Row 1 has no r and no cell refs; row 3 gives its number; its cells skip to D by reference and
  // go on from there; the row after it has no number and is row 4.
  const Parsed p = ParseSheet(
      "<row><c><v>1</v></c><c><v>2</v></c></row>"
      R"(<row r="3"><c><v>3</v></c><c r="D3"><v>4</v></c><c><v>5</v></c></row>)"
      "<row><c><v>6</v></c></row>");
  ASSERT_FALSE(p.problem.has_value());
  EXPECT_EQ(p.cells.at(1, 1), Value(1.0));
  EXPECT_EQ(p.cells.at(1, 2), Value(2.0));
  EXPECT_EQ(p.cells.at(3, 1), Value(3.0));
  EXPECT_EQ(p.cells.at(3, 4), Value(4.0));
  EXPECT_EQ(p.cells.at(3, 5), Value(5.0));
  EXPECT_EQ(p.cells.at(4, 1), Value(6.0));
  // Row 2 was jumped over when row 3 gave its number, so nothing may have landed there.
  EXPECT_TRUE(p.cells.at(2, 1).isEmptyCell());
}

TEST(SheetXmlTest, KeepsOnlyColumnsAToMAndRowsTo501AndCountsTheValuesBelow) {
  // Below row 501 nothing is kept, not even a cell that names a kept row; the values of each
  // kept column there are counted, plain cells and others alike, empty ones not.
  const Parsed p =
      ParseSheet(R"(<row r="501"><c r="M501"><v>1</v></c><c r="N501"><v>2</v></c></row>)"
                 R"(<row r="502"><c r="B502"><v>3</v></c><c r="M502"><v>4</v></c>)"
                 R"(<c r="N502"><v>5</v></c><c r="C2"><v>6</v></c></row>)"
                 R"(<row r="503"><c r="B503" t="inlineStr"><is><t>x</t></is></c>)"
                 R"(<c r="D503"><v></v></c><c r="E503" t="inlineStr"><is><t></t></is></c></row>)"
                 R"(<row><c><v>7</v></c><c><v>8</v></c></row>)");
  ASSERT_FALSE(p.problem.has_value());
  // Only a failure is ruled out: whether the parser reads on to the end or stops early once it has
  // what it needs is left open here.
  EXPECT_NE(p.status, XmlStatus::Failed);
  EXPECT_EQ(p.cells.at(501, 13), Value(1.0));
  EXPECT_TRUE(p.cells.at(2, 3).isEmptyCell());
  // A has the 7 of the unnumbered last row. B has the 3, the inline x and the 8. C has the 6,
  // whose cell names C2 but stands in row 502. M has the 4. The cells in D and E hold nothing and
  // N is past the kept columns, so none of them counts, and M501 is still a kept cell.
  const std::vector<std::uint64_t> below = {1, 3, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
  for (int column = 1; column <= kKeptColumns; ++column) {
    SCOPED_TRACE(column);
    EXPECT_EQ(p.cells.valuesBelowKeptRows(column), below[static_cast<std::size_t>(column - 1)]);
  }
}

TEST(SheetXmlTest, RefusesBadReferencesBelowTheKeptRows) {
  // In turn: the digit before the letter, no row number, more letters than any column of a sheet
  // has, and a small letter. Although no cell of row 600 is kept, its references must still be
  // checked, and the problem must carry the reference as written.
  for (const char* ref : {"6B", "B", "AAAA600", "b600"}) {
    SCOPED_TRACE(ref);
    const Parsed p =
        ParseSheet(std::string(R"(<row r="600"><c r=")") + ref + R"("><v>1</v></c></row>)");
    ASSERT_TRUE(p.problem.has_value());
    EXPECT_EQ(p.problem->finding, Finding::CellRef);
    EXPECT_EQ(p.problem->value, ref);
  }
}

TEST(SheetXmlTest, RefusesRowsOutOfOrderBelowTheKeptRows) {
  // Row 401 would fit after row 400, the last one within the kept rows, but row 700 came between.
  // The order must therefore be followed below the kept rows too, and previous must be 700.
  const Parsed p = ParseSheet(R"(<row r="400"/><row r="700"><c r="B700"><v>1</v></c></row>)"
                              R"(<row r="401"><c r="B401"><v>2</v></c></row>)");
  ASSERT_TRUE(p.problem.has_value());
  EXPECT_EQ(p.problem->finding, Finding::RowOutOfOrder);
  EXPECT_EQ(p.problem->number, 401u);
  EXPECT_EQ(p.problem->previous, 700u);
}

TEST(SheetXmlTest, PassesOverElementsOfOtherNamespaces) {
  // A writer's extension may use the names of the sheet's own elements; only the sheet's
  // namespace (or none) makes them cells, whether prefixed or by a default namespace.
  const Parsed p = ParseSheet(
      R"(<row r="2"><x:c xmlns:x="urn:x" r="B2"><x:v>9</x:v></x:c><c r="C2"><v>3</v></c>)"
      R"(<c xmlns="urn:x" r="D2"><v>9</v></c><x:c xmlns:x="urn:x" r="E2"/></row>)"
      R"(<row r="3" xmlns="urn:x"><c r="B3"><v>9</v></c></row>)"
      R"(<m:row xmlns:m="http://schemas.openxmlformats.org/spreadsheetml/2006/main" r="4" )"
      R"(xmlns="urn:x"><c r="B4"><v>9</v></c><m:c r="C4"><m:v>4</m:v></m:c></m:row>)");
  ASSERT_FALSE(p.problem.has_value()) << FindingText(*p.problem);
  EXPECT_EQ(p.cells.at(2, 3), Value(3.0));
  EXPECT_EQ(p.cells.at(4, 3), Value(4.0));
  // Each of these cells is foreign in its own way: B2 and E2 by a prefix, with and without a
  // value, D2 by a default namespace of its own, B3 by that of its row, and B4 by the default
  // namespace inside a row that is itself one of the sheet's.
  for (const auto& [row, column] : {std::pair{2, 2}, {2, 4}, {2, 5}, {3, 2}, {4, 2}}) {
    EXPECT_TRUE(p.cells.at(row, column).isEmptyCell()) << row << "," << column;
  }
}

TEST(SheetXmlTest, ARootOfAnotherNamespaceIsNoWorksheet) {
  KeptTextBudget budget;
  SheetCells cells;
  // The parser is set up by hand because ParseSheet takes only rows, and this test has to choose
  // the root element.
  SheetXmlParser parser(cells, budget);
  (void)ParseXml(parser, R"(<worksheet xmlns="urn:x"><sheetData/></worksheet>)");
  ASSERT_TRUE(parser.problem().has_value());
  EXPECT_EQ(parser.problem()->problem, ReadProblem::NotAWorksheet);
}

TEST(SheetXmlTest, CellsBeyondTheKeptColumnsNeedNoValidValue) {
  // A column that is never read does not make the sheet unreadable.
  const Parsed p = ParseSheet(R"(<row r="2"><c r="Z2" t="s"><v>999999</v></c></row>)");
  EXPECT_FALSE(p.problem.has_value());
  // The type of Z2 is shared string, but its column is past M, the last one kept. Its index must
  // not reach the list, or a later lookup of string 999999 could fail for a cell that nobody
  // reads.
  EXPECT_TRUE(p.shared.empty());
}

// The cell is compared as a whole and is empty where the fault lies in a row number, a reference
// or the order, so that no cell can be named. The detail is only searched for, which leaves the
// words around it free to change.
struct BadCase {
  const char* name;
  std::string rows;
  ReadProblem problem;
  const char* cell;    // expected cell in the error, "" for none
  const char* detail;  // part of the detail
};

TEST(SheetXmlTest, ContentItCannotUseIsReportedWithItsCell) {
  // XFD is the last column a sheet can have, so XFE2 is one past it, and a cell without a
  // reference after XFD2 has no column left. The row number of twenty nines does not fit into 64
  // bits. 2024-02-30 has the form of a date but names a day that does not exist.
  const BadCase cases[] = {
      {"bad reference", R"(<row r="2"><c r="2B"><v>1</v></c></row>)", ReadProblem::BadContent, "",
       "セル番地「2B」"},
      {"column past the sheet", R"(<row r="2"><c r="XFE2"><v>1</v></c></row>)",
       ReadProblem::BadContent, "", "XFE2"},
      {"row number zero", R"(<row r="0"><c><v>1</v></c></row>)", ReadProblem::BadContent, "",
       "行番号「0」"},
      {"row number that overflows", R"(<row r="99999999999999999999"/>)", ReadProblem::BadContent,
       "", "行番号"},
      {"cells past the last column", R"(<row r="2"><c r="XFD2"/><c><v>1</v></c></row>)",
       ReadProblem::BadContent, "", "最後の列より右"},
      {"bad number", R"(<row r="3"><c r="B3"><v>12kg</v></c></row>)", ReadProblem::BadContent, "B3",
       "数値「12kg」"},
      {"not a number", R"(<row r="3"><c r="C3"><v>NaN</v></c></row>)", ReadProblem::BadContent,
       "C3", "NaN"},
      {"bad string index", R"(<row r="3"><c r="B3" t="s"><v>-1</v></c></row>)",
       ReadProblem::BadContent, "B3", "共有文字列の番号"},
      {"unknown type", R"(<row r="3"><c r="D3" t="x"><v>1</v></c></row>)", ReadProblem::BadContent,
       "D3", "セルの型「x」"},
      {"bad truth value", R"(<row r="3"><c r="B3" t="b"><v>yes</v></c></row>)",
       ReadProblem::BadContent, "B3", "真偽値"},
      {"bad date", R"(<row r="3"><c r="B3" t="d"><v>2024-02-30</v></c></row>)",
       ReadProblem::BadContent, "B3", "日付"},
      {"rows out of order past the kept ones",
       R"(<row r="600"><c r="A600"><v>1</v></c></row><row r="2"><c r="A2"><v>2</v></c></row>)",
       ReadProblem::BadContent, "", "2 行目が 600 行目の後"},
      {"rows out of order among the kept ones",
       R"(<row r="3"><c r="A3"><v>1</v></c></row><row r="2"><c r="A2"><v>2</v></c></row>)",
       ReadProblem::BadContent, "", "行の順番"},
      {"date whose seconds are no number",
       R"(<row r="3"><c r="B3" t="d"><v>2024-04-01T12:00:nan</v></c></row>)",
       ReadProblem::BadContent, "B3", "日付"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Parsed p = ParseSheet(c.rows);
    ASSERT_TRUE(p.problem.has_value());
    // The parser ends the reading itself at a problem, so the status is Finished here, not Failed,
    // which would be a fault of the XML.
    EXPECT_EQ(p.status, XmlStatus::Finished);
    EXPECT_EQ(p.problem->problem, c.problem);
    EXPECT_EQ(p.problem->cell, c.cell);
    const std::string finding = FindingText(*p.problem);
    EXPECT_NE(finding.find(c.detail), std::string::npos) << finding;
  }
}

TEST(SheetXmlTest, RefusesMoreTextThanTheReaderKeeps) {
  // Thirteen cells of a third of the budget each: the cell that crosses it is named.
  const std::string third(kMaxKeptTextUnits / 3, 'x');
  // The cells carry no references and so take columns A to M in turn, all of them kept. The third
  // is rounded down, so A1 to C1 together stay within the budget, and the fourth cell, D1, is the
  // first to cross it.
  std::string row = R"(<row r="1">)";
  for (int column = 0; column < 13; ++column) {
    row += "<c t=\"inlineStr\"><is><t>" + third + "</t></is></c>";
  }
  const Parsed p = ParseSheet(row + "</row>");
  ASSERT_TRUE(p.problem.has_value());
  EXPECT_EQ(p.problem->problem, ReadProblem::TooMuchText);
  EXPECT_EQ(p.problem->cell, "D1");
}

}  // namespace
}  // namespace dosu::xlsx
