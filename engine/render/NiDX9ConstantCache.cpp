/*
 * Shader constants are written into memory arrays first, and each write widens the dirty range of
 * its register file. Flush then sends the dirty ranges to the device and marks the files clean, so
 * it has to run after the last write and before the draw that reads the values. SaveVertexBlock
 * needs a dirty vertex float range and so belongs before Flush; RestoreVertexBlock copies a block
 * back and makes its registers dirty again.
 */
#include "engine/render/NiDX9ConstantCache.h"

#include <algorithm>
#include <cstring>

#include "engine/system/NiMemory.h"
#include "platform/d3d9/IDirect3DDevice9.h"
#include "engine/system/NiMemcpy.h"

namespace {

// Software vertex processing without a hardware count offers this many.
constexpr uint32_t kSoftwareVertexFloats = 8192;

// Shader versions keep the major number in bits 8 to 15: 0xFFFE0300, vertex shader 3.0, gives 3.
uint32_t Major(uint32_t uiVersion) { return (uiVersion >> 8) & 0xFF; }

}  // namespace

// Sizes the arrays of one kind and leaves the other kind empty, which Flush relies on to tell them
// apart. The file starts clean, so its zeros are not uploaded until a write covers them.
void NiDX9ConstantCache::RegisterFile::Allocate(uint32_t uiRegisters, uint32_t uiValues, bool bFloat) {
  uiCount = uiRegisters;
  uiWidth = uiValues;
  const size_t uiSize = static_cast<size_t>(uiRegisters) * uiValues;
  if (bFloat) {
    kFloats.assign(uiSize, 0.0f);
    kSecondFloats.assign(uiSize, 0.0f);
  } else {
    kInts.assign(uiSize, 0);
    kSecondInts.assign(uiSize, 0);
  }
  MarkClean();
}

// Only one range is kept, so writes to registers 4-5 and 10-11 give uiFirst 4 and uiEnd 12, and
// registers 6-9 are sent along from the copy. A clean file has uiFirst at uiCount and uiEnd at 0,
// so its first write sets both ends.
void NiDX9ConstantCache::RegisterFile::Widen(uint32_t uiStart, uint32_t uiStop) {
  uiFirst = std::min(uiFirst, uiStart);
  uiEnd = std::max(uiEnd, uiStop);
}

NiDX9ConstantCache::NiDX9ConstantCache(IDirect3DDevice9* pkDevice, const D3DCAPS9& kCaps,
                                       bool bSoftwareVertexProcessing, uint32_t uiPixelShaderVersion)
    : m_pkDevice(pkDevice) {
  if (m_pkDevice) m_pkDevice->AddRef();
  uint32_t uiVertexFloats = kCaps.MaxVertexShaderConst;
  // A device that reports no vertex constants still gets a register file when vertices are
  // processed in software; the flag lets Flush and SaveVertexBlock ignore that file under hardware
  // processing.
  if (uiVertexFloats == 0 && bSoftwareVertexProcessing) {
    uiVertexFloats = kSoftwareVertexFloats;
    m_bSoftwareConstants = true;
  }
  const uint32_t uiVertexMajor = Major(kCaps.VertexShaderVersion);
  const uint32_t uiVertexInts = uiVertexMajor >= 2 ? 16 : 0;
  const uint32_t uiVertexBools =
      uiVertexMajor >= 3 || (uiVertexMajor == 2 && kCaps.VS20Caps.DynamicFlowControlDepth != 0) ? 16 : 0;
  const uint32_t uiPixelMajor = Major(uiPixelShaderVersion);
  const uint32_t uiPixelFloats = uiPixelMajor >= 3 ? 224 : uiPixelMajor == 2 ? 32 : 8;
  const uint32_t uiPixelInts = uiPixelMajor >= 2 ? 16 : 0;
  const uint32_t uiPixelBools =
      uiPixelMajor >= 3 || (uiPixelMajor == 2 && kCaps.PS20Caps.DynamicFlowControlDepth != 0) ? 16 : 0;
  m_akFiles[VERTEX_FLOAT].Allocate(uiVertexFloats, 4, true);
  m_akFiles[PIXEL_FLOAT].Allocate(uiPixelFloats, 4, true);
  m_akFiles[VERTEX_INT].Allocate(uiVertexInts, 4, false);
  m_akFiles[PIXEL_INT].Allocate(uiPixelInts, 4, false);
  m_akFiles[VERTEX_BOOL].Allocate(uiVertexBools, 1, false);
  m_akFiles[PIXEL_BOOL].Allocate(uiPixelBools, 1, false);
}

NiDX9ConstantCache::~NiDX9ConstantCache() {
  if (m_pkDevice) m_pkDevice->Release();
}

bool NiDX9ConstantCache::SetFloats(File eFile, uint32_t uiStart, const float* pfValues, uint32_t uiCount) {
  if (eFile != VERTEX_FLOAT && eFile != PIXEL_FLOAT) return false;
  RegisterFile& kFile = m_akFiles[eFile];
  // Subtracting instead of adding keeps a huge uiCount from wrapping past the limit: with 224
  // registers and uiStart 220, at most 4 fit. The first test keeps the subtraction from going
  // below zero.
  if (uiStart > kFile.uiCount || uiCount > kFile.uiCount - uiStart) return false;
  // Without values the registers are cleared.
  float* pfTo = kFile.kFloats.data() + static_cast<size_t>(uiStart) * 4;
  const size_t stBytes = sizeof(float) * 4 * uiCount;
  if (pfValues) {
    if (NiMemcpy(pfTo, stBytes, pfValues, stBytes) != 0) return false;
  } else {
    std::fill(pfTo, pfTo + static_cast<size_t>(uiCount) * 4, 0.0f);
  }
  kFile.Widen(uiStart, uiStart + uiCount);
  return true;
}

bool NiDX9ConstantCache::SetInts(File eFile, uint32_t uiStart, const int32_t* piValues, uint32_t uiCount) {
  if (eFile == VERTEX_FLOAT || eFile == PIXEL_FLOAT) return false;
  RegisterFile& kFile = m_akFiles[eFile];
  // Unlike in SetFloats, null values are refused here, even for a count of zero.
  if (!piValues || uiStart > kFile.uiCount || uiCount > kFile.uiCount - uiStart) return false;
  const size_t stBytes = sizeof(int32_t) * kFile.uiWidth * uiCount;
  if (NiMemcpy(kFile.kInts.data() + static_cast<size_t>(uiStart) * kFile.uiWidth, stBytes, piValues, stBytes) != 0)
    return false;
  kFile.Widen(uiStart, uiStart + uiCount);
  return true;
}

void NiDX9ConstantCache::Flush(bool bSoftwareVertexProcessing) {
  // Must come before the loop: marked clean here, the vertex floats are skipped below. Their
  // values stay in memory but are not sent later unless a new range covers them.
  if (m_bSoftwareConstants && !bSoftwareVertexProcessing) m_akFiles[VERTEX_FLOAT].MarkClean();
  for (uint32_t i = 0; i < FILE_COUNT; ++i) {
    RegisterFile& kFile = m_akFiles[i];
    if (kFile.uiFirst >= kFile.uiEnd) continue;
    const uint32_t uiFirst = kFile.uiFirst, uiCount = kFile.uiEnd - kFile.uiFirst;
    // A file keeps either floats or integers: no offset into the empty one.
    const float* pfFloats = kFile.kFloats.empty() ? nullptr : kFile.kFloats.data() + static_cast<size_t>(uiFirst) * 4;
    const int32_t* piInts =
        kFile.kInts.empty() ? nullptr : kFile.kInts.data() + static_cast<size_t>(uiFirst) * kFile.uiWidth;
    switch (static_cast<File>(i)) {
      case VERTEX_FLOAT:
        m_pkDevice->SetVertexShaderConstantF(uiFirst, pfFloats, uiCount);
        break;
      case PIXEL_FLOAT:
        m_pkDevice->SetPixelShaderConstantF(uiFirst, pfFloats, uiCount);
        break;
      case VERTEX_BOOL:
        m_pkDevice->SetVertexShaderConstantB(uiFirst, piInts, uiCount);
        break;
      case PIXEL_BOOL:
        m_pkDevice->SetPixelShaderConstantB(uiFirst, piInts, uiCount);
        break;
      case VERTEX_INT:
        m_pkDevice->SetVertexShaderConstantI(uiFirst, piInts, uiCount);
        break;
      case PIXEL_INT:
        m_pkDevice->SetPixelShaderConstantI(uiFirst, piInts, uiCount);
        break;
      case FILE_COUNT:
        break;
    }
    kFile.MarkClean();
  }
}

bool NiDX9ConstantCache::RestoreVertexBlock(const VertexBlock& kBlock) {
  RegisterFile& kFile = m_akFiles[VERTEX_FLOAT];
  if (!kBlock.pfData || kBlock.iCount <= 0 || static_cast<uint32_t>(kBlock.iCount) > kFile.uiCount) return false;
  if (NiMemcpy(kFile.kFloats.data(), sizeof(float) * kFile.kFloats.size(), kBlock.pfData,
               sizeof(float) * 4 * kBlock.iCount) != 0)
    return false;
  // Registers above the block keep their values and any dirty range they already had.
  kFile.Widen(0, static_cast<uint32_t>(kBlock.iCount));
  kFile.uiFirst = 0;
  return true;
}

bool NiDX9ConstantCache::SaveVertexBlock(VertexBlock& kBlock, bool bSoftwareVertexProcessing) const {
  const RegisterFile& kFile = m_akFiles[VERTEX_FLOAT];
  if ((m_bSoftwareConstants && !bSoftwareVertexProcessing) || kFile.uiFirst >= kFile.uiEnd) return false;
  // The block's own size is not kept: it holds at least its count.
  if (!kBlock.pfData || kBlock.iCount < 0 || kFile.uiEnd > static_cast<uint32_t>(kBlock.iCount)) {
    // The caller needs its own copy of the old pointer before the call, since pfData is
    // overwritten here, with null if the allocation fails. The new block has room for the whole
    // file, not just for uiEnd registers.
    kBlock.pfData = static_cast<float*>(NiMemAlignedAlloc(sizeof(float) * 4 * kFile.uiCount, 16));
    if (!kBlock.pfData) return false;
  }
  if (NiMemcpy(kBlock.pfData, kFile.kFloats.data(), sizeof(float) * 4 * kFile.uiEnd) != 0) return false;
  // Registers below uiFirst are saved too, so a dirty range of registers 10 to 19 gives a count of
  // 20.
  kBlock.iCount = static_cast<int32_t>(kFile.uiEnd);
  return true;
}
