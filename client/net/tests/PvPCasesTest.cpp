// PvP contents, the spectator mode and the duels.
#include <string>

#include "client/net/ports/QdContentsBase.h"
#include "client/net/tests/DispatchTestSupport.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

using nettest::PutGuid;
using nettest::Received;

// Drives spectator, content and duel packets through Dispatch and compares the port log with the
// calls recorded on the script side. The two records are separate, so a test that dispatches twice
// and checks both must reset both. Content packets work through the global g_pkContents: a start
// packet keeps, replaces or drops the running content, which then reads its own field from the
// same packet. The body built here is a GUID followed by optional extra bytes.
vtest::Bytes GuidBody(uint8_t fill, std::initializer_list<uint8_t> tail = {}) {
  vtest::Bytes body;
  PutGuid(body, nettest::FilledGuid(fill));
  body.insert(body.end(), tail);
  return body;
}

// The dispatcher reads the 16-bit kind to pick a content, and the 32-bit field is left for that
// content to read.
vtest::Bytes ContentStart(uint16_t kind, uint32_t field) {
  vtest::Bytes body;
  vtest::PutU16(body, kind);
  vtest::PutU32(body, field);
  return body;
}

class PvPCasesTest : public nettest::DispatchTest {};

TEST_F(PvPCasesTest, WatchingOnABattleSquareGroundRunsBothSteps) {
  RecordScripts({"EventScriptText"});
  ports.groundAttr = 0x2000;
  EXPECT_TRUE(Dispatch(30000, GuidBody(0xAB)));
  EXPECT_EQ(ports.Log(), "watch(AB) | battlesquareobserver");
  EXPECT_EQ(ScriptCalls(), "EventScriptText(SFRM_EVENT_SCRIPT_TEXT,200016,0,52,80,0,0)");

  ports.log.clear();
  // Clearing ports.log does not touch the calls recorded in Lua, so these are emptied here.
  RunScript("scriptCalls = {}");
  // Without the 0x2000 bit the watch step and its script text remain, and the battle square step
  // drops out.
  ports.groundAttr = 0x0002;
  Dispatch(30000, GuidBody(0xAB));
  EXPECT_EQ(ports.Log(), "watch(AB)");
  EXPECT_EQ(ScriptCalls(), "EventScriptText(SFRM_EVENT_SCRIPT_TEXT,200016,0,52,80,0,0)");
}

TEST_F(PvPCasesTest, SpectatorTargetsAndEnd) {
  // The byte after the GUID decides: 1 reports the target as gone, 0 starts watching the GUID
  // given.
  Dispatch(30004, GuidBody(0x01, {1}));
  Dispatch(30004, GuidBody(0x02, {0}));
  Dispatch(30005, GuidBody(0x03));
  ports.groundAttr = 0x0020;
  // The window is opened first, so that finding it absent after 30002 proves it was closed.
  XUI::CXUI_Manager::Instance().Call(L"SFRM_EVENT_SCRIPT_TEXT", false, L"");
  Dispatch(30002);
  EXPECT_EQ(ports.Log(), "targetleft(01) | watch(02) | removetarget(03) | observerend");
  EXPECT_EQ(OpenWindow(L"SFRM_EVENT_SCRIPT_TEXT"), nullptr);
}

TEST_F(PvPCasesTest, ContentStartKeepsAMatchingContentAndReplacesAnother) {
  Dispatch(30503, ContentStart(1, 11));
  QdContentsBase* game = g_pkContents;
  Dispatch(30503, ContentStart(2, 12));
  EXPECT_EQ(g_pkContents, game) << "the PvP game's mask covers kind 2";
  // Kind 0x100 shares no bit with the running mask 255, so a new content has to be made. Kind 2
  // did share one (255 & 2 = 2).
  Dispatch(30505, ContentStart(0x100, 13));
  EXPECT_EQ(ports.Log(), "createcontent(255) | content255(30503)=11 | content255(30503)=12 | createcontent(256) | "
                         "content256(30505)=13");
  ports.log.clear();
  Dispatch(30504, ContentStart(3, 14));
  EXPECT_EQ(g_pkContents, nullptr) << "kind 3 makes no content";
  EXPECT_EQ(ports.Log(), "");
  // Two bytes of type and two of kind have been read. With no content made, nobody takes the
  // four-byte field.
  EXPECT_EQ(ReadPosition(), 4u) << "the content's own field stays unread";
}

TEST_F(PvPCasesTest, PvPGamePacketsMakeTheGameWhenAnotherContentRuns) {
  // A content of another kind runs first, so the game packet has to replace it.
  Dispatch(30505, ContentStart(0x200, 1));
  ports.log.clear();
  vtest::Bytes body;
  vtest::PutU32(body, 77);
  Dispatch(34000, body);
  // The game made for 34000 still runs, so the log shows no second createcontent.
  Dispatch(30702, body);
  EXPECT_EQ(ports.Log(), "createcontent(255) | content255(34000)=77 | content255(30702)=77");
}

TEST_F(PvPCasesTest, DuelPacketsGoToTheirScriptsAndTheBoardToItsManager) {
  RecordScripts({"Net_PT_M_C_NFY_DUEL_START_COUNT", "Net_PT_M_C_NFY_DUEL_FINISH", "CancelDuelCountDown"});
  Dispatch(30610);
  Dispatch(30614);
  vtest::Bytes fields;
  vtest::PutU32(fields, 5);
  // The body holds four bytes on purpose, to show that they are left unread.
  EXPECT_TRUE(Dispatch(30616, fields));
  EXPECT_EQ(ReadPosition(), 2u) << "30616 reads nothing";
  EXPECT_EQ(ScriptCalls(), "Net_PT_M_C_NFY_DUEL_START_COUNT(<obj>) | Net_PT_M_C_NFY_DUEL_FINISH(<obj>) | "
                           "CancelDuelCountDown(FRM_DUEL_AREAOUT_COUNTDOWN)");
  Dispatch(30808, fields);
  EXPECT_EQ(ports.Log(), Received(EPacketReceiver::EmporiaState, 30808, 5));
}

TEST_F(PvPCasesTest, DuelScriptThatKeepsThePacketFindsItEmptyAfterTheCase) {
  RunScript("function Net_PT_M_C_REQ_DUEL_PVP(p) keptDuel = p duelValue = p:PopInt() end");
  Dispatch(30602, {6, 0, 0, 0});
  RecordScripts({"Check"});
  // The value popped during the call survives as a plain number, but the kept packet object reads
  // as nil once the dispatch is over.
  RunScript("Check(duelValue, keptDuel:IsNil())");
  EXPECT_EQ(ScriptCalls(), "Check(6,true)");
}

TEST_F(PvPCasesTest, WithoutThePvPFeatureTheCasesStopAndAnswerTrue) {
  // Removed after SetUp, so the handlers meet a null feature and still answer true without making
  // a content.
  Ports().pvp = nullptr;
  EXPECT_TRUE(Dispatch(30000, GuidBody(0x01)));
  EXPECT_TRUE(Dispatch(30503, ContentStart(1, 1)));
  EXPECT_EQ(g_pkContents, nullptr);
  EXPECT_EQ(ports.Log(), "");
}

}  // namespace
