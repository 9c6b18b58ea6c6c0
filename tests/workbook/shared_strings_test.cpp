#include "workbook/shared_strings.h"

#include <gtest/gtest.h>

#include "package_builder.h"

namespace dosu::xlsx {
namespace {

using testing_support::SharedStringsXml;

const std::string kItems =
    "<si><t>身長</t></si>"                                      // 0 plain
    "<si><r><rPr><b/></rPr><t>体</t></r><r><t>重</t></r></si>"  // 1 rich runs
    R"(<si><t>組</t><rPh sb="0" eb="1"><t>クミ</t></rPh><phoneticPr fontId="1" type="noConversion"/></si>)"  // 2
    R"(<si><r><t>一</t></r><r><t>組</t></r><rPh sb="0" eb="2"><t>イチクミ</t></rPh></si>)"  // 3
    "<si><t>line_x000A_two_x005F_x0041_</t></si>"  // 4 escapes
    R"(<si><t xml:space="preserve">  </t></si>)"   // 5 blanks
    "<si><t/></si>";                               // 6 empty

TEST(SharedStringsTest, TextIsThePlainOrRichTextWithoutReadings) {
  SharedStringsParser parser({0, 1, 2, 3, 4, 5, 6});
  EXPECT_EQ(ParseXml(parser, SharedStringsXml(kItems)), XmlStatus::Finished);
  ASSERT_TRUE(parser.isComplete());
  const std::vector<std::u16string> expected = {
      u"身長", u"体重", u"組", u"一組", u"line\ntwo_x0041_", u"  ", u""};
  EXPECT_EQ(parser.strings(), expected);
}

TEST(SharedStringsTest, KeepsOnlyTheWantedItemsAndStopsAfterTheLast) {
  // Item 3 is followed by broken XML, which is never read.
  SharedStringsParser parser({1, 3});
  const auto status =
      ParseXml(parser, SharedStringsXml("<si><t>a</t></si><si><t>b</t></si><si><t>c</t></si>"
                                        "<si><t>d</t></si><si><t></si>"));
  EXPECT_EQ(status, XmlStatus::Finished);
  ASSERT_TRUE(parser.isComplete());
  EXPECT_EQ(parser.strings(), (std::vector<std::u16string>{u"b", u"d"}));
}

TEST(SharedStringsTest, RunsOfUnwantedItemsAreCountedRight) {
  // Items are passed over in runs between the wanted ones, whatever they hold.
  std::string items;
  for (int i = 0; i < 3000; ++i) {
    const std::string n = std::to_string(i);
    items += i % 7 == 0 ? "<si><r><t>" + n + "</t></r><rPh><t>x</t></rPh></si>"
                        : "<si><t>" + n + "</t></si>";
  }
  SharedStringsParser parser({0, 1, 2, 999, 1000, 2999});
  EXPECT_EQ(ParseXml(parser, SharedStringsXml(items)), XmlStatus::Finished);
  ASSERT_TRUE(parser.isComplete());
  EXPECT_EQ(parser.strings(),
            (std::vector<std::u16string>{u"0", u"1", u"2", u"999", u"1000", u"2999"}));
}

TEST(SharedStringsTest, TellsTheFirstWantedIndexPastTheEnd) {
  // The run passed over after item 1 ends at the end of the part, or at an element that is no
  // item, with item 7 not reached.
  for (const char* tail : {"", "<si/><extLst/><si/><si/>"}) {
    SCOPED_TRACE(tail);
    SharedStringsParser parser({1, 7, 9});
    EXPECT_EQ(ParseXml(parser,
                       SharedStringsXml(std::string("<si><t>a</t></si><si><t>b</t></si>") + tail)),
              XmlStatus::Continue);
    EXPECT_FALSE(parser.isComplete());
    EXPECT_EQ(parser.firstMissing(), 7u);
  }
}

TEST(SharedStringsTest, StopsOnceTheWantedItemsHoldMoreTextThanTheReaderKeeps) {
  // Three wanted items of 40 % of the budget each: the third crosses it, and the broken item
  // after it is never read, so a small file cannot make the reader hold its whole text.
  const std::string item = "<si><t>" + std::string(kMaxKeptTextUnits / 5 * 2, 'x') + "</t></si>";
  SharedStringsParser parser({0, 1, 2, 3});
  const auto status = ParseXml(parser, SharedStringsXml(item + item + item + "<si><t></si>"));
  EXPECT_EQ(status, XmlStatus::Finished);
  EXPECT_TRUE(parser.isTooLong());
  EXPECT_EQ(parser.strings().size(), 2u);
}

TEST(SharedStringsTest, ItemsUpToTheBudgetAreKept) {
  const std::string item = "<si><t>" + std::string(kMaxKeptTextUnits / 2, 'x') + "</t></si>";
  SharedStringsParser parser({0, 1});
  EXPECT_EQ(ParseXml(parser, SharedStringsXml(item + item)), XmlStatus::Finished);
  EXPECT_FALSE(parser.isTooLong());
  ASSERT_TRUE(parser.isComplete());
  EXPECT_EQ(parser.strings()[1].size(), kMaxKeptTextUnits / 2);
}

}  // namespace
}  // namespace dosu::xlsx
