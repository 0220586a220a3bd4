// Warnings, notices, chat lines and small answers.
#include <string>

#include "base/text/Stream.h"
#include "base/text/TextConvert.h"
#include "base/text/vstring.h"
#include "client/net/DispatchOutput.h"
#include "client/net/DispatchText.h"
#include "client/net/PacketCaseGroups.h"
#include "client/net/ScriptPacketLoan.h"
#include "client/net/WarnMessages.h"
#include "client/net/cases/CaseGroups.h"
#include "client/net/cases/CaseSupport.h"
#include "client/net/ports/IClientStatePort.h"
#include "client/net/ports/IDispatchRegistry.h"
#include "client/net/ports/IMissionPort.h"
#include "client/net/ports/SEventParam.h"
#include "client/script/ScriptCall.h"

namespace {

constexpr uint8_t kNoticeLineMode = 12;
constexpr uint8_t kFormattedLineMode = 13;
constexpr uint8_t kDifferenceLineMode = 30;
constexpr uint8_t kBroadcastMode = 23;

// This and the next three handlers only fit a receiving function to the router's signature: they
// drop the packet type and report the packet as handled.
bool OnWarnMessageText(uint16_t, Kt::Stream& packet) {
  Recv_WarnMessageText(packet);
  return true;
}

bool OnWarnMessage(uint16_t, Kt::Stream& packet) {
  Recv_WarnMessage(packet);
  return true;
}

bool OnWarnMessageNum(uint16_t, Kt::Stream& packet) {
  Recv_WarnMessageNum(packet);
  return true;
}

bool OnWarnMessageParam(uint16_t, Kt::Stream& packet) {
  Recv_WarnMessageParam(packet);
  return true;
}

bool OnResultByCode(uint16_t, Kt::Stream& packet) {
  uint8_t code = 0;
  packet.Pop(code);
  // The code is one byte wide and goes on unchecked; choosing the message for it is up to the
  // mission port.
  if (IMissionPort* mission = Ports().mission) mission->ShowResultMsgByCode(code);
  return true;
}

bool OnSkillSetSaved(uint16_t, Kt::Stream&) {
  IClientStatePort* state = Ports().clientState;
  if (state == nullptr) return true;
  // Saving is switched off before the chat line confirms it. Without a client state port neither
  // step happens, so no confirmation appears on its own.
  state->SetSkillSetSaveEnable(false);
  AddModeChatLine(TTW(401611), 1, true, true);
  return true;
}

bool OnDroppedValue(uint16_t, Kt::Stream& packet) {
  uint16_t value = 0;
  // The value is taken out of the packet and then not used; returning true marks the packet as
  // handled.
  packet.Pop(value);
  return true;
}

// Lets the types registered with it count as handled while their contents stay unread.
bool OnNothing(uint16_t, Kt::Stream&) { return true; }

// The text number comes from the packet; a text that cannot be formatted
// without arguments shows nothing.
bool OnTextNumberLine(uint16_t, Kt::Stream& packet) {
  int32_t textNo = 0;
  packet.Pop(textNo);
  std::wstring text;
  if (FormatText(text, textNo)) AddChatLine(kFormattedLineMode, text);
  return true;
}

bool OnDifferenceLine(uint16_t, Kt::Stream& packet) {
  int32_t difference = 0;
  packet.Pop(difference);
  // No change, no line. The sign alone picks the text further down, so zero has to be sorted out
  // here.
  if (difference == 0) return true;
  // The negation is done in unsigned arithmetic because the lowest int32_t has no positive
  // counterpart and negating it as signed would overflow. -5 gives 5, and -2147483648 gives
  // 2147483648.
  const uint32_t magnitude = difference < 0 ? 0u - static_cast<uint32_t>(difference) : static_cast<uint32_t>(difference);
  std::wstring text;
  // Text 1990 is for a loss and 1991 for a gain. The text gets the size without its sign, so the
  // wording has to tell the direction.
  if (FormatText(text, difference < 0 ? 1990 : 1991, magnitude)) AddChatLine(kDifferenceLineMode, text);
  return true;
}

bool OnServerMessage(uint16_t, Kt::Stream& packet) {
  uint8_t kind = 0;
  int32_t code = 0;
  uint8_t hasName = 0;
  packet.Pop(kind);
  packet.Pop(code);
  packet.Pop(hasName);
  const int32_t level = kind == 1 ? 4 : 1;
  // Without a name the general text 99101 is shown whatever the code is; the code matters only
  // further down.
  if (hasName == 0) {
    AddWarnData(TTW(99101), level, false);
    return true;
  }
  std::wstring name;
  // Read before the code is looked at, although the texts for codes 3 and 35 do not use it. For
  // any other code the name is the argument of text 99104.
  packet.Pop(name);
  if (code == 3 || code == 35) {
    AddWarnData(TTW(code == 3 ? 99102 : 99103), level, false);
    return true;
  }
  std::wstring text;
  if (FormatTextTT(text, 99104, kTextBuffer260, name)) AddWarnData(text, level, false);
  return true;
}

// The name is read only when bytes follow the flag.
bool OnNamedNotice(uint16_t, Kt::Stream& packet) {
  int32_t textNo = 0;
  uint8_t warn = 0;
  packet.Pop(textNo);
  packet.Pop(warn);
  std::wstring text = TTW(textNo);
  if (packet.RemainSize() > 0) {
    std::wstring name;
    packet.Pop(name);
    ReplaceAll(text, L"%Name%", name);
  }
  // The script call is an extra for these two text numbers and needs the warn flag as well. The
  // chat line below is added in every case.
  if (warn != 0 && (textNo == 74105 || textNo == 74106)) CallScript("ReduRiruDevozUZO");
  AddChatLine(kNoticeLineMode, text, {true, 1, true, false, false});
  return true;
}

bool OnBroadcast(uint16_t, Kt::Stream& packet) {
  int32_t textNo = 0;
  uint8_t notice = 0;
  int32_t kind = 0;
  std::wstring name;
  packet.Pop(textNo);
  packet.Pop(notice);
  packet.Pop(kind);
  packet.Pop(name);
  // Kind 2 uses the text right after the given one: 500 becomes 501. Adding as unsigned makes the
  // highest number wrap round instead of overflowing a signed value.
  if (kind == 2) textNo = static_cast<int32_t>(static_cast<uint32_t>(textNo) + 1u);
  std::wstring text = TTW(textNo);
  // With an empty name the text is shown as it stands, and a #NAME# in it would stay visible.
  if (!name.empty()) ReplaceAll(text, L"#NAME#", name);
  // The flag decides only the way out: a notice line or a chat line. Text and mode number are the
  // same for both.
  if (notice != 0) {
    AddNoticeLine(text, kBroadcastMode);
  } else {
    AddModeChatLine(text, kBroadcastMode, true, true);
  }
  return true;
}

// The box gets its own copy of the answer packet (u8 0, the value), which
// it may send later; the input stays locked until the box answers.
bool OnConfirmBox(uint16_t, Kt::Stream& packet) {
  uint32_t value = 0;
  uint32_t textNo = 0;
  packet.Pop(value);
  packet.Pop(textNo);
  if (textNo != 0) {
    Kt::Stream answer(12608);
    // The order of the pushes is the order in the packet: the byte comes first, then the value
    // exactly as it was received, so the server can match the answer to its question.
    answer.Push(uint8_t{0});
    answer.Push(value);
    CallScript("CommonMsgBoxCancel", MB(TTW(static_cast<int32_t>(textNo))).c_str(), OwnedScriptPacket(answer), true);
  }
  if (IDispatchRegistry* registry = Ports().registry) registry->LockPlayerInput(SEventParam(100, 0));
  return true;
}

}  // namespace

bool RegisterNoticeCases(PacketRouter& router) {
  bool ok = RegisterPacketCases(router, {14016}, OnWarnMessageText);
  ok = RegisterPacketCases(router, {14021}, OnWarnMessage) && ok;
  ok = RegisterPacketCases(router, {14022}, OnWarnMessageNum) && ok;
  ok = RegisterPacketCases(router, {14023}, OnWarnMessageParam) && ok;
  ok = RegisterPacketCases(router, {8239}, OnResultByCode) && ok;
  ok = RegisterPacketCases(router, {78}, ForwardCase<EPacketReceiver::ServerOptions>) && ok;
  ok = RegisterPacketCases(router, {182}, OnSkillSetSaved) && ok;
  ok = RegisterPacketCases(router, {191}, OnDroppedValue) && ok;
  // Registered on purpose with a handler that does nothing, so the router has a case for them.
  ok = RegisterPacketCases(router, {12610, 21401}, OnNothing) && ok;
  ok = RegisterPacketCases(router, {13513}, OnTextNumberLine) && ok;
  ok = RegisterPacketCases(router, {16203}, OnDifferenceLine) && ok;
  ok = RegisterPacketCases(router, {8257}, OnServerMessage) && ok;
  ok = RegisterPacketCases(router, {15758}, OnNamedNotice) && ok;
  ok = RegisterPacketCases(router, {15907}, OnBroadcast) && ok;
  ok = RegisterPacketCases(router, {12609}, OnConfirmBox) && ok;
  return ok;
}
