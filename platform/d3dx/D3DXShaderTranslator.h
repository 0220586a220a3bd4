#pragma once
// Translation of HLSL the compiler accepted into the GLSL 4.50 program a
// drawing backend runs (see platform/d3d9/D3D9ShaderTranslation.h for what
// the result looks like): glslang's HLSL front end in its DX9 mode
// (sampler2D, tex2D, COLOR and TEXCOORDn semantics) makes SPIR-V, which
// SPIRV-Cross writes out as GLSL. The constants are placed by the registers
// of the table given, samplers by their sampler registers, and values
// between stages by semantic.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/d3d9/D3D9ShaderTranslation.h"
#include "platform/d3dx/D3DXShaderCode.h"

// text is preprocessed HLSL (with #line markers); version the version token
// of the profile. A failure comes back in kFailure with the translator's
// message, which names the file and line.
D3D9ShaderTranslation D3DXTranslateHlsl(const std::string& text, const std::string& entry, uint32_t version,
                                        const std::vector<D3DXShaderConstant>& constants);
