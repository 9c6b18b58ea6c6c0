/*
 * Checks where the data workbook is looked for and what the user is told when it is missing. The
 * search starts from the program's folder, tries that folder first and the shared data folder
 * second, and stops at the first regular file. Its list of searched places then feeds the message,
 * so the order of that list matters to both. Every search runs on a throwaway installation tree.
 */
#include "platform/workbook_place.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <string>

#include "core/utf.h"

namespace dosu {
namespace {

namespace fs = std::filesystem;

// An installation tree under a fresh temporary folder: the program's folder <root>/usr/bin and
// the shared data folder <root>/usr/share/dosu, each possibly holding a workbook.
class InstallTree {
 public:
  // Both folders exist from the start but hold no workbook, so each test adds just the files its
  // case needs.
  InstallTree() {
    std::random_device random;
    root_ = fs::temp_directory_path() / ("dosu-platform-test-" + std::to_string(random()));
    fs::create_directories(bin());
    fs::create_directories(share());
  }
  ~InstallTree() {
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  InstallTree(const InstallTree&) = delete;
  InstallTree& operator=(const InstallTree&) = delete;

  fs::path bin() const { return root_ / "usr" / "bin"; }
  fs::path share() const { return root_ / "usr" / "share" / "dosu"; }
  // The u8 literal makes the path from UTF-8, whatever code page narrow strings are read in.
  fs::path besideProgram() const { return bin() / fs::path(u8"データ.xlsx"); }
  fs::path inShare() const { return share() / fs::path(u8"データ.xlsx"); }

  // Two bytes are enough, because the search is only expected to find a file, not to read a
  // workbook.
  static void PutFile(const fs::path& path) { std::ofstream(path, std::ios::binary) << "PK"; }

 private:
  fs::path root_;
};

enum class Where { Beside, Share };

// isBesideAFile and isBesideAFolder exclude each other, since both would create something at the
// same path.
struct SearchCase {
  const char* name;
  bool isBesideAFile;
  bool isBesideAFolder;  // a folder that bears the workbook's name is no workbook
  bool isInShare;
  Where expected;
  // Counts the places tried up to and including the hit: 1 beside the program, 2 in the shared
  // folder.
  size_t searchedCount;
};

// googletest finds this by argument-dependent lookup; without it a failure would print the struct
// as raw bytes.
void PrintTo(const SearchCase& c, std::ostream* os) { *os << c.name; }

const SearchCase kFoundCases[] = {
    {"OnlyBesideTheProgram", true, false, false, Where::Beside, 1},
    {"OnlyInShare", false, false, true, Where::Share, 2},
    {"BesideWinsOverShare", true, false, true, Where::Beside, 1},
    {"FolderBesideIsPassedOver", false, true, true, Where::Share, 2},
};

class FindDataWorkbookFound : public testing::TestWithParam<SearchCase> {};

TEST_P(FindDataWorkbookFound, TakesTheFirstPlaceThatHoldsIt) {
  const SearchCase& c = GetParam();
  InstallTree tree;
  if (c.isBesideAFile) InstallTree::PutFile(tree.besideProgram());
  if (c.isBesideAFolder) fs::create_directory(tree.besideProgram());
  if (c.isInShare) InstallTree::PutFile(tree.inShare());

  const WorkbookPlace place = FindDataWorkbook(tree.bin());

  ASSERT_TRUE(place.found);
  const fs::path expected = c.expected == Where::Beside ? tree.besideProgram() : tree.inShare();
  EXPECT_EQ(place.path, expected);
  // Must be an ASSERT: front() and back() below are undefined on an empty list.
  ASSERT_EQ(place.searched.size(), c.searchedCount);
  EXPECT_EQ(place.searched.front(), tree.besideProgram());
  EXPECT_EQ(place.searched.back(), expected);
}

INSTANTIATE_TEST_SUITE_P(Places, FindDataWorkbookFound, testing::ValuesIn(kFoundCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FindDataWorkbookMissing, ReportsBothPlacesInOrderAndPointsBesideTheProgram) {
  InstallTree tree;
  const WorkbookPlace place = FindDataWorkbook(tree.bin());
  EXPECT_FALSE(place.found);
  // Even when nothing is found, path is filled with the preferred place.
  EXPECT_EQ(place.path, tree.besideProgram());
  ASSERT_EQ(place.searched.size(), 2u);
  EXPECT_EQ(place.searched[0], tree.besideProgram());
  EXPECT_EQ(place.searched[1], tree.inShare());
}

TEST(FindDataWorkbookFound, PlacesAreReckonedFromTheProgramFolderNotTheCurrentOne) {
  InstallTree tree;
  InstallTree elsewhere;  // the current folder, with a workbook beside and in share/ of its own
  InstallTree::PutFile(tree.inShare());
  InstallTree::PutFile(elsewhere.besideProgram());
  InstallTree::PutFile(elsewhere.inShare());
  const fs::path saved = fs::current_path();
  // The current folder belongs to the whole process, so it is put back right after the search,
  // before the expectations and before the elsewhere tree is removed.
  fs::current_path(elsewhere.bin());
  const WorkbookPlace place = FindDataWorkbook(tree.bin());
  fs::current_path(saved);
  EXPECT_TRUE(place.found);
  EXPECT_EQ(place.path, tree.inShare());
}

std::u16string Shown(const fs::path& path) {
  const std::u8string text = path.u8string();
  // u8string() yields char8_t while the converter takes char; viewing the same bytes through a
  // char pointer is allowed by the aliasing rules.
  return Utf8ToUtf16(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()));
}

TEST(MissingWorkbookMessage, NamesTheWorkbookAndEveryPlaceLookedIn) {
  InstallTree tree;
  const WorkbookPlace place = FindDataWorkbook(tree.bin());
  const std::u16string message = MissingWorkbookMessage(place.searched);
  // One place per line, with no line break after the last.
  EXPECT_EQ(message, u"データファイル データ.xlsx が見つかりません。\n次の場所を探しました:\n" +
                         Shown(tree.besideProgram()) + u"\n" + Shown(tree.inShare()));
}

TEST(MissingWorkbookMessage, ShowsThePlacesWithoutDotDot) {
  // make_preferred turns the slashes into backslashes on Windows, in the input and in the expected
  // text alike. The line break searched for below ties the match to the start of a line.
  const std::u16string message =
      MissingWorkbookMessage({fs::path("/opt/dosu/bin/../share/dosu").make_preferred()});
  const std::u16string expected = Shown(fs::path("/opt/dosu/share/dosu").make_preferred());
  EXPECT_NE(message.find(u"\n" + expected), std::u16string::npos) << Utf16ToUtf8(message);
  EXPECT_EQ(message.find(u".."), std::u16string::npos);
}

TEST(MissingWorkbookMessage, WithNoPlaceItStillNamesTheWorkbook) {
  // With no places the sentence introducing the list goes as well, along with its line break.
  EXPECT_EQ(MissingWorkbookMessage({}), u"データファイル データ.xlsx が見つかりません。");
}

}  // namespace
}  // namespace dosu
