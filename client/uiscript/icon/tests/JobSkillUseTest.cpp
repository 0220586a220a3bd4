// Job skills used from the quick-slot bar and the job-skill icons: a
// gathering skill asks to gather at the spot the player stands in (with a
// matching tool), stops the gathering that runs, or tells the player there
// is nothing to gather; a tool skill starts on the player's actor while the
// player wears its tool.
#include <gtest/gtest.h>
#include <lua.hpp>
#include <tinyxml.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/files/XmlText.h"
#include "base/memory/TSingleton.h"
#include "client/actor/ActorUtilSeams.h"
#include "client/script/LuaClass.h"
#include "client/script/QdScriptState.h"
#include "client/script/feature/lwTrigger.h"
#include "client/script/values/lwActor.h"
#include "client/uiscript/UIScriptLibrary.h"
#include "client/uiscript/icon/UIIconAction.h"
#include "client/uiscript/icon/UIQuickInventory.h"
#include "client/uiscript/tests/UIScriptFixture.h"
#include "client/world/QdTrigger.h"
#include "client/world/actions/QdAction.h"
#include "client/world/actions/tests/FakeActionActor.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "rules/skills/CSkillDef.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Icon.h"

namespace {

using uiscripttest::UIScriptTest;
using Warnings = std::vector<std::wstring>;

constexpr int32_t kHerbSkill = 700000101;  // gathers at herb spots (tool kind 1)
constexpr int32_t kSawSkill = 700000201;   // a job skill worked with a tool
constexpr int32_t kSickle = 900;           // the herb tool
constexpr int32_t kSaw = 901;

std::unique_ptr<QdTrigger> MakeSpot(const char* pcXml) {
  TiXmlDocument document;
  EXPECT_TRUE(Kt::ParseXmlText(pcXml, document));
  auto spot = std::make_unique<QdTrigger>();
  spot->ParseXml(document.RootElement());
  return spot;
}

class JobSkillUseTest : public UIScriptTest {
 protected:
  void SetUp() override {
    InstallUIScriptLibrary();
    UIIconAction::Install();
    UIQuickInventory::Install();
    UIScriptTest::SetUp();
    LoadLayout(R"(<XUI><FORM ID="FRM_JOB" W="100" H="50"><ICON ID="ICN_JOB" W="40" H="40"/></FORM></XUI>)");
    XUI::CXUI_Wnd* window = Open(L"FRM_JOB");
    ASSERT_NE(window, nullptr);
    icon_ = dynamic_cast<XUI::CXUI_Icon*>(window->GetControl(L"ICN_JOB"));
    ASSERT_NE(icon_, nullptr);
    Give("job", icon_);
    texts_.SetText(25014, L"T25014");
    {
      QdScriptState::Lock guard(QdScriptState::Instance());
      lwTrigger::RegisterWrapper(guard.GetState());
      lua_tinker::AddClass<lwActor>(guard.GetState(), "Actor");
    }
    RunScript("said = {} "
              "function World_JobSkill(t, a, s, start) said[#said + 1] = 'gather ' .. t:GetID() .. ' ' .. s .. ' ' "
              "  .. start end "
              "function CloseJobSkillGatherTimer() said[#said + 1] = 'close timer' end "
              "function JobSkill_Net_ReqCancelJobSkill(a) said[#said + 1] = 'cancel' end "
              "function SetJobSkillTogleState(s, on) said[#said + 1] = 'toggle ' .. s .. ' ' .. tostring(on) end "
              "function TogleOffAllJobSkillQuicIcon() said[#said + 1] = 'all off' end");
    Skill(herb_, kHerbSkill, L"a_gather_herb", 1);
    Skill(saw_, kSawSkill, L"a_saw", 3);
    sickle_.SetAbil(12000, 1);
    script_.itemDefs = {{kSickle, &sickle_}};
    idle_.SetID("a_idle");
    actor_.current = &idle_;
    script_.actorInAction = &actor_;
    spot_ = MakeSpot("<TRIGGER ID='trg_herbs' TYPE='JOB_SKILL'><CONDITION TYPE='action'/></TRIGGER>");
    savedToolLookUp_ = ActorUtilSeams::Get().jobSkillTool;
    ActorUtilSeams::Get().jobSkillTool = [this](const std::string& id, int32_t& kind, bool& active) {
      if (id != "trg_herbs") return false;
      kind = spotKind_;
      active = true;
      return true;
    };
  }
  void TearDown() override {
    ActorUtilSeams::Get().jobSkillTool = savedToolLookUp_;
    actor_.current = nullptr;
    XUI::CXUI_Manager::Instance().ReleaseAllControl();
    UIScriptTest::TearDown();
  }
  void Skill(CSkillDef& def, int32_t number, const wchar_t* action, int32_t toolKind) {
    def.SkillNo = number;
    def.ActionName = action;
    def.SetAbil(12000, toolKind);
    script_.skillDefs[number] = &def;
  }
  // What the scripts were asked, one line a call; cleared.
  std::vector<std::string> Said() {
    std::vector<std::string> lines;
    QdScriptState::Lock guard(QdScriptState::Instance());
    lua_State* L = guard.GetState();
    lua_getglobal(L, "said");
    for (int i = 1;; ++i) {
      lua_rawgeti(L, -1, i);
      if (lua_isnil(L, -1)) {
        lua_pop(L, 1);
        break;
      }
      lines.emplace_back(lua_tostring(L, -1));
      lua_pop(L, 1);
    }
    lua_pop(L, 1);
    luaL_dostring(L, "said = {}");
    return lines;
  }
  void StandIn(QdTrigger* spot) { script_.playerTrigger = spot; }

  XUI::CXUI_Icon* icon_ = nullptr;
  CSkillDef herb_;
  CSkillDef saw_;
  CItemDef sickle_;
  QdAction idle_;
  FakeActionActor actor_;
  std::unique_ptr<QdTrigger> spot_;
  int32_t spotKind_ = 1;
  std::function<bool(const std::string&, int32_t&, bool&)> savedToolLookUp_;
};

// At a herb spot, holding the sickle, the bar's gathering entry asks to
// gather there; without the sickle or at a spot of another kind the
// request still goes, the marks of the running job skills going off.
TEST_F(JobSkillUseTest, TheQuickBarsGatheringEntryAsksToGatherAtTheSpot) {
  script_.quickBar.SetSlot(0, {180, kHerbSkill});
  StandIn(spot_.get());
  script_.heldToolNo = kSickle;
  RunScript("QuickInvDoAction(0)");
  EXPECT_EQ(Said(), (std::vector<std::string>{"close timer", "gather trg_herbs 700000101 1"}));
  script_.heldToolNo = 0;
  RunScript("QuickInvDoAction(0)");
  EXPECT_EQ(Said(), (std::vector<std::string>{"all off", "close timer", "gather trg_herbs 700000101 1",
                                              "toggle 700000101 false"}));
  script_.heldToolNo = kSickle;
  spotKind_ = 3;
  RunScript("QuickInvDoAction(0)");
  EXPECT_EQ(Said(), (std::vector<std::string>{"all off", "close timer", "gather trg_herbs 700000101 1",
                                              "toggle 700000101 false"}));
  EXPECT_TRUE(script_.warnings.empty());
}

// Kinds 2 and 5 stand for each other between the spot, the skill and the
// tool.
TEST_F(JobSkillUseTest, TheSharedKindsAgreeWithEachOther) {
  StandIn(spot_.get());
  herb_.SetAbil(12000, 2);
  sickle_.SetAbil(12000, 5);
  script_.heldToolNo = kSickle;
  spotKind_ = 5;
  script_.quickBar.SetSlot(0, {180, kHerbSkill});
  RunScript("QuickInvDoAction(0)");
  EXPECT_EQ(Said(), (std::vector<std::string>{"close timer", "gather trg_herbs 700000101 1"}));
}

// Away from a gathering spot the player is told; a spot of another trigger
// type is none.
TEST_F(JobSkillUseTest, OutsideAGatheringSpotThePlayerIsTold) {
  script_.quickBar.SetSlot(0, {180, kHerbSkill});
  RunScript("QuickInvDoAction(0)");
  const std::unique_ptr<QdTrigger> portal = MakeSpot("<TRIGGER ID='gate' TYPE='PORTAL'/>");
  StandIn(portal.get());
  RunScript("QuickInvDoAction(0)");
  EXPECT_EQ(script_.warnings, (Warnings{L"T25014|1|1", L"T25014|1|1"}));
  EXPECT_TRUE(Said().empty());
}

// The gathering that runs stops: its action is the skill's own.
TEST_F(JobSkillUseTest, UsedWhileItsGatheringRunsItStops) {
  QdAction gathering;
  gathering.SetID("a_gather_herb");
  actor_.current = &gathering;
  StandIn(spot_.get());
  script_.quickBar.SetSlot(0, {180, kHerbSkill});
  RunScript("QuickInvDoAction(0)");
  actor_.current = &idle_;
  EXPECT_EQ(Said(), (std::vector<std::string>{"toggle 700000101 false", "cancel"}));
}

// A kind's sub-skills (table kinds 2 and 12) are never toggled, and nothing
// happens while the player's actor runs no action.
TEST_F(JobSkillUseTest, SubSkillsAndAnIdleActorDoNothing) {
  StandIn(spot_.get());
  script_.heldToolNo = kSickle;
  script_.quickBar.SetSlot(0, {180, kHerbSkill});
  for (const int32_t type : {2, 12}) {
    script_.jobSkillTypes[kHerbSkill] = type;
    RunScript("QuickInvDoAction(0)");
  }
  script_.jobSkillTypes.erase(kHerbSkill);
  script_.actorInAction = nullptr;
  RunScript("QuickInvDoAction(0)");
  EXPECT_TRUE(Said().empty());
  EXPECT_TRUE(script_.warnings.empty());
}

// The job-skill window's icon of group 180 is the same toggle.
TEST_F(JobSkillUseTest, TheGatheringIconIsTheSameToggle) {
  StandIn(spot_.get());
  script_.heldToolNo = kSickle;
  XUI::tagIconRecord record;
  record.group = 180;
  record.key = kHerbSkill;
  icon_->SetIconInfo(record);
  RunScript("job:IconDoAction()");
  EXPECT_EQ(Said(), (std::vector<std::string>{"close timer", "gather trg_herbs 700000101 1"}));
}

// The tool skill's entry starts it on the player's actor only while the
// player wears its saw, in either worn kind.
TEST_F(JobSkillUseTest, TheToolSkillsEntryStartsItWhileItsToolIsWorn) {
  DefTables tables;
  tabletest::At<190>(tables)[tagTBL_KEY<int>(kSaw)].need[0] = {kSawSkill, 0};
  ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables));
  script_.quickBar.SetSlot(0, {181, kSawSkill});
  script_.quickBar.SetSlot(1, {181, 700000301});
  RunScript("QuickInvDoAction(0)");
  EXPECT_TRUE(script_.calls.empty()) << "no saw worn";
  QdBase_Item saw;
  saw.SetItemNo(kSaw);
  saw.SetCount(1);
  ASSERT_EQ(player_.GetInven()->AddItemDirect(saw, SItemPos(11, 2)), 0);
  RunScript("QuickInvDoAction(0) QuickInvDoAction(1)");
  EXPECT_EQ(script_.calls, (std::vector<std::string>{"StartPlayerSkill 700000201"})) << "no definition of 700000301";
  EXPECT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), DefTables()));
}

}  // namespace
