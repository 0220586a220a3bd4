/*
 * Implements the shader calls on top of the preprocessor, the HLSL compiler and the translator. A
 * compile or assembly call clears its outputs, checks its arguments and packs the source into a
 * record for CompileText or AssembleText. Both log the record and ask the failure predicate first,
 * then encode the shader's description as tokens and register a translation, or the reason there
 * is none, under those tokens. The queries go the other way and decode the tokens back into a
 * description. The log and the predicate are shared by the whole process.
 */
#include "platform/d3dx/D3DXShader.h"

#include <cctype>
#include <cstring>
#include <sstream>

#include "platform/d3d9/IDirect3DDevice9.h"
#include "platform/d3dx/D3DXFile.h"
#include "platform/d3dx/D3DXHlslCompiler.h"
#include "platform/d3dx/D3DXPreprocessor.h"
#include "platform/d3dx/D3DXShaderTranslator.h"
#include "platform/d3dx/ID3DXBuffer.h"
#include "platform/d3dx/ID3DXConstantTable.h"

namespace {

// A static inside a function is built on first use, so the log exists even if a call comes during
// another file's static initialisation. CompileFailure uses the same pattern.
std::vector<D3DXCompileRecord>& CompileRecords() {
  static std::vector<D3DXCompileRecord> records;
  return records;
}

std::function<bool(const D3DXCompileRecord&)>& CompileFailure() {
  static std::function<bool(const D3DXCompileRecord&)> predicate;
  return predicate;
}

ID3DXBuffer* BufferOf(const void* bytes, size_t size) {
  auto* buffer = new ID3DXBuffer(static_cast<uint32_t>(size));
  // An empty vector may have a null data pointer, which memcpy must not be given even for zero
  // bytes.
  if (size) std::memcpy(buffer->GetBufferPointer(), bytes, size);
  return buffer;
}

// Gives the buffer to the caller, or releases it when the caller passed no place for it, so
// unwanted error text does not leak.
void Hand(ID3DXBuffer* buffer, ID3DXBuffer** out) {
  if (out) *out = buffer;
  else buffer->Release();
}

// Clears the outputs, and answers the error (text in errors) when the call
// cannot go on.
HRESULT StartShaderCall(ID3DXInclude* include, ID3DXBuffer** shader, ID3DXBuffer** errors,
                        ID3DXConstantTable** constants) {
  // The outputs are cleared before the first check, so a call that fails leaves null in them,
  // apart from errors when there is a text to report.
  if (shader) *shader = nullptr;
  if (errors) *errors = nullptr;
  if (constants) *constants = nullptr;
  if (!include) return D3D_OK;
  const char text[] = "error: include handlers are not supported\n";
  // sizeof counts the terminating zero, so the buffer can be read as a C string; FailShaderCall
  // adds 1 to the size for the same reason.
  Hand(BufferOf(text, sizeof(text)), errors);
  return D3DERR_INVALIDCALL;
}

HRESULT FailShaderCall(const std::string& text, ID3DXBuffer** errors) {
  Hand(BufferOf(text.c_str(), text.size() + 1), errors);
  return E_FAIL;
}

bool InjectedFailure(const D3DXCompileRecord& record) {
  // The record is logged before the predicate is asked, so injected failures show up in the log as
  // well.
  CompileRecords().push_back(record);
  // An empty std::function throws when called, hence the test before the call.
  return CompileFailure() && CompileFailure()(record);
}

HRESULT CompileText(const D3DXCompileRecord& record, const D3DXMACRO* defines, ID3DXBuffer** shader,
                    ID3DXBuffer** errors, ID3DXConstantTable** constants) {
  if (InjectedFailure(record)) return FailShaderCall(record.name + ": error: compile failure injected\n", errors);
  std::string preprocessed, messages;
  D3DXShaderInfo info;
  // The || stops at a preprocessor failure, so the HLSL compiler sees only text that preprocessed
  // without errors, and messages comes from the step that failed.
  if (!D3DXPreprocessor().Run(record.text, record.name, defines, preprocessed, messages) ||
      !D3DXCompileHlsl(preprocessed, record.entry, record.profile, record.flags, info, messages)) {
    return FailShaderCall(messages, errors);
  }
  std::vector<uint32_t> code = D3DXEncodeShaderCode(info);
  // A failed translation does not fail the compile: its failure text is registered with the code
  // instead. This and the copy into the shader buffer must come before the constant table, which
  // takes the vector by std::move.
  D3D9AddShaderTranslation(code, D3DXTranslateHlsl(preprocessed, record.entry, info.version, info.constants));
  if (shader) *shader = BufferOf(code.data(), code.size() * sizeof(uint32_t));
  if (constants) *constants = new ID3DXConstantTable(info, std::move(code));
  return D3D_OK;
}

// The version the assembly names first ("vs_1_1", "ps.2.0"); 0 for none.
uint32_t AssemblyVersion(const std::string& text) {
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    size_t comment = line.find_first_of(";/");
    if (comment != std::string::npos) line.resize(comment);
    std::istringstream words(line);
    std::string word;
    // Blank and comment-only lines are passed over; the first word found decides the answer,
    // whatever follows it.
    if (!(words >> word)) continue;
    for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Exactly six characters with the same separator twice are accepted, so "vs_1_1" and "ps.2.0"
    // pass while "vs_1.1" does not.
    if (word.size() != 6 || (word[2] != '_' && word[2] != '.') || word[4] != word[2]) return 0;
    uint32_t kind = word.compare(0, 2, "vs") == 0 ? 0xFFFE0000 : word.compare(0, 2, "ps") == 0 ? 0xFFFF0000 : 0;
    if (!kind || word[3] < '1' || word[3] > '3' || !std::isdigit(static_cast<unsigned char>(word[5]))) return 0;
    // "ps_2_0" gives 0xFFFF0000 | 2 << 8 | 0 = 0xFFFF0200, and "vs_1_1" gives 0xFFFE0101.
    return kind | static_cast<uint32_t>(word[3] - '0') << 8 | static_cast<uint32_t>(word[5] - '0');
  }
  return 0;
}

HRESULT AssembleText(const D3DXCompileRecord& record, ID3DXBuffer** shader, ID3DXBuffer** errors) {
  if (InjectedFailure(record)) return FailShaderCall(record.name + ": error: assembly failure injected\n", errors);
  D3DXShaderInfo info;
  info.version = AssemblyVersion(record.text);
  if (info.version == 0) return FailShaderCall(record.name + "(1): error: missing shader version\n", errors);
  // Without constants or inputs, the hash is what makes the tokens of two assembled shaders of the
  // same version differ. hasTable keeps its default of false, which D3DXGetShaderConstantTable
  // later refuses.
  info.sourceHash = D3DXHashText(record.text);
  std::vector<uint32_t> code = D3DXEncodeShaderCode(info);
  D3D9ShaderTranslation untranslated;
  untranslated.kFailure = "assembled shaders are not translated";
  D3D9AddShaderTranslation(code, untranslated);
  if (shader) *shader = BufferOf(code.data(), code.size() * sizeof(uint32_t));
  return D3D_OK;
}

// Answers the low 16 bits, so that vertex and pixel versions compare against the same numbers:
// 0xFFFE0300 becomes 0x300. No device or a failed caps query gives 0, which is below the lowest
// profile.
uint32_t DeviceShaderVersion(IDirect3DDevice9* device, bool pixel) {
  D3DCAPS9 caps{};
  if (!device || device->GetDeviceCaps(&caps) != D3D_OK) return 0;
  return (pixel ? caps.PixelShaderVersion : caps.VertexShaderVersion) & 0xFFFF;
}

}  // namespace

const std::vector<D3DXCompileRecord>& D3DXCompileLog::Records() { return CompileRecords(); }

void D3DXCompileLog::Clear() { CompileRecords().clear(); }

void D3DXCompileLog::SetFailure(std::function<bool(const D3DXCompileRecord&)> predicate) {
  CompileFailure() = std::move(predicate);
}

HRESULT D3DXCompileShader(const char* source, uint32_t length, const D3DXMACRO* defines, ID3DXInclude* include,
                          const char* function, const char* profile, uint32_t flags, ID3DXBuffer** shader,
                          ID3DXBuffer** errors, ID3DXConstantTable** constants) {
  if (HRESULT result = StartShaderCall(include, shader, errors, constants); result != D3D_OK) return result;
  if (!source || !function || !profile) return D3DERR_INVALIDCALL;
  // The source ends at its first zero byte or after length bytes, whichever comes first, so it
  // needs no terminator when length is exact.
  return CompileText({"memory", profile, function, std::string(source, strnlen(source, length)), flags}, defines,
                     shader, errors, constants);
}

HRESULT D3DXCompileShaderFromFileA(const char* file, const D3DXMACRO* defines, ID3DXInclude* include,
                                   const char* function, const char* profile, uint32_t flags, ID3DXBuffer** shader,
                                   ID3DXBuffer** errors, ID3DXConstantTable** constants) {
  if (HRESULT result = StartShaderCall(include, shader, errors, constants); result != D3D_OK) return result;
  if (!file || !function || !profile) return D3DERR_INVALIDCALL;
  D3DXCompileRecord record{file, profile, function, {}, flags};
  if (!D3DXReadFile(file, record.text)) {
    // Only the error text is wanted from this call; its E_FAIL is dropped in favour of
    // D3DERR_NOTFOUND.
    FailShaderCall(std::string(file) + ": error: cannot open file\n", errors);
    return D3DERR_NOTFOUND;
  }
  return CompileText(record, defines, shader, errors, constants);
}

// The macro list is unnamed because it has no effect here: the assembly text is not preprocessed.
HRESULT D3DXAssembleShader(const char* source, uint32_t length, const D3DXMACRO*, ID3DXInclude* include,
                           uint32_t flags, ID3DXBuffer** shader, ID3DXBuffer** errors) {
  if (HRESULT result = StartShaderCall(include, shader, errors, nullptr); result != D3D_OK) return result;
  if (!source) return D3DERR_INVALIDCALL;
  return AssembleText({"memory", {}, {}, std::string(source, strnlen(source, length)), flags}, shader, errors);
}

HRESULT D3DXAssembleShaderFromFileA(const char* file, const D3DXMACRO*, ID3DXInclude* include, uint32_t flags,
                                    ID3DXBuffer** shader, ID3DXBuffer** errors) {
  if (HRESULT result = StartShaderCall(include, shader, errors, nullptr); result != D3D_OK) return result;
  if (!file) return D3DERR_INVALIDCALL;
  D3DXCompileRecord record{file, {}, {}, {}, flags};
  if (!D3DXReadFile(file, record.text)) {
    FailShaderCall(std::string(file) + ": error: cannot open file\n", errors);
    return D3DERR_NOTFOUND;
  }
  return AssembleText(record, shader, errors);
}

HRESULT D3DXGetShaderConstantTable(const uint32_t* code, ID3DXConstantTable** constants, uint32_t maxTokens) {
  if (!constants) return D3DERR_INVALIDCALL;
  *constants = nullptr;
  D3DXShaderInfo info;
  if (!D3DXDecodeShaderCode(code, maxTokens, info) || !info.hasTable) return D3DXERR_INVALIDDATA;
  *constants = new ID3DXConstantTable(info, D3DXEncodeShaderCode(info));
  return D3D_OK;
}

HRESULT D3DXGetShaderInputSemantics(const uint32_t* code, D3DXSEMANTIC* semantics, uint32_t* count,
                                    uint32_t maxTokens) {
  if (!count) return D3DERR_INVALIDCALL;
  D3DXShaderInfo info;
  if (!D3DXDecodeShaderCode(code, maxTokens, info)) return D3DXERR_INVALIDDATA;
  *count = static_cast<uint32_t>(info.inputs.size());
  // The count is written, not read as a capacity, so the array must have room for all inputs. A
  // caller asks with null semantics first, then calls again with an array of that size.
  if (semantics) std::copy(info.inputs.begin(), info.inputs.end(), semantics);
  return D3D_OK;
}

const char* D3DXGetVertexShaderProfile(IDirect3DDevice9* device) {
  uint32_t version = DeviceShaderVersion(device, false);
  // The thresholds run from high to low and the first one reached wins, so a 2.x device gets
  // "vs_2_0".
  if (version >= 0x300) return "vs_3_0";
  if (version >= 0x200) return "vs_2_0";
  return version >= 0x101 ? "vs_1_1" : nullptr;
}

const char* D3DXGetPixelShaderProfile(IDirect3DDevice9* device) {
  uint32_t version = DeviceShaderVersion(device, true);
  if (version >= 0x300) return "ps_3_0";
  if (version >= 0x200) return "ps_2_0";
  // Version 1.2 has no profile of its own here: 0x102 falls through to "ps_1_1".
  if (version >= 0x104) return "ps_1_4";
  if (version >= 0x103) return "ps_1_3";
  return version >= 0x101 ? "ps_1_1" : nullptr;
}
