/*
 * Turns the state of the lesson's drawn table into the one line shown above it: two states return
 * advice on what to correct or press, and the third leaves the switch for the line built from
 * title and classes.
 */
#include "app/table_status.h"

#include "app/lesson_messages.h"
#include "core/number_text.h"
#include "core/value.h"

namespace dosu {

std::u16string TableStatus(const Lesson& lesson) {
  const DrawnTable& drawn = lesson.drawnTable();
  switch (drawn.state) {
    case TableState::InputError:
      return u"入力欄に誤りがあるため、度数分布表を作れません（" +
             BoxErrorWords(drawn.startError, drawn.widthError) +
             u"）。メインの画面で直して、もう一度「② 度数分布多角形を表示」を押してください。";
    case TableState::NotDrawn:
      return lesson.screen().isDrawEnabled
                 ? u"「② 度数分布多角形を表示」を押すと、グラフと同じ階級で度数分布表がここに"
                   u"出ます。"
                 : u"まず「① データの読み込み」でシートを読み込み、「② "
                   u"度数分布多角形を表示」を押してください。グラフと同じ階級で度数分布表がここに"
                   u"出ます。";
    case TableState::Drawn:
      break;
  }
  // drawn.counted is read only here, once the other two states have returned.
  return lesson.screen().title + u"　最初の値 " + ValueText(Value(drawn.counted.classStart)) +
         u"、階級の幅 " + ValueText(Value(drawn.counted.classWidth)) + u"（グラフと同じ階級です）";
}

}  // namespace dosu
