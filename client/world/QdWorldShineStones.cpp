// The shine stones of a map: placed from the map server's list, touched
// through their own trigger volumes, collected on the server's answer.
#include "client/world/QdShineStone.h"
#include "client/world/QdWorld.h"
#include "client/world/QdWorldServices.h"
#include "client/world/objects/ClientServices.h"
#include "engine/system/NiLogger.h"

bool QdWorld::AddShineStone(const Kt::GUID& kGuid, const NiPoint3& kHome) {
  NiPointer<QdShineStone> spStone = new QdShineStone;
  spStone->SetGuid(kGuid);
  spStone->SetHomePosition(kHome);
  spStone->Reset();
  NiPoint3 kAt = kHome;
  if (!AddObject({kGuid, spStone, &kAt, OGT_SHINESTONE})) return false;
  m_kContShineStone[kGuid] = spStone;
  if (!QdWorldServices::Get().BuildShineStone(*spStone)) {
    NiLogger(8, "Can't Get ShineStone PhysX Object \n");
    return false;
  }
  return true;
}

QdShineStone* QdWorld::FindShineStone(const Kt::GUID& kGuid) const {
  auto kFound = m_kContShineStone.find(kGuid);
  return kFound == m_kContShineStone.end() ? nullptr : kFound->second.operator->();
}

bool QdWorld::OnShineStoneMessage(const Kt::GUID& kGuid, int32_t iItemNo) {
  QdShineStone* pkStone = FindShineStone(kGuid);
  if (pkStone == nullptr) {
    client::AssertLine("Recv_PT_M_C_NFY_SHINESTONE_MSG", __LINE__, "0");
    return false;
  }
  pkStone->SetItemNo(iItemNo);
  pkStone->Collect();
  return true;
}

void QdWorld::ResetShineStone() {
  for (auto& kEntry : m_kContShineStone) {
    kEntry.second->Reset();
    kEntry.second->SetTouchable(true);
    kEntry.second->SetAppCulled(false);
  }
}

void QdWorld::DispatchShineStoneEvent(void* pvStone, QdIWorldObject& kObject, NxTriggerFlag eStatus) {
  if (eStatus != NX_TRIGGER_ON_ENTER_EVENT) return;
  QdIWorldObject* pkActor = TriggerActorOf(kObject);
  if (pkActor == nullptr) return;
  for (auto& kEntry : m_kContShineStone) {
    if (kEntry.second.operator->() == pvStone) {
      kEntry.second->Touch(pkActor);
      return;
    }
  }
}
