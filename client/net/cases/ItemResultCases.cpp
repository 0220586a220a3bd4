// Results of the item processing and enhancement windows.
#include <string>

#include "base/text/Stream.h"
#include "base/text/vstring.h"
#include "client/net/DispatchOutput.h"
#include "client/net/PacketCaseGroups.h"
#include "client/net/ResultMessages.h"
#include "client/net/cases/CaseGroups.h"
#include "client/net/cases/CaseSupport.h"
#include "client/script/InterfaceText.h"
#include "rules/tables/DefString.h"

namespace {

// Registers the result packets of the item processing and enhancement windows, nearly all of which
// pass unread to the receiver that owns the window. Only three handlers do work here: two turn a
// result code into a message and one fills an item name and a count into a warning. They keep no
// state, use no port directly and answer true whatever the code.
bool OnProcessingResultCode(uint16_t, Kt::Stream& packet) {
  uint32_t code = 0;
  packet.Pop(code);
  // Codes 0 to 9 map to texts 1970 to 1979, so code 3 shows 1973; anything larger, such as 12,
  // shows 1974, the text of code 4. The range test comes before the cast, which keeps the sum from
  // overflowing.
  ShowTextMsgBox(code <= 9 ? 1970 + static_cast<int32_t>(code) : 1974);
  return true;
}

bool OnItemResultCode(uint16_t, Kt::Stream& packet) {
  uint32_t code = 0;
  packet.Pop(code);
  ShowItemResultMessage(static_cast<int32_t>(code));
  return true;
}

bool OnItemCountMessage(uint16_t, Kt::Stream& packet) {
  uint32_t unused = 0;
  uint32_t nameNo = 0;
  uint32_t count = 0;
  // This value is not used, but it has to be popped: without the read, the name number and the
  // count would each be taken from the wrong place in the stream.
  packet.Pop(unused);
  packet.Pop(nameNo);
  packet.Pop(count);
  std::wstring text = TTW(792012);
  const std::wstring* name = nullptr;
  // The string is looked up only for a nonzero number, and name may be followed only if the lookup
  // succeeds.
  if (nameNo != 0 && GetDefString(static_cast<int>(nameNo), name)) ReplaceAll(text, L"#ITEM#", *name);
  ReplaceAll(text, L"#NUM#", count);
  AddWarnData(text, 0, false);
  return true;
}

}  // namespace

// As each call runs before its "&& ok", a failed registration is remembered in the result while
// the remaining types are still registered.
bool RegisterItemResultCases(PacketRouter& router) {
  using R = EPacketReceiver;
  bool ok = RegisterPacketCases(router, {17004}, OnProcessingResultCode);
  ok = RegisterPacketCases(router, {17102, 17104}, ForwardCase<R::MemTransCard>) && ok;
  ok = RegisterPacketCases(router, {17107}, ForwardCase<R::SocketCreate>) && ok;
  ok = RegisterPacketCases(router, {17109}, ForwardCase<R::SocketMonsterCard>) && ok;
  ok = RegisterPacketCases(router, {17111}, ForwardCase<R::SocketRemove>) && ok;
  ok = RegisterPacketCases(router, {17113}, ForwardCase<R::SocketReset>) && ok;
  ok = RegisterPacketCases(router, {17115}, ForwardCase<R::SocketExtract>) && ok;
  ok = RegisterPacketCases(router, {17122}, ForwardCase<R::GemStoreList>) && ok;
  ok = RegisterPacketCases(router, {17124}, ForwardCase<R::GemStoreBuy>) && ok;
  ok = RegisterPacketCases(router, {17126}, ForwardCase<R::GemStorePageList>) && ok;
  ok = RegisterPacketCases(router, {17128}, ForwardCase<R::GemStorePageResult>) && ok;
  ok = RegisterPacketCases(router, {17137}, ForwardCase<R::EnchantShiftError>) && ok;
  ok = RegisterPacketCases(router, {17142}, ForwardCase<R::JewelBox>) && ok;
  ok = RegisterPacketCases(router, {17172}, ForwardCase<R::ItemMakingResult>) && ok;
  ok = RegisterPacketCases(router, {17192, 17194, 17196}, ForwardCase<R::ExpCard>) && ok;
  ok = RegisterPacketCases(router, {17302}, ForwardCase<R::MixCreator>) && ok;
  // Both types share one handler, which ignores the type and looks only at the code.
  ok = RegisterPacketCases(router, {17702, 17712}, OnItemResultCode) && ok;
  ok = RegisterPacketCases(router, {17747}, ForwardCase<R::EnchantShift>) && ok;
  ok = RegisterPacketCases(router, {17762}, ForwardCase<R::EnchantInfo>) && ok;
  ok = RegisterPacketCases(router, {17764}, ForwardCase<R::Redice>) && ok;
  ok = RegisterPacketCases(router, {17766}, ForwardCase<R::RarityBuildUp>) && ok;
  ok = RegisterPacketCases(router, {17768}, ForwardCase<R::Amplify>) && ok;
  ok = RegisterPacketCases(router, {17770}, ForwardCase<R::MonsterCard>) && ok;
  ok = RegisterPacketCases(router, {17772}, ForwardCase<R::SpecialUnlock>) && ok;
  ok = RegisterPacketCases(router, {20703, 20704}, ForwardCase<R::SoulAbilTransfer>) && ok;
  ok = RegisterPacketCases(router, {20902}, OnItemCountMessage) && ok;
  return ok;
}
