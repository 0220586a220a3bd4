#pragma once
// Reads the HLSL the engine and the game use and checks it for the errors a
// real compiler would refuse: unbalanced brackets, names used but never
// declared, calls to undefined functions or with the wrong argument count,
// empty arguments, a missing entry point, a bad profile and the profile's
// limits. It runs no code: the result is the constant table and the vertex
// inputs of the entry point.
#include <cstdint>
#include <string>

#include "platform/d3dx/D3DXShaderCode.h"

// Compiles preprocessed text (with #line markers). Errors are text lines
// "file(line): error: message"; false when there was any.
bool D3DXCompileHlsl(const std::string& text, const std::string& entry, const std::string& profile, uint32_t flags,
                     D3DXShaderInfo& info, std::string& errors);

// "TEXCOORD3" -> (TEXCOORD, 3), any letter case; false for an unknown usage.
// An index past 2^32 - 1 is read as 2^32 - 1.
bool D3DXParseSemantic(const std::string& semantic, D3DXSEMANTIC& out);
