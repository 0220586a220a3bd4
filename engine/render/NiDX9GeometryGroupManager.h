#pragma once
// The renderer's geometry group manager: creates block groups on request,
// hands out the process-wide private and ring groups, and moves geometry
// (whole, or as skin partitions) into and out of groups.
#include <cstdint>
#include <vector>

#include "engine/scene/NiGeometryGroupManager.h"

class NiSkinPartition;

class IDirect3DDevice9;
class NiScreenTexture;

class NiDX9GeometryGroupManager : public NiGeometryGroupManager {
 public:
  // Holds one reference on the device, which every group it creates gets.
  explicit NiDX9GeometryGroupManager(IDirect3DDevice9* pkDevice);
  ~NiDX9GeometryGroupManager() override;

  NiGeometryGroup* CreateGroup(GroupKind eKind) override;
  // Only an empty block group: the process-wide groups stay until the
  // manager goes, because the renderer keeps them.
  bool DestroyGroup(NiGeometryGroup* pkGroup) override;
  bool IsGroupEmpty(NiGeometryGroup* pkGroup) const override;
  bool AddObjectToGroup(NiGeometryGroup* pkGroup, NiGeometryData* pkData) override;
  bool AddObjectToGroup(NiGeometryGroup* pkGroup, NiGeometryData* pkData, NiSkinInstance* pkSkin) override;
  bool RemoveObjectFromGroup(NiGeometryData* pkData) override;
  bool RemoveObjectFromGroup(NiGeometryData* pkData, NiSkinInstance* pkSkin) override;
  bool AddObjectToGroup(NiGeometryGroup* pkGroup, NiScreenTexture* pkScreenTexture);
  bool RemoveObjectFromGroup(NiScreenTexture* pkScreenTexture);
  // Every partition of the set leaves its group; false when none had one.
  bool RemovePartitions(NiSkinPartition& kPartitions);
  // The add with the partition choice given by the caller.
  bool AddObjectToGroup(NiGeometryGroup* pkGroup, NiGeometryData* pkData, NiSkinInstance* pkSkin,
                        bool bUseSkinPartitions);

  void SetUseSkinPartitions(bool bUse) { m_bUseSkinPartitions = bUse; }
  bool GetUseSkinPartitions() const { return m_bUseSkinPartitions; }
  uint32_t GetGroupCount() const { return static_cast<uint32_t>(m_kGroups.size()); }

 private:
  bool IsListed(const NiGeometryGroup* pkGroup) const;
  void DestroyIfEmpty(NiGeometryGroup* pkGroup);

  std::vector<NiGeometryGroup*> m_kGroups;
  IDirect3DDevice9* m_pkDevice;
  bool m_bUseSkinPartitions = false;
};
