#pragma once
// Creates the groups in which the renderer gathers the buffers of geometry
// and moves geometry into and out of them. One manager serves the process:
// the newest one constructed is current, and destroying any manager leaves
// none. This base creates no group and refuses every add and remove; the
// renderer's manager does the work.
#include <cstdint>

class NiGeometryData;
class NiGeometryGroup;
class NiSkinInstance;

class NiGeometryGroupManager {
 public:
  enum GroupKind : uint32_t {
    // A new group for each request, cut from shared blocks.
    BLOCK_GROUP = 0,
    // The one group giving each object buffers of their own.
    PRIVATE_GROUP = 1,
    // The one group writing volatile geometry into ring buffers.
    RING_GROUP = 2,
  };

  NiGeometryGroupManager();
  virtual ~NiGeometryGroupManager();
  NiGeometryGroupManager(const NiGeometryGroupManager&) = delete;
  NiGeometryGroupManager& operator=(const NiGeometryGroupManager&) = delete;

  static NiGeometryGroupManager* GetManager() { return ms_pkManager; }

  virtual NiGeometryGroup* CreateGroup(GroupKind eKind);
  virtual bool DestroyGroup(NiGeometryGroup* pkGroup);
  virtual bool IsGroupEmpty(NiGeometryGroup* pkGroup) const;
  virtual bool AddObjectToGroup(NiGeometryGroup* pkGroup, NiGeometryData* pkData);
  virtual bool AddObjectToGroup(NiGeometryGroup* pkGroup, NiGeometryData* pkData, NiSkinInstance* pkSkin);
  virtual bool RemoveObjectFromGroup(NiGeometryData* pkData);
  virtual bool RemoveObjectFromGroup(NiGeometryData* pkData, NiSkinInstance* pkSkin);

 private:
  static NiGeometryGroupManager* ms_pkManager;
};
