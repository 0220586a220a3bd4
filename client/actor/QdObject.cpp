#include "client/actor/QdObject.h"

#include <tinyxml.h>

#include <cstdio>
#include <strings.h>

#include "client/world/actions/IPilotRegistry.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/objects/IWorld.h"
#include "engine/scene/NiNode.h"
#include "rules/units/QdObjectUnit.h"

NiImplementTypeRecord(QdObject, QdActor);

namespace {

constexpr const char* kObjectParseFunction = "QdObject::ParseFromWorldXML";

}  // namespace

QdIWorldObject* QdObject::CreateCopy() {
  auto* pkCopy = new QdObject;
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
  const bool bMoves =
      m_bEventMode ? GetEventPosition(m_kWayPoints, m_iSpeed, GetWorldEventStateID(), m_iFromIndex,
                                      GetWorldEventStateTime(), fTime, kOut)
                   : GetCyclePosition(m_kWayPoints, m_iSpeed, m_fCyclePeriod, fTime, kOut);
  return bMoves ? kOut : GetPos(false);
}

bool QdObject::AddRider(QdActor* pkActor) {
  if (!HasFlag(FLAG_RIDABLE) || pkActor == nullptr) return false;
  pkActor->SetMeetFloor(true);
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
  if (pkNode == nullptr) return;
  pkNode->SetAppCulled(true);
  m_pkAttachedNode = pkNode;
}

QdIWorldObject* QdObject::SetWorldEventStateID(int32_t iState, int64_t i64Time, bool bImmediate) {
  m_iFromIndex = GetWorldEventStateID();
  if (iState >= 0) m_bEventMode = true;
  return QdActor::SetWorldEventStateID(iState, i64Time, bImmediate);
}

bool QdObject::Update(float fTime, float fFrameTime) {
  m_kPrevWorldPos = GetWorldTranslate();
  const bool bResult = QdActor::Update(fTime, fFrameTime);
  if (HasFlag(FLAG_RIDABLE)) {
    NiAVObject::SetTranslate(GetPos(false));
    NiNode::UpdateDown(fTime, false);
    CarryRiders(GetWorldTranslate() - m_kPrevWorldPos);
  }
  return bResult;
}

void QdObject::CarryRiders(const NiPoint3& kMoved) {
  const IPilotRegistry* pkRegistry = IPilotRegistry::GetCurrent();
  for (auto kIt = m_kRiders.begin(); kIt != m_kRiders.end();) {
    auto* pkRider = pkRegistry != nullptr ? dynamic_cast<QdActor*>(pkRegistry->FindActor(*kIt)) : nullptr;
    if (pkRider == nullptr) {
      kIt = m_kRiders.erase(kIt);
      continue;
    }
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
      if (HasFlag(FLAG_BREAKABLE)) {
        m_kParentGroup = pkUnit->GetLink().kGuid;
        m_iVerticalLocation = pkUnit->GetLink().iOrder;
        m_fHeight = pkUnit->GetHeight();
      }
    }
  }
  if (HasFlag(FLAG_RIDABLE)) m_fCyclePeriod = ComputeCyclePeriod(m_kWayPoints, m_iSpeed);
  return QdActor::BeforeUse();
}

bool QdObject::BeforeCleanUp() {
  m_kRiders.clear();
  m_pkAttachedNode = nullptr;
  return QdActor::BeforeCleanUp();
}
