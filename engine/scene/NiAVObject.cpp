/*
 * Derives a scene object's world transform, bound, tint and property state from its parent, and
 * loads, links, saves, clones and compares the object. An update runs the controllers first, then
 * computes the world values from the parent's, which must be current, and finally has the parent
 * refresh the bounds above. The selective pass does less, guided by the flag bits that
 * ComputeSelectiveFlags leaves behind. Loading takes two steps: LoadFromStream reads values and
 * link IDs, and LinkFromStream later resolves those IDs in the order they were read.
 */
#include "engine/scene/NiAVObject.h"

#include <cstring>

#include "engine/scene/NiCloneContext.h"
#include "engine/scene/NiCullingProcess.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiEffectState.h"
#include "engine/scene/NiFileVersions.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiStreamMath.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiRenderer.h"
#include "engine/scene/NiTimeController.h"
#include "engine/system/NiMakeDebugString.h"
#include "engine/system/NiStricmp.h"

NiImplementTypeRecord(NiAVObject, NiObjectNET);

namespace {

constexpr uint32_t VERSION_BOUND_FLAG_BYTE = 0x04010000;     // 4.1.0.0
constexpr uint32_t VERSION_PROPERTIES_AT_HEAD = 0x04010008;  // 4.1.0.8
constexpr uint32_t VERSION_FLAGS_4_1_0_11 = 0x0401000B;
constexpr uint32_t VERSION_FLAGS_4_1_0_12 = 0x0401000C;
constexpr uint32_t VERSION_FLAGS_5_0_0_1 = 0x05000001;
constexpr uint32_t VERSION_COLLISION_LINK = 0x05000013;   // 5.0.0.19
constexpr uint32_t VERSION_COLLISION_MODES = 0x0A000106;  // 10.0.1.6
constexpr uint32_t VERSION_BIT6_KEPT = 0x14000004;        // 20.0.0.4
// Keeps bits 0 to 5, so an old file's bit 7 is never taken for NOT_RIGID_MASK.
constexpr uint16_t OLD_FLAGS_KEPT = 0x003F;
constexpr uint16_t BIT6_MASK = 0x0040;
// With no bound and no velocity, this mode counts as having no collision settings.
constexpr uint16_t PROPAGATE_ALWAYS = 2;
constexpr uint16_t COLLISION_SWITCH_MODE = 4;

// The flag layouts of the oldest files, one step per layout change.
uint16_t ConvertOldFlags(uint16_t usFlags, uint32_t uiVersion) {
  // Opens a gap at bit 3: bits 0 to 2 stay and the rest move up by one, so 0x0008 becomes 0x0010.
  if (uiVersion < VERSION_FLAGS_4_1_0_11) usFlags = static_cast<uint16_t>(((usFlags & 0xFFF8) << 1) | (usFlags & 7));
  if (uiVersion < VERSION_FLAGS_4_1_0_12) {
    // Bits 4 to 11 move to the high byte, bits 0 to 3 stay and bits 4 to 6 are set: 0x0010 becomes
    // 0x0170.
    usFlags = static_cast<uint16_t>(((usFlags << 4) & 0xFF00) | (usFlags & 0x000F) | 0x0070);
  }
  // Moves the high byte up by one and leaves bit 8 clear: 0x0170 becomes 0x0270. The steps build
  // on each other, so the oldest files must pass through all three in this order.
  if (uiVersion < VERSION_FLAGS_5_0_0_1) usFlags = static_cast<uint16_t>(((usFlags & 0xFF00) << 1) | (usFlags & 0x00FF));
  return usFlags;
}

// The local transform: translation first, then rotation and scale.
void LoadLocalTransform(NiNIFStream& kStream, NiTransform& kTransform) {
  NiLoadPoint(kStream, kTransform.m_Translate);
  NiLoadMatrix(kStream, kTransform.m_Rotate);
  kStream.ReadValue(kTransform.m_fScale);
}

// Must write the fields in the order in which LoadLocalTransform reads them.
void SaveLocalTransform(NiNIFStream& kStream, NiTransform& kTransform) {
  NiSavePoint(kStream, kTransform.m_Translate);
  NiSaveMatrix(kStream, kTransform.m_Rotate);
  kStream.WriteValue(kTransform.m_fScale);
}

}  // namespace

NiAVObject::NiAVObject() {
  m_kLocal.MakeIdentity();
  m_kWorld.MakeIdentity();
}

// The collision object is counted and may outlive this object, so its raw back-pointer is cleared,
// but only if it still points here and not at another owner.
NiAVObject::~NiAVObject() {
  m_kPropertyList.RemoveAll();
  if (m_spCollisionObject && m_spCollisionObject->m_pkSceneObject == this) m_spCollisionObject->m_pkSceneObject = nullptr;
}

void NiAVObject::SetCollisionObject(NiCollisionObject* pkCollisionObject) {
  // Setting the same collision object again skips this block. The old one is released only after
  // its back-pointer is cleared, since the assignment below may destroy it.
  if (m_spCollisionObject && m_spCollisionObject != pkCollisionObject &&
      m_spCollisionObject->m_pkSceneObject == this) {
    m_spCollisionObject->m_pkSceneObject = nullptr;
  }
  m_spCollisionObject = pkCollisionObject;
  if (pkCollisionObject) pkCollisionObject->m_pkSceneObject = this;
}

// The upward step comes last because the ancestors' bounds depend on the bounds just computed
// below them.
void NiAVObject::Update(float fTime, bool bUpdateControllers) {
  UpdateSubtree(fTime, bUpdateControllers);
  if (m_pkParent) m_pkParent->UpdateUpward();
}

void NiAVObject::UpdateSubtree(float fTime, bool bUpdateControllers) {
  UpdateDown(fTime, bUpdateControllers);
}

void NiAVObject::UpdateSelected(float fTime) {
  UpdateSelectedDown(fTime);
  if (m_pkParent) m_pkParent->UpdateUpward();
}

// Passes down the parent's state, without this object's own properties; a root starts from an
// empty state.
void NiAVObject::UpdateProperties() {
  NiPointer<NiPropertyState> spState =
      m_pkParent ? m_pkParent->GetPropertyState() : NiPointer<NiPropertyState>(new NiPropertyState);
  UpdatePropertyStateDown(spState);
}

// A root passes down a null effect state, so overrides of UpdateEffectStateDown must accept null.
void NiAVObject::UpdateEffects() {
  NiPointer<NiEffectState> spState = m_pkParent ? m_pkParent->GetEffectState() : nullptr;
  UpdateEffectStateDown(spState);
}

void NiAVObject::Cull(NiCullingProcess& kProcess) {
  if (!GetAppCulled()) kProcess.CullObject(*this);
}

// Purges just the first material property found; without one the renderer is not touched.
void NiAVObject::ReleaseRendererData(NiRenderer* pkRenderer) {
  if (NiProperty* pkMaterial = FindProperty(NiProperty::MATERIAL)) pkRenderer->PurgeMaterial(pkMaterial);
}

NiPointer<NiPropertyState> NiAVObject::GetPropertyState() {
  // The recursion ends at the root, which makes a fresh state. Nobody else holds that state yet,
  // so each level may write into it in place, and nearer objects override farther ones.
  NiPointer<NiPropertyState> spParentState =
      m_pkParent ? m_pkParent->GetPropertyState() : NiPointer<NiPropertyState>(new NiPropertyState);
  return PushLocalProperties(spParentState, false);
}

NiPointer<NiPropertyState> NiAVObject::PushLocalProperties(NiPropertyState* pkState, bool bCopy) {
  // Without local properties no copy is made even when bCopy is set, so the caller may get its own
  // state back and must not assume a private one.
  if (m_kPropertyList.IsEmpty()) return pkState;
  NiPointer<NiPropertyState> spState = bCopy ? new NiPropertyState(*pkState) : pkState;
  for (NiTListIterator kPos = m_kPropertyList.GetHeadPos(); kPos; kPos = m_kPropertyList.GetNextPos(kPos)) {
    spState->SetProperty(m_kPropertyList.Get(kPos));
  }
  return spState;
}

// Does not look for a property of the same type already on the list. The new one goes to the head,
// where FindProperty and DetachPropertyByType meet it first.
void NiAVObject::AttachProperty(NiProperty* pkProperty) { m_kPropertyList.AddHead(pkProperty); }

NiProperty* NiAVObject::FindProperty(uint32_t uiType) const {
  for (NiTListIterator kPos = m_kPropertyList.GetHeadPos(); kPos; kPos = m_kPropertyList.GetNextPos(kPos)) {
    NiProperty* pkProperty = m_kPropertyList.Get(kPos);
    // List entries can be null, because linking and cloning keep null entries; hence the test
    // before each use.
    if (pkProperty && pkProperty->GetPropertyType() == uiType) return pkProperty;
  }
  return nullptr;
}

NiPointer<NiProperty> NiAVObject::DetachPropertyByType(uint32_t uiType) {
  for (NiTListIterator kPos = m_kPropertyList.GetHeadPos(); kPos; kPos = m_kPropertyList.GetNextPos(kPos)) {
    NiProperty* pkProperty = m_kPropertyList.Get(kPos);
    // Returns at once, as the position is no longer valid for stepping on after the removal. The
    // returned pointer keeps the property alive for the caller.
    if (pkProperty && pkProperty->GetPropertyType() == uiType) return m_kPropertyList.RemovePos(kPos);
  }
  return nullptr;
}

void NiAVObject::DetachProperty(NiProperty* pkProperty) { m_kPropertyList.Remove(pkProperty); }

bool NiAVObject::HasPropertyControllers() const {
  for (NiTListIterator kPos = m_kPropertyList.GetHeadPos(); kPos; kPos = m_kPropertyList.GetNextPos(kPos)) {
    NiProperty* pkProperty = m_kPropertyList.Get(kPos);
    if (pkProperty && pkProperty->GetControllers()) return true;
  }
  return false;
}

bool NiAVObject::HasTransformController() const {
  for (NiTimeController* pkController = GetControllers(); pkController; pkController = pkController->GetNext()) {
    if (pkController->AnimatesTransform()) return true;
  }
  return false;
}

void NiAVObject::SetParentNode(NiNode* pkParent) {
  // The old parent may hold the only reference: keep it to the end.
  NiPointer<NiAVObject> spSelf = m_pkParent ? m_pkParent->DetachChild(this) : nullptr;
  // Sets only the link; this object is not added to the new parent's child list here. A null
  // parent simply detaches.
  m_pkParent = pkParent;
}

void NiAVObject::CopyTransforms(const NiAVObject& kOther) {
  m_kLocal = kOther.m_kLocal;
  m_kWorld = kOther.m_kWorld;
}

void NiAVObject::RunSelectiveControllers(float fTime, bool bPropertyControllers) {
  if (bPropertyControllers) {
    for (NiTListIterator kPos = m_kPropertyList.GetHeadPos(); kPos; kPos = m_kPropertyList.GetNextPos(kPos)) {
      NiProperty* pkProperty = m_kPropertyList.Get(kPos);
      if (pkProperty && pkProperty->GetControllers()) pkProperty->RunControllers(fTime);
    }
  }
  for (NiTimeController* pkController = GetControllers(); pkController; pkController = pkController->GetNext()) {
    pkController->Update(fTime);
  }
}

void NiAVObject::RunControllers(float fTime) { RunSelectiveControllers(fTime, true); }

NiAVObject* NiAVObject::FindByName(const NiFixedString& kName) {
  if (!kName.Exists()) return nullptr;
  // Comparing the handles first spares the string comparison in the exact case. An object without
  // a name never matches.
  if (kName == GetName()) return this;
  return GetName().Exists() && NiStricmp(kName, GetName()) == 0 ? this : nullptr;
}

void NiAVObject::ComputeSelectiveFlags(bool& bSelective, bool bTransforms, bool& bRigid) {
  // Rigid means that no controller of its own animates the transform and that the not-rigid bit is
  // clear.
  bRigid = !HasTransformController() && !(m_usFlags & NOT_RIGID_MASK);
  // The parameter is passed by value: an ancestor's moving transform comes in as true, but a
  // change here does not reach the caller. With a transform controller under a still parent,
  // bRigid is false and both the update and transforms bits are set.
  bTransforms = bTransforms || !bRigid;
  bool bPropertyControllers = HasPropertyControllers();
  // A property controller alone makes the object selective without setting the transforms bit, so
  // its world transform is not recomputed.
  bSelective = bPropertyControllers || bTransforms || GetControllers();
  SetFlag(SELECTIVE_UPDATE_MASK, bSelective);
  SetFlag(SELECTIVE_TRANSFORMS_MASK, bTransforms);
  SetFlag(SELECTIVE_PROPERTY_CONTROLLERS_MASK, bPropertyControllers);
  SetFlag(SELECTIVE_RIGID_MASK, true);
}

// The order matters: controllers may change the local transform, the world transform is built from
// it, and a derived bound may rely on the world transform.
void NiAVObject::UpdateDown(float fTime, bool bUpdateControllers) {
  if (bUpdateControllers) RunSelectiveControllers(fTime, true);
  ComputeWorldTransform();
  ComputeWorldBound();
  ComputeWorldTint();
}

void NiAVObject::UpdateSelectedDown(float fTime) {
  // Relies on bits set by an earlier ComputeSelectiveFlags; controllers attached since then may be
  // passed over until it runs again. World tints are not refreshed in this pass.
  RunSelectiveControllers(fTime, (m_usFlags & SELECTIVE_PROPERTY_CONTROLLERS_MASK) != 0);
  if (m_usFlags & SELECTIVE_TRANSFORMS_MASK) {
    ComputeWorldTransform();
    ComputeWorldBound();
  }
}

// The qualified call bypasses virtual dispatch, so a derived UpdateSelectedDown is not run from
// here.
void NiAVObject::UpdateRigidDown(float fTime) { NiAVObject::UpdateSelectedDown(fTime); }

void NiAVObject::ComputeWorldTransform() {
  // A root's world transform is its local one. Otherwise the parent's must already be up to date,
  // which is why updates go from the top down.
  m_kWorld = m_pkParent ? m_pkParent->GetWorldTransform() * m_kLocal : m_kLocal;
  // Must follow the assignment above, so that the collision object sees the new world transform.
  if (m_spCollisionObject) m_spCollisionObject->UpdateWorldData();
}

void NiAVObject::ComputeWorldTint() {
  if (!m_pkParent) {
    m_kWorldTint = m_kLocalTint;
    return;
  }
  const NiColorA& kParent = m_pkParent->GetWorldTint();
  // Tints multiply per channel, alpha included: a local alpha of 0.5 under a parent's 0.5 gives
  // 0.25.
  m_kWorldTint = NiColorA(m_kLocalTint.r * kParent.r, m_kLocalTint.g * kParent.g, m_kLocalTint.b * kParent.b,
                          m_kLocalTint.a * kParent.a);
}

// World values and tints are not copied; the clone gets its world transform from its own update.
void NiAVObject::CopyMembers(NiAVObject* pkDest, NiCloneContext& kContext) {
  NiObjectNET::CopyMembers(pkDest, kContext);
  pkDest->m_usFlags = m_usFlags;
  pkDest->m_kLocal = m_kLocal;
  for (NiTListIterator kPos = m_kPropertyList.GetHeadPos(); kPos; kPos = m_kPropertyList.GetNextPos(kPos)) {
    NiProperty* pkProperty = m_kPropertyList.Get(kPos);
    // A property shared by several objects is cloned once per context and stays shared among the
    // clones. Null entries are kept, so both lists have the same length.
    pkDest->m_kPropertyList.AddTail(pkProperty ? static_cast<NiProperty*>(pkProperty->GetOrCreateClone(kContext))
                                               : nullptr);
  }
  if (m_spCollisionObject) {
    auto* pkCollision = static_cast<NiCollisionObject*>(m_spCollisionObject->CreateClone(kContext));
    // Cloning may already have tied the collision object to the new owner; it is attached here
    // only if not.
    if (pkCollision->GetSceneObject() != pkDest) pkCollision->SetSceneObject(pkDest);
  }
}

void NiAVObject::ChangeIntoLocalFrame(const NiMatrix3& kRotate, const NiPoint3& kTranslate, NiMatrix3& kLocalRotate,
                                      NiPoint3& kLocalTranslate) const {
  const NiMatrix3& kLocal = m_kLocal.m_Rotate;
  const NiPoint3& kOwn = m_kLocal.m_Translate;
  // Conjugates the rotation by the local one; the transpose serves as the inverse because rotation
  // matrices are orthonormal.
  kLocalRotate = kLocal.TransposedProduct(kRotate) * kLocal;
  // The bracket is how far the change moves the object's origin in parent space, which is then
  // rotated back and unscaled. Without rotations, a translation of (4, 0, 0) at scale 2 gives (2,
  // 0, 0). The scale must not be zero.
  kLocalTranslate = kLocal.Transpose() * (kRotate * kOwn + kTranslate - kOwn) * (1.0f / m_kLocal.m_fScale);
}

void NiAVObject::LoadFromStream(NiNIFStream& kStream) {
  NiObjectNET::LoadFromStream(kStream);
  uint32_t uiVersion = kStream.GetFileVersion();
  kStream.ReadValue(m_usFlags);
  // Conversion must come before LoadOldCollisionPart, which expects the propagation mode in bits 1
  // to 3 of the converted word.
  m_usFlags = ConvertOldFlags(m_usFlags, uiVersion);
  LoadLocalTransform(kStream, m_kLocal);
  if (uiVersion >= VERSION_COLLISION_LINK) {
    // The property links are read before the collision link, and LinkFromStream must resolve them
    // in that same order.
    kStream.ReadMultipleLinkIDs();
    kStream.ReadLinkID();
  } else {
    LoadOldCollisionPart(kStream);
  }
  if (uiVersion < VERSION_OWN_FLAGS) {
    // The whole word is handed to the stream before the mask below drops bits 6 and up, which
    // derived classes could not recover otherwise.
    kStream.SetLegacyFlags(m_usFlags);
    m_usFlags &= OLD_FLAGS_KEPT;
  }
  // At this point only collision data made by LoadOldCollisionPart can need converting; linked
  // collision objects are converted in LinkFromStream.
  if (uiVersion < VERSION_COLLISION_MODES && m_spCollisionObject) m_spCollisionObject->ConvertOldVersion(uiVersion, 0);
  if (uiVersion < VERSION_BIT6_KEPT) m_usFlags &= ~BIT6_MASK;
}

// The propagation mode sat in bits 1 to 3 of the flags; collision data are
// made only when the settings differ from an object without any.
void NiAVObject::LoadOldCollisionPart(NiNIFStream& kStream) {
  auto usMode = static_cast<uint16_t>((m_usFlags >> 1) & 7);
  // Closes the gap left by the mode: bit 0 stays and bits 4 and up move down to bit 1 and up. So
  // 0x0015 gives mode 2 and flags 0x0003.
  m_usFlags = static_cast<uint16_t>(((m_usFlags >> 3) & ~1u) | (m_usFlags & 1u));
  NiPoint3 kVelocity;
  NiLoadPoint(kStream, kVelocity);
  kStream.ReadMultipleLinkIDs();
  bool bHasBound = false;
  if (kStream.GetFileVersion() < VERSION_BOUND_FLAG_BYTE) {
    uint32_t uiHasBound = 0;
    kStream.ReadValue(uiHasBound);
    bHasBound = uiHasBound != 0;
  } else {
    kStream.ReadBool(bHasBound);
  }
  if (std::strcmp(kStream.GetLoadingClassName(), "NiCollisionSwitch") == 0 && !(m_usFlags & 0x0008)) {
    usMode = COLLISION_SWITCH_MODE;
  }
  // After a failed read the values mean nothing, so no collision data are made from them.
  if (kStream.LoadFailed() || (!bHasBound && kVelocity == NiPoint3::ZERO && usMode == PROPAGATE_ALWAYS)) return;
  NiPointer<NiObject> spObject = NiNIFStream::CreateObjectByName("NiCollisionData");
  auto* pkCollision = NiDynamicCast<NiCollisionObject>(static_cast<NiObject*>(spObject));
  if (!pkCollision) {
    // The bounding volume's bytes can only be read by the collision data.
    if (bHasBound) kStream.SetDamaged("Old bounding volume without collision data.");
    return;
  }
  // Attached before loading, so that this object owns the data and the back-pointer is set when
  // the old settings are read.
  SetCollisionObject(pkCollision);
  pkCollision->LoadFromOldAVObject({this, &kStream, usMode, bHasBound});
}

void NiAVObject::LinkFromStream(NiNIFStream& kStream) {
  NiObjectNET::LinkFromStream(kStream);
  uint32_t uiVersion = kStream.GetFileVersion();
  uint32_t uiCount = kStream.GetNumberOfLinkIDs();
  for (uint32_t i = 0; i < uiCount; ++i) {
    NiProperty* pkProperty = kStream.ResolveLinkIDAs<NiProperty>();
    // Newer files store the list from tail to head, so adding at the head restores it; older ones
    // are appended in file order.
    if (uiVersion >= VERSION_PROPERTIES_AT_HEAD) m_kPropertyList.AddHead(pkProperty);
    else m_kPropertyList.AddTail(pkProperty);
  }
  // These files have no collision link to resolve; their collision data were already made while
  // loading.
  if (uiVersion < VERSION_COLLISION_LINK) return;
  m_spCollisionObject = kStream.ResolveLinkIDAs<NiCollisionObject>();
  if (m_spCollisionObject) m_spCollisionObject->ConvertOldVersion(uiVersion, 0);
}

bool NiAVObject::RegisterForSave(NiNIFStream& kStream) {
  // When the base refuses, the links are not followed again.
  if (!NiObjectNET::RegisterForSave(kStream)) return false;
  for (NiTListIterator kPos = m_kPropertyList.GetHeadPos(); kPos; kPos = m_kPropertyList.GetNextPos(kPos)) {
    if (NiProperty* pkProperty = m_kPropertyList.Get(kPos)) pkProperty->RegisterForSave(kStream);
  }
  if (m_spCollisionObject) m_spCollisionObject->RegisterForSave(kStream);
  return true;
}

// The properties go from tail to head, so that loading, which adds at the
// head, restores the order.
void NiAVObject::SaveToStream(NiNIFStream& kStream) {
  NiObjectNET::SaveToStream(kStream);
  kStream.WriteValue(m_usFlags);
  SaveLocalTransform(kStream, m_kLocal);
  kStream.WriteValue(m_kPropertyList.GetSize());
  // A list A, B, C is written as C, B, A. Null entries are written too, so the number of links
  // matches the size above.
  for (NiTListIterator kPos = m_kPropertyList.GetTailPos(); kPos; kPos = m_kPropertyList.GetPrevPos(kPos)) {
    kStream.SaveLinkID(m_kPropertyList.Get(kPos));
  }
  kStream.SaveLinkID(m_spCollisionObject);
}

void NiAVObject::ProcessClone(NiCloneContext& kContext) {
  NiObjectNET::ProcessClone(kContext);
  for (NiTListIterator kPos = m_kPropertyList.GetTailPos(); kPos; kPos = m_kPropertyList.GetPrevPos(kPos)) {
    NiProperty* pkProperty = m_kPropertyList.Get(kPos);
    // A property can be shared by several objects, so one that is already processed is skipped.
    if (pkProperty && !kContext.IsProcessed(pkProperty)) pkProperty->ProcessClone(kContext);
  }
  if (m_spCollisionObject) m_spCollisionObject->ProcessClone(kContext);
}

namespace {

bool BothAbsentOrEqual(const NiObject* pkA, const NiObject* pkB) {
  // If either is null, they are equal only when both are.
  if (!pkA || !pkB) return pkA == pkB;
  return pkA->IsEqual(pkB);
}

}  // namespace

bool NiAVObject::IsEqual(const NiObject* pkOther) const {
  if (!NiObjectNET::IsEqual(pkOther)) return false;
  const auto* pkObject = static_cast<const NiAVObject*>(pkOther);
  // Of the flags only the culled bit counts; the selective bits are derived and may differ between
  // equal objects. World values and tints are not compared either.
  if ((m_usFlags & APP_CULLED_MASK) != (pkObject->m_usFlags & APP_CULLED_MASK)) return false;
  if (m_kLocal != pkObject->m_kLocal) return false;
  // Equal sizes let the loop below step both lists together without checking the second for its
  // end. Properties must match in order, not merely as a set.
  if (m_kPropertyList.GetSize() != pkObject->m_kPropertyList.GetSize()) return false;
  NiTListIterator kTheirs = pkObject->m_kPropertyList.GetHeadPos();
  for (NiTListIterator kPos = m_kPropertyList.GetHeadPos(); kPos; kPos = m_kPropertyList.GetNextPos(kPos)) {
    if (!BothAbsentOrEqual(m_kPropertyList.Get(kPos), pkObject->m_kPropertyList.Get(kTheirs))) return false;
    kTheirs = pkObject->m_kPropertyList.GetNextPos(kTheirs);
  }
  return BothAbsentOrEqual(m_spCollisionObject, pkObject->m_spCollisionObject);
}

void NiAVObject::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiObjectNET::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(NiMakeDebugString("m_bAppCulled", GetAppCulled()));
  kLines.Add(m_kLocal.m_Translate.GetDebugString("m_localTranslate"));
  kLines.Add(m_kLocal.m_Rotate.GetDebugString("m_localRotate"));
  kLines.Add(NiMakeDebugString("m_fLocalScale", m_kLocal.m_fScale));
  kLines.Add(m_kWorld.m_Translate.GetDebugString("m_worldTranslate"));
  kLines.Add(m_kWorld.m_Rotate.GetDebugString("m_worldRotate"));
  kLines.Add(NiMakeDebugString("m_worldScale", m_kWorld.m_fScale));
  kLines.Add(m_kWorldBound.GetDebugString("m_kWorldBound"));
  kLines.Add(NiMakeDebugString("SelUpdate", (m_usFlags & SELECTIVE_UPDATE_MASK) != 0));
  kLines.Add(NiMakeDebugString("SelUpdateTransforms", (m_usFlags & SELECTIVE_TRANSFORMS_MASK) != 0));
  kLines.Add(NiMakeDebugString("SelUpdateRigid", (m_usFlags & SELECTIVE_RIGID_MASK) != 0));
  kLines.Add(NiMakeDebugString("SelUpdatePropControllers", (m_usFlags & SELECTIVE_PROPERTY_CONTROLLERS_MASK) != 0));
  for (NiTListIterator kPos = m_kPropertyList.GetHeadPos(); kPos; kPos = m_kPropertyList.GetNextPos(kPos)) {
    NiProperty* pkProperty = m_kPropertyList.Get(kPos);
    // Null entries are left out, so fewer lines than list entries may appear.
    if (pkProperty) {
      kLines.Add(NiMakeDebugString(pkProperty->GetTypeRecord()->GetName(), static_cast<const void*>(pkProperty)));
    }
  }
  if (m_spCollisionObject) {
    kLines.Add(NiMakeDebugString("m_spCollisionObject", static_cast<const void*>(m_spCollisionObject)));
  }
}
