/*
 * Turns HLSL source or compiled code into vertex and pixel programs. Each Create method makes an
 * empty program, gets the code and constant table from Compile or FromCompiled, and hands
 * everything to FinishVertex or FinishPixel, which makes the device shader and either fills the
 * program or discards it. A Compiled value carries one reference to each of its parts, and the
 * Finish method gives those up. The Rebuild methods need no compiler: they make a new device
 * shader from the code the program kept and read the constant table from it again.
 */
#include "engine/render/NiD3DHLSLProgramCreator.h"

#include <string>

#include "engine/render/NiD3DHLSLPixelShader.h"
#include "engine/render/NiD3DHLSLVertexShader.h"
#include "engine/render/NiD3DShaderInterface.h"
#include "engine/render/NiD3DShaderProgramFactory.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/scene/NiShaderFactory.h"
#include "platform/d3d9/IDirect3DPixelShader9.h"
#include "platform/d3d9/IDirect3DVertexShader9.h"
#include "platform/d3dx/D3DXShader.h"
#include "platform/d3dx/ID3DXBuffer.h"
#include "platform/d3dx/ID3DXConstantTable.h"

namespace {

// Bytes in the stack buffer where Compile puts the resolved path of a program file.
constexpr uint32_t kHLSLPathCapacity = 260;

// Gives up one reference on each part. Either may be null, since a failed compile need not have
// made both.
void ReleaseCompiledParts(ID3DXBuffer* pkCode, ID3DXConstantTable* pkTable) {
  if (pkCode) pkCode->Release();
  if (pkTable) pkTable->Release();
}

// Asks D3DX for the highest profile the device supports, for example "ps_3_0" on shader model 3
// hardware. An empty string stands in for null, so callers can pass the result on as text.
const char* DefaultHLSLTarget(bool bPixel) {
  NiDX9Renderer* pkRenderer = NiD3DShaderInterface::GetSystemRenderer();
  IDirect3DDevice9* pkDevice = pkRenderer ? pkRenderer->GetD3DDevice() : nullptr;
  const char* pcProfile = bPixel ? D3DXGetPixelShaderProfile(pkDevice) : D3DXGetVertexShaderProfile(pkDevice);
  return pcProfile ? pcProfile : "";
}

// The compiler's message, or none.
std::string CompilerText(ID3DXBuffer* pkErrors) {
  if (!pkErrors) return "NONE REPORTED";
  // The text is cut at its first zero byte, because the buffer size can count the terminator: the
  // 4 bytes of "bad" and its zero give a string of length 3.
  std::string kText(static_cast<const char*>(pkErrors->GetBufferPointer()), pkErrors->GetBufferSize());
  kText.resize(kText.find('\0') == std::string::npos ? kText.size() : kText.find('\0'));
  // The buffer is used up here, after its text was copied, so the caller must not release it
  // again.
  pkErrors->Release();
  return kText;
}

// A fresh table from the program's own code; none when the code has none.
template <class HLSLProgram>
void RefreshConstantTable(const NiD3DShaderProgram& kProgram, HLSLProgram* pkHLSL) {
  // The callers pass the result of a dynamic cast, which is null for a program that is not an HLSL
  // one; such a program has no table to refresh.
  if (!pkHLSL) return;
  ID3DXConstantTable* pkTable = nullptr;
  // The size is passed in 32-bit words, so 256 bytes of code become 64. If the call yields no
  // table, the null pointer still goes to SetConstantTable and drops the old one.
  D3DXGetShaderConstantTable(static_cast<const uint32_t*>(kProgram.GetCode()), &pkTable, kProgram.GetCodeSize() / 4);
  pkHLSL->SetConstantTable(pkTable);
  // SetConstantTable took its own reference, so the one D3DX handed out is given back.
  if (pkTable) pkTable->Release();
}

}  // namespace

// A file name that is not null selects the file and the buffer arguments are ignored; null selects
// the buffer. On success the caller owns a reference to the code and to the table. Each failure is
// reported here and gives an empty result, so callers need only test pkCode.
NiD3DHLSLProgramCreator::Compiled NiD3DHLSLProgramCreator::Compile(const char* pcFileName,
                                                                   const void* pvBuffer, uint32_t uiSize,
                                                                   const char* pcEntry, const char* pcTarget,
                                                                   bool bRecoverable) {
  Compiled kCompiled;
  ID3DXBuffer* pkErrors = nullptr;
  HRESULT hResult;
  if (pcFileName) {
    // The file-based Create methods turn a null name into an empty one, so a missing name is
    // reported here instead of being taken for a request to compile from a buffer.
    if (!pcFileName[0]) {
      NiShaderFactory::ReportError(NiShaderFactory::ERROR_UNKNOWN, bRecoverable, "Invalid shader file name\n");
      return kCompiled;
    }
    char acPath[kHLSLPathCapacity];
    if (!NiD3DShaderProgramFactory::ResolveProgramFileName(pcFileName, acPath, sizeof(acPath))) {
      NiShaderFactory::ReportError(NiShaderFactory::ERROR_UNKNOWN, bRecoverable,
                                   "Failed to find shader program file %s\n", pcFileName);
      return kCompiled;
    }
    hResult = D3DXCompileShaderFromFileA(acPath, nullptr, nullptr, pcEntry, pcTarget, CompileFlags(),
                                         &kCompiled.pkCode, &pkErrors, &kCompiled.pkTable);
  } else {
    if (!pvBuffer || uiSize == 0) {
      NiShaderFactory::ReportError(NiShaderFactory::ERROR_UNKNOWN, bRecoverable, "Invalid shader buffer\n");
      return kCompiled;
    }
    // No include handler is given. D3DX then follows #include directives when it compiles a file,
    // but treats them as errors in source from memory.
    hResult = D3DXCompileShader(static_cast<const char*>(pvBuffer), uiSize, nullptr, nullptr, pcEntry, pcTarget,
                                CompileFlags(), &kCompiled.pkCode, &pkErrors, &kCompiled.pkTable);
  }
  // A compile that succeeds can still leave warnings in the message buffer; they are released
  // unread.
  if (hResult == D3D_OK && kCompiled.pkCode) {
    if (pkErrors) pkErrors->Release();
    return kCompiled;
  }
  // CompilerText releases pkErrors and returns a copy of the message, which stays valid for the
  // reports below.
  std::string kText = CompilerText(pkErrors);
  if (pcFileName) {
    NiShaderFactory::ReportError(NiShaderFactory::ERROR_UNKNOWN, bRecoverable,
                                 "Failed to compile shader %s in file %s\nError: %s\n", pcEntry, pcFileName,
                                 kText.c_str());
  } else {
    NiShaderFactory::ReportError(NiShaderFactory::ERROR_UNKNOWN, bRecoverable,
                                 "Failed to assemble shader %s from memory\nError: %s\n", pcEntry, kText.c_str());
  }
  // A failed compile may have left one of the parts behind. Both are released and an empty value
  // is returned, so that no caller sees a pointer to a released object.
  ReleaseCompiledParts(kCompiled.pkCode, kCompiled.pkTable);
  return {};
}

// Takes over the new program and the references in kCompiled. On success the filled program is
// returned; on failure the program is discarded and the result is null.
NiD3DVertexShader* NiD3DHLSLProgramCreator::FinishVertex(NiD3DHLSLVertexShader* pkProgram, Compiled kCompiled,
                                                         const char* pcName, const char* pcFileName,
                                                         const char* pcEntry, const char* pcTarget,
                                                         IDirect3DVertexDeclaration9* pkDeclaration, uint32_t uiUsage,
                                                         bool bSoftwareVP, bool bRecoverable) {
  // Null code is how Compile and FromCompiled signal failure. Compile has already reported its
  // reason, so no message is added, and there are no parts to release.
  if (!kCompiled.pkCode) {
    Discard(pkProgram);
    return nullptr;
  }
  const uint32_t uiSize = kCompiled.pkCode->GetBufferSize();
  IDirect3DVertexShader9* pkShader =
      CreateDeviceVertexShader(kCompiled.pkCode->GetBufferPointer(), uiSize, bRecoverable);
  if (!pkShader) {
    NiShaderFactory::ReportError(NiShaderFactory::ERROR_UNKNOWN, bRecoverable, "Failed CreateVertexShader call on %s\n",
                                 pcName ? pcName : "");
    ReleaseCompiledParts(kCompiled.pkCode, kCompiled.pkTable);
    Discard(pkProgram);
    return nullptr;
  }
  pkProgram->SetName(pcName);
  pkProgram->SetProgramFileName(pcFileName);
  // The program gets its own copy of the code, because the compiler's buffer is released below.
  // RebuildVertexShader later makes the device shader from this copy.
  pkProgram->SetCode(CopyCode(kCompiled.pkCode->GetBufferPointer(), uiSize));
  pkProgram->SetCreator(this);
  pkProgram->SetVertexShader(pkShader);
  // Gives back the reference that came with the creation; the program must hold its own by now.
  pkShader->Release();
  pkProgram->SetUsage(uiUsage);
  pkProgram->SetSoftwareVertexProcessing(bSoftwareVP);
  pkProgram->SetDeclarationValue(pkDeclaration);
  pkProgram->SetEntryPoint(pcEntry);
  pkProgram->SetTarget(pcTarget);
  pkProgram->SetConstantTable(kCompiled.pkTable);
  // The table lives on through the reference SetConstantTable added. The code buffer is no longer
  // needed here, though a caller of CreateVertexShaderFromCompiled still has its own reference to
  // it.
  ReleaseCompiledParts(kCompiled.pkCode, kCompiled.pkTable);
  return pkProgram;
}

// Follows the same ownership rules as FinishVertex: the program and the compiled parts are taken
// over on success and on failure alike. A pixel program has no declaration, usage or software
// processing flag to store.
NiD3DPixelShader* NiD3DHLSLProgramCreator::FinishPixel(NiD3DHLSLPixelShader* pkProgram, Compiled kCompiled,
                                                       const char* pcName, const char* pcFileName,
                                                       const char* pcEntry, const char* pcTarget, bool bRecoverable) {
  if (!kCompiled.pkCode) {
    Discard(pkProgram);
    return nullptr;
  }
  const uint32_t uiSize = kCompiled.pkCode->GetBufferSize();
  IDirect3DPixelShader9* pkShader = CreateDevicePixelShader(kCompiled.pkCode->GetBufferPointer(), uiSize, bRecoverable);
  if (!pkShader) {
    NiShaderFactory::ReportError(NiShaderFactory::ERROR_UNKNOWN, bRecoverable, "Failed CreatePixelShader call on %s\n",
                                 pcName ? pcName : "");
    ReleaseCompiledParts(kCompiled.pkCode, kCompiled.pkTable);
    Discard(pkProgram);
    return nullptr;
  }
  pkProgram->SetName(pcName);
  pkProgram->SetProgramFileName(pcFileName);
  // This copy is what RebuildPixelShader works from once the compiler's buffer is gone.
  pkProgram->SetCode(CopyCode(kCompiled.pkCode->GetBufferPointer(), uiSize));
  pkProgram->SetCreator(this);
  pkProgram->SetPixelShader(pkShader);
  pkShader->Release();
  pkProgram->SetEntryPoint(pcEntry);
  pkProgram->SetTarget(pcTarget);
  pkProgram->SetConstantTable(kCompiled.pkTable);
  // Must come after SetConstantTable, which adds the reference that keeps the table alive.
  ReleaseCompiledParts(kCompiled.pkCode, kCompiled.pkTable);
  return pkProgram;
}

// The program object is made before the compile, so a failed compile still has to pass through
// FinishVertex to have it discarded.
NiD3DVertexShader* NiD3DHLSLProgramCreator::CreateVertexShaderFromFile(
    const char* pcFileName, const char* pcName, const char* pcEntryPoint, const char* pcTarget,
    IDirect3DVertexDeclaration9* pkDeclaration, uint32_t uiUsage, bool bSoftwareVP, bool bRecoverable) {
  auto* pkProgram = new NiD3DHLSLVertexShader(NiD3DShaderInterface::GetSystemRenderer());
  // Null and empty both select the default. The chosen values, not the arguments, are passed to
  // FinishVertex, so the program records "main" and the real profile.
  const char* pcEntry = pcEntryPoint && pcEntryPoint[0] ? pcEntryPoint : "main";
  const char* pcProfile = pcTarget && pcTarget[0] ? pcTarget : DefaultHLSLTarget(false);
  Compiled kCompiled = Compile(pcFileName ? pcFileName : "", nullptr, 0, pcEntry, pcProfile, bRecoverable);
  return FinishVertex(pkProgram, kCompiled, pcName, pcFileName, pcEntry, pcProfile, pkDeclaration, uiUsage,
                      bSoftwareVP, bRecoverable);
}

NiD3DVertexShader* NiD3DHLSLProgramCreator::CreateVertexShaderFromBuffer(
    const void* pvBuffer, uint32_t uiSize, const char* pcName, const char* pcEntryPoint, const char* pcTarget,
    IDirect3DVertexDeclaration9* pkDeclaration, uint32_t uiUsage, bool bSoftwareVP, bool bRecoverable) {
  auto* pkProgram = new NiD3DHLSLVertexShader(NiD3DShaderInterface::GetSystemRenderer());
  const char* pcEntry = pcEntryPoint && pcEntryPoint[0] ? pcEntryPoint : "main";
  const char* pcProfile = pcTarget && pcTarget[0] ? pcTarget : DefaultHLSLTarget(false);
  // The null file name makes Compile read the buffer. FinishVertex gets null too, as there is no
  // file to record.
  Compiled kCompiled = Compile(nullptr, pvBuffer, uiSize, pcEntry, pcProfile, bRecoverable);
  return FinishVertex(pkProgram, kCompiled, pcName, nullptr, pcEntry, pcProfile, pkDeclaration, uiUsage, bSoftwareVP,
                      bRecoverable);
}

NiD3DPixelShader* NiD3DHLSLProgramCreator::CreatePixelShaderFromFile(const char* pcFileName, const char* pcName,
                                                                     const char* pcEntryPoint, const char* pcTarget,
                                                                     bool bRecoverable) {
  auto* pkProgram = new NiD3DHLSLPixelShader(NiD3DShaderInterface::GetSystemRenderer());
  const char* pcEntry = pcEntryPoint && pcEntryPoint[0] ? pcEntryPoint : "main";
  // True asks for a pixel profile; a vertex profile here would make the compiler reject the
  // source.
  const char* pcProfile = pcTarget && pcTarget[0] ? pcTarget : DefaultHLSLTarget(true);
  Compiled kCompiled = Compile(pcFileName ? pcFileName : "", nullptr, 0, pcEntry, pcProfile, bRecoverable);
  return FinishPixel(pkProgram, kCompiled, pcName, pcFileName, pcEntry, pcProfile, bRecoverable);
}

// Differs from the file version in where Compile reads the source and in storing no file name; the
// defaults for entry point and target are the same.
NiD3DPixelShader* NiD3DHLSLProgramCreator::CreatePixelShaderFromBuffer(const void* pvBuffer, uint32_t uiSize,
                                                                       const char* pcName, const char* pcEntryPoint,
                                                                       const char* pcTarget, bool bRecoverable) {
  auto* pkProgram = new NiD3DHLSLPixelShader(NiD3DShaderInterface::GetSystemRenderer());
  const char* pcEntry = pcEntryPoint && pcEntryPoint[0] ? pcEntryPoint : "main";
  const char* pcProfile = pcTarget && pcTarget[0] ? pcTarget : DefaultHLSLTarget(true);
  Compiled kCompiled = Compile(nullptr, pvBuffer, uiSize, pcEntry, pcProfile, bRecoverable);
  return FinishPixel(pkProgram, kCompiled, pcName, nullptr, pcEntry, pcProfile, bRecoverable);
}

// Reads the constant table out of the code and pairs the two. The result is empty, without a
// report, when the code is null, the size is too large or the table cannot be read.
NiD3DHLSLProgramCreator::Compiled NiD3DHLSLProgramCreator::FromCompiled(ID3DXBuffer* pkCode, uint32_t uiSize) {
  Compiled kCompiled;
  // The size given may not exceed the buffer: 600 bytes claimed for a 512-byte buffer are refused
  // before D3DX looks at the code.
  if (pkCode && uiSize <= pkCode->GetBufferSize() &&
      D3DXGetShaderConstantTable(static_cast<const uint32_t*>(pkCode->GetBufferPointer()), &kCompiled.pkTable,
                                 uiSize / 4) == D3D_OK) {
    kCompiled.pkCode = pkCode;
    // The Finish method releases this reference, so the caller keeps the one it came with and must
    // still release it.
    pkCode->AddRef();
  }
  return kCompiled;
}

// Nothing is compiled here, so the entry point and target get no defaults; they are stored on the
// program as given.
NiD3DVertexShader* NiD3DHLSLProgramCreator::CreateVertexShaderFromCompiled(
    ID3DXBuffer* pkCode, uint32_t uiSize, const char* pcName, const char* pcEntryPoint, const char* pcTarget,
    IDirect3DVertexDeclaration9* pkDeclaration, uint32_t uiUsage, bool bSoftwareVP, bool bRecoverable) {
  auto* pkProgram = new NiD3DHLSLVertexShader(NiD3DShaderInterface::GetSystemRenderer());
  Compiled kCompiled = FromCompiled(pkCode, uiSize);
  return FinishVertex(pkProgram, kCompiled, pcName, nullptr, pcEntryPoint, pcTarget, pkDeclaration, uiUsage,
                      bSoftwareVP, bRecoverable);
}

// Pixel counterpart of CreateVertexShaderFromCompiled: the caller's reference to the code is
// untouched, and the names only describe the program.
NiD3DPixelShader* NiD3DHLSLProgramCreator::CreatePixelShaderFromCompiled(ID3DXBuffer* pkCode, uint32_t uiSize,
                                                                         const char* pcName, const char* pcEntryPoint,
                                                                         const char* pcTarget, bool bRecoverable) {
  auto* pkProgram = new NiD3DHLSLPixelShader(NiD3DShaderInterface::GetSystemRenderer());
  Compiled kCompiled = FromCompiled(pkCode, uiSize);
  return FinishPixel(pkProgram, kCompiled, pcName, nullptr, pcEntryPoint, pcTarget, bRecoverable);
}

// Works from the code stored by SetCode, so neither the source nor the compiler is needed. If it
// returns false, the program's shader and constant table have not been touched.
bool NiD3DHLSLProgramCreator::RebuildVertexShader(NiD3DVertexShader* pkProgram) {
  if (!pkProgram || !pkProgram->GetCode()) return false;
  IDirect3DVertexShader9* pkShader = CreateDeviceVertexShader(pkProgram->GetCode(), pkProgram->GetCodeSize(), true);
  if (!pkShader) return false;
  pkProgram->SetVertexShader(pkShader);
  pkShader->Release();
  // ReleaseDeviceShader drops the table of an HLSL program, so it has to be read again before
  // constants can be found by name. The result is true even if the code yields no table.
  RefreshConstantTable(*pkProgram, NiDynamicCast<NiD3DHLSLVertexShader>(pkProgram));
  return true;
}

// Same steps as RebuildVertexShader: the new device shader is made first, and the program changes
// only once that has worked.
bool NiD3DHLSLProgramCreator::RebuildPixelShader(NiD3DPixelShader* pkProgram) {
  if (!pkProgram || !pkProgram->GetCode()) return false;
  IDirect3DPixelShader9* pkShader = CreateDevicePixelShader(pkProgram->GetCode(), pkProgram->GetCodeSize(), true);
  if (!pkShader) return false;
  pkProgram->SetPixelShader(pkShader);
  pkShader->Release();
  RefreshConstantTable(*pkProgram, NiDynamicCast<NiD3DHLSLPixelShader>(pkProgram));
  return true;
}
