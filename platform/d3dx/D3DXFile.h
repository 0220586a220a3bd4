#pragma once
// The bytes of a file the runtime is asked to read (effects, shaders,
// includes, images), by a Windows path: backslashes or slashes, each name
// matched case-blind where the exact one does not exist.
#include <string>

// False when the file cannot be found or read.
bool D3DXReadFile(const std::string& path, std::string& bytes);
