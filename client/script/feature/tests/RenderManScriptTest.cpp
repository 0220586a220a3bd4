// Script class "RenderMan" over the program's render manager: scenes by id
// and by map, the frame on demand and the switches it hands on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/app/QdIInputManager.h"
#include "client/app/QdScreenUpdateThread.h"
#include "client/features/sound/QdMovieMgr.h"
#include "client/script/feature/ScriptFeatures.h"
#include "client/script/feature/lwRenderMan.h"
#include "client/script/tests/ScriptFixture.h"
#include "client/world/render/QdAlphaAccumulator.h"
#include "client/world/render/QdRenderMan.h"
#include "base/memory/TSingleton.h"
#include "client/world/render/tests/RenderTestSupport.h"
#include "rules/tables/tests/TableSlotsUtil.h"

namespace {

// A scene factory replaces the real one and notes each request in m_kMade, while the scenes it
// makes write their events to m_kLog. Scripts work through the global "rm". The render manager is
// a singleton, so TearDown has to end it and take the factory back.
class RenderManScriptTest : public ScriptFixture {
 protected:
  void SetUp() override {
    InstallScriptFeatures();
    QdRenderMan::GetInstance().SetSceneFactory([this](const char* pcID, bool bFromFile, QdRenderMan*, bool&) {
      // The prefix shows how the scene was asked for, by id or from a file. The note is made
      // before the result is chosen, so a request that yields null is listed as well.
      m_kMade.push_back(std::string(bFromFile ? "file:" : "id:") + pcID);
      return std::string(pcID) == "missing" ? nullptr : new rendertest::RecordingScene(pcID, 50, m_kLog);
    });
    ScriptFixture::SetUp();
    // The constructor wants a script value as its argument, as the first test shows with nil and
    // 5; GetTextW(0) serves as one.
    Run("rm = RenderMan(GetTextW(0))");
  }
  void TearDown() override {
    // The recording scenes hold m_kLog and the factory holds this fixture, so the manager is ended
    // and the factory cleared while both still exist.
    QdRenderMan::GetInstance().Terminate();
    QdRenderMan::GetInstance().SetSceneFactory(nullptr);
    QdIInputManager::ResetObservers();
    ScriptFixture::TearDown();
  }

  std::vector<std::string> m_kMade;
  std::vector<std::string> m_kLog;
  rendertest::MessageBoxes m_kBoxes;
};

TEST_F(RenderManScriptTest, TheConstructorAndTheMethodsTakeOnlyAValue) {
  EXPECT_TRUE(Is("rm ~= nil"));
  EXPECT_TRUE(Is("not pcall(RenderMan, nil)"));
  // A number is refused with a message, found here as plain text; nil above is refused as well.
  EXPECT_TRUE(Is("string.find(select(2, pcall(RenderMan, 5)), 'no class at first argument', 1, true) ~= nil"));
  EXPECT_TRUE(Is("not pcall(rm.FindScene, 'a')")) << "a '.' call has no value at argument 1";
}

TEST_F(RenderManScriptTest, ScenesJoinByIdAndAnIdInTheListGivesNil) {
  EXPECT_TRUE(Is("rm:AddScene('a') ~= nil"));
  EXPECT_TRUE(Is("rm:FindScene('a') == nil")) << "waiting scenes are not in the list";
  // A new scene first waits; this call takes it into the list, where FindScene can see it.
  Run("rm:InvalidateSceneContainer()");
  EXPECT_TRUE(Is("rm:FindScene('a') ~= nil"));
  EXPECT_TRUE(Is("rm:AddScene('a') == nil"));
  EXPECT_TRUE(Is("rm:AddScene('missing') == nil"));
  EXPECT_TRUE(Is("rm:FindScene(nil) == nil"));
  EXPECT_TRUE(Is("rm:CreateScene('b') == nil"));
  // Two requests in all: the second AddScene('a') was refused before the factory was asked,
  // 'missing' was asked for and gave null, and CreateScene('b') asked for nothing.
  EXPECT_EQ(m_kMade, (std::vector<std::string>{"id:a", "id:missing"}));
}

TEST_F(RenderManScriptTest, RemoveAllSceneKeepsTheNamedScene) {
  // The scenes must be taken into the list first, so that the removal meets all three there. The
  // line below ends with the same call before the list is read again.
  Run("rm:AddScene('world') rm:AddScene('ui') rm:AddScene('stage') rm:InvalidateSceneContainer()");
  Run("rm:RemoveAllScene('world') rm:InvalidateSceneContainer()");
  EXPECT_TRUE(Is("rm:FindScene('world') ~= nil and rm:FindScene('ui') == nil and rm:FindScene('stage') == nil"));
  // The nil removal comes first and must not stop the script before 'world' is removed.
  Run("rm:RemoveScene(nil) rm:RemoveScene('world') rm:InvalidateSceneContainer()");
  EXPECT_TRUE(Is("rm:FindScene('world') == nil"));
}

// Kept outside the test so that the callback can count without capturing anything; the test sets
// it to 0 itself.
int g_iResultCleanUps = 0;

// The result screens' owner takes them down; the name is not read.
TEST_F(RenderManScriptTest, CleanUpSceneTakesTheResultScreensDown) {
  lwRenderMan::SetCleanUpResults([] { ++g_iResultCleanUps; });
  g_iResultCleanUps = 0;
  Run("rm:CleanUpScene('') rm:CleanUpScene(nil)");
  // One clean-up per call, even with nil for the name, so two calls count 2.
  EXPECT_EQ(g_iResultCleanUps, 2);
  // Taking the callback away makes the next call do nothing: the count stays at 2.
  lwRenderMan::SetCleanUpResults(nullptr);
  Run("rm:CleanUpScene('')");
  EXPECT_EQ(g_iResultCleanUps, 2);
}

TEST_F(RenderManScriptTest, MapScenesComeFromTheMapsFile) {
  DefTables tables;
  tagTblDefMap row;
  row.mapNo = 7;
  // The path from the row comes back in m_kMade behind the prefix "file:", which shows that map
  // scenes are asked for as files.
  row.f11 = L"map/seven.gsa";
  tabletest::At<16>(tables)[tagTBL_KEY<int>(7)] = row;
  CTableDataManager& kManager = Kt::TSingleton<CTableDataManager>::Instance();
  ASSERT_TRUE(tabletest::Fill(kManager, tables));
  EXPECT_TRUE(Is("rm:AddSceneByNo(0) == nil"));
  EXPECT_TRUE(Is("rm:AddSceneByNo(7) ~= nil"));
  EXPECT_TRUE(Is("rm:AddSceneByNo(8) == nil")) << "no definition: an empty path";
  // Only map 7 reached the factory; 0 and 8 gave nil without a request.
  EXPECT_EQ(m_kMade, (std::vector<std::string>{"file:map/seven.gsa"}));
  // The table manager is shared by the process, so empty tables take the row for map 7 out again.
  ASSERT_TRUE(tabletest::Fill(kManager, DefTables()));
}

TEST_F(RenderManScriptTest, DrawUpdatesTheScenesUnlessTheLoadingScreenDraws) {
  Run("rm:AddScene('a') rm:InvalidateSceneContainer()");
  QdScreenUpdateThread::Instance().Start();
  Run("rm:Draw()");
  QdScreenUpdateThread::Instance().End();
  // The scene was added but not updated: Draw left it alone while the loading screen was running.
  // After End the same Draw adds "a:update".
  EXPECT_EQ(m_kLog, (std::vector<std::string>{"a:add"}));
  Run("rm:Draw()");
  EXPECT_EQ(m_kLog, (std::vector<std::string>{"a:add", "a:update"}));
}

TEST_F(RenderManScriptTest, TheAlphaGroupSwitchFollowsTheScript) {
  Run("rm:SetUseAlphaGroup(false)");
  EXPECT_FALSE(QdAlphaAccumulator::GetUseAlphaGroup());
  // The switch was off, and the number 1 turns it on as true would.
  Run("rm:SetUseAlphaGroup(1)");
  EXPECT_TRUE(QdAlphaAccumulator::GetUseAlphaGroup());
  // These calls have no result to compare; the empty list of alerts below is the check.
  Run("rm:SetFrameDebug(true) rm:SetGraphicOption(nil, 1) rm:CleanUpScene('x')");
  EXPECT_EQ(Alerts(), "");
}

}  // namespace
