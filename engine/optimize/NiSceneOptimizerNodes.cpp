// The structural passes: shared properties, texturing properties that
// cannot work, and the thinning of exported node hierarchies.
#include "engine/optimize/NiSceneOptimizer.h"

#include <cmath>
#include <cstring>

#include "engine/optimize/NiOptimizerChildren.h"
#include "engine/scene/NiExtraData.h"
#include "engine/scene/NiGeometry.h"
#include "engine/scene/NiParticles.h"
#include "engine/scene/NiProperty.h"
#include "engine/scene/NiSwitchNode.h"
#include "engine/scene/NiTexturingProperty.h"

namespace {

using NiSceneOptimizer::KeepMap;

// Map slots a texturing pass looks at: 0 to 4, then 8 on.
template <typename Visit>
void ForEachExaminedMap(const NiTexturingProperty& kProperty, Visit visit) {
  const NiTexturingProperty::NiMapArray& kMaps = kProperty.GetMaps();
  for (uint32_t i = 0; i < kMaps.GetSize(); ++i) {
    // Slots 5, 6 and 7 are passed over even when filled, so a map there neither marks a property
    // as bad nor puts its texture into a set. Empty slots are skipped too, which lets visit take a
    // reference.
    if (i >= 5 && i < 8) continue;
    if (NiTexturingProperty::Map* pkMap = kMaps.GetAt(i)) visit(*pkMap);
  }
}

// Looks one level down only and does not test the node itself, so callers check the node's own
// controllers separately.
bool HasChildWithControllers(NiNode& kNode) {
  for (uint32_t i = 0; i < kNode.GetArrayCount(); ++i)
    if (kNode.GetAt(i) && kNode.GetAt(i)->GetControllers()) return true;
  return false;
}

// Two independent vetoes: the tag on the object and its entry in the keep map. The map must have
// been filled for this tree before a pass starts.
bool IsRemovable(const NiAVObject& kObject, const KeepMap& kMap) {
  return !NiSceneOptimizer::IsKeepTagged(&kObject) && !NiSceneOptimizer::IsKept(kMap, &kObject);
}

// Classes derived from NiNode fail this test. A switch node, for example, refers to its children
// by index, so merging them or collapsing the node would change what it shows.
bool IsExactNode(const NiAVObject* pkObject) { return NiIsExactClass(&NiNode::ms_kTypeRecord, pkObject); }

// Rebuilds the node's children: each child node for which recurse answers
// true is replaced by its own children, each handed to adopt with the
// replaced node first. A switch node keeps its active index while it is
// still valid.
template <typename Recurse, typename Adopt>
void RebuildOptimizedChildren(NiNode& kNode, Recurse recurse, Adopt adopt) {
  auto* pkSwitch = NiDynamicCast<NiSwitchNode>(&kNode);
  // Read before the children are detached, so the value put back at the end does not depend on
  // what detaching does to the index.
  const int32_t iActive = pkSwitch ? pkSwitch->GetIndex() : -1;
  std::vector<NiPointer<NiAVObject>> kChildren;
  for (uint32_t i = 0; i < kNode.GetArrayCount(); ++i) {
    auto* pkChildNode = NiDynamicCast<NiNode>(kNode.GetAt(i));
    // The recursion comes first, so the answer describes the child after its own subtree has been
    // thinned. That lets one call clear a whole chain from the bottom up.
    const bool bReplace = pkChildNode && recurse(pkChildNode);
    // The smart pointer keeps the child alive once the parent has let go of it; pkChildNode is
    // still used through the rest of this iteration.
    NiPointer<NiAVObject> spChild = kNode.DetachAt(i);
    if (!spChild) continue;
    if (!bReplace) {
      kChildren.push_back(spChild);
      continue;
    }
    // The grandchildren go where the replaced node stood: A, X(b, c), D becomes A, b, c, D. A
    // replaced node without children adds nothing, which is how a node is removed altogether.
    for (uint32_t j = 0; j < pkChildNode->GetArrayCount(); ++j) {
      NiPointer<NiAVObject> spGrandchild = pkChildNode->DetachAt(j);
      if (!spGrandchild) continue;
      // Called while the replaced node still exists and the grandchild's local transform is still
      // relative to it; adopt relies on both.
      adopt(*pkChildNode, *spGrandchild);
      kChildren.push_back(spGrandchild);
    }
  }
  kNode.CompactChildArray();
  for (const NiPointer<NiAVObject>& spChild : kChildren) kNode.AttachChild(spChild);
  // With three children left, an index of 2 is set again and an index of 3 is not. The value -1
  // also stands for a node that is no switch.
  if (pkSwitch && iActive >= 0 && kNode.GetChildCount() > 0 && iActive < static_cast<int32_t>(kNode.GetChildCount()))
    pkSwitch->SetIndex(iActive);
}

// Only ever sets the flag. A hidden node that goes away must hide its children, while a child that
// was hidden under a visible node stays hidden.
void OrAppCulled(const NiAVObject& kFrom, NiAVObject& kTo) {
  if (kFrom.GetAppCulled()) kTo.SetAppCulled(true);
}

// A candidate of the sibling merge: a plain node with no controllers (nor
// among its children), no extra data, neither tagged nor kept.
bool IsSiblingMergeCandidate(NiAVObject* pkChild, const KeepMap& kMap) {
  if (!IsExactNode(pkChild)) return false;
  auto* pkNode = static_cast<NiNode*>(pkChild);
  // These tests concern one node alone. Properties and the culled flag matter only between two
  // siblings, so MergeSiblings compares them per pair.
  return !HasChildWithControllers(*pkNode) && !pkNode->GetControllers() && pkNode->GetExtraDataSize() == 0 &&
         IsRemovable(*pkNode, kMap);
}

// For a node whose transform has already been pushed into its children; resetting it earlier would
// move them.
void MakeIdentity(NiAVObject& kObject) {
  kObject.SetRotate(NiMatrix3::IDENTITY);
  kObject.SetTranslate(NiPoint3::ZERO);
  kObject.SetScale(1.0f);
}

// Moves every child of the node into the target, each keeping its place in
// the world.
void MoveChildrenInto(NiNode& kFrom, NiNode& kTarget) {
  // The place in the world is kept only if the target has the same parent as kFrom and an identity
  // local transform, because the push expresses each child in the space of kFrom's parent.
  // MergeSiblings sets this up before the call.
  for (uint32_t i = 0; i < kFrom.GetArrayCount(); ++i) {
    NiAVObject* pkChild = kFrom.GetAt(i);
    if (!pkChild) continue;
    NiSceneOptimizer::PushTransformToChild(&kFrom, pkChild);
    kTarget.AttachChild(pkChild);
  }
}

// The sibling merge of one node, children first; with bSameTransform only
// siblings whose local transform equals the first's are merged.
void MergeSiblings(NiNode* pkNode, const KeepMap& kMap, bool bSameTransform) {
  NiForEachOptimizerChild(pkNode, [&](NiAVObject* pkChild) {
    if (auto* pkChildNode = NiDynamicCast<NiNode>(pkChild)) MergeSiblings(pkChildNode, kMap, bSameTransform);
  });
  // Placed after the recursion, so a derived node such as a switch keeps its own children as they
  // are while the levels below it are still merged.
  if (!IsExactNode(pkNode)) return;
  for (uint32_t p = 0; p < pkNode->GetArrayCount(); ++p) {
    if (!IsSiblingMergeCandidate(pkNode->GetAt(p), kMap)) continue;
    auto* pkFirst = static_cast<NiNode*>(pkNode->GetAt(p));
    // A copy, because the first merge resets pkFirst to identity. If three siblings all sit at
    // (5,0,0), the third must still be compared with (5,0,0) and not with the zero left after
    // taking in the second.
    const NiTransform kFirstTransform = pkFirst->GetLocalTransform();
    for (uint32_t r = p + 1; r < pkNode->GetArrayCount(); ++r) {
      if (!IsSiblingMergeCandidate(pkNode->GetAt(r), kMap)) continue;
      auto* pkOther = static_cast<NiNode*>(pkNode->GetAt(r));
      // Properties and the hidden state act on everything below a node, so children may change
      // parents only between nodes that agree in both.
      if (!NiSceneOptimizer::HaveSameProperties(pkFirst, pkOther) ||
          pkFirst->GetAppCulled() != pkOther->GetAppCulled())
        continue;
      if (bSameTransform && kFirstTransform != pkOther->GetLocalTransform()) continue;
      // The first merge moves pkFirst's transform down into its children. On later merges the node
      // is already identity and the push changes nothing.
      for (uint32_t i = 0; i < pkFirst->GetArrayCount(); ++i)
        if (NiAVObject* pkChild = pkFirst->GetAt(i)) NiSceneOptimizer::PushTransformToChild(pkFirst, pkChild);
      MakeIdentity(*pkFirst);
      MoveChildrenInto(*pkOther, *pkFirst);
      pkNode->DetachChild(pkOther);
    }
  }
  // Left until both loops have ended, since p and r are slot indices and compaction may move
  // children to other slots.
  pkNode->CompactChildArray();
}

// The object's own flag counts as well as that of each ancestor; one hidden node on the way up is
// enough.
bool IsHiddenInTree(const NiAVObject* pkObject) {
  for (; pkObject; pkObject = pkObject->GetParent())
    if (pkObject->GetAppCulled()) return true;
  return false;
}

}  // namespace

namespace NiSceneOptimizer {

void ShareEqualProperties(NiAVObject* pkRoot) {
  // One list per property type, holding the first property met of each distinct value. The raw
  // pointers stay good because such a property remains attached to the object it was found on.
  std::vector<NiProperty*> akLists[NiProperty::MAX_TYPES];
  // A lambda cannot name itself, so it receives itself as fnSelf in order to recurse.
  const auto Share = [&](NiAVObject* pkObject, const auto& fnSelf) -> void {
    // Copied first because detaching and attaching change the list being walked. The smart
    // pointers also keep a property alive after it has been detached.
    std::vector<NiPointer<NiProperty>> kProperties;
    const NiAVObject::PropertyList& kList = pkObject->GetPropertyList();
    for (NiTListIterator kPos = kList.GetHeadPos(); kPos; kPos = kList.GetNextPos(kPos)) kProperties.push_back(kList.Get(kPos));
    for (const NiPointer<NiProperty>& spProperty : kProperties) {
      const uint32_t uiType = spProperty->GetPropertyType();
      // The type indexes akLists, so a property with a type beyond the array is left untouched.
      if (uiType >= NiProperty::MAX_TYPES) continue;
      NiProperty* pkEqual = nullptr;
      if (IsUniqueProperty(spProperty, akLists[uiType], pkEqual)) {
        akLists[uiType].push_back(spProperty);
      } else if (pkEqual != spProperty) {
        // Reached only for an equal but different object; a property that is already the shared
        // one needs no work. The old one goes first so that the object does not hold two of one
        // type.
        pkObject->DetachProperty(spProperty);
        pkObject->AttachProperty(pkEqual);
      }
    }
    NiForEachOptimizerChild(pkObject, [&](NiAVObject* pkChild) { fnSelf(pkChild, fnSelf); });
  };
  if (pkRoot) Share(pkRoot, Share);
}

// pkEqual is written only when the answer is false. The match can be pkProperty itself, if it is
// already in the list, so the caller has to compare the pointers.
bool IsUniqueProperty(NiProperty* pkProperty, const std::vector<NiProperty*>& kList, NiProperty*& pkEqual) {
  for (NiProperty* pkCandidate : kList) {
    if (pkCandidate->IsEqual(pkProperty)) {
      pkEqual = pkCandidate;
      return false;
    }
  }
  return true;
}

bool CollectBadTexturingProperties(NiAVObject* pkObject, PropertySet& kSet) {
  auto* pkTexturing = pkObject ? static_cast<NiTexturingProperty*>(pkObject->FindProperty(NiProperty::TEXTURING)) : nullptr;
  // Particles are exempt from the test, but their children are still visited below.
  if (pkTexturing && !NiIsKindOf(&NiParticles::ms_kTypeRecord, pkObject)) {
    auto* pkGeometry = NiDynamicCast<NiGeometry>(pkObject);
    // Stays null for objects that are not geometry; for those only a missing texture counts as
    // bad.
    const NiGeometryData* pkData = pkGeometry ? pkGeometry->GetModelData() : nullptr;
    bool bBad = false;
    ForEachExaminedMap(*pkTexturing, [&](const NiTexturingProperty::Map& kMap) {
      // One bad map condemns the whole property. With one texture set, index 0 is valid and index
      // 1 is not.
      bBad = bBad || !kMap.GetTexture() || (pkData && kMap.GetTextureIndex() >= pkData->GetTextureSets());
    });
    if (bBad) kSet.insert(pkTexturing);
  }
  NiForEachOptimizerChild(pkObject, [&](NiAVObject* pkChild) { CollectBadTexturingProperties(pkChild, kSet); });
  // Speaks for the whole set, so entries from before the call also make it true.
  return !kSet.empty();
}

void RemovePropertiesInSet(NiAVObject* pkObject, const PropertySet& kSet) {
  if (!pkObject) return;
  NiProperty* pkTexturing = pkObject->FindProperty(NiProperty::TEXTURING);
  // Matching is by pointer, so a property shared by several objects is detached from each of them
  // during the walk.
  if (pkTexturing && kSet.count(pkTexturing)) pkObject->DetachProperty(pkTexturing);
  NiForEachOptimizerChild(pkObject, [&](NiAVObject* pkChild) { RemovePropertiesInSet(pkChild, kSet); });
}

// The texture must not be null; CollectNonPowerOfTwoTextures tests that before the call.
bool IsPowerOfTwoTexture(const NiTexture* pkTexture) {
  const uint32_t auiSides[2] = {pkTexture->GetWidth(), pkTexture->GetHeight()};
  for (uint32_t uiSide : auiSides) {
    if (uiSide == 0) return false;
    // Halving a power of two ends at exactly 1, as in 8, 4, 2, 1, while 6 goes 3, 1.5, 0.75 and
    // fails. A side of 1 passes without a step.
    float fSide = static_cast<float>(uiSide);
    while (fSide > 1.0f) fSide *= 0.5f;
    if (fSide != 1.0f) return false;
  }
  return true;
}

bool CollectNonPowerOfTwoTextures(NiAVObject* pkObject, TextureSet& kSet) {
  auto* pkTexturing = pkObject ? static_cast<NiTexturingProperty*>(pkObject->FindProperty(NiProperty::TEXTURING)) : nullptr;
  if (pkTexturing) {
    ForEachExaminedMap(*pkTexturing, [&](const NiTexturingProperty::Map& kMap) {
      // A map without a texture is ignored here; CollectBadTexturingProperties is the pass that
      // reports it.
      if (kMap.GetTexture() && !IsPowerOfTwoTexture(kMap.GetTexture())) kSet.insert(kMap.GetTexture());
    });
  }
  NiForEachOptimizerChild(pkObject, [&](NiAVObject* pkChild) { CollectNonPowerOfTwoTextures(pkChild, kSet); });
  return !kSet.empty();
}

void CollectPropertiesOfType(NiAVObject* pkObject, std::vector<NiProperty*>& kArray, uint32_t uiType) {
  if (!pkObject) return;
  // Appends in parent-first order without clearing the array. A property attached to several
  // objects is entered once for each of them.
  if (NiProperty* pkProperty = pkObject->FindProperty(uiType)) kArray.push_back(pkProperty);
  NiForEachOptimizerChild(pkObject, [&](NiAVObject* pkChild) { CollectPropertiesOfType(pkChild, kArray, uiType); });
}

bool HaveSameProperties(const NiAVObject* pkA, const NiAVObject* pkB) {
  for (uint32_t uiType = 0; uiType < NiProperty::MAX_TYPES; ++uiType) {
    NiProperty* pkOfA = pkA->FindProperty(uiType);
    NiProperty* pkOfB = pkB->FindProperty(uiType);
    // The negations turn the pointers into booleans, so a type present on one side only counts as
    // a difference and one missing on both does not. Past that test pkOfB is known to be set
    // whenever pkOfA is.
    if (!pkOfA != !pkOfB || (pkOfA && !pkOfA->IsEqual(pkOfB))) return false;
  }
  return true;
}

bool HaveSameLocalTransform(const NiAVObject* pkA, const NiAVObject* pkB) {
  return !(pkA->GetLocalTransform() != pkB->GetLocalTransform());
}

// The target's own property wins, just as the nearer one does when properties are inherited down
// the tree. This keeps the look of a child whose parent is about to disappear.
void InheritMissingProperties(const NiAVObject* pkSource, NiAVObject* pkTarget) {
  for (uint32_t uiType = 0; uiType < NiProperty::MAX_TYPES; ++uiType) {
    NiProperty* pkProperty = pkSource->FindProperty(uiType);
    if (pkProperty && !pkTarget->FindProperty(uiType)) pkTarget->AttachProperty(pkProperty);
  }
}

// The search starts at the object itself, so the nearest property wins over those further up.
NiProperty* FindInheritedTexturingProperty(const NiAVObject* pkObject) {
  for (; pkObject; pkObject = pkObject->GetParent())
    if (NiProperty* pkTexturing = pkObject->FindProperty(NiProperty::TEXTURING)) return pkTexturing;
  return nullptr;
}

NiAVObject* GetRoot(NiAVObject* pkObject) {
  while (pkObject && pkObject->GetParent()) pkObject = pkObject->GetParent();
  return pkObject;
}

// The parent is left unchanged, so the caller must then drop it or reset it, or its transform
// would apply twice. For an unrotated parent at (10,0,0) with scale 2, a child at (1,0,0) with
// scale 3 ends at (12,0,0) with scale 6.
void PushTransformToChild(const NiAVObject* pkParent, NiAVObject* pkChild) {
  const NiTransform& kParent = pkParent->GetLocalTransform();
  const NiTransform& kChild = pkChild->GetLocalTransform();
  // All three results are worked out before the first setter runs, since kChild may refer to the
  // very transform the setters change.
  const NiMatrix3 kRotate = kParent.m_Rotate * kChild.m_Rotate;
  const NiPoint3 kTranslate = kParent.m_Translate + (kParent.m_Rotate * kChild.m_Translate) * kParent.m_fScale;
  const float fScale = std::fabs(kParent.m_fScale * kChild.m_fScale);
  pkChild->SetRotate(kRotate);
  pkChild->SetTranslate(kTranslate);
  pkChild->SetScale(fScale);
}

// The result tells the calling level to replace this node. The node the pass starts from is
// therefore not detached here; its answer goes to the caller. Nothing is adopted, as a node that
// answers true has no children.
bool RemoveChildlessNodes(NiNode* pkNode, const KeepMap& kMap) {
  RebuildOptimizedChildren(
      *pkNode, [&](NiNode* pkChild) { return RemoveChildlessNodes(pkChild, kMap); }, [](NiNode&, NiAVObject&) {});
  return pkNode->GetChildCount() == 0 && IsRemovable(*pkNode, kMap);
}

bool RemoveMultiMaterialNodes(NiNode* pkNode, const KeepMap& kMap) {
  RebuildOptimizedChildren(
      *pkNode, [&](NiNode* pkChild) { return RemoveMultiMaterialNodes(pkChild, kMap); },
      [](NiNode& kReplaced, NiAVObject& kGrandchild) { OrAppCulled(kReplaced, kGrandchild); });
  const char* pcName = pkNode->GetName();
  // The name may be null, so it is tested before strcmp. The match is exact, including case.
  return pcName && !std::strcmp(pcName, "__RUR_MultiMtl_Node") && IsRemovable(*pkNode, kMap) &&
         !pkNode->GetControllers();
}

// Answers whether the node can give way to its only child; the handover itself happens one level
// up, in the adopt function. In a chain A, B, C, mesh of plain nodes, C gives way first, then B,
// and the mesh ends directly under A.
bool CollapseSingleChildNodes(NiNode* pkNode, const KeepMap& kMap) {
  RebuildOptimizedChildren(
      *pkNode, [&](NiNode* pkChild) { return CollapseSingleChildNodes(pkChild, kMap); },
      [](NiNode& kReplaced, NiAVObject& kGrandchild) {
        InheritMissingProperties(&kReplaced, &kGrandchild);
        PushTransformToChild(&kReplaced, &kGrandchild);
        // Cannot clash with extra data of the same name on the grandchild, because such a node was
        // refused further down.
        for (uint16_t i = 0; i < kReplaced.GetExtraDataSize(); ++i)
          if (NiExtraData* pkExtra = kReplaced.GetExtraDataAt(i)) kGrandchild.AddExtraData(pkExtra);
        // The grandchild takes over the name of the node it stands in for, unless it is tagged, in
        // which case its own name is kept.
        if (!IsKeepTagged(&kGrandchild)) kGrandchild.SetName(kReplaced.GetName());
        OrAppCulled(kReplaced, kGrandchild);
      });
  // Evaluated after the rebuild, so the child count is that of the thinned node. Controllers on
  // the child matter as well, since one that drives its transform would overwrite the one pushed
  // into it.
  if (HasChildWithControllers(*pkNode) || pkNode->GetControllers() || !IsExactNode(pkNode) ||
      pkNode->GetChildCount() != 1 || !IsRemovable(*pkNode, kMap))
    return false;
  // The only child can sit in any slot, so the whole array is searched. If it has extra data with
  // a name the node uses too, the node stays.
  for (uint32_t i = 0; i < pkNode->GetArrayCount(); ++i) {
    NiAVObject* pkChild = pkNode->GetAt(i);
    for (uint16_t e = 0; pkChild && e < pkChild->GetExtraDataSize(); ++e) {
      NiExtraData* pkExtra = pkChild->GetExtraDataAt(e);
      if (pkExtra && pkNode->GetExtraData(pkExtra->GetName())) return false;
    }
  }
  return true;
}

// Siblings may have different transforms here, because each one's transform is pushed into its
// children before they share a parent.
void MergeSiblingNodes(NiNode* pkNode, const KeepMap& kMap) { MergeSiblings(pkNode, kMap, false); }

void GroupNodesByTransform(NiAVObject* pkRoot) {
  if (!pkRoot) return;
  pkRoot->Update(0.0f, true);
  KeepMap kMap;
  // The keep map is built here from the current tree, whereas MergeSiblingNodes gets one from its
  // caller.
  CollectObjectsToKeep(pkRoot, kMap);
  if (auto* pkNode = NiDynamicCast<NiNode>(pkRoot)) MergeSiblings(pkNode, kMap, true);
}

void RemoveHiddenObjects(NiAVObject* pkObject, const KeepMap& kMap) {
  if (!pkObject) return;
  // Children go first, so a hidden node whose contents were all removed is already empty when its
  // own turn comes.
  NiForEachOptimizerChild(pkObject, [&](NiAVObject* pkChild) { RemoveHiddenObjects(pkChild, kMap); });
  NiNode* pkParent = pkObject->GetParent();
  // An object without a parent cannot be detached and stays. Children of a switch node stay as
  // well, because the switch selects them by index.
  if (!pkParent || !IsHiddenInTree(pkObject) || NiIsKindOf(&NiSwitchNode::ms_kTypeRecord, pkParent) ||
      !IsRemovable(*pkObject, kMap))
    return;
  auto* pkNode = NiDynamicCast<NiNode>(pkObject);
  // Whatever is left below had a reason to stay, so the node holding it stays too.
  if (pkNode && pkNode->GetChildCount() > 0) return;
  // Nothing may touch pkObject after this, as the parent may have held the last reference.
  pkParent->DetachChild(pkObject);
}

void RemoveHiddenGeometryInSet(NiAVObject* pkObject, const ObjectSet& kSet) {
  if (!pkObject) return;
  NiForEachOptimizerChild(pkObject, [&](NiAVObject* pkChild) { RemoveHiddenGeometryInSet(pkChild, kSet); });
  // Only the object's own flag counts here, not that of its ancestors as in RemoveHiddenObjects.
  // There is no keep map either; membership in the set decides.
  if (NiIsKindOf(&NiGeometry::ms_kTypeRecord, pkObject) && kSet.count(pkObject) && pkObject->GetAppCulled() &&
      pkObject->GetParent())
    pkObject->GetParent()->DetachChild(pkObject);
}

// Changes nothing and lists only nodes that are empty now. A node that would become empty once its
// children were removed is not listed, though RemoveChildlessNodes would take it in the same call.
void CollectChildlessNodes(NiAVObject* pkObject, std::vector<NiNode*>& kArray, const KeepMap& kMap) {
  auto* pkNode = NiDynamicCast<NiNode>(pkObject);
  if (!pkNode) return;
  if (pkNode->GetChildCount() == 0 && IsRemovable(*pkNode, kMap)) kArray.push_back(pkNode);
  NiForEachOptimizerChild(pkNode, [&](NiAVObject* pkChild) { CollectChildlessNodes(pkChild, kArray, kMap); });
}

void CollectMultiMaterialNodes(NiAVObject* pkObject, std::vector<NiNode*>& kArray, const KeepMap& kMap) {
  auto* pkNode = NiDynamicCast<NiNode>(pkObject);
  if (!pkNode) return;
  const char* pcName = pkNode->GetName();
  // The same conditions as in RemoveMultiMaterialNodes; keep the two in step so that the list
  // matches what that pass replaces.
  if (pcName && !std::strcmp(pcName, "__RUR_MultiMtl_Node") && IsRemovable(*pkNode, kMap) &&
      !pkNode->GetControllers())
    kArray.push_back(pkNode);
  NiForEachOptimizerChild(pkNode, [&](NiAVObject* pkChild) { CollectMultiMaterialNodes(pkChild, kArray, kMap); });
}

void CollectSingleChildNodes(NiAVObject* pkObject, std::vector<NiNode*>& kArray, const ObjectSet& kSet) {
  auto* pkNode = NiDynamicCast<NiNode>(pkObject);
  if (!pkNode) return;
  // The set works the opposite way to a keep map: a node is listed only if it is in it. Clashing
  // extra data names are not examined, so CollapseSingleChildNodes may still refuse a listed node.
  if (!HasChildWithControllers(*pkNode) && !pkNode->GetControllers() && IsExactNode(pkNode) &&
      pkNode->GetChildCount() == 1 && !IsKeepTagged(pkNode) && kSet.count(pkNode))
    kArray.push_back(pkNode);
  NiForEachOptimizerChild(pkNode, [&](NiAVObject* pkChild) { CollectSingleChildNodes(pkChild, kArray, kSet); });
}

}  // namespace NiSceneOptimizer
