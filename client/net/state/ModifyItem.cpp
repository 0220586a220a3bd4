/*
 * Reacts to a change in an item's amount or worn state with chat lines, warnings, a gain window,
 * help, sounds and cooldowns. ModifyItem drives it: the item's name is made first, then the
 * cause's own steps run and may end the call. Past that point only a nonzero change of the local
 * player's own item goes on. The message kind picks the text, the cause adjusts how it is shown,
 * and a reaction for gain, use or equip follows. An ItemMessage carries the text number, chat mode
 * and warning flag between these steps.
 */
#include "client/net/state/ModifyItem.h"

#include <string>

#include "base/memory/TSingleton.h"
#include "base/text/GUID.h"
#include "base/text/vstring.h"
#include "client/net/DispatchOutput.h"
#include "client/net/DispatchText.h"
#include "client/net/cases/CaseSupport.h"
#include "client/net/ports/IDispatchActor.h"
#include "client/net/ports/IDispatchPilot.h"
#include "client/net/ports/IDispatchRegistry.h"
#include "client/net/ports/IDispatchReport.h"
#include "client/net/ports/IDispatchSession.h"
#include "client/net/ports/IStateWindowPort.h"
#include "client/net/ports/SChatLog.h"
#include "client/net/state/ServerTime.h"
#include "rules/ClassBit.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/QdBase_Item.h"
#include "rules/tables/DefString.h"
#include "rules/units/CUnit.h"

namespace {

constexpr int32_t kGainMessage = 21;
constexpr int32_t kUseMessage = 22;
constexpr int32_t kWornMessage = 25;
constexpr int32_t kEquipMessage = 26;
constexpr int32_t kTakeOffMessage = 27;
constexpr int32_t kQuestLossCause = 3;
constexpr int32_t kRepairCause = 81;
constexpr int32_t kJobSkillCause = 86;
// The item-gain window's line is made in 200 bytes.
constexpr size_t kGainLineUnits = 100;

// What a message of the item says.
struct ItemMessage {
  int32_t textNo = 0;
  // Stays 16 unless the equip or take-off kind sets 12.
  uint8_t chatMode = 16;
  bool alsoWarn = false;
};

int32_t Pick(bool plural, int32_t many, int32_t one) { return plural ? many : one; }

// False when the kind shows no message.
bool MessageOfKind(int32_t kind, int32_t cause, int32_t difference, bool plural, ItemMessage& out) {
  switch (kind) {
    case kGainMessage:
      // A gain message with a negative difference is worded as a loss: cause 3 with a plural
      // amount gives 700512, another cause 700047.
      if (difference < 0) {
        out.textNo = cause == kQuestLossCause ? Pick(plural, 700512, 700511) : Pick(plural, 700047, 700046);
      } else {
        out.textNo = Pick(plural, 700043, 700042);
      }
      // A first choice only: for 147 and 148 with a positive difference ShowItemMessage decides
      // again by item number.
      out.alsoWarn = cause == 59 || cause == 147 || cause == 148;
      return true;
    case kUseMessage:
      out.textNo = Pick(plural, 700047, 700046);
      return true;
    case kWornMessage:
      // Cause 201 uses one text for single and plural amounts alike.
      out.textNo = cause == 84 ? Pick(plural, 700410, 700409) : cause == 201 ? 700046 : Pick(plural, 700045, 700044);
      return true;
    case kEquipMessage:
      out.textNo = 700040;
      out.chatMode = 12;
      return true;
    case kTakeOffMessage:
      out.textNo = 700041;
      out.chatMode = 12;
      return true;
    default:
      return false;
  }
}

// The cause's own steps; false when the function ends there.
bool CauseGoesOn(IStateWindowPort& windows, int32_t cause, int32_t kind, const QdBase_Item& item,
                 const std::wstring& name, bool isMine) {
  switch (cause) {
    case 18:
    case 43:
      windows.UpdateAccumulateCardUsing(item.Guid());
      return false;
    case kRepairCause:
      // For someone else's item no line is added; ModifyItem then ends at its own isMine check.
      if (!isMine) return true;
      {
        std::wstring text = TTW(1237);
        ReplaceAll(text, L"#NAME#", Kt::vstring(name));
        AddChatLine(16, text);
      }
      return false;
    case 142:
    case 143:
    case 144:
      return false;
    case 225:
      // Kinds 21 and 25 end here for this cause, while use, equip and take-off go on.
      return kind != kGainMessage && kind != kWornMessage;
    case 245:
      // Runs before ModifyItem checks the difference and the owner, so a zero change refreshes
      // too.
      if (kind == kUseMessage) windows.RefreshConstellationEnter();
      return true;
    // Listed apart from the default so that these two causes leave the event quest timer alone.
    case 15:
    case kJobSkillCause:
      return true;
    default:
      if (windows.EventQuestHasItem(item.ItemNo())) windows.EventQuestUpdateTimer();
      return true;
  }
}

bool IsGainWindowItem(int32_t itemNo) {
  return itemNo == 50900010 || itemNo == 50900020 || itemNo == 50900030 || itemNo == 50900040 ||
         itemNo == 50900050;
}

void ShowGainWindow(IStateWindowPort& windows, int32_t cause, const QdBase_Item& item, int32_t difference) {
  std::wstring name;
  const wchar_t* itemName = nullptr;
  if (GetItemName(item.ItemNo(), itemName)) name = itemName;
  // Cause 229 puts text 700412 on a line of its own above the item name.
  if (cause == 229) name = TTW(700412) + L"\n" + name;
  std::wstring line;
  FormatTextTT(line, 790127, kGainLineUnits, name, difference);
  const int32_t grade = cause == 229 ? 384 : cause == 241 ? -100 : 0;
  windows.ShowGetItemWnd(line, item.ItemNo(), 5000, grade);
}

void ShowItemMessage(IStateWindowPort& windows, int32_t cause, const QdBase_Item& item, int32_t difference,
                     const std::wstring& text, ItemMessage& message) {
  bool gainWindow = false;
  // This item number is tested before the causes, so it warns whatever the cause and does not open
  // the gain window.
  if (item.ItemNo() == 79000030) {
    message.alsoWarn = true;
  } else if (difference > 0) {
    if (cause == 169 || cause == 170 || cause == 228 || cause == 229 || cause == 230 || cause == 241) {
      gainWindow = true;
      // The gain window takes the place of the warning for these causes.
      message.alsoWarn = false;
    } else if (cause == 175) {
      message.alsoWarn = true;
    } else if (cause == 147 || cause == 148) {
      // With cause 147, item 50900020 opens the window without a warning, while an item outside
      // that list warns and opens no window.
      gainWindow = IsGainWindowItem(item.ItemNo());
      message.alsoWarn = !gainWindow;
    }
  }
  if (gainWindow) ShowGainWindow(windows, cause, item, difference);
  SChatLog log(message.chatMode);
  // Causes 61 to 65 share the one hold key 61.
  if (cause >= 61 && cause <= 65) log.SetHoldKey(61);
  IDispatchReport* report = Ports().report;
  // Cause 86 adds no log line.
  if (cause != kJobSkillCause && report != nullptr) report->AddLogMessage(log, text, message.alsoWarn, 0, true, false, false);
}

void RefreshQuickInventory(const Kt::GUID& actor) {
  IDispatchRegistry* registry = Ports().registry;
  // Tests the actor's GUID against the local player, so a change on another actor leaves the
  // window as it is.
  if (registry != nullptr && registry->IsMyPlayer(actor)) InvalidateOpenWindow(L"QuickInv");
}

void GainReaction(IStateWindowPort& windows, const Kt::GUID& actor, const CItemDef& def, const QdBase_Item& item,
                  int32_t difference) {
  IDispatchRegistry* registry = Ports().registry;
  IDispatchPilot* pilot = registry != nullptr ? registry->FindPilot(actor) : nullptr;
  CUnit* unit = pilot != nullptr ? pilot->GetUnit() : nullptr;
  if (difference > 0 && unit != nullptr) {
    // True when the item can be equipped but its mask in ability 2024 lacks the bit of the unit's
    // class. An item that can't be equipped is not counted as wrong and gets the help for its
    // number.
    const bool wrongClass = def.CanEquip() && (def.GetAbil64(2024) & ClassBit(unit->GetAbil(2))) == 0;
    if (wrongClass) {
      windows.ActivateHelp(L"Class_Item", 0);
    } else {
      windows.ActivateHelp(L"ItemNo", item.ItemNo());
    }
  }
  RefreshQuickInventory(actor);
  // Stands outside the check above, so it also runs for a loss or when the actor has no unit.
  if (windows.GetItemRarityGrade(item) == -1) windows.ActivateHelp(L"CurseItemGet", 0);
}

const char* UseSoundOf(int32_t itemNo) {
  if (itemNo == 98000370) return "Item_Binding_Lock";
  if (itemNo == 98000380 || itemNo == 98000382) return "Item_Binding_Open";
  return "Use_UseItem";
}

void UseReaction(int32_t cause, const Kt::GUID& actor, const QdBase_Item& item) {
  IDispatchRegistry* registry = Ports().registry;
  IDispatchPilot* pilot = registry != nullptr ? registry->FindPilot(actor) : nullptr;
  IDispatchActor* actorObject = pilot != nullptr ? pilot->GetActor() : nullptr;
  // Sound and cooldown both need the actor object. A non-null actor object also means pilot is
  // non-null, which the GetUnit call below relies on.
  if (actorObject != nullptr) {
    actorObject->AttachToSound(UseSoundOf(item.ItemNo()), 0.0f, 80.0f, 180.0f);
    CUnit* unit = pilot->GetUnit();
    // The cooldown is added only for a pilot with both a unit and a player, and not for cause 86,
    // though the sound still plays then.
    if (unit != nullptr && pilot->GetPlayer() != nullptr && cause != kJobSkillCause) {
      unit->GetInven()->AddCoolTime(item.ItemNo(), 1, ServerElapsedTime32(), unit->GetAbil(3422));
    }
  }
  RefreshQuickInventory(actor);
}

void EquipReaction(const CItemDef& def) {
  const int32_t textNo = def.GetAbil(564);
  // Zero or less means the item has no equip text of its own.
  if (textNo <= 0) return;
  std::wstring text = TTW(textNo);
  // A missing text is reported with its number, and no blank chat line is added.
  if (text.empty()) {
    if (IDispatchSession* session = Ports().session) {
      session->ReportError("ModifyItem", "[ModifyItem] Cannot find EquipMsg[" + std::to_string(textNo) + "]");
    }
    return;
  }
  ReplaceItemNameTag(text, def);
  AddChatLine(16, text);
}

}  // namespace

void ModifyItem(int32_t cause, const Kt::GUID& actor, int32_t messageKind, const QdBase_Item& item,
                int32_t difference, bool isMine) {
  IStateWindowPort* windows = Ports().windows;
  std::wstring name;
  if (windows == nullptr || !windows->MakeItemName(item.ItemNo(), item.EnchantInfo(), name)) return;
  // Must come before the next check: the cause's steps also apply to zero changes and to items of
  // others.
  if (!CauseGoesOn(*windows, cause, messageKind, item, name, isMine)) return;
  if (difference == 0 || !isMine) return;
  const CItemDef* def = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().GetDef(item.ItemNo());
  if (def == nullptr) return;
  const int32_t magnitude = difference < 0 ? -difference : difference;
  // The amount is shown only for items that can't be equipped and have a huge maximum. A
  // difference of -5 then shows 5 and picks the plural text; an equippable item shows 1.
  const int32_t shown = !def->CanEquip() && def->IsHugeMaxAmount() ? magnitude : 1;
  ItemMessage message;
  if (!MessageOfKind(messageKind, cause, difference, shown > 1, message)) return;
  std::wstring text;
  // The amount is passed as an argument only when it is above 1.
  const bool formatted = shown > 1 ? FormatText(text, message.textNo, name, shown) : FormatText(text, message.textNo, name);
  // An empty text skips the message below, but the reactions still run.
  if (!formatted) text.clear();
  // Such an item replaces the use text with 80032 and asks for a warning. If that text can't be
  // formatted, the first one is dropped too and nothing is shown.
  if (messageKind == kUseMessage && cause != 100 && def->GetAbil(5019) == 22 && (def->GetAbil(5009) & 0x400) != 0) {
    if (!FormatText(text, 80032, name)) text.clear();
    message.alsoWarn = true;
  }
  if (!text.empty()) ShowItemMessage(*windows, cause, item, difference, text, message);
  if (messageKind == kGainMessage) GainReaction(*windows, actor, *def, item, difference);
  if (messageKind == kUseMessage) UseReaction(cause, actor, item);
  // Worn and take-off kinds have no reaction beyond their message.
  if (messageKind == kEquipMessage) EquipReaction(*def);
}
