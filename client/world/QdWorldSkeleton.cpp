// The skeleton every map scene gets: the base model of an entity scene as
// its root, the named group nodes, the static, selective and dynamic roots,
// the room group and the sixteen object groups, and the check of the nodes
// the game relies on.
#include <cstdio>
#include <string>

#include "client/world/QdWorld.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/scene/QdPSRoomGroup.h"
#include "client/world/scene/QdSceneRoots.h"
#include "engine/audio/NiAudioListener.h"
#include "engine/audio/NiMilesAudioSystem.h"
#include "engine/entity/NiEntityInterface.h"
#include "engine/entity/NiScene.h"
#include "engine/entity/NiTransformationComponent.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiLogger.h"

namespace {

NiNode* NewSkeletonNode(const char* pcName) {
  // The returned node is not yet held by anything: the caller attaches it to a parent or stores it
  // in a smart pointer. A null name leaves it unnamed.
  NiNode* pkNode = new NiNode;
  if (pcName != nullptr) pkNode->SetName(pcName);
  return pkNode;
}

// Named groups the world keeps and whether each is hidden once found (-1:
// shown, the flag cleared).
struct SNamedGroup {
  const char* pcName;
  // Above 0 the node is culled, below 0 its cull flag is cleared, and 0 leaves the flag as the
  // scene file set it: "physx" is hidden, "optimize_0" is shown, "ropes" stays as found.
  int32_t iHidden;
};
constexpr SNamedGroup kWorldNamedGroups[] = {
    {"paths", 1},        {"char_spawns", 1}, {"permission_area", 1}, {"sky_boxes", 0}, {"physx", 1},
    {"triggers", 0},     {"camera_walls", 1}, {"optimize_0", -1},    {"optimize_1", -1}, {"optimize_2", -1},
    {"ladders", 0},      {"ropes", 0},
};

}  // namespace

// Counts matches below pkNode, never pkNode itself, by exact, case-sensitive name. In the
// recursive case a child that is no node casts to null, and the null check ends that branch with
// 0.
uint32_t QdWorld::CountChildrenByName(NiNode* pkNode, const char* pcName, bool bRecursive) {
  if (pkNode == nullptr || pcName == nullptr) return 0;
  uint32_t uiCount = 0;
  for (uint32_t i = 0; i < pkNode->GetArrayCount(); ++i) {
    NiAVObject* pkChild = pkNode->GetAt(i);
    if (pkChild == nullptr) continue;
    if (bRecursive) uiCount += CountChildrenByName(NiDynamicCast<NiNode>(pkChild), pcName, true);
    const char* pcChild = pkChild->GetName();
    if (pcChild != nullptr && std::string(pcChild) == pcName) ++uiCount;
  }
  return uiCount;
}

// Makes the first "BaseObject" entity whose file loads with at least one object the scene root. An
// entity that fails is logged and the next one is tried. On false m_spSceneRoot is untouched, so
// CreateDefaultNode can still make an empty root.
bool QdWorld::LoadBaseObject(NiScene* pkScene) {
  if (pkScene == nullptr) {
    client::AssertLine("QdWorld::LoadBaseObject", __LINE__, "pkScene");
    return false;
  }
  NiPoint3 kTranslate(0.0f, 0.0f, 0.0f);
  NiMatrix3 kRotate = NiMatrix3::IDENTITY;
  float fScale = 1.0f;
  NiNIFStream kStream;
  bool bLoaded = false;
  for (uint32_t i = 0; i < pkScene->GetEntityCount() && !bLoaded; ++i) {
    NiEntityInterface* pkEntity = pkScene->GetEntityAt(i);
    if (pkEntity == nullptr || pkEntity->GetObjectType() != NiFixedString("BaseObject")) continue;
    NiFixedString kPath;
    pkEntity->GetString("NIF File Path", kPath, 0);
    pkEntity->GetPoint3(NiTransformationComponent::TRANSLATION, kTranslate, 0);
    pkEntity->GetMatrix3(NiTransformationComponent::ROTATION, kRotate, 0);
    pkEntity->GetFloat(NiTransformationComponent::SCALE, fScale, 0);
    if (!kPath.Exists()) {
      NiLogger(8, "[QdWorld] LoadBaseObject path is not exist\n");
    } else if (!kStream.Load(static_cast<const char*>(kPath))) {
      NiLogger(8, "[QdWorld] Load %s gsa file faild\n", static_cast<const char*>(kPath));
    } else if (kStream.GetObjectCount() == 0) {
      NiLogger(8, "[QdWorld] Load %s gsa file but no object\n", static_cast<const char*>(kPath));
    } else {
      bLoaded = true;
    }
  }
  if (!bLoaded) return false;
  // A base whose first object is no node could not be a root.
  NiNode* pkRoot = NiDynamicCast<NiNode>(kStream.GetObjectAt(0));
  if (pkRoot == nullptr) return false;
  m_spSceneRoot = pkRoot;
  for (uint32_t i = 0; i < kStream.GetObjectCount(); ++i) {
    NiObject* pkObject = kStream.GetObjectAt(i);
    if (NiNode* pkNode = NiDynamicCast<NiNode>(pkObject)) {
      // The world transforms read below are current only after this update.
      pkNode->Update(0.0f, true);
      for (uint32_t c = 0; c < pkNode->GetArrayCount(); ++c) {
        NiAVObject* pkChild = pkNode->GetAt(c);
        if (pkChild == nullptr) continue;
        // The entity's placement is written into each direct child's local transform, not into the
        // node itself. A child of world scale 2 under an entity scale of 1.5 gets 3; one at x = 10
        // under an offset of 100 lands at 110, whatever the rotation.
        pkChild->SetScale(pkChild->GetWorldScale() * fScale);
        pkChild->SetRotate(kRotate * pkChild->GetWorldRotate());
        // Offset, neither rotated nor scaled.
        pkChild->SetTranslate(kTranslate + pkChild->GetWorldTranslate());
      }
    } else if (NiPhysXScene* pkPhysX = NiDynamicCast<NiPhysXScene>(pkObject)) {
      m_kPhysics.Adopt(pkPhysX);
      pkPhysX->BuildFromSnapshot(0);
      // Physics takes the same placement as a single transform of its scene, so a changed
      // placement rule for the nodes above has to be matched here.
      NiTransform kTransform;
      kTransform.m_Rotate = kRotate;
      kTransform.m_Translate = kTranslate;
      kTransform.m_fScale = fScale;
      pkPhysX->SetSceneTransform(kTransform);
    }
  }
  return true;
}

// Order decides the tree. Groups, static root and room group are attached to the root of the
// moment; with a base model that root then moves below a new one, so they end up under
// SELECTIVE_NODE_ROOT and only the dynamic root sits beside it. Without a base all of them are
// siblings under "Scene Root".
void QdWorld::CreateDefaultNode(std::map<std::string, NiNode*>& kTable, bool bBaseLoaded) {
  if (m_spSceneRoot == nullptr) m_spSceneRoot = NewSkeletonNode("Scene Root");
  for (uint32_t i = 0; i < QdSceneRoots::GROUP_COUNT; ++i) {
    const char* pcNode = QdSceneRoots::GetGroupNodeName(i);
    // Only direct children count, and a group the base model brought is kept as it is and gets no
    // entry in kTable. The table thus lists just the nodes created here.
    if (CountChildrenByName(m_spSceneRoot, pcNode, false) != 0) continue;
    NiNode* pkGroup = NewSkeletonNode(pcNode);
    m_spSceneRoot->AttachChild(pkGroup);
    kTable[QdSceneRoots::GetGroupTypeName(i)] = pkGroup;
  }
  m_pkStaticNodeRoot = NewSkeletonNode("STATIC_NODE_ROOT");
  m_spSceneRoot->AttachChild(m_pkStaticNodeRoot);
  QdPSRoomGroup* pkRooms = new QdPSRoomGroup;
  m_spSceneRoot->AttachChild(pkRooms);
  m_pkRoomGroup = pkRooms;
  NiNode* pkSelective = NewSkeletonNode(nullptr);
  if (bBaseLoaded) {
    // The base model becomes the selective root below a new scene root.
    NiPointer<NiNode> spBase = m_spSceneRoot;
    // spBase keeps the base alive: this assignment drops the reference m_spSceneRoot held, before
    // the new root has taken one.
    m_spSceneRoot = pkSelective;
    spBase->SetName("SELECTIVE_NODE_ROOT");
    m_spSceneRoot->AttachChild(spBase);
    m_pkSelectiveNodeRoot = spBase;
  } else {
    pkSelective->SetName("SELECTIVE_NODE_ROOT");
    m_spSceneRoot->AttachChild(pkSelective);
    m_pkSelectiveNodeRoot = pkSelective;
  }
  // The flags are added to those the node already carries, as the base model may have brought its
  // own.
  m_pkSelectiveNodeRoot->SetFlags(m_pkSelectiveNodeRoot->GetFlags() | NiAVObject::SELECTIVE_UPDATE_MASK |
                                   NiAVObject::SELECTIVE_TRANSFORMS_MASK |
                                   NiAVObject::SELECTIVE_PROPERTY_CONTROLLERS_MASK | NiAVObject::SELECTIVE_RIGID_MASK);
  m_pkDynamicNodeRoot = NewSkeletonNode("DYNAMIC_NODE_ROOT");
  m_spSceneRoot->AttachChild(m_pkDynamicNodeRoot);
  NiNode* pkPhysX = NiDynamicCast<NiNode>(m_spSceneRoot->FindByName(NiFixedString("physx")));
  if (pkPhysX == nullptr) {
    client::AssertLine("QdWorld::CreateDefaultNode", __LINE__, "pkDummyParent");
  } else if (pkPhysX->GetArrayCount() == 0) {
    // An empty child is enough to keep CheckNiNode from reporting that "physx" has no child node.
    pkPhysX->AttachChild(NewSkeletonNode(nullptr));
  }
  // Comes last because the object groups are hung under m_pkDynamicNodeRoot, and the named groups
  // are searched in the finished tree.
  InitNodeGroups(m_spSceneRoot);
}

// Can run again on another root: the object groups are replaced by empty ones, and whatever hung
// in the old groups leaves the scene with them.
bool QdWorld::InitNodeGroups(NiNode* pkRoot) {
  // The camera walls change only when the scene has them; every other group
  // is found again or left empty.
  const NiPointer<NiNode> spCameraWalls = m_kNamedRoots["camera_walls"];
  // The copy above survives the clearing. Its lookup inserts a null entry when there were no
  // camera walls, and that entry goes here too.
  m_kNamedRoots.clear();
  if (spCameraWalls != nullptr) m_kNamedRoots["camera_walls"] = spCameraWalls;
  // Reset first, since a name the scene lacks is skipped in the loop and would otherwise leave a
  // node of the former scene here.
  m_spPathRoot = nullptr;
  m_spLadderRoot = nullptr;
  m_spSkyBoxRoot = nullptr;
  for (const SNamedGroup& kGroup : kWorldNamedGroups) {
    NiNode* pkNode = pkRoot != nullptr ? NiDynamicCast<NiNode>(pkRoot->FindByName(NiFixedString(kGroup.pcName))) : nullptr;
    if (pkNode == nullptr) continue;
    if (kGroup.iHidden != 0) pkNode->SetAppCulled(kGroup.iHidden > 0);
    SetNamedRoot(kGroup.pcName, pkNode);
  }
  NiNode* pkParent = m_pkDynamicNodeRoot != nullptr ? m_pkDynamicNodeRoot : pkRoot;
  // Held to the end of the function, so no other thread taking this lock sees a half-replaced set
  // of groups. Being recursive, it can be taken again by calls made below.
  std::lock_guard<std::recursive_mutex> kLock(m_kObjectGroupLock);
  for (int32_t i = 0; i < OBJECT_GROUP_COUNT; ++i) {
    NiNode* pkGroup = new NiNode;
    char acName[32];
    std::snprintf(acName, sizeof(acName), "object_group_%d", i);
    pkGroup->SetName(acName);
    // Without detaching, the old group would stay in its parent beside a new one of the same name.
    if (m_aspObjectGroup[i] != nullptr && m_aspObjectGroup[i]->GetParent() != nullptr) {
      m_aspObjectGroup[i]->GetParent()->DetachChild(m_aspObjectGroup[i]);
    }
    m_aspObjectGroup[i] = pkGroup;
    if (pkParent != nullptr) pkParent->AttachChild(pkGroup);
    // Properties and effects are inherited from the parents, so they are refreshed only after the
    // group has been attached.
    pkGroup->UpdateProperties();
    pkGroup->UpdateEffects();
    pkGroup->Update(0.0f, true);
  }
  // Listener and trails both go into the OGT_PARTICLE group, so they have to wait until the loop
  // has created it.
  AttachSoundListener();
  // Trails hang with the world's particles and are updated with them; they
  // stay culled there, as the drawing shows them in a pass of their own.
  m_spTrailNodeMan = new QdTrailNodeMan;
  m_spTrailNodeMan->SetAppCulled(true);
  m_aspObjectGroup[OGT_PARTICLE]->AttachChild(m_spTrailNodeMan);
  QdTrailNodeMan::SetInstance(m_spTrailNodeMan);
  return true;
}

// The listener moves with the world's particles while a sound device is open.
void QdWorld::AttachSoundListener() {
  auto* pkAudio = NiDynamicCast<NiMilesAudioSystem>(NiAudioSystem::GetAudioSystem());
  // Another audio system, no open driver or no listener is no error: nothing is attached and
  // loading goes on.
  if (pkAudio == nullptr || pkAudio->GetDriver() == nullptr || pkAudio->GetListener() == nullptr) return;
  NiAudioListener* pkListener = pkAudio->GetListener();
  pkListener->SetName("sound_listener");
  AttachToObjectGroup(OGT_PARTICLE, pkListener, true);
}

// Findings go to the debug output, the log and a message box; the result is true with or without
// them, so callers can't tell from it whether a node is missing.
bool QdWorld::CheckNiNode(NiNode* pkRoot) {
  std::string kMessage = GetID();
  bool bProblem = false;
  for (const char* pcName : {"paths", "char_spawns", "physx"}) {
    NiNode* pkFound =
        m_spSceneRoot != nullptr ? NiDynamicCast<NiNode>(m_spSceneRoot->FindByName(NiFixedString(pcName))) : nullptr;
    if (pkFound == nullptr) {
      kMessage += std::string(pcName) + " wasn't exist. ";
      bProblem = true;
      continue;
    }
    if (pkFound->GetArrayCount() == 0) {
      kMessage += std::string(pcName) + " hasn't child node. ";
      bProblem = true;
    }
    // The search above covers the whole tree of m_spSceneRoot, while duplicates are counted among
    // pkRoot's direct children only. Two "paths" there add "pathsRoot has paths node more 1 : 2.
    // ".
    const uint32_t uiCount = CountChildrenByName(pkRoot, pcName, false);
    if (uiCount >= 2) {
      kMessage += std::string(pcName) + "Root has " + pcName + " node more 1 : " + std::to_string(uiCount) + ". ";
      bProblem = true;
    }
  }
  if (bProblem) {
    client::OutputDebug("%s", kMessage.c_str());
    NiLogger(8, "%s", kMessage.c_str());
    client::MessageBox("NiNodeCheck Error", "%s", kMessage.c_str());
  }
  return true;
}

// InitNodeGroups replaces this node, so the pointer should be fetched anew rather than kept across
// a rebuild.
NiNode* QdWorld::GetTrailRoot() { return m_spTrailNodeMan; }
