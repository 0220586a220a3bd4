#pragma once
// An effect compiled without a device: it describes itself and holds values
// but runs no passes (it is no ID3DXEffect).
#include <cstdint>
#include <memory>
#include <string>

#include "platform/d3dx/ID3DXBaseEffect.h"

class ID3DXEffectCompiler : public ID3DXBaseEffect {
 public:
  using ID3DXBaseEffect::ID3DXBaseEffect;
};

// Compiles effect text (preprocessed with the macros, includes read next to
// `name`) with the compile flags. On failure the compiler is null and
// `errors` holds the messages.
HRESULT D3DXCreateEffectCompiler(const std::string& text, const std::string& name, const D3DXMACRO* macros,
                                 D3DXPreprocessor::IncludeReader reader, uint32_t flags, ID3DXEffectCompiler** compiler,
                                 std::string* errors);
// The same for a file; D3DERR_NOTFOUND when it cannot be read.
HRESULT D3DXCreateEffectCompilerFromFile(const std::string& path, const D3DXMACRO* macros, uint32_t flags,
                                         ID3DXEffectCompiler** compiler, std::string* errors);
