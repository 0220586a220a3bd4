// Item processing and trade answers.
#include "base/text/Stream.h"
#include "client/net/DispatchOutput.h"
#include "client/net/PacketCaseGroups.h"
#include "client/net/cases/CaseGroups.h"
#include "client/net/cases/CaseSupport.h"
#include "client/net/records/SResult32.h"

namespace {

// Shows refusals of item processing and routes the other processing and trade answers to their
// receivers. Only packet 13005 is handled here: a nonzero result is added to 2850 to give the
// number of the text to show, so 3 opens text 2853, and 0 shows nothing. RegisterTradeCases ties
// all the packet numbers to their handlers.
bool OnProcessingRefusal(uint16_t, Kt::Stream& packet) {
  SResult32 result;
  result.ReadFromPacket(packet);
  // The text number wraps as the 32-bit sum does.
  if (result.iResult != 0) ShowTextMsgBox(static_cast<int32_t>(2850u + static_cast<uint32_t>(result.iResult)));
  return true;
}

}  // namespace

// True only if all registrations succeeded; each call stands before && ok so that it runs even
// after an earlier failure.
bool RegisterTradeCases(PacketRouter& router) {
  using R = EPacketReceiver;
  bool ok = RegisterPacketCases(router, {12998, 13007}, ForwardCase<R::SealProcess>);
  ok = RegisterPacketCases(router, {13000}, ForwardCase<R::RarityUpgrade>) && ok;
  ok = RegisterPacketCases(router, {13002}, ForwardCase<R::PlusUpgrade>) && ok;
  ok = RegisterPacketCases(router, {13005}, OnProcessingRefusal) && ok;
  ok = RegisterPacketCases(router, {14503}, ForwardCase<R::MakingResult>) && ok;
  ok = RegisterPacketCases(router, {13215}, ForwardCase<R::TradeItem>) && ok;
  ok = RegisterPacketCases(router, {13217}, ForwardCase<R::TradeReady>) && ok;
  ok = RegisterPacketCases(router, {13218}, ForwardCase<R::TradeResult>) && ok;
  ok = RegisterPacketCases(router, {16262}, ForwardCase<R::Bind>) && ok;
  ok = RegisterPacketCases(router, {16264}, ForwardCase<R::Unbind>) && ok;
  return ok;
}
