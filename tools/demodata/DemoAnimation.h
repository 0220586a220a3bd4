#pragma once
// Animation files from small text descriptions ("name.kfm.animation" makes
// "name.kfm"): the model file and the name of its root node, one a line,
//
//   model fighter.nif
//   root fighter
//
// and no sequences: an actor of the file stands in its model's pose. The
// file is written by the engine's animation tool in its binary form.
#include <string>

#include "tools/demodata/DemoOutputs.h"

namespace demodata {

class DemoFaults;

bool BuildDemoAnimation(const std::string& file, const std::string& text, Bytes& animation, DemoFaults& faults);

}  // namespace demodata
