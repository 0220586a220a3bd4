/*
 * Checks that drawer objects made by GetZoneDrawer or ZoneDrawer hold no switches of their own:
 * whatever a script sets through one shows in the single QdZoneDrawing instance.
 */
#include "client/script/world/tests/WorldScriptFixture.h"
#include "client/world/render/QdZoneDrawing.h"

namespace {

class ZoneDrawerTest : public WorldScriptFixture {
 protected:
  // The instance outlives a test, so both switches go back to off before the next one runs.
  void TearDown() override {
    QdZoneDrawing::Instance().SetDrawEnabled(false);
    QdZoneDrawing::Instance().SetWholeDraw(false);
    ScriptFixture::TearDown();
  }
};

TEST_F(ZoneDrawerTest, EveryDrawerSwitchesTheOneZoneView) {
  Run("a = GetZoneDrawer() b = GetZoneDrawer() a:SetZoneDraw(true) a:SetWholeDraw(false)");
  EXPECT_TRUE(QdZoneDrawing::Instance().IsDrawEnabled());
  EXPECT_FALSE(QdZoneDrawing::Instance().IsWholeDraw());
  Run("b:SetZoneDraw(false) b:SetWholeDraw(true)");
  EXPECT_FALSE(QdZoneDrawing::Instance().IsDrawEnabled()) << "set on one, cleared on the other";
  EXPECT_TRUE(QdZoneDrawing::Instance().IsWholeDraw());
  Run("ZoneDrawer():SetZoneDraw(true)");
  EXPECT_TRUE(QdZoneDrawing::Instance().IsDrawEnabled());
}

TEST_F(ZoneDrawerTest, MethodsNeedADrawer) {
  // The dot call passes 5 where a colon call would pass the drawer, and pcall turns the error into
  // false plus a message.
  EXPECT_FALSE(Is("pcall(GetZoneDrawer().SetZoneDraw, 5, true)"));
  EXPECT_TRUE(Is("select(2, pcall(GetZoneDrawer().SetZoneDraw, 5, true)):find('no class at first argument') ~= nil"));
  Run("GetZoneDrawer():SetZoneDraw(nil)");
  EXPECT_FALSE(QdZoneDrawing::Instance().IsDrawEnabled());
}

}  // namespace
