// Placing the NPCs and the map objects a map description names.
#include <tinyxml.h>

#include <cstdint>
#include <string>

#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "base/util/POINT3.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdObject.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdClientWorkerThread.h"
#include "client/world/QdWorld.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/objects/tagNpcPlacement.h"
#include "engine/system/NiLogger.h"
#include "rules/tables/DefString.h"
#include "rules/units/QdNpc.h"
#include "rules/units/QdObjectUnit.h"
#include "rules/units/QdTotalObjectMgr.h"

namespace {

// Fixed NPCs stand this far above their recorded point and settle on the
// floor; dynamic ones are placed where recorded.
constexpr float kNpcRaise = 30.0f;
constexpr uint16_t kAbilHp = 101;
constexpr uint16_t kAbilObjectClass = 2;
constexpr uint16_t kAbilGender = 3;
constexpr uint16_t kAbilObjectSpeed = 7081;

// A unit made here and never registered goes back to the factory alone: the
// registry's entry under its GUID, if any, is another unit's (the kept
// pilot's own, or an earlier NPC's with the same GUID) and stays.
void ReleaseUnregisteredUnit(CUnit* pkUnit) { Kt::TSingleton<QdTotalObjectMgr>::Instance().ReleaseUnit(pkUnit); }

}  // namespace

QdPilot* QdWorld::addNpcToWorld(const tagNpcPlacement& kNpc) {
  if (kNpc.kGuid.IsNull()) return nullptr;
  const std::string kGuidText = MB(kNpc.kGuid.str());
  const std::wstring* pkName = nullptr;
  if (!GetDefString(kNpc.iNameNo, pkName)) {
    NiLogger(9, "[QdWorld] %s npc Can't Get NpcName NameNo[%d]\n", kGuidText.c_str(), kNpc.iNameNo);
    return nullptr;
  }
  auto* pkNpc = dynamic_cast<QdNpc*>(Kt::TSingleton<QdTotalObjectMgr>::Instance().CreateUnit(UT_NPC, kNpc.kGuid));
  if (pkNpc == nullptr) {
    client::AssertLine("QdWorld::addNpcToWorld", __LINE__, "pkNpc");
    NiLogger(9, "[QdWorld] %s(%s) npc can't create unit[%d]\n", MB(*pkName).c_str(), kGuidText.c_str(),
             kNpc.iNameNo);
    return nullptr;
  }
  POINT3 kPos(kNpc.kLocation.x, kNpc.kLocation.y, kNpc.kLocation.z);
  if (kNpc.iType != tagNpcPlacement::DYNAMIC) kPos.z += kNpcRaise;
  // An unknown script menu is logged by the unit; the NPC is placed all the same.
  pkNpc->Create(kNpc.kGuid, *pkName, UNI(kNpc.kActorID), UNI(kNpc.kScript), kPos, kNpc.iKindNo, kNpc.iGiveEffectNo,
                static_cast<uint8_t>(kNpc.iType), kNpc.bHideMinimap ? 1 : 0);

  bool bCreated = false;
  // A failed NPC leaves its pilot registered. Its unit was never registered
  // (the factory registers nothing it makes), so it goes back to the factory
  // rather than being lost.
  QdPilot* pkPilot = CreatePilot(pkNpc, bCreated);
  if (pkPilot == nullptr) {
    ReleaseUnregisteredUnit(pkNpc);
    return nullptr;
  }
  QdPilotMan& kPilots = Kt::TSingleton<QdPilotMan>::Instance();
  if (g_iUseAddUnitThread == 1) kPilots.InsertPilot(kNpc.kGuid, pkPilot);
  auto* pkActor = dynamic_cast<QdActor*>(pkPilot->GetWorldObject());
  if (pkActor == nullptr) {
    ReleaseUnregisteredUnit(pkNpc);
    return nullptr;
  }
  pkActor->LookAt(kNpc.kDirection, false, false, false);
  AddUnit(pkNpc, pkPilot, 0.0f);
  const bool bHidden = kNpc.bHidden || pkNpc->GetAbil(kAbilHp) < 1;
  pkActor->SetHide(bHidden);
  pkActor->SetHideShadow(bHidden);
  pkActor->SetHideMinimap(kNpc.bHideMinimap);
  return pkPilot;
}

void QdWorld::DiscardUnplaced(CUnit* pkUnit, QdPilot* pkPilot) {
  if (QdIWorldObject* pkObject = pkPilot->GetWorldObject()) {
    const NiPointer<QdIWorldObject> spObject(pkObject);
    pkObject->SetPilot(nullptr);
    pkObject->BeforeCleanUp();
    QdClientWorkerThread::Group(QdClientWorkerThread::MEMORY).DoDeleteObject(pkObject, 0);
  }
  // The registry deletes the pilot it holds, and the pilot its own unit.
  const Kt::GUID kGuid = pkPilot->GetGuid();
  if (kGuid.IsNull() || !Kt::TSingleton<QdPilotMan>::Instance().RemovePilot(kGuid)) delete pkPilot;
  if (pkUnit != nullptr) ReleaseUnregisteredUnit(pkUnit);
}

bool QdWorld::AddMapObject(const Kt::GUID& kGuid, int32_t iClassNo, uint32_t uiFlags, int32_t iSpeed,
                           const TiXmlElement* pkWayPoints) {
  QdPilot* pkPilot = Kt::TSingleton<QdPilotMan>::Instance().NewPilot(kGuid, iClassNo, 0, "OBJECT");
  if (pkPilot == nullptr) return false;
  CUnit* pkUnit = Kt::TSingleton<QdTotalObjectMgr>::Instance().CreateUnit(UT_OBJECT, kGuid);
  auto* pkObject = dynamic_cast<QdObject*>(pkPilot->GetWorldObject());
  if (pkObject == nullptr) client::AssertLine("QdWorld::ParseWorldXml", __LINE__, "pkObject");
  // Nothing to place without its unit or an object with way points.
  if (pkUnit == nullptr || pkObject == nullptr) {
    DiscardUnplaced(pkUnit, pkPilot);
    return false;
  }
  pkUnit->SetAbil(kAbilObjectClass, iClassNo, false, false);
  pkUnit->SetAbil(kAbilGender, 0, false, false);
  SObjectUnitInfo kInfo;
  kInfo.iDefNo = iClassNo;
  kInfo.kGuid = kGuid;
  kInfo.iObjectFlag = static_cast<int32_t>(uiFlags);
  pkUnit->Create(&kInfo);
  pkUnit->SetAbil(kAbilObjectSpeed, iSpeed, false, false);
  if (pkWayPoints != nullptr) pkObject->ParseFromWorldXML(pkWayPoints->FirstChild());
  AddUnit(pkUnit, pkPilot, 0.0f);
  // With the workers on (1) the placing registered it already: the registry
  // keeps the first. With any other non-zero switch nothing else does.
  if (g_iUseAddUnitThread != 0 && Kt::TSingleton<QdPilotMan>::Instance().FindPilot(kGuid) != pkPilot) {
    Kt::TSingleton<QdPilotMan>::Instance().InsertPilot(kGuid, pkPilot);
  }
  pkObject->ReserveTransitAction("a_ridingobject_move");
  return true;
}

void QdWorld::GetNpcList(std::vector<tagMiniMapEntry>& kOut) const {
  for (const auto& kEntry : m_akContObject[1]) {
    const QdIWorldObject& kObject = *kEntry.second;
    const QdPilot* pkPilot = kObject.GetPilot();
    if (pkPilot == nullptr) continue;
    const auto* pkNpc = dynamic_cast<const QdNpc*>(pkPilot->GetUnit());
    if (pkNpc != nullptr && pkNpc->GetNpcFlag() != 0) continue;
    if (pkPilot->GetWorldObject() == nullptr || kObject.GetObjectKind() != 2) continue;
    kOut.push_back({tagMiniMapEntry::KIND_NPC, kObject.GetID(), pkPilot->GetName()});
  }
}
