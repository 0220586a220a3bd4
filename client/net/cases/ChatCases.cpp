// Chat messages, notices, megaphones, formatted system lines, effect
// messages and the block list.
#include <string>

#include "base/text/Stream.h"
#include "base/text/vstring.h"
#include "client/net/DispatchOutput.h"
#include "client/net/DispatchText.h"
#include "client/net/PacketCaseGroups.h"
#include "client/net/cases/CaseGroups.h"
#include "client/net/cases/CaseSupport.h"
#include "client/net/ports/IChatPort.h"
#include "client/net/records/SChatSender.h"
#include "client/net/records/SItemLinkList.h"
#include "rules/tables/DefString.h"
#include "xui/base/CXUI_Wnd.h"

namespace {

constexpr uint8_t kSystemChatMode = 13;
constexpr uint8_t kNoticeChatMode = 12;
constexpr int32_t kMegaphoneChatKind = 2;
// Each notice entry takes at least its 4-byte first field.
constexpr uint32_t kNoticeEntryMinSize = 4;

// One notice entry per call, at most as many as the bytes left can hold.
bool OnNotices(uint16_t type, Kt::Stream& packet) {
  uint32_t count = 0;
  packet.Pop(count);
  // Keeps a count larger than the packet from driving the loop: with 10 bytes left, 10 / 4 gives
  // 2, so a count of 1000 becomes 2.
  const uint32_t fits = packet.RemainSize() / kNoticeEntryMinSize;
  if (count > fits) count = fits;
  for (uint32_t i = 0; i < count; ++i) {
    // Stops at the first entry the receiver answers false for; the entries after it stay unread.
    if (!ForwardPacket(EPacketReceiver::Notice, type, packet)) break;
  }
  return true;
}

bool OnServerWarning(uint16_t, Kt::Stream& packet) {
  std::wstring text;
  packet.Pop(text);
  AddWarnData(text, 1, false);
  return true;
}

// A sender or link list that cannot be read whole refuses the line.
bool OnMegaphone(uint16_t, Kt::Stream& packet) {
  SChatSender sender;
  // The sender comes first in the packet and must be read whole, as its name is needed for the
  // block check and the links follow it.
  if (!sender.ReadFromPacket(packet)) return true;
  IChatPort* chat = Ports().chat;
  // Tested before the links are read, so a blocked sender's line costs no further reading.
  if (chat == nullptr || chat->IsBlockedName(sender.kName, kMegaphoneChatKind)) return true;
  SItemLinkList links;
  if (links.ReadFromPacket(packet)) chat->ShowMegaphoneMessage(sender, links);
  return true;
}

bool OnNoticeChatLine(uint16_t, Kt::Stream& packet) {
  std::wstring text;
  packet.Pop(text);
  AddChatLine(kNoticeChatMode, text, {true, 2, true, false, false});
  return true;
}

// Kind 0 formats three 32-bit values, kind 1 three 16-bit values widened;
// other kinds leave the line empty. A text that cannot be formatted is
// refused.
bool OnSystemLine(uint16_t, Kt::Stream& packet) {
  uint32_t kind = 0;
  packet.Pop(kind);
  std::wstring text;
  if (kind == 0) {
    uint32_t values[3] = {};
    for (uint32_t& value : values) packet.Pop(value);
    // Returns false before any line is added, unlike an unknown kind, which still adds an empty
    // line.
    if (!FormatText(text, 99300, values[0], values[1], values[2])) return false;
  } else if (kind == 1) {
    uint16_t values[3] = {};
    for (uint16_t& value : values) packet.Pop(value);
    // Braces widen each value to the 32-bit type kind 0 passes, without a sign: 65535 stays 65535.
    if (!FormatText(text, 99301, uint32_t{values[0]}, uint32_t{values[1]}, uint32_t{values[2]})) return false;
  }
  AddChatLine(kSystemChatMode, text);
  return true;
}

// For lines without values. The answer of the format becomes the answer of the case, so a text
// that cannot be formatted refuses the packet.
bool ShowFormattedSystemLine(int32_t textNo) {
  std::wstring text;
  if (!FormatText(text, textNo)) return false;
  AddChatLine(kSystemChatMode, text);
  return true;
}

bool OnSystemLine99400(uint16_t, Kt::Stream&) { return ShowFormattedSystemLine(99400); }

bool OnSystemLine99401(uint16_t, Kt::Stream&) { return ShowFormattedSystemLine(99401); }

void ShowSystemTextLine(int32_t textNo) {
  const std::wstring& text = TTW(textNo);
  // An empty table text adds no line, and the cases calling this answer true either way.
  if (!text.empty()) AddChatLine(kSystemChatMode, text);
}

bool OnSystemText99402(uint16_t, Kt::Stream&) {
  ShowSystemTextLine(99402);
  return true;
}

bool OnSystemText99403(uint16_t, Kt::Stream&) {
  ShowSystemTextLine(99403);
  return true;
}

bool OnEffectMessage(uint16_t, Kt::Stream& packet) {
  uint32_t nameNo = 0;
  int32_t count = 0;
  packet.Pop(nameNo);
  packet.Pop(count);
  const std::wstring* name = nullptr;
  // A count of 0 or less, or an effect without a name, shows nothing.
  if (count <= 0 || !GetDefString(static_cast<int>(nameNo), name)) return true;
  // A count of 1 uses the text without a number. Above 1 the named effect is left out of the
  // number: a count of 3 puts 2 in place of "#NUM#".
  std::wstring text = TTW(count == 1 ? 310104 : 310105);
  ReplaceAll(text, L"#EFFECT#", *name);
  if (count > 1) ReplaceAll(text, L"#NUM#", count - 1);
  AddChatLine(kNoticeChatMode, text, {true, 0, true, false, false});
  return true;
}

bool OnBlockListChange(uint16_t, Kt::Stream& packet) {
  std::wstring name;
  uint8_t flags = 0;
  uint8_t operation = 0;
  packet.Pop(name);
  packet.Pop(flags);
  packet.Pop(operation);
  IChatPort* chat = Ports().chat;
  if (chat == nullptr) return true;
  std::wstring text;
  // Operation 1 adds the name with its flags; any other value removes it, and the flags are then
  // not used.
  if (operation == 1) {
    chat->AddBlockUser(name, flags);
    text = TTW(404039);
  } else {
    chat->RemoveBlockUser(name);
    text = TTW(404029);
  }
  ReplaceAll(text, L"#Name#", name);
  AddChatLine(kNoticeChatMode, text, {true, 1, true, false, false});
  // Comes after the change so that an open community window lists the new state. When it is closed
  // there is nothing to refresh.
  if (XUI::CXUI_Wnd* community = FindOpenWindow(L"SFRM_COMMUNITY")) {
    chat->RefreshBlockList(community->GetControl(L"FRM_BLOCK"));
  }
  return true;
}

}  // namespace

bool RegisterChatCases(PacketRouter& router) {
  bool ok = RegisterPacketCases(router, {50002}, ForwardCase<EPacketReceiver::ChatBalloon>);
  // Each call is made before ok is tested, so one refused type does not stop the rest from
  // registering.
  ok = RegisterPacketCases(router, {50004, 50022}, ForwardCase<EPacketReceiver::Chat>) && ok;
  ok = RegisterPacketCases(router, {50406}, OnNotices) && ok;
  ok = RegisterPacketCases(router, {50603}, OnServerWarning) && ok;
  ok = RegisterPacketCases(router, {50604}, OnMegaphone) && ok;
  ok = RegisterPacketCases(router, {17406}, OnNoticeChatLine) && ok;
  ok = RegisterPacketCases(router, {19301}, OnSystemLine) && ok;
  ok = RegisterPacketCases(router, {19401}, OnSystemLine99400) && ok;
  ok = RegisterPacketCases(router, {19402}, OnSystemLine99401) && ok;
  ok = RegisterPacketCases(router, {20501}, OnSystemText99402) && ok;
  ok = RegisterPacketCases(router, {20502}, OnSystemText99403) && ok;
  ok = RegisterPacketCases(router, {19990}, OnEffectMessage) && ok;
  ok = RegisterPacketCases(router, {21608}, OnBlockListChange) && ok;
  return ok;
}
