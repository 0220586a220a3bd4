/*
 * Reads two quest packets and passes what they carry to the quest manager. The NPC notice replaces
 * the manager's NPC states, lets the NPC actors found in the world take up theirs and ends by
 * refreshing the scene. The dialog notice sets the talk object, then goes to the daily quest hook,
 * the manager's quest dialog or the window listing an NPC's quests. Fields are popped in packet
 * order, so the pops must follow the sender's layout.
 */
#include "client/features/quest/QuestPackets.h"

#include "base/text/Stream.h"
#include "client/actor/QdActorNpc.h"
#include "client/features/quest/QdQUI_SelectiveQuestList.h"
#include "client/features/quest/QdQuestMan.h"
#include "client/features/quest/QdQuestManUtil.h"
#include "client/features/quest/QuestSeams.h"
#include "client/ui/QdUIScene.h"
#include "client/world/actions/IPilotRegistry.h"
#include "rules/quest/QdMyQuest.h"
#include "rules/quest/QdQuestInfo.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

// Quest number 4 bytes, state 1 and value 4: the same three fields the entry loop pops.
constexpr uint64_t kNpcQuestEntryBytes = 9;
constexpr uint64_t kLeastNpcRecordBytes = 16 + 4;
// Closes the wanted and board windows before the dialog opens.
constexpr uint8_t kCloseBoardsKind = 255;
constexpr uint8_t kSelectiveListKind = 5;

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
    // An entry with state 0 is still read in full, which keeps the stream at the start of the next
    // entry, but it is not passed to the manager.
    if (kInfo.byState != 0) QdQuestMan::Instance().UpdateNpcQuestInfo(kInfo);
  }
}

// The NPC's quests to pick from, in the window found or opened.
void OpenSelectiveList(const Kt::GUID& kNpc) {
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  if (pkManager == nullptr) return;
  XUI::CXUI_Wnd* pkWnd = pkManager->FindOpen(L"SELECTIVE_QUEST_LIST");
  if (pkWnd == nullptr) pkWnd = pkManager->Activate(L"SELECTIVE_QUEST_LIST", false, L"");
  if (auto* pkList = dynamic_cast<QdQUI_SelectiveQuestList*>(pkWnd)) pkList->SetQuestNpc(kNpc);
}

}  // namespace

void OnNpcQuestInfo(Kt::Stream& kPacket) {
  // Clearing comes before the count is checked, so a packet with an unreadable count leaves the
  // old states cleared.
  QdQuestMan::Instance().ClearNpcQuestInfo();
  uint32_t uiNpcCount = 0;
  if (!kPacket.PopCount(uiNpcCount, kLeastNpcRecordBytes)) return;
  const IPilotRegistry* pkPilots = IPilotRegistry::GetCurrent();
  for (uint32_t i = 0; i < uiNpcCount; ++i) {
    Kt::GUID kNpc;
    if (!kPacket.Pop(kNpc)) return;
    ReadNpcQuestEntries(kPacket, kNpc);
    // The actor is told after its entries have reached the manager. An NPC without an actor here
    // skips this step, but its states are kept in the manager.
    auto* pkActor = pkPilots != nullptr ? dynamic_cast<QdActorNpc*>(pkPilots->FindActor(kNpc)) : nullptr;
    if (pkActor != nullptr) pkActor->PopSavedQuestSimpleInfo();
  }
  // The player's quests in progress are read now, not first on a mark.
  std::list<const tagUserQuestState*> kIngQuests;
  if (const QdMyQuest* pkQuests = QdQuestManUtil::PlayerQuests(); pkQuests != nullptr && pkQuests->GetIngQuestList(kIngQuests)) {
    for (const tagUserQuestState* pkState : kIngQuests) QdQuestMan::Instance().GetQuest(pkState->iQuestID);
  }
  if (QdUIScene* pkScene = CurrentUIScene()) pkScene->UpdateQuest();
}

void OnQuestDialog(Kt::Stream& kPacket) {
  Kt::GUID kTalkObject;
  Kt::GUID kNpc;
  uint8_t byKind = 0;
  int32_t iQuestNo = 0;
  int32_t iDialogId = 0;
  // A packet that ends early changes nothing, since the talk object is set only after the five
  // fields are read.
  if (!kPacket.Pop(kTalkObject) || !kPacket.Pop(kNpc) || !kPacket.Pop(byKind) || !kPacket.Pop(iQuestNo) ||
      !kPacket.Pop(iDialogId))
    return;
  QdQuestMan& kQuestMan = QdQuestMan::Instance();
  kQuestMan.SetTalkObject(kTalkObject);
  const QdQuestInfo* pkQuest = kQuestMan.GetQuest(iQuestNo);
  // Daily quests end here even when the hook is empty, so they never reach the switch. pkQuest is
  // used unchecked inside, so IsDailyType must not answer true for null.
  if (QdQuestInfo::IsDailyType(pkQuest)) {
    const auto& kDaily = QuestSeams::Get().dailyQuestDialog;
    if (kDaily) kDaily(kNpc, byKind, iQuestNo, pkQuest->GetType(), iDialogId);
    return;
  }
  switch (byKind) {
    case kCloseBoardsKind:
      QdQuestManUtil::CloseWindows({L"FRM_QUEST_WANTED", L"FRM_QUEST_WANTED_COMPLETE", L"FRM_VILLAGE_BOARD"});
      [[fallthrough]];
    case 2:
    case 3:
    case 4:
      kQuestMan.CallQuestDialog(kNpc, iQuestNo, iDialogId);
      break;
    case kSelectiveListKind:
      OpenSelectiveList(kNpc);
      break;
    default:
      break;
  }
}
