#include "client/features/quest/QuestPackets.h"

#include "base/text/Stream.h"
#include "client/actor/QdActorNpc.h"
#include "client/features/quest/QdQuestMan.h"
#include "client/ui/QdUIScene.h"
#include "client/world/actions/IPilotRegistry.h"

namespace {

constexpr uint64_t kNpcQuestEntryBytes = 9;
constexpr uint64_t kLeastNpcRecordBytes = 16 + 4;

void ReadNpcQuestEntries(Kt::Stream& kPacket, const Kt::GUID& kNpc) {
  uint32_t uiCount = 0;
  if (!kPacket.PopCount(uiCount, kNpcQuestEntryBytes)) return;
  for (uint32_t i = 0; i < uiCount; ++i) {
    int32_t iQuestNo = 0;
    uint8_t byState = 0;
    uint32_t uiValue = 0;
    kPacket.Pop(iQuestNo);
    kPacket.Pop(byState);
    kPacket.Pop(uiValue);
    // The record is packed: its fields are set by value, never bound.
    tagNPCQuestInfo kInfo;
    kInfo.iQuestNo = iQuestNo;
    kInfo.byState = byState;
    kInfo.uiValue = uiValue;
    kInfo.kNpcGuid = kNpc;
    if (kInfo.byState != 0) QdQuestMan::Instance().UpdateNpcQuestInfo(kInfo);
  }
}

}  // namespace

void OnNpcQuestInfo(Kt::Stream& kPacket) {
  QdQuestMan::Instance().ClearNpcQuestInfo();
  uint32_t uiNpcCount = 0;
  if (!kPacket.PopCount(uiNpcCount, kLeastNpcRecordBytes)) return;
  const IPilotRegistry* pkPilots = IPilotRegistry::GetCurrent();
  for (uint32_t i = 0; i < uiNpcCount; ++i) {
    Kt::GUID kNpc;
    if (!kPacket.Pop(kNpc)) return;
    ReadNpcQuestEntries(kPacket, kNpc);
    auto* pkActor = pkPilots != nullptr ? dynamic_cast<QdActorNpc*>(pkPilots->FindActor(kNpc)) : nullptr;
    if (pkActor != nullptr) pkActor->PopSavedQuestSimpleInfo();
  }
  if (QdUIScene* pkScene = CurrentUIScene()) pkScene->UpdateQuest();
}
