/*
 * Checks the list of controls that WindowControls returns: first its geometry, then tab order,
 * captions and colours. The geometry and tab order tests walk the whole list, while the others
 * look a control up by id through FindControl, which gives null for an id it does not hold. Places
 * are relative to the container a control names, and an empty container name stands for the window
 * itself.
 */
#include "app/window_layout.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/sheet_names.h"
#include "core/utf.h"

namespace dosu {
namespace {

std::string Name(const ControlLayout& c) { return Utf16ToUtf8(c.id); }

// The comparisons are strict, so boxes that merely share an edge pass: one spanning 0 to 100 and
// one starting at 100 do not overlap.
bool Overlap(const TwipsBox& a, const TwipsBox& b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
         b.top < a.top + a.height;
}

TEST(WindowLayout, NoTwoControlsOfOneContainerOverlap) {
  const auto controls = WindowControls();
  for (std::size_t i = 0; i < controls.size(); ++i) {
    for (std::size_t j = i + 1; j < controls.size(); ++j) {
      // Places in different containers have different origins, so comparing them would mean
      // nothing. This also leaves a frame uncompared with the controls it holds.
      if (controls[i].container != controls[j].container) continue;
      EXPECT_FALSE(Overlap(controls[i].place, controls[j].place))
          << Name(controls[i]) << " and " << Name(controls[j]);
    }
  }
}

TEST(WindowLayout, EveryControlLiesInsideItsContainer) {
  for (const ControlLayout& c : WindowControls()) {
    SCOPED_TRACE(Name(c));
    double width = kWindowInnerWidthTwips;
    double height = kWindowInnerHeightTwips;
    if (!c.container.empty()) {
      const ControlLayout* frame = FindControl(c.container);
      // Stops the test here, because the frame is dereferenced next.
      ASSERT_NE(frame, nullptr);
      EXPECT_EQ(frame->kind, ControlKind::Frame);
      width = frame->place.width;
      height = frame->place.height;
    }
    EXPECT_GE(c.place.left, 0);
    EXPECT_GE(c.place.top, 0);
    EXPECT_LE(c.place.left + c.place.width, width);
    EXPECT_LE(c.place.top + c.place.height, height);
  }
}

TEST(WindowLayout, TabOrderRunsThroughEveryControlOnceInListOrder) {
  const auto controls = WindowControls();
  std::set<std::u16string_view> names;
  for (std::size_t i = 0; i < controls.size(); ++i) {
    // The tab index must equal the position in the list, so a control inserted in the middle
    // shifts the index of those after it.
    EXPECT_EQ(controls[i].tabIndex, static_cast<int>(i)) << Name(controls[i]);
    EXPECT_TRUE(names.insert(controls[i].id).second) << Name(controls[i]) << " twice";
    EXPECT_FALSE(controls[i].accessibleName.empty()) << Name(controls[i]);
  }
  EXPECT_EQ(controls.front().id, u"loadCommand");
}

TEST(WindowLayout, SheetButtonsAreCaptionedWithTheSheetNames) {
  for (std::size_t i = 0; i < kSheetNames.size(); ++i) {
    // Appends one digit to build sheet0, sheet1 and so on, which works up to index 9.
    const std::u16string id = u"sheet" + std::u16string(1, char16_t(u'0' + i));
    const ControlLayout* button = FindControl(id);
    ASSERT_NE(button, nullptr) << i;
    EXPECT_EQ(button->text, kSheetNames[i]);
    EXPECT_EQ(button->kind, ControlKind::OptionButton);
  }
}

TEST(WindowLayout, TheStripAndTheCaptionsTakeTheirColoursFromThePalette) {
  EXPECT_EQ(FindControl(u"titleStrip")->background, PaletteColour(kStripWhitePalette));
  EXPECT_EQ(FindControl(u"startCaption")->background, PaletteColour(kWindowGreenPalette));
  EXPECT_EQ(FindControl(u"modeFrame")->background, PaletteColour(kWindowGreenPalette));
  EXPECT_EQ(PaletteColour(kWindowGreenPalette), (Rgb{0, 128, 0}));
  EXPECT_EQ(FindControl(u"programName")->foreground, kHeadingOliveRgb);
}

// The ids say what a control is; the desktop window alone knows the controls' own names.
TEST(WindowLayout, AnUnknownIdFindsNothing) {
  EXPECT_EQ(FindControl(u"Command2"), nullptr);
  // An empty string names the window as a container, yet it is no control's id.
  EXPECT_EQ(FindControl(u""), nullptr);
}

}  // namespace
}  // namespace dosu
