/*
 * Creates the buffer data of geometry, skin partitions and screen textures, ties it to a group and
 * tears it down again. Adding hangs a new record on the object and joins it to the group without
 * making regions yet; removing makes the record leave whichever group it is in and deletes it.
 * Membership is kept twice, as an atomic count and as a set of raw pointers, so Join and Leave
 * must change both.
 */
#include "engine/render/NiGeometryGroup.h"

#include <algorithm>

#include "engine/render/NiGeometryBufferData.h"
#include "engine/scene/NiScreenTexture.h"
#include "engine/scene/NiTriShapeData.h"
#include "engine/scene/NiTriStripsData.h"
#include "platform/d3d9/IDirect3DDevice9.h"

namespace {
// The vertex flags of screen textures: colours and one texture set.
constexpr uint32_t kScreenTextureFlags = 0x01400000;
}  // namespace

NiGeometryGroup::~NiGeometryGroup() { SetDevice(nullptr); }

void NiGeometryGroup::SetDevice(IDirect3DDevice9* pkDevice) {
  // Adding the new reference first keeps the device alive when the same one is set again.
  if (pkDevice) pkDevice->AddRef();
  if (m_pkDevice) m_pkDevice->Release();
  m_pkDevice = pkDevice;
}

uint32_t NiGeometryGroup::VertexFlagsOf(const NiGeometryData& kData) const {
  uint32_t uiFlags = 0;
  if (kData.GetColors()) uiFlags |= NiGeometryBufferData::HAS_COLORS;
  if (kData.GetNormals()) {
    uiFlags |= NiGeometryBufferData::HAS_NORMALS;
    if (kData.GetNormalBinormalTangentMethod() != 0) uiFlags |= NiGeometryBufferData::HAS_TANGENTS;
  }
  uint32_t uiSets = kData.GetTextureSets();
  if (m_pkDevice) {
    D3DCAPS9 kCaps;
    m_pkDevice->GetDeviceCaps(&kCaps);
    uiSets = std::min(uiSets, kCaps.MaxSimultaneousTextures);
  }
  // The count is capped at 255 to fit the top byte. Normals without tangents and 3 sets give
  // 0x00800000 | 0x03000000 = 0x03800000.
  return uiFlags | std::min<uint32_t>(uiSets, 0xFF) << NiGeometryBufferData::TEXTURE_SET_SHIFT;
}

void NiGeometryGroup::AddScreenTexture(NiScreenTexture& kScreenTexture) {
  if (kScreenTexture.GetRendererData()) return;
  auto* pkData = new NiGeometryBufferData;
  pkData->SetPrimitiveType(D3DPT_TRIANGLELIST);
  pkData->SetVertexFlags(kScreenTextureFlags);
  kScreenTexture.SetRendererData(pkData);
  Join(*pkData);
}

void NiGeometryGroup::AddGeometry(NiGeometryData& kData, NiSkinInstance*, NiSkinPartition::Partition* pkPartition) {
  // With a partition the record hangs on the partition, so one geometry can have a record for each
  // of its partitions.
  if (pkPartition ? pkPartition->m_pkBuffData != nullptr : kData.GetRendererData() != nullptr) return;
  auto* pkBufferData = new NiGeometryBufferData;
  if (pkPartition) {
    pkBufferData->SetPrimitiveType(pkPartition->m_usStrips > 0 ? D3DPT_TRIANGLESTRIP : D3DPT_TRIANGLELIST);
    pkBufferData->SetPartition(pkPartition);
    pkPartition->m_pkBuffData = pkBufferData;
  } else {
    const bool bStrips = NiIsKindOf(&NiTriStripsData::ms_kTypeRecord, &kData);
    pkBufferData->SetPrimitiveType(bStrips ? D3DPT_TRIANGLESTRIP : D3DPT_TRIANGLELIST);
    kData.SetRendererData(pkBufferData);
  }
  pkBufferData->SetVertexFlags(VertexFlagsOf(kData));
  Join(*pkBufferData);
}

// Leaving comes before the delete because the group's set holds the raw pointer; a record without
// a group is just deleted.
void NiGeometryGroup::Destroy(NiGeometryBufferData* pkData) {
  if (NiGeometryGroup* pkGroup = pkData->GetGroup()) pkGroup->Leave(*pkData);
  delete pkData;
}

void NiGeometryGroup::RemoveScreenTexture(NiScreenTexture& kScreenTexture) {
  auto* pkData = static_cast<NiGeometryBufferData*>(kScreenTexture.GetRendererData());
  if (!pkData) return;
  kScreenTexture.SetRendererData(nullptr);
  Destroy(pkData);
}

void NiGeometryGroup::RemovePartition(NiSkinPartition::Partition& kPartition) {
  auto* pkData = static_cast<NiGeometryBufferData*>(kPartition.m_pkBuffData);
  if (!pkData) return;
  kPartition.m_pkBuffData = nullptr;
  Destroy(pkData);
}

void NiGeometryGroup::RemoveGeometry(NiGeometryData& kData) {
  auto* pkData = static_cast<NiGeometryBufferData*>(kData.GetRendererData());
  if (!pkData) return;
  kData.SetRendererData(nullptr);
  Destroy(pkData);
}

void NiGeometryGroup::Join(NiGeometryBufferData& kData) {
  ++m_uiMembers;
  m_kMembers.insert(&kData);
  kData.SetGroup(this);
}

// Leave erases from the set, so the loop takes the first member afresh each time instead of
// keeping an iterator.
void NiGeometryGroup::ReleaseMembers() {
  while (!m_kMembers.empty()) Leave(**m_kMembers.begin());
}

void NiGeometryGroup::Leave(NiGeometryBufferData& kData) {
  --m_uiMembers;
  m_kMembers.erase(&kData);
  // With the group cleared first, ResizeStreams below does not release the regions a second time;
  // the loop gives them back through this group directly.
  kData.SetGroup(nullptr);
  for (uint32_t i = 0; i < kData.GetStreamCount(); ++i) ReleaseRegion(kData, i);
  kData.ResizeStreams(0);
  kData.DropIndexBuffer();
}
