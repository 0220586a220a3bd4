// Gamble, event box, gacha and treasure chest results.
#include <string>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "client/net/DispatchOutput.h"
#include "client/net/DispatchText.h"
#include "client/net/PacketCaseGroups.h"
#include "client/net/ResultCodeTable.h"
#include "client/net/cases/CaseGroups.h"
#include "client/net/cases/CaseSupport.h"
#include "client/net/ports/IItemWindowPort.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/tables/DefString.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/text/CXUI_FontManager.h"

namespace {

// Handles the outcomes of gambling, event boxes, gacha and treasure chests. The result handlers
// take a code off the stream first: zero sends the packet on to its receiver, while another code
// ends here as a message, a closed window or nothing at all. The announcement handlers share
// ShowItemAnnouncement, which turns two item numbers and a player name into text for a window
// fitted to it. An item number without a definition is the one case answered with false.
constexpr uint32_t kGambleRefused = 0x80004429;
constexpr uint32_t kGambleSilent = 0x8000442D;
constexpr int32_t kAnnouncementParam = 5000;
constexpr ResultCodeText kChestResultTexts[] = {
    {0x80004CC1, 699951}, {0x80004CC2, 699950}, {0x80004CC3, 699952}, {0x80004CC4, 699952}};

// Code 0x80004429 shows text 699971 and closes the gamble window, 0x8000442D is passed over in
// silence, and other failures show 699972.
bool OnGambleResult(uint16_t type, Kt::Stream& packet) {
  int32_t result = 0;
  packet.Pop(result);
  if (result == 0) {
    ForwardPacket(EPacketReceiver::GambleResult, type, packet);
  } else if (static_cast<uint32_t>(result) == kGambleRefused) {
    ShowTextMsgBox(699971);
    CloseWindowIfOpen(L"SFRM_GAMBLE");
  } else if (static_cast<uint32_t>(result) != kGambleSilent) {
    ShowTextMsgBox(699972);
  }
  return true;
}

bool OnEventBoxResult(uint16_t type, Kt::Stream& packet) {
  int32_t result = 0;
  packet.Pop(result);
  if (result == 0) {
    ForwardPacket(EPacketReceiver::EventBoxResult, type, packet);
  } else if (static_cast<uint32_t>(result) == kGambleRefused) {
    ShowTextMsgBox(699971);
    CloseWindowIfOpen(L"SFRM_EVENT_BOX");
  }
  return true;
}

// The item's name from its definition's name number; false without either.
bool ItemDefName(int32_t itemNo, const std::wstring*& name) {
  const CItemDef* def = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().GetDef(itemNo);
  // The name is a pointer to a string held elsewhere and may be used only after a true answer. The
  // null test guards the call on def.
  return def != nullptr && GetDefString(def->GetNameNo(), name);
}

// A window sized to the height its text takes as the interface draws it
// (the font manager's registered measure).
void ShowAnnouncement(const wchar_t* windowId, const std::wstring& text) {
  XUI::CXUI_Wnd* window = XUI::CXUI_Manager::Instance().Call(windowId, false, L"");
  if (window == nullptr) return;
  // The text has to be set before the measuring below, which works on the window's own styled
  // text.
  window->VSetText(text);
  window->SetEventParam(kAnnouncementParam);
  const POINT2 measured = XUI::CXUI_FontManager::Instance().CalcTextSize(window->StyleText());
  // The width stays as it is and only the height follows the text: a window 300 wide whose text
  // measures 40 high becomes 300 by 40.
  window->VSetSize(POINT2(window->Width(), measured.y), true);
}

// An item without a definition refuses the packet (read whole); names
// missing from the definition strings, or a text that does not fit them,
// show nothing.
bool ShowItemAnnouncement(Kt::Stream& packet, const wchar_t* windowId) {
  std::wstring player;
  uint32_t first = 0;
  uint32_t second = 0;
  packet.Pop(player);
  packet.Pop(first);
  packet.Pop(second);
  const CItemDefMgr& defs = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr();
  // Definitions are tested apart from names because the answers differ: a missing definition gives
  // false, a missing name gives true with no window shown.
  if (defs.GetDef(static_cast<int32_t>(first)) == nullptr || defs.GetDef(static_cast<int32_t>(second)) == nullptr) {
    return false;
  }
  const std::wstring* firstName = nullptr;
  const std::wstring* secondName = nullptr;
  if (!ItemDefName(static_cast<int32_t>(first), firstName) || !ItemDefName(static_cast<int32_t>(second), secondName)) {
    return true;
  }
  std::wstring text;
  if (FormatTextTT(text, 699980, kTextBuffer1024, player, *firstName, *secondName)) ShowAnnouncement(windowId, text);
  return true;
}

bool OnGachaAnnouncement(uint16_t, Kt::Stream& packet) { return ShowItemAnnouncement(packet, L"FRM_GACHA_MSG"); }

bool OnEventItemAnnouncement(uint16_t, Kt::Stream& packet) {
  return ShowItemAnnouncement(packet, L"FRM_EVENT_ITEM_MSG");
}

// The roulette packet goes to the gacha window that is open: the cash
// shop's mode tells which one when the flag is set.
bool OnRoulette(uint16_t type, Kt::Stream& packet) {
  uint8_t flag = 0;
  packet.Pop(flag);
  // A zero flag needs no shop mode, so this path works without the item window port.
  if (flag == 0) {
    ForwardPacket(EPacketReceiver::IGGacha, type, packet);
    return true;
  }
  IItemWindowPort* items = Ports().itemWindow;
  if (items == nullptr) return true;
  // Mode 2 and mode 3 each have their own receiver; in another mode the packet is dropped and
  // still counts as handled.
  switch (items->GetShopMode()) {
    case 2: ForwardPacket(EPacketReceiver::CSGacha, type, packet); break;
    case 3: ForwardPacket(EPacketReceiver::GambleMachine, type, packet); break;
    default: break;
  }
  return true;
}

bool OnChestOpenResult(uint16_t type, Kt::Stream& packet) {
  int32_t result = 0;
  packet.Pop(result);
  if (result == 0) {
    ForwardPacket(EPacketReceiver::ChestOpenResult, type, packet);
    return true;
  }
  // The fallback of 0 means the code is not listed. 0x80004CC4 gives 699952 and a warning, while
  // 0x80004CC5 gives 0 and shows nothing.
  const int32_t textNo = TextOfResultCode(kChestResultTexts, result, 0);
  if (textNo != 0) AddWarnData(TTW(textNo), 1, true);
  return true;
}

bool OnChestKeyResult(uint16_t type, Kt::Stream& packet) {
  uint32_t result = 0;
  packet.Pop(result);
  if (result == 0) {
    ForwardPacket(EPacketReceiver::ChestKeyResult, type, packet);
  } else {
    // The code is not looked up here: every failure gives the same warning.
    AddWarnData(TTW(699954), 1, false);
  }
  return true;
}

}  // namespace

bool RegisterGambleCases(PacketRouter& router) {
  bool ok = RegisterPacketCases(router, {17152}, OnGambleResult);
  ok = RegisterPacketCases(router, {17743}, OnEventBoxResult) && ok;
  ok = RegisterPacketCases(router, {17153}, OnGachaAnnouncement) && ok;
  ok = RegisterPacketCases(router, {17742}, OnEventItemAnnouncement) && ok;
  // Type 17505 is left out of this group because OnRoulette has to read its flag before a receiver
  // can be chosen.
  ok = RegisterPacketCases(router, {17502, 17506}, ForwardCase<EPacketReceiver::IGGacha>) && ok;
  ok = RegisterPacketCases(router, {17505}, OnRoulette) && ok;
  ok = RegisterPacketCases(router, {17511, 17513, 17515, 17516}, ForwardCase<EPacketReceiver::CSGacha>) && ok;
  ok = RegisterPacketCases(router, {17518, 17520, 17522, 17523, 17524}, ForwardCase<EPacketReceiver::GambleMachine>) &&
       ok;
  ok = RegisterPacketCases(router, {20803}, OnChestOpenResult) && ok;
  ok = RegisterPacketCases(router, {20805}, OnChestKeyResult) && ok;
  return ok;
}
