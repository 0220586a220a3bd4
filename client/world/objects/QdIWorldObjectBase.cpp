/*
 * Keeps the record behind a world object: it installs, switches, replaces and copies the object's
 * models and the data that goes with them. A model arrives as an actor manager, loaded through the
 * seams or cloned, and SetActorManager hangs its root under the object; CreateCopy and ChangeKFM
 * both pass through it. SetUseSubActorManager later swaps which of the two roots is shown and sets
 * the flag that GetActorManager and GetNIFRoot consult. Getters that go through Current() answer
 * from the sub record while one is set, so a value stored in this record can be hidden by it.
 */
#include "client/world/objects/QdIWorldObjectBase.h"

#include "engine/animation/NiBoneLODController.h"

#include "client/app/QdClientWorkerThread.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/objects/QdIWorldObject.h"
#include "client/world/objects/WorldObjectSeams.h"
#include "engine/animation/NiActorManager.h"
#include "engine/scene/NiNode.h"

namespace {

// The model's lift while the sub model stands in for it.
constexpr float kSubModelLift = -25.0f;

// The result is null both when no loader is set and when the loader gives null, so callers need to
// test only the pointer.
NiPointer<NiActorManager> LoadActorManager(const std::string& kPath) {
  WorldObjectSeams& kSeams = worldobject::Seams();
  return kSeams.loadActorManager ? kSeams.loadActorManager(kPath) : nullptr;
}

// A null manager or an unset seam makes this do nothing, which lets the destructor call it for
// both managers without checks.
void ReturnActorManager(NiActorManager* pkManager) {
  WorldObjectSeams& kSeams = worldobject::Seams();
  if (pkManager != nullptr && kSeams.returnActorManager) kSeams.returnActorManager(pkManager);
}

NiAVObject* RootOf(const NiActorManager* pkManager) { return pkManager != nullptr ? pkManager->GetNIFRoot() : nullptr; }

// Scene nodes hold their rotation as a matrix while SetActorManager takes a quaternion, so a live
// model's rotation is converted here before it goes to a new model.
NiQuaternion RotationOf(const NiAVObject& kObject) {
  NiQuaternion kRotation;
  kRotation.FromRotation(kObject.GetRotate());
  return kRotation;
}

}  // namespace

// The members are filled before the checks, so an empty name or path is reported but not replaced.
QdIWorldObjectBase::stCameraAnimationInfo::stCameraAnimationInfo(const std::string& kCameraName,
                                                                 const std::string& kCameraAniFilePath)
    : m_kCameraName(kCameraName), m_kCameraAniFilePath(kCameraAniFilePath) {
  const char* pcFunction = "QdIWorldObjectBase::stCameraAnimationInfo::stCameraAnimationInfo";
  if (m_kCameraName.empty()) client::AssertLine(pcFunction, __LINE__, "!m_kCameraName.empty()");
  if (m_kCameraAniFilePath.empty()) client::AssertLine(pcFunction, __LINE__, "!m_kCameraAniFilePath.empty()");
}

QdIWorldObjectBase::QdIWorldObjectBase() = default;

QdIWorldObjectBase::~QdIWorldObjectBase() {
  // The camera nodes named in the table are taken off the main model before its manager is handed
  // back, so the model does not leave with them. A root that is null or not a NiNode has nothing
  // to search.
  if (auto* pkRoot = NiDynamicCast<NiNode>(RootOf(m_spAM))) {
    for (const auto& kEntry : m_kCameraAnimations) {
      if (NiAVObject* pkCamera = pkRoot->FindByName(kEntry.first.c_str())) {
        if (pkCamera->GetParent() != nullptr) pkCamera->GetParent()->DetachChild(pkCamera);
      }
    }
  }
  // The smart pointers still hold their references while the seam runs; they let go only after
  // this body, when the members are destroyed.
  ReturnActorManager(m_spAM);
  ReturnActorManager(m_spSubAM);
}

// The flag and both managers are taken from the same record, the sub record if there is one. With
// the flag set but no sub manager it falls back to the main one.
NiActorManager* QdIWorldObjectBase::GetActorManager() const {
  const QdIWorldObjectBase& kCurrent = Current();
  if (kCurrent.m_bUseSub && kCurrent.m_spSubAM != nullptr) return kCurrent.m_spSubAM;
  return kCurrent.m_spAM;
}

int32_t QdIWorldObjectBase::GetBoneLOD() const {
  NiActorManager* pkManager = GetActorManager();
  NiBoneLODController* pkBones = pkManager != nullptr ? pkManager->GetBoneLODController() : nullptr;
  return pkBones != nullptr ? pkBones->GetBoneLOD() : 0;
}

uint32_t QdIWorldObjectBase::GetBoneLODCount() const {
  NiActorManager* pkManager = GetActorManager();
  NiBoneLODController* pkBones = pkManager != nullptr ? pkManager->GetBoneLODController() : nullptr;
  return pkBones != nullptr ? pkBones->GetNumberOfBoneLODs() : 0;
}

// Acts on the manager that is current now; a level set here is not carried over when the sub model
// or a sub record takes over.
bool QdIWorldObjectBase::SetBoneLOD(int32_t iLevel) {
  NiActorManager* pkManager = GetActorManager();
  NiBoneLODController* pkBones = pkManager != nullptr ? pkManager->GetBoneLODController() : nullptr;
  return pkBones != nullptr && pkBones->SetBoneLOD(iLevel);
}

// Follows the same choice as GetActorManager. The main manager is expected even while the sub
// model is shown, hence the assert before the choice.
NiAVObject* QdIWorldObjectBase::GetNIFRoot() const {
  const QdIWorldObjectBase& kCurrent = Current();
  if (kCurrent.m_spAM == nullptr) client::AssertLine("QdIWorldObjectBase::GetNIFRoot", __LINE__, "m_spAM");
  if (kCurrent.m_bUseSub && kCurrent.m_spSubAM != nullptr) return RootOf(kCurrent.m_spSubAM);
  return RootOf(kCurrent.m_spAM);
}

// Reads this record directly and so ignores both the sub record and the sub model flag.
NiAVObject* QdIWorldObjectBase::GetMainNIFRoot() const { return RootOf(m_spAM); }

QdActionSlot* QdIWorldObjectBase::GetActionSlot() const { return Current().m_spActionSlot.get(); }

// The pointer leads into this structure and lives no longer than the record. The three
// descriptions exist side by side, and iType alone tells which one counts.
const NxShapeDesc* QdIWorldObjectBase::stABVShape::GetShapeDesc() const {
  switch (iType) {
    case ABV_CAPSULE: return &kCapsule;
    case ABV_SPHERE: return &kSphere;
    case ABV_BOX: return &kBox;
    default: return nullptr;
  }
}

// Valid indexes are 0 to 9. An index in range gives a pointer even for a place that was never
// filled; its type is then ABV_NONE and GetShapeDesc returns null.
const QdIWorldObjectBase::stABVShape* QdIWorldObjectBase::GetABVShape(int32_t iIndex) const {
  if (iIndex < 0 || iIndex >= kMaxABVShapes) return nullptr;
  return &m_akABVShapes[iIndex];
}

float QdIWorldObjectBase::GetEffectScale() const { return Current().m_fEffectScale; }

// Null keeps the present id; assigning a null pointer to a std::string would be undefined.
void QdIWorldObjectBase::SetDamageBlink(const char* pcID) {
  if (pcID != nullptr) m_kDamageBlink = pcID;
}

const std::wstring& QdIWorldObjectBase::GetPickupScript() const { return Current().m_kPickupScript; }
const std::wstring& QdIWorldObjectBase::GetUpdateScript() const { return Current().m_kUpdateScript; }
const std::wstring& QdIWorldObjectBase::GetMouseOverScript() const { return Current().m_kMouseOverScript; }
const std::wstring& QdIWorldObjectBase::GetMouseOutScript() const { return Current().m_kMouseOutScript; }
const std::wstring& QdIWorldObjectBase::GetEventScript() const { return Current().m_kEventScript; }
const std::wstring& QdIWorldObjectBase::GetInitScript() const { return Current().m_kInitScript; }

bool QdIWorldObjectBase::SetSubBase(QdIWorldObjectBase* pkSub) {
  // A candidate with a sub record of its own is refused because Current() looks just one level
  // down. The record itself is refused because it would then own itself.
  if (pkSub == nullptr || pkSub == this || pkSub->m_pkSub != nullptr) return false;
  // Setting the same record again must not reach reset, which would delete the very object it is
  // given and leave the pointer dangling.
  if (pkSub != m_pkSub.get()) m_pkSub.reset(pkSub);
  return true;
}

void QdIWorldObjectBase::ClearSubBase() { m_pkSub.reset(); }

// Installs a model in a fixed order: pose the root, store the manager, register callbacks, attach,
// then refresh the scene data. A manager without a root is still stored and gives true, with the
// scene steps left out.
bool QdIWorldObjectBase::SetActorManager(NiActorManager* pkAM, QdIWorldObject* pkWorldObject, float fScale, bool bSub,
                                         const NiQuaternion& kRotation) {
  const char* pcFunction = "QdIWorldObjectBase::SetActorManager";
  if (pkAM == nullptr) client::AssertLine(pcFunction, __LINE__, "spAM");
  if (pkWorldObject == nullptr) client::AssertLine(pcFunction, __LINE__, "pkWorldObject");
  // Written as a negated comparison so that NaN is refused together with 0 and negative scales.
  if (pkAM == nullptr || pkWorldObject == nullptr || !(fScale > 0.0f)) return false;

  pkAM->Update(0.0f);
  NiAVObject* pkRoot = pkAM->GetNIFRoot();
  if (pkRoot == nullptr) client::AssertLine(pcFunction, __LINE__, "spNifRoot");
  if (pkRoot != nullptr) {
    pkRoot->SetScale(fScale);
    pkRoot->SetRotate(kRotation);
  }
  (bSub ? m_spSubAM : m_spAM) = pkAM;
  // The manager is stored before the object is called, so a lookup through this record from the
  // callback registration already finds the new one.
  if (bSub) {
    pkWorldObject->RegisterSubEventCallback();
  } else {
    pkWorldObject->RegisterEventCallback();
  }
  if (pkRoot != nullptr) {
    pkWorldObject->AttachChild(pkRoot, true);
    pkRoot->SetFlags(pkRoot->GetFlags() | NiAVObject::SELECTIVE_UPDATE_MASK | NiAVObject::SELECTIVE_TRANSFORMS_MASK |
                     NiAVObject::SELECTIVE_PROPERTY_CONTROLLERS_MASK | NiAVObject::SELECTIVE_RIGID_MASK);
    // Properties and effects are inherited from parent nodes, so they are refreshed after the
    // attachment; the update that follows works out the world transforms under the new parent.
    pkRoot->RefreshModelBound();
    pkRoot->UpdateProperties();
    pkRoot->UpdateEffects();
    pkRoot->Update(0.0f, true);
    QdIWorldObject::SetAlphaGroup(pkRoot, 1);
    // A sub model starts hidden and stays so until SetUseSubActorManager(true) shows it in place
    // of the main one.
    if (bSub) pkRoot->SetAppCulled(true);
  }
  pkWorldObject->OnActorManagerSet();
  return true;
}

// Works on this record's own two models, not on those of a sub record. Asking for the state
// already in force changes nothing.
void QdIWorldObjectBase::SetUseSubActorManager(bool bUse) {
  const char* pcFunction = "QdIWorldObjectBase::SetUseSubActorManager";
  if (bUse == m_bUseSub) return;
  NiAVObject* pkMainRoot = RootOf(m_spAM);
  NiAVObject* pkSubRoot = RootOf(m_spSubAM);
  if (bUse) {
    // Without a sub manager the switch is given up before anything is hidden, so the main model
    // stays visible and the flag stays false.
    if (m_spSubAM == nullptr) {
      client::AssertLine(pcFunction, __LINE__, "m_spSubAM");
      return;
    }
    m_bUseSub = false;
    if (m_spAM == nullptr) client::AssertLine(pcFunction, __LINE__, "pkAM");
    if (pkMainRoot != nullptr) pkMainRoot->SetAppCulled(true);
    if (pkSubRoot != nullptr) {
      // The sub model takes the main model's present scale, so a change made since installation
      // carries over. Its translation is set outright to (0, 0, -25), so repeated switches do not
      // add up.
      if (pkMainRoot != nullptr) pkSubRoot->SetScale(pkMainRoot->GetScale());
      pkSubRoot->SetTranslate(NiPoint3(0.0f, 0.0f, kSubModelLift));
      pkSubRoot->SetAppCulled(false);
      // Updating from the parent also renews the bound that the parent merges from its children; a
      // root without a parent can only update itself.
      NiAVObject* pkUpdate = pkSubRoot->GetParent() != nullptr ? pkSubRoot->GetParent() : pkSubRoot;
      pkUpdate->Update(0.0f, true);
    }
    m_bUseSub = true;
    return;
  }
  if (pkSubRoot != nullptr) pkSubRoot->SetAppCulled(true);
  m_bUseSub = false;
  if (m_spAM == nullptr) client::AssertLine(pcFunction, __LINE__, "pkAM");
  if (pkMainRoot != nullptr) pkMainRoot->SetAppCulled(false);
}

// Loads the models afresh from the source managers' KFM names instead of cloning them, and takes
// scale and rotation from the live roots. The new record is installed first, then given its
// models, then the remaining data.
QdIWorldObjectBase* QdIWorldObjectBase::CreateCopy(QdIWorldObject* pkWorldObject, bool bSub) const {
  if (pkWorldObject == nullptr) return nullptr;
  auto* pkCopy = new QdIWorldObjectBase;
  if (!bSub) {
    // From here the object holds the record, which is why a later load failure returns null
    // without deleting it. Only a refused sub record is deleted here.
    pkWorldObject->SetWorldObjectBase(pkCopy);
  } else if (!pkWorldObject->SetSubWorldObjectBase(pkCopy)) {
    delete pkCopy;
    return nullptr;
  }
  pkCopy->m_fScale = m_fScale;
  bool bFailed = false;
  // The new record's own managers: it is the object's record (or sub record).
  auto kInstall = [&](NiActorManager* pkSource, bool bSubModel) {
    // After one failed load the second model is not tried. A missing source model is no failure:
    // the copy simply goes without it.
    if (pkSource == nullptr || bFailed) return;
    const char* pcPath = pkSource->GetKFMFilename();
    NiPointer<NiActorManager> spAM = LoadActorManager(pcPath != nullptr ? pcPath : "");
    if (spAM == nullptr) {
      client::Error("QdIWorldObjectBase::CreateCopy", "[QdIWorldObjectBase] can't load %s", pcPath ? pcPath : "");
      bFailed = true;
      return;
    }
    const NiAVObject* pkRoot = pkSource->GetNIFRoot();
    pkCopy->SetActorManager(spAM, pkWorldObject, pkRoot != nullptr ? pkRoot->GetScale() : 1.0f, bSubModel,
                            pkRoot != nullptr ? RotationOf(*pkRoot) : NiQuaternion());
  };
  kInstall(m_spAM, false);
  kInstall(m_spSubAM, true);
  if (bFailed) return nullptr;

  pkCopy->m_kUpdateScript = m_kUpdateScript;
  pkCopy->m_kEventScript = m_kEventScript;
  pkCopy->m_kPickupScript = m_kPickupScript;
  pkCopy->m_kMouseOverScript = m_kMouseOverScript;
  pkCopy->m_kMouseOutScript = m_kMouseOutScript;
  pkCopy->m_kInitScript = m_kInitScript;
  WorldObjectSeams& kSeams = worldobject::Seams();
  // The slot is duplicated by the action library because it supplies the deleter; without that
  // seam the copy has no slot.
  if (m_spActionSlot != nullptr && kSeams.copyActionSlot) pkCopy->m_spActionSlot = kSeams.copyActionSlot(*m_spActionSlot);
  pkCopy->m_fEffectScale = m_fEffectScale;
  pkCopy->m_kDamageBlink = m_kDamageBlink;
  pkCopy->m_akABVShapes = m_akABVShapes;
  pkCopy->m_kAttachList = m_kAttachList;
  // Has to follow the models, which hold the target nodes, and the copying of the attach list and
  // effect scale, which it reads from the copy.
  pkCopy->AttachDefaultParticles(pkWorldObject);
  pkCopy->m_kIconID = m_kIconID;
  pkCopy->m_kCameraAnimations = m_kCameraAnimations;
  if (NiActorManager* pkAM = pkCopy->GetActorManager()) pkAM->Update(0.0f);
  return pkCopy;
}

// The clones go straight into the members: no object is involved, no callbacks are registered and
// no root is attached. The caller owns the result.
QdIWorldObjectBase* QdIWorldObjectBase::CreateInstanceCopy() const {
  auto* pkCopy = new QdIWorldObjectBase;
  if (m_spAM != nullptr) pkCopy->m_spAM = m_spAM->Clone();
  if (m_spSubAM != nullptr) pkCopy->m_spSubAM = m_spSubAM->Clone();
  WorldObjectSeams& kSeams = worldobject::Seams();
  if (m_spActionSlot != nullptr && kSeams.copyActionSlot) pkCopy->m_spActionSlot = kSeams.copyActionSlot(*m_spActionSlot);
  pkCopy->m_kDamageBlink = m_kDamageBlink;
  return pkCopy;
}

// The new manager is loaded before anything is touched, so a failed load leaves the old model and
// its particles in place.
void QdIWorldObjectBase::ChangeKFM(const std::string& kPath, QdIWorldObject* pkWorldObject) {
  if (pkWorldObject == nullptr) return;
  NiPointer<NiActorManager> spAM = LoadActorManager(kPath);
  if (spAM == nullptr) return;
  // Callbacks and particles belong to the old model and are let go while it is still installed;
  // OnModelChanging(true) and (false) bracket the exchange.
  pkWorldObject->UnregisterEventCallback();
  pkWorldObject->ReleaseAllParticles();
  pkWorldObject->OnModelChanging(true);
  NiQuaternion kRotation;
  float fScale = 1.0f;
  // The new root inherits the old one's translation, rotation and scale. With an old root at scale
  // 2, the new model is also installed at 2; without an old root the scale is 1.
  if (NiAVObject* pkOldRoot = RootOf(m_spAM)) {
    kRotation = RotationOf(*pkOldRoot);
    fScale = pkOldRoot->GetScale();
    if (NiAVObject* pkNewRoot = spAM->GetNIFRoot()) pkNewRoot->SetTranslate(pkOldRoot->GetTranslate());
    pkOldRoot->SetAppCulled(true);
  }
  SetActorManager(spAM, pkWorldObject, fScale, false, kRotation);
  pkWorldObject->RefreshModelBound();
  pkWorldObject->UpdateProperties();
  pkWorldObject->UpdateEffects();
  // The qualified call runs the NiAVObject version itself and bypasses overrides in the object's
  // class.
  pkWorldObject->NiAVObject::Update(0.0f, true);
  pkWorldObject->RebuildABVShapes();
  pkWorldObject->OnModelChanging(false);
  // Comes last because the earlier effects were released and their target nodes must now be sought
  // in the new model.
  AttachDefaultParticles(pkWorldObject);
}

// Makes a new effect for each list entry at this record's effect scale. An entry whose effect
// cannot be made is passed over and the rest still follow.
void QdIWorldObjectBase::AttachDefaultParticles(QdIWorldObject* pkWorldObject) const {
  WorldObjectSeams& kSeams = worldobject::Seams();
  if (pkWorldObject == nullptr || !kSeams.makeEffect) return;
  for (const stAttachInfo& kInfo : m_kAttachList) {
    NiPointer<NiAVObject> spEffect = kSeams.makeEffect(kInfo.kParticleID, EffectOptions::Scaled(m_fEffectScale));
    if (spEffect == nullptr) continue;
    // An effect that finds no place on the object is handed to the worker thread's memory group
    // for deletion.
    if (!pkWorldObject->AttachTo(kInfo.iSlot, kInfo.kTargetNode.c_str(), spEffect)) {
      QdClientWorkerThread::Group(QdClientWorkerThread::MEMORY).DoDeleteObject(spEffect, 0);
    }
  }
}

// Detaches by slot number alone, so it clears the listed slots whatever effect they hold at the
// time.
void QdIWorldObjectBase::DetachDefaultParticles(QdIWorldObject* pkWorldObject) const {
  if (pkWorldObject == nullptr) return;
  for (const stAttachInfo& kInfo : m_kAttachList) pkWorldObject->DetachFrom(kInfo.iSlot, true);
}
