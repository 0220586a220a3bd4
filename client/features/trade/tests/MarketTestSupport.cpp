/*
 * Builds what the trade tests feed the program: hex text for market records, packets made from
 * that text, and fixtures that put scripts, windows and the own shop into a known state. Guid,
 * Shop and Article return text that ends in a space, so pieces can be joined; Packet turns it into
 * a stream and Dispatch hands that to the program's handler. The managers and the current registry
 * outlive a single test, so the SetUp methods clear them first and ShopPageTest::TearDown undoes
 * its own changes.
 */
#include "client/features/trade/tests/MarketTestSupport.h"

#include <gtest/gtest.h>
#include <lua.hpp>

#include <cstdio>

#include "client/features/trade/QdMarKetSearchMgr.h"
#include "client/features/trade/QdMarket.h"
#include "client/features/trade/QdMarketShopMgr.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/HandlePacket.h"
#include "client/script/QdScriptState.h"
#include "testing/Fixture.h"
#include "xui/manager/CXUI_Manager.h"

namespace markettest {

std::string Guid(const char* byte) {
  std::string out;
  for (int i = 0; i < 16; ++i) out += std::string(byte) + " ";
  return out;
}

Kt::GUID GuidOf(const char* byte) {
  Kt::Stream kStream = Packet(Guid(byte));
  Kt::GUID kGuid;
  kStream.Pop(kGuid);
  return kGuid;
}

// Numbers are 32-bit with the low byte first and only that byte given, so grade, points and
// sequence reach 255 at most. The letter "41" becomes length 1 and the unit 41 00.
std::string Shop(const char* letter, const char* owner, const char* grade, const char* points, const char* sequence) {
  return std::string("01 00 00 00 ") + letter + " 00 00 00 00 00 " + Guid(owner) + grade + " 00 00 00 " + points +
         " 00 00 00 " + sequence + " 00 00 00 ";
}

std::string Article(const char* guid, const char* count) {
  // The bytes 10 27 are 0x2710, the price of 10000. The article and its item carry the same GUID.
  return Guid(guid) + "00 10 27 00 00 00 00 00 00 00 00 00 00 " + "00 00 00 00 00 00 00 00 00 00 " +
         "00 00 00 00 00 00 00 00 00 00 " + "00 00 00 00 00 00 00 00 " + Guid(guid) + "01 00 00 00 " + count +
         " 00 00 00 00 00 00 00 ";
}

Kt::Stream Packet(const std::string& hex) {
  const vtest::Bytes kBytes = vtest::HexBytes(hex);
  Kt::Stream kPacket;
  kPacket.Push(kBytes.data(), kBytes.size());
  return kPacket;
}

std::string HexByte(int iValue) {
  char acText[4];
  // Two digits, the space and the terminator fill the four bytes exactly; the mask keeps it to two
  // digits, so 300 gives "2C ".
  std::snprintf(acText, sizeof(acText), "%02X ", iValue & 0xFF);
  return acText;
}

bool DispatchReady() {
  // The first call does the setup and later ones return its result, a failure too.
  static const bool s_bDispatchReady = InitPacketDispatch();
  return s_bDispatchReady;
}

void Dispatch(uint16_t wType, const std::string& kHex) {
  Kt::Stream kPacket = Packet(kHex);
  ASSERT_TRUE(HandlePacket(wType, kPacket));
}

LocalPlayer::LocalPlayer() {
  pilot.unit = &player;
  registry.pilot = &pilot;
  IPilotRegistry::SetCurrent(&registry);
}

LocalPlayer::~LocalPlayer() { IPilotRegistry::SetCurrent(nullptr); }

void MarketTest::SetUp() {
  ScriptFixture::SetUp();
  Run("boxes = {} function CommonMsgBoxByTextTable(n, k) boxes[#boxes + 1] = n .. '/' .. k end");
  QdMarKetSearchMgr::Instance().Clear();
  QdMarKetSearchMgr::Instance().SetCurPage(0);
  QdMarketShopMgr::Instance().Clear();
  QdMarketShopMgr::Instance().SetEnteredOwnerGuid(Kt::GUID());
}

std::string MarketTest::Boxes() {
  QdScriptState::Lock kGuard(QdScriptState::Instance());
  lua_State* L = kGuard.GetState();
  const int iTop = lua_gettop(L);
  luaL_dostring(L, "return table.concat(boxes, ' ')");
  std::string kOut = lua_isstring(L, -1) ? lua_tostring(L, -1) : "";
  // The text is copied into kOut before its stack slot is dropped.
  lua_settop(L, iTop);
  return kOut;
}

void ScriptBoxes::Start() {
  SetUp();
  Run("function CommonMsgBox(t, k) boxes[#boxes + 1] = t .. '/' .. tostring(k) end");
}

void ScriptBoxes::Clear() { Run("boxes = {}"); }

void ShopPageTest::SetUp() {
  XuiTest::SetUp();
  ASSERT_TRUE(Load(Layout()));
  ASSERT_TRUE(DispatchReady());
  trade.emplace();
  boxes.Start();
  g_pkTT = &texts;
  ResetOwnShop();
  Dispatch(16159, "");
  IPilotRegistry::SetCurrent(&player.registry);
  main = manager->FindActive(L"FRM_AUCTION_MAIN");
  ASSERT_NE(main, nullptr);
  page = main->GetControl(L"FRM_SALE_REG");
  // Cleared last, so a test sees only what it sends itself.
  Sent().clear();
}

void ShopPageTest::TearDown() {
  ResetOwnShop();
  boxes.Stop();
  // The text table is a member of the fixture, so the global must not outlive it.
  g_pkTT = nullptr;
  Ports() = DispatchPorts();
  XuiTest::TearDown();
}

void ResetOwnShop() {
  QdMarket& kMarket = QdMarket::Instance();
  kMarket.Clear();
  kMarket.m_iShopState = QdMarket::STATE_NONE;
  kMarket.m_kMyShop.SetHeader(tagMarketShopHeader());
  kMarket.m_iCurGrade = 0;
  kMarket.m_iPrevGrade = 0;
  kMarket.m_bRequestWait = false;
  kMarket.m_iMaxSaleEntries = 0;
  kMarket.m_fOpenTimeTick.reset();
}

}  // namespace markettest
