/*
 * Builds and holds the fixed skeleton of nodes that a map's objects are sorted into. Build drops
 * the old nodes, makes the roots, then the group nodes below the scene root and the object groups
 * below the dynamic root, and updates the finished tree once. The later steps use the root
 * pointers unchecked, so CreateRoots must come before them. Group nodes are addressed by their row
 * in one table, which also drives the special setup of some rows.
 */
#include "client/world/scene/QdSceneRoots.h"

#include <cstdio>

#include "client/world/render/QdRenderUtil.h"

namespace {

struct SceneGroupRow {
  const char* pcType;
  const char* pcNode;
};

// Row order is part of the interface: the index is the group's slot, and rows 1, 4 and 14 must
// stay PhysX, SkyBox and PermissionArea to match the constants in the class. HideGroup also relies
// on the first four rows.
const SceneGroupRow SCENE_GROUP_ROWS[QdSceneRoots::GROUP_COUNT] = {
    {"Path", "paths"},          {"PhysX", "physx"},         {"CharacterSpawn", "char_spawns"},
    {"CameraWalls", "camera_walls"}, {"SkyBox", "sky_boxes"}, {"Trigger", "triggers"},
    {"Trap", "traps"},          {"Water", "waters"},        {"Ladder", "ladders"},
    {"Rope", "ropes"},          {"Room", "rooms"},          {"Optimization0", "optimize_0"},
    {"Optimization1", "optimize_1"}, {"Optimization2", "optimize_2"}, {"PermissionArea", "permission_area"},
};

NiNode* NamedSceneNode(const char* pcName) {
  auto* pkNode = new NiNode;
  pkNode->SetName(pcName);
  return pkNode;
}

}  // namespace

QdSceneRoots::QdSceneRoots() = default;

QdSceneRoots::~QdSceneRoots() { Reset(); }

// Only the references held here are dropped; a node that something else still refers to lives on.
void QdSceneRoots::Reset() {
  for (NiPointer<NiNode>* pspRoot : {&m_spSceneRoot, &m_spStaticRoot, &m_spDynamicRoot, &m_spSelectiveRoot})
    *pspRoot = nullptr;
  m_spRoomGroupRoot = nullptr;
  for (NiPointer<NiNode>& spGroup : m_aspGroups) spGroup = nullptr;
  for (NiPointer<NiNode>& spGroup : m_aspObjectGroups) spGroup = nullptr;
}

void QdSceneRoots::Build() {
  Reset();
  CreateRoots();
  CreateGroupNodes();
  CreateObjectGroups();
  // The attachments before this are made without updates, so this one call brings transforms,
  // properties, bounds and effects up to date.
  UpdateNode(m_spSceneRoot, true, true, true, true);
}

void QdSceneRoots::CreateRoots() {
  m_spSceneRoot = NamedSceneNode("Scene Root");
  m_spStaticRoot = NamedSceneNode("STATIC_NODE_ROOT");
  m_spSceneRoot->AttachChild(m_spStaticRoot, true);
  m_spDynamicRoot = NamedSceneNode("DYNAMIC_NODE_ROOT");
  m_spSceneRoot->AttachChild(m_spDynamicRoot, true);
  m_spRoomGroupRoot = new QdPSRoomGroup;
  m_spRoomGroupRoot->SetName("ROOMGROUP_NODE_ROOT");
  m_spSceneRoot->AttachChild(m_spRoomGroupRoot, true);
  m_spSelectiveRoot = NamedSceneNode("SELECTIVE_NODE_ROOT");
  m_spSceneRoot->AttachChild(m_spSelectiveRoot, true);
}

void QdSceneRoots::CreateGroupNodes() {
  for (uint32_t i = 0; i < GROUP_COUNT; ++i) {
    const NiFixedString kName(SCENE_GROUP_ROWS[i].pcNode);
    // Looking first lets a second call reuse the nodes already in the tree instead of adding
    // twins.
    NiNode* pkGroup = NiDynamicCast<NiNode>(m_spSceneRoot->FindByName(kName));
    if (!pkGroup) {
      pkGroup = NamedSceneNode(SCENE_GROUP_ROWS[i].pcNode);
      m_spSceneRoot->AttachChild(pkGroup, true);
    }
    m_aspGroups[i] = pkGroup;
    HideGroup(i, pkGroup);
    PreparePhysXGroup(i, pkGroup);
    PrepareSkyBoxGroup(i, pkGroup);
  }
}

void QdSceneRoots::CreateObjectGroups() {
  for (uint32_t i = 0; i < OBJECT_GROUP_COUNT; ++i) {
    char acName[128];
    // The names run from object_group_0 to object_group_11.
    std::snprintf(acName, sizeof(acName), "object_group_%u", i);
    m_aspObjectGroups[i] = NamedSceneNode(acName);
    m_spDynamicRoot->AttachChild(m_aspObjectGroups[i], true);
  }
}

const char* QdSceneRoots::GetGroupNodeName(uint32_t uiIndex) {
  return uiIndex < GROUP_COUNT ? SCENE_GROUP_ROWS[uiIndex].pcNode : nullptr;
}

const char* QdSceneRoots::GetGroupTypeName(uint32_t uiIndex) {
  return uiIndex < GROUP_COUNT ? SCENE_GROUP_ROWS[uiIndex].pcType : nullptr;
}

void QdSceneRoots::HideGroup(uint32_t uiIndex, NiNode* pkNode) {
  // Rows 0 to 3 are paths, physx, char_spawns and camera_walls; with permission_area they are
  // culled by the application, so nothing below them is drawn.
  if (pkNode && (uiIndex <= 3 || uiIndex == GROUP_PERMISSION_AREA)) pkNode->SetAppCulled(true);
}

void QdSceneRoots::PreparePhysXGroup(uint32_t uiIndex, NiNode* pkNode) {
  // An empty child is added only while the group has no child slots, so a reused group that
  // already has one gets no second.
  if (pkNode && uiIndex == GROUP_PHYSX && pkNode->GetArrayCount() == 0) pkNode->AttachChild(new NiNode, true);
}

void QdSceneRoots::PrepareSkyBoxGroup(uint32_t uiIndex, NiNode* pkNode) {
  if (pkNode && uiIndex == GROUP_SKY_BOX) QdRenderUtil::SetZBuffer(pkNode, false, false, false);
}

void QdSceneRoots::UpdateNode(NiNode* pkNode, bool bUpdateControllers, bool bUpdateProperties, bool bUpdateBound,
                              bool bUpdateEffects) {
  if (!pkNode) return;
  // Transforms go first, because the bounds refreshed next are built on them.
  pkNode->Update(0.0f, bUpdateControllers);
  if (bUpdateBound) pkNode->RefreshModelBound();
  if (bUpdateProperties) pkNode->UpdateProperties();
  if (bUpdateEffects) pkNode->UpdateEffects();
}

NiPointer<NiNode>* QdSceneRoots::GetGroupNodeSlot(uint32_t uiIndex) {
  // The caller gets the address of the slot itself and can replace the node in it. Doing so
  // changes only this table, not the parent and child links of the scene graph.
  return uiIndex < GROUP_COUNT ? &m_aspGroups[uiIndex] : nullptr;
}

NiPointer<NiNode>* QdSceneRoots::GetObjectGroupSlot(uint32_t uiIndex) {
  return uiIndex < OBJECT_GROUP_COUNT ? &m_aspObjectGroups[uiIndex] : nullptr;
}
