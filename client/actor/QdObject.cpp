/*
 * Drives the actor of a map object from the flags and speed that BeforeUse takes from its unit.
 * Way points come from the world XML and must be there before BeforeUse, which works out the cycle
 * period from them. Each Update of a ridable object moves its node, hands the distance moved to
 * its riders and then lets the quest mark follow. The callbacks in ActorServices are optional and
 * are tested before each call. BeforeCleanUp leaves the breakable stack and drops riders, attached
 * node and mark, while way points, flags and speed stay.
 */
#include "client/actor/QdObject.h"

#include <tinyxml.h>

#include <cstdio>
#include <strings.h>

#include "client/actor/ActorServices.h"
#include "client/actor/IActorItemModel.h"
#include "client/world/actions/IPilotRegistry.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/objects/IWorld.h"
#include "engine/scene/NiNode.h"
#include "rules/units/QdObjectUnit.h"

NiImplementTypeRecord(QdObject, QdActor);

namespace {

constexpr const char* kObjectParseFunction = "QdObject::ParseFromWorldXML";
constexpr int32_t kQuestHelpText = 450269;
constexpr const char* kQuestHelpBackground = "../Data/6_UI/quest/qsTxtBg.tga";
constexpr const char* kQuestMarkNode = "p_ef_star";
constexpr uint16_t kAbilObjectClass = 2;
constexpr uint16_t kAbilHidden = 1002;
constexpr uint16_t kAbilHiddenToo = 1003;

}  // namespace

QdIWorldObject* QdObject::CreateCopy() {
  auto* pkCopy = new QdObject;
  // The copy is owned here until CreateCopyEx succeeds, so a failed one is freed.
  if (CreateCopyEx(pkCopy)) return pkCopy;
  delete pkCopy;
  return nullptr;
}

void QdObject::ParseFromWorldXML(const TiXmlNode* pkNode) {
  for (; pkNode != nullptr; pkNode = pkNode->NextSibling()) {
    const TiXmlElement* pkElement = pkNode->ToElement();
    if (pkElement == nullptr) continue;
    if (strcasecmp(pkElement->Value(), "WayPoint") != 0) {
      client::XmlError(kObjectParseFunction, pkElement, "XmlParse: Incoreect Tag '%s'", pkElement->Value());
      continue;
    }
    // A point without POINT stands at the origin.
    SWayPoint kPoint;
    for (const TiXmlAttribute* pkAttr = pkElement->FirstAttribute(); pkAttr != nullptr; pkAttr = pkAttr->Next()) {
      // POINT is matched in any letter case, TIME only in capitals. A POINT with fewer than three
      // numbers leaves the remaining coordinates at their defaults: "4,7" sets x and y alone.
      if (strcasecmp(pkAttr->Name(), "POINT") == 0) {
        std::sscanf(pkAttr->Value(), "%f,%f,%f", &kPoint.kPos.x, &kPoint.kPos.y, &kPoint.kPos.z);
      } else if (std::string(pkAttr->Name()) == "TIME") {
        kPoint.fWaitTime = static_cast<float>(std::atof(pkAttr->Value()));
      } else {
        client::XmlError(kObjectParseFunction, pkElement, "XmlParse: Incoreect Attr '%s'", pkAttr->Name());
      }
    }
    m_kWayPoints.push_back(kPoint);
  }
}

NiPoint3 QdObject::GetRidingObjectPosition(float fTime) {
  NiPoint3 kOut;
  // Under world events the path runs from the state noted in m_iFromIndex to the current one,
  // timed from the state change; otherwise the object repeats its cycle.
  const bool bMoves =
      m_bEventMode ? GetEventPosition(m_kWayPoints, m_iSpeed, GetWorldEventStateID(), m_iFromIndex,
                                      GetWorldEventStateTime(), fTime, kOut)
                   : GetCyclePosition(m_kWayPoints, m_iSpeed, m_fCyclePeriod, fTime, kOut);
  return bMoves ? kOut : GetPos(false);
}

bool QdObject::AddRider(QdActor* pkActor) {
  if (!HasFlag(FLAG_RIDABLE) || pkActor == nullptr) return false;
  pkActor->SetMeetFloor(true);
  // Riders are kept by GUID rather than by pointer, so one that is freed while riding leaves
  // nothing dangling. A second add of the same actor changes nothing in the set and answers false.
  return m_kRiders.insert(pkActor->GetPilotGuid()).second;
}

void QdObject::RemoveRider(QdActor* pkActor) {
  if (HasFlag(FLAG_RIDABLE) && pkActor != nullptr) m_kRiders.erase(pkActor->GetPilotGuid());
}

NiPoint3 QdObject::GetAttachedObjectPos() const {
  return m_pkAttachedNode != nullptr ? m_pkAttachedNode->GetWorldTranslate() : NiPoint3(-1.0f, -1.0f, -1.0f);
}

void QdObject::SetAttachedObject(const char* pcName) {
  IWorld* pkWorld = IWorld::GetCurrent();
  NiNode* pkRoot = pkWorld != nullptr ? pkWorld->GetSceneRoot() : nullptr;
  NiAVObject* pkNode = pkRoot != nullptr && pcName != nullptr ? pkRoot->FindByName(pcName) : nullptr;
  // A failed lookup keeps the node attached before.
  if (pkNode == nullptr) return;
  pkNode->SetAppCulled(true);
  // The scene owns the node; this pointer is only borrowed and is cleared in BeforeCleanUp.
  m_pkAttachedNode = pkNode;
}

QdIWorldObject* QdObject::SetWorldEventStateID(int32_t iState, int64_t i64Time, bool bImmediate) {
  // Taken before the base class changes the state, since afterwards the starting point would be
  // lost. Going from state 1 to state 3 notes 1 here.
  m_iFromIndex = GetWorldEventStateID();
  // A negative state does not end event mode once it is on.
  if (iState >= 0) m_bEventMode = true;
  return QdActor::SetWorldEventStateID(iState, i64Time, bImmediate);
}

bool QdObject::Update(float fTime, float fFrameTime) {
  // The position must be noted before anything moves the node, as the riders' share is the
  // difference: from x 10 to 10.5 they are carried by 0.5.
  m_kPrevWorldPos = GetWorldTranslate();
  const bool bResult = QdActor::Update(fTime, fFrameTime);
  if (HasFlag(FLAG_RIDABLE)) {
    NiAVObject::SetTranslate(GetPos(false));
    // Refreshes the world position from the new translation; without it the difference below would
    // miss this frame's move.
    NiNode::UpdateDown(fTime, false);
    CarryRiders(GetWorldTranslate() - m_kPrevWorldPos);
    UpdateRiding(fTime, fFrameTime);
  }
  PlaceQuestMark();
  return bResult;
}

void QdObject::UpdateDown(float fTime, bool bUpdateControllers) {
  if (HasFlag(FLAG_RIDABLE)) {
    NiNode::UpdateDown(fTime, bUpdateControllers);
  } else {
    QdActor::UpdateDown(fTime, bUpdateControllers);
  }
}

void QdObject::InitPhysX(void* pkPhysXScene, int32_t iGroup) {
  QdActor::InitPhysX(pkPhysXScene, iGroup);
  // Depends on the ridable flag, so BeforeUse or SetFlags must have run by now.
  if (HasFlag(FLAG_RIDABLE)) InitRidingInfo(static_cast<NiPhysXScene*>(pkPhysXScene), iGroup);
}

void QdObject::DoLoadingComplete() {
  const bool bWasDone = IsLoadingDone();
  QdActor::DoLoadingComplete();
  // Goes on only in the call that completes the loading, so repeated calls do not join the stack
  // again.
  if (bWasDone || !IsLoadingDone()) return;
  ActorServices& kServices = ActorServices::Get();
  if (HasFlag(FLAG_BREAKABLE) && kServices.breakableGroup) kServices.breakableGroup(this, true);
  UpdateQuestMark();
}

void QdObject::UpdateQuestMark() {
  const QdPilot* pkPilot = GetPilot();
  const CUnit* pkUnit = pkPilot != nullptr ? pkPilot->GetUnit() : nullptr;
  if (pkUnit == nullptr || (pkUnit->UnitType() & UT_OBJECT) == 0) return;
  ActorServices& kServices = ActorServices::Get();
  // A missing callback counts as no quest, which removes a mark already shown.
  if (!kServices.hasObjectQuest || !kServices.hasObjectQuest(pkPilot->GetAbil(kAbilObjectClass))) {
    m_spQuestMark.reset();
    return;
  }
  // An existing mark is kept as it is, help text included.
  if (m_spQuestMark != nullptr || !kServices.makeQuestMark) return;
  m_spQuestMark = kServices.makeQuestMark(*this);
  const std::wstring kText = kServices.text ? kServices.text(kQuestHelpText) : std::wstring();
  if (m_spQuestMark != nullptr && !kText.empty()) m_spQuestMark->SetHelpText(kText, kQuestHelpBackground);
}

void QdObject::PlaceQuestMark() {
  if (m_spQuestMark == nullptr) return;
  NiAVObject* pkNode = FindByName(kQuestMarkNode);
  // Without the marker node in the model the mark stays where it was last placed.
  if (pkNode == nullptr) return;
  const QdPilot* pkPilot = GetPilot();
  const bool bHidden = IsHide() || (pkPilot != nullptr && (pkPilot->GetAbil(kAbilHidden) != 0 ||
                                                           pkPilot->GetAbil(kAbilHiddenToo) != 0));
  m_spQuestMark->Place(pkNode->GetWorldTranslate(), bHidden);
}

void QdObject::HideParts() { SetPartsHidden(true); }

void QdObject::RestorePartsVisibility() { SetPartsHidden(false); }

void QdObject::SetPartsHidden(bool bAll) {
  for (const auto& [iLimit, pkPart] : GetPartsMap()) {
    // When restoring, a part with a hide count of 1 or more stays hidden and one with 0 shows
    // again.
    if (pkPart != nullptr) pkPart->SetAttachedObjectsHidden(bAll || GetPartsHideCnt(static_cast<uint32_t>(iLimit)) >= 1);
  }
  SetGeometryFlagRecursive(false);
}

void QdObject::Break() {
  if (!HasFlag(FLAG_BREAKABLE)) return;
  ReleaseABVShapes();
  ActorServices& kServices = ActorServices::Get();
  // BeforeCleanUp sends the same leave call again for an object already broken, so the callback
  // can get it twice.
  if (kServices.breakableGroup) kServices.breakableGroup(this, false);
}

void QdObject::CarryRiders(const NiPoint3& kMoved) {
  const IPilotRegistry* pkRegistry = IPilotRegistry::GetCurrent();
  for (auto kIt = m_kRiders.begin(); kIt != m_kRiders.end();) {
    // Each GUID is looked up afresh every frame. Without a registry no rider can be found, and the
    // whole set is emptied.
    auto* pkRider = pkRegistry != nullptr ? dynamic_cast<QdActor*>(pkRegistry->FindActor(*kIt)) : nullptr;
    if (pkRider == nullptr) {
      kIt = m_kRiders.erase(kIt);
      continue;
    }
    // Added rather than assigned, so that movement already waiting in the rider's physics is not
    // lost.
    pkRider->GetPhysics().kMovingObjectDelta += kMoved;
    ++kIt;
  }
}

bool QdObject::BeforeUse() {
  if (QdPilot* pkPilot = GetPilot()) {
    auto* pkUnit = dynamic_cast<QdObjectUnit*>(pkPilot->GetUnit());
    if (pkUnit == nullptr) {
      client::AssertLine("QdObject::BeforeUse", __LINE__, "pkObjUnit");
    } else {
      m_uiFlags = static_cast<uint32_t>(pkUnit->GetObjectFlag());
      m_iSpeed = pkUnit->GetAbil(kAbilSpeed);
      // Group, place in the stack and height are read for breakable objects only; others keep the
      // defaults.
      if (HasFlag(FLAG_BREAKABLE)) {
        m_kParentGroup = pkUnit->GetLink().kGuid;
        m_iVerticalLocation = pkUnit->GetLink().iOrder;
        m_fHeight = pkUnit->GetHeight();
      }
    }
  }
  // Must follow the reading of flags and speed above. Way points added later do not change the
  // period until the next BeforeUse.
  if (HasFlag(FLAG_RIDABLE)) m_fCyclePeriod = ComputeCyclePeriod(m_kWayPoints, m_iSpeed);
  return QdActor::BeforeUse();
}

bool QdObject::BeforeCleanUp() {
  DetachFromLights();
  ActorServices& kServices = ActorServices::Get();
  if (HasFlag(FLAG_BREAKABLE) && kServices.breakableGroup) kServices.breakableGroup(this, false);
  m_kRiders.clear();
  m_pkAttachedNode = nullptr;
  m_spQuestMark.reset();
  return QdActor::BeforeCleanUp();
}
