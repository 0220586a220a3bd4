// The world's scene: the scene file a description names (a NIF file, or an
// entity scene chosen by conditions), its named roots, lights, cameras and
// physics, and the level-of-detail ranges of its objects.
#include <tinyxml.h>

#include <cmath>
#include <cstring>

#include "client/world/QdWorld.h"
#include "client/world/QdWorldServices.h"
#include "client/world/camera/CameraSeams.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/scene/QdPSRoomGroup.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiLODNode.h"
#include "engine/scene/NiLight.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiRangeLODData.h"
#include "engine/system/NiLogger.h"

namespace {

// "%d,%d,%d,%d,%d" into year, month, day, hour, minute; missing ones stay 0.
void ReadTimeWindow(const char* pcText, int32_t aiTime[5]) {
  for (int32_t i = 0; i < 5; ++i) aiTime[i] = 0;
  if (pcText == nullptr) return;
  // Reading stops at the first part that does not match: "7,3" gives {7, 3, 0, 0, 0}.
  std::sscanf(pcText, "%d,%d,%d,%d,%d", &aiTime[0], &aiTime[1], &aiTime[2], &aiTime[3], &aiTime[4]);
}

// -1, 0 or 1, field by field down to the minute.
int32_t CompareTimes(const int32_t aiLeft[5], const int32_t aiRight[5]) {
  for (int32_t i = 0; i < 5; ++i) {
    // The first differing field decides and later ones are ignored: {7, 3, 0, 0, 0} against {7, 2,
    // 9, 9, 9} gives 1.
    if (aiLeft[i] != aiRight[i]) return aiLeft[i] < aiRight[i] ? -1 : 1;
  }
  return 0;
}

// Every light below the node, depth first, placed where it stands in the
// world so that it keeps its place below the light node.
void CollectSceneLights(NiNode* pkNode, std::vector<NiPointer<NiLight>>& kLights) {
  for (uint32_t i = 0; i < pkNode->GetArrayCount(); ++i) {
    NiAVObject* pkChild = pkNode->GetAt(i);
    if (pkChild == nullptr) continue;
    if (NiLight* pkLight = NiDynamicCast<NiLight>(pkChild)) {
      const NiTransform kWorld = pkLight->GetWorldTransform();
      pkLight->SetTranslate(kWorld.m_Translate);
      pkLight->SetRotate(kWorld.m_Rotate);
      pkLight->SetScale(std::fabs(kWorld.m_fScale));
      kLights.push_back(pkLight);
    } else if (NiNode* pkChildNode = NiDynamicCast<NiNode>(pkChild)) {
      CollectSceneLights(pkChildNode, kLights);
    }
  }
}

}  // namespace

bool QdWorld::ParseGsaPath(const TiXmlElement& kElement) {
  std::string kPath;
  const TiXmlNode* pkFirst = kElement.FirstChild();
  // The first child alone decides between a list of conditions and a plain path. With neither,
  // LoadGsa gets an empty path.
  if (pkFirst != nullptr && pkFirst->ToElement() != nullptr) {
    // The result is not checked because a DEFAULT path is filled in even when the call returns
    // false.
    GetGsaPath(pkFirst, kPath);
  } else if (kElement.GetText() != nullptr) {
    kPath = kElement.GetText();
  }
  return LoadGsa(kPath);
}

// Both ends are excluded: with FROM at 10:00, 10:00 itself fails and 10:01 passes. A missing TO
// reads as all zeros, which no real time precedes, so the condition never holds.
bool QdWorld::IsTimeConditionNow(const TiXmlElement& kElement) const {
  int32_t aiNow[5];
  QdWorldServices::Get().GetLocalTime(aiNow);
  int32_t aiFrom[5], aiTo[5];
  ReadTimeWindow(kElement.Attribute("FROM"), aiFrom);
  ReadTimeWindow(kElement.Attribute("TO"), aiTo);
  // After the start minute and before the end one.
  return CompareTimes(aiNow, aiFrom) > 0 && CompareTimes(aiNow, aiTo) < 0;
}

// True means a TIME or ID condition matched and ended the search. False can still leave a DEFAULT
// path in kPath; with no DEFAULT either, kPath keeps what the caller put there.
bool QdWorld::GetGsaPath(const TiXmlNode* pkNode, std::string& kPath) {
  if (pkNode == nullptr) {
    client::AssertLine("QdWorld::GetGsaPath", __LINE__, "pkElement");
    return false;
  }
  // A loop rather than the recursion over siblings: a long list cannot
  // exhaust the stack.
  for (; pkNode != nullptr; pkNode = pkNode->NextSibling()) {
    const TiXmlElement* pkElement = pkNode->ToElement();
    if (pkElement == nullptr || std::strcmp(pkElement->Value(), "CONDITION") != 0) continue;
    const std::string kCandidate = pkElement->GetText() != nullptr ? pkElement->GetText() : "";
    std::string kKey;
    for (const TiXmlAttribute* pkAttr = pkElement->FirstAttribute(); pkAttr != nullptr; pkAttr = pkAttr->Next()) {
      // TYPE and ID share one key and the later attribute wins, so an element with TYPE="TIME"
      // followed by an ID is compared by its ID.
      if (std::strcmp(pkAttr->Name(), "TYPE") == 0 || std::strcmp(pkAttr->Name(), "ID") == 0) kKey = pkAttr->Value();
    }
    if (kKey == "DEFAULT") {
      // The search goes on, so a later match overrides the default, and of several defaults the
      // last one stays.
      kPath = kCandidate;
    } else if (kKey == "TIME") {
      if (IsTimeConditionNow(*pkElement)) {
        kPath = kCandidate;
        return true;
      }
    } else if (kKey == m_kSettings.GetTimeCondition().GetId()) {
      kPath = kCandidate;
      return true;
    }
  }
  return false;
}

bool QdWorld::LoadNif(const char* pcPath) {
  if (pcPath == nullptr) return false;
  QdWorldServices::Get().ReloadEffectTable();
  NiNIFStream kStream;
  if (!kStream.Load(pcPath)) {
    NiLogger(8, "[QdWorld] Load %s file faild\n", pcPath);
    return false;
  }
  if (kStream.GetObjectCount() == 0) {
    NiLogger(8, "[QdWorld] Load %s file but no object\n", pcPath);
    return false;
  }
  // Object 0 must be the root node; the objects from 1 on go to CollectNifObjects below. No scene
  // member is set before this check, so a file that cannot be used leaves the previous scene root
  // in place.
  NiNode* pkRoot = NiDynamicCast<NiNode>(kStream.GetObjectAt(0));
  if (pkRoot == nullptr) {
    client::AssertLine("QdWorld::LoadNif", __LINE__, "!\"no root node\"");
    return false;
  }
  m_spSceneRoot = pkRoot;
  NiPointer<QdPSRoomGroup> spRoomGroup = new QdPSRoomGroup;
  pkRoot->AttachChild(spRoomGroup);
  m_pkRoomGroup = spRoomGroup;
  NiNode* pkStatic = new NiNode;
  pkStatic->SetTranslate(NiPoint3(0.0f, 0.0f, 0.0f));
  pkStatic->SetName("STATIC_NODE_ROOT");
  pkRoot->AttachChild(pkStatic);
  m_pkStaticNodeRoot = pkStatic;
  // The file's own root serves as the dynamic root, and the static root is a child of it.
  pkRoot->SetName("DYNAMIC_NODE_ROOT");
  m_pkDynamicNodeRoot = pkRoot;
  pkRoot->UpdateProperties();
  pkRoot->UpdateEffects();
  // Computes the world transforms that CollectSceneLights and CollectNifObjects read.
  pkRoot->Update(0.0f, true);

  InitNodeGroups(pkRoot);

  NiPointer<NiNode> spLights = new NiNode;
  spLights->SetName("lights");
  std::vector<NiPointer<NiLight>> kLights;
  CollectSceneLights(pkRoot, kLights);
  // Attaching takes a light from its old parent; the smart pointers in kLights keep it alive
  // through the move. The new node joins the root only after the walk, so it is not searched
  // itself.
  for (NiLight* pkLight : kLights) spLights->AttachChild(pkLight);
  pkRoot->AttachChild(spLights);
  SetNamedRoot("lights", spLights);
  QdIWorldObject::SetAlphaGroup(pkRoot, 1);

  std::vector<NiPointer<NiObject>> kObjects;
  for (uint32_t i = 1; i < kStream.GetObjectCount(); ++i) kObjects.push_back(kStream.GetObjectAt(i));
  CollectNifObjects(kObjects);

  if (!LoadPhysX(false)) {
    client::AssertLine("QdWorld::LoadNif", __LINE__, "!\"failed to loading physX\"");
    return false;
  }
  // Lights and cameras have changed parents since the first update, so properties, effects and
  // transforms are worked out again.
  pkRoot->UpdateProperties();
  pkRoot->UpdateEffects();
  pkRoot->Update(0.0f, true);
  return true;
}

void QdWorld::CollectNifObjects(const std::vector<NiPointer<NiObject>>& kObjects) {
  NiCamera* pkLastCamera = nullptr;
  for (const NiPointer<NiObject>& spObject : kObjects) {
    if (NiCamera* pkCamera = NiDynamicCast<NiCamera>(static_cast<NiObject*>(spObject))) {
      NiNode* pkParent = pkCamera->GetParent();
      // The world placement is copied before the camera leaves its parent, then written back as
      // its local placement under the scene root.
      const NiPoint3 kTranslate = pkCamera->GetWorldTranslate();
      const NiMatrix3 kRotate = pkCamera->GetWorldRotate();
      if (pkParent != nullptr) {
        pkCamera->SetName(pkParent->GetName());
        // A parent directly below the root is taken out with everything else under it. The camera
        // survives because kObjects still holds it.
        if (pkParent->GetParent() == m_spSceneRoot) m_spSceneRoot->DetachChild(pkParent);
      }
      m_kCameraMan.AddCamera(static_cast<const char*>(pkCamera->GetName()) != nullptr ? static_cast<const char*>(pkCamera->GetName()) : "", pkCamera);
      // Each camera becomes the current one in turn, until Def_MainCamera takes over at the end.
      m_kCameraMan.SetCamera(pkCamera);
      m_kCameraMan.SetCameraMode(0, nullptr, nullptr);
      m_spSceneRoot->AttachChild(pkCamera);
      pkCamera->SetTranslate(kTranslate);
      pkCamera->SetRotate(kRotate);
      pkLastCamera = pkCamera;
    } else if (NiPhysXScene* pkPhysX = NiDynamicCast<NiPhysXScene>(static_cast<NiObject*>(spObject))) {
      m_kPhysics.Adopt(pkPhysX);
    }
  }
  if (pkLastCamera == nullptr) return;
  // The main camera is a clone of the last camera found, so the file's camera keeps its own name
  // and frustum. Without a camera in the file none is made.
  NiPointer<NiCamera> spMain = NiDynamicCast<NiCamera>(pkLastCamera->Clone());
  if (spMain == nullptr) return;
  spMain->SetName("Def_MainCamera");
  // The width of 1.0285714 over the height of 0.7714286 gives a 4:3 view, with near plane 100 and
  // far plane 40000. Only the orthographic flag comes from the file.
  spMain->SetViewFrustum(NiViewFrustum(-0.5142857f, 0.5142857f, 0.3857143f, -0.3857143f, 100.0f, 40000.0f,
                                       pkLastCamera->GetViewFrustum().GetOrthographic()));
  CameraFrustum() = spMain->GetViewFrustum();
  m_kCameraMan.AddCamera("Def_MainCamera", spMain);
  m_kCameraMan.SetCamera(spMain);
  m_kCameraMan.SetCameraMode(0, nullptr, nullptr);
  m_spSceneRoot->AttachChild(spMain);
}

void QdWorld::AddLODNode(const std::string& kName, NiNode* pkNode) {
  // A later node of the same name replaces the earlier one.
  if (pkNode != nullptr) m_kContLODNode[kName] = pkNode;
}

// Ranges adjoin, so no distance up to fLow is left without a level. Entries that are not LOD
// nodes, or have no range data, are skipped, and other range counts stay as loaded.
void QdWorld::ApplyObjectLod(float fHigh, float fMid, float fLow) {
  const bool bQuality = QdWorldServices::Get().GetGraphicOption("WORLD_QUALITY") == 1;
  for (auto& kEntry : m_kContLODNode) {
    NiLODNode* pkLOD = NiDynamicCast<NiLODNode>(static_cast<NiNode*>(kEntry.second));
    NiRangeLODData* pkData = pkLOD != nullptr ? NiDynamicCast<NiRangeLODData>(pkLOD->GetLODData()) : nullptr;
    if (pkData == nullptr) continue;
    switch (pkData->GetRangeCount()) {
      case 1:
        pkData->SetRange(0, 0.0f, fLow);
        break;
      case 2: {
        // With 10, 20 and 30 as the distances, high quality gives 0-20 and 20-30, while lower
        // quality switches sooner: 0-10 and 10-30.
        const float fSplit = bQuality ? fMid : fHigh;
        pkData->SetRange(0, 0.0f, fSplit);
        pkData->SetRange(1, fSplit, fLow);
        break;
      }
      case 3:
        if (bQuality) {
          // With the same distances this gives 0-10, 10-20 and 20-30; the lower quality gives 0-0,
          // 0-20 and 20-30.
          pkData->SetRange(0, 0.0f, fHigh);
          pkData->SetRange(1, fHigh, fMid);
        } else {
          // The first level is never drawn at the lower quality.
          pkData->SetRange(0, 0.0f, 0.0f);
          pkData->SetRange(1, 0.0f, fMid);
        }
        pkData->SetRange(2, fMid, fLow);
        break;
      default:
        break;
    }
  }
}
