#include "platform/standard_output.h"

namespace dosu {

// POSIX streams hold bytes already.
void UseBinaryStandardOutput() {}

}  // namespace dosu
