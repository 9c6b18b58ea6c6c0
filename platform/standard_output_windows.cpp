/*
 * Puts the C runtime's stdout into binary mode, which affects what is written afterwards.
 */
#include <fcntl.h>
#include <io.h>

#include <cstdio>

#include "platform/standard_output.h"

namespace dosu {

void UseBinaryStandardOutput() { _setmode(_fileno(stdout), _O_BINARY); }

}  // namespace dosu
