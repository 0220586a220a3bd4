/*
 * Decodes an item-change packet, finds the pilot, control unit and inventory it names, and applies
 * its events in list order. The events share one ItemChangeContext: they change the inventory and
 * the records at once, and note in its flags and loss map what should happen a single time.
 * FinishItemChange reads those notes after the last event, so ten equipment events lead to one
 * equipment refresh. A refused event list or a failed lookup ends the handling before any event is
 * applied.
 */
#include "client/net/state/ItemChangeHandler.h"

#include <string>

#include "base/text/Stream.h"
#include "base/text/TextConvert.h"
#include "client/net/DispatchLog.h"
#include "client/net/DispatchOutput.h"
#include "client/net/cases/CaseSupport.h"
#include "client/net/ports/IDispatchActor.h"
#include "client/net/ports/IDispatchPilot.h"
#include "client/net/ports/IDispatchRegistry.h"
#include "client/net/ports/IDispatchWorld.h"
#include "client/net/ports/IQuestPort.h"
#include "client/net/ports/ISkillTreePort.h"
#include "client/net/ports/IStateWindowPort.h"
#include "client/net/state/ItemChangeContext.h"
#include "client/net/state/ModifyItem.h"
#include "client/script/ScriptCall.h"
#include "client/script/lwGUID.h"
#include "rules/items/QdInventory.h"
#include "rules/units/QdControlUnit.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_List.h"

namespace {

constexpr int32_t kItemGainMessage = 21;

// These kinds are dropped before their payload is opened and ask for no refresh.
bool IsIgnoredKind(int32_t kind) { return kind == 4 || kind == 6 || kind == 7 || kind == 9; }

bool IsSpecialInventoryKind(int32_t kind) {
  switch (kind) {
    case 25:
    case 35:
    case 36:
    case 37:
    case 38:
    case 51:
    case 52:
    case 55:
      return true;
    default:
      return false;
  }
}

// Each event reads its payload from its own copy.
void ApplyItemChangeEvent(ItemChangeContext& context, const QdItemChangeEvent& event) {
  const int32_t kind = event.GetKind();
  if (IsIgnoredKind(kind)) return;
  Kt::Stream payload(event.kExtra);
  if (IsSpecialInventoryKind(kind)) {
    ApplySpecialInventoryEvent(context, event, payload);
  } else if (!ApplyRecordEvent(context, event, payload)) {
    ApplyInventoryEvent(context, event);
  }
  // Holds for the kinds 1 to 3 whatever came of the event above, even when the inventory path
  // ended early.
  if (kind >= 1 && kind <= 3) context.worldRecheck = true;
}

IDispatchWorld* ItemChangeWorld() {
  IDispatchRegistry* registry = Ports().registry;
  return registry != nullptr ? registry->GetWorld() : nullptr;
}

// The flag is set before the port is tested, so the later skill refresh runs even without a tree.
// The values are reset first so that a skill no longer learned does not keep its node value.
void RefreshSkillNodes(ItemChangeContext& context) {
  ISkillTreePort* tree = Ports().skillTree;
  context.skillTree = true;
  if (tree == nullptr) return;
  tree->ResetNodeValues();
  // Groups are numbered from 1, so the last one is kGroupCount itself.
  for (int group = 1; group <= QdMySkill::kGroupCount; ++group) {
    for (const SLearnedSkill& learned : *context.unit.GetMySkill().GetGroup(group)) {
      tree->SetNodeValue(learned.SkillNo, learned.SkillNo);
    }
  }
}

void RefreshEquipment(ItemChangeContext& context) {
  context.unit.NftChangedAbil(106, 0);
  if (IStateWindowPort* windows = Ports().windows) windows->RefreshCharInfo();
  CallScript("RefreshRepairAlarmUI");
  // Only the local player's change touches the skill tree, since the tree port shows one player's
  // skills.
  if (context.isMine) RefreshSkillNodes(context);
}

// Works on the registry's player unit, not on the unit of the notification. The script runs even
// when there is no tree or player to analyse.
void RefreshSkillTree() {
  IDispatchRegistry* registry = Ports().registry;
  CUnit* player = registry != nullptr ? registry->GetPlayerUnit() : nullptr;
  if (ISkillTreePort* tree = Ports().skillTree; tree != nullptr && player != nullptr) tree->Reanalyse(*player);
  CallScript("UI_SKILLWND_Refresh_All_New");
}

// A quest number of 0 means that no event completed one, and only the causes 3 and 8 announce it.
// An open quest dialog shows the completion itself; otherwise a notice does.
void ShowCompletedQuest(const ItemChangeContext& context) {
  IQuestPort* quest = Ports().quest;
  if (quest == nullptr || context.completedQuest <= 0 || (context.cause != 3 && context.cause != 8)) return;
  if (quest->IsInDialog()) {
    quest->ShowCompleteDialog(context.completedQuest);
  } else {
    quest->ShowCompleteNotice(context.completedQuest);
  }
}

// Walks from the mail window down to the first row of its list. Each step hands a null on to the
// next, so one test at the end covers a closed window, a missing control and an empty list.
void RefreshMailAttachments() {
  XUI::CXUI_Wnd* post = FindOpenWindow(L"SFRM_POST");
  XUI::CXUI_Wnd* frame = post != nullptr ? post->GetControl(L"FRM_POST2") : nullptr;
  auto* list = dynamic_cast<XUI::CXUI_List*>(frame != nullptr ? frame->GetControl(L"LST_INV") : nullptr);
  XUI::tagListItem* first = list != nullptr ? list->FirstItem() : nullptr;
  if (first == nullptr || first->pWnd == nullptr) return;
  // The four attachment slots are named FRM_INVEN0 to FRM_INVEN3; a missing one is passed over.
  for (int i = 0; i < 4; ++i) {
    if (XUI::CXUI_Wnd* slot = first->pWnd->GetControl(L"FRM_INVEN" + std::to_wstring(i))) CallScript("CanAddToMail", slot);
  }
}

void RefreshInventoryWindows(const ItemChangeContext& context) {
  if (context.quickAndMail || context.equipmentChanged) {
    RefreshMailAttachments();
    InvalidateOpenWindow(L"QuickInv");
  }
  InvalidateOpenWindow(L"Inv");
  if (XUI::CXUI_Wnd* safe = FindOpenWindow(L"SFRM_SHARE_SAFE")) {
    int32_t tab = 0;
    safe->CopyCustomDataTo(&tab, sizeof(tab));
    // The window stores the position kind of its tab and the script wants the bag number: 16
    // becomes 4, the same offset that ApplyBagMove uses for the shared safe.
    CallScript("ChangeCashBoxViewGroup", safe, tab - 12);
  }
}

XUI::CXUI_Wnd* CharInfoControl(const wchar_t* id) {
  XUI::CXUI_Wnd* charInfo = FindOpenWindow(L"CharInfo");
  return charInfo != nullptr ? charInfo->GetControl(id) : nullptr;
}

// The control is looked up first, so nothing is recomputed while the character window is closed.
void RefreshOwnCharInfo() {
  XUI::CXUI_Wnd* control = CharInfoControl(L"FRM_CHAR_INFO");
  if (control == nullptr) return;
  if (IStateWindowPort* windows = Ports().windows) windows->UpdateCharInfoView();
  CallScript("ViewEquipIconInitialize", control, 0);
  CallScript("SetCharAbilInfo", control, 0, "L", 0);
  CallScript("SetCharAbilInfo", control, 0, "R", 0);
  control->SetInvalidate(true);
}

void RefreshPetView(const ItemChangeContext& context) {
  CallScript("ViewPetEquip");
  // The script above runs for any pet change, but the panel is filled only for a pet that belongs
  // to the local player.
  if (context.actor == nullptr || !context.actor->IsOwnedByMyPlayer()) return;
  if (XUI::CXUI_Wnd* control = CharInfoControl(L"FRM_PET_INFO")) {
    CallScript("SetPetInfoToUI", control, lwGUID(context.pilot.GetGuid()));
  }
}

// The sound and the message box do not depend on the actor; without one only the particle is
// missing.
void ShowRepair(const ItemChangeContext& context) {
  PlayUISound(L"Item_Repair");
  if (context.actor != nullptr) {
    context.actor->AttachParticle("ef_repair_item", 8386, "char_root", context.actor->GetEffectScale());
  }
  ShowTextMsgBox(1227);
}

// The consumed and the created item of a job-skill creation: the item after
// of the last removal and of the last insertion.
void ShowJobSkillCreation(const ItemChangeContext& context) {
  Kt::GUID consumed;
  Kt::GUID created;
  // Later events overwrite earlier ones. When no event of a kind is present its GUID stays as
  // constructed and is still passed on.
  for (const QdItemChangeEvent& event : context.events) {
    if (event.GetKind() == QdItemChangeEvent::kChanged) consumed = event.GetItemAfter().Guid();
    if (event.GetKind() == QdItemChangeEvent::kInserted) created = event.GetItemAfter().Guid();
  }
  if (context.actor != nullptr) context.actor->ShowJobSkillCreateResult(consumed, created);
}

// Every item the change left in place or brought: the actor shows those a
// crafting request waits for.
void ShowCreatedItems(const ItemChangeContext& context) {
  if (context.actor == nullptr) return;
  for (const QdItemChangeEvent& event : context.events) {
    const int32_t kind = event.GetKind();
    if (kind != QdItemChangeEvent::kChanged && kind != QdItemChangeEvent::kInserted) continue;
    const Kt::GUID& item = event.GetItemAfter().Guid();
    // An event can leave no item behind, and then there is no GUID to report.
    if (item.IsNotNull()) context.actor->OnItemCreated(item);
  }
}

// Falls back to 1 when the button is missing, holds no number or holds one below 1; a stored 5 is
// returned as 5.
int32_t UnsealCount(XUI::CXUI_Wnd* window) {
  XUI::CXUI_Wnd* ok = window->GetControl(L"BTN_OK");
  int32_t count = 0;
  if (ok == nullptr || !ok->CopyCustomDataTo(&count, sizeof(count)) || count <= 0) return 1;
  return count;
}

// The three windows are tested independently, so each one that is open is refreshed.
void RefreshTradeWindows(IStateWindowPort& windows) {
  if (XUI::CXUI_Wnd* unseal = FindOpenWindow(L"FRM_TRADE_UNSEALINGSCROLL")) {
    CallScript("UpdateTradeUnselingScroll", unseal, UnsealCount(unseal));
  }
  if (FindOpenWindow(L"FRM_TRADE_SOULSTONE") != nullptr) CallScript("UpdateSoulStoneTrade");
  if (FindOpenWindow(L"SFRM_ITEM_MIX_CREATOR") != nullptr) windows.RefreshItemMixCreator();
}

// Only one window is refreshed, and the plus upgrade wins when both are open.
void RefreshUpgradeWindows(IStateWindowPort& windows) {
  if (XUI::CXUI_Wnd* plus = FindOpenWindow(L"SFRM_ITEM_PLUS_UPGRADE")) {
    windows.RefreshPlusUpgradeUI(plus);
  } else if (XUI::CXUI_Wnd* rarity = FindOpenWindow(L"SFRM_ITEM_RARITY_UPGRADE")) {
    windows.RefreshRarityUpgradeUI(rarity);
  }
}

// The context is not const because the causes 82 and 86 set the job-skill flag here. An event may
// have set it already, so the flag is tested after the switch and covers both ways. Without the
// window port nothing here runs, including the result of a job-skill creation.
void RefreshByCause(ItemChangeContext& context) {
  IStateWindowPort* windows = Ports().windows;
  if (windows == nullptr) return;
  switch (context.cause) {
    case 6:
      windows->RefreshQuestEffectEvent();
      break;
    case 46:
      RefreshTradeWindows(*windows);
      break;
    case 53:
    case 54:
    case 55:
      RefreshUpgradeWindows(*windows);
      break;
    case 81:
    case 128:
    case 138:
    case 139:
    case 145:
      windows->RefreshItemSkillWnd();
      break;
    case 82:
      context.jobSkill = true;
      break;
    case 86:
      context.jobSkill = true;
      ShowJobSkillCreation(context);
      break;
    case 170:
      windows->RefreshGemStore();
      break;
    case 233:
      if (windows->IsJobSkillWndOpen()) windows->RefreshJobSkillWnd();
      break;
    default:
      break;
  }
  if (context.jobSkill) windows->RefreshJobSkillCreateSlots();
}

// The order matters in places: a refresh may set a flag that a later step reads, and the windows
// are redrawn after the data behind them is renewed.
void FinishItemChange(ItemChangeContext& context) {
  IDispatchWorld* world = ItemChangeWorld();
  if (context.worldRecheck && world != nullptr) world->RefreshActorVisibility();
  // The losses were summed per item, so an item taken from three stacks is reported once with the
  // total. The map's key order puts the lines in order of item number.
  for (const auto& [key, entry] : context.losses) {
    ModifyItem(static_cast<int32_t>(context.cause), entry.kActor, kItemGainMessage, entry.kItem, entry.iCount,
               context.isMine);
  }
  // Must come before the test of skillTree below, because for the local player it sets that flag
  // through RefreshSkillNodes.
  if (context.equipmentChanged) RefreshEquipment(context);
  IQuestPort* quest = Ports().quest;
  if (context.questList && quest != nullptr) quest->RefreshMyQuestList();
  if (context.questMarks && world != nullptr) world->RefreshActorTexts();
  if (context.skillTree) RefreshSkillTree();
  ShowCompletedQuest(context);
  RefreshInventoryWindows(context);
  if (context.isMine) RefreshOwnCharInfo();
  if (context.petView) RefreshPetView(context);
  // A repair shows once, whether an event marked it or the cause 81 stands for it.
  if (context.isMine && (context.repaired || context.cause == 81)) ShowRepair(context);
  if (context.isMine) ShowCreatedItems(context);
  RefreshByCause(context);
}

}  // namespace

// The context keeps references to the pilot, unit, inventory and event list, so it must not
// outlive them; here all are used within one call. The actor and the player are looked up once
// from the pilot and either may be null, so users test them.
ItemChangeContext::ItemChangeContext(uint32_t causeNo, const Kt::GUID& guid, bool mine, IDispatchPilot& pilotRef,
                                     QdControlUnit& unitRef, QdInventory& inventoryRef,
                                     const ItemChangeEventList& eventList)
    : cause(causeNo),
      actorGuid(guid),
      isMine(mine),
      pilot(pilotRef),
      unit(unitRef),
      inventory(inventoryRef),
      actor(pilotRef.GetActor()),
      player(pilotRef.GetPlayer()),
      events(eventList) {}

void Recv_PT_M_C_NFY_ITEM_CHANGE(Kt::Stream& packet) {
  uint32_t cause = 0;
  Kt::GUID actorGuid;
  ItemChangeEventList events;
  packet.Pop(cause);
  packet.Pop(actorGuid);
  if (!ReadItemChangeEvents(packet, events)) {
    DispatchDebugLine("[Recv_PT_M_C_NFY_ITEM_CHANGE] event count refused\n");
    return;
  }
  IDispatchRegistry* registry = Ports().registry;
  if (registry == nullptr) return;
  const bool isMine = registry->IsMyPlayer(actorGuid);
  IDispatchPilot* pilot = registry->FindPilot(actorGuid);
  // The cast gives null both for a missing unit and for one that is not a QdControlUnit, which has
  // no inventory to change here.
  auto* unit = dynamic_cast<QdControlUnit*>(pilot != nullptr ? pilot->GetUnit() : nullptr);
  QdInventory* inventory = unit != nullptr ? unit->GetInven() : nullptr;
  // This one test covers the whole chain: an inventory exists only if the unit and the pilot do,
  // so both can be dereferenced below.
  if (inventory == nullptr) return;
  DispatchDebugLine("[Recv_PT_M_C_NFY_ITEM_CHANGE] Actor:%s EventType Size : %d\n", MB(unit->GetID().str()).c_str(),
                    static_cast<int>(events.size()));
  ItemChangeContext context(cause, actorGuid, isMine, *pilot, *unit, *inventory, events);
  // All events are applied before the finish, which relies on the complete flags and loss sums.
  for (const QdItemChangeEvent& event : events) ApplyItemChangeEvent(context, event);
  FinishItemChange(context);
}
