// Mail, the open market and vendors, the cash shop, the minimap alarms,
// the system inventory, the content modes and shop-like results.
#include "base/text/Stream.h"
#include "client/net/DispatchOutput.h"
#include "client/net/PacketCaseGroups.h"
#include "client/net/ResultCodeTable.h"
#include "client/net/cases/CaseGroups.h"
#include "client/net/cases/CaseSupport.h"
#include "client/net/ports/IDispatchRegistry.h"
#include "client/net/ports/IItemWindowPort.h"
#include "client/net/ports/IPartyPort.h"
#include "client/net/ports/QdContentsBase.h"
#include "client/net/records/SResult32.h"

namespace {

// Routes mail, market, vendor, cash shop and system inventory packets to their receivers and turns
// shop result codes into message boxes. Most packets are only forwarded; a few handlers add a step
// that depends on whether ForwardPacket returned true. The result handlers stay silent on 0 and
// look other codes up in one of three tables, each with its own fallback text. Packets for the
// content modes go to the shared g_pkContents object.
constexpr ResultCodeText kShopBoxTexts[] = {
    {0x80004017, 2916}, {0x8000400A, 2917}, {0x80004008, 2918}, {0x80004013, 2919}, {0x80004020, 10410},
};
constexpr ResultCodeText kGuildShopTexts[] = {
    {0x80004008, 401304}, {0x8000400A, 401307}, {0x8000400E, 401303}, {0x80004014, 401305},
    {0x80004015, 401306}, {0x80004017, 401312}, {0x80004018, 401303}, {0x80004020, 10410},
};
// The same code can have another text here than in the guild table: 0x80004008 gives 401314 here
// but 401304 there, so the tables cannot be merged.
constexpr ResultCodeText kPartyShopTexts[] = {
    {0x80004008, 401314}, {0x8000400A, 401307}, {0x8000400E, 401304}, {0x80004014, 401305},
    {0x80004015, 401306}, {0x80004017, 401312}, {0x80004018, 401313}, {0x80004020, 401314},
};

bool OnLetterMail(uint16_t type, Kt::Stream& packet) {
  IPartyPort* party = Ports().party;
  // ForwardPacket comes first in the condition so that the mail receiver gets the packet even when
  // there is no party port. The letter icon and alarm are refreshed only after it returned true.
  if (!ForwardPacket(EPacketReceiver::Mail, type, packet) || party == nullptr) return true;
  party->RefreshLetterIcon();
  party->RefreshLetterAlarm();
  return true;
}

// The market reads first; the vendor reads on where it stopped.
bool OnMarketBlock(uint16_t type, Kt::Stream& packet) {
  // If the market forward returns false, the vendor does not get the packet at all.
  if (ForwardPacket(EPacketReceiver::Market, type, packet)) ForwardPacket(EPacketReceiver::Vendor, type, packet);
  return true;
}

bool OnContentPacket(uint16_t type, Kt::Stream& packet) {
  // Without a current content the packet is dropped and still counts as handled; this handler does
  // not create a content.
  if (g_pkContents != nullptr) g_pkContents->ProcessPacket(type, packet);
  return true;
}

bool OnSystemInventoryList(uint16_t type, Kt::Stream& packet) {
  if (!ForwardPacket(EPacketReceiver::SystemInventoryList, type, packet)) return true;
  IDispatchRegistry* registry = Ports().registry;
  IItemWindowPort* items = Ports().itemWindow;
  if (registry == nullptr || items == nullptr || !registry->HasWorld()) return true;
  // The second test overrides the first. A ground that passes only the 0x2001 test keeps the
  // window hidden; one that passes both, or fails the 0x2001 test, shows it.
  if (!registry->IsGroundAttr(0x2001) || registry->IsGroundAttr(0xC0)) items->ShowSystemInventory();
  return true;
}

// A code without a text opens the box of text 0: the data decides.
bool OnShopResultBox(uint16_t, Kt::Stream& packet) {
  int32_t code = 0;
  packet.Pop(code);
  // The listed codes have the top bit set and are negative as int32_t, so the test is for nonzero,
  // not for greater than zero. 0x8000400A opens text 2917.
  if (code != 0) ShowTextMsgBox(TextOfResultCode(kShopBoxTexts, code, 0));
  return true;
}

bool OnGuildShopResult(uint16_t, Kt::Stream& packet) {
  SResult32 result;
  result.ReadFromPacket(packet);
  // An unlisted code gets 401303, the same text that 0x8000400E and 0x80004018 have in the table.
  if (result.iResult != 0) ShowMsgBoxLogTT(TextOfResultCode(kGuildShopTexts, result.iResult, 401303));
  return true;
}

bool OnPartyShopResult(uint16_t, Kt::Stream& packet) {
  SResult32 result;
  result.ReadFromPacket(packet);
  // An unlisted code falls back to 401314, which the table also gives for 0x80004008 and
  // 0x80004020.
  if (result.iResult != 0) ShowMsgBoxLogTT(TextOfResultCode(kPartyShopTexts, result.iResult, 401314));
  return true;
}

}  // namespace

bool RegisterShopCases(PacketRouter& router) {
  using R = EPacketReceiver;
  bool ok = RegisterPacketCases(router, {16005, 16009, 16013, 16037}, ForwardCase<R::Mail>);
  ok = RegisterPacketCases(router, {16033}, OnLetterMail) && ok;
  // These numbers go through the market and then the vendor; the vendor numbers below skip the
  // market, so moving a number between the lists changes who reads it.
  ok = RegisterPacketCases(router,
                           {16105, 16109, 16113, 16117, 16129, 16133, 16137, 16145, 16149, 16153, 16157, 16159, 16164,
                            16167, 16168},
                           OnMarketBlock) && ok;
  ok = RegisterPacketCases(router, {16173, 16174, 16178, 16182, 16186, 16188}, ForwardCase<R::Vendor>) && ok;
  ok = RegisterPacketCases(router,
                           {16209, 16213, 16217, 16221, 16225, 16229, 16236, 16246, 16247, 16248},
                           ForwardCase<R::CashShop>) && ok;
  ok = RegisterPacketCases(router, {15751, 15753, 15755}, ForwardCase<R::MinimapAlarm>) && ok;
  // These packets reach a content only if one already exists when they arrive.
  ok = RegisterPacketCases(router,
                           {15756, 15757, 15801, 15803, 15804, 30501, 30502, 30506, 30507, 30508, 30514,
                            30570, 30572, 30574, 30581, 30705, 30706, 30710, 30712, 30713, 30715, 30716,
                            30720, 30725, 30727, 30729, 30738, 30739, 30746, 30754, 30816, 34002, 34005},
                           OnContentPacket) && ok;
  ok = RegisterPacketCases(router, {202}, OnSystemInventoryList) && ok;
  ok = RegisterPacketCases(router, {204}, ForwardCase<R::SystemInventoryGet>) && ok;
  ok = RegisterPacketCases(router, {206}, ForwardCase<R::SystemInventoryDrop>) && ok;
  ok = RegisterPacketCases(router, {16312}, OnShopResultBox) && ok;
  ok = RegisterPacketCases(router, {16322}, OnGuildShopResult) && ok;
  ok = RegisterPacketCases(router, {16347, 16353}, OnPartyShopResult) && ok;
  return ok;
}
