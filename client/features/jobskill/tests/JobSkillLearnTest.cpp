// The job-skill learn window, the learn answer's texts, and the new-entry
// notice shown one queued entry at a time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/actor/QdJobSkillSaveIdxQueue.h"
#include "client/app/QdClientUIScriptServices.h"
#include "client/features/jobskill/JobSkillInstall.h"
#include "client/features/jobskill/JobSkillLearn.h"
#include "client/features/jobskill/tests/JobSkillTestSupport.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/tests/ChatLineRecorder.h"
#include "client/uiscript/UITextBuilders.h"
#include "client/world/actions/tests/PlayerPilotRegistry.h"
#include "rules/defs/QdControlDefMgr.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Icon.h"

namespace {

using jobskilltest::FillJobSkillTables;

// Drives the learn window and the new-entry notice through script calls and the C++ entry points,
// then reads the results back from the widgets, the message boxes and the report lines. The
// fixture swaps the script function CommonMsgBoxByTextTable for one that records its calls, and
// hooks a line recorder into the dispatch ports. The save-index queue is a singleton shared by all
// tests here, so it is cleared before and after each one. Entries go in by Push or by a rise in
// expertness, and each JSNfySaveIdx_UpdateUI call takes one out.
class JobSkillLearnTest : public jobskilltest::JobSkillTest {
 protected:
  void SetUp() override {
    // The base comes first: it starts the script state that Run needs below.
    JobSkillTest::SetUp();
    Ports().report = &report;
    texts.SetText(799518, L"learned");
    texts.SetText(799701, L"new: #ITEM_NAME#!");
    // Boxes are kept as text number and level, so text 799519 at level 1 becomes "799519/1". The
    // definition has to follow the base SetUp, which starts a fresh script state for each test.
    Run("boxes = {} function CommonMsgBoxByTextTable(text, level) boxes[#boxes + 1] = text .. '/' .. level end");
    Queue().Clear();
  }
  void TearDown() override {
    // The recorder is a member of this fixture, so the port must let go of it before the fixture
    // is destroyed.
    Ports().report = nullptr;
    Queue().Clear();
    JobSkillTest::TearDown();
  }
  static QdJobSkillSaveIdxQueue& Queue() { return Kt::TSingleton<QdJobSkillSaveIdxQueue>::Instance(); }
  static std::string Boxes() {
    // Joining also empties the list, so each call answers just the boxes shown since the one
    // before, and an empty string when there were none.
    Run("joined = table.concat(boxes, '|') boxes = {}");
    return Global("joined");
  }
  static XUI::CXUI_Icon* NoticeIcon() {
    return dynamic_cast<XUI::CXUI_Icon*>(Window(L"FRM_NFY_SAVEIDX")->GetControl(L"SFRM_ICON")->GetControl(L"JS_Icon"));
  }
  static std::wstring NoticeText() { return Window(L"FRM_NFY_SAVEIDX")->GetControl(L"FRM_TEXT")->Text(); }

  nettest::ChatLineRecorder report;
};

TEST_F(JobSkillLearnTest, TheLearnWindowShowsTheEightLearnableSkills) {
  CSkillDefMgr::CONT_ROW kRows;
  CSkillDefMgr::CONT_ABIL_ROW kAbils;
  for (int32_t iSkillNo : {85000100, 85091601, 85092001}) {
    tagTblDefSkill kRow;
    kRow.m0 = iSkillNo;
    kRow.m4 = 1;
    // The icon is 700 plus the last two digits: 85000100 gives 700, while 85091601 and 85092001
    // both give 701. The checks on slots 0 and 7 rest on these numbers.
    kRow.m5[1] = 700 + iSkillNo % 100;
    kRows[tagTBL_KEY<int>(iSkillNo)] = kRow;
  }
  ASSERT_TRUE(Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr().Build(kRows, kAbils));
  Run("filled = CallJobSkillLearnUI()");
  EXPECT_EQ(Global("filled"), "1");
  XUI::CXUI_Wnd* pkShadow = Window(L"SFRM_JOB_SKILL_LEARN")->GetControl(L"SFRM_LEARN_SHADOW");
  auto kSlot = [pkShadow](int n) {
    return dynamic_cast<XUI::CXUI_Icon*>(pkShadow->GetControl(L"SFRM_ICON" + std::to_wstring(n))->GetControl(L"JS_Icon"))
        ->IconInfo();
  };
  // Adding 0 makes a temporary value, since EXPECT_EQ would otherwise bind a reference to the
  // record's own field.
  EXPECT_EQ(kSlot(0).key + 0, 85000100u);
  EXPECT_EQ(kSlot(0).icon + 0, 700);
  EXPECT_EQ(kSlot(4).key + 0, 85091601u) << "slot 4 holds the fifth learnable skill";
  EXPECT_EQ(kSlot(7).icon + 0, 701);
  EXPECT_EQ(kSlot(1).key + 0, 0u) << "a skill without a definition leaves its slot";
}

TEST_F(JobSkillLearnTest, LearnAnswersShowTheirTextAndRefillTheWindow) {
  // Codes 4 and 8 show no box, yet the handler still answers 1 for them as for the others.
  const std::pair<uint32_t, const char*> akCodes[] = {{1, "799519/1"}, {2, "799520/1"}, {3, "799521/1"}, {4, ""},
                                                     {5, "799525/1"}, {6, "968/1"},    {7, "799523/1"}, {8, ""}};
  for (const auto& [uiCode, pcBox] : akCodes) {
    EXPECT_EQ(OnRecvJobSkillLearnResult(uiCode), 1) << uiCode;
    EXPECT_EQ(Boxes(), pcBox) << uiCode;
  }
  EXPECT_TRUE(report.lines.empty());
  // Code 0 is the one that also writes a report line, built from text 799518 as set in SetUp.
  OnRecvJobSkillLearnResult(0);
  EXPECT_EQ(Boxes(), "799518/1");
  EXPECT_EQ(report.lines, std::vector<std::wstring>{L"warn learned 0"});
}

TEST_F(JobSkillLearnTest, TheNoticeShowsOneQueuedEntryAtATime) {
  // Entry 43's book 5043 has a name; 44's item 5044 too; 45 has no row.
  FillJobSkillTables({{43, 100, 12001}, {44, 100, 25000}});
  // The entry without a row sits between the two good ones, to show that it uses up one call and
  // does not block entry 44 behind it.
  for (int32_t iSaveIdx : {43, 45, 44}) Queue().Push(iSaveIdx);
  Run("a = JSNfySaveIdx_UpdateUI()");
  EXPECT_EQ(Global("a"), "false");
  // The key is the book's item number, 5000 + 43, and the icon its resource number, 600 + 43.
  EXPECT_EQ(NoticeIcon()->IconInfo().key + 0, 5043u);
  EXPECT_EQ(NoticeIcon()->IconInfo().icon + 0, 643);
  EXPECT_EQ(NoticeText(), L"new: B43!");
  Run("b = JSNfySaveIdx_UpdateUI()");
  EXPECT_EQ(Global("b"), "false");
  EXPECT_EQ(NoticeText(), L"new: B43!") << "an entry without a row shows nothing";
  Run("c = JSNfySaveIdx_UpdateUI() d = JSNfySaveIdx_UpdateUI()");
  EXPECT_EQ(NoticeText(), L"new: B44!");
  EXPECT_EQ(Global("c") + Global("d"), "falsetrue") << "the empty queue answers true";
}

// The program's window services with the player's job-skill record given
// here; the unlock entries and their notice are the program's own.
class JobSkillRecordServices : public QdClientUIScriptServices {
 public:
  bool IsJobSkill(int32_t iSkillNo) override { return iSkillNo == 100; }
  // The skill number is ignored, so one value stands for whichever skill is asked about.
  int32_t JobSkillExperience(int32_t) override { return iExpertness; }

  // The expertness before the change; a test sets it ahead of NotifyJobSkillExp, which is given
  // the new value as an argument.
  int32_t iExpertness = 0;
};

// A rise of skill 100 from 12000 to 25000 queues the entries of that skill
// asking 12001 to 25000, listed, in save-index order, and shows the first:
// not 45 (12000 was reached before), 46 (not listed), 47 (another skill)
// or 48 (asks nothing); what an earlier rise left waiting is dropped.
TEST_F(JobSkillLearnTest, AnExpertnessRiseShowsTheEntriesItReachedOneByOne) {
  InstallJobSkill();
  JobSkillRecordServices kServices;
  SetUIScriptServices(&kServices);
  FillJobSkillTables({{43, 100, 12001}, {44, 100, 25000}, {45, 100, 12000}, {46, 100, 20000, 0}, {47, 200, 15000},
                      {48, 100, 0}, {49, 100, 25001}});
  // Entry 99 plays the leftover of an earlier rise. If it stayed queued, the second update below
  // would not find the queue empty and answer true.
  Queue().Push(99);
  kServices.iExpertness = 12000;
  EXPECT_FALSE(NotifyJobSkillExp(&player, 100, 25000)) << "the notice shows an entry";
  EXPECT_EQ(NoticeText(), L"new: B43!");
  Run("a = JSNfySaveIdx_UpdateUI() b = JSNfySaveIdx_UpdateUI()");
  EXPECT_EQ(NoticeText(), L"new: B44!");
  EXPECT_EQ(Global("a") + Global("b"), "falsetrue") << "entry 99 was dropped";

  // Entry 49 asks 25001, which now equals the old expertness, so it counts as reached before and
  // the rise to 30000 finds nothing.
  kServices.iExpertness = 25001;
  Queue().Push(99);
  EXPECT_FALSE(NotifyJobSkillExp(&player, 100, 30000)) << "nothing new";
  EXPECT_TRUE(Queue().IsEmpty()) << "a change that reaches nothing empties the queue too";
}

// The unlock entries carry what the notice needs; none without the player.
TEST_F(JobSkillLearnTest, TheUnlockEntriesOfASkillNeedThePlayer) {
  FillJobSkillTables({{43, 100, 12001}, {46, 100, 20000, 0}, {47, 200, 15000}, {48, 100, 0}});
  // Entry 47 belongs to skill 200 and 48 asks nothing, so both are left out. Entry 46 is kept
  // although it is not listed; its notice flag carries that difference to the caller.
  const std::vector<UIJobSkillUnlock> kUnlocks = JobSkillUnlocks(100);
  ASSERT_EQ(kUnlocks.size(), 2u);
  EXPECT_EQ(kUnlocks[0].saveIndex, 43);
  EXPECT_EQ(kUnlocks[0].threshold, 12001);
  EXPECT_TRUE(kUnlocks[0].notice);
  EXPECT_EQ(kUnlocks[1].saveIndex, 46);
  EXPECT_FALSE(kUnlocks[1].notice) << "not listed";
  IPilotRegistry::SetCurrent(nullptr);
  EXPECT_TRUE(JobSkillUnlocks(100).empty());
  IPilotRegistry::SetCurrent(&registry);
}

}  // namespace
