// What the components of a placed model entity say of its node: how its
// animations start, its fade when it hides the player, its glow map, its
// update level of detail, its occlusion group, a portal hidden by level and
// a name scripts play it by; and the map's own texture variants.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "base/util/Random.h"
#include "client/app/QdNiFile.h"
#include "client/world/QdEventCameraMan.h"
#include "client/world/QdWorld.h"
#include "client/world/QdWorldServices.h"
#include "client/world/objects/SceneWalk.h"
#include "client/world/render/QdNifMan.h"
#include "engine/entity/NiComponentInterface.h"
#include "engine/entity/NiEntityInterface.h"
#include "engine/scene/NiGeometry.h"
#include "engine/scene/NiIntegerExtraData.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiPropertyState.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/scene/NiTimeController.h"

namespace {

constexpr const char* kMapTextureFolder = "../Data/3_World/Map_Textures/";
// Phases with a meaning of their own: no animation at all, a random start.
constexpr float kPhaseNoAnimation = -1001.0f;
constexpr float kPhaseRandom = -1000.0f;
// Regions that hide a levelled portal whatever the character's level.
constexpr int32_t kLevelFreeRegions[] = {6, 4, 15, 13, 25};

// Of the markers set through here only OCCLUSION_CULLING_GROUP carries a number of its own. The
// others are written with 0, so it is their presence on the node that tells something.
void AddNodeMarker(NiAVObject* pkNode, const char* pcName, int32_t iValue) {
  auto* pkMarker = new NiIntegerExtraData;
  pkMarker->SetValue(iValue);
  pkNode->AddExtraData(pcName, pkMarker);
}

// The controllers of the object, then those of its properties, then its
// children's, in order.
template <class Visit>
void ForEachObjectController(NiObjectNET* pkObject, Visit&& kVisit) {
  // The next link is read after the visit, so a visitor must not remove the controller it is
  // given. Removal goes through RemoveControllersOf instead.
  for (NiTimeController* pkController = pkObject->GetControllers(); pkController != nullptr;
       pkController = pkController->GetNext()) {
    kVisit(*pkController);
  }
}

template <class Visit>
void ForEachProperty(NiAVObject& kObject, Visit&& kVisit) {
  const NiAVObject::PropertyList& kProperties = kObject.GetPropertyList();
  for (NiTListIterator kPos = kProperties.GetHeadPos(); kPos != nullptr; kPos = kProperties.GetNextPos(kPos)) {
    if (NiProperty* pkProperty = kProperties.Get(kPos)) kVisit(*pkProperty);
  }
}

// The phase is shared by the whole walk; a random draw happens once per
// branch, at the first controller with a cycle.
void SetAnimationPhaseWalk(const QdWorld& kWorld, NiAVObject* pkObject, float& fPhase, bool bRandom) {
  // A true answer ends the walk for this branch: the object, its properties and everything below
  // it keep the phases they have.
  if (kWorld.FindDisableRandomAni(pkObject)) return;
  auto kSetPhase = [&fPhase, &bRandom](NiTimeController& kController) {
    // The cycle comes from the model file: only a whole second or more that
    // fits the draw in hundredths counts (no NaN, infinity or negative).
    const float fCycle = kController.GetHiKeyTime();
    // 2147483647 / 100 gives 21474836 seconds. A shorter cycle times 100 still fits an int32_t,
    // which the cast in the draw needs.
    constexpr float kLongestCycle = static_cast<float>(std::numeric_limits<int32_t>::max() / 100);
    if (bRandom && fCycle >= 1.0f && fCycle < kLongestCycle) {
      // Draws in hundredths of a second within the cycle: 2.5 seconds gives a draw below 250, and
      // a draw of 137 becomes a phase of 1.37.
      fPhase = static_cast<float>(Kt::RandomBelow(static_cast<int32_t>(fCycle * 100.0f))) * 0.01f;
      // From here on the other controllers of this object and its subtree take the drawn phase
      // instead of drawing their own, which keeps the parts of one model in step.
      bRandom = false;
    }
    kController.SetPhase(fPhase);
  };
  ForEachObjectController(pkObject, kSetPhase);
  ForEachProperty(*pkObject, [&kSetPhase](NiProperty& kProperty) { ForEachObjectController(&kProperty, kSetPhase); });
  auto* pkNode = NiDynamicCast<NiNode>(pkObject);
  if (pkNode == nullptr) return;
  for (uint32_t i = 0; i < pkNode->GetArrayCount(); ++i) {
    // bRandom is passed by value and fPhase by reference. If nothing on this object drew, each
    // child may still make its own draw, and the phase it leaves behind is the one the next
    // sibling starts from.
    if (NiAVObject* pkChild = pkNode->GetAt(i)) SetAnimationPhaseWalk(kWorld, pkChild, fPhase, bRandom);
  }
}

// Seconds as whole milliseconds; false for a negative or unset time.
bool ToMilliseconds(float fSeconds, uint64_t& uiMilliseconds) {
  // The negated comparison also turns away NaN, which a plain "less than zero" would let through.
  // The upper limit of 1e12 seconds is 1e15 milliseconds, well inside 64 bits, so the cast below
  // is defined.
  if (!(fSeconds >= 0.0f) || fSeconds > 1.0e12f) return false;
  uiMilliseconds = static_cast<uint64_t>(fSeconds * 1000.0f);
  return true;
}

// Moves a controller's phase forward within its cycle. A controller with a negative phase or cycle
// is left alone, and so is one whose cycle is under a millisecond: it rounds down to 0 and would
// make the modulo divide by zero.
void AddTimeToController(NiTimeController& kController, uint64_t uiMilliseconds) {
  uint64_t uiPhase = 0;
  uint64_t uiCycle = 0;
  if (!ToMilliseconds(kController.GetPhase(), uiPhase) || !ToMilliseconds(kController.GetHiKeyTime(), uiCycle) ||
      uiCycle == 0) {
    return;
  }
  // With a phase of 0.5 s, a cycle of 2 s and 3200 ms to add, (3200 + 500) % 2000 leaves 1700, so
  // the new phase is 1.7 s.
  kController.SetPhase(static_cast<float>((uiMilliseconds + uiPhase) % uiCycle) * 0.001f);
}

// Takes the head of the list afresh on each turn, because every removal changes the list that a
// normal walk would be following.
void RemoveControllersOf(NiObjectNET* pkObject) {
  while (NiTimeController* pkController = pkObject->GetControllers()) pkObject->RemoveController(pkController);
}

void RemoveAllControllersBelow(NiAVObject* pkObject) {
  ForEachSceneObject(pkObject, [](NiAVObject& kObject) {
    RemoveControllersOf(&kObject);
    ForEachProperty(kObject, [](NiProperty& kProperty) { RemoveControllersOf(&kProperty); });
  });
}

// A bare geometry passed in yields nothing; only a node's contents are gathered. The list holds
// counted references, so the geometries stay alive while the caller works through it.
void CollectGeometriesBelow(NiAVObject* pkObject, std::vector<NiPointer<NiGeometry>>& kOut) {
  if (NiDynamicCast<NiNode>(pkObject) == nullptr) return;
  ForEachGeometry(pkObject, [&kOut](NiGeometry& kGeometry) { kOut.emplace_back(&kGeometry); });
}

// The map's file texture swapped for the map folder's variant of its name
// with the postfix before the extension, when that file exists and loads.
void ReplaceMapTextureByPostfix(const std::string& kPostfix, NiTexturingProperty::Map& kMap) {
  auto* pkSource = NiDynamicCast<NiSourceTexture>(kMap.GetTexture());
  if (pkSource == nullptr || !pkSource->GetFilename().Exists()) return;
  std::string kName = static_cast<const char*>(pkSource->GetFilename());
  const size_t uiDot = kName.rfind('.');
  if (uiDot == std::string::npos) return;
  // The last dot counts: "cave.dds" with the postfix "_night" becomes "cave_night.dds", which is
  // then looked up under kMapTextureFolder.
  kName.insert(uiDot, kPostfix);
  const std::string kPath = kMapTextureFolder + kName;
  if (!QdNiFile::FileExists(kPath.c_str())) return;
  NiPointer<NiSourceTexture> spTexture = QdNifMan::Instance().GetTexture(kPath);
  if (spTexture != nullptr) kMap.SetTexture(spTexture);
}

}  // namespace

// Hands each component to the method for its kind, in the entity's order; unknown kinds are
// skipped. False means a null argument, while true does not say that some component had an effect.
bool QdWorld::ApplyEntityComponents(NiEntityInterface* pkEntity, NiNode* pkSceneRoot, NiAVObject* pkNode) {
  if (pkEntity == nullptr || pkSceneRoot == nullptr || pkNode == nullptr) return false;
  bool bGlowMap = false;
  for (uint32_t i = 0; i < pkEntity->GetComponentCount(); ++i) {
    NiComponentInterface* pkComponent = pkEntity->GetComponentAt(i);
    if (pkComponent == nullptr) continue;
    const NiFixedString kName = pkComponent->GetName();
    // A component without a name gets an empty kind, which matches none of the branches.
    const std::string kKind = kName.Exists() ? static_cast<const char*>(kName) : "";
    if (kKind == "Animation Object") {
      ApplyAnimationPhase(*pkComponent, pkNode);
    } else if (kKind == "Hide Object") {
      AddHideObjectAlpha(*pkComponent, pkNode);
    } else if (kKind == "GlowMap") {
      ApplyGlowMap(*pkComponent, pkNode);
      // Records that the component is there, not that it is enabled. ApplyGlowMap sets the marker
      // itself for a disabled one, so the fallback after the loop must not add it again.
      bGlowMap = true;
    } else if (kKind == "Use Update Lod") {
      ApplyUpdateLod(*pkComponent, pkNode);
    } else if (kKind == "OcclusionCulling") {
      ApplyOcclusionCullingGroup(*pkComponent, pkNode);
    } else if (kKind == "Hidden_Portal") {
      ApplyHiddenPortal(*pkComponent, pkNode);
    } else if (kKind == "EventObject") {
      RegisterEventObject(*pkComponent, pkNode);
    }
  }
  if (!bGlowMap) AddNodeMarker(pkNode, "DETACH_GLOWMAP", 0);
  return true;
}

// bEnable starts false and the result of GetBool is not consulted, so unless the component
// supplies a true value the node is marked to lose its glow map.
void QdWorld::ApplyGlowMap(NiComponentInterface& kComponent, NiAVObject* pkNode) {
  bool bEnable = false;
  kComponent.GetBool("Enable", bEnable, 0);
  if (!bEnable) AddNodeMarker(pkNode, "DETACH_GLOWMAP", 0);
}

// The marker stands for a Value that was read and is 0. A missing Value or another number leaves
// the node unmarked.
void QdWorld::ApplyUpdateLod(NiComponentInterface& kComponent, NiAVObject* pkNode) {
  int32_t iValue = 0;
  if (kComponent.GetInt("Value", iValue, 0) && iValue == 0) AddNodeMarker(pkNode, "USE_UPDATE_LOD", 0);
}

// Group 0 is marked like the others; only a component without a GroupNumber leaves the node
// without a group.
void QdWorld::ApplyOcclusionCullingGroup(NiComponentInterface& kComponent, NiAVObject* pkNode) {
  int32_t iGroup = 0;
  if (kComponent.GetInt("GroupNumber", iGroup, 0)) AddNodeMarker(pkNode, "OCCLUSION_CULLING_GROUP", iGroup);
}

// Needs a non-empty name and a real node; a lone geometry is not registered. The world is passed
// along with the node, so the entry is tied to this map.
void QdWorld::RegisterEventObject(NiComponentInterface& kComponent, NiAVObject* pkNode) {
  NiFixedString kObjectName;
  if (kComponent.GetString("ObjectName", kObjectName, 0) && kObjectName.Exists() &&
      NiDynamicCast<NiNode>(pkNode) != nullptr) {
    QdEventCameraMan::Instance().AddObject(static_cast<const char*>(kObjectName), pkNode, this);
  }
}

// Without a Phase the model keeps its own timing. The two special phases are whole numbers that a
// float holds exactly, so comparing with == is reliable. Other values, such as 0.25, are set on
// the controllers as they are.
void QdWorld::ApplyAnimationPhase(NiComponentInterface& kComponent, NiAVObject* pkNode) {
  float fPhase = 0.0f;
  if (!kComponent.GetFloat("Phase", fPhase, 0)) return;
  if (fPhase == kPhaseNoAnimation) {
    RemoveAllControllersBelow(pkNode);
    return;
  }
  SetAnimationPhaseWalk(*this, pkNode, fPhase, fPhase == kPhaseRandom);
}

void QdWorld::AddHideObjectAlpha(NiComponentInterface& kComponent, NiAVObject* pkNode) {
  bool bEnable = false;
  float fAlpha = 0.0f;
  if (!kComponent.GetBool("Alpha Enable", bEnable, 0) || !bEnable) return;
  if (!kComponent.GetFloat("Alpha Value", fAlpha, 0)) return;
  m_kHideObjectAlpha.emplace(pkNode, SCameraAlphaFade{true, fAlpha});
}

// fAlpha is written as 0 on a miss as well, so the return value is what tells a recorded alpha of
// 0 from no entry. The const_cast serves the key type; the node is not changed.
bool QdWorld::GetHideObjectAlpha(const NiAVObject* pkNode, float& fAlpha) const {
  const auto kFound = m_kHideObjectAlpha.find(const_cast<NiAVObject*>(pkNode));
  fAlpha = kFound != m_kHideObjectAlpha.end() ? kFound->second.fAlpha : 0.0f;
  return kFound != m_kHideObjectAlpha.end();
}

// A portal of a level above the selected character's stays hidden; some
// regions hide every levelled portal. Never in single mode.
void QdWorld::ApplyHiddenPortal(NiComponentInterface& kComponent, NiAVObject* pkNode) {
  QdWorldServices& kServices = QdWorldServices::Get();
  if (kServices.IsSingleMode()) return;
  int32_t iLevel = 0;
  if (!kComponent.GetInt("Level", iLevel, 0)) return;
  bool bLevelFree = false;
  for (const int32_t iRegion : kLevelFreeRegions) bLevelFree = bLevelFree || kServices.GetServiceRegion() == iRegion;
  // In a level-free region a level of 0 shows the portal and any other hides it. Elsewhere a
  // portal of level 50 is hidden from a character of level 49 and shown from level 50 on.
  const bool bHide = bLevelFree ? iLevel != 0 : kServices.GetSelectedCharacterLevel() < iLevel;
  if (!bHide) return;
  pkNode->SetAppCulled(true);
  AddNodeMarker(pkNode, "Hidden_Portal", 0);
}

void QdWorld::ApplyPostfixTexture(const std::string& kPostfix, NiAVObject* pkNode) {
  if (pkNode == nullptr) return;
  // Must come before the loop: the stored property states read there are what this call brings up
  // to date.
  pkNode->UpdateProperties();
  std::vector<NiPointer<NiGeometry>> kGeometries;
  CollectGeometriesBelow(pkNode, kGeometries);
  for (const NiPointer<NiGeometry>& spGeometry : kGeometries) {
    NiPropertyState* pkState = spGeometry->GetStoredPropertyState();
    NiTexturingProperty* pkTexturing = pkState != nullptr ? pkState->GetTexturing() : nullptr;
    if (pkTexturing == nullptr) continue;
    // Only the base and glow maps have variants; the other maps of the property keep their
    // textures.
    for (const uint32_t uiMap : {NiTexturingProperty::BASE_INDEX, NiTexturingProperty::GLOW_INDEX}) {
      if (NiTexturingProperty::Map* pkMap = pkTexturing->GetMapAt(uiMap)) ReplaceMapTextureByPostfix(kPostfix, *pkMap);
    }
  }
}

// Walks like SetAnimationPhaseWalk but advances each phase separately, so differences between
// controllers survive. Each call adds to the phases the last one left, so the same elapsed time
// must not be passed twice. Null children are caught by the check at the top, and without a
// current world no object is exempt.
void QdWorld::AddTimeToAnimations(NiAVObject* pkObject, uint64_t uiMilliseconds) {
  if (pkObject == nullptr) return;
  const QdWorld* pkWorld = GetWorld();
  if (pkWorld != nullptr && pkWorld->FindDisableRandomAni(pkObject)) return;
  auto kAdd = [uiMilliseconds](NiTimeController& kController) { AddTimeToController(kController, uiMilliseconds); };
  ForEachObjectController(pkObject, kAdd);
  ForEachProperty(*pkObject, [&kAdd](NiProperty& kProperty) { ForEachObjectController(&kProperty, kAdd); });
  auto* pkNode = NiDynamicCast<NiNode>(pkObject);
  if (pkNode == nullptr) return;
  for (uint32_t i = 0; i < pkNode->GetArrayCount(); ++i) AddTimeToAnimations(pkNode->GetAt(i), uiMilliseconds);
}
