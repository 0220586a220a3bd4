/*
 * Keeps a Direct3D 9 vertex declaration in step with a grid of entries and writes vertex data in
 * the layout it describes. An edit of the grid drops the device object, and the next request for
 * the declaration or a stride rebuilds elements, byte offsets and strides together. Packing begins
 * with that same request, then writes into the caller's memory or a region locked through the
 * vertex buffer manager. Entries go one by one through NiDX9VertexPacker, except those a skin
 * deforms, which are gathered and written in one pass at the end.
 */
#include "engine/render/NiDX9VertexDeclaration.h"

#include "engine/render/NiDX9Renderer.h"
#include "engine/render/NiDX9VertexBufferManager.h"
#include "engine/render/NiDX9VertexPacker.h"
#include "engine/render/NiDX9VertexRegion.h"
#include "engine/render/NiGeometryBufferData.h"
#include "engine/scene/NiGeometryData.h"
#include "engine/scene/NiSkinInstance.h"
#include "platform/d3d9/IDirect3DVertexBuffer9.h"
#include "platform/d3d9/IDirect3DDevice9.h"
#include "platform/d3d9/IDirect3DVertexDeclaration9.h"

namespace {

constexpr uint32_t kFloat2 = 1, kFloat3 = 2, kColorType = 4;
// Direct3D usages of the inputs 0-14 (texture sets share TEXCOORD).
constexpr uint32_t kUsagePosition = 0, kUsageBlendWeight = 1, kUsageBlendIndices = 2, kUsageNormal = 3;
constexpr uint32_t kUsageTexCoord = 5, kUsageTangent = 6, kUsageBinormal = 7, kUsageColor = 10;

}  // namespace

NiDX9VertexDeclaration* NiDX9VertexDeclaration::Create(NiDX9Renderer* pkRenderer, uint32_t uiMaxEntries,
                                                       uint32_t uiStreamCount) {
  if (!pkRenderer || uiStreamCount > pkRenderer->GetMaxStreams()) return nullptr;
  auto* pkDeclaration = new NiDX9VertexDeclaration;
  pkDeclaration->Initialize(pkRenderer, uiMaxEntries, uiStreamCount);
  return pkDeclaration;
}

NiDX9VertexDeclaration::~NiDX9VertexDeclaration() {
  if (m_pkDeclaration) m_pkDeclaration->Release();
}

// The device object is released at once, not at the next build. VertexDeclaration hands out its
// pointer without adding a reference, so a caller that keeps the pointer across an edit needs a
// reference of its own.
void NiDX9VertexDeclaration::Changed() {
  m_bDirty = true;
  if (m_pkDeclaration) m_pkDeclaration->Release();
  m_pkDeclaration = nullptr;
}

// The outputs are written only on success. The usage index matters for texture coordinates alone:
// usage 5 with index 3 gives SHADERPARAM_NI_TEXCOORD0 + 3 as two floats, while a colour with index
// 1 maps to the same input as index 0.
bool NiDX9VertexDeclaration::UsageToInput(uint32_t uiUsage, uint32_t uiUsageIndex, int32_t& iInput, uint32_t& uiType,
                                          uint32_t& uiUsageOut, uint32_t& uiMethod) {
  switch (uiUsage) {
    case kUsagePosition:
      iInput = SHADERPARAM_NI_POSITION;
      uiType = kFloat3;
      break;
    case kUsageBlendWeight:
      iInput = SHADERPARAM_NI_BLENDWEIGHT;
      uiType = kFloat3;
      break;
    case kUsageBlendIndices:
      iInput = SHADERPARAM_NI_BLENDINDICES;
      uiType = kColorType;
      break;
    case kUsageNormal:
      iInput = SHADERPARAM_NI_NORMAL;
      uiType = kFloat3;
      break;
    case kUsageTexCoord:
      if (uiUsageIndex > 7) return false;
      iInput = SHADERPARAM_NI_TEXCOORD0 + static_cast<int32_t>(uiUsageIndex);
      uiType = kFloat2;
      break;
    case kUsageTangent:
      iInput = SHADERPARAM_NI_TANGENT;
      uiType = kFloat3;
      break;
    case kUsageBinormal:
      iInput = SHADERPARAM_NI_BINORMAL;
      uiType = kFloat3;
      break;
    case kUsageColor:
      iInput = SHADERPARAM_NI_COLOR;
      uiType = kColorType;
      break;
    default:
      return false;
  }
  uiUsageOut = uiUsage;
  uiMethod = 0;
  return true;
}

// Works the other way round from UsageToInput: the input yields the usage and its index, and the
// caller picks the type. Other inputs are refused here and have to go through DefineEntry, where
// the caller names the usage.
bool NiDX9VertexDeclaration::SetEntryByInput(uint32_t uiEntry, uint32_t uiRegister, int32_t iInput, uint32_t uiType,
                                             uint32_t uiStream) {
  static constexpr uint32_t kUsages[] = {kUsagePosition, kUsageBlendWeight, kUsageBlendIndices, kUsageNormal,
                                         kUsageColor};
  uint32_t uiUsage = 0, uiUsageIndex = 0;
  if (iInput >= SHADERPARAM_NI_POSITION && iInput <= SHADERPARAM_NI_COLOR) {
    // The input itself is the index, so the table must list the usages in the numeric order of the
    // inputs from position to colour, starting at 0.
    uiUsage = kUsages[iInput];
  } else if (iInput >= SHADERPARAM_NI_TEXCOORD0 && iInput <= SHADERPARAM_NI_TEXCOORD7) {
    uiUsage = kUsageTexCoord;
    uiUsageIndex = static_cast<uint32_t>(iInput - SHADERPARAM_NI_TEXCOORD0);
  } else if (iInput == SHADERPARAM_NI_TANGENT || iInput == SHADERPARAM_NI_BINORMAL) {
    uiUsage = iInput == SHADERPARAM_NI_TANGENT ? kUsageTangent : kUsageBinormal;
  } else {
    return false;
  }
  return DefineEntry(uiStream, uiEntry, uiRegister, iInput, uiType, uiUsage, uiUsageIndex, 0);
}

bool NiDX9VertexDeclaration::DefineEntry(uint32_t uiStream, uint32_t uiEntry, uint32_t, int32_t iInput,
                                         uint32_t uiType, uint32_t uiUsage, uint32_t uiUsageIndex,
                                         uint32_t uiMethod) {
  if (uiStream >= GetStreamCount() || uiEntry >= m_uiMaxEntries) return false;
  // Forced before the comparison below, so that defining blend weights again with another type
  // still counts as no change.
  if (iInput == SHADERPARAM_NI_BLENDWEIGHT) uiType = kFloat3;
  Entry& kEntry = m_kStreams[uiStream].kEntries[uiEntry];
  // An identical definition keeps the device object; without this test, setting the same layout
  // repeatedly would force a rebuild each time.
  if (kEntry.iInput == iInput && kEntry.uiType == uiType && kEntry.uiUsage == uiUsage &&
      kEntry.uiUsageIndex == uiUsageIndex && kEntry.uiMethod == uiMethod)
    return true;
  kEntry.iInput = iInput;
  kEntry.uiType = uiType;
  kEntry.uiUsage = uiUsage;
  kEntry.uiUsageIndex = uiUsageIndex;
  kEntry.uiMethod = uiMethod;
  Changed();
  return true;
}

bool NiDX9VertexDeclaration::ClearEntry(uint32_t uiEntry, uint32_t uiStream) {
  if (uiStream >= GetStreamCount() || uiEntry >= m_uiMaxEntries) return false;
  Entry& kEntry = m_kStreams[uiStream].kEntries[uiEntry];
  kEntry.iInput = SHADERPARAM_INVALID;
  kEntry.uiType = TYPE_UNUSED;
  Changed();
  return true;
}

bool NiDX9VertexDeclaration::ClearStream(uint32_t uiStream) {
  if (uiStream >= GetStreamCount()) return false;
  for (Entry& kEntry : m_kStreams[uiStream].kEntries) {
    kEntry.iInput = SHADERPARAM_INVALID;
    kEntry.uiType = TYPE_UNUSED;
  }
  Changed();
  return true;
}

// The build is run for its side effect of refreshing the strides. They are computed before the
// device is asked, so a filled stream has its stride even when the device refuses the declaration.
uint32_t NiDX9VertexDeclaration::StreamStride(uint32_t uiStream) {
  if (uiStream >= GetStreamCount()) return 0;
  VertexDeclaration();
  return m_kStreams[uiStream].uiStride;
}

bool NiDX9VertexDeclaration::VertexDeclarationAndStreams(IDirect3DVertexDeclaration9*& rpkDeclaration,
                                                         uint32_t& uiStreams) {
  rpkDeclaration = VertexDeclaration();
  uiStreams = GetStreamCount();
  return rpkDeclaration != nullptr;
}

// Lays the filled entries of each stream one after another in grid order, without padding; empty
// slots take no bytes. Three floats, three floats and two floats get offsets 0, 12 and 24 and a
// stride of 32.
IDirect3DVertexDeclaration9* NiDX9VertexDeclaration::VertexDeclaration() {
  if (!m_bDirty) return m_pkDeclaration;
  if (m_pkDeclaration) m_pkDeclaration->Release();
  m_pkDeclaration = nullptr;
  m_kElements.clear();
  for (uint32_t uiStream = 0; uiStream < GetStreamCount(); ++uiStream) {
    Stream& kStream = m_kStreams[uiStream];
    kStream.bUsed = false;
    uint32_t uiOffset = 0;
    for (Entry& kEntry : kStream.kEntries) {
      if (!kEntry.IsFilled()) continue;
      kStream.bUsed = true;
      kEntry.uiOffset = uiOffset;
      m_kElements.push_back({static_cast<uint16_t>(uiStream), static_cast<uint16_t>(uiOffset),
                             static_cast<uint8_t>(kEntry.uiType), static_cast<uint8_t>(kEntry.uiMethod),
                             static_cast<uint8_t>(kEntry.uiUsage), static_cast<uint8_t>(kEntry.uiUsageIndex)});
      uiOffset += TypeSize(kEntry.uiType);
    }
    if (kStream.bUsed) kStream.uiStride = uiOffset;
  }
  if (m_kElements.empty()) return nullptr;
  m_kElements.push_back(D3DDECL_END);
  if (!m_pkDevice || FAILED(m_pkDevice->CreateVertexDeclaration(m_kElements.data(), &m_pkDeclaration))) {
    m_pkDeclaration = nullptr;
    return nullptr;
  }
  // Reached only with a live device object. An empty grid or a refusal returns earlier with the
  // flag still set, and that is what makes the next call build again.
  m_bDirty = false;
  return m_pkDeclaration;
}

NiDX9VertexRegion* NiDX9VertexDeclaration::PackVertices(NiGeometryData& kData, NiSkinInstance* pkSkin,
                                                        NiSkinPartition::Partition* pkPartition, uint32_t uiRepack,
                                                        NiDX9VertexRegion* pkRegion, uint32_t uiStream,
                                                        uint8_t* pucLocked) {
  const uint16_t usCount = pkPartition ? pkPartition->m_usVertices : kData.GetActiveVertexCount();
  // Having nothing to write is not a failure: the caller's region comes back as it was, even when
  // it is null.
  if (usCount == 0) return pkRegion;
  IDirect3DVertexDeclaration9* pkDeclaration = nullptr;
  uint32_t uiStreams = 0;
  // This call also refreshes the entry offsets and the stride, which everything below relies on.
  if (!VertexDeclarationAndStreams(pkDeclaration, uiStreams) || uiStream >= uiStreams) return nullptr;
  auto* pkBuffer = static_cast<NiGeometryBufferData*>(pkPartition ? pkPartition->m_pkBuffData : kData.GetRendererData());
  if (!pkBuffer) return nullptr;
  const uint32_t uiStride = m_kStreams[uiStream].uiStride;
  pkBuffer->UseDeclaration(pkDeclaration);
  if (uiStream < pkBuffer->GetStreamCount()) pkBuffer->SetStride(uiStream, uiStride);
  if (!(m_pkRenderer->GetBehaviourFlags() & D3DCREATE_PUREDEVICE))
    pkBuffer->SetSoftwareVertexProcessing(m_bSoftwareProcessing);

  NiDX9VertexBufferManager* pkManager = m_pkRenderer->GetVBManager();
  uint8_t* pucOut = pucLocked;
  uint32_t uiCapacity = usCount * uiStride;
  if (!pucOut) {
    // An old region is kept only when the data is not volatile and the region is long enough; 40
    // vertices of stride 32 need 1280 bytes. The buffer's format is checked after that.
    bool bReuse = pkRegion && pkRegion->pkBuffer && kData.GetConsistency() != NiGeometryData::VOLATILE &&
                  pkRegion->uiLength >= usCount * uiStride;
    if (bReuse) {
      D3DVERTEXBUFFER_DESC kDesc;
      pkRegion->pkBuffer->GetDesc(&kDesc);
      bReuse = kDesc.Format == D3DFMT_VERTEXDATA;
    }
    if (!bReuse) {
      if (uiStream >= pkBuffer->GetStreamCount()) pkBuffer->ResizeStreams(uiStream + 1);
      pkBuffer->SetStride(uiStream, uiStride);
      pkBuffer->SetVertexCount(usCount);
      if (!NiDX9VertexBufferManager::RenewStreamRegion(*pkBuffer, uiStream)) return nullptr;
      pkRegion = pkBuffer->GetRegion(uiStream);
      // A new region holds no vertices yet, so the caller's choice of parts is overridden; packing
      // only some would leave the rest undefined.
      uiRepack = NiDX9VertexBufferManager::REPACK_ALL;
    }
    uiCapacity = pkRegion->uiLength;
    // The manager's lock is held from here until EndWrite, so no path in between may return early.
    pucOut = pkManager->BeginWrite(pkRegion->pkBuffer, pkRegion->uiOffset, pkRegion->uiLength, pkRegion->uiLockFlags);
    if (!pucOut) return nullptr;
  }
  // Skinned on the processor (a skin without partitions): the skin writes
  // the positions and normal-space vectors where their float3 entries are.
  // A partitioned skin is skinned by its vertex program from the bind pose,
  // and its vertices follow the partition's map, which deforming ignores.
  const bool bDeform = pkSkin && !pkPartition;
  NiPoint3* apkDeformed[4] = {};  // position, normal, binormal, tangent
  for (const Entry& kEntry : m_kStreams[uiStream].kEntries) {
    if (!kEntry.IsFilled() || kEntry.uiOffset >= uiCapacity) continue;
    uint32_t uiBit = 0;
    switch (kEntry.iInput) {
      case SHADERPARAM_NI_POSITION:
        uiBit = NiDX9VertexBufferManager::REPACK_POSITIONS;
        break;
      case SHADERPARAM_NI_NORMAL:
      case SHADERPARAM_NI_BINORMAL:
      case SHADERPARAM_NI_TANGENT:
        uiBit = NiDX9VertexBufferManager::REPACK_NORMALS;
        break;
      case SHADERPARAM_NI_COLOR:
        uiBit = NiDX9VertexBufferManager::REPACK_COLORS;
        break;
      default:
        if (kEntry.iInput >= SHADERPARAM_NI_TEXCOORD0 && kEntry.iInput <= SHADERPARAM_NI_TEXCOORD7)
          uiBit = NiDX9VertexBufferManager::REPACK_TEXTURES;
        break;
    }
    // Blend weights, blend indices and additional data have no repack flag; their bit stays 0 and
    // they are packed whatever the caller asks for.
    if (uiBit != 0 && !(uiRepack & uiBit)) continue;
    const int iDeformed = DeformedSlot(kEntry.iInput);
    // The skin is not told the capacity, so the end of the last vertex is tested here: 4 vertices
    // of stride 32 with an entry at 12 end at 12 + 96 + 12 = 120, which fits 128 bytes. An entry
    // that fails goes to PackEntry, which limits the count itself.
    if (bDeform && iDeformed >= 0 && kEntry.uiType == D3DDECLTYPE_FLOAT3 &&
        kEntry.uiOffset + (usCount - 1u) * uiStride + 12 <= uiCapacity) {
      apkDeformed[iDeformed] = reinterpret_cast<NiPoint3*>(pucOut + kEntry.uiOffset);
      continue;
    }
    NiDX9VertexPacker::PackEntry(usCount, kData, pkPartition, kEntry.iInput, kEntry.uiType, uiStride,
                                 pucOut + kEntry.uiOffset, uiCapacity - kEntry.uiOffset);
  }
  if (bDeform) Deform(*pkSkin, kData, usCount, apkDeformed, uiStride);
  if (!pucLocked && !pkManager->EndWrite(pkRegion->pkBuffer)) return nullptr;
  return pkRegion;
}

// The numbers index the destination array and must keep the order in which Deform hands its slots
// to the skin.
int NiDX9VertexDeclaration::DeformedSlot(int iInput) {
  switch (iInput) {
    case SHADERPARAM_NI_POSITION:
      return 0;
    case SHADERPARAM_NI_NORMAL:
      return 1;
    case SHADERPARAM_NI_BINORMAL:
      return 2;
    case SHADERPARAM_NI_TANGENT:
      return 3;
    default:
      return -1;
  }
}

void NiDX9VertexDeclaration::Deform(const NiSkinInstance& kSkin, const NiGeometryData& kData, uint32_t uiCount,
                                    NiPoint3* const apkDeformed[4], uint32_t uiStride) {
  if (!apkDeformed[0] || !kData.GetVertices() || uiCount > kData.GetVertexCount()) return;
  const NiPoint3* pkNormals = kData.GetNormals();
  // Binormals and tangents follow the normals only when the data has them.
  const bool bTangents = pkNormals && kData.GetNormalBinormalTangentMethod() != 0;
  // A destination is passed on only when its source exists. Slots that are still null belong to
  // entries the stream lacks or that were not left to the skin.
  kSkin.Deform(kData.GetVertices(), pkNormals, uiCount, apkDeformed[0], pkNormals ? apkDeformed[1] : nullptr,
               bTangents ? apkDeformed[2] : nullptr, bTangents ? apkDeformed[3] : nullptr, uiStride);
}
