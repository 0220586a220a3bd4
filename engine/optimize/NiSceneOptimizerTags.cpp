// What may be removed or merged: the artists' tags, the objects others
// refer to, the merge test of two geometries, and the name passes.
#include "engine/optimize/NiSceneOptimizer.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "engine/animation/NiLookAtController.h"
#include "engine/animation/NiLookAtInterpolator.h"
#include "engine/animation/NiTransformController.h"
#include "engine/optimize/NiOptimizerChildren.h"
#include "engine/particles/NiPSysBombModifier.h"
#include "engine/particles/NiPSysColliderManager.h"
#include "engine/particles/NiPSysGravityModifier.h"
#include "engine/particles/NiPSysMeshEmitter.h"
#include "engine/particles/NiPSysPlanarCollider.h"
#include "engine/particles/NiPSysSphericalCollider.h"
#include "engine/particles/NiPSysVolumeEmitter.h"
#include "engine/particles/NiParticleSystem.h"
#include "engine/particles/NiPSysFieldModifier.h"
#include "engine/scene/NiDynamicEffect.h"
#include "engine/scene/NiGeometry.h"
#include "engine/scene/NiIntegerExtraData.h"
#include "engine/scene/NiMaterialProperty.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiSkinData.h"
#include "engine/scene/NiStringExtraData.h"

namespace {

// Each tag is searched for as a substring, so a longer value such as "sgoKeep=1" still counts.
// IsKeepTagged passes the length 4 by hand, so a change to this list needs the same change there.
const char* const OPTIMIZER_KEEP_TAGS[] = {"fiducial", "sgoKeep", "NiOptimizeKeep", "NiBoneLOD#"};
const char* const OPTIMIZER_DONT_MERGE_TAGS[] = {"NiWalkabout", "NiOptimizeDontMerge"};
// Searched for anywhere in an object's name, with case significant.
const char* const OPTIMIZER_KEEP_NAME_MARKERS[] = {"NDLPR", "NDLRG", "NDLRM", "NDLWL"};
// The exporter's marker of collision data, with its trailing blank.
const char* const OPTIMIZER_COLLISION_MARKER = "NDLCD ";

// Never reset, so names stay unique across runs.
uint32_t g_unnamedObjects = 0;

// Null is skipped here, so the collectors below can pass optional links without a test of their
// own. Marking one object twice is harmless.
void KeepObject(NiSceneOptimizer::KeepMap& kMap, const NiAVObject* pkObject) {
  if (pkObject) kMap[pkObject] = true;
}

// A modifier reaches its helper object through a plain link and not through the scene tree, so a
// pass that looks at the tree alone would take an emitter or gravity node for an unused one. Each
// modifier takes the first branch whose type fits.
void KeepParticleSystemObjects(const NiParticleSystem& kSystem, NiSceneOptimizer::KeepMap& kMap) {
  for (uint32_t i = 0; i < kSystem.GetModifierCount(); ++i) {
    NiPSysModifier* pkModifier = kSystem.GetModifierAt(i);
    if (auto* pkBomb = NiDynamicCast<NiPSysBombModifier>(pkModifier)) {
      KeepObject(kMap, pkBomb->GetBombObj());
    } else if (auto* pkColliders = NiDynamicCast<NiPSysColliderManager>(pkModifier)) {
      // The manager's colliders form a linked list. Planar and spherical ones contribute their
      // object, and other kinds are passed over.
      for (NiPSysCollider* pkCollider = pkColliders->GetColliders(); pkCollider; pkCollider = pkCollider->GetNext()) {
        if (auto* pkPlanar = NiDynamicCast<NiPSysPlanarCollider>(pkCollider)) KeepObject(kMap, pkPlanar->GetColliderObj());
        if (auto* pkSphere = NiDynamicCast<NiPSysSphericalCollider>(pkCollider))
          KeepObject(kMap, pkSphere->GetColliderObj());
      }
    } else if (auto* pkGravity = NiDynamicCast<NiPSysGravityModifier>(pkModifier)) {
      KeepObject(kMap, pkGravity->GetGravityObj());
    } else if (auto* pkMeshes = NiDynamicCast<NiPSysMeshEmitter>(pkModifier)) {
      for (uint32_t m = 0; m < pkMeshes->GetGeometryEmitterCount(); ++m) KeepObject(kMap, pkMeshes->GetGeometryEmitter(m));
    } else if (auto* pkVolume = NiDynamicCast<NiPSysVolumeEmitter>(pkModifier)) {
      KeepObject(kMap, pkVolume->GetEmitterObject());
    } else if (auto* pkField = NiDynamicCast<NiPSysFieldModifier>(pkModifier)) {
      KeepObject(kMap, pkField->GetFieldObj());
    }
  }
}

// A look-at can be driven in two ways, by a controller of its own or by an interpolator inside the
// transform controller, so both are asked for the target. The casts rely on GetController
// answering with the type whose record was passed.
void KeepLookAtTargets(const NiAVObject& kObject, NiSceneOptimizer::KeepMap& kMap) {
  if (auto* pkLookAt = static_cast<NiLookAtController*>(kObject.GetController(&NiLookAtController::ms_kTypeRecord)))
    KeepObject(kMap, pkLookAt->GetLookAt());
  auto* pkTransform =
      static_cast<NiTransformController*>(kObject.GetController(&NiTransformController::ms_kTypeRecord));
  // A missing transform controller and an interpolator of another kind both end up as null here,
  // and nothing is kept.
  if (auto* pkInterpolator = pkTransform ? NiDynamicCast<NiLookAtInterpolator>(pkTransform->GetInterpolator()) : nullptr)
    KeepObject(kMap, pkInterpolator->GetLookAt());
}

// A skin refers to its bones and root parent by pointer. Removing one of these nodes would leave
// the deformation without a transform it reads.
void KeepSkinObjects(const NiGeometry& kGeometry, NiSceneOptimizer::KeepMap& kMap) {
  NiSkinInstance* pkSkin = kGeometry.GetSkinInstance();
  if (!pkSkin) return;
  KeepObject(kMap, pkSkin->GetRootParent());
  // The bone array is as long as the skin data's bone count.
  NiAVObject* const* ppkBones = pkSkin->GetBones();
  // The null test of the array sits in the loop condition, so a skin without bones ends the loop
  // at once. Empty slots fall to KeepObject.
  for (uint32_t i = 0; ppkBones && i < pkSkin->GetBoneCount(); ++i) KeepObject(kMap, ppkBones[i]);
}

// Both lists are walked, because a node that is excluded from an effect is referred to just as
// much as one that is lit by it.
void KeepEffectNodes(const NiDynamicEffect& kEffect, NiSceneOptimizer::KeepMap& kMap) {
  for (const NiDynamicEffect::NodeList* pkList : {&kEffect.GetAffectedNodeList(), &kEffect.GetUnaffectedNodeList()}) {
    for (NiTListIterator kPos = pkList->GetHeadPos(); kPos; kPos = pkList->GetNextPos(kPos))
      KeepObject(kMap, pkList->Get(kPos));
  }
}

bool ContainsText(const char* pcText, const char* pcPart) { return pcText && std::strstr(pcText, pcPart); }

// An exact whole-value match of a string extra data.
bool IsExporterValue(const NiFixedString& kValue, bool bRemoveKeepTags) {
  const char* pcValue = kValue;
  // A null or empty value carries no information, so it counts as removable along with the
  // exporter's own words.
  if (!pcValue || !*pcValue) return true;
  if (!std::strcmp(pcValue, "zMode") || !std::strcmp(pcValue, "billboard")) return true;
  // The two keep tags go only on request, as a later run would no longer find them. Since the
  // match is exact, "sgoKeep=1" stays here although HasStringExtraDataTag would find the tag in
  // it.
  return bRemoveKeepTags && (!std::strcmp(pcValue, "sgoKeep") || !std::strcmp(pcValue, "NiOptimizeKeep"));
}

}  // namespace

namespace NiSceneOptimizer {

// Answers true at the first string extra data that contains one of the tags. Entries of other
// types, null values and a null object are passed over, the last by the loop condition.
bool HasStringExtraDataTag(const NiObjectNET* pkObject, const char* const* ppcTags, uint32_t uiTags) {
  for (uint16_t i = 0; pkObject && i < pkObject->GetExtraDataSize(); ++i) {
    auto* pkString = NiDynamicCast<NiStringExtraData>(pkObject->GetExtraDataAt(i));
    const char* pcValue = pkString ? static_cast<const char*>(pkString->GetValue()) : nullptr;
    for (uint32_t t = 0; pcValue && t < uiTags; ++t)
      if (std::strstr(pcValue, ppcTags[t])) return true;
  }
  return false;
}

bool IsKeepTagged(const NiObjectNET* pkObject) {
  return HasStringExtraDataTag(pkObject, OPTIMIZER_KEEP_TAGS, 4);
}

// Presence in the map decides, not the stored bool. A lookup with count adds no entry, which
// operator[] would do.
bool IsKept(const KeepMap& kMap, const NiAVObject* pkObject) { return kMap.count(pkObject) != 0; }

// Walks the tree once and marks objects wherever they sit, so a late node can keep an early one.
// The walk therefore has to be complete before anything is removed on the word of IsKept. It also
// reads names, so it has to run before RemoveNames.
void CollectObjectsToKeep(NiAVObject* pkObject, KeepMap& kMap) {
  if (!pkObject) return;
  KeepLookAtTargets(*pkObject, kMap);
  if (auto* pkSystem = NiDynamicCast<NiParticleSystem>(pkObject)) KeepParticleSystemObjects(*pkSystem, kMap);
  if (pkObject->GetCollisionObject()) KeepObject(kMap, pkObject);
  if (auto* pkEffect = NiDynamicCast<NiDynamicEffect>(pkObject)) KeepEffectNodes(*pkEffect, kMap);
  if (auto* pkGeometry = NiDynamicCast<NiGeometry>(pkObject)) KeepSkinObjects(*pkGeometry, kMap);
  const char* pcName = pkObject->GetName();
  for (const char* pcMarker : OPTIMIZER_KEEP_NAME_MARKERS)
    if (ContainsText(pcName, pcMarker)) KeepObject(kMap, pkObject);
  if (ContainsText(pcName, OPTIMIZER_COLLISION_MARKER)) KeepObject(kMap, pkObject);
  if (auto* pkNode = NiDynamicCast<NiNode>(pkObject)) {
    const char* pcParent = pkNode->GetParent() ? static_cast<const char*>(pkNode->GetParent()->GetName()) : nullptr;
    // A node named after its parent plus " Footsteps" is kept: below "Door", the child "Door
    // Footsteps" stays.
    if (pcParent && pcName && std::string(pcParent) + " Footsteps" == pcName) KeepObject(kMap, pkNode);
  }
  NiForEachOptimizerChild(pkObject, [&](NiAVObject* pkChild) { CollectObjectsToKeep(pkChild, kMap); });
}

// Both pointers must be non-null, as they are read unchecked. Transforms are not compared, so a
// merge has to bring the members' vertices into one space itself.
bool CanMergeGeometries(const NiGeometry* pkA, const NiGeometry* pkB) {
  if (pkA->GetMaterialCount() || pkB->GetMaterialCount()) return false;
  const NiGeometryData* pkDataA = pkA->GetModelData();
  const NiGeometryData* pkDataB = pkB->GetModelData();
  if (!pkDataA || !pkDataB || pkDataA->GetConsistency() != pkDataB->GetConsistency()) return false;
  // The consistencies are known to be equal by now, so testing A's alone is enough. Keep flags
  // matter just for static data.
  if (pkDataA->GetConsistency() == NiGeometryData::STATIC && pkDataA->GetKeepFlags() != pkDataB->GetKeepFlags())
    return false;
  if (pkDataA->GetCompressFlags() != pkDataB->GetCompressFlags()) return false;
  const NiAVObject::PropertyList& kPropertiesA = pkA->GetPropertyList();
  const NiAVObject::PropertyList& kPropertiesB = pkB->GetPropertyList();
  // Equal sizes plus a find for each of A's entries compare the two lists without regard to their
  // order.
  if (kPropertiesA.GetSize() != kPropertiesB.GetSize()) return false;
  for (NiTListIterator kPos = kPropertiesA.GetHeadPos(); kPos; kPos = kPropertiesA.GetNextPos(kPos))
    if (!kPropertiesB.FindPos(kPropertiesA.Get(kPos))) return false;
  if (pkA->GetCollisionObject() || pkB->GetCollisionObject()) return false;
  // Compares presence, not the pointers: two nulls or two different arrays pass, one null and one
  // array fail. A merged array needs a value for every vertex, so a mesh with colours can't join
  // one without.
  const auto BothOrNeither = [](const void* pvA, const void* pvB) { return !pvA == !pvB; };
  if (!BothOrNeither(pkDataA->GetVertices(), pkDataB->GetVertices()) ||
      !BothOrNeither(pkDataA->GetNormals(), pkDataB->GetNormals()) ||
      pkDataA->GetNormalBinormalTangentMethod() != pkDataB->GetNormalBinormalTangentMethod() ||
      !BothOrNeither(pkDataA->GetTextures(), pkDataB->GetTextures()) ||
      pkDataA->GetTextureSets() != pkDataB->GetTextureSets() ||
      !BothOrNeither(pkDataA->GetColors(), pkDataB->GetColors()))
    return false;
  for (const NiGeometry* pkGeometry : {pkA, pkB}) {
    const char* pcName = pkGeometry->GetName();
    // This is a prefix test, so "ABV01" is refused while "xABV" is not.
    if (pcName && !std::strncmp(pcName, "ABV", 3)) return false;
    if (HasStringExtraDataTag(pkGeometry, OPTIMIZER_DONT_MERGE_TAGS, 2)) return false;
  }
  return true;
}

void RemoveOptimizerExtraData(NiAVObject* pkObject, bool bRemoveKeepTags) {
  if (!pkObject) return;
  // Indices are noted first and removed from the highest down, as a removal can move the entries
  // behind it. With 1 and 3 noted, taking 1 first could leave another entry at 3.
  std::vector<uint16_t> kNoted;
  for (uint16_t i = 0; i < pkObject->GetExtraDataSize(); ++i) {
    auto* pkString = NiDynamicCast<NiStringExtraData>(pkObject->GetExtraDataAt(i));
    if (pkString && IsExporterValue(pkString->GetValue(), bRemoveKeepTags)) kNoted.push_back(i);
  }
  for (auto it = kNoted.rbegin(); it != kNoted.rend(); ++it) pkObject->RemoveExtraDataAt(*it);
  // This one goes by its name, whatever its value, unlike the entries above, which are judged by
  // their value.
  const NiFixedString kBonesTag("NiBonesPerPartition");
  pkObject->RemoveExtraData(kBonesTag);
  NiForEachOptimizerChild(pkObject, [&](NiAVObject* pkChild) { RemoveOptimizerExtraData(pkChild, bRemoveKeepTags); });
}

void NameUnnamedObjects(NiAVObject* pkObject) {
  if (!pkObject) return;
  if (!pkObject->GetName().Exists()) {
    char acName[260];
    // The text takes at most 27 characters, 17 fixed and 10 digits, so the buffer can't cut a
    // number short and make two names equal.
    std::snprintf(acName, sizeof(acName), "SgoUnnamedObject %u", g_unnamedObjects++);
    pkObject->SetName(NiFixedString(acName));
  }
  NiForEachOptimizerChild(pkObject, [](NiAVObject* pkChild) { NameUnnamedObjects(pkChild); });
}

void RemoveNames(NiAVObject* pkObject) {
  if (!pkObject) return;
  // A material shared by several objects is cleared once for each of them, which does no harm.
  if (NiProperty* pkMaterial = pkObject->FindProperty(NiProperty::MATERIAL)) pkMaterial->SetName(NiFixedString());
  pkObject->SetName(NiFixedString());
  NiForEachOptimizerChild(pkObject, [](NiAVObject* pkChild) { RemoveNames(pkChild); });
}

}  // namespace NiSceneOptimizer
