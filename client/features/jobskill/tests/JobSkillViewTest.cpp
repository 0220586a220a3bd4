// The job-skill view: icons, names and expertness of the eight job skills,
// their sub-tools, the exhaustion gauge, and the cover shown when a frame
// cannot be filled.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/features/jobskill/JobSkillView.h"
#include "client/features/jobskill/tests/JobSkillTestSupport.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "tinyxml.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_AniBar.h"
#include "xui/widgets/CXUI_Icon.h"

namespace {

// Fills the job-skill view from a player record held by the test and checks what each frame, the
// gauge and the cover then show. The order of this array is the order of the frames: entry n
// belongs to FRM_VIEW_n. DefineViewSkills supplies the table rows, definitions and names, the
// fixture sets expertness and fatigue, and a refresh, by script or by RefreshJobSkillView, carries
// them into the widgets. Expertness is stored in ten-thousandths of the shown value, so 250000
// reads as 25.
const int32_t kViewSkills[8] = {85000100, 85091601, 85000300, 85091701, 85000500, 85091901, 85000700, 85092001};
// The major skill gets a definition for its icon but no job-skill row, and it is not one of the
// eight frames.
constexpr int32_t kMajorSkill = 85092201;
// The sub-tool of 85000100, usable from expertness 30 of it.
constexpr int32_t kSubTool = 85000101;

// Job-skill rows for the view's skills and the sub-tool; definitions named
// "N" and the skill's last two digits, with icon 900 + those digits.
void DefineViewSkills() {
  DefTables kTables;
  for (int32_t iSkillNo : kViewSkills) {
    tagTblDefTable188 kRow;
    kRow.kind = 1;
    tabletest::At<188>(kTables)[tagTBL_KEY<int>(iSkillNo)] = kRow;
  }
  // The sub-tool is tied to its main skill by mainSkillNo, and its kind 2 sets it apart from the
  // eight rows above. It gets no definition of its own.
  tagTblDefTable188 kSub;
  kSub.kind = 2;
  kSub.mainSkillNo = 85000100;
  kSub.mainExpertness = 300000;
  tabletest::At<188>(kTables)[tagTBL_KEY<int>(kSubTool)] = kSub;
  ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), kTables));
  CSkillDefMgr::CONT_ROW kRows;
  CSkillDefMgr::CONT_ABIL_ROW kAbils;
  std::string kStrings = "<STRING_TABLE_LOCAL>";
  std::vector<int32_t> kAll(std::begin(kViewSkills), std::end(kViewSkills));
  kAll.push_back(kMajorSkill);
  for (int32_t iSkillNo : kAll) {
    tagTblDefSkill kRow;
    kRow.m0 = iSkillNo;
    kRow.m4 = 1;
    kRow.m5[0] = iSkillNo;
    // The last two digits are shared: 85000100, 85000300, 85000500 and 85000700 all give icon 900
    // and the name "N0", the other four in the view 901 and "N1". Tests therefore compare the
    // icon's key as well to know which skill a frame holds.
    kRow.m5[1] = 900 + iSkillNo % 100;
    kRows[tagTBL_KEY<int>(iSkillNo)] = kRow;
    kStrings += "<TEXT ID=\"" + std::to_string(iSkillNo) + "\" Text=\"N" + std::to_string(iSkillNo % 100) + "\"/>";
  }
  ASSERT_TRUE(Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr().Build(kRows, kAbils));
  TiXmlDocument kDocument;
  kDocument.Parse((kStrings + "</STRING_TABLE_LOCAL>").c_str());
  ASSERT_TRUE(Kt::TSingleton<CTableDataManager>::Instance().ParseDefStringNode(kDocument.FirstChild()));
}

class JobSkillViewTest : public jobskilltest::JobSkillTest {
 protected:
  void SetUp() override {
    JobSkillTest::SetUp();
    // Runs after the base, which has set up the string table and the item names by then.
    DefineViewSkills();
    texts.SetText(799532, L"E:");
    for (int32_t iSkillNo : kViewSkills) player.record.expertness[iSkillNo] = 10000;
    // Shown as 25, and below the 300000 the sub-tool asks, so the sub-tool starts out locked.
    player.record.expertness[85000100] = 250000;
    player.record.fatigueCapacity = 200;
    // The gauge shows what is left, 200 - 35 = 165.
    player.record.fatigueUsed = 35;
    // m_kTips is a member of this fixture; the base TearDown sets the services back to null before
    // it goes.
    SetUIScriptServices(&m_kTips);
  }
  // The skill tooltips asked of the window services, "skill@x,y".
  struct TipServices : QdUIScriptServices {
    void ShowEffectSkillToolTip(int32_t iSkillNo, const POINT2& kAt) override {
      kShown.push_back(std::to_string(iSkillNo) + "@" + std::to_string(kAt.x) + "," + std::to_string(kAt.y));
    }
    std::vector<std::string> kShown;
  };
  TipServices m_kTips;
  static XUI::CXUI_Wnd* View() { return Window(L"SFRM_JOB_SKILL_VIEW"); }
  static XUI::CXUI_Wnd* Frame(int n) {
    // The markup has a single FRM_VIEW_, and its BUILD element makes the eight frames with the
    // numbers 0 to 7 added to that name.
    return View()->GetControl(L"SFRM_VIEW_SHADOW")->GetControl(L"FRM_VIEW_" + std::to_wstring(n));
  }
  static std::wstring Info(int n) { return Frame(n)->GetControl(L"SFRM_TEXT")->GetControl(L"FRM_TEXT_INFO")->Text(); }
  static XUI::CXUI_Wnd* SubTool(int n) { return Frame(n)->GetControl(L"IMG_ENALBE_SUBTOOL"); }
  static bool Covered() { return View()->GetControl(L"FRM_NOT_HAVE_SKILL")->VIsVisible(); }
  static XUI::CXUI_AniBar* Gauge() {
    return dynamic_cast<XUI::CXUI_AniBar*>(View()->GetControl(L"FRM_TIRED")->GetControl(L"FRM_GAUGE"));
  }
};

TEST_F(JobSkillViewTest, EveryFrameShowsItsSkillAndTheGaugeTheExhaustionLeft) {
  Run("CallJobSkillViewUI()");
  ASSERT_NE(View(), nullptr);
  EXPECT_FALSE(Covered());
  EXPECT_TRUE(IsJobSkillViewOpen());
  EXPECT_EQ(Info(0), L"E:25");
  EXPECT_EQ(Info(7), L"E:1");
  EXPECT_EQ(Frame(1)->GetControl(L"SFRM_TEXT")->GetControl(L"FRM_TEXT_TITLE")->Text(), L"N1");
  const XUI::tagIconRecord& kIcon =
      dynamic_cast<XUI::CXUI_Icon*>(Frame(2)->GetControl(L"SFRM_ICON")->GetControl(L"JS_Icon"))->IconInfo();
  EXPECT_EQ(kIcon.key + 0, 85000300u);
  EXPECT_EQ(kIcon.icon + 0, 900);
  EXPECT_EQ(Gauge()->Max(), 200);
  EXPECT_EQ(Gauge()->Now(), 165);
  EXPECT_EQ(Gauge()->Text(), L"165 / 200");
  // The sub-tool of frame 0 asks for more expertness than the player has.
  EXPECT_TRUE(SubTool(0)->VIsVisible());
  // Picture 2 stands for a sub-tool out of reach and picture 1, checked below, for a usable one.
  EXPECT_EQ(SubTool(0)->UVInfo().Index, 2);
  EXPECT_FALSE(SubTool(1)->VIsVisible()) << "no sub-tool";
  // Exactly the expertness asked, so the check below also shows that the limit itself is enough.
  player.record.expertness[85000100] = 300000;
  // The view is filled again first, as the record alone does not change the widgets. The two
  // tooltip calls then differ in their window: the sub-tool picture of frame 0 carries a skill,
  // FRM_TIRED does not.
  Run("CallJobSkillViewUI() CallToolTip_EnableSubTool(GetUIWnd('SFRM_JOB_SKILL_VIEW'):GetControl('SFRM_VIEW_SHADOW')"
      ":GetControl('FRM_VIEW_0'):GetControl('IMG_ENALBE_SUBTOOL'), Point2(7, 8)) "
      "CallToolTip_EnableSubTool(GetUIWnd('SFRM_JOB_SKILL_VIEW'):GetControl('FRM_TIRED'), Point2(7, 8))");
  EXPECT_EQ(SubTool(0)->UVInfo().Index, 1);
  EXPECT_EQ(m_kTips.kShown, std::vector<std::string>{"85000101@7,8"}) << "a window without a skill opens nothing";
}

TEST_F(JobSkillViewTest, MoreUsedThanAllowedLeavesAnEmptyGauge) {
  // 200 - 250 would be -50; both the gauge's value and its text stop at 0.
  player.record.fatigueUsed = 250;
  RefreshJobSkillView();
  EXPECT_EQ(Gauge()->Now(), 0);
  EXPECT_EQ(Gauge()->Text(), L"0 / 200");
}

TEST_F(JobSkillViewTest, TheFirstMissingJobSkillShowsTheCover) {
  RefreshJobSkillView();
  // The marks sit on either side of frame 2: whichever still reads "old" after the next refresh
  // was not written by it.
  Frame(1)->GetControl(L"SFRM_TEXT")->GetControl(L"FRM_TEXT_INFO")->VSetText(L"old");
  Frame(3)->GetControl(L"SFRM_TEXT")->GetControl(L"FRM_TEXT_INFO")->VSetText(L"old");
  Gauge()->VSetText(L"old");
  // 85000300 is entry 2 of kViewSkills, so frames 0 and 1 are filled before the refresh stops.
  player.record.expertness.erase(85000300);
  RefreshJobSkillView();
  EXPECT_TRUE(Covered());
  EXPECT_EQ(Info(1), L"E:1") << "frames before the missing one are filled";
  EXPECT_EQ(Info(3), L"old");
  EXPECT_EQ(Gauge()->Text(), L"old") << "the gauge is not reached";
  // With no job skill at all the refresh stops before frame 0. Frame 1 keeps the text of the last
  // refresh and is not blanked, since the cover hides it.
  player.record.expertness.clear();
  RefreshJobSkillView();
  EXPECT_TRUE(Covered());
  EXPECT_EQ(Info(1), L"E:1") << "a player without job skills leaves the frames as they were";
}

}  // namespace
