// The "World" methods that change how the map's scene looks: selective
// update, skin partitions, shaders, textures, mip-maps, alpha blending and
// glow maps of named objects, the
// texture count, the lights and the level of detail, and the ladder test.
#include <lua.hpp>

#include <map>
#include <string>

#include "base/text/TextConvert.h"
#include "client/script/LuaClass.h"
#include "client/script/world/lwWorld.h"
#include "client/world/QdWorld.h"
#include "client/world/actions/IActionActor.h"
#include "client/world/render/QdRenderUtil.h"
#include "client/world/render/QdSubtreeWalks.h"
#include "engine/collision/NiPick.h"
#include "engine/scene/NiLight.h"
#include "engine/scene/NiGeometry.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiSkinData.h"
#include "engine/scene/NiSkinInstance.h"
#include "engine/scene/NiSkinPartition.h"
#include "engine/scene/NiTriBasedGeomData.h"
#include "platform/crt/Format.h"
#include "platform/win32/DebugOutput.h"

namespace {

// How far above the actor's position the ladder ray starts.
constexpr float kLadderRise = 15.0f;

// Unlike the scene methods that accept nil for the root, a nil name finds nothing here.
NiAVObject* NamedSceneObject(QdWorld* pkWorld, const char* pcName) {
  NiNode* pkRoot = pkWorld != nullptr ? pkWorld->GetSceneRoot() : nullptr;
  return pkRoot != nullptr && pcName != nullptr ? pkRoot->FindByName(pcName) : nullptr;
}

// The engine's usual weights per vertex of a skin partition.
constexpr uint8_t kBonesPerVertex = 4;

// Rebuilds the skin partition of each skinned geometry at or below the object, so that a partition
// uses at most byBones bones.
void RepartitionSkins(NiAVObject* pkObject, uint8_t byBones) {
  if (auto* pkGeometry = NiDynamicCast<NiGeometry>(pkObject)) {
    NiSkinInstance* pkSkin = pkGeometry->GetSkinInstance();
    auto* pkData = NiDynamicCast<NiTriBasedGeomData>(pkGeometry->GetModelData());
    // Geometry without a skin, or whose data is not triangle based, cannot be partitioned and is
    // passed over.
    if (pkSkin == nullptr || pkData == nullptr || pkSkin->GetSkinData() == nullptr) return;
    NiPointer<NiSkinPartition> spPartition = new NiSkinPartition;
    // The new partition replaces the old one only if the build succeeds; otherwise the skin keeps
    // what it had and the smart pointer frees the failed one.
    if (spPartition->BuildPartitions(*pkData, *pkSkin->GetSkinData(), byBones, kBonesPerVertex, false)) {
      pkSkin->SetSkinPartition(spPartition);
    }
    return;
  }
  if (auto* pkNode = NiDynamicCast<NiNode>(pkObject)) {
    for (uint32_t i = 0; i < pkNode->GetArrayCount(); ++i) RepartitionSkins(pkNode->GetAt(i), byBones);
  }
}

void SwitchLights(NiAVObject* pkObject, bool bOn) {
  // Child slots of a node can be empty, so the recursion may arrive here with null.
  if (pkObject == nullptr) return;
  if (auto* pkLight = NiDynamicCast<NiLight>(pkObject)) pkLight->SetSwitch(bOn);
  if (auto* pkNode = NiDynamicCast<NiNode>(pkObject)) {
    for (uint32_t i = 0; i < pkNode->GetArrayCount(); ++i) SwitchLights(pkNode->GetAt(i), bOn);
  }
}

}  // namespace

void lwWorld::RegisterSceneLookMethods(lua_State* L) {
  lua_tinker::AddMethod<lwWorld>(L, "SetNodeSUO", &lwWorld::SetNodeSUO);
  lua_tinker::AddMethod<lwWorld>(L, "ResizeBonesPerPartition", &lwWorld::ResizeBonesPerPartition);
  lua_tinker::AddMethod<lwWorld>(L, "ChangeShader", &lwWorld::ChangeShader);
  lua_tinker::AddMethod<lwWorld>(L, "ReloadTexture", &lwWorld::ReloadTexture);
  lua_tinker::AddMethod<lwWorld>(L, "EnableMipMap", &lwWorld::EnableMipMap);
  lua_tinker::AddMethod<lwWorld>(L, "EnableAlphaBlending", &lwWorld::EnableAlphaBlending);
  lua_tinker::AddMethod<lwWorld>(L, "CountSameTexture", &lwWorld::CountSameTexture);
  lua_tinker::AddMethod<lwWorld>(L, "RecursiveDetachGlowMapByGndAttr", &lwWorld::RecursiveDetachGlowMapByGndAttr);
  // Kept for the maps' scripts: does nothing and answers true.
  lua_tinker::AddRawMethod<lwWorld>(L, "AddParticle", [](lua_State* L) -> int {
    lua_pushboolean(L, 1);
    return 1;
  });
  lua_tinker::AddMethod<lwWorld>(L, "TurnOnLight", &lwWorld::TurnOnLight);
  lua_tinker::AddMethod<lwWorld>(L, "TurnOnSpotLight", &lwWorld::TurnOnSpotLight);
  lua_tinker::AddMethod<lwWorld>(L, "SetWorldLODData", &lwWorld::SetWorldLODData);
  // Accepted so that scripts calling it do not fail; it has no effect and returns no value.
  lua_tinker::AddRawMethod<lwWorld>(L, "SetShowPhysXStat", [](lua_State*) -> int { return 0; });
  lua_tinker::AddMethod<lwWorld>(L, "ToLadder", &lwWorld::ToLadder);
}

void lwWorld::SetNodeSUO(const char* pcName, int32_t iTransforms) {
  NiAVObject* pkObject = NamedSceneObject(World(), pcName);
  if (pkObject == nullptr) return;
  bool bSelective = false;
  bool bRigid = false;
  // The call works on the object's own update flags. The two local flags are only there to be
  // passed by reference, and their results are not used.
  pkObject->ComputeSelectiveFlags(bSelective, iTransforms != 0, bRigid);
}

void lwWorld::ResizeBonesPerPartition(const char* pcName, int32_t iBones, int32_t /*iUnused*/) {
  NiAVObject* pkObject = NamedSceneObject(World(), pcName);
  // The count must fit in a byte: without the upper limit, 256 would be cast to 0.
  if (pkObject == nullptr || iBones < 1 || iBones > 0xFF) return;
  RepartitionSkins(pkObject, static_cast<uint8_t>(iBones));
  // Refreshes the object and what lies below it after the skins have changed.
  pkObject->Update(0.0f, true);
}

void lwWorld::ChangeShader(const char* pcName, const char* pcShader) {
  NiAVObject* pkObject = NamedSceneObject(World(), pcName);
  if (pkObject != nullptr && pcShader != nullptr) QdRenderUtil::ChangeShader(pkObject, pcShader);
}

void lwWorld::ReloadTexture(const char* pcName, int32_t iLevel) {
  NiAVObject* pkObject = NamedSceneObject(World(), pcName);
  // Negative levels are dropped before the cast, which would turn -1 into 4294967295.
  if (pkObject != nullptr && iLevel >= 0) QdRenderUtil::ReloadTexture(pkObject, static_cast<uint32_t>(iLevel));
}

void lwWorld::EnableMipMap(const char* pcName, bool bEnable) {
  if (NiAVObject* pkObject = NamedSceneObject(World(), pcName)) QdRenderUtil::EnableMipMap(pkObject, bEnable);
}

void lwWorld::EnableAlphaBlending(const char* pcName, int32_t iEnable) {
  if (NiAVObject* pkObject = NamedSceneObject(World(), pcName)) QdRenderUtil::EnableAlphaBlending(pkObject, iEnable != 0);
}

// Gives the script nothing back; the counts go to the debugger's output.
void lwWorld::CountSameTexture(const char* pcName) {
  NiAVObject* pkObject = NamedSceneObject(World(), pcName);
  if (pkObject == nullptr) return;
  std::map<std::string, int32_t> kCounts;
  int32_t iTotal = 0;
  QdRenderUtil::CountSameTexture(pkObject, kCounts, iTotal);
  // The map has one entry per texture name, so its size is the number of different textures, while
  // iTotal is counted separately by the walk.
  win32::DebugOutput::WriteWide(crt::Format(L"SameTextureCounterResult TotalTexture : %d TotalGeom : %d\n",
                                            static_cast<int32_t>(kCounts.size()), iTotal));
  int32_t iIndex = 0;
  // A std::map is walked in key order, so the lines come out sorted by texture name and not by
  // count.
  for (const auto& kEntry : kCounts) {
    const std::wstring kName = UNI(kEntry.first);
    win32::DebugOutput::WriteWide(crt::Format(L"[%3d] Count : %3d Name:%s\n", iIndex++, kEntry.second, kName.c_str()));
  }
}

void lwWorld::RecursiveDetachGlowMapByGndAttr() {
  if (QdWorld* pkWorld = World()) pkWorld->RecursiveDetachGlowMapByGndAttr(pkWorld->GetSceneRoot());
}

// Switches the lights below the light root, then refreshes the scene from its own root, so both
// the lights and what they shine on are brought up to date.
void lwWorld::TurnOnLight(bool bOn) {
  QdWorld* pkWorld = World();
  NiNode* pkRoot = pkWorld != nullptr ? pkWorld->GetSceneRoot() : nullptr;
  if (pkRoot == nullptr) return;
  SwitchLights(pkWorld->GetLightRoot(), bOn);
  // The switches must be set before this point, so that the effects, transforms and geometry flags
  // are refreshed with the new state.
  pkRoot->UpdateEffects();
  pkRoot->Update(0.0f, true);
  UpdateGeometryFlagsRecursive(pkRoot, false);
}

void lwWorld::TurnOnSpotLight(bool bOn) {
  if (QdWorld* pkWorld = World()) pkWorld->SetSpotLightOn(bOn);
}

void lwWorld::SetWorldLODData(float fHigh, float fMid, float fLow) {
  if (QdWorld* pkWorld = World()) pkWorld->ApplyObjectLod(fHigh, fMid, fLow);
}

// Casts a ray from above the actor along its path normal and tells whether it hits the scene
// object named "ladders". A scene without that object always gives false.
bool lwWorld::ToLadder(lwActor kActor) const {
  QdWorld* pkWorld = World();
  IActionActor* pkActor = kActor.Get();
  NiAVObject* pkLadders = NamedSceneObject(pkWorld, "ladders");
  if (pkLadders == nullptr || pkActor == nullptr) return false;
  NiPick kPick;
  kPick.m_eResultSpace = NiPick::WORLD_COORDINATES;
  // Only a yes or no is needed, so the pick may stop at the first hit, which need not be the
  // nearest.
  kPick.m_eHitMode = NiPick::FIND_FIRST;
  kPick.m_eTestLevel = NiPick::TEST_TRIANGLES;
  kPick.SetTarget(pkLadders);
  // The start is raised along z only: an actor at height 100 casts from 115. The ray is in world
  // coordinates, like the result space chosen above.
  return kPick.PickObjects(pkActor->GetPos() + NiPoint3(0.0f, 0.0f, kLadderRise), pkActor->GetPathNormal());
}
