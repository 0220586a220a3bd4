// The unusual inventory kinds of the item change: rental safes, item
// timers, item colours, slot unlocks and extensions, pet names and pet
// abilities.
#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/text/GUID.h"
#include "base/text/PackedTime.h"
#include "base/text/Stream.h"
#include "base/text/TimeStamp.h"
#include "base/text/vstring.h"
#include "client/net/DispatchOutput.h"
#include "client/net/HandlerNumbers.h"
#include "client/net/cases/CaseSupport.h"
#include "client/net/ports/IDispatchActor.h"
#include "client/net/ports/IDispatchPilot.h"
#include "client/net/ports/IDispatchRegistry.h"
#include "client/net/ports/IPetDefPort.h"
#include "client/net/ports/IStateWindowPort.h"
#include "client/net/state/ItemChangeContext.h"
#include "client/net/state/LocalPlayer.h"
#include "client/net/state/ProcessStateChange.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/QdInventory.h"
#include "rules/items/QdItem_PetInfo.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/units/QdControlUnit.h"
#include "rules/units/SAbilValue.h"
#include "rules/units/SAbilValue64.h"
#include "xui/widgets/CXUI_CheckButton.h"

namespace {

// Applies item-change events that carry more than a plain item, such as a safe's rental end or a
// pet's abilities. ApplySpecialInventoryEvent picks a handler by the event's kind; the handler
// takes its fields off the payload in wire order, changes the inventory or the actor in the shared
// context, then refreshes open windows. Pet abilities take the longest path: they are read into
// one list, then applied to the pet's pilot, or packed into reserved packets when the registry
// finds no pilot.
constexpr uint16_t kAbilChanges = 12419;
constexpr uint16_t kAbilChanges64 = 12441;
// The records of one synthetic ability packet: its count is one byte.
constexpr size_t kRecordsPerPacket = 255;

void ApplyRentalSafe(ItemChangeContext& context, Kt::Stream& payload) {
  uint32_t kind = 0;
  Kt::TimeStamp end;
  payload.Pop(kind);
  payload.Pop(end);
  const uint8_t safe = static_cast<uint8_t>(kind);
  // Asked before the new time is set, as the answer must describe the old state: the safe window
  // is refreshed only if CheckRentalSafe did not return 0 beforehand, so extending a usable safe
  // redraws nothing here.
  const bool usable = context.inventory.CheckRentalSafe(safe) == 0;
  context.inventory.SetRentalTime(safe, end);
  IStateWindowPort* windows = Ports().windows;
  if (!usable && windows != nullptr) windows->RefreshInvSafeWnd();
}

void ApplyItemTimer(ItemChangeContext& context, Kt::Stream& payload) {
  Kt::GUID item;
  uint8_t unused = 0;
  Kt::TimeStamp time;
  payload.Pop(item);
  payload.Pop(unused);
  payload.Pop(time);
  // Drops the entry the item may already have before the new time goes in, so an item sent twice
  // ends with the second time.
  context.inventory.RemoveUnbindItem(item);
  context.inventory.AddUnbindItem(item, Kt::PackedTime(time));
}

void RemoveItemTimer(ItemChangeContext& context, Kt::Stream& payload) {
  Kt::GUID item;
  payload.Pop(item);
  context.inventory.RemoveUnbindItem(item);
}

bool HasSubPlayerClass(int32_t classNo) { return classNo == 52 || classNo == 54 || classNo == 56 || classNo == 58; }

void ApplyItemColor(ItemChangeContext& context, Kt::Stream& payload) {
  if (context.actor == nullptr) return;
  uint32_t mode = 0;
  uint32_t value = 0;
  payload.Pop(mode);
  payload.Pop(value);
  // Any mode other than 0 takes the value as an item to equip and leaves the colours alone.
  if (mode != 0) return context.actor->EquipItemProc(static_cast<int32_t>(value), true, false, 2);
  context.actor->SetItemColor(2, static_cast<int32_t>(value), true);
  if (!HasSubPlayerClass(context.pilot.GetAbil(2)) && !context.unit.IsUnitType(UT_SUB_PLAYER)) return;
  if (IDispatchActor* sub = context.actor->GetSubPlayerActor()) sub->SetItemColor(2, static_cast<int32_t>(value), true);
}

bool IsShownInventoryGroup(uint32_t kind) {
  return FindOpenWindow(L"Inv") != nullptr && CallScriptInt("GetInvViewGroup") == static_cast<int32_t>(kind);
}

void ReselectSafeBag(uint32_t kind) {
  XUI::CXUI_Wnd* safe = FindOpenWindow(L"SFRM_INV_SAFE");
  if (safe == nullptr) return;
  // Kind 5 is bag 0 and kinds 12 to 14 are bags 1 to 3, so kind 13 looks for CBTN_BAG2. The caller
  // lets no other kind through.
  const int32_t bag = kind == 5 ? 0 : static_cast<int32_t>(kind) - 11;
  auto* button = dynamic_cast<XUI::CXUI_CheckButton*>(safe->GetControl(L"CBTN_BAG" + std::to_wstring(bag)));
  // Only the bag whose button is checked is redrawn; a change to a bag not on view leaves the
  // window as it is.
  if (button != nullptr && button->GetCheckState()) CallScript("ChangeCashBoxViewGroup", safe, button->BuildIndex());
}

// Unlocked (38) or extended (55) slots; a refused change changes nothing,
// and its message still shows.
void ApplySlotChange(ItemChangeContext& context, const QdItemChangeEvent& event, Kt::Stream& payload) {
  if (!context.isMine) return;
  uint32_t kind = 0;
  uint8_t count = 0;
  payload.Pop(kind);
  payload.Pop(count);
  const uint8_t type = static_cast<uint8_t>(kind);
  const bool extend = event.GetKind() == 55;
  if (extend) {
    context.inventory.ExtendSlots(type, count);
  } else {
    context.inventory.RestoreReducedSlots(type, count);
  }
  // Kinds 1 to 4 get the message for both events, but the view is resized only if that group is on
  // show. Kind 3 under event 55 extends type 3, shows 406105, then sets view size 3 and asks for
  // the wearable update.
  if (kind >= 1 && kind <= 4) {
    ShowTextMsgBox(406105);
    if (!IsShownInventoryGroup(kind)) return;
    CallScript("SetInvViewSize", static_cast<int32_t>(kind));
    if (extend) CallScript("SetReqInvWearableUpdate", 1);
  } else if (extend && (kind == 5 || (kind >= 12 && kind <= 14))) {
    ShowTextMsgBox(406105);
    ReselectSafeBag(kind);
  }
}

void ApplyPetRename(ItemChangeContext& context, const QdItemChangeEvent& event) {
  const QdItemWrapper& after = event.GetItemAfter();
  // The inventory takes the renamed item first, so it is up to date even when the pet has no actor
  // and the function stops below.
  context.inventory.ApplyItem(after.Pos(), &after);
  IDispatchRegistry* registry = Ports().registry;
  IDispatchActor* petActor = registry != nullptr ? registry->FindActor(after.Guid()) : nullptr;
  QdItem_PetInfo* info = nullptr;
  if (petActor == nullptr || !after.GetExtInfo(info)) return;
  if (IDispatchPilot* petPilot = petActor->GetPilot()) petPilot->SetName(info->GetName());
  petActor->UpdateName(std::wstring());
  if (!petActor->IsUnderMyControl()) return;
  XUI::CXUI_Wnd* charInfo = FindOpenWindow(L"CharInfo");
  XUI::CXUI_Wnd* petPanel = charInfo != nullptr ? charInfo->GetControl(L"FRM_PET_INFO") : nullptr;
  if (petPanel == nullptr || !petPanel->VVisibleFlag()) return;
  if (XUI::CXUI_Wnd* name = petPanel->GetControl(L"SFRM_NAME_SHADOW")) name->VSetText(info->GetName());
}

bool ReadPetAbils(Kt::Stream& payload, std::vector<SAbilValue64>& abils) {
  uint32_t count = 0;
  // PopCount is given the wire size of one record, 2 + 8 = 10 bytes. When it refuses the count the
  // list stays empty for ApplyPetAbilEvent, which still applies the item itself.
  if (!payload.PopCount(count, sizeof(uint16_t) + sizeof(int64_t))) return false;
  abils.resize(count);
  for (SAbilValue64& abil : abils) {
    uint16_t type = 0;
    int64_t value = 0;
    payload.Pop(type);
    payload.Pop(value);
    abil.Set(type, value);
  }
  return true;
}

// The pet skill a timed value names, as a warning; false when none.
bool ShowPetSkillChange(CUnit& pet, const SAbilValue64& abil) {
  IPetDefPort* pets = Ports().petDefs;
  const uint32_t value = static_cast<uint32_t>(abil.i64Value);
  const int32_t skillNo = pets != nullptr ? pets->GetPetSkillByValue(pet, value) : 0;
  const CSkillDef* def = skillNo != 0 ? Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr().GetDef(skillNo) : nullptr;
  std::wstring name;
  if (def == nullptr || !Kt::TSingleton<CTableDataManager>::Instance().GetDefString(def->GetNameNo(), name)) return false;
  // The low 25 bits decide: all set gives text 188, anything else 187. 0x3FFFFFF masks to
  // 0x1FFFFFF and gives 188, while 0x1FFFFFE gives 187.
  std::wstring text = TTW((value & 0x1FFFFFF) == 0x1FFFFFF ? 188 : 187);
  ReplaceAll(text, L"#NAME#", Kt::vstring(name));
  AddWarnData(text, 0, false);
  return true;
}

// Sends the changes three ways by type: experience keeps its 64 bits, types 3010 to 3019 become a
// skill warning if the unit is a pet, and the rest are cut to 32 bits for the ordinary state
// change.
void ApplyPetAbils(IDispatchPilot& pet, const std::vector<SAbilValue64>& abils) {
  CUnit* petUnit = pet.GetUnit();
  bool skillShown = false;
  for (const SAbilValue64& abil : abils) {
    if (abil.wType == kExperienceAbil) {
      Process_State_Change64(&pet, abil);
    } else if (abil.wType >= 3010 && abil.wType <= 3019) {
      // The call stands left of the ||: the other way round, a true skillShown would skip it and
      // the warnings of later skills would be lost.
      if (petUnit != nullptr && petUnit->IsUnitType(UT_PET)) skillShown = ShowPetSkillChange(*petUnit, abil) || skillShown;
    } else {
      Process_State_Change(pet, 1, SAbilValue(abil.wType, static_cast<int32_t>(abil.i64Value)));
    }
  }
  XUI::CXUI_Wnd* charInfo = FindOpenWindow(L"CharInfo");
  XUI::CXUI_Wnd* petPanel = charInfo != nullptr ? charInfo->GetControl(L"FRM_PET_INFO") : nullptr;
  if (skillShown && petPanel != nullptr) CallScript("UI_RefreshPetSkillUI", petPanel);
  CallScript("DrawTextToPetState", static_cast<XUI::CXUI_Wnd*>(nullptr));
}

// Packets of at most 255 records, each with its count in its place.
template <typename Record, typename MakeRecord>
void BufferAbilPackets(const Kt::GUID& pet, uint16_t type, bool withFlag, const std::vector<SAbilValue64>& abils,
                       MakeRecord make) {
  IDispatchRegistry* registry = Ports().registry;
  if (registry == nullptr) return;
  for (size_t first = 0; first < abils.size(); first += kRecordsPerPacket) {
    // Caps the count so that it fits its byte: 600 changes make packets of 255, 255 and 90. An
    // empty list never enters the loop and buffers nothing.
    const size_t count = std::min(kRecordsPerPacket, abils.size() - first);
    Kt::Stream packet(type);
    packet.Push(pet);
    if (withFlag) packet.Push(uint8_t{1});
    packet.Push(static_cast<uint8_t>(count));
    for (size_t i = first; i < first + count; ++i) packet.Push(make(abils[i]));
    registry->BufferReservedPilotPacket(pet, packet, type);
  }
}

// A pet that is not in the world gets its changes when its pilot is made.
void BufferPetAbils(const Kt::GUID& pet, const std::vector<SAbilValue64>& abils) {
  std::vector<SAbilValue64> plain;
  std::vector<SAbilValue64> experience;
  // Split because the two packet types hold different records; the order within each list is kept.
  // Types 3010 to 3019 go with the plain ones.
  for (const SAbilValue64& abil : abils) (abil.wType == kExperienceAbil ? experience : plain).push_back(abil);
  BufferAbilPackets<SAbilValue>(pet, kAbilChanges, true, plain, [](const SAbilValue64& abil) {
    return SAbilValue(abil.wType, static_cast<int32_t>(abil.i64Value));
  });
  BufferAbilPackets<SAbilValue64>(pet, kAbilChanges64, false, experience, [](const SAbilValue64& abil) { return abil; });
}

void ApplyPetAbilEvent(ItemChangeContext& context, const QdItemChangeEvent& event, Kt::Stream& payload) {
  std::vector<SAbilValue64> abils;
  ReadPetAbils(payload, abils);
  const QdItemWrapper& after = event.GetItemAfter();
  context.inventory.ApplyItem(after.Pos(), &after);
  if (after.Pos() != QdInventory::kPetSlot) return;
  IDispatchRegistry* registry = Ports().registry;
  if (registry == nullptr) return;
  IDispatchPilot* pet = registry->FindPilot(after.Guid());
  if (pet == nullptr) return BufferPetAbils(after.Guid(), abils);
  CUnit* player = registry->GetPlayerUnit();
  // A pilot that exists but is not the player's active pet gets no change; only a missing pilot
  // leads to buffering.
  if (player != nullptr && ActivePetGuid(*player) == after.Guid()) ApplyPetAbils(*pet, abils);
}

}  // namespace

// Routes one event by kind and leaves the payload unread for a kind it does not know. Kinds 38 and
// 55 share a handler that tells them apart again, and kind 51 needs only the event's own item.
void ApplySpecialInventoryEvent(ItemChangeContext& context, const QdItemChangeEvent& event, Kt::Stream& payload) {
  switch (event.GetKind()) {
    case 25:
      return ApplyRentalSafe(context, payload);
    case 35:
      return ApplyItemTimer(context, payload);
    case 36:
      return RemoveItemTimer(context, payload);
    case 37:
      return ApplyItemColor(context, payload);
    case 38:
    case 55:
      return ApplySlotChange(context, event, payload);
    case 51:
      return ApplyPetRename(context, event);
    case 52:
      return ApplyPetAbilEvent(context, event, payload);
    default:
      return;
  }
}
