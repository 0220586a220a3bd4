/*
 * Compiles effect text, or the text of a file, into an effect without a device. The file form
 * reads the text and hands over to the text form, which clears the out pointer before compiling
 * and returns an object holding one reference for the caller.
 */
#include "platform/d3dx/ID3DXEffectCompiler.h"

#include "platform/d3dx/D3DXFile.h"

HRESULT D3DXCreateEffectCompiler(const std::string& text, const std::string& name, const D3DXMACRO* macros,
                                 D3DXPreprocessor::IncludeReader reader, uint32_t flags, ID3DXEffectCompiler** compiler,
                                 std::string* errors) {
  if (!compiler) return D3DERR_INVALIDCALL;
  *compiler = nullptr;
  std::unique_ptr<D3DXEffectSource> source;
  if (!ID3DXBaseEffect::CompileSource(text, name, macros, reader, source, errors)) return E_FAIL;
  *compiler = new ID3DXEffectCompiler(std::move(source), flags);
  return D3D_OK;
}

HRESULT D3DXCreateEffectCompilerFromFile(const std::string& path, const D3DXMACRO* macros, uint32_t flags,
                                         ID3DXEffectCompiler** compiler, std::string* errors) {
  std::string text;
  if (!D3DXReadFile(path, text)) {
    if (compiler) *compiler = nullptr;
    if (errors) *errors = path + ": error: cannot open file\n";
    return D3DERR_NOTFOUND;
  }
  // The path doubles as the name, which places the includes.
  return D3DXCreateEffectCompiler(text, path, macros, nullptr, flags, compiler, errors);
}
