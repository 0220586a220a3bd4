#pragma once
// Effect banks of the effects runtime from small text descriptions
// ("name.fxb.fxbank" makes "name.fxb"), one effect a line:
//
//   effect NAME SECONDS KIND   # KIND: node, quad or text; 0 s lasts for ever
//
// written as the runtime's bank manifest: "FXSB", u32 version 1, u32 count,
// then per effect a u16 name length, the name, an f32 duration and a u8 kind
// (0 node, 1 quad, 2 text), little-endian.
#include <string>

#include "tools/demodata/DemoOutputs.h"

namespace demodata {

class DemoFaults;

// The bank's bytes; false, with faults, when the description is broken.
bool BuildDemoFxBank(const std::string& file, const std::string& text, Bytes& bank, DemoFaults& faults);

}  // namespace demodata
