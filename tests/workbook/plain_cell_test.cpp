// The sheet parser reads plain cells itself rather than through the XML reader's events. Every
// document must come out the same either way: the same cells and shown numbers, shared string
// references, problem, status and reader failure, whatever the document and however it is cut
// into chunks.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "package_builder.h"
#include "workbook/sheet_xml.h"
#include "workbook/workbook_messages.h"

namespace dosu::xlsx {
namespace {

using testing_support::SheetXml;

// The sheet parser with its plain cells read through events, as every other element is.
class EventsOnlyParser : public SheetXmlParser {
 public:
  using SheetXmlParser::SheetXmlParser;
  std::size_t ReadPlainRun(std::string_view, std::size_t at, std::size_t,
                           std::string_view) override {
    // Giving back the offset it was called with says that nothing was read here, so the bytes from
    // there on are left to the XML reader's events.
    return at;
  }
};

// The sheet parser as it is, counting the cells it reads itself.
class CountingParser : public SheetXmlParser {
 public:
  using SheetXmlParser::SheetXmlParser;
  std::size_t ReadPlainRun(std::string_view buffer, std::size_t at, std::size_t depth,
                           std::string_view defaultNs) override {
    const std::size_t next = SheetXmlParser::ReadPlainRun(buffer, at, depth, defaultNs);
    // An offset that has not moved means that the base parser took nothing. What is counted is
    // calls that moved on, not cells, so the number is only good for a comparison with zero.
    if (next != at) ++runs;
    return next;
  }
  int runs = 0;
};

// Holds the results of one reading by value, so that two of them can be compared after their
// parsers and readers are gone. For a parser that does not count, runs stays 0.
struct Outcome {
  XmlStatus status = XmlStatus::Continue;
  XmlFailure failure;
  SheetCells cells;
  std::vector<SharedCell> shared;
  std::optional<ReadError> problem;
  int runs = 0;
};

// Feeds the document in two chunks cut at `cut` (the whole at once for cut 0).
template <typename Parser>
Outcome Read(const std::string& document, std::size_t cut) {
  Outcome out;
  KeptTextBudget budget;
  // The parser fills out.cells in place while the reader feeds it, which is why the cells are not
  // copied out below as the shared cells and the problem are.
  Parser parser(out.cells, budget);
  XmlReader reader(parser);
  const std::string_view doc(document);
  // The answer to the first chunk is not looked at: even if the reading fails or finishes there,
  // the second chunk is fed, and the status compared is the one given then. A cut at 0, or at the
  // end or past it, falls back to one Feed of the whole document.
  if (cut > 0 && cut < doc.size()) reader.Feed(doc.substr(0, cut), false);
  out.status = reader.Feed(cut > 0 && cut < doc.size() ? doc.substr(cut) : doc, true);
  out.failure = reader.failure();
  out.shared = parser.sharedCells();
  out.problem = parser.problem();
  // Only CountingParser has the member runs, so the access must be dropped at compile time for the
  // other parser; with a plain if the template would not compile for it.
  if constexpr (std::is_same_v<Parser, CountingParser>) out.runs = parser.runs;
  return out;
}

// Whether both readings agree; the first difference goes into the test's output.
::testing::AssertionResult SameOutcome(const Outcome& plain, const Outcome& events) {
  if (plain.status != events.status) return ::testing::AssertionFailure() << "status";
  if (plain.failure != events.failure) {
    return ::testing::AssertionFailure()
           << XmlFailureText(plain.failure) << " / " << XmlFailureText(events.failure);
  }
  if (plain.problem.has_value() != events.problem.has_value()) {
    return ::testing::AssertionFailure() << "problem found by one reading only";
  }
  // The same kind of finding can carry different details, such as the text of a value or a row
  // number, so the wording made from them is compared as well as the codes.
  if (plain.problem && (plain.problem->problem != events.problem->problem ||
                        plain.problem->finding != events.problem->finding ||
                        FindingText(*plain.problem) != FindingText(*events.problem) ||
                        plain.problem->cell != events.problem->cell)) {
    return ::testing::AssertionFailure()
           << FindingText(*plain.problem) << " / " << FindingText(*events.problem);
  }
  // Equal sizes must be settled first, since the loop below uses one index for both lists. The
  // order counts too: the same references found in another sequence are a difference.
  if (plain.shared.size() != events.shared.size()) return ::testing::AssertionFailure() << "shared";
  for (std::size_t i = 0; i < plain.shared.size(); ++i) {
    if (!(plain.shared[i].ref == events.shared[i].ref) ||
        plain.shared[i].index != events.shared[i].index) {
      return ::testing::AssertionFailure() << "shared cell " << i;
    }
  }
  for (int column = 1; column <= kKeptColumns; ++column) {
    // Values below the kept rows leave only a count for each column, so this is the one place
    // where a cell lost or counted twice down there would show.
    if (plain.cells.valuesBelowKeptRows(column) != events.cells.valuesBelowKeptRows(column)) {
      return ::testing::AssertionFailure() << "values below the kept rows in column " << column;
    }
  }
  for (int row = 1; row <= kKeptRows; ++row) {
    for (int column = 1; column <= kKeptColumns; ++column) {
      if (!(plain.cells.at(row, column) == events.cells.at(row, column))) {
        return ::testing::AssertionFailure() << "cell at row " << row << ", column " << column;
      }
      const auto plainShown = plain.cells.shownNumber(row, column);
      const auto eventsShown = events.cells.shownNumber(row, column);
      // The numbers are compared by their bits, which is stricter than ==: 0 and -0 differ, and a
      // number such as 158.30000000000001 must come out the same to its last bit by both ways.
      if (plainShown.has_value() != eventsShown.has_value() ||
          (plainShown && std::bit_cast<std::uint64_t>(*plainShown) !=
                             std::bit_cast<std::uint64_t>(*eventsShown))) {
        return ::testing::AssertionFailure()
               << "shown number at row " << row << ", column " << column;
      }
    }
  }
  return ::testing::AssertionSuccess();
}

// The names differ by their number, so a long list never holds a repeated attribute, and the blank
// before each lets the list follow directly on a tag's name or on another attribute.
std::string Attributes(int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += " a" + std::to_string(i) + "=\"1\"";
  return out;
}

// The rows lie inside one another, so each adds a level around inner. With worksheet and sheetData
// outside them, kMaxXmlDepth - 4 rows leave room for a cell and its value, one row more leaves
// room for the cell only, and two more leave room for neither.
std::string NestedRows(int depth, const std::string& inner) {
  std::string out;
  for (int i = 0; i < depth; ++i) out += "<row>";
  out += inner;
  for (int i = 0; i < depth; ++i) out += "</row>";
  return out;
}

// The rows are put after a first row that all cases share. What isPlain says is checked as well,
// so a case meant for the plain way cannot pass merely because both parsers used events.
struct Case {
  const char* name;
  std::string rows;
  bool isPlain;  // whether the parser reads some of its cells itself
};

TEST(PlainCellTest, ReadsEveryDocumentAsItsEventsWould) {
  // A first row that the parser leaves to events, so that each case says whether it has plain
  // cells of its own.
  const std::string first = R"(<row r="1"><c r="A1" t="inlineStr"><is><t>t</t></is></c></row>)";
  // One plain cell is enough for true, whatever stands beside it: in the case of the undeclared
  // prefix B2 is plain and only the cell after it is not. The cases marked false show where the
  // plain way must step aside, as for character references, carriage returns, prefixes or a second
  // value. Many documents are broken on purpose, since failures and problems have to agree just as
  // cells do.
  const Case cases[] = {
      {"numbers and styles",
       R"(<row r="2"><c r="B2"><v>143.71</v></c><c r="C2" s="1"><v>158.30000000000001</v></c>)"
       R"(<c r="D2" t="n"><v>-4</v></c></row>)",
       true},
      {"laid out on lines",
       "<row r=\"2\">\n  <c r=\"B2\">\n    <v> 1 </v>\n  </c>\r\n  <c r=\"C2\"\t/>\n</row>", true},
      {"shared, text, error, truth and date cells",
       R"(<row r="2"><c r="B2" t="s"><v>3</v></c><c r="C2" t="str"><v>a_x0009_b</v></c>)"
       R"(<c r="D2" t="e"><v>#DIV/0!</v></c><c r="E2" t="b"><v>1</v></c>)"
       R"(<c r="F2" t="d"><v>2024-04-01T12:00:00</v></c></row>)",
       true},
      {"empty cells in every form",
       R"(<row r="2"><c r="B2"/><c r="C2"></c><c r="D2"><v/></c><c r="E2"><v></v></c>)"
       R"(<c r="F2" t="str"><v></v></c><c r="G2" t="str"/></row>)",
       true},
      {"quotes, blanks and ends",
       "<row r=\"2\"><c r = 'B2' t= \"n\" ><v>1</v ></c\n><c r=\"C2\"><v>2</v></c  ></row>", true},
      {"cells without references", "<row><c><v>1</v></c><c><v>2</v></c><c r=\"E1\"/><c/></row>",
       true},
      {"a repeated attribute", R"(<row r="2"><c r="B2" r="C2" t="s" t="n"><v>1</v></c></row>)",
       true},
      {"every attribute writers give a cell",
       R"(<row r="2"><c r="B2" s="3" t="n" cm="1" vm="1" ph="1"><v>1</v></c></row>)", true},
      {"more attributes than the plain form takes",
       "<row r=\"2\"><c r=\"B2\"" + Attributes(8) + "><v>1</v></c></row>", false},
      {"cells past the kept columns", R"(<row r="2"><c r="Z2" t="s"><v>x</v></c></row>)", true},
      {"the most attributes a tag may have",
       "<row r=\"2\"><c r=\"B2\"" + Attributes(63) + "><v>1</v></c></row>", false},
      {"one attribute too many",
       "<row r=\"2\"><c r=\"B2\"><v>1</v></c><c r=\"C2\"" + Attributes(64) + "/></row>", true},
      {"unknown type", R"(<row r="2"><c r="B2"><v>1</v></c><c r="C2" t="x"><v>1</v></c></row>)",
       true},
      {"bad number", R"(<row r="3"><c r="B3"><v>12kg</v></c><c r="C3"><v>1</v></c></row>)", true},
      {"bad reference", R"(<row r="2"><c r="2B"><v>1</v></c></row>)", true},
      {"past the last column", R"(<row r="2"><c r="XFD2"/><c><v>1</v></c></row>)", true},
      {"too many cells in a row",
       [] {
         // The loop includes the limit itself and so writes kMaxCellsPerRow + 1 cells, the
         // smallest number that is too many.
         std::string row = "<row r=\"2\">";
         for (std::size_t i = 0; i <= kMaxCellsPerRow; ++i) row += "<c/>";
         return row + "</row>";
       }(),
       true},
      {"a row past the kept ones",
       R"(<row r="501"><c r="B501"><v>1</v></c></row><row r="502"><c r="B502"><v>2</v></c>)"
       R"(</row><row><c><v>)",
       true},
      {"cells of every kind past the kept rows",
       R"(<row r="600"><c r="B600" t="x"><v>1</v></c><c r="C600"><v></v></c><c><v>3</v></c>)"
       R"(<c r="E600" t="inlineStr"><is><t>x</t></is></c><c r="F600"><f>1</f><v>2</v></c>)"
       R"(<c r="M2"><v>1</v></c><c r="N600"><v>1</v></c></row><row><c r="B601"/>)"
       R"(<c r="C601" t="s"><v>0</v></c></row>)",
       true},
      {"a bad reference past the kept rows", R"(<row r="600"><c r="6B"><v>1</v></c></row>)", true},
      {"cells written twice",
       R"(<row r="2"><c r="B2"><v>143.70999999999998</v></c><c r="B2" t="s"><v>0</v></c>)"
       R"(<c r="C2" t="s"><v>1</v></c><c r="C2"><v>147.00999999999999</v></c>)"
       R"(<c r="D2"><v>5.0999999999999996</v></c><c r="D2"><v>1E-3</v></c>)"
       R"(<c r="E2" t="inlineStr"><is><t>x</t></is></c><c r="E2"><v>2.5</v></c></row>)",
       true},
      {"a plus sign", R"(<row r="2"><c r="B2"><v>+5</v></c><c r="C2"><v> +1E+2</v></c></row>)",
       true},
      {"references with leading zeros",
       R"(<row r="2"><c r="B2" t="str"><v>&#0065;&#x00042;</v></c></row>)", false},
      {"CR LF in a value", "<row r=\"2\"><c r=\"B2\" t=\"str\"><v>a\r\nb\r\r\n</v></c></row>",
       false},
      {"a cell of another namespace",
       R"(<row r="2"><x:c xmlns:x="urn:x" r="B2"><v>1</v></x:c><c r="C2"><v>2</v></c></row>)",
       true},
      {"a row of another namespace",
       R"(<row r="2" xmlns="urn:x"><c r="B2"><v>1</v></c></row><row r="3"><c><v>3</v></c></row>)",
       true},
      {"unprefixed cells under another default namespace",
       R"(<m:row xmlns:m="http://schemas.openxmlformats.org/spreadsheetml/2006/main" r="2" )"
       R"(xmlns="urn:x"><c r="B2"><v>1</v></c><m:c r="C2"><m:v>2</m:v></m:c></m:row>)",
       false},
      {"rows out of order",
       R"(<row r="600"><c r="B600"><v>1</v></c></row><row r="2"><c r="B2"><v>2</v></c></row>)",
       true},
      {"rows in order past the kept ones",
       R"(<row r="600"><c r="B600"><v>1</v></c></row><row r="601"><c><v>2</v></c></row><x>)", true},
      {"a formula", R"(<row r="2"><c r="B2"><f>1+1</f><v>2</v></c><c r="C2"><v>3</v></c></row>)",
       true},
      {"an inline string", R"(<row r="2"><c r="B2" t="inlineStr"><is><t>x</t></is></c></row>)",
       false},
      {"references", R"(<row r="2"><c r="B2"><v>1&#48;</v></c><c r="C&#50;"><v>3</v></c></row>)",
       false},
      {"CR in a value", "<row r=\"2\"><c r=\"B2\" t=\"str\"><v>a\rb</v></c></row>", false},
      {"tab in an attribute", "<row r=\"2\"><c r=\"B2\" t=\"\ts\"><v>1</v></c></row>", false},
      {"a prefixed element", R"(<row r="2"><r:c r="B2"><v>1</v></r:c></row>)", false},
      {"a prefixed attribute", R"(<row r="2"><c r:id="x" r="B2"><v>1</v></c></row>)", false},
      {"an undeclared prefix", R"(<row r="2"><c r="B2"><v>1</v></c><c x:y="1"/></row>)", true},
      {"a namespace declaration", R"(<row r="2"><c xmlns="urn:x" r="B2"><v>1</v></c></row>)",
       false},
      {"attributes run together", R"(<row r="2"><c r="B2"t="s"><v>1</v></c></row>)", false},
      {"an attribute without quotes", R"(<row r="2"><c r=B2><v>1</v></c></row>)", false},
      {"less-than in a value", R"(<row r="2"><c r="B<2"><v>1</v></c></row>)", false},
      {"two values", R"(<row r="2"><c r="B2"><v>1</v><v>2</v></c></row>)", false},
      {"text beside the value", R"(<row r="2"><c r="B2">x<v>1</v></c></row>)", false},
      {"an attribute on the value", R"(<row r="2"><c r="B2"><v a="1">1</v></c></row>)", false},
      {"mismatched end", R"(<row r="2"><c r="B2"><v>1</v></x></row>)", false},
      {"a name that starts alike", R"(<row r="2"><col/><cc r="B2"><v>1</v></cc></row>)", false},
      {"a slash inside the tag", R"(<row r="2"><c/ ><c r="B2" / ></row>)", false},
      {"cut off inside a cell", R"(<row r="2"><c r="B2"><v>1</v></c><c r="C2"><v>2)", true},
      {"a bad reference on the line after a plain cell",
       "<row r=\"2\"><c r=\"B2\"><v>1</v></c>\n  &bad;</row>", true},
      {"a value as long as a tag may be",
       "<row r=\"2\"><c r=\"B2\" t=\"str\"><v>" + std::string(kMaxXmlTokenBytes, 'x') +
           "</v></c></row>",
       false},
      {"a value longer than a tag may be",
       "<row r=\"2\"><c r=\"B2\" t=\"str\"><v>" + std::string(kMaxXmlTokenBytes + 1, 'x') +
           "</v></c></row>",
       false},
      {"whole rows, kept and below",
       R"(<row r="2" spans="1:13" s="1"><c r="B2"><v>1</v></c></row>  <row r="3"/>)"
       R"(<row r="501"><c r="M501"><v>2</v></c></row><row r="502"><c r="B502"><v>3</v></c>)"
       R"(</row ><row spans="1:2"><c><v>4</v></c><c r="M503"><v/></c></row>)"
       R"(<row r="9000"><c r="A9000"><v>5</v></c></row>)",
       true},
      {"a row with more attributes than the plain form takes",
       "<row r=\"2\"" + Attributes(17) + "><c r=\"B2\"><v>1</v></c></row>", true},
      {"a row with a prefixed attribute",
       R"(<row r="2" x14ac:dyDescent="0.25"><c r="B2"><v>1</v></c></row>)", false},
      {"a row with a reference in an attribute",
       R"(<row r="2" spans="&amp;"><c r="B2"><v>1</v></c></row><row r="3"><c><v>1</v></c></row>)",
       true},
      {"a row with a bad reference in an attribute",
       R"(<row r="2" spans="&bad;"><c r="B2"><v>1</v></c></row>)", false},
      {"a whole row out of order", R"(<row r="600"><c><v>1</v></c></row><row r="2"/>)", true},
      {"a bad row number", R"(<row r="0"><c><v>1</v></c></row>)", true},
      {"a row that ends in a cell that is not plain",
       R"(<row r="2"><c r="B2"><v>1</v></c><c r="C2" t="inlineStr"><is><t>x</t></is></c></row>)",
       true},
      {"a row without its end", R"(<row r="2"><c r="B2"><v>1</v></c>)", true},
      {"too many cells in a whole row below the kept rows",
       [] {
         // Again one cell more than the limit, but in row 600, where no cell is kept and values
         // are only counted. The row has its end tag, so it could be taken as a whole, and the
         // limit must hold on that way too.
         std::string row = "<row r=\"600\">";
         for (std::size_t i = 0; i <= kMaxCellsPerRow; ++i) row += "<c><v>1</v></c>";
         return row + "</row>";
       }(),
       true},
      {"what ends a value or keeps it from being plain, at every place in it",
       [] {
         // Values are looked at eight bytes at a time: each stop falls at every place of a word.
         std::string rows;
         // The stop comes after 0 to 20 ordinary bytes. That is more than two words of eight, so
         // it meets each place of a word wherever the first word begins. Row numbers are k + 2,
         // since row 1 is taken by the shared first row.
         for (int k = 0; k <= 20; ++k) {
           const std::string n = std::to_string(k + 2);
           const std::string run(static_cast<std::size_t>(k), '1');
           // For k = 2 this is row 4: the value of B4 ends after 11, C4 holds 112, D4 meets an
           // ampersand after 11 and E4 a carriage return. F4, G4 and H4 do the same inside an
           // attribute, with an ampersand, a tab, and a double quote within single quotes.
           rows += "<row r=\"" + n + "\"><c r=\"B" + n + "\" t=\"str\"><v>" + run + "</v></c>" +
                   "<c r=\"C" + n + "\" s=\"" + run + " !#$%\"><v>" + run + "2</v></c>" +
                   "<c r=\"D" + n + "\" t=\"str\"><v>" + run + "&amp;y</v></c>" + "<c r=\"E" + n +
                   "\" t=\"str\"><v>" + run + "\r</v></c>" + "<c r=\"F" + n + "\" s=\"" + run +
                   "&amp;\"/><c r=\"G" + n + "\" s=\"" + run + "\t\"/><c r=\"H" + n + "\" s='" +
                   run + "\"'/></row>";
         }
         return rows;
       }(),
       true},
      {"rows nested to two levels under the limit",
       NestedRows(static_cast<int>(kMaxXmlDepth) - 4, "<c><v>1</v></c>"), true},
      {"rows nested to one level under the limit",
       NestedRows(static_cast<int>(kMaxXmlDepth) - 3, "<c><v>1</v></c>"), false},
      {"rows nested to the limit", NestedRows(static_cast<int>(kMaxXmlDepth) - 2, "<c/>"), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string document = SheetXml(first + c.rows);
    const Outcome whole = Read<CountingParser>(document, 0);
    // Only the uncut reading is held to isPlain, because a cut changes which cells lie whole in
    // the buffer.
    EXPECT_EQ(whole.runs > 0, c.isPlain);
    EXPECT_TRUE(SameOutcome(whole, Read<EventsOnlyParser>(document, 0)));
    // Cut everywhere in the rows, where a cell may lie partly in each chunk; long documents at
    // a few places only.
    const std::size_t from = document.find("<sheetData>");
    // A document of 70000 bytes gets a step of 10000 and so about seven cuts; up to 4096 bytes
    // each offset from the rows on is tried. Above that size the step is at least 585, so it
    // cannot become 0 and stop the loop from moving.
    const std::size_t step = document.size() > 4096 ? document.size() / 7 : 1;
    // The root's start tag comes before sheetData, so cut is above 0 here, and it stays below the
    // size; Read therefore really feeds two chunks each time.
    for (std::size_t cut = from; cut < document.size(); cut += step) {
      SCOPED_TRACE(cut);
      // The assertion leaves the test function, so the first cut that differs ends the test, later
      // cases included. The two traces name the case and the cut.
      ASSERT_TRUE(
          SameOutcome(Read<CountingParser>(document, cut), Read<EventsOnlyParser>(document, cut)));
    }
  }
}

TEST(PlainCellTest, DamagedSheetsReadAsTheirEventsWould) {
  // A sheet of plain cells with bytes replaced by what changes the form of XML the most.
  std::string rows;
  for (int row = 2; row <= 6; ++row) {
    rows += "<row r=\"" + std::to_string(row) + "\">";
    for (char column = 'A'; column <= 'D'; ++column) {
      rows += std::string("<c r=\"") + column + std::to_string(row) + "\"" +
              (column == 'A' ? " t=\"s\"" : " s=\"1\"") + "><v>" + std::to_string(row * 7) +
              ".25</v></c>";
    }
    rows += "</row>";
  }
  const std::string base = SheetXml(rows);
  // Besides markup, quotes, blanks and line ends the list has letters such as r, c, v, t and x, so
  // that damage can also turn one name or cell type into another that still reads well.
  const std::string bytes = "<>/=\"' \r\n\t&:xvcrt0#;";
  // The start is fixed, so each run of the test makes the same damage and a failure can be
  // repeated. It must not be zero: shifts and exclusive ors of zero give zero again, and the same
  // byte would be hit for ever.
  std::uint64_t state = 0x9E3779B97F4A7C15;
  const auto next = [&] {
    state ^= state << 13, state ^= state >> 7, state ^= state << 17;
    return state;
  };
  // The tag sheetData with its brackets is 11 bytes long, so the damage begins with the first byte
  // of the rows.
  const std::size_t from = base.find("<sheetData>") + 11;
  for (int i = 0; i < 3000; ++i) {
    std::string document = base;
    // next() % 3 gives 0 to 2, so one to three bytes are changed. n is drawn once, in the loop's
    // first part, and not again for each byte.
    for (int k = 0, n = 1 + static_cast<int>(next() % 3); k < n; ++k) {
      // Bytes are replaced, not inserted, so the length stays that of base, and the last 24 bytes
      // are left as they are. Two changes may hit the same place, or put in the byte that was
      // there, so a round can leave the document whole.
      document[from + next() % (document.size() - from - 24)] = bytes[next() % bytes.size()];
    }
    const std::size_t cut = from + next() % (document.size() - from);
    // The trace is the damaged document itself, since a round number would not show what was read.
    SCOPED_TRACE(document);
    ASSERT_TRUE(
        SameOutcome(Read<CountingParser>(document, 0), Read<EventsOnlyParser>(document, 0)));
    // Readings are compared only with one cut in the same place, so the two parsers see the same
    // chunks and differ only in how they read plain cells.
    ASSERT_TRUE(
        SameOutcome(Read<CountingParser>(document, cut), Read<EventsOnlyParser>(document, cut)));
  }
}

}  // namespace
}  // namespace dosu::xlsx
