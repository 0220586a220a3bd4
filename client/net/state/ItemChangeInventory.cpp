// The item-change events that change the inventory itself: the body (house,
// equipment and counted paths and their common tail) and the special kinds.
#include <string>

#include "base/memory/TSingleton.h"
#include "base/text/PackedTime.h"
#include "base/text/Stream.h"
#include "base/text/TextConvert.h"
#include "base/text/TimeStamp.h"
#include "base/text/vstring.h"
#include "client/net/DispatchLog.h"
#include "client/net/DispatchOutput.h"
#include "client/net/DispatchText.h"
#include "client/net/HandlerNumbers.h"
#include "client/net/cases/CaseSupport.h"
#include "client/net/ports/IDispatchActor.h"
#include "client/net/ports/IDispatchHome.h"
#include "client/net/ports/IDispatchHouse.h"
#include "client/net/ports/IDispatchPet.h"
#include "client/net/ports/IDispatchPilot.h"
#include "client/net/ports/IDispatchPlayer.h"
#include "client/net/ports/IDispatchRegistry.h"
#include "client/net/ports/IDispatchWorld.h"
#include "client/net/ports/IStateWindowPort.h"
#include "client/net/state/ItemChangeContext.h"
#include "client/net/state/LocalPlayer.h"
#include "client/net/state/ModifyItem.h"
#include "client/net/state/ServerTime.h"
#include "client/script/ScriptCall.h"
#include "client/script/lwGUID.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/ItemExtendRecords.h"
#include "rules/items/QdInventory.h"
#include "rules/items/QdItem_PetInfo.h"
#include "rules/items/QdQuickInventory.h"
#include "rules/units/QdControlUnit.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

constexpr uint8_t kHouseKind = 8;
constexpr uint8_t kEventFired = 32;

// The two position kinds whose items are worn by the actor. They send an event down the equipment
// path, and when an item leaves such a place they tell that it must be taken off.
bool IsWornKind(uint8_t kind) { return kind == 7 || kind == 11; }

// Gives null for a number without a definition, which is why the callers test the result.
const CItemDef* ItemDefOf(int32_t itemNo) {
  return Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().GetDef(itemNo);
}

// All flags tested here lie in the low 32 bits; higher bits are cut off.
uint32_t LowFlags(const QdItemChangeEvent& event) { return static_cast<uint32_t>(event.GetFlags()); }

// Takes the cause separately so that a repair can be reported as cause 81 whatever cause the
// notification carries.
void TellItemAs(const ItemChangeContext& context, int32_t cause, int32_t kind, const QdBase_Item& item,
                int32_t difference) {
  ModifyItem(cause, context.actorGuid, kind, item, difference, context.isMine);
}

void TellItem(const ItemChangeContext& context, int32_t kind, const QdBase_Item& item, int32_t difference) {
  TellItemAs(context, static_cast<int32_t>(context.cause), kind, item, difference);
}

void CallSafeAdditionIfNeeded(const QdBase_Item& item) {
  const CItemDef* def = ItemDefOf(item.ItemNo());
  if (def != nullptr && def->GetAbil(12110) > 0) CallScript("CallSafeAdditionUI", "SFRM_ADDITIONAL_INV", 1);
}

// The change is told from which of the two items is empty: filled before and empty after is a
// removal, the reverse is a placement. Inside a house it goes to the home's furniture, in the
// house town to the exterior of the house found by the unit's GUID. On any other ground nothing is
// shown.
void ApplyHouseEvent(const ItemChangeContext& context, const QdItemChangeEvent& event) {
  IDispatchRegistry* registry = Ports().registry;
  IDispatchWorld* world = registry != nullptr ? registry->GetWorld() : nullptr;
  if (world == nullptr) return;
  const QdItemWrapper& after = event.GetItemAfter();
  const QdItemWrapper& before = event.GetItemBefore();
  IDispatchHome* home = world->GetHome();
  if (registry->IsGroundAttr(kHouseInteriorGround) && home != nullptr) {
    // With flag 0x800 set the removal is not shown, and the next branch does not match either
    // because the item after is empty. An item replaced by another matches neither branch.
    if (after.IsEmpty() && !before.IsEmpty() && (LowFlags(event) & 0x800) == 0) {
      home->RemoveFurniture(before.Guid(), before.ItemNo());
    } else if (!after.IsEmpty() && before.IsEmpty()) {
      home->PlaceFurniture(after.Guid());
      XUI::CXUI_Manager::Instance().Close(L"FRM_MYHOME_EDIT_MODE");
    }
  } else if (registry->IsGroundAttr(kHouseTownGround)) {
    IDispatchHouse* house = world->FindHouse(context.actorGuid);
    if (house == nullptr) return;
    // Unlike the furniture above, an exterior item is updated whether or not the slot was filled
    // before.
    if (!after.IsEmpty()) {
      house->UpdateExteriorItem(after.Guid());
    } else if (!before.IsEmpty()) {
      house->RemoveExteriorItem(before);
    }
  }
}

// The tests run in order: the player's GUID is compared only after the registry has filled it in.
// A failed lookup therefore answers false instead of comparing with an unset GUID.
bool IsMyPetUnit(const ItemChangeContext& context) {
  IDispatchRegistry* registry = Ports().registry;
  Kt::GUID player;
  return context.unit.IsUnitType(UT_PET) && registry != nullptr && registry->GetPlayerPilotGuid(player) &&
         context.unit.GetCaller() == player;
}

// The sounds and the pet view of a local change of equipment.
void NoteOwnEquipment(ItemChangeContext& context, const char* sound) {
  PlayUISound(UNI(sound));
  if (context.unit.IsUnitType(UT_PET)) context.petView = true;
}

// The pet state is refreshed for whatever pet was equipped. The name, the info panel and the
// additional window follow only when it is the player's active pet, so another pet's data does not
// land in that panel.
void ShowEquippedPet(ItemChangeContext& context, const QdItemWrapper& pet, const QdItem_PetInfo& info) {
  IStateWindowPort* windows = Ports().windows;
  if (windows == nullptr) return;
  if (context.isMine) windows->RefreshPetInfoWnd(pet);
  windows->RefreshPetState(info.GetClassKey().iClass, info.GetClassKey().nLv);
  IDispatchRegistry* registry = Ports().registry;
  CUnit* player = registry != nullptr ? registry->GetPlayerUnit() : nullptr;
  if (player != nullptr && ActivePetGuid(*player) == pet.Guid()) {
    windows->SetPetName(pet.Guid(), info.GetName());
    XUI::CXUI_Wnd* charInfo = FindOpenWindow(L"CharInfo");
    if (XUI::CXUI_Wnd* control = charInfo != nullptr ? charInfo->GetControl(L"FRM_PET_INFO") : nullptr) {
      windows->FillPetInfoPanel(control, pet.Guid());
    }
    CallScript("CallSafeAdditionUI", "SFRM_ADDITIONAL_INV", 1);
  }
  InvalidateOpenWindow(L"QuickInv");
}

// Equipping by position, a repair, or taking off; answers whether the
// actor's equipment changed.
bool ApplyEquipment(ItemChangeContext& context, const QdItemChangeEvent& event, QdItem_PetInfo*& petInfo) {
  // The actor is dereferenced without a test, so the caller must have ruled out null, as
  // ApplyInventoryEvent does.
  IDispatchActor& actor = *context.actor;
  const QdItemWrapper& after = event.GetItemAfter();
  const QdItemWrapper& before = event.GetItemBefore();
  const uint32_t flags = LowFlags(event);
  // The local player's pet counts as own here even though the notification's unit is not the
  // player.
  const bool own = actor.IsMyActor() || IsMyPetUnit(context);
  bool changed = false;
  if (after.ItemNo() != 0) {
    // Equipping comes before repair: an event with both 0x4 and 0x40000 equips and is not reported
    // as repaired.
    if ((flags & (0x4 | 0x8)) != 0) {
      DispatchDebugLine("[Recv_PT_M_C_NFY_ITEM_CHANGE] EquipItemByPos SItemPos : %d\n", after.Pos().y);
      actor.EquipItemByPos(after.Pos().x, after.Pos().y, true);
      if (own) {
        NoteOwnEquipment(context, "Com_Item_Equipment");
        // Filled only for own units. For others the pointer stays null, and ApplyEquipmentEvent
        // then shows no pet.
        after.GetExtInfo(petInfo);
      }
      changed = true;
      TellItem(context, 26, after, 1);
    } else if ((flags & 0x40000) != 0) {
      TellItemAs(context, 81, 24, after, 1);
      context.repaired = true;
    }
    CallSafeAdditionIfNeeded(after);
    // Still false after a repair, so the name is not updated, although the caller marks the
    // equipment as changed either way.
    return changed;
  }
  // The item did not just move off the body but left the inventory too. It is then reported twice
  // below, as taken off and as a loss of 1.
  const bool takenOut = (flags & 0x10) != 0 && event.GetKind() == 3;
  if ((flags & (0x2 | 0x4)) != 0 || takenOut) {
    DispatchDebugLine("[Recv_PT_M_C_NFY_ITEM_CHANGE] UnequipItem SItemPos : %d\n", after.Pos().y);
    // Uses the item before the change, as the one after has no item number on this path.
    actor.UnequipItem(before.Pos().x, before.Pos().y, before.ItemNo(), 2, false, true);
    changed = true;
    if (own) NoteOwnEquipment(context, "Com_Item_TakeOff");
    // An item whose time of use ran out is reported as kind 0 instead of as an ordinary taking
    // off.
    TellItem(context, before.IsUseTimeOver() ? 0 : 27, before, 1);
    if (takenOut) TellItem(context, 21, before, -1);
  }
  CallSafeAdditionIfNeeded(before);
  return changed;
}

void ApplyEquipmentEvent(ItemChangeContext& context, const QdItemChangeEvent& event) {
  QdItem_PetInfo* petInfo = nullptr;
  if (ApplyEquipment(context, event, petInfo)) context.actor->UpdateName(std::wstring());
  const QdItemWrapper& after = event.GetItemAfter();
  // An item taken off leaves no definition in the new state, so the slot is then read from the
  // item before.
  const SItemPos& slotPos = ItemDefOf(after.ItemNo()) != nullptr ? after.Pos() : event.GetItemBefore().Pos();
  // Slot 6 of a worn kind changes the look of the actor, which is rebuilt in addition to the
  // equipping itself.
  if (slotPos.y == 6 && IsWornKind(slotPos.x)) context.actor->RefreshAppearance(true);
  context.equipmentChanged = true;
  if (petInfo != nullptr) ShowEquippedPet(context, after, *petInfo);
}

// Reduces a difference to its direction: 5 gives 1, -3 gives -1 and 0 stays 0.
int32_t SignOf(int32_t value) { return value > 0 ? 1 : value < 0 ? -1 : 0; }

XUI::CXUI_Wnd* InventoryTabButton(uint8_t kind) {
  static const wchar_t* const kTabs[][2] = {{L"SFRM_EQUIP_BG", L"CBTN_EQUIP"},
                                            {L"SFRM_CONSUM_BG", L"CBTN_CONSUM"},
                                            {L"SFRM_ETC_BG", L"CBTN_ETC"},
                                            {L"SFRM_CASH_BG", L"CBTN_CASH"}};
  XUI::CXUI_Wnd* inventory = FindOpenWindow(L"Inv");
  XUI::CXUI_Wnd* title = inventory != nullptr ? inventory->GetControl(L"SFRM_TITLE") : nullptr;
  // The kinds 1 to 4 select the rows 0 to 3, so kind 3 finds CBTN_ETC. The range is checked before
  // the table is indexed.
  if (title == nullptr || kind < 1 || kind > 4) return nullptr;
  XUI::CXUI_Wnd* background = title->GetControl(kTabs[kind - 1][0]);
  return background != nullptr ? background->GetControl(kTabs[kind - 1][1]) : nullptr;
}

void SelectInventoryTab(const ItemChangeContext& context, uint8_t kind) {
  XUI::CXUI_Wnd* inventory = FindOpenWindow(L"Inv");
  if (!context.isMine || inventory == nullptr || inventory->GetControl(L"SFRM_TITLE") == nullptr) return;
  // A kind outside 1 to 4 still reaches the script, with a null button.
  CallScript("PreChangeInvViewGroup", static_cast<int32_t>(kind), InventoryTabButton(kind));
}

// Acts as if the bag's button had been used, so the window switches by its own event handling.
// With the window closed or the button missing nothing happens.
void FireSafeBag(const wchar_t* safeId, int32_t bag) {
  XUI::CXUI_Wnd* safe = FindOpenWindow(safeId);
  XUI::CXUI_Wnd* button = safe != nullptr ? safe->GetControl(L"CBTN_BAG" + std::to_wstring(bag)) : nullptr;
  if (button != nullptr) button->FireEvent(kEventFired);
}

void ApplyBagMove(ItemChangeContext& context, const QdItemWrapper& after) {
  context.quickAndMail = true;
  const uint8_t kind = after.Pos().x;
  SelectInventoryTab(context, kind);
  // The position kind gives the bag to show: 5 is bag 0 of the safe, 12 to 14 are its bags 1 to 3,
  // and 16 to 19 are bags 4 to 7 of the shared safe. A move to 13 therefore fires CBTN_BAG2.
  if (kind == 5) FireSafeBag(L"SFRM_INV_SAFE", 0);
  if (kind >= 12 && kind <= 14) FireSafeBag(L"SFRM_INV_SAFE", kind - 11);
  if (kind >= 16 && kind <= 19) FireSafeBag(L"SFRM_SHARE_SAFE", kind - 12);
}

void ApplyItemUse(ItemChangeContext& context, const QdBase_Item& item, const CItemDef& def, int32_t difference) {
  TellItem(context, 22, item, difference);
  context.quickAndMail = true;
  // The use is reported for any unit, but its effects on windows and cooldowns are for the local
  // player alone.
  if (!context.isMine) return;
  const int32_t useValue = def.GetAbil(5020);
  // Ability 5019 selects the effect and 5020 gives its amount, which only the cooldown cases use.
  switch (def.GetAbil(5019)) {
    case 54:
      return CallScript("CallOpenMarket");
    case 55:
      return CallScript("CallInvSafeUI", lwGUID());
    case 81:
      return CallScript("CallInvShareSafeUI", lwGUID());
    case 71:
    case 72:
      return context.actor->CutSkillCoolTime(useValue);
    case 84:
    case 85:
      return context.inventory.ReduceCoolTimes(ServerElapsedTime32(), useValue);
    case 83:
      if (IStateWindowPort* windows = Ports().windows) windows->ReloadActiveStatus();
      return;
    default:
      return;
  }
}

bool IsOnQuickSlot(const ItemChangeContext& context, int32_t itemNo) {
  IDispatchRegistry* registry = Ports().registry;
  IDispatchPilot* pilot = registry != nullptr ? registry->GetPlayerPilot() : nullptr;
  IDispatchPlayer* player = pilot != nullptr ? pilot->GetPlayer() : nullptr;
  QdQuickInventory* bar = player != nullptr && context.isMine ? player->GetQuickSlot() : nullptr;
  return bar != nullptr && bar->HasNumber(itemNo) == 0;
}

// The count of such an item serves as its durability. A removal, kind 3, is handled apart and ends
// early; any other kind is either a repair or ordinary wear.
void ApplyDurability(ItemChangeContext& context, const QdItemChangeEvent& event, const QdBase_Item& item,
                     int32_t difference) {
  const QdItemWrapper& after = event.GetItemAfter();
  const QdItemWrapper& before = event.GetItemBefore();
  std::wstring name;
  IStateWindowPort* windows = Ports().windows;
  // The name is made once for both warnings. Without the window port, or when the name cannot be
  // made, the warnings are left out and the reports still go through.
  const bool named = windows != nullptr && windows->MakeItemName(after.ItemNo(), after.EnchantInfo(), name);
  if (event.GetKind() == 3) {
    context.equipmentChanged = context.isMine;
    TellItem(context, 25, item, difference);
    // The warning starts at a count of 5: a drop to 5 warns and one to 6 does not. An empty item
    // is excluded, since its count would pass the test as well.
    if (!after.IsEmpty() && context.isMine && before.Pos().x == 7 && after.Count() <= 5 && named) {
      AddWarnData(TTW(1280) + name, 1, false);
    }
    if (IsOnQuickSlot(context, item.ItemNo())) context.quickAndMail = true;
    return;
  }
  if ((LowFlags(event) & 0x40000) != 0) {
    TellItemAs(context, 81, 24, item, difference);
    context.repaired = true;
  } else {
    TellItem(context, 22, item, difference);
  }
  if (before.Pos().x != 7) return;
  context.equipmentChanged = context.isMine;
  if (context.isMine && named && after.Count() <= 5) AddWarnData(name + TTW(1281), 1, false);
}

void LogItemLoss(ItemChangeContext& context, const QdBase_Item& item, int32_t difference) {
  // The first loss of an item creates the entry and later ones add to it, so -2 followed by -3
  // ends as one entry of -5. FinishItemChange reports it after the last event.
  auto [entry, added] = context.losses.try_emplace({item.ItemNo(), context.actorGuid}, item, difference, context.actorGuid);
  if (!added) entry->second.iCount += difference;
}

void ApplyCountChange(ItemChangeContext& context, const QdBase_Item& item, int32_t difference, uint8_t kind) {
  if (!context.isMine) return;
  // Losses wait to be summed, while gains are reported at once, one line for each event. A
  // difference of 0 goes the way of a gain.
  if (difference < 0) return LogItemLoss(context, item, difference);
  TellItem(context, 21, item, difference);
  if (context.cause == 143) SelectInventoryTab(context, kind);
}

// The experience card's counter moved: one line of the change.
void ShowCardCounter(const ItemChangeContext& context, const QdItemChangeEvent& event, const CItemDef& def,
                     const QdBase_Item& item, int32_t difference) {
  SExpCardInfo after;
  SExpCardInfo before;
  // The chat line needs the card record on both items and a value that moved: 30 to 45 shows 15.
  // If a part is missing, the plain report at the end is still made.
  if (def.GetAbil(5019) != 0 && event.GetItemAfter().GetExtendData(after) &&
      event.GetItemBefore().GetExtendData(before) && after.value - before.value != 0) {
    std::wstring text;
    FormatTextTT(text, 50767, kTextBuffer260, after.value - before.value);
    AddChatLine(31, text);
  }
  TellItem(context, 0, item, difference);
}

// The tests form a priority list and the first match ends it. An event with both 0x8000 and 0x2 is
// therefore a use and not a durability change, and moving a row changes what mixed flags mean.
void ApplyFlagRow(ItemChangeContext& context, const QdItemChangeEvent& event, const QdBase_Item& item,
                  const CItemDef& def, int32_t difference) {
  const uint32_t flags = LowFlags(event);
  const QdItemWrapper& after = event.GetItemAfter();
  if ((flags & 0x8000) != 0) return ApplyItemUse(context, item, def, difference);
  // These flags end the row silently, even when flags tested further down are set too.
  if ((flags & (0x20 | 0x20000)) != 0) return;
  if ((flags & 0x4) != 0) return ApplyBagMove(context, after);
  if ((flags & 0x2) != 0) return ApplyDurability(context, event, item, difference);
  if ((flags & (0x8 | 0x10 | 0x200 | 0x80000)) != 0) return ApplyCountChange(context, item, difference, after.Pos().x);
  if ((flags & 0x80) != 0) {
    // For flag 0x80 only a gain of the local player under these two causes is reported; everything
    // else with the flag stays silent.
    if ((context.cause == 95 || context.cause == 100) && difference > 0 && context.isMine && event.GetKind() != 3) {
      TellItem(context, 21, item, difference);
    }
    return;
  }
  // Reached only when none of the flags above is set, so here the cause alone decides.
  if (context.cause == 18 || context.cause == 43) ShowCardCounter(context, event, def, item, difference);
}

// False when the event ends without its tail.
bool ApplyCountedEvent(ItemChangeContext& context, const QdItemChangeEvent& event) {
  const QdItemWrapper& after = event.GetItemAfter();
  const QdItemWrapper& before = event.GetItemBefore();
  // Both counts are made signed before subtracting, so a stack falling from 10 to 7 gives -3.
  int32_t difference = static_cast<int32_t>(after.Count()) - static_cast<int32_t>(before.Count());
  // The item after the change is empty when a stack is used up, and then the one before names it.
  // Both sides are references, so no item is copied.
  const QdBase_Item& item = after.ItemNo() != 0 ? static_cast<const QdBase_Item&>(after) : before;
  // A worn item that leaves its place with nothing left does not pass through ApplyEquipment, so
  // the actor takes it off here.
  if (!before.IsEmpty() && IsWornKind(before.Pos().x) && after.Count() == 0) {
    context.actor->UnequipItem(before.Pos().x, before.Pos().y, before.ItemNo(), 2, false, true);
  }
  const CItemDef* def = ItemDefOf(item.ItemNo());
  // Without a definition there is no use type and no message to choose. The inventory and the
  // taking off above are already done and stay.
  if (def == nullptr) return false;
  // For equipment the size of the difference is not a number of pieces. A count going from 0 to 40
  // is passed on as 1, and one from 40 to 37 as -1.
  if (def->CanEquip()) difference = SignOf(difference);
  const int32_t useType = def->GetAbil(5019);
  if (item.EnchantInfo().IsTimeLimit() && context.isMine && (useType == 20 || useType == 120) &&
      (LowFlags(event) & 0x1) != 0) {
    context.inventory.AddCoolTime(item.ItemNo(), 1, ServerElapsedTime32(), context.pilot.GetAbil(3422));
  }
  ApplyFlagRow(context, event, item, *def, difference);
  if (context.isMine && useType == 118) {
    if (IStateWindowPort* windows = Ports().windows) windows->RefreshItemMixWnd();
  }
  return true;
}

// Runs after the house, equipment and counted paths alike. The first part concerns an item that is
// also a pet in the world: both share one GUID, so the item's GUID finds the pet's pilot.
void ApplyCommonTail(const ItemChangeContext& context, const QdItemChangeEvent& event) {
  const QdItemWrapper& after = event.GetItemAfter();
  IDispatchRegistry* registry = Ports().registry;
  if ((LowFlags(event) & 0x1) != 0 && after.State() == QdBase_Item::kStatePet && registry != nullptr) {
    if (IDispatchPilot* petPilot = registry->FindPilot(after.Guid())) {
      IDispatchActor* petActor = petPilot->GetActor();
      IStateWindowPort* windows = Ports().windows;
      if (petActor != nullptr && petActor->IsMyPet() && windows != nullptr) {
        windows->ShowPetFeedResult(after, event.GetItemBefore(), context.inventory);
      }
      // Done for any pet that was found, not only the local player's, so its expiry time follows
      // the item.
      if (IDispatchPet* pet = petPilot->GetPet()) pet->SetExpireTime(after.GetUseExpireTime());
    }
  }
  const int32_t kind = after.Pos().x;
  if (context.cause == 225 || context.cause == 78 || context.cause == 138) CallScript("ApplyCurrentInv", kind);
  CallScript("CallNewInvItem", kind);
}

}  // namespace

void ApplyInventoryEvent(ItemChangeContext& context, const QdItemChangeEvent& event) {
  const QdItemWrapper& after = event.GetItemAfter();
  // The inventory is changed first and for every event, so the steps below and the windows they
  // refresh see the new state, and an early return leaves it in place.
  context.inventory.ApplyItem(after.Pos(), &after);
  // House items come before the actor test because they need none. The paths after it dereference
  // the actor, so this order must stay.
  if (after.Pos().x == kHouseKind) {
    ApplyHouseEvent(context, event);
  } else if (context.actor == nullptr) {
    return;
  } else if (IsWornKind(after.Pos().x)) {
    ApplyEquipmentEvent(context, event);
  } else if (!ApplyCountedEvent(context, event)) {
    return;
  }
  ApplyCommonTail(context, event);
}
