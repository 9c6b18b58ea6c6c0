/*
 * Checks the functions that turn a relationship's target into a part name, and a part's name into
 * that of its relationships part.
 */
#include "workbook/part_name.h"

#include <gtest/gtest.h>

namespace dosu::xlsx {
namespace {

struct TargetCase {
  const char* name;
  const char* source;
  const char* target;
  const char* part;  // nullptr: no part
};

TEST(PartNameTest, ResolvesTargetsFromTheSourceFolderOrTheRoot) {
  // Resolution starts in the source's folder, or at the root for a leading slash. From
  // xl/workbook.xml, the target ../../etc/passwd reaches the root with its first step and leaves
  // it with the second, so it names no part.
  const TargetCase cases[] = {
      {"relative from the workbook", "xl/workbook.xml", "worksheets/sheet1.xml",
       "xl/worksheets/sheet1.xml"},
      {"absolute", "xl/workbook.xml", "/xl/worksheets/sheet1.xml", "xl/worksheets/sheet1.xml"},
      {"from the package", "", "xl/workbook.xml", "xl/workbook.xml"},
      {"absolute from the package", "", "/xl/workbook.xml", "xl/workbook.xml"},
      {"up one folder", "xl/worksheets/sheet1.xml", "../sharedStrings.xml", "xl/sharedStrings.xml"},
      {"dot segments", "xl/workbook.xml", "./worksheets/./sheet2.xml", "xl/worksheets/sheet2.xml"},
      {"climbs above the root", "xl/workbook.xml", "../../etc/passwd", nullptr},
      {"absolute that climbs", "xl/workbook.xml", "/../x.xml", nullptr},
      {"names no part", "xl/workbook.xml", "/", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto part = ResolveTarget(c.source, c.target);
    if (c.part) {
      ASSERT_TRUE(part.has_value());
      EXPECT_EQ(*part, c.part);
    } else {
      // The part is printed only when the check fails, and then it has a value.
      EXPECT_FALSE(part.has_value()) << *part;
    }
  }
}

TEST(PartNameTest, RelationshipsLieBesideThePartInRels) {
  // An empty name stands for the package itself.
  EXPECT_EQ(RelationshipsPartOf(""), "_rels/.rels");
  EXPECT_EQ(RelationshipsPartOf("xl/workbook.xml"), "xl/_rels/workbook.xml.rels");
  EXPECT_EQ(RelationshipsPartOf("book.xml"), "_rels/book.xml.rels");
}

}  // namespace
}  // namespace dosu::xlsx
