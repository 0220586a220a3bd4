#pragma once
// Script file names are relative to the script root and may not leave it.
#include <string>

namespace ScriptPath {

// False for empty, absolute or drive names and for any ".." component.
bool IsInsideRoot(const std::string& name);

}  // namespace ScriptPath
