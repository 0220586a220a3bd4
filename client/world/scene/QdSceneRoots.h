#pragma once
// The named root nodes of a loaded map: scene, static, dynamic, room-group
// and selective roots, fifteen group nodes and twelve object groups.
#include <cstdint>

#include "client/world/scene/QdPSRoomGroup.h"
#include "engine/scene/NiNode.h"
#include "engine/system/NiPointer.h"

class QdSceneRoots {
 public:
  static constexpr uint32_t GROUP_COUNT = 15;
  static constexpr uint32_t OBJECT_GROUP_COUNT = 12;
  // Group rows with a setup of their own.
  static constexpr uint32_t GROUP_PHYSX = 1;
  static constexpr uint32_t GROUP_SKY_BOX = 4;
  static constexpr uint32_t GROUP_PERMISSION_AREA = 14;

  QdSceneRoots();
  ~QdSceneRoots();
  QdSceneRoots(const QdSceneRoots&) = delete;
  QdSceneRoots& operator=(const QdSceneRoots&) = delete;

  void Reset();
  // Reset, the roots, the group nodes, the object groups, then a full update
  // of the scene root.
  void Build();
  void CreateRoots();
  // Takes a node of the row's name found below the scene root, else makes
  // one beside the roots; then the row's setup.
  void CreateGroupNodes();
  void CreateObjectGroups();
  // Null past the table.
  static const char* GetGroupNodeName(uint32_t uiIndex);
  static const char* GetGroupTypeName(uint32_t uiIndex);
  // Each does something only for its own rows.
  void HideGroup(uint32_t uiIndex, NiNode* pkNode);
  void PreparePhysXGroup(uint32_t uiIndex, NiNode* pkNode);
  void PrepareSkyBoxGroup(uint32_t uiIndex, NiNode* pkNode);
  static void UpdateNode(NiNode* pkNode, bool bUpdateControllers, bool bUpdateProperties, bool bUpdateBound,
                         bool bUpdateEffects);
  // Null past the table.
  NiPointer<NiNode>* GetGroupNodeSlot(uint32_t uiIndex);
  NiPointer<NiNode>* GetObjectGroupSlot(uint32_t uiIndex);

  NiNode* GetSceneRoot() const { return m_spSceneRoot; }
  NiNode* GetStaticRoot() const { return m_spStaticRoot; }
  NiNode* GetDynamicRoot() const { return m_spDynamicRoot; }
  QdPSRoomGroup* GetRoomGroupRoot() const { return m_spRoomGroupRoot; }
  NiNode* GetSelectiveRoot() const { return m_spSelectiveRoot; }
  NiNode* GetGroupNode(uint32_t uiIndex) const { return uiIndex < GROUP_COUNT ? m_aspGroups[uiIndex] : nullptr; }
  NiNode* GetObjectGroup(uint32_t uiIndex) const {
    return uiIndex < OBJECT_GROUP_COUNT ? m_aspObjectGroups[uiIndex] : nullptr;
  }

 private:
  NiPointer<NiNode> m_spSceneRoot;
  NiPointer<NiNode> m_spStaticRoot;
  NiPointer<NiNode> m_spDynamicRoot;
  NiPointer<QdPSRoomGroup> m_spRoomGroupRoot;
  NiPointer<NiNode> m_spSelectiveRoot;
  NiPointer<NiNode> m_aspGroups[GROUP_COUNT];
  NiPointer<NiNode> m_aspObjectGroups[OBJECT_GROUP_COUNT];
};
