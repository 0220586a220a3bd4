/*
 * Does what an icon stands for when script calls "IconDoAction" on it. The icon's record gives a
 * group, which picks the branch, and a key, which names the slot, skill or set; a few groups read
 * the icon's custom data instead. Bag items, skills, job skills and missions go on to their own
 * modules, while the helpers here take off worn items, take back pet items, move the selection
 * mark, buy effects and send a value. Install puts Register, which adds the method, on the list
 * for script states.
 */
#include "client/uiscript/icon/UIIconAction.h"

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "client/script/ScriptCall.h"
#include "client/script/ScriptRegistrations.h"
#include "client/uiscript/IUIEnhanceItemPort.h"
#include "client/uiscript/IUIMissionPort.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIMessageBoxes.h"
#include "client/uiscript/UIExtendSlotMoves.h"
#include "client/uiscript/UIFeaturePorts.h"
#include "client/uiscript/UIScriptLayerState.h"
#include "client/uiscript/UIWindowGlobals.h"
#include "client/uiscript/icon/ItemProcessWindowTable.h"
#include "client/uiscript/icon/UIBagItemUse.h"
#include "client/uiscript/icon/UIIconLayers.h"
#include "client/uiscript/icon/UIIconSkillUse.h"
#include "client/uiscript/icon/UIItemRequests.h"
#include "client/uiscript/icon/UIItemUseRules.h"
#include "client/uiscript/icon/UIJobSkillUse.h"
#include "client/uiscript/icon/UIQuickInventory.h"
#include "client/uiscript/icon/UIShopRequests.h"
#include "client/uiscript/icon/UISkillSetIcons.h"
#include "client/uiscript/lwUIWnd.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/SItemPos.h"
#include "rules/skills/CEffectDef.h"
#include "rules/units/CUnit.h"
#include "xui/widgets/CXUI_Icon.h"

namespace UIIconAction {
namespace {

// Also the answer when the window is no icon; the other groups answer 0, save 15 and 200, which
// pass on what UseBagItem gives.
constexpr int32_t kNoUnit = 1;
constexpr int32_t kWornReplaceText = 269;
constexpr uint16_t kWornConfirmAbil = 12110;
// The defence windows' guardian choices and defence skills.
constexpr uint8_t kGuardianChoiceGroup = 231;
constexpr uint8_t kDefenceSkillGroup = 232;
constexpr uint8_t kOwnTradeSlotGroup = 108;
constexpr uint8_t kPetGroupBase = 190;  // groups 192 and 197: the pet's kinds 2 and 7
constexpr uint16_t kBagKindAbil = 5015;
constexpr int32_t kLeftShiftKey = 42;
constexpr uint8_t kPetSkillGroup = 198;
constexpr uint8_t kEffectPurchaseGroup = 104;
constexpr uint8_t kSoulOptionGroup = 250;
constexpr uint16_t kEffectBasePriceAbil = 40001;
constexpr uint16_t kEffectLevelPriceAbil = 40002;
constexpr uint16_t kEffectNotSoldAbil = 40003;
constexpr uint16_t kLevelAbil = 1;
constexpr uint16_t kMoneyAbil = 513;

// Taking a worn item off; an item that still counts, by its definition or
// by its pet's class, asks first.
void TakeOffWornItem(const SItemPos& position) {
  QdBase_Item item;
  if (!IsItemMoveAllowed(true) || !UIScriptServices().InventoryItemAt(position, item)) return;
  Kt::Stream packet(static_cast<uint16_t>(13004));
  packet.Push(position);
  const CItemDef* def = UIIconLayers::ItemDefinition(item.ItemNo());
  const bool counts = (def != nullptr && def->GetAbil(kWornConfirmAbil) > 0) ||
                      UIExtendSlotMoves::PetExtendValue(item) > 0;
  // An item that counts asks through the box, unless its time is over; then, as for an item that
  // does not count, the packet goes out at once if CheckWornItemChange agrees. Without a
  // definition that direct way is closed.
  if (counts && !item.IsUseTimeOver()) {
    CallOkCancelBox(TTW(kWornReplaceText), 96, 97, &packet, true, 27, nullptr, true);
  } else if (def != nullptr && UIItemUseRules::CheckWornItemChange(*def)) {
    UIScriptServices().SendPacket(packet);
  }
}

// The selection mark moves onto the chosen icon, whose data its parent
// keeps.
void SelectIcon(XUI::CXUI_Icon& icon) {
  XUI::CXUI_Wnd* parent = icon.Parent();
  if (icon.IconInfo().icon == 0 || parent == nullptr) return;
  if (XUI::CXUI_Wnd* mark = parent->GetControl(L"IMG_ICON_SELECT")) {
    const POINT3INT at = icon.Location();
    // An icon at x 40, y 60 puts the mark at 39, 59 with the same z, one unit off on both axes.
    mark->VSetLocation3(at.x - 1, at.y - 1, at.z, true);
    mark->VVisible(true);
  }
  // The data is copied even when the parent has no mark control; an icon with number 0 does not
  // get this far.
  std::vector<uint8_t> data;
  icon.GetCustomDataVector(data);
  parent->SetCustomDataVector(data);
}

// A pet's item goes back into the first free slot of the player's bag its
// kind belongs in; nothing without room.
void TakeBackPetItem(const SItemPos& petPosition) {
  QdBase_Item item;
  if (!UIScriptServices().PetInventoryItemAt(petPosition, item)) return;
  const CItemDef* def = UIIconLayers::ItemDefinition(item.ItemNo());
  SItemPos target;
  // target means nothing until FirstEmptySlot has succeeded in filling it, so the move is sent
  // only afterwards.
  if (def == nullptr || !UIScriptServices().FirstEmptySlot(def->GetAbil(kBagKindAbil), target)) return;
  SendPetItemMove(target, petPosition, 1);
}

// An effect bought from its icon, at a price growing with the player's
// level; an effect kept from sale, a free one or one beyond the player's
// money buys nothing.
void BuyEffect(int32_t effectNo, const CUnit& player) {
  if (effectNo <= 0) return;
  const CEffectDef* effect = Kt::TSingleton<QdControlDefMgr>::Instance().GetEffectDefMgr().GetDef(effectNo);
  if (effect == nullptr) return;
  // Base 1000 and 50 per level at level 20 give 1000 + 50 * 20 = 2000. Both abilities are widened
  // first so that a large product is not cut to 32 bits.
  const int64_t price = static_cast<int64_t>(effect->GetAbil(kEffectBasePriceAbil)) +
                        static_cast<int64_t>(effect->GetAbil(kEffectLevelPriceAbil)) * player.GetAbil(kLevelAbil);
  // The price may equal the money: a price of 2000 is met by 2000 and not by 1999.
  if (price <= 0 || price > player.GetAbil64(kMoneyAbil) || effect->GetAbil(kEffectNotSoldAbil) > 0) return;
  UIScriptServices().SendPacket(Kt::Stream(static_cast<uint16_t>(13103), effectNo));
}

// Uses the packet type and layout of SendStrategyItem in UICustomTypeItems.cpp, with an empty
// position and 0 in place of the choice; a value of 0 or less sends nothing.
void SendValue(int32_t value) {
  if (value <= 0) return;
  Kt::Stream packet(static_cast<uint16_t>(13499), value);
  packet.Push(SItemPos());
  packet.Push(int32_t{0});
  UIScriptServices().SendPacket(packet);
}

}  // namespace

void Register(lua_State* L) {
  lua_tinker::AddRawMethod<lwUIWnd>(L, "IconDoAction", &lua_tinker::FreeMethod<&IconDoAction>::Call);
}

void Install() { AddScriptRegistration(&Register); }

int IconDoAction(lwUIWnd& self) {
  auto* icon = dynamic_cast<XUI::CXUI_Icon*>(self.GetWnd());
  if (icon == nullptr || UIScriptServices().PlayerUnit() == nullptr) return kNoUnit;
  const XUI::tagIconRecord record = icon->IconInfo();
  const SItemPos position(static_cast<uint8_t>(record.group), static_cast<uint8_t>(record.key));
  switch (static_cast<uint8_t>(record.group)) {
    case 4: case 6:
      // Without the left shift key nothing happens here, and 0 is still returned.
      if (UIWindowGlobals::KeyIsDown(kLeftShiftKey, true)) OpenSplitCalculatorForHugeStack(position);
      return 0;
    case 15:
      return UIBagItemUse::UseBagItem(position);
    case 200:
      // Group 200 is a view, not a container: the container comes from invViewGroup, and the key
      // stays the slot. With invViewGroup at 15, key 4 uses position 15, 4.
      return UIBagItemUse::UseBagItem(
          SItemPos(static_cast<uint8_t>(UIScriptLayer().invViewGroup), static_cast<uint8_t>(record.key)));
    case 7: case 11:
      TakeOffWornItem(position);
      return 0;
    case 101:
      UIQuickInventory::QuickInvDoAction(static_cast<int32_t>(record.key));
      return 0;
    case 102:
      UIIconSkillUse::UseTreeSkillIcon(static_cast<int32_t>(record.key));
      return 0;
    case kEffectPurchaseGroup:
      BuyEffect(self.GetCustomDataAsInt(), *UIScriptServices().PlayerUnit());
      return 0;
    case 180:
      UIJobSkillUse::ToggleJobSkill(static_cast<int32_t>(record.key));
      return 0;
    case 181:
      UIJobSkillUse::UseJobSkillWithTool(static_cast<int32_t>(record.key));
      return 0;
    case 182:
      if (const int32_t itemNo = self.GetCustomDataAsInt()) CallScript("JobSkillItem3_SelectMakeItem", itemNo);
      return 0;
    case kOwnTradeSlotGroup:
      // While the trade is locked the item stays where it is; otherwise the icon is invalidated
      // after its item has been taken back.
      if (!UIScriptServices().IsTradeLocked()) {
        UIScriptServices().TakeBackTradeItem(record.key);
        icon->SetInvalidate(true);
      }
      return 0;
    case 192: case 197:
      TakeBackPetItem(SItemPos(static_cast<uint8_t>(record.group - kPetGroupBase), static_cast<uint8_t>(record.key)));
      return 0;
    case 222:
      SelectIcon(*icon);
      return 0;
    case 230:
      SendValue(self.GetCustomDataAsInt());
      return 0;
    case kSoulOptionGroup:
      if (IUIEnhanceItemPort* windows = FeaturePorts().enhanceItems) windows->RegSoulOptionItem(SItemPos());
      return 0;
    case kGuardianChoiceGroup: case kDefenceSkillGroup:
      if (IUIMissionPort* missions = FeaturePorts().missions) {
        if (record.group == kGuardianChoiceGroup) {
          missions->AskInstallGuardian(icon);
        } else {
          missions->LearnSkill(icon);
        }
      }
      return 0;
    case kPetSkillGroup:
      UIIconSkillUse::UsePetSkillIcon(static_cast<int32_t>(record.key));
      return 0;
    case UISkillSetIcons::kSetSlotGroup: {
      XUI::tagIconRecord held;
      // The custom data must be exactly one icon record; the size is tested before the bytes are
      // copied, so held is used only when filled whole.
      if (icon->GetCustomDataSize() == sizeof held && icon->CopyCustomDataTo(&held, sizeof held)) {
        UIIconSkillUse::UseCopiedSkillIcon(held);
      }
      return 0;
    }
    case UISkillSetIcons::kBasicSetGroup: case UISkillSetIcons::kSetGroup:
      UISkillSetIcons::UseSkillSet(record.key);
      return 0;
    default:
      // An unknown group is no error: it does nothing and answers 0, as a handled one does.
      return 0;
  }
}

}  // namespace UIIconAction
