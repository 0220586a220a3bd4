// A transformation: the actor takes the whole form of another definition
// (model, action slot, scripts) as the sub record of its own, and gets its
// own form back when restored.
#include <tinyxml.h>

#include <memory>

#include "base/filter/CLocal.h"
#include "base/memory/TSingleton.h"
#include "client/actor/ActorCallbackObject.h"
#include "client/actor/QdActor.h"
#include "client/world/actions/QdAction.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/objects/QdIWorldObjectBase.h"
#include "engine/animation/NiActorManager.h"
#include "platform/physics/NxController.h"

namespace {

constexpr const char* kTransformIdle = "a_idle";
// Negative, so it is not a sequence index. It is set whenever the model is exchanged, because an
// index into the old model's sequences means nothing on the new one.
constexpr int32_t kTransformNoSequence = -2;
// In these service regions this transformation's two props keep their
// natural size.
constexpr int32_t kPropRegionA = 16;
constexpr int32_t kPropRegionB = 63;
constexpr int32_t kWholePropsEffect = 170001101;

// Null when the document is unknown, has no root or holds no WORLDOBJECT element; Transformation
// then leaves the actor unchanged.
const TiXmlElement* FormElement(const std::string& kID) {
  const TiXmlDocument* pkDocument = client::XmlDocumentById(kID);
  const TiXmlElement* pkRoot = pkDocument != nullptr ? pkDocument->RootElement() : nullptr;
  return pkRoot != nullptr ? pkRoot->FirstChildElement("WORLDOBJECT") : nullptr;
}

}  // namespace

// Hangs the new form's record under the actor's own one, hides the own model instead of destroying
// it, and then moves everything tied to the model across: callback, name stack, bounding shapes
// and the running action. An actor already transformed must be restored first, otherwise the call
// does nothing.
void QdActor::Transformation(const std::string& kID, const std::string& kNextAction, int32_t iEffectNo) {
  NiActorManager* pkOwnManager = GetActorManager();
  if (m_bTransformed || pkOwnManager == nullptr) return;
  const TiXmlElement* pkForm = FormElement(kID);
  if (pkForm == nullptr) return;
  // The form reads its element alone, without the definition's later ones.
  std::unique_ptr<TiXmlNode> pkAlone(pkForm->Clone());
  auto* pkBase = new QdIWorldObjectBase;
  QdIWorldObjectBase* pkOwn = GetWorldObjectBase();
  // The callback leaves the own manager before the form is parsed. It is put back if parsing
  // fails; on success BindEventCallback takes over further down.
  if (m_pkActorCallback != nullptr) pkOwnManager->SetCallbackObject(nullptr);
  m_bTransformed = pkBase->ParseXml(pkAlone.get(), this, true);
  // Parsing is expected to hang the record under the own one, which then owns it. A record that
  // was not attached is deleted here, while one attached by a failed parse is removed through its
  // owner.
  if (pkOwn == nullptr || pkOwn->GetSubBase() != pkBase) {
    delete pkBase;
  } else if (!m_bTransformed) {
    ClearSubWorldObjectBase();
  }
  ScaleTransformationProps(iEffectNo);
  if (!m_bTransformed) {
    if (m_pkActorCallback != nullptr) pkOwnManager->SetCallbackObject(m_pkActorCallback.get());
    // The id is remembered after a failed parse as well; RestoreTransformation clears it even when
    // the actor is not transformed.
    m_kTransformationXml = kID;
    return;
  }
  for (const QdIWorldObjectBase::stAttachInfo& kAttach : pkBase->GetAttachList()) {
    // Effect numbers of 0 or less are all passed as -1.
    AddTransformParticle(iEffectNo > 0 ? iEffectNo : -1, kAttach.iSlot);
  }
  ApplyGlowMap();
  m_iCurAnimationSeq = kTransformNoSequence;
  // pkOwnManager was fetched before parsing, so it still means the actor's own form. Its model is
  // only culled, which lets RestoreTransformation show it again.
  if (NiAVObject* pkOwnRoot = pkOwnManager->GetNIFRoot()) pkOwnRoot->SetAppCulled(true);
  // The names and marks over the head move onto the new model.
  if (m_spNameStack != nullptr) m_spNameStack->Rehang();
  BindEventCallback();
  if (NiAVObject* pkRoot = GetNIFRoot()) {
    pkRoot->SetAppCulled(false);
    // The new model stands on the bottom of the capsule.
    const NxController* pkController = m_kPhysics.GetController();
    // From the capsule's centre to its bottom is half the height between the end spheres plus one
    // radius: height 40 and radius 15 give a drop of 35.
    const float fDrop = pkController != nullptr ? pkController->getHeight() * 0.5f + pkController->getRadius() : 0.0f;
    pkRoot->SetTranslate(NiPoint3(0.0f, 0.0f, -fDrop));
  }
  ResetABVShapes();
  if (m_pkAction != nullptr) CancelAction(m_pkAction->GetActionNo(), m_pkAction->GetActionInstanceID(), kTransformIdle, false);
  if (!kNextAction.empty()) {
    TransitAction(kNextAction, true, nullptr, 0, false);
  } else {
    DoReservedAction(0, false);
  }
  m_kTransformationXml = kID;
}

void QdActor::ScaleTransformationProps(int32_t iEffectNo) {
  const int32_t iRegion = Kt::TSingleton<LOCAL_MGR::CLocal>::Instance().ServiceRegion();
  // Both the effect number and the region must match; otherwise the props keep the scale they
  // have.
  if (iEffectNo != kWholePropsEffect || (iRegion != kPropRegionA && iRegion != kPropRegionB)) return;
  for (const char* pcProp : {"Bip01 Prop1", "Bip01 Prop2"}) {
    if (NiAVObject* pkProp = FindByName(NiFixedString(pcProp))) pkProp->SetScale(1.0f);
  }
}

void QdActor::RestoreTransformation(const std::string& kNextAction) {
  // Cleared before the check, so an id left by a failed transformation goes too.
  m_kTransformationXml.clear();
  if (!m_bTransformed) return;
  if (NiActorManager* pkManager = GetActorManager()) {
    // Until ClearSubWorldObjectBase runs, the manager found here is the form's. Its model is
    // hidden and its callback taken off before the record goes; the manager fetched again
    // afterwards is the actor's own.
    if (NiAVObject* pkRoot = pkManager->GetNIFRoot()) pkRoot->SetAppCulled(true);
    if (m_pkActorCallback != nullptr) pkManager->SetCallbackObject(nullptr);
  }
  // The own form's attachments go, whatever their slots hold now.
  if (const QdIWorldObjectBase* pkOwn = GetWorldObjectBase()) {
    for (const QdIWorldObjectBase::stAttachInfo& kAttach : pkOwn->GetAttachList()) DetachFrom(kAttach.iSlot, true);
  }
  ClearSubWorldObjectBase();
  if (NiActorManager* pkOwnManager = GetActorManager()) {
    if (NiAVObject* pkRoot = pkOwnManager->GetNIFRoot()) pkRoot->SetAppCulled(false);
  }
  m_iCurAnimationSeq = kTransformNoSequence;
  if (m_spNameStack != nullptr) m_spNameStack->Rehang();
  BindEventCallback();
  ResetABVShapes();
  // Transformation cancels whatever action is running, but here only an idle one is cancelled.
  if (m_pkAction != nullptr && m_pkAction->GetActionType() == "IDLE") {
    CancelAction(m_pkAction->GetActionNo(), m_pkAction->GetActionInstanceID(), kTransformIdle, false);
  }
  if (!kNextAction.empty()) {
    TransitAction(kNextAction, true, nullptr, 0, false);
  } else {
    DoReservedAction(0, false);
  }
  // Lowered late, so the calls above still see a transformed actor, while UpdateName already sees
  // the restored one.
  m_bTransformed = false;
  UpdateName(L"");
}

// Detaches the particles filed under this effect. Slots that cannot be detached stay listed for a
// later call, and the entry goes once its list is empty. The result tells whether at least one was
// detached.
bool QdActor::RemoveTransformParticles(int32_t iEffectNo) {
  const auto kFound = m_kTransformParticles.find(iEffectNo);
  if (kFound == m_kTransformParticles.end()) return false;
  bool bAny = false;
  std::vector<int32_t>& kSlots = kFound->second;
  for (auto it = kSlots.begin(); it != kSlots.end();) {
    if (DetachFrom(*it, true)) {
      bAny = true;
      it = kSlots.erase(it);
    } else {
      ++it;
    }
  }
  if (kSlots.empty()) m_kTransformParticles.erase(kFound);
  return bAny;
}

// The immediate way transits at once; the other only reserves the action, and both transformation
// methods use that one.
void QdActor::DoReservedAction(int32_t iKind, bool bImmediately) {
  const char* pcName = GetReservedActionName(iKind);
  if (pcName == nullptr) return;
  if (bImmediately) {
    TransitAction(pcName, true, nullptr, 0, false);
  } else {
    ReserveTransitAction(pcName, 0);
  }
}
