/*
 * Carries out the use of an item by its custom type, ability 5019 of its definition.
 * UseCustomTypeItem turns away calls without world, number, definition or item, then builds a
 * CustomTypeUse for the one call, asks Refused for the early checks and lets Use branch to a
 * window, a question box, a feature port, a script call or a packet. One answer runs through all
 * of it: true means handled, refusals included, and false hands the item on to the plain use. The
 * object holds references to the caller's arguments, so it must not outlive the call.
 */
#include "client/uiscript/icon/UICustomTypeItems.h"

#include "base/text/Stream.h"
#include "base/text/TextConvert.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "client/script/lwGUID.h"
#include "client/uiscript/IUICommunityItemPort.h"
#include "client/uiscript/IUIDrawBoxPort.h"
#include "client/uiscript/IUIEnhanceItemPort.h"
#include "client/uiscript/IUIEnhancementPort.h"
#include "client/uiscript/IUIItemBindPort.h"
#include "client/uiscript/IUIJewelBoxPort.h"
#include "client/uiscript/IUIManufacturePort.h"
#include "client/uiscript/IUIPetPort.h"
#include "client/uiscript/IUIQuestPort.h"
#include "client/uiscript/IUIShopPort.h"
#include "client/uiscript/IUIMemTransCardPort.h"
#include "client/uiscript/IUISealPort.h"
#include "client/uiscript/IUISocketPort.h"
#include "client/uiscript/IUITreasureChestPort.h"
#include "client/uiscript/QdActiveStatus.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIFeaturePorts.h"
#include "client/uiscript/UIRepairUseItem.h"
#include "client/uiscript/UIMessageBoxes.h"
#include "client/uiscript/UIMiscGlobals.h"
#include "client/uiscript/UIWarnLines.h"
#include "client/uiscript/UIWindowGlobals.h"
#include "client/uiscript/icon/UIInvExtendItems.h"
#include "client/uiscript/icon/UIItemRequests.h"
#include "client/uiscript/icon/UIItemUseRules.h"
#include "client/uiscript/lwUIWnd.h"
#include "engine/system/NiPoint3.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/SItemPos.h"
#include "rules/player/QdPlayer.h"
#include "rules/quest/QdMyQuest.h"
#include "rules/quest/QdQuestInfo.h"
#include "rules/units/CAbilObject.h"
#include "rules/units/CUnit.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_CheckButton.h"

namespace UICustomTypeItems {
namespace {

using UIItemUseRules::HasWorld;
using UIItemUseRules::IsWindowActive;

constexpr uint16_t kCustomTypeAbil = 5019;
constexpr uint16_t kUseFlagsAbil = 5018;
constexpr uint16_t kUsableDeadAbil = 5031;
// The abilities are not consecutive, so Value looks them up by place, counted from 1: Value(2)
// reads ability 5023, and a place must lie within 1 to 4.
constexpr uint16_t kCustomValueAbils[4] = {5020, 5023, 5024, 5026};
constexpr int32_t kNotOwnHomeText = 201774;
constexpr int32_t kBusyText = 10410;
constexpr int32_t kNoPetText = 3410;
constexpr int32_t kPetNotReadyText = 358;
constexpr int32_t kGroundText = 20027;
constexpr int32_t kNotHereText = 400917;
constexpr int32_t kBoxType = 27;
constexpr int32_t kCardChangeType = 32;
constexpr int32_t kNoCardText = 51061;
constexpr int32_t kUnknownTitleText = 64003;
constexpr int32_t kRandomQuestKind = 10;
constexpr int32_t kTacticsQuestKind = 11;
constexpr int32_t kQuestScrollChatMode = 12;
constexpr uint16_t kQuestRecordPacket = 14192;

// A window of the unique type NO_DUPLICATE is open: the use waits, said.
bool NoDuplicateOpen() {
  if (!UIWindowGlobals::IsExistUniqueType("NO_DUPLICATE")) return false;
  AddWarnDataTT(kBusyText, 0);
  return true;
}

// Returning true lets a refusal be written as condition && Warned(text): the player is told and
// the use ends as handled, while a false condition skips the message and lets the plain use
// follow.
bool Warned(int32_t textNo) {
  AddWarnDataTT(textNo, 0);
  return true;
}

void AskToSend(const std::wstring& text, const Kt::Stream& packet, const char* cancelData) {
  CallOkCancelBox(text, 96, 97, &packet, true, kBoxType, cancelData, true);
}

// One use of one item. Refused aside, the bool methods share the meaning of Use: true ends the
// use, false lets the plain use follow. The player's unit may be null, so a branch that reads it
// tests it first.
class CustomTypeUse {
 public:
  CustomTypeUse(int32_t itemNo, const CAbilObject& def, const QdBase_Item& item, const SItemPos& position)
      : itemNo_(itemNo), def_(def), item_(item), position_(position), unit_(UIScriptServices().PlayerUnit()) {}

  int32_t Value(int32_t n) const { return def_.GetAbil(kCustomValueAbils[n - 1]); }

  bool Refused() const {
    if (UIItemUseRules::IsHardCoreDungeonVoting()) return Warned(402203);
    // The two sides must agree: a dead player with ability 5031 at 0 gives true != false and is
    // refused, and so is a living player with it at 1, false != true. Without a unit the test is
    // skipped.
    if (unit_ != nullptr && unit_->IsDead() != (def_.GetAbil(kUsableDeadAbil) == 1)) return Warned(kBusyText);
    // Either bit is enough: flags 0x42 & 0x41 leave 0x40, so the window is looked for; flags 0x02
    // leave 0 and it is not looked for here.
    if ((def_.GetAbil(kUseFlagsAbil) & 0x41) != 0 && NoDuplicateOpen()) return true;
    const int32_t type = def_.GetAbil(kCustomTypeAbil);
    if (type == 23 || type == 59) return !UIItemUseRules::LevelFits(def_, unit_ != nullptr ? unit_->GetAbil(1) : 0);
    return false;
  }

  // Branches that do the work themselves return true, so that no plain use is sent on top; those
  // that only test end in && and give false when the test passes.
  bool Use() const {
    switch (def_.GetAbil(kCustomTypeAbil)) {
      case 13: return PetFood();
      case 16: CallScript("CallTeleCardUI", itemNo_); return true;
      // A living player with ability 2200 at 0 is refused; a dead player or a nonzero ability
      // gives false and the plain use follows.
      case 22: return unit_ == nullptr || (!unit_->IsDead() && def_.GetAbil(2200) == 0 && Warned(kBusyText));
      case 23:
        if (Value(1) > 0) {
          CallScript("SetMissionNo", Value(1));
          CallScript("CallMissionSelectMapUI", 1);
        }
        return true;
      case 24: return SendWithNumber(153);
      case 25:
        // A port may be null; then nothing opens, and true still keeps the plain use from being
        // sent. The port cases written out below do the same.
        if (IUICommunityItemPort* community = FeaturePorts().communityItems) {
          community->OpenGuildEmblemSelect(itemNo_, position_);
        }
        return true;
      case 31: case 32: return CharacterCard(def_.GetAbil(kCustomTypeAbil));
      case 28: ClassAndGenderFit(); return true;
      case 29: return AskExtension();
      case 30: return CallWindowWithNumber("SFRM_EXTEND_INVSAFE_SLOT") != nullptr;
      case 33: return MemoryTransfer();
      case 26: case 27: return NoDuplicateOpen() || UseBindingItem();
      case 47: case 98: return UseDrawBox();
      case 42: return UseJewelBox();
      case 18: case 37: return NoDuplicateOpen() || UseMonsterCard();
      case 41:
        if (IUISocketPort* socket = FeaturePorts().socket) socket->SetMaterialFromUse(1, position_);
        return true;
      case 208: case 209: return UseChestItem();
      case 218: return UseTool();
      case 6: case 36: return NoDuplicateOpen() || OpenSeal();
      case 40:
        if (IUIEnhanceItemPort* windows = FeaturePorts().enhanceItems; windows != nullptr && !NoDuplicateOpen()) {
          windows->CallLuckyChangerUI();
        }
        return true;
      case 66: return Partnered();
      case 92:
        if (!NoDuplicateOpen() && UIScriptServices().PetUnit() != nullptr) CallScript("CallPetRenameChk", 1);
        return true;
      case 55: return NoDuplicateOpen();
      case 58: return NoDuplicateOpen() || PetFeed();
      case 75: return NoDuplicateOpen() || EnchantUse();
      case 87: return unit_ == nullptr || (unit_->GetAbil(3500) == 0 && Warned(41004));
      case 97: UIWindowGlobals::CallUI("FRM_HELP_MAIN", true, nullptr); return true;
      case 103: return SendPosition(159);
      case 117: return MissionDirection();
      case 122: return HasWorld() && UIScriptServices().GroundAttr() != 5 && Warned(kNotHereText);
      // SendItemUse has the request in hand already; returning false here would ask for a second
      // one.
      case 126: case 127: SendItemUse(position_); return true;
      case 59:
        if (IUIEnhanceItemPort* windows = FeaturePorts().enhanceItems) windows->UseAccumulateExpCard(position_);
        return true;
      // The check tells why it refuses; passed, the plain use follows.
      case UIInvExtendItems::kKindFromItem:
        return !UIInvExtendItems::CheckInvExtendItem(UIInvExtendItems::kKindFromItem, 0, position_);
      case 200:
        if (IUIEnhanceItemPort* windows = FeaturePorts().enhanceItems) windows->UseSpecialUnlockItem(position_);
        return true;
      case 118:
        if (IUIEnhanceItemPort* windows = FeaturePorts().enhanceItems) windows->UseMonsterCard(position_);
        return true;
      case 104:
        if (IUIEnhanceItemPort* windows = FeaturePorts().enhanceItems) windows->RegSoulOptionItem(SItemPos());
        return true;
      case 128: return SendStrategyItem();
      case 207: return Warned(799527);
      case 211: return unit_ == nullptr || Warned(799421);
      case 212: return unit_ == nullptr || (unit_->GetExpeditionGuid().IsNull() && Warned(799423));
      case 79: CallScript("OnCallCenterMiniMap", lwGUID(item_.Guid()), 0); return true;
      case 77: UIRepairUseItem::CallRepairUseItemWnd(item_); return true;
      case 93: CallScript("OnClickDyeingBtn"); return true;
      case 105:
        if (IUIEnhancementPort* enhancement = FeaturePorts().enhancement) enhancement->CallRediceItemUI();
        return true;
      case 2: OpenMessageForm(); return true;
      case 3:
        if (IUIQuestPort* quests = FeaturePorts().quests) quests->CallNewLetter(Value(1));
        return true;
      case 5: CallScript("ReqWarpCouple"); return true;
      case 83: QdActiveStatus::Instance().UseInitStatusItemByNo(itemNo_); return true;
      // Both types run the same code; which list opens is settled by custom value 1, not by the
      // type.
      case 109: case 110: RandomQuestScroll(); return true;
      case 140: SendQuestRecord(); return true;
      case 204: return OpenVendor();
      case 64: return true;
      // The client holds no title definitions: whatever title the item
      // names is unknown, and the item is not used.
      case 215: return unit_ == nullptr || Warned(kUnknownTitleText);
      case 120: return HomeRefuses();
      // The floor check tells the player itself.
      case 121: return !UIScriptServices().CanMoveSuperGroundFloor(Value(1));
      default: return false;
    }
  }

 private:
  // A home item is used in the player's own home; another's refuses it.
  bool HomeRefuses() const {
    bool own = false;
    if (!HasWorld()) return true;
    // When CurrentHome gives false, or reports the home as the player's own, the plain use
    // follows; only a successful answer with own still false leads to the message.
    if (!UIScriptServices().CurrentHome(own) || own) return false;
    CallScript("CommonMsgBoxByTextTable", kNotOwnHomeText, 1);
    return true;
  }

  // The card's window lists what it fits; its position goes as the two low
  // bytes of a number.
  bool UseMonsterCard() const {
    // Position x 15, y 3 becomes 15 | 3 << 8 = 15 + 768 = 783; the shift binds tighter than the
    // or, and each part is widened to int32_t first.
    CallScript("MonsterCardListUpdate", itemNo_, int32_t{position_.x} | int32_t{position_.y} << 8, 0);
    return true;
  }

  // Making a card, or changing one the player owns.
  bool CharacterCard(int32_t type) const {
    IUICommunityItemPort* community = FeaturePorts().communityItems;
    if (community == nullptr) return true;
    if (type == kCardChangeType) {
      if (unit_ == nullptr) return true;
      if (!community->PlayerHasCharacterCard()) {
        CallScript("CommonMsgBoxByTextTable", kNoCardText, 1);
        return true;
      }
    }
    community->ShowCharacterCardEntry(type, Value(1));
    return true;
  }

  // A pet that is not ready takes nothing; the plain use follows for one
  // that is.
  bool PetFood() const {
    if ((def_.GetAbil(2022) & 0x200) == 0) return false;
    const CUnit* pet = UIScriptServices().PetUnit();
    if (pet == nullptr) return Warned(kNoPetText);
    return !pet->IsUsable() && Warned(kPetNotReadyText);
  }

  // A couple item goes out as the plain use only while the partner's actor
  // stands within custom value 1 of the player's; else the player is told.
  bool Partnered() const {
    if (unit_ == nullptr || !HasWorld()) return true;
    const Kt::GUID& partner = unit_->GetCoupleGuid();
    if (partner.IsNull()) return Warned(450080);
    NiPoint3 mine;
    if (!UIScriptServices().PlayerActorPos(mine)) return true;
    NiPoint3 theirs;
    // The order matters: theirs is filled by WorldActorPos before the distance is taken, and a
    // partner whose actor is not found counts as too far. With custom value 1 at 500, a distance
    // of exactly 500 passes and 501 is refused.
    if (!UIScriptServices().WorldActorPos(partner, theirs) ||
        (theirs - mine).Length() > static_cast<float>(Value(1))) {
      return Warned(450081);
    }
    return false;
  }

  bool PetFeed() const {
    const int32_t kind = Value(2);
    // Kinds 0 and 1 belong to the pet port and end here with or without it; kinds 2, 3 and 6 are
    // only checked and then take the plain use, which other kinds get unchecked.
    if (kind == 0 || kind == 1) {
      if (IUIPetPort* care = FeaturePorts().pets) care->UseCareItem(position_, kind);
      return true;
    }
    if (kind != 2 && kind != 3 && kind != 6) return false;
    CUnit* pet = UIScriptServices().PetUnit();
    if (pet == nullptr) return Warned(kNoPetText);
    const int32_t target = pet->GetAbil(kind == 2 ? 4102 : 4103);
    // A target of 0 accepts any item. With custom value 3 at 5, a pet holding 0 or 5 passes and
    // one holding 7 is refused.
    if (target != 0 && target != Value(3)) return Warned(386);
    return !pet->IsUsable() && Warned(kPetNotReadyText);
  }

  // The class bit must be in the definition's class mask, the gender fit;
  // then the style window opens on its kind.
  void ClassAndGenderFit() const {
    if (unit_ == nullptr) return;
    const int32_t classNo = unit_->GetAbil(2);
    // Class 5 gives bit 0x20. A class of 0 or less, or of 64 and more, gives 0, which matches no
    // mask, so it is refused; the range test also keeps the shift within the 64 bits.
    const uint64_t bit = classNo > 0 && classNo < 64 ? uint64_t{1} << classNo : 0;
    if ((static_cast<uint64_t>(def_.GetAbil64(2024)) & bit) == 0) {
      AddWarnDataTT(22024, 0);
      return;
    }
    const int32_t gender = def_.GetAbil(5005);
    // Gender 3 in the definition fits everyone; any other value must equal the player's ability 3.
    if (gender != 3 && unit_->GetAbil(3) != gender) {
      AddWarnDataTT(790739, 0);
      return;
    }
    if (IUIEnhancementPort* enhancement = FeaturePorts().enhancement) enhancement->OpenStyleEditWindow(Value(1));
  }

  // A container never extended has nothing the item adds to.
  bool AskExtension() const {
    if (unit_ == nullptr || !UIScriptServices().HasInventory()) return true;
    int32_t room = 0;
    int32_t mark = 0;
    if (!UIScriptServices().InventoryExtension(Value(1), room, mark) || mark == 0) {
      CallScript("CommonMsgBoxByTextTable", 406109, 1);
      return true;
    }
    // The first part of the question is found by offset: custom value 1 at 3 gives text 400126.
    // Custom value 2 goes into the part that follows.
    const std::wstring text = TTW(Value(1) + 400123) + FormatTTW(406103, 1024, Value(2), 18);
    AskToSend(text, ItemUseRequest(position_), MB(TTW(406106)).c_str());
    return true;
  }

  // The item number is stored in the window as its raw 4 bytes, so that later steps can read from
  // the window which item opened it. Null comes back when there is no window, which both callers
  // turn into false and so into the plain use.
  XUI::CXUI_Wnd* CallWindowWithNumber(const char* id) const {
    XUI::CXUI_Wnd* window = UIWindowGlobals::CallUI(id, false, nullptr).GetWnd();
    if (window != nullptr) window->SetCustomData(&itemNo_, sizeof itemNo_);
    return window;
  }

  bool UseTool() const {
    if (IUIManufacturePort* manufacture = FeaturePorts().manufacture) manufacture->UseTool(itemNo_, position_);
    return true;
  }

  bool UseChestItem() const {
    IUITreasureChestPort* chest = FeaturePorts().treasureChest;
    if (chest == nullptr) return true;
    if (def_.GetAbil(kCustomTypeAbil) == 208) {
      chest->OpenChest(itemNo_, position_);
    } else {
      chest->SetKey(itemNo_, position_);
    }
    return true;
  }

  bool UseJewelBox() const {
    if (IUIJewelBoxPort* jewel = FeaturePorts().jewelBox) jewel->UseJewelBox(itemNo_, position_);
    return true;
  }

  bool UseDrawBox() const {
    if (IUIDrawBoxPort* boxes = FeaturePorts().drawBoxes) boxes->UseBox(def_.GetAbil(kCustomTypeAbil), itemNo_, position_);
    return true;
  }

  bool OpenSeal() const {
    if (IUISealPort* seal = FeaturePorts().seal) seal->OpenSealWindow(def_.GetAbil(kCustomTypeAbil), itemNo_);
    return true;
  }

  bool UseBindingItem() const {
    IUIItemBindPort* binding = FeaturePorts().itemBinding;
    if (binding == nullptr) return true;
    if (def_.GetAbil(kCustomTypeAbil) == 26) {
      binding->UseBindItem(position_);
    } else {
      binding->UseUnbindItem(position_, Value(1));
    }
    return true;
  }

  bool EnchantUse() const {
    XUI::CXUI_Wnd* window = CallWindowWithNumber("SFRM_ENCHANT_USE_ITEM");
    if (window == nullptr) return false;
    UIMiscGlobals::MakeForceInchantUIText(lwUIWnd(window));
    return true;
  }

  // The ground refusal counts as handled: the plain use must not follow a
  // refusal the player was told.
  bool MemoryTransfer() const {
    if (!HasWorld()) return false;
    const int32_t ground = UIScriptServices().GroundAttr();
    if (ground == 3 || ground == 35) return Warned(kGroundText);
    QdBase_Item card;
    // card is only a probe: the lookup must succeed for the question to be asked, but its contents
    // are not read. A missing item, a missing port or a no from AskUse all give false.
    if (unit_ == nullptr || !UIScriptServices().InventoryItemAt(position_, card)) return false;
    IUIMemTransCardPort* cards = FeaturePorts().memTransCard;
    return cards != nullptr && cards->AskUse(position_);
  }

  bool MissionDirection() const {
    if (!HasWorld()) return true;
    if (UIScriptServices().GroundAttr() != 5) return Warned(kNotHereText);
    if (IsWindowActive(L"FRM_MISSION_SELECT_DIRECTION")) return Warned(400930);
    return SendPosition(13484);
  }

  // Pushes only the position after the packet type; SendWithNumber puts the item number before it.
  // The order of the pushes is the packet's layout and must not change.
  bool SendPosition(uint16_t type) const {
    Kt::Stream packet(type);
    packet.Push(position_);
    UIScriptServices().SendPacket(packet);
    return true;
  }

  bool SendWithNumber(uint16_t type) const {
    Kt::Stream packet(type, itemNo_);
    packet.Push(position_);
    UIScriptServices().SendPacket(packet);
    return true;
  }

  bool SendStrategyItem() const {
    int32_t removeGuardian = 0;
    XUI::CXUI_Wnd* relay = XUI::CXUI_Manager::Instance().FindActive(L"SFRM_DEFENCE7_RELAY");
    const auto* tick =
        relay != nullptr ? dynamic_cast<XUI::CXUI_CheckButton*>(relay->GetControl(L"CBTN_REMOVE_GUARDIAN")) : nullptr;
    // The choice is 1 only for custom value 1 at 10 with the relay window active and its box
    // ticked; a missing window, a missing control or one of another class leaves tick null and the
    // choice 0.
    if (Value(1) == 10 && tick != nullptr && tick->GetCheckState()) removeGuardian = 1;
    // Same layout as SendValue in UIIconAction.cpp, which sends this type with an empty position
    // and 0: number, position, then an int32_t.
    Kt::Stream packet(static_cast<uint16_t>(13499), itemNo_);
    packet.Push(position_);
    packet.Push(removeGuardian);
    UIScriptServices().SendPacket(packet);
    return true;
  }

  void OpenMessageForm() const {
    if (IUIShopPort* shops = FeaturePorts().shops) {
      shops->OpenMessageForm(itemNo_, item_.Guid(), position_, Value(1), Value(2));
    }
  }

  // Custom value 1 names the list: 10 the random quests, 11 the guild's
  // tactics ones. A list can be taken while none is built for today.
  void RandomQuestScroll() const {
    if (unit_ == nullptr) return;
    if (item_.EnchantInfo().Get(SEnchantInfo::kExpired) != 0) return RandomQuestLine(799103);
    const QdMyQuest* quests = unit_->GetMyQuest();
    if (Value(1) == kRandomQuestKind) {
      // A missing quest record falls into the else branch and gets the same line as a list already
      // built for today.
      if (quests != nullptr && !quests->IsRandomQuestBuilt()) {
        UIWindowGlobals::ActivateUI("FRM_ACCEPT_RANDOM_QUEST", false, nullptr);
      } else {
        RandomQuestLine(799105);
      }
    } else if (Value(1) == kTacticsQuestKind) {
      if (unit_->GetGuildGuid().IsNull()) return RandomQuestLine(799104);
      if (quests != nullptr && !quests->IsTacticsRandomQuestBuilt()) {
        UIWindowGlobals::ActivateUI("FRM_ACCEPT_TACTICS_RANDOM_QUEST", false, nullptr);
      } else {
        RandomQuestLine(799106);
      }
    }
  }

  static void RandomQuestLine(int32_t textNo) { UIScriptServices().AddChatLog(TTW(textNo), kQuestScrollChatMode); }

  // The quest's first giver, as the quest names it, goes with its number.
  void SendQuestRecord() const {
    IUIQuestPort* quests = FeaturePorts().quests;
    const QdQuestInfo* quest = quests != nullptr ? quests->GetQuest(Value(1)) : nullptr;
    // The test for an empty list must precede front(), which is undefined on an empty container.
    // Without port, quest or giver nothing is sent and nothing is said, and case 140 still ends as
    // handled.
    if (quest == nullptr || quest->m_kNpcClient.empty()) return;
    const tagQuestNpc& giver = quest->m_kNpcClient.front();
    Kt::Stream packet(kQuestRecordPacket, Value(1));
    packet.Push(giver.kNpcGuid);
    packet.Push(giver.iEventNo);
    packet.Push(giver.iMark);
    packet.Push(UIScriptServices().ServerTimeStamp32());
    UIScriptServices().SendPacket(packet);
  }

  // The refusals after the item's own checks end the use as handled, as
  // every other refusal the player is told.
  bool OpenVendor() const {
    if (unit_ == nullptr || !UIScriptServices().HasInventory()) return true;
    QdBase_Item stack;
    // An item gone from the position or an open auction window gives false, so the plain use
    // follows without a message from here.
    if (!UIScriptServices().InventoryItemAt(position_, stack) || IsWindowActive(L"FRM_AUCTION_MAIN")) return false;
    const auto* player = dynamic_cast<const QdPlayer*>(unit_);
    if (!CallScriptBool("CheckVendorGround")) return TextBox(799456);
    if (player != nullptr && player->GetVendorGuid().IsNotNull()) return TextBox(799457);
    if (unit_->GetPartyGuid().IsNotNull()) return TextBox(799444);
    if (CallScriptBool("CheckVendorRemainTime")) {
      UIWindowGlobals::CallUI("SFRM_VENDOR_OPEN", false, nullptr);
    } else {
      TextBox(1973);
    }
    return true;
  }

  static bool TextBox(int32_t textNo) {
    CallScript("CommonMsgBoxByTextTable", textNo, 1);
    return true;
  }

  int32_t itemNo_;
  // Borrowed, as item_ is: both must live as long as this object, which UseCustomTypeItem ensures
  // by keeping it local.
  const CAbilObject& def_;
  const QdBase_Item& item_;
  SItemPos position_;
  CUnit* unit_;
};

}  // namespace

// World, number, definition and a real item are required; if one is missing, true comes back and
// nothing is used. The definition is found by itemNo, not by the item's own number. Refused runs
// first, and || keeps Use from starting after a refusal.
bool UseCustomTypeItem(int32_t itemNo, const QdBase_Item& item, const SItemPos& position, bool /*flag*/) {
  if (!HasWorld() || itemNo == 0) return true;
  const CAbilObject* def = UIScriptServices().ItemDef(itemNo);
  if (def == nullptr || item.ItemNo() == 0) return true;
  const CustomTypeUse use(itemNo, *def, item, position);
  return use.Refused() || use.Use();
}

}  // namespace UICustomTypeItems
