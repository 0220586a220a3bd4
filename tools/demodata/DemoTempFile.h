#pragma once
// The engine's writers that write files only (the animation tool, the
// entity-scene writer) write into a private temporary file, whose bytes
// are taken back and which is removed again.
#include <functional>
#include <string>

#include "tools/demodata/DemoOutputs.h"

namespace demodata {

// Calls save with the path of a new temporary file ending in the
// extension (".kfm"); false when save fails or the file is empty.
bool SaveThroughTempFile(const std::string& extension, const std::function<bool(const std::string&)>& save,
                         Bytes& bytes);

}  // namespace demodata
