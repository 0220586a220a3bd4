#pragma once
// Shader compilation, assembly and the queries on compiled code. Every
// compile and assembly is recorded for tests; a failure predicate makes
// chosen ones fail as a broken compile would.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/d3d9/D3D9ShaderCode.h"
#include "platform/d3dx/D3DXShaderTypes.h"

class ID3DXBuffer;
class ID3DXConstantTable;
class ID3DXInclude;
class IDirect3DDevice9;

struct D3DXCompileRecord {
  std::string name;     // the file, or "memory"
  std::string profile;  // empty for assembly
  std::string entry;    // empty for assembly
  std::string text;
  uint32_t flags = 0;
};

class D3DXCompileLog {
 public:
  static const std::vector<D3DXCompileRecord>& Records();
  static void Clear();
  // Compiles for which the predicate answers true fail with an error text;
  // an empty predicate lets every compile through.
  static void SetFailure(std::function<bool(const D3DXCompileRecord&)> predicate);
};

// Include handlers are not supported: a non-null one fails the call.
HRESULT D3DXCompileShader(const char* source, uint32_t length, const D3DXMACRO* defines, ID3DXInclude* include,
                          const char* function, const char* profile, uint32_t flags, ID3DXBuffer** shader,
                          ID3DXBuffer** errors, ID3DXConstantTable** constants);
HRESULT D3DXCompileShaderFromFileA(const char* file, const D3DXMACRO* defines, ID3DXInclude* include,
                                   const char* function, const char* profile, uint32_t flags, ID3DXBuffer** shader,
                                   ID3DXBuffer** errors, ID3DXConstantTable** constants);
// Assembly is passed through: the code holds the version the text names.
HRESULT D3DXAssembleShader(const char* source, uint32_t length, const D3DXMACRO* defines, ID3DXInclude* include,
                           uint32_t flags, ID3DXBuffer** shader, ID3DXBuffer** errors);
HRESULT D3DXAssembleShaderFromFileA(const char* file, const D3DXMACRO* defines, ID3DXInclude* include,
                                    uint32_t flags, ID3DXBuffer** shader, ID3DXBuffer** errors);
// Code of another compiler, or without a table, fails with
// D3DXERR_INVALIDDATA. maxTokens bounds the read.
HRESULT D3DXGetShaderConstantTable(const uint32_t* code, ID3DXConstantTable** constants,
                                   uint32_t maxTokens = D3D9_MAX_SHADER_TOKENS);
// Inputs of the entry point; semantics may be null to ask for the count.
HRESULT D3DXGetShaderInputSemantics(const uint32_t* code, D3DXSEMANTIC* semantics, uint32_t* count,
                                    uint32_t maxTokens = D3D9_MAX_SHADER_TOKENS);
// The best profile the device runs; null without shader support.
const char* D3DXGetVertexShaderProfile(IDirect3DDevice9* device);
const char* D3DXGetPixelShaderProfile(IDirect3DDevice9* device);
