/*
 * Packs geometry into interleaved vertices for Direct3D vertex buffers. Pack and
 * PackScreenVertices work out a vertex layout, ask RegionFor for a region that fits, and write
 * through BeginWrite and EndWrite, or straight into memory the caller supplies. Locked writes go
 * to a staging copy shared by the whole manager, so a successful BeginWrite holds the manager's
 * lock until EndWrite, and no path may return between the two without calling it. The repack flags
 * limit which entries are rewritten, except in a renewed region, which is filled whole.
 */
#include "engine/render/NiDX9VertexBufferManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/render/NiDX9VertexRegion.h"
#include "engine/render/NiD3DUtility.h"
#include "engine/render/NiGeometryBufferData.h"
#include "engine/render/NiGeometryGroup.h"
#include "engine/scene/NiGeometryData.h"
#include "engine/scene/NiRenderer.h"
#include "engine/scene/NiSkinInstance.h"
#include "engine/scene/NiSkinPartition.h"
#include "platform/d3d9/IDirect3DDevice9.h"
#include "platform/d3d9/IDirect3DVertexBuffer9.h"
#include "base/util/Saturate.h"
#include "engine/system/NiMemcpy.h"

namespace {

void Put(uint8_t* pucVertex, uint32_t uiOffset, const void* pvValue, size_t uiBytes) {
  std::memcpy(pucVertex + uiOffset, pvValue, uiBytes);
}

// The blend weights of partition vertex i: the first w - 1, and one more
// for w of 1 or 3 (three weight floats in the vertex). A row that does not
// sum to 1 is reported.
void PutWeights(uint8_t* pucWeights, uint32_t i, const NiSkinPartition::Partition& kPartition) {
  const uint32_t uiBones = kPartition.m_usBonesPerVertex;
  // Rows lie one after another, one weight per bone: with 4 bones, vertex 3 starts at element 12.
  const float* pfRow = kPartition.m_pfWeights + static_cast<size_t>(i) * uiBones;
  float fSum = 0.0f;
  for (uint32_t b = 0; b < uiBones; ++b) fSum += pfRow[b];
  if (std::fabs(1.0f - fSum) > 1e-5f) {
    char acText[256];
    std::snprintf(acText, sizeof(acText), "ILLEGAL WEIGHTS! Vertex %4d - Weight Sum %8.5f  (%8.5f)\n",
                  static_cast<int>(i), static_cast<double>(fSum), static_cast<double>(1.0f - fSum));
    NiD3DUtility::Report(acText);
  }
  // The last weight can be left out because a row sums to 1. That stores 1 weight for 1 or 2 bones
  // and 3 for 3 or 4; the cap of 3 below keeps larger rows inside the 12 bytes the layout
  // reserves.
  uint32_t uiStored = uiBones - 1;
  if (uiBones == 1 || uiBones == 3) ++uiStored;
  std::memcpy(pucWeights, pfRow, std::min(uiStored, 3u) * sizeof(float));
}

}  // namespace

NiDX9VertexBufferManager::NiDX9VertexBufferManager(IDirect3DDevice9* pkDevice, uint32_t uiTextureStages)
    : m_pkDevice(pkDevice), m_uiTextureStages(uiTextureStages) {
  if (m_pkDevice) m_pkDevice->AddRef();
}

NiDX9VertexBufferManager::~NiDX9VertexBufferManager() {
  if (m_pkDevice) m_pkDevice->Release();
}

IDirect3DVertexBuffer9* NiDX9VertexBufferManager::CreateVertexBuffer(uint32_t uiLength, uint32_t uiUsage,
                                                                     uint32_t uiFVF, uint32_t uiPool,
                                                                     D3DVERTEXBUFFER_DESC* pkDesc) {
  IDirect3DVertexBuffer9* pkBuffer = nullptr;
  // A missing device is turned into an error code, so it takes the same report and null return as
  // a failed creation. On success the caller owns the new buffer's reference.
  const HRESULT hr = m_pkDevice ? m_pkDevice->CreateVertexBuffer(uiLength, uiUsage, uiFVF, uiPool, &pkBuffer, nullptr)
                                : D3DERR_INVALIDCALL;
  if (FAILED(hr)) {
    NiRenderer::ReportError("NiDX9VertexBufferManager::CreateVertexBuffer FAILED\n    %s",
                            NiD3DUtility::GetD3DErrorName(hr));
    return nullptr;
  }
  if (pkDesc) pkBuffer->GetDesc(pkDesc);
  return pkBuffer;
}

// Builds the flexible vertex format and the offsets together, in the order Direct3D fixes for it:
// position, weights, normal, diffuse colour, texture coordinates. A partition vertex with normals,
// colours and one texture set takes 12 + 12 + 12 + 4 + 8 = 48 bytes. Code that writes vertices
// must use these offsets, since an absent entry moves the later ones forward.
NiDX9VertexBufferManager::Layout NiDX9VertexBufferManager::GetVertexLayout(
    const NiGeometryData& kData, const NiSkinPartition::Partition* pkPartition) const {
  Layout kLayout;
  kLayout.uiStride = 12;
  kLayout.uiFVF = D3DFVF_XYZ;
  if (pkPartition && pkPartition->m_usBonesPerVertex > 0) {
    kLayout.uiFVF = D3DFVF_XYZB3;
    kLayout.uiWeightOffset = kLayout.uiStride;
    kLayout.uiStride += 12;
  }
  if (kData.GetNormals()) {
    kLayout.uiFVF |= D3DFVF_NORMAL;
    kLayout.uiNormalOffset = kLayout.uiStride;
    kLayout.uiStride += 12;
  }
  if (kData.GetColors()) {
    kLayout.uiFVF |= D3DFVF_DIFFUSE;
    kLayout.uiColorOffset = kLayout.uiStride;
    kLayout.uiStride += 4;
  }
  const uint32_t uiSets = kData.GetTextureSets();
  // Data without texture sets still gets room for one, so bare positions take 12 + 8 = 20 bytes.
  // Sets beyond the texture stages are dropped.
  kLayout.uiTextureSets = uiSets == 0 ? 1 : std::min(m_uiTextureStages, uiSets);
  kLayout.uiFVF |= kLayout.uiTextureSets << D3DFVF_TEXCOUNT_SHIFT;
  kLayout.uiTextureOffset = kLayout.uiStride;
  kLayout.uiStride += kLayout.uiTextureSets * 8;
  return kLayout;
}

uint8_t* NiDX9VertexBufferManager::BeginWrite(IDirect3DVertexBuffer9* pkBuffer, uint32_t uiOffset, uint32_t uiLength,
                                              uint32_t uiLockFlags) {
  void* pvLocked = nullptr;
  if (!pkBuffer || FAILED(pkBuffer->Lock(uiOffset, uiLength, &pvLocked, uiLockFlags))) return nullptr;
  // Taken only after the buffer lock succeeded, so a null return leaves nothing held. From here
  // the staging memory and the m_pkLocked and m_uiLocked state belong to this writer until
  // EndWrite.
  m_kLock.lock();
  m_pkLockedBuffer = pkBuffer;
  m_pucLocked = static_cast<uint8_t*>(pvLocked);
  m_uiLockedLength = uiLength;
  // The staging copy only grows, so its size can exceed the current write; m_uiLockedLength holds
  // the length that counts.
  if (m_kStaging.size() < uiLength) m_kStaging.resize(uiLength);
  // Discarded or untouched space has nothing worth keeping.
  if (!(uiLockFlags & (D3DLOCK_DISCARD | D3DLOCK_NOOVERWRITE)) &&
      NiMemcpy(m_kStaging.data(), m_kStaging.size(), m_pucLocked, uiLength) != 0) {
    // Null gives the write up: the buffer is unlocked without copying the staging bytes back.
    EndWrite(nullptr);
    return nullptr;
  }
  return m_kStaging.data();
}

// Finishes the write that BeginWrite started. The argument only decides whether the staged bytes
// are copied; the buffer unlocked is the one remembered at the start. False means no write was
// open, it was given up, or the copy or unlock failed.
bool NiDX9VertexBufferManager::EndWrite(IDirect3DVertexBuffer9* pkBuffer) {
  // Kept in a local because another writer may set the member again as soon as m_kLock is
  // released.
  IDirect3DVertexBuffer9* pkLocked = m_pkLockedBuffer;
  if (!pkLocked) return false;
  // The copy must come before Unlock, after which the mapped memory is no longer valid.
  const bool bCopied = pkBuffer && NiMemcpy(m_pucLocked, m_uiLockedLength, m_kStaging.data(), m_uiLockedLength) == 0;
  m_pkLockedBuffer = nullptr;
  m_pucLocked = nullptr;
  m_uiLockedLength = 0;
  m_kLock.unlock();
  // Unlock stands first in the condition so that it runs even when the copy failed.
  return SUCCEEDED(pkLocked->Unlock()) && bCopied;
}

bool NiDX9VertexBufferManager::RenewStreamRegion(NiGeometryBufferData& kBuffer, uint32_t uiStream) {
  NiGeometryGroup* pkGroup = kBuffer.GetGroup();
  if (!pkGroup || uiStream >= kBuffer.GetStreamCount()) return false;
  // The old region goes first, so after a failed CreateRegion the stream no longer has the one it
  // held before.
  pkGroup->ReleaseRegion(kBuffer, uiStream);
  return pkGroup->CreateRegion(kBuffer, uiStream);
}

uint32_t NiDX9VertexBufferManager::PackColor(const NiColorA& kColor) {
  // The shifts wrap in 32 bits; only a value no integer holds is limited.
  auto channel = [](float fValue) { return static_cast<uint32_t>(Kt::SaturateToInt32(std::nearbyint(fValue * 255.0f))); };
  // Gives the A8R8G8B8 order of a diffuse colour. Alpha 1, red 1, green 0.5 and blue 0 become 255,
  // 255, 128 and 0, thus 0xFFFF8000; 127.5 rounds to the even 128 in the default rounding mode.
  return channel(kColor.a) << 24 | channel(kColor.r) << 16 | channel(kColor.g) << 8 | channel(kColor.b);
}

NiDX9VertexRegion* NiDX9VertexBufferManager::RegionFor(NiGeometryBufferData& kBuffer, uint32_t uiFVF,
                                                       uint32_t uiStride, uint32_t uiCount, bool bReusable,
                                                       bool& bRenewed) {
  bRenewed = false;
  NiDX9VertexRegion* pkRegion = kBuffer.GetStreamCount() > 0 ? kBuffer.GetRegion(0) : nullptr;
  // The old region is kept only if format and stride match and it is long enough: 100 vertices of
  // 32 bytes need 3200. A longer region is fine, so shrinking data does not force a new one.
  if (bReusable && pkRegion && pkRegion->pkBuffer && kBuffer.GetVertexFormat() == uiFVF &&
      kBuffer.GetStride(0) == uiStride && pkRegion->uiLength >= uiCount * uiStride) {
    D3DVERTEXBUFFER_DESC kDesc;
    pkRegion->pkBuffer->GetDesc(&kDesc);
    if (kDesc.Format == D3DFMT_VERTEXDATA && kDesc.FVF == uiFVF) return pkRegion;
  }
  // Tells the caller that no earlier vertices can be relied on, so it must pack all entries
  // whatever its flags say.
  bRenewed = true;
  kBuffer.UseVertexFormat(uiFVF);
  // The stream has to exist before its stride is set and before RenewStreamRegion, which refuses
  // an index outside the stream count. Format, stride and count are in place by the time the group
  // creates the region.
  kBuffer.ResizeStreams(1);
  kBuffer.SetStride(0, uiStride);
  kBuffer.SetVertexCount(uiCount);
  return RenewStreamRegion(kBuffer, 0) ? kBuffer.GetRegion(0) : nullptr;
}

NiDX9VertexRegion* NiDX9VertexBufferManager::PackGeometryVertices(const NiGeometryData& kData,
                                                                  NiGeometryBufferData& kBuffer, uint32_t uiRepack,
                                                                  uint8_t* pucTarget, const NiSkinInstance* pkSkin) {
  return Pack(kData, kBuffer, uiRepack, pucTarget, nullptr, pkSkin);
}

NiDX9VertexRegion* NiDX9VertexBufferManager::PackPartitionVertices(const NiGeometryData& kData,
                                                                   NiSkinPartition::Partition& kPartition,
                                                                   uint32_t uiRepack, uint8_t* pucTarget) {
  auto* pkBuffer = static_cast<NiGeometryBufferData*>(kPartition.m_pkBuffData);
  // Passes no skin, so partition vertices keep their undeformed positions and carry blend weights
  // instead.
  return pkBuffer ? Pack(kData, *pkBuffer, uiRepack, pucTarget, &kPartition, nullptr) : nullptr;
}

NiDX9VertexRegion* NiDX9VertexBufferManager::Pack(const NiGeometryData& kData, NiGeometryBufferData& kBuffer,
                                                  uint32_t uiRepack, uint8_t* pucTarget,
                                                  const NiSkinPartition::Partition* pkPartition,
                                                  const NiSkinInstance* pkSkin) {
  const uint32_t uiDataCount = kData.GetVertexCount();
  const uint32_t uiCount = pkPartition ? pkPartition->m_usVertices : uiDataCount;
  if (uiCount == 0 || !kData.GetVertices()) return nullptr;
  const uint16_t* pusMap = pkPartition ? pkPartition->m_pusVertexMap : nullptr;
  if (pkPartition) {
    // A partition's vertices must exist in the data.
    if (!pusMap) return nullptr;
    // Checked in full before anything is locked or written, so the packing loops can index the
    // data through the map without further tests. With 100 data vertices, 99 is accepted and 100
    // refuses the whole partition.
    for (uint32_t i = 0; i < uiCount; ++i) {
      if (pusMap[i] >= uiDataCount) return nullptr;
    }
  }
  const Layout kLayout = GetVertexLayout(kData, pkPartition);
  NiDX9VertexRegion* pkRegion = nullptr;
  uint8_t* pucOut = pucTarget;
  // With a caller's target nothing is locked and no region is renewed, so the flags apply as given
  // and the memory must hold uiCount vertices of this layout's stride.
  if (!pucOut) {
    bool bRenewed = false;
    // Skinned data takes a new (ring) region each time, like volatile data.
    pkRegion = RegionFor(kBuffer, kLayout.uiFVF, kLayout.uiStride, uiCount,
                         !pkSkin && kData.GetConsistency() != NiGeometryData::VOLATILE, bRenewed);
    if (!pkRegion) return nullptr;
    if (bRenewed) uiRepack = REPACK_ALL;
    // The region may be longer than needed; only the bytes of the current vertices are locked.
    pucOut = BeginWrite(pkRegion->pkBuffer, pkRegion->uiOffset, uiCount * kLayout.uiStride, pkRegion->uiLockFlags);
    if (!pucOut) return nullptr;
  }
  const NiPoint3* pkNormals = kData.GetNormals();
  const NiColorA* pkColors = kData.GetColors();
  const NiPoint2* pkTextures = kData.GetTextures();
  const uint32_t uiDataSets = kData.GetTextureSets();
  const uint32_t uiBones = pkPartition ? pkPartition->m_usBonesPerVertex : 0;
  // Skinned on the processor: positions and normals come from the skin.
  const bool bDeform = pkSkin && !pkPartition && (uiRepack & (REPACK_POSITIONS | REPACK_NORMALS));
  // Deform writes with the vertex stride, straight into the interleaved output. Asking for either
  // positions or normals runs it, and the separate position and normal loops below are then
  // skipped.
  if (bDeform) {
    auto* pkNormalsOut = reinterpret_cast<NiPoint3*>(pucOut + kLayout.uiNormalOffset);
    pkSkin->Deform(kData.GetVertices(), pkNormals, uiCount,
                   reinterpret_cast<NiPoint3*>(pucOut + kLayout.uiPositionOffset),
                   pkNormals ? pkNormalsOut : nullptr, nullptr, nullptr, kLayout.uiStride);
  }
  // One entry at a time over the vertices (vertex i, data vertex v): the
  // entries lie apart in the vertex, and each loop stays small.
  auto forEachVertex = [&](auto&& kPut) {
    for (uint32_t i = 0; i < uiCount; ++i)
      kPut(pucOut + static_cast<size_t>(i) * kLayout.uiStride, i, pusMap ? pusMap[i] : i);
  };
  if ((uiRepack & REPACK_POSITIONS) && !bDeform) {
    const bool bWeights = uiBones > 0 && pkPartition->m_pfWeights;
    // Two indices are in play: positions are read at the data vertex v, while weights are stored
    // per partition vertex and read at i. With a map of {7, 2}, output vertex 0 takes position 7
    // and weight row 0.
    forEachVertex([&](uint8_t* pucVertex, uint32_t i, uint32_t v) {
      Put(pucVertex, kLayout.uiPositionOffset, &kData.GetVertices()[v], 12);
      if (bWeights) PutWeights(pucVertex + kLayout.uiWeightOffset, i, *pkPartition);
    });
  }
  if ((uiRepack & REPACK_NORMALS) && pkNormals && !bDeform) {
    forEachVertex([&](uint8_t* pucVertex, uint32_t, uint32_t v) {
      Put(pucVertex, kLayout.uiNormalOffset, &pkNormals[v], 12);
    });
  }
  if ((uiRepack & REPACK_COLORS) && pkColors) {
    forEachVertex([&](uint8_t* pucVertex, uint32_t, uint32_t v) {
      const uint32_t uiColor = PackColor(pkColors[v]);
      Put(pucVertex, kLayout.uiColorOffset, &uiColor, 4);
    });
  }
  if ((uiRepack & REPACK_TEXTURES) && pkTextures) {
    // Bounded by both counts: the layout may have fewer sets than the data, or one set where the
    // data has none, which is then not written.
    for (uint32_t uiSet = 0; uiSet < kLayout.uiTextureSets && uiSet < uiDataSets; ++uiSet) {
      // The data holds its sets one after another. With 100 data vertices, vertex 5 of set 1 is
      // element 105; the step is the data's count, not the partition's.
      const NiPoint2* pkSet = pkTextures + static_cast<size_t>(uiSet) * uiDataCount;
      const uint32_t uiOffset = kLayout.uiTextureOffset + 8 * uiSet;
      forEachVertex([&](uint8_t* pucVertex, uint32_t, uint32_t v) { Put(pucVertex, uiOffset, &pkSet[v], 8); });
    }
  }
  if (pucTarget) return kBuffer.GetStreamCount() > 0 ? kBuffer.GetRegion(0) : nullptr;
  // A failed copy or unlock gives null, although the buffer still has its region.
  return EndWrite(pkRegion->pkBuffer) ? pkRegion : nullptr;
}

NiDX9VertexRegion* NiDX9VertexBufferManager::PackScreenVertices(NiGeometryBufferData& kBuffer, uint32_t uiCount,
                                                                const NiPoint2* pkPositions, const NiColorA* pkColors,
                                                                const NiPoint2* pkTextures, uint32_t uiRepack,
                                                                uint8_t* pucTarget) {
  NiDX9VertexRegion* pkCurrent = kBuffer.GetStreamCount() > 0 ? kBuffer.GetRegion(0) : nullptr;
  // Nothing to pack is not treated as a failure: the existing region, if there is one, comes back
  // unchanged.
  if (uiCount == 0 || !pkPositions) return pkCurrent;
  // Already transformed positions: x, y, z and reciprocal w, 16 bytes. Colours add 4 and texture
  // coordinates 8, so a full vertex takes 28 bytes with its texture coordinates at offset 20.
  uint32_t uiFVF = D3DFVF_XYZRHW, uiStride = 16;
  const uint32_t uiColorOffset = uiStride;
  if (pkColors) {
    uiFVF |= D3DFVF_DIFFUSE;
    uiStride += 4;
  }
  const uint32_t uiTextureOffset = uiStride;
  if (pkTextures) {
    uiFVF |= 1 << D3DFVF_TEXCOUNT_SHIFT;
    uiStride += 8;
  }
  NiDX9VertexRegion* pkRegion = nullptr;
  uint8_t* pucOut = pucTarget;
  if (!pucOut) {
    bool bRenewed = false;
    pkRegion = RegionFor(kBuffer, uiFVF, uiStride, uiCount, true, bRenewed);
    if (!pkRegion) return nullptr;
    if (bRenewed) uiRepack = REPACK_ALL;
    pucOut = BeginWrite(pkRegion->pkBuffer, pkRegion->uiOffset, uiCount * uiStride, pkRegion->uiLockFlags);
    if (!pucOut) return nullptr;
  }
  // Written behind x and y as z = 0 and reciprocal w = 1, which puts the vertices at the near end
  // of the depth range without perspective.
  const float afDepth[2] = {0.0f, 1.0f};
  for (uint32_t i = 0; i < uiCount; ++i) {
    uint8_t* pucVertex = pucOut + static_cast<size_t>(i) * uiStride;
    if (uiRepack & REPACK_POSITIONS) {
      Put(pucVertex, 0, &pkPositions[i], 8);
      Put(pucVertex, 8, afDepth, 8);
    }
    if ((uiRepack & REPACK_COLORS) && pkColors) {
      const uint32_t uiColor = PackColor(pkColors[i]);
      Put(pucVertex, uiColorOffset, &uiColor, 4);
    }
    if ((uiRepack & REPACK_TEXTURES) && pkTextures) Put(pucVertex, uiTextureOffset, &pkTextures[i], 8);
  }
  if (pucTarget) return pkCurrent;
  return EndWrite(pkRegion->pkBuffer) ? pkRegion : nullptr;
}
