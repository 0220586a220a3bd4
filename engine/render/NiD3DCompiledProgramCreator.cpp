/*
 * Loads shader code that is already compiled, from a file or from memory, into a byte vector with
 * its size beside it, for the creation steps shared through the base class. No assembling step
 * comes between. Both methods set their output arguments only when they succeed.
 */
#include "engine/render/NiD3DCompiledProgramCreator.h"

#include <memory>

#include "engine/scene/NiShaderFactory.h"
#include "engine/system/NiFile.h"

namespace {

constexpr size_t kCompiledPathCapacity = 260;
constexpr unsigned int kCompiledReadBuffer = 32768;

}  // namespace

bool NiD3DCompiledProgramCreator::LoadCodeFromFile(const char* pcFileName, std::vector<uint8_t>& kCode,
                                                   uint32_t& uiSize, bool bRecoverable) {
  char acPath[kCompiledPathCapacity];
  if (!FindProgramFile(pcFileName, acPath, sizeof(acPath), bRecoverable)) return false;
  std::unique_ptr<NiFile> spFile(NiFile::GetFile(acPath, NiFile::READ_ONLY, kCompiledReadBuffer));
  if (!spFile || !spFile->IsGood()) {
    NiShaderFactory::ReportError(NiShaderFactory::ERROR_UNKNOWN, bRecoverable, "Invalid shader file %s\n", acPath);
    return false;
  }
  const uint32_t uiFileSize = spFile->GetFileSize();
  // The size handed back leaves out the padding: a 100-byte file gives a 104-byte vector and a
  // size of 100. The cast comes before the addition, so with a 64-bit size_t the sum cannot wrap
  // at 32 bits.
  std::vector<uint8_t> kBytes(static_cast<size_t>(uiFileSize) + 4, 0);
  if (spFile->ReadArray(kBytes.data(), uiFileSize) != uiFileSize) return false;
  kCode = std::move(kBytes);
  uiSize = uiFileSize;
  return true;
}

bool NiD3DCompiledProgramCreator::LoadCodeFromBuffer(const void* pvBuffer, uint32_t uiSize,
                                                     std::vector<uint8_t>& kCode, uint32_t& uiCodeSize,
                                                     bool bRecoverable) {
  if (!pvBuffer || uiSize == 0) {
    NiShaderFactory::ReportError(NiShaderFactory::ERROR_UNKNOWN, bRecoverable, "Invalid shader buffer\n");
    return false;
  }
  kCode = CopyCode(pvBuffer, uiSize);
  uiCodeSize = uiSize;
  return true;
}
