// The quest events of the item change: a quest's state, counters, end,
// the daily flags and clear counts, for the local player.
#include <map>
#include <string>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "base/text/vstring.h"
#include "client/net/DispatchOutput.h"
#include "client/net/cases/CaseSupport.h"
#include "client/net/ports/IDispatchActor.h"
#include "client/net/ports/IDispatchPlayer.h"
#include "client/net/ports/IDispatchRegistry.h"
#include "client/net/ports/IDispatchReport.h"
#include "client/net/ports/IDispatchWorld.h"
#include "client/net/ports/IQuestPort.h"
#include "client/net/ports/SChatLog.h"
#include "client/net/state/ItemChangeContext.h"
#include "client/script/ServerTimeSequence.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/QdInventory.h"
#include "rules/quest/QdQuestInfo.h"
#include "rules/quest/QuestTable.h"
#include "rules/quest/tagUserQuestState.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/units/QdControlUnit.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

// Brings the quest port, the quest buttons and the local player's records in line after a quest
// event. ApplyQuestEvent is the way in: it copies the daily flags and the quest's progress, lets
// the player object take the event in, acts on the kind, and last compares the progress with the
// copy. The copies must come before UpdateQuestResult, or there would be no old state to compare
// with. List, mark and completion changes are only noted in the shared context.
constexpr int32_t kRandomQuest = 10;
constexpr int32_t kTacticsQuest = 11;
constexpr int32_t kWantedQuest = 13;
constexpr int32_t kQuestItemQuest = 14;
constexpr int32_t kQuestItemUse = 140;
constexpr uint16_t kQuestItemRequest = 12422;

// Needs an actor; ApplyQuestEvent returns early without one, so no check is made here.
void PlayQuestSound(const ItemChangeContext& context, const char* sound) {
  context.actor->AttachToSound(sound, 0.0f, 80.0f, 180.0f);
}

void RefreshVisibility() {
  IDispatchRegistry* registry = Ports().registry;
  if (IDispatchWorld* world = registry != nullptr ? registry->GetWorld() : nullptr) world->RefreshActorVisibility();
}

// The daily random and tactics buttons of a quest type, with the flag.
void CallQuestButton(int32_t questType, int32_t flag) {
  if (questType == kRandomQuest) CallScript("CallRandomQuestBtn", flag);
  if (questType == kTacticsQuest) CallScript("CallRandomTacticsQuestBtn", flag);
}

// An unknown quest gives type 0, which matches none of the quest type constants above.
int32_t QuestTypeOf(IQuestPort& quest, int32_t questNo) {
  const QdQuestInfo* info = quest.GetQuest(questNo);
  return info != nullptr ? info->GetType() : 0;
}

// The first consumable of the quest's use type whose use value is the quest.
void UseQuestItem(const ItemChangeContext& context, int32_t questNo) {
  std::map<int32_t, QdItemWrapper> items;
  if (context.inventory.GetItemMap(2, items, true) != 0) return;
  const CItemDefMgr& defs = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr();
  // The map runs in ascending key order, so with several fitting items the one with the lowest key
  // is used, and the return sends just one request.
  for (const auto& [itemNo, item] : items) {
    const CItemDef* def = defs.GetDef(itemNo);
    if (def == nullptr || def->GetAbil(5019) != kQuestItemUse || def->GetAbil(5020) != questNo) continue;
    Kt::Stream request(kQuestItemRequest);
    request.Push(item.Pos());
    request.Push(ServerTimeSequence::Next(true));
    SendToServer(request);
    return;
  }
}

void AcceptQuest(ItemChangeContext& context, IQuestPort& quest, int32_t questNo) {
  std::wstring text = TTW(19995);
  int32_t titleNo = 0;
  const bool known = quest.GetQuestTitleNo(questNo, titleNo);
  // A quest without a title puts an empty text in place of the marker, so #TITLE# itself does not
  // reach the chat.
  ReplaceAll(text, L"#TITLE#", Kt::vstring(known ? TTW(titleNo) : std::wstring()));
  AddChatLine(11, text, ChatLineFlags{true, 0, true, false, false});
  if (!quest.AddNewQuest(questNo)) AddChatLineTT(450268, SChatLog(12));
  quest.AddTrackedQuest(questNo);
  PlayQuestSound(context, "QUEST_Accept");
  // The quest is tracked and its sound played even if the port does not know it; only the event,
  // the button and the item use need its data.
  if (quest.GetQuest(questNo) == nullptr) return;
  const int32_t eventNo = quest.GetAcceptEventNo(questNo);
  if (eventNo != -1) quest.SetPendingEvent(eventNo);
  const int32_t type = QuestTypeOf(quest, questNo);
  CallQuestButton(type, 0);
  if (type == kQuestItemQuest) UseQuestItem(context, questNo);
}

void ApplyQuestState(ItemChangeContext& context, IQuestPort& quest, int32_t questNo, Kt::Stream& payload) {
  uint32_t state = 0;
  payload.Pop(state);
  // Set before the switch, so a state without a case still marks list and marks as changed, and
  // still refreshes the visibility at the end.
  context.questList = true;
  context.questMarks = true;
  switch (state) {
    case 1:
      AcceptQuest(context, quest, questNo);
      break;
    case 255:
      quest.RemoveNewQuest(questNo);
      quest.RemoveTrackedQuest(questNo);
      PlayQuestSound(context, "QUEST_Complete2");
      context.completedQuest = questNo;
      break;
    case 0:
      quest.RemoveTrackedQuest(questNo);
      PlayQuestSound(context, "QUEST_Drop");
      quest.RemoveNewQuest(questNo);
      CallQuestButton(QuestTypeOf(quest, questNo), 0);
      break;
    case 4:
      PlayQuestSound(context, "QUEST_Failed");
      break;
    case 240: {
      PlayQuestSound(context, "QUEST_Complete1");
      const int32_t type = QuestTypeOf(quest, questNo);
      CallQuestButton(type, 0);
      // ApplyQuestEvent has already called this button with 0, so for a quest of type 13 the 1
      // given here is the final word.
      if (type == kWantedQuest) CallScript("CallWantedQuestBtn", 1);
      break;
    }
    default:
      break;
  }
  RefreshVisibility();
}

void OfferRandomQuest(const char* button, const char* window, const char* canRun) {
  // With the window already open, the button call and the canRun check are skipped; otherwise the
  // button comes first and the window follows only if canRun agrees.
  if (FindOpenWindow(L"FRM_RANDOM_QUEST") != nullptr) return CallScript(window, 1);
  CallScript(button, 1);
  if (CallScriptBool(canRun)) CallScript(window, 1);
}

void ApplyQuestEnd(IQuestPort& quest, int32_t questNo, Kt::Stream& payload) {
  uint32_t value = 0;
  payload.Pop(value);
  // A value of 0 takes the quest out of the history and ends here, without offering a quest or
  // refreshing timers and visibility.
  if (value == 0) return quest.RemoveQuestHistory(questNo);
  int32_t type = 0;
  questtable::FindQuestType(&Kt::TSingleton<CTableDataManager>::Instance().Table<74>(), questNo, type);
  if (type == kRandomQuest) OfferRandomQuest("CallRandomQuestBtn", "CallRandomQuestUI", "IsCanRunRandomQuest");
  if (type == kTacticsQuest) {
    OfferRandomQuest("CallRandomTacticsQuestBtn", "CallRandomTacticsQuestUI", "IsCanRunTacticsRandomQuest");
  }
  quest.RefreshQuestTimers(true);
  RefreshVisibility();
}

void CompareDailyFlag(uint8_t before, uint8_t after, const char* button, const wchar_t* window, bool sameCause) {
  // A flag going from 0 to 1, or from 1 to 2, calls the button; from 1 to 0 closes the window; an
  // unchanged flag calls the button only when sameCause is set.
  if (before != after && after != 0) {
    CallScript(button, 1);
  } else if (before != after) {
    XUI::CXUI_Manager::Instance().Close(window);
  } else if (sameCause) {
    CallScript(button, 1);
  }
}

void ApplyDailyFlags(const ItemChangeContext& context, const SPlayerQuestFlags& before) {
  const SPlayerQuestFlags after = context.player->GetQuestFlags();
  CompareDailyFlag(before.byRandom, after.byRandom, "CallRandomQuestBtn", L"BTN_DAILY_RANDOM_QUEST",
                   context.cause == 10);
  CompareDailyFlag(before.byTacticsRandom, after.byTacticsRandom, "CallRandomTacticsQuestBtn",
                   L"BTN_DAILY_TACTICS_RANDOM_QUEST", context.cause == 11);
  if (before.byWanted != after.byWanted && after.byWanted != 0) CallScript("CallWantedQuestUI", 1);
  if (before.byWanted != after.byWanted && after.byWanted == 0) XUI::CXUI_Manager::Instance().Close(L"BTN_WANTED_QUEST");
}

tagUserQuestState ProgressOf(IDispatchPlayer& player, int32_t questNo) {
  tagUserQuestState progress;
  // Progress is looked up by the low 16 bits of the number: 0x10005 reads the progress of 5.
  player.GetQuestProgress(questNo & 0xFFFF, progress);
  return progress;
}

}  // namespace

void ApplyQuestEvent(ItemChangeContext& context, const QdItemChangeEvent& event, Kt::Stream& payload) {
  IQuestPort* quest = Ports().quest;
  if (!context.isMine || context.player == nullptr || context.actor == nullptr || quest == nullptr) return;
  uint32_t popped = 0;
  // The quest number heads the payload for every kind that comes here; the state and end handlers
  // read on from there, so it must be popped first.
  payload.Pop(popped);
  const int32_t questNo = static_cast<int32_t>(popped);
  const SPlayerQuestFlags flags = context.player->GetQuestFlags();
  const tagUserQuestState before = ProgressOf(*context.player, questNo);
  context.player->UpdateQuestResult(event.GetKind(), event.kExtra);
  CallScript("CallWantedQuestBtn", 0);
  switch (event.GetKind()) {
    case 10:
      ApplyQuestState(context, *quest, questNo, payload);
      break;
    case 11:
      context.questList = true;
      context.questMarks = true;
      break;
    case 12:
      ApplyQuestEnd(*quest, questNo, payload);
      break;
    case 70:
      ApplyDailyFlags(context, flags);
      break;
    default:
      break;
  }
  // Progress is read again after the update; a kind without a case, such as 86, still gets this
  // comparison.
  quest->CompareProgress(before, ProgressOf(*context.player, questNo));
}
