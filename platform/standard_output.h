#pragma once

namespace dosu {

// Standard output as bytes: on Windows it would otherwise turn every "\n" into "\r\n", and a
// report would differ from the same report on another system.
void UseBinaryStandardOutput();

}  // namespace dosu
