// Models of an entity scene that become the map's own objects: props and
// traps under the static root (or the selective one when they move or
// project a texture), ladders with their climbable geometry under
// "ladders".
#include "client/world/QdWorld.h"
#include "engine/scene/NiGeometry.h"
#include "engine/scene/NiProperty.h"
#include "engine/scene/NiTextureEffect.h"
#include "engine/scene/NiTimeController.h"

namespace {

// Depth first, ending at the first effect found; an empty child slot counts as no effect.
bool HasTextureEffect(NiAVObject* pkObject) {
  if (pkObject == nullptr) return false;
  if (NiDynamicCast<NiTextureEffect>(pkObject) != nullptr) return true;
  NiNode* pkNode = NiDynamicCast<NiNode>(pkObject);
  if (pkNode == nullptr) return false;
  for (uint32_t i = 0; i < pkNode->GetArrayCount(); ++i) {
    if (HasTextureEffect(pkNode->GetAt(i))) return true;
  }
  return false;
}

void CollectGeometries(NiAVObject* pkObject, std::vector<NiGeometry*>& kOut) {
  if (pkObject == nullptr) return;
  if (NiGeometry* pkGeometry = NiDynamicCast<NiGeometry>(pkObject)) kOut.push_back(pkGeometry);
  NiNode* pkNode = NiDynamicCast<NiNode>(pkObject);
  if (pkNode == nullptr) return;
  for (uint32_t i = 0; i < pkNode->GetArrayCount(); ++i) CollectGeometries(pkNode->GetAt(i), kOut);
}

}  // namespace

// Looks at the object's own controllers, then at those of its properties, then into its children,
// and returns the first it meets. AddEntityWorldObject only asks whether there is one at all.
NiTimeController* QdWorld::FindTimeController(const NiAVObject* pkObject) {
  if (pkObject == nullptr) return nullptr;
  if (NiTimeController* pkOwn = pkObject->GetControllers()) return pkOwn;
  const NiAVObject::PropertyList& kProperties = pkObject->GetPropertyList();
  for (NiTListIterator kPos = kProperties.GetHeadPos(); kPos; kPos = kProperties.GetNextPos(kPos)) {
    const NiProperty* pkProperty = kProperties.Get(kPos);
    if (pkProperty != nullptr && pkProperty->GetControllers() != nullptr) return pkProperty->GetControllers();
  }
  const NiNode* pkNode = NiDynamicCast<NiNode>(const_cast<NiAVObject*>(pkObject));
  if (pkNode == nullptr) return nullptr;
  for (uint32_t i = 0; i < pkNode->GetArrayCount(); ++i) {
    if (NiTimeController* pkFound = FindTimeController(pkNode->GetAt(i))) return pkFound;
  }
  return nullptr;
}

// The type decides the placement. Each false return comes before the first change, so a refused
// model has been neither recorded nor attached.
bool QdWorld::AddEntityWorldObject(const std::string& kType, const std::string& kName, bool bIgnorePortal,
                                   NiNode* pkNode, const std::vector<NiPointer<NiPhysXScene>>& kPhysXScenes) {
  if (pkNode == nullptr || m_spSceneRoot == nullptr) return false;
  if (kType == "Object" || kType == "Trap") {
    SObjectEntry kEntry{pkNode, kPhysXScenes, false, bIgnorePortal};
    const bool bMoving = FindTimeController(pkNode) != nullptr || HasTextureEffect(pkNode);
    // A moving model falls back to the static root when the map has no selective one, and the
    // entry then says so, because the same flag picks the parent below.
    kEntry.bSelective = bMoving && m_pkSelectiveNodeRoot != nullptr;
    // The first of a name is recorded; every one is placed.
    m_kContObjectEntry.emplace(kName, kEntry);
    NiNode* pkRoot = kEntry.bSelective ? m_pkSelectiveNodeRoot : m_pkStaticNodeRoot;
    if (pkRoot != nullptr) pkRoot->AttachChild(pkNode);
    return true;
  }
  if (kType != "Ladder") return false;
  NiAVObject* pkLadder = pkNode->FindByName(NiFixedString("ladder_obj"));
  if (NiDynamicCast<NiNode>(pkLadder) == nullptr) return false;
  // Brings the world transforms up to date before they are copied below; stale ones would put the
  // ladder geometry in the wrong place.
  pkNode->Update(0.0f, true);
  NiNode* pkLadders = NiDynamicCast<NiNode>(m_spSceneRoot->FindByName(NiFixedString("ladders")));
  std::vector<NiGeometry*> kGeometries;
  // Gathered in full before anything moves, since detaching changes the child arrays the walk goes
  // through.
  CollectGeometries(pkLadder, kGeometries);
  for (NiGeometry* pkGeometry : kGeometries) {
    // Kept where it stands in the world.
    NiPointer<NiGeometry> spGeometry = pkGeometry;
    // The world transform becomes the local one: a geometry at x 1 under a parent at x 10 gets x
    // 11. It stays in place as long as the new parent adds no transform of its own.
    pkGeometry->SetTranslate(pkGeometry->GetWorldTranslate());
    pkGeometry->SetScale(pkGeometry->GetWorldScale());
    pkGeometry->SetRotate(pkGeometry->GetWorldRotate());
    // spGeometry keeps the geometry alive here, as detaching gives up the parent's reference
    // before the new parent takes one.
    if (pkGeometry->GetParent() != nullptr) pkGeometry->GetParent()->DetachChild(pkGeometry);
    if (pkLadders != nullptr) pkLadders->AttachChild(pkGeometry);
  }
  // Ladders are recorded as not selective and go under the static root without a search for
  // controllers.
  m_kContObjectEntry.emplace(kName, SObjectEntry{pkNode, kPhysXScenes, false, bIgnorePortal});
  if (m_pkStaticNodeRoot != nullptr) m_pkStaticNodeRoot->AttachChild(pkNode);
  return true;
}
