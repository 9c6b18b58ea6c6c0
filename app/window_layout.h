#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "chart/palette.h"

namespace dosu {

// The main window as data, read by every front end (the Qt window and the browser page), so
// that the places, sizes, texts, fonts and colours of its controls exist once.

enum class ControlKind { CommandButton, Label, PictureBox, TextBox, OptionButton, Frame };

enum class TextAlign { Default, Centre, Right };

// A control's place in twips of its container's inner area.
struct TwipsBox {
  double left = 0, top = 0, width = 0, height = 0;
};

struct ControlLayout {
  // What the control is, in a form every front end can use as a name: "loadCommand", "sheet3".
  // The desktop window maps it to the control's own name.
  std::u16string_view id{};
  ControlKind kind = ControlKind::Label;
  std::u16string_view container{};  // empty for the window itself, else the frame's id
  TwipsBox place{};
  std::u16string_view text{};  // the text at design
  double fontPoints = 0;       // 0: the front end's default user-interface font
  bool isBold = false;
  TextAlign align = TextAlign::Default;
  std::optional<Rgb> background{};  // none: the system's colour for the kind of control
  std::optional<Rgb> foreground{};
  int tabIndex = 0;
  // A label that sizes itself to its text from its top-left corner.
  bool sizesToText = false;
  // What a screen reader says, in Japanese.
  std::u16string_view accessibleName{};
  std::u16string_view accessibleDescription{};
};

// The face every set font names; each front end supplies its own fallbacks for machines
// without it.
inline constexpr std::u16string_view kWindowFontFace = u"ＭＳ Ｐゴシック";

inline constexpr double kWindowInnerWidthTwips = 20265;
inline constexpr double kWindowInnerHeightTwips = 10410;

// The window's own colours beyond the palette numbers a command sets.
inline constexpr Rgb kHeadingYellowRgb{255, 255, 192};
inline constexpr Rgb kHeadingOliveRgb{128, 128, 0};
inline constexpr Rgb kCaptionWhiteRgb{255, 255, 255};
// The window and the title strip before a load (palette 2), the strip after one (palette 15).
inline constexpr int kWindowGreenPalette = 2;
inline constexpr int kStripWhitePalette = 15;

// The window's caption: the program's title, three ideographic spaces, the credit line.
std::u16string_view WindowCaption();
// The caption while a workbook other than the one beside the program is open: its file name
// follows, after three more ideographic spaces.
std::u16string WindowCaption(std::u16string_view otherWorkbookName);

// Every control, in tab order.
std::span<const ControlLayout> WindowControls();

// The control of that id, or nothing.
const ControlLayout* FindControl(std::u16string_view id);

// Whether a control of this kind can take the keyboard focus.
inline bool TakesFocus(ControlKind kind) {
  return kind == ControlKind::CommandButton || kind == ControlKind::TextBox ||
         kind == ControlKind::OptionButton;
}

}  // namespace dosu
