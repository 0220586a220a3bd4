#pragma once
// The folder in which the engine keeps the shader programs it generates
// (at most 260 characters): separators unified, a relative folder made
// absolute against the working folder; null empties it.
void NiSetGeneratedShaderFolder(const char* pcFolder);
const char* NiGetGeneratedShaderFolder();
