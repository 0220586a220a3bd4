/*
 * Carries out the OK of a yes/no box. AnswerOk takes the kind and owner from the box's record and
 * either calls a routine for that type or hands it to a family function such as Guild or Mail,
 * which switches on the type again. What a request needs beyond the owner comes from the box's
 * custom data, as a number or a stored packet. The work is passed to feature ports, scripts or the
 * packet sender, and a null port ends the answer quietly. Checks of money and items made here only
 * decide whether a request is sent; no balance is changed.
 */
#include "base/text/Stream.h"
#include "base/text/TextConvert.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "client/script/lwGUID.h"
#include "client/uiscript/DefinitionTexts.h"
#include "client/uiscript/IUIChatGuildPort.h"
#include "client/uiscript/IUICommunityPort.h"
#include "client/uiscript/IUIContentPort.h"
#include "client/uiscript/IUIEnhancementPort.h"
#include "client/uiscript/IUIHousingPort.h"
#include "client/uiscript/IUIMapPort.h"
#include "client/uiscript/IUIMissionPort.h"
#include "client/uiscript/IUIMoviePort.h"
#include "client/uiscript/IUIPartyPort.h"
#include "client/uiscript/IUIMemTransCardPort.h"
#include "client/uiscript/IUIProcessingPort.h"
#include "client/uiscript/IUIQuestPort.h"
#include "client/uiscript/IUISelectionPort.h"
#include "client/uiscript/IUIShopPort.h"
#include "client/uiscript/IUISkillWindowPort.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIContentGlobals.h"
#include "client/uiscript/UIEventGlobals.h"
#include "client/uiscript/UIFeaturePorts.h"
#include "client/uiscript/UIMessageBoxes.h"
#include "client/uiscript/UIMiscGlobals.h"
#include "client/uiscript/UIMsgBoxAnswers.h"
#include "client/uiscript/UIScriptLayerState.h"
#include "client/uiscript/UIWarnLines.h"
#include "client/uiscript/UIWindowGlobals.h"
#include "client/uiscript/lwUIWnd.h"
#include "engine/system/NiLogger.h"
#include "rules/units/CUnit.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_MsgBox.h"

namespace UIMsgBoxAnswers {
namespace {

constexpr uint16_t kMoneyAbil = 513;

// The player unit's money; false without the player.
bool Money(int64_t& money) {
  // Returning the result apart from the amount lets callers tell a missing player from one with no
  // money.
  CUnit* player = UIScriptServices().PlayerUnit();
  if (player == nullptr) return false;
  money = player->GetAbil64(kMoneyAbil);
  return true;
}

// Takes a temporary or moved packet, so that a request can be built and sent in one expression.
void Send(Kt::Stream&& packet) { UIScriptServices().SendPacket(packet); }

int32_t CustomIntOrZero(const XUI::CXUI_Wnd& box) {
  int32_t value = 0;
  // For requests that go out even without a stored number; cases that must not run without one
  // test CustomInt themselves.
  return CustomInt(box, value) ? value : 0;
}

void PartyInvite(const Kt::GUID& owner) {
  IUIPartyPort* party = FeaturePorts().party;
  // When party commands are not allowed, no answer is sent, neither acceptance nor refusal.
  if (party == nullptr || !party->IsPartyCommandAllowed(true)) return;
  // A hidden cash shop is as good as none: the invitation is accepted.
  XUI::CXUI_Wnd* shop = XUI::CXUI_Manager::Instance().FindActive(L"FRM_CASH_SHOP");
  if (shop != nullptr && shop->VIsVisible()) {
    // With the shop in view, OK still turns the invitation down, and the chat line tells the
    // player.
    party->AnswerPartyInvite(false, owner);
    ChatLine(401366);
    return;
  }
  party->AnswerPartyInvite(true, owner);
}

void Recovery(const Kt::GUID& owner) {
  const int64_t amount = GetPlayerExpAbil();
  // With nothing to recover the player gets a message box and no request is sent.
  if (amount == 0) {
    CallScript("CommonMsgBox", MB(TTW(550010)).c_str(), 1);
    return;
  }
  int64_t money = 0;
  if (!Money(money)) return;
  // The price is a hundredth of the amount in whole numbers: 12345 costs 123, so 122 is refused
  // and 123 is enough. Amounts below 100 cost nothing.
  if (money < amount / 100) {
    AddWarnDataTT(700036, 0);
    return;
  }
  Send(Kt::Stream(12452, owner));
}

// The movie callback takes no arguments, so the character chosen in SelectCharacter is handed over
// through introMovieCharacter.
void IntroMovieEnded() {
  if (IUISelectionPort* selection = FeaturePorts().selection) {
    selection->SendSelectCharacter(UIScriptLayer().introMovieCharacter, 0);
  }
}

void SelectCharacter(const Kt::GUID& owner) {
  IUISelectionPort* selection = FeaturePorts().selection;
  if (selection == nullptr) return;
  IUIMoviePort* movies = FeaturePorts().movies;
  if (movies != nullptr && selection->IsIntroMovieRegion()) {
    // Callback and character are both stored before the movie starts, so they are in place however
    // soon it ends. The selection itself is sent by the callback, hence the return below.
    movies->SetMovieEndCallback(&IntroMovieEnded);
    UIScriptLayer().introMovieCharacter = owner;
    movies->PlayIntroMovie(owner);
    return;
  }
  // Outside the intro region, or without a movie port, the character is selected at once.
  selection->SendSelectCharacter(owner, 0);
}

void UseTeleportScroll(const Kt::GUID& owner) {
  if (owner.IsNull() || UIScriptServices().PlayerUnit() == nullptr) return;
  constexpr int32_t kScrollNo = 98000130;
  SItemPos position;
  // The request names the scroll by its place in the inventory, so the search both proves that the
  // player has one and fills in the position.
  if (!UIScriptServices().FindInventoryItem(kScrollNo, position)) {
    BoxLog(401301);
    return;
  }
  const CAbilObject* def = UIScriptServices().ItemDef(kScrollNo);
  // The item's definition must exist and be of kind 17, otherwise nothing is sent and no message
  // appears.
  if (def == nullptr || def->GetAbil(5019) != 17) return;
  Kt::Stream packet(16321);
  packet.Push(owner);
  packet.Push(position);
  Send(std::move(packet));
}

void SendWithSafe(const XUI::CXUI_Wnd& box) {
  Kt::Stream packet;
  if (!StoredPacket(box, packet)) return;
  // The time and the GUID are appended behind the stored fields, in this order; the time is pushed
  // as a signed 32-bit value.
  packet.Push(static_cast<int32_t>(UIScriptServices().ServerTimeStamp32()));
  packet.Push(UIScriptLayer().safeNpcGuid);
  Send(std::move(packet));
}

void HomeAuction(const XUI::CXUI_Wnd& box) {
  IUIHousingPort* housing = FeaturePorts().housing;
  int64_t money = 0;
  if (housing == nullptr || !UIScriptServices().HasInventory() || !Money(money)) return;
  // Half the start cost must be at hand, rounded down: for a cost of 1001 the limit is 500, so 499
  // is refused and 500 passes.
  if (housing->AuctionStartCost() / 2 > money) {
    CallScript("CommonMsgBoxByTextTable", 968, 1);
    return;
  }
  SendStoredPacket(box);
  // Reset only after the request has gone out. When the money check fails the cost is kept, so OK
  // can be pressed again with the same limit.
  housing->SetAuctionStartCost(0);
}

void OpenPassportPage() {
  // The client quits only when the opener took the page; after a refused address it keeps running.
  if (UIMiscGlobals::OpenWebPage(MB(UIScriptServices().PassportAddress()).c_str())) UIScriptServices().PostQuit();
}

// The basket box's record: a flag and the goods; a set flag adds the goods,
// a clear one is followed by the basket slot it leaves.
void CashShopBasket(const XUI::CXUI_Wnd& box) {
  Kt::Stream record;
  IUIShopPort* shops = FeaturePorts().shops;
  if (shops == nullptr || !StoredPacket(box, record)) return;
  uint8_t flag = 0;
  int32_t goods = 0;
  // The flag decides how much of the record is read: the slot follows the goods only when the flag
  // is 0.
  if (!record.Pop(flag) || !record.Pop(goods)) return;
  if (flag != 0) {
    shops->AddBasketGoods(goods);
  } else {
    int32_t slot = 0;
    if (!record.Pop(slot)) return;
    // Removal names both the slot and the goods, while adding needs just the goods.
    shops->RemoveBasketGoods(slot, goods);
  }
  XUI::CXUI_Wnd* window = XUI::CXUI_Manager::Instance().FindActive(L"FRM_CASH_SHOP");
  // Steps down from the shop window to its tab button, one control per round. The null test at the
  // top of the loop covers a closed shop and a missing control alike; the basket has already
  // changed by then, and only the tab selection is skipped.
  for (const wchar_t* id : {L"SFRM_INFO", L"SFRM_CASH_TITLE", L"BTN_TITLE_TAB2"}) {
    if (window == nullptr) return;
    window = window->GetControl(id);
  }
  if (window != nullptr) CallScript("SelectCashInvType", lwUIWnd(window), 2);
}

void StrategySkill(const Kt::GUID& owner) {
  IUISkillWindowPort* skills = FeaturePorts().skills;
  if (skills == nullptr) return;
  Kt::GUID first;
  // Here the owner GUID is used as a switch and names no player: the value ending in 1 picks
  // argument 1, any other picks 0.
  first.Set(std::string("00000000-0000-0000-0000-000000000001"));
  skills->OnClickStrategySkill(owner == first ? 1 : 0);
}

void SendPaidGuildRequest(const XUI::CXUI_Wnd& box) {
  IUIChatGuildPort* guild = FeaturePorts().chatGuild;
  Kt::Stream packet;
  int64_t money = 0;
  if (guild == nullptr || !StoredPacket(box, packet) || !Money(money)) return;
  // Having exactly the pending amount is enough. On refusal the pending request is kept, since
  // only ClearGuildRequest drops it.
  if (money < guild->PendingRequestAmount()) {
    CallScript("CommonMsgBoxByTextTable", 403078, 1);
    return;
  }
  Send(std::move(packet));
}

void SoulTransfer() {
  IUIEnhancementPort* enhancement = FeaturePorts().enhancement;
  if (enhancement == nullptr) return;
  // When no insurance item is used, a second yes/no box of type 76 asks first. Its OK arrives in
  // Enhancement, which starts the same progress without trying the insurance item again.
  if (!enhancement->UseInsuranceItem()) {
    UIMessageBoxes::CallCommonMsgYesNoBox(MB(TTW(799877)).c_str(), lwPacket::NewPacket(0), true, 76, nullptr,
                                          true);
    return;
  }
  // A new run starts only once the previous one has ended, so repeated OKs do not restart it.
  if (enhancement->IsEndSoulTransProgress()) enhancement->StartSoulTransProgress(4.0f);
}

void PaidDungeonEntry(const Kt::GUID& owner) {
  IUIPartyPort* party = FeaturePorts().party;
  int64_t money = 0;
  if (party == nullptr || !Money(money)) return;
  // One copy of the entry serves both the cost check and the packet, so the two agree.
  const UIPaidDungeonEntry entry = party->DungeonEntry();
  if (money < entry.cost) {
    ChatLine(968);
    return;
  }
  // Tested after the money, so a player short of money gets the chat line even when the owner is
  // null.
  if (owner.IsNull()) return;
  Kt::Stream packet(21001);
  packet.Push(owner);
  packet.Push(entry.guid);
  // The entry's bytes are appended raw behind the two GUIDs.
  packet.Push(entry.bytes.data(), entry.bytes.size());
  Send(std::move(packet));
}

// Disperses an expedition its master leads, else leaves it; false without
// the player.
bool LeaveExpedition() {
  CUnit* player = UIScriptServices().PlayerUnit();
  if (player == nullptr) return false;
  if (IUIPartyPort* party = FeaturePorts().party) {
    // The role is looked up at the moment of the answer, so the player's current standing decides
    // between dispersing and leaving.
    if (party->IsExpeditionMaster(player->GetID())) {
      party->SendDisperseExpedition();
    } else {
      party->SendLeaveExpedition();
    }
  }
  // True means that a player exists, not that a command was sent; types 85 and 88 go on with their
  // next step on this result.
  return true;
}

void ExchangeMachine() {
  IUIEnhancementPort* enhancement = FeaturePorts().enhancement;
  if (enhancement == nullptr) return;
  // Window names with the kind number each one passes on. They are tried in this order and the
  // first active window wins, so a single machine is started per OK.
  static const std::pair<const wchar_t*, int32_t> kMachines[] = {
      {L"SFRM_EXCHANGE_SOCKETCARD", 7}, {L"SFRM_EXCHANGE_ZEDERAZ", 11}, {L"SFRM_EXCHANGE_PURESILVER_KEY", 13}};
  for (const auto& [id, kind] : kMachines) {
    if (XUI::CXUI_Wnd* machine = XUI::CXUI_Manager::Instance().FindActive(id)) {
      enhancement->ClickChangeItemButton(machine, kind);
      return;
    }
  }
}

void Party(int32_t type, const XUI::CXUI_MsgBox& box) {
  IUIPartyPort* party = FeaturePorts().party;
  const Kt::GUID& owner = box.Record().owner;
  if (party == nullptr) return;
  switch (type) {
    // Leaving asks for permission with false, whereas accepting an invitation or an expedition
    // request asks with true. The remaining types are sent without this check.
    case 2: if (party->IsPartyCommandAllowed(false)) party->SendReqLeaveParty(); break;
    case 10: party->AnswerPartyJoinRequest(true, owner); break;
    case 80: party->SendDisperseExpedition(); break;
    case 81: party->SendLeaveExpedition(); break;
    case 82: if (party->IsPartyCommandAllowed(true)) party->AnswerExpeditionInvite(true, owner); break;
    case 83: if (party->IsPartyCommandAllowed(true)) party->AnswerExpeditionJoinRequest(true, owner); break;
    case 87: party->SendKickoutExpedition(owner); break;
    default: break;
  }
}

void Guild(int32_t type, XUI::CXUI_MsgBox& box) {
  IUIChatGuildPort* guild = FeaturePorts().chatGuild;
  const Kt::GUID& owner = box.Record().owner;
  int32_t value = 0;
  if (guild == nullptr) return;
  switch (type) {
    case 3: guild->AnswerGuildRequest(owner, true); break;
    // Without a readable number no command is sent, as 0 would otherwise pass for a real value.
    case 5: if (CustomInt(box, value)) guild->SendGuildCommand32(value); break;
    case 20: guild->SendGuildCommand33(owner); break;
    case 23:
      // 5 is sent for OK and 6 for Cancel; a false result is only logged.
      if (!guild->SendFriendCommand(5, owner)) NiLogger(8, "Can't find friend\n");
      break;
    case 30: SendGuildMarkChange(box); break;
    case 61:
      // The packet is sent before the local request is cleared; ClearGuildRequest does not touch
      // the box's data.
      SendStoredPacket(box);
      ClearGuildRequest();
      break;
    case 62: SendPaidGuildRequest(box); break;
    default: break;
  }
}

void Community(int32_t type, const XUI::CXUI_MsgBox& box) {
  IUICommunityPort* community = FeaturePorts().community;
  const Kt::GUID& owner = box.Record().owner;
  int32_t value = 0;
  if (community == nullptr) return;
  switch (type) {
    // Types 6 and 8 differ in the last argument alone; the 1 before it accepts.
    case 6: community->SendAnsCouple(owner, 1, 0); break;
    case 7: community->SendBreakCouple(); break;
    case 8: community->SendAnsCouple(owner, 1, 1); break;
    case 9: community->SendWarpCouple(); break;
    // Accepting needs the number stored in the box, while the refusal on Cancel sends 0 in its
    // place.
    case 37: if (CustomInt(box, value)) community->SendAnsSweetHeartQuest(owner, 1, value); break;
    case 38: if (CustomInt(box, value)) community->SendAnsCoupleQuest24(owner, 1, value); break;
    case 67: community->EmporiaGiveUp(); break;
    default: break;
  }
}

void Mail(int32_t type, const XUI::CXUI_MsgBox& box) {
  IUIShopPort* shops = FeaturePorts().shops;
  if (shops == nullptr) return;
  switch (type) {
    // A box without a number asks for letter 0 here, as in types 14 and 15.
    case 11: shops->ReqTakeLetterContents(CustomIntOrZero(box), false); break;
    case 12: shops->ReqTakeMarkedLetters(); break;
    case 13: shops->ReqDeleteMarkedLetters(); break;
    case 14:
      // The request goes out first, then the letter window is closed without waiting for a reply.
      shops->ReqLetterCommand4(CustomIntOrZero(box));
      UIWindowGlobals::CloseUI("SFRM_LETTER");
      break;
    case 15:
      shops->ReqDeleteLetter(CustomIntOrZero(box));
      UIWindowGlobals::CloseUI("SFRM_LETTER");
      break;
    case 66: shops->RequestVendorExit(); break;
    default: break;
  }
}

// The type alone selects the action, so neither the owner nor the box's data is passed in.
void Housing(int32_t type) {
  IUIHousingPort* housing = FeaturePorts().housing;
  if (housing == nullptr) return;
  switch (type) {
    case 43: housing->OpenHomeRepair(); break;
    case 44: housing->OpenHomePlusUpgrade(); break;
    case 46: housing->OpenHomeRarityUpgradeA(); break;
    case 47: housing->OpenHomeRarityUpgradeB(); break;
    case 48: housing->OpenHomeSocketA(); break;
    case 49: housing->OpenHomeSocketB(); break;
    case 50: housing->OpenHomePlusUpgradeB(); break;
    case 58: housing->ClearHomeChatLines(); break;
    case 59: housing->ExitHomeChat(); break;
    default: break;
  }
}

void Processing(int32_t type) {
  IUIProcessingPort* processing = FeaturePorts().processing;
  if (processing == nullptr) return;
  switch (type) {
    case 32:
      // The request is sent first, then the input window makes way for the progress display.
      processing->SendSealRequest();
      UIWindowGlobals::CloseUI("SFRM_SEAL_PROCESS");
      processing->ShowSealProcessing();
      break;
    case 34: processing->ConfirmPlusUpgrade(true); break;
    case 35: processing->ConfirmRarityUpgrade(true); break;
    default: break;
  }
}

void Enhancement(int32_t type) {
  IUIEnhancementPort* enhancement = FeaturePorts().enhancement;
  if (enhancement == nullptr) return;
  switch (type) {
    case 75: enhancement->SetEnchantShiftState(4, 0); break;
    case 76:
      // Reached from the box that SoulTransfer opens when no insurance item was used; a run still
      // in progress is left alone.
      if (enhancement->IsEndSoulTransProgress()) enhancement->StartSoulTransProgress(4.0f);
      break;
    case 77:
      // Reset before the script starts mixing, so the script runs with the flag already at 0.
      enhancement->SetEnchantShiftFlag(0);
      CallScript("StartMixing");
      break;
    case 89:
      // The click needs the window itself, so a collection window closed in the meantime makes OK
      // do nothing.
      if (XUI::CXUI_Wnd* antique = XUI::CXUI_Manager::Instance().FindActive(L"SFRM_COLLECT_ANTIQUE")) {
        enhancement->ClickChangeAntiqueButton(antique);
      }
      break;
    default: break;
  }
}

void Missions(int32_t type, const XUI::CXUI_MsgBox& box) {
  IUIMissionPort* missions = FeaturePorts().missions;
  int32_t value = 0;
  if (missions == nullptr) return;
  switch (type) {
    case 63: if (CustomInt(box, value)) missions->SendCommand13497(value); break;
    case 64: if (CustomInt(box, value)) missions->SendCommand13507(value); break;
    case 68: missions->SendCommand13514(); break;
    case 84:
      // The close request is recorded before the state changes to 14, so it is already set when
      // that change is handled.
      missions->SetExpeditionCloseRequest(1);
      UIContentGlobals::CMP_STATE_CHANGE(14);
      break;
    default: break;
  }
}

void Packets(int32_t type, XUI::CXUI_MsgBox& box) {
  const Kt::GUID& owner = box.Record().owner;
  // Starts at -1 for type 98, which sends whether or not a number is stored: -1 cut to 16 bits
  // goes out as 65535.
  int32_t value = -1;
  switch (type) {
    case 24: {
      Kt::Stream packet(50101, static_cast<uint8_t>(13));
      packet.Push(owner);
      Send(std::move(packet));
      break;
    }
    case 25: Send(Kt::Stream(50101, static_cast<uint8_t>(7))); break;
    case 41: Send(Kt::Stream(17623)); break;
    // While an event script is blocking, OK sends nothing.
    case 57: if (!UIScriptServices().EventScriptBlocking()) Send(Kt::Stream(13225)); break;
    case 78:
      // Only the low byte of the number is used for the position: 258 becomes 2.
      if (CustomInt(box, value)) Send(Kt::Stream(20901, SItemPos(3, static_cast<uint8_t>(value & 0xFF))));
      break;
    case 86: Send(Kt::Stream(15712, owner)); break;
    case 90: Send(Kt::Stream(13533)); break;
    case 92: Send(Kt::Stream(13535)); break;
    case 98: {
      CustomInt(box, value);
      Kt::Stream packet(21255, static_cast<uint16_t>(value & 0xFFFF));
      packet.Push(owner);
      Send(std::move(packet));
      break;
    }
    default: break;
  }
}

void Scripts(int32_t type, const XUI::CXUI_MsgBox& box) {
  // Wrapped once in the type that scripts accept for GUIDs; only types 52 and 53 pass it on.
  const lwGUID owner(box.Record().owner);
  switch (type) {
    case 52: CallScript("OnClick_Community_PartyPopup", "LEAVE", owner); break;
    case 53: CallScript("OnClick_Community_PartyPopup", "KICKOUT", owner); break;
    case 54: CallScript("Start_RarityBuildUp"); break;
    case 55: CallScript("Start_RarityAmplify"); break;
    case 56: UIWindowGlobals::CloseUI("SFRM_SKILLSET"); break;
    default: break;
  }
}

}  // namespace

void AnswerOk(XUI::CXUI_MsgBox& box) {
  // Both are copied from the record, so the routines called with the owner do not depend on the
  // box keeping it.
  const int32_t type = box.Record().kind;
  const Kt::GUID owner = box.Record().owner;
  int32_t value = 0;
  switch (type) {
    case 1: PartyInvite(owner); break;
    // The types listed for a family function must match the cases inside it: one added only there
    // is never reached, and one added only here falls to that function's default.
    case 2: case 10: case 80: case 81: case 82: case 83: case 87: Party(type, box); break;
    case 3: case 5: case 20: case 23: case 30: case 61: case 62: Guild(type, box); break;
    case 4: if (IUIMapPort* maps = FeaturePorts().maps) maps->DisconnectFromServer(1); break;
    case 6: case 7: case 8: case 9: case 37: case 38: case 67: Community(type, box); break;
    case 11: case 12: case 13: case 14: case 15: case 66: Mail(type, box); break;
    case 21:
      // Both the port and a stored number are needed, otherwise no request is made.
      if (IUIContentPort* content = FeaturePorts().content; content != nullptr && CustomInt(box, value)) {
        content->SystemInventoryRequest(value);
      }
      break;
    case 22: Recovery(owner); break;
    case 24: case 25: case 41: case 57: case 78: case 86: case 90: case 92: case 98: Packets(type, box); break;
    case 26: SelectCharacter(owner); break;
    // For these types the box already holds the finished packet, and a box without one sends
    // nothing.
    case 27: case 36: case 70: case 72: case 73: SendStoredPacket(box); break;
    case 51:
      // The purchase is sent before the script closes its window; Cancel runs the same script
      // without sending.
      SendStoredPacket(box);
      CallScript("OnCloseStaticCashItemBuy");
      break;
    case 28: UseTeleportScroll(owner); break;
    case 29: SendWithSafe(box); break;
    case 31:
      // The card to use is known to the port, so nothing from the box is passed.
      if (IUIMemTransCardPort* cards = FeaturePorts().memTransCard) cards->UseCard();
      break;
    case 32: case 34: case 35: Processing(type); break;
    case 33:
      // The window is closed even when the box held no packet.
      SendStoredPacket(box);
      UIWindowGlobals::CloseUI("SFRM_MONSTER_CARD");
      break;
    case 39:
      if (IUIQuestPort* quests = FeaturePorts().quests; quests != nullptr && CustomInt(box, value)) {
        // The last argument accepts with 1; Cancel sends 0 with the same owner and number.
        quests->AnswerQuestShare(owner, value, 1);
      }
      break;
    case 40: HomeAuction(box); break;
    case 42: OpenPassportPage(); break;
    case 43: case 44: case 46: case 47: case 48: case 49: case 50: case 58: case 59: Housing(type); break;
    case 45: CashShopBasket(box); break;
    case 52: case 53: case 54: case 55: case 56: Scripts(type, box); break;
    case 60: StrategySkill(owner); break;
    case 63: case 64: case 68: case 84: Missions(type, box); break;
    case 65:
      if (IUIShopPort* shops = FeaturePorts().shops) shops->RequestVendorVisit(owner);
      break;
    case 74: SoulTransfer(); break;
    case 75: case 76: case 77: case 89: Enhancement(type); break;
    case 79: PaidDungeonEntry(owner); break;
    case 85:
      // The held trigger is confirmed only after the expedition command, and not at all without a
      // player.
      if (LeaveExpedition()) UIScriptServices().ConfirmHeldTrigger();
      break;
    case 88:
      // The macro check is asked only after LeaveExpedition has returned true, so a running check
      // holds back the script but not the leaving.
      if (LeaveExpedition() && !UIEventGlobals::IsOnMacroCheck()) CallScript("OnClickPvP");
      break;
    case 91: ExchangeMachine(); break;
    case 93: OfferJumpingClasses(); break;
    case UIMessageBoxes::kQuitBoxType: UIScriptServices().ConfirmQuit(); break;
    case 95:
      // A blocking event script prevents the move, as it does the request of type 57.
      if (IUIMapPort* maps = FeaturePorts().maps; maps != nullptr && !UIScriptServices().EventScriptBlocking()) {
        maps->RecentMapMove();
      }
      break;
    default: break;  // 16-19, 69, 71, 96, 97 and unknown types: nothing
  }
}

}  // namespace UIMsgBoxAnswers
