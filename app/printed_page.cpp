#include "app/printed_page.h"

#include "core/number_text.h"
#include "core/value.h"

namespace dosu {

std::u16string ChartPageFooter(double classStart, double classWidth, FrequencyMode mode,
                               std::u16string_view workbookName, std::u16string_view sheet) {
  std::u16string footer = u"最初の値 ";
  footer += ValueText(Value(classStart));
  footer += u"　階級の幅 ";
  footer += ValueText(Value(classWidth));
  footer += u"　";
  footer += mode == FrequencyMode::Relative ? u"相対度数" : u"度数";
  footer += u"　";
  footer += workbookName;
  footer += u"「";
  footer += sheet;
  footer += u"」";
  return footer;
}

}  // namespace dosu
