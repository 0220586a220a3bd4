// Manufacture: the tool re-found by its number, the job check, the
// requests' bytes, and the bundle window's material and count.
#include <gtest/gtest.h>
#include <lua.hpp>

#include <utility>

#include "base/memory/TSingleton.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/item_mixing/tests/MixTestSupport.h"
#include "client/features/item_processing/manufacture/ManufactureInstall.h"
#include "client/features/item_processing/manufacture/QdManufacture.h"
#include "client/script/LuaValue.h"
#include "client/script/QdScriptState.h"
#include "client/script/QdScripting.h"
#include "client/uiscript/ItemScriptValues.h"
#include "rules/items/QdBase_Item.h"
#include "client/uiscript/IUIManufacturePort.h"
#include "client/uiscript/UIFeaturePorts.h"
#include "client/world/actions/tests/FakeActionActor.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

// The control IDs must match the names QdManufacture looks up; a control it cannot find is skipped
// without an error.
constexpr const char* kWindows = R"(<XUI><FORM ID="FRM_MANUFACTURE_GAUGE" W="100" H="20"/>
<FORM ID="FRM_BUNDLE_MANUFACTURE" W="200" H="100"><ICON ID="ICON_MATERIAL" W="40" H="40"/>
  <FORM ID="SFRM_MTRL_COUNT" W="40" H="20"/><FORM ID="SFRM_RESULT_COUNT" W="40" H="20"/><BUTTON ID="BTN_OK" W="40" H="20"/></FORM>
</XUI>)";

// Tools of value 4 (no job), 1 (spells) and another of value 4.
constexpr int32_t kFreeTool = 8500;
// The one tool here whose job needs a learned skill, from family 11901.
constexpr int32_t kSpellTool = 8501;
constexpr int32_t kOtherTool = 8502;

using Bytes = vtest::Bytes;

class ManufactureTest : public mixtest::MixTest {
 protected:
  // The installs come before the script state is started anew, and the last test calls
  // InsertBundleManMtrl in that state.
  void SetUp() override {
    MixTest::SetUp();
    // A static initializer runs once, so the layout is parsed for the first test and not again for
    // later ones.
    static const bool bLoaded = XUI::CXUI_Manager::Instance().Reader().ParseText(kWindows);
    ASSERT_TRUE(bLoaded);
    // 5019 with 218 is what InsertBundleMaterial accepts as a tool, and 5020 selects the job in
    // JobOf.
    DefineItemDefs({{kFreeTool, 1, {{5019, 218}, {5020, 4}, {5015, 1}}},
                    {kSpellTool, 1, {{5019, 218}, {5020, 1}, {5015, 1}}},
                    {kOtherTool, 1, {{5019, 218}, {5020, 4}, {5015, 1}}}});
    pilot.actor = &actor;
    InstallManufacture();
    ItemScriptValues::Install();
    QdScripting::Terminate();
    ASSERT_TRUE(QdScripting::Init());
  }
  void TearDown() override {
    // The object outlives the test, so a fresh one is assigned; otherwise the next test would
    // start with this one's tool position and number.
    Kt::TSingleton<QdManufacture>::Instance() = QdManufacture();
    FeaturePorts().manufacture = nullptr;
    // The actor is a member of the fixture and dies with it, so the pointer to it must not stay
    // behind.
    pilot.actor = nullptr;
    MixTest::TearDown();
  }
  static QdManufacture& Manufacture() { return Kt::TSingleton<QdManufacture>::Instance(); }
  // Defines the global that SendReqManufacture asks; a later call replaces the earlier definition.
  static void SetGaugeFinished(bool bFinished) {
    QdScripting::DoString(bFinished ? "function IsFinishedManufactureGaugeUI() return true end"
                                    : "function IsFinishedManufactureGaugeUI() return false end",
                          EScriptSource::Literal);
  }

  FakeActionActor actor;
};

// A tool that needs no job plays no action; the request follows the gauge
// and finds the tool where it was moved to.
TEST_F(ManufactureTest, TheRequestFollowsTheGaugeAndTheMovedTool) {
  PutItem(1, 4, kFreeTool);
  EXPECT_TRUE(FeaturePorts().manufacture->UseTool(kFreeTool, SItemPos(1, 4)));
  EXPECT_TRUE(actor.calls.empty()) << "no action for a tool of no job";
  // The tool is in its slot, so it is the missing gauge window that refuses here.
  EXPECT_FALSE(Manufacture().SendReqManufacture(1)) << "no gauge window";
  XUI::CXUI_Manager::Instance().Call(L"FRM_MANUFACTURE_GAUGE", false, L"");
  SetGaugeFinished(false);
  EXPECT_FALSE(Manufacture().SendReqManufacture(1));
  SetGaugeFinished(true);
  RemoveItem(1, 4);
  PutItem(1, 9, kFreeTool);
  // The remembered slot (1, 4) is empty now; FindTool searches for number 8500 and takes over (1,
  // 9).
  EXPECT_TRUE(Manufacture().SendReqManufacture(1));
  // 35 53 is 21301 with the low byte first, 01 09 the new position and the last 01 the flag.
  EXPECT_EQ(mixtest::SentPackets(), std::vector<Bytes>{vtest::HexBytes("35 53 01 09 01")});
  QdClientNetwork::SetSender([](const Tesk::SESSION_KEY&, const Kt::Stream&) { return false; });
  EXPECT_TRUE(Manufacture().SendReqManufacture(1)) << "true whatever the send reports";
  RemoveItem(1, 9);
  // With no item 8500 left, the slot check and the search both fail.
  EXPECT_FALSE(Manufacture().CheckCanUse()) << "the last tool used up";
  EXPECT_FALSE(Manufacture().SendReqManufacture(1));

  // A tool of a job the player has not learned is refused.
  PutItem(1, 5, kSpellTool);
  EXPECT_FALSE(FeaturePorts().manufacture->UseTool(kSpellTool, SItemPos(1, 5)));
}

// The bundle window: a tool becomes its material with count 1, a second
// tool keeps the count, removing it sets 0 and disables the button.
TEST_F(ManufactureTest, TheBundleWindowCountsItsMaterial) {
  XUI::CXUI_Wnd* pkWindow = XUI::CXUI_Manager::Instance().Call(L"FRM_BUNDLE_MANUFACTURE", false, L"");
  ASSERT_NE(pkWindow, nullptr);
  PutItem(1, 4, kFreeTool);
  PutItem(1, 6, kOtherTool);
  // With the bundle window open the tool goes to the icon. The icon was empty, so the count starts
  // at 1.
  EXPECT_TRUE(FeaturePorts().manufacture->UseTool(kFreeTool, SItemPos(1, 4)));
  EXPECT_EQ(Manufacture().GetBundleCount(), 1);
  Manufacture().SetBundleCount(7);
  // The count was set on the material control; the result control follows it.
  EXPECT_EQ(pkWindow->GetControl(L"SFRM_RESULT_COUNT")->Text(), L"7");
  EXPECT_TRUE(FeaturePorts().manufacture->UseTool(kOtherTool, SItemPos(1, 6)));
  EXPECT_EQ(Manufacture().GetBundleCount(), 7) << "a second tool keeps the count";
  EXPECT_TRUE(Manufacture().SendReqBundle());
  // 37 53 is 21303, 36 21 00 00 is tool 8502 and 07 00 00 00 the count, all with the low byte
  // first. No position is sent.
  EXPECT_EQ(mixtest::SentPackets(), std::vector<Bytes>{vtest::HexBytes("37 53 36 21 00 00 07 00 00 00")});
  // The refusal comes before the icon is touched, so the material set above stays.
  EXPECT_FALSE(Manufacture().InsertBundleMaterial(12345)) << "not a tool";
  Manufacture().SetBundleMaterial(0);
  EXPECT_EQ(Manufacture().GetBundleCount(), 0);
  EXPECT_FALSE(pkWindow->GetControl(L"BTN_OK")->IsEnable());
  // Refused because the icon's number is 0, before the tool itself is checked.
  EXPECT_FALSE(Manufacture().SendReqBundle());
  // Fills the emptied icon again, which brings the count back to 1 and lets the next request
  // through.
  EXPECT_TRUE(FeaturePorts().manufacture->UseTool(kOtherTool, SItemPos(1, 6)));
  QdClientNetwork::SetSender([](const Tesk::SESSION_KEY&, const Kt::Stream&) { return false; });
  EXPECT_TRUE(Manufacture().SendReqBundle()) << "true whatever the send reports";
}

// The script global takes the item (and a position it does not read) that
// native code handed the script.
TEST_F(ManufactureTest, TheBundleGlobalTakesAToolFromAScript) {
  // The window has to be open: without it InsertBundleMaterial would still return true for a tool,
  // but the count checked at the end would stay 0.
  XUI::CXUI_Manager::Instance().Call(L"FRM_BUNDLE_MANUFACTURE", false, L"");
  QdBase_Item kTool;
  kTool.SetItemNo(kFreeTool);
  kTool.SetCount(1);
  QdBase_Item kOther;
  kOther.SetItemNo(12345);
  kOther.SetCount(1);
  {
    // The lock covers only this block; the native check of the count comes after its release.
    QdScriptState::Lock kGuard(QdScriptState::Instance());
    lua_State* L = kGuard.GetState();
    ASSERT_NE(L, nullptr);
    for (const auto& [pcName, kItem] : {std::pair{"tool", kTool}, std::pair{"other", kOther}}) {
      lua_tinker::push(L, kItem);
      lua_setglobal(L, pcName);
    }
    lua_tinker::push(L, SItemPos(1, 4));
    lua_setglobal(L, "toolPos");
    // Lua needs no separator between the two assignments, so one chunk makes both calls and a
    // failure in either shows up here.
    ASSERT_EQ(luaL_dostring(L, "taken = InsertBundleManMtrl(tool, toolPos) refused = InsertBundleManMtrl(other, toolPos)"),
              0)
        << lua_tostring(L, -1);
    lua_getglobal(L, "taken");
    EXPECT_TRUE(lua_toboolean(L, -1));
    lua_getglobal(L, "refused");
    EXPECT_FALSE(lua_toboolean(L, -1));
    lua_pop(L, 2);
    // A position where an item is expected raises a script error, so the chunk fails instead of
    // returning false.
    EXPECT_NE(luaL_dostring(L, "InsertBundleManMtrl(toolPos, toolPos)"), 0) << "a position is no item";
  }
  // The refused item 12345 came second and changed neither material nor count.
  EXPECT_EQ(Manufacture().GetBundleCount(), 1) << "the tool became the material";
}

}  // namespace
