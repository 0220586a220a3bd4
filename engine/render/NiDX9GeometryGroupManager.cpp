/*
 * Keeps a list of the geometry groups it has handed out and moves geometry, skin partitions and
 * screen textures between them. Membership is read from the renderer data on the object itself: no
 * data means no group, and data with a null group counts as free. Adds therefore refuse an object
 * that still belongs to a group, so it must be removed first. Removals look up the group before
 * detaching and then destroy it if it became empty. A group pointer kept by a caller can thus go
 * stale after a removal.
 */
#include "engine/render/NiDX9GeometryGroupManager.h"

#include <algorithm>

#include "engine/render/NiDX9BlockGeometryGroup.h"
#include "engine/render/NiDX9PrivateGeometryGroup.h"
#include "engine/render/NiDX9RingGeometryGroup.h"
#include "engine/render/NiGeometryBufferData.h"
#include "engine/scene/NiScreenTexture.h"
#include "engine/scene/NiSkinInstance.h"
#include "platform/d3d9/IDirect3DDevice9.h"

namespace {

// Treats a skin without a partition set, and a set with zero partitions, like no skin at all. A
// non-null result has at least one partition, which is why callers may read element 0 without a
// check.
NiSkinPartition* PartitionsOf(NiSkinInstance* pkSkin) {
  NiSkinPartition* pkPartition = pkSkin ? pkSkin->GetSkinPartition() : nullptr;
  return pkPartition && pkPartition->GetPartitionCount() > 0 ? pkPartition : nullptr;
}

// Null has two meanings here: no renderer data, or data that is tied to no group. Callers that
// care test the data pointer as well.
NiGeometryGroup* GroupOf(void* pvRendererData) {
  return pvRendererData ? static_cast<NiGeometryBufferData*>(pvRendererData)->GetGroup() : nullptr;
}

}  // namespace

NiDX9GeometryGroupManager::NiDX9GeometryGroupManager(IDirect3DDevice9* pkDevice) : m_pkDevice(pkDevice) {
  if (m_pkDevice) m_pkDevice->AddRef();
}

NiDX9GeometryGroupManager::~NiDX9GeometryGroupManager() {
  // Groups go whether or not they are empty, and before the record pools that the block groups
  // share are released.
  for (NiGeometryGroup* pkGroup : m_kGroups) delete pkGroup;
  NiDX9BlockGeometryGroup::ReleaseRecordPools();
  if (m_pkDevice) m_pkDevice->Release();
}

bool NiDX9GeometryGroupManager::IsListed(const NiGeometryGroup* pkGroup) const {
  return std::find(m_kGroups.begin(), m_kGroups.end(), pkGroup) != m_kGroups.end();
}

// A block request makes a new group each time, while private and ring requests go through a shared
// Get(). An unknown kind gives null and leaves the list alone.
NiGeometryGroup* NiDX9GeometryGroupManager::CreateGroup(GroupKind eKind) {
  NiGeometryGroup* pkGroup = nullptr;
  switch (eKind) {
    case BLOCK_GROUP:
      pkGroup = new NiDX9BlockGeometryGroup;
      break;
    case PRIVATE_GROUP:
      pkGroup = NiDX9PrivateGeometryGroup::Get();
      break;
    case RING_GROUP:
      pkGroup = NiDX9RingGeometryGroup::Get();
      break;
    default:
      return nullptr;
  }
  // Get() can return a group that is already listed. Listing it twice would make the destructor
  // delete it twice, so the list and the device are set up on first sight only.
  if (!IsListed(pkGroup)) {
    m_kGroups.push_back(pkGroup);
    pkGroup->SetDevice(m_pkDevice);
  }
  return pkGroup;
}

bool NiDX9GeometryGroupManager::DestroyGroup(NiGeometryGroup* pkGroup) {
  // The process-wide groups go too; the next request for one makes it anew.
  if (!pkGroup || !pkGroup->IsEmpty() || !IsListed(pkGroup)) return false;
  // Fills the gap with the last entry instead of shifting, so list order is not kept: removing A
  // from A, B, C leaves C, B.
  auto kIt = std::find(m_kGroups.begin(), m_kGroups.end(), pkGroup);
  *kIt = m_kGroups.back();
  m_kGroups.pop_back();
  delete pkGroup;
  return true;
}

void NiDX9GeometryGroupManager::DestroyIfEmpty(NiGeometryGroup* pkGroup) {
  // DestroyGroup also checks the list, so an empty group that this manager did not hand out is
  // left alone.
  if (pkGroup && pkGroup->IsEmpty()) DestroyGroup(pkGroup);
}

bool NiDX9GeometryGroupManager::IsGroupEmpty(NiGeometryGroup* pkGroup) const { return pkGroup && pkGroup->IsEmpty(); }

bool NiDX9GeometryGroupManager::AddObjectToGroup(NiGeometryGroup* pkGroup, NiGeometryData* pkData) {
  return AddObjectToGroup(pkGroup, pkData, nullptr, m_bUseSkinPartitions);
}

bool NiDX9GeometryGroupManager::AddObjectToGroup(NiGeometryGroup* pkGroup, NiGeometryData* pkData,
                                                 NiSkinInstance* pkSkin) {
  return AddObjectToGroup(pkGroup, pkData, pkSkin, m_bUseSkinPartitions);
}

// The other geometry overloads end here. With partitions in use, each one is added on its own and
// the renderer data of pkData is not looked at; otherwise the geometry goes in whole.
bool NiDX9GeometryGroupManager::AddObjectToGroup(NiGeometryGroup* pkGroup, NiGeometryData* pkData,
                                                 NiSkinInstance* pkSkin, bool bUseSkinPartitions) {
  if (!pkGroup || !pkData) return false;
  NiSkinPartition* pkPartitions = bUseSkinPartitions ? PartitionsOf(pkSkin) : nullptr;
  if (pkPartitions) {
    NiSkinPartition::Partition* pkParts = pkPartitions->GetPartitions();
    // Partition 0 speaks for the whole set. Data without a group is cleared away so that the add
    // can go on; data still present after that means the set is in a group, and the add is
    // refused.
    if (pkParts[0].m_pkBuffData && !GroupOf(pkParts[0].m_pkBuffData)) RemovePartitions(*pkPartitions);
    if (pkParts[0].m_pkBuffData) return false;
    for (uint32_t i = 0; i < pkPartitions->GetPartitionCount(); ++i) pkGroup->AddGeometry(*pkData, pkSkin, &pkParts[i]);
    return true;
  }
  if (pkData->GetRendererData() && !GroupOf(pkData->GetRendererData())) NiGeometryGroup::RemoveGeometry(*pkData);
  if (pkData->GetRendererData()) return false;
  pkGroup->AddGeometry(*pkData, pkSkin, nullptr);
  return true;
}

bool NiDX9GeometryGroupManager::RemoveObjectFromGroup(NiGeometryData* pkData) {
  if (!pkData || !pkData->GetRendererData()) return false;
  // Must be read before the removal, which detaches the data that leads to the group.
  NiGeometryGroup* pkGroup = GroupOf(pkData->GetRendererData());
  NiGeometryGroup::RemoveGeometry(*pkData);
  DestroyIfEmpty(pkGroup);
  return true;
}

// The skin alone decides between partitions and whole geometry; m_bUseSkinPartitions is not
// consulted.
bool NiDX9GeometryGroupManager::RemoveObjectFromGroup(NiGeometryData* pkData, NiSkinInstance* pkSkin) {
  NiSkinPartition* pkPartitions = PartitionsOf(pkSkin);
  return pkPartitions ? RemovePartitions(*pkPartitions) : RemoveObjectFromGroup(pkData);
}

bool NiDX9GeometryGroupManager::RemovePartitions(NiSkinPartition& kPartitions) {
  NiSkinPartition::Partition* pkParts = kPartitions.GetPartitions();
  NiGeometryGroup* pkLastGroup = nullptr;
  bool bRemoved = false;
  for (uint32_t i = 0; i < kPartitions.GetPartitionCount(); ++i) {
    if (!pkParts[i].m_pkBuffData) continue;
    pkLastGroup = GroupOf(pkParts[i].m_pkBuffData);
    NiGeometryGroup::RemovePartition(pkParts[i]);
    bRemoved = true;
  }
  // Waits until the loop is done, because a group shared by several partitions is empty only after
  // the last of them has left.
  DestroyIfEmpty(pkLastGroup);
  return bRemoved;
}

bool NiDX9GeometryGroupManager::AddObjectToGroup(NiGeometryGroup* pkGroup, NiScreenTexture* pkScreenTexture) {
  if (!pkGroup || !pkScreenTexture) return false;
  // Same rule as for geometry: leftover data without a group is dropped, while a texture that is
  // in a group is refused.
  if (pkScreenTexture->GetRendererData() && !GroupOf(pkScreenTexture->GetRendererData())) {
    NiGeometryGroup::RemoveScreenTexture(*pkScreenTexture);
  }
  if (pkScreenTexture->GetRendererData()) return false;
  pkGroup->AddScreenTexture(*pkScreenTexture);
  return true;
}

bool NiDX9GeometryGroupManager::RemoveObjectFromGroup(NiScreenTexture* pkScreenTexture) {
  if (!pkScreenTexture || !pkScreenTexture->GetRendererData()) return false;
  NiGeometryGroup* pkGroup = GroupOf(pkScreenTexture->GetRendererData());
  NiGeometryGroup::RemoveScreenTexture(*pkScreenTexture);
  DestroyIfEmpty(pkGroup);
  return true;
}
