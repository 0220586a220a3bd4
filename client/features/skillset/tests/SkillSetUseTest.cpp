// Using a skill set and the tooltips of set icons: the open condition and
// the cool-down stop a set, a basic set's tooltip marks what the player can
// use and shows a run of equal skills once, and the program's installation
// hands the icon layer the skill sets and the actor its set steps.
#include <gtest/gtest.h>

#include <array>

#include "base/util/ClockService.h"
#include "client/actor/ActorServices.h"
#include "client/features/skillset/SkillSetInstall.h"
#include "client/features/skillset/SkillSetUse.h"
#include "client/features/skillset/SkillSetWindow.h"
#include "client/features/skillset/tests/SkillSetTestSupport.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/tests/ReportLog.h"
#include "client/uiscript/IUISkillSetPort.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIFeaturePorts.h"
#include "client/uiscript/icon/UIIconAction.h"
#include "client/uiscript/icon/UIIconDrop.h"
#include "client/uiscript/icon/UIIconPickUp.h"
#include "client/uiscript/lwUIWnd.h"
#include "client/world/skill/QdSkillTree.h"
#include "engine/system/NiSystemClock.h"
#include "base/text/TextConvert.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/skills/CSkillDef.h"
#include "testing/Fixture.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Cursor.h"

namespace {

using skillsettest::SkillSetTest;

constexpr int32_t kSkillA = 101001;
constexpr int32_t kSkillB = 102001;
// Learned, with a command below the set's skill and one not below it.
constexpr int32_t kSkillC = 103001;
constexpr int32_t kSkillD = 104001;

SSkillSet SetOfSkills(uint8_t bySetNo, std::initializer_list<int32_t> kSkills) {
  SSkillSet kSet;
  kSet.bySetNo = bySetNo;
  int i = 0;
  for (int32_t iSkillNo : kSkills) kSet.iSkillNo[i++] = iSkillNo;
  return kSet;
}

// The window layer's view of the player: only its unit.
class PlayerOnlyServices : public QdUIScriptServices {
 public:
  explicit PlayerOnlyServices(CUnit* pkUnit) : m_pkUnit(pkUnit) {}
  CUnit* PlayerUnit() override { return m_pkUnit; }

 private:
  CUnit* m_pkUnit;
};

class SkillSetUseTest : public SkillSetTest {
 protected:
  SkillSetUseTest() {
    clock.SetTick(100000);
    NiSystemSeconds();
    clock.Advance(1000);
    for (int32_t iSkillNo : {kSkillA, kSkillB, kSkillC, kSkillD}) {
      ActionSkillTable::SSkill kSkill;
      kSkill.iSkillNo = iSkillNo;
      kSkill.iCommand = iSkillNo == kSkillC ? kSkillC - 1 : iSkillNo == kSkillD ? kSkillD : 0;
      kSkill.byType = 2;
      kSkill.iCoolTime = 3000;
      kSkill.kAbils = {{551, -1}};  // no global cool time
      skills.Add(kSkill);
    }
    skills.Build();
    Ports().report = &chat;
    for (int32_t iText : {401605, 401600, 401606, 799402, 799406, 799407}) texts.SetText(iText, L"");
    texts.SetText(401605, L"<");
    texts.SetText(401606, L">");
    texts.SetText(401600, L"Set ");
    texts.SetText(799402, L"Basic ");
    texts.SetText(799406, L"+");
    texts.SetText(799407, L"-");
    texts.SetText(799408, L" x%d");
    texts.SetText(235, L"cooling");
  }
  ~SkillSetUseTest() override {
    // Also after a failed assertion: no later test sees this test's services.
    SetUIScriptServices(nullptr);
    FeaturePorts() = UIFeaturePorts();
    XUI::Globals().mousePos = POINT3INT();
    Ports().report = nullptr;
    g_kSkillTree.ClearNodes();
  }
  // The tree knows A (learned) and B (not learned).
  static void TreeOfAAndB() {
    const CSkillDefMgr& kDefs = Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr();
    g_kSkillTree.AddLearnedNode(kSkillA, kDefs.GetDef(kSkillA));
    g_kSkillTree.AddLearnedNode(kSkillB, kDefs.GetDef(kSkillB));
    g_kSkillTree.GetNode(kSkillB, true)->m_bLearned = false;
  }
  // The form the last tooltip opened in and its text; each read closes it.
  static std::string Tip() {
    for (const wchar_t* pcForm : {L"ToolTip_Skill", L"TOOLTIP2"}) {
      XUI::CXUI_Wnd* pkForm = XUI::CXUI_Manager::Instance().FindActive(pcForm);
      if (pkForm == nullptr) continue;
      const std::string kShown = MB(pcForm) + "|" + MB(pkForm->Text());
      pkForm->VClose();
      return kShown;
    }
    return std::string();
  }
  QdSkillSetPlayer& Sets() { return player.actor->GetSkillSetPlayer(); }
  // Set 31 of ten slots, open to the class, with the icon given, in the
  // window.
  void OpenSetWindow(int32_t iIcon) {
    FillTable({{31, 10, 1, 1, iIcon}});
    player.unit.Set(2, 1);
    Run("SkillSetInit(GetUIWnd('SFRM_SKILLSET'))");
  }
  // The cursor, carrying the icon of the group and skill, let go over the
  // slot's icon.
  static bool Drop(int32_t iGroup, int32_t iSkillNo, XUI::CXUI_Wnd* pkSlotIcon) {
    auto* pkCursor = dynamic_cast<XUI::CXUI_Cursor*>(XUI::CXUI_Manager::Instance().Activate(L"Cursor", false, L""));
    if (pkCursor == nullptr) return false;
    XUI::tagIconRecord kCarried;
    kCarried.group = iGroup;
    kCarried.key = static_cast<uint32_t>(iSkillNo);
    pkCursor->SetCarriedIcon(kCarried);
    lwUIWnd kSlot(pkSlotIcon);
    return UIIconDrop::CursorToIcon(kSlot, false);
  }

  Kt::ManualClock clock;
  nettest::ReportLog chat;
};

TEST_F(SkillSetUseTest, ASetStartsUnlessLockedOrCoolingDown) {
  Sets().SetSkillSets({{31, SetOfSkills(31, {kSkillA, kSkillB})}, {32, SetOfSkills(32, {kSkillB})}});
  ActorServices::Get().skillSetTable = [](std::vector<SSkillSetRow>& kRows) {
    kRows = {{31, 1, 1}, {32, 1, 3}};
    return true;
  };
  player.unit.Set(2, 1);
  UseSkillSet(32);
  EXPECT_EQ(Sets().GetState(), 0) << "a class grade below the condition";
  EXPECT_TRUE(chat.log.empty());
  player.actor->StartSkillCoolTime(kSkillB);
  UseSkillSet(31);
  EXPECT_EQ(chat.log, std::vector<std::string>{"chat cooling/2 ff"});
  EXPECT_EQ(Sets().GetState(), 0);
  clock.Advance(3000);
  UseSkillSet(31);
  EXPECT_EQ(Sets().GetState(), 31);
  ActorServices::Get().skillSetTable = [](std::vector<SSkillSetRow>& kRows) {
    kRows = {{31, 1, 1}, {32, 1, 1}};
    return true;
  };
  UseSkillSet(32);
  EXPECT_EQ(Sets().GetState(), 31) << "another set is running";
}

TEST_F(SkillSetUseTest, ABasicSetTooltipShowsARunOnceAndMarksWhatIsLearned) {
  TreeOfAAndB();
  Sets().SetSkillSets({{31, SetOfSkills(31, {kSkillA, kSkillA, kSkillA, kSkillB})},
                       {32, SetOfSkills(32, {kSkillA, 999, kSkillA})}});
  ShowBasicSkillSetToolTip(31);
  EXPECT_EQ(Tip(), "ToolTip_Skill|<Basic 1>\n+t0 t2241 x3\n-t0 t2241\n");
  // A skill without a definition has no line; the lines keep their slots.
  ShowBasicSkillSetToolTip(32);
  EXPECT_EQ(Tip(), "ToolTip_Skill|<Basic 2>\n+t0 t2241\n+t0 t2241\n");
  ShowBasicSkillSetToolTip(33);
  EXPECT_EQ(Tip(), "ToolTip_Skill|<Basic 3>") << "no player set of the number";
  const CSkillDefMgr& kDefs = Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr();
  g_kSkillTree.AddLearnedNode(kSkillC, kDefs.GetDef(kSkillC));
  g_kSkillTree.AddLearnedNode(kSkillD, kDefs.GetDef(kSkillD));
  Sets().SetSkillSets({{34, SetOfSkills(34, {kSkillC, kSkillD})}});
  ShowBasicSkillSetToolTip(34);
  EXPECT_EQ(Tip(), "ToolTip_Skill|<Basic 4>\n-t0 t2241\n+t0 t2241\n") << "a command below the skill is not usable";
}

TEST_F(SkillSetUseTest, ASetTooltipListsItsSkillsUnlessTheSetIsLocked) {
  Sets().SetSkillSets({{31, SetOfSkills(31, {kSkillA, kSkillB})}});
  XUI::Globals().mousePos = POINT3INT(40, 20, 0);
  ShowSkillSetToolTip(31);
  const XUI::CXUI_Wnd* pkForm = XUI::CXUI_Manager::Instance().FindActive(L"ToolTip_Skill");
  ASSERT_NE(pkForm, nullptr);
  EXPECT_EQ(pkForm->Location().x, 43) << "beside the mouse";
  EXPECT_EQ(pkForm->Location().y, 23);
  EXPECT_EQ(Tip(), "ToolTip_Skill|<Set 31>\n\nt0 t2241\nt0 t2241");
  ActorServices::Get().skillSetTable = [](std::vector<SSkillSetRow>& kRows) {
    kRows = {{31, 1, 4}};
    return true;
  };
  ShowSkillSetToolTip(31);
  EXPECT_EQ(Tip(), "ToolTip_Skill|<Set 31>") << "locked by the class grade";
}

TEST_F(SkillSetUseTest, TheProgramHandsTheIconLayerTheSetsAndTheActorItsSteps) {
  InstallSkillSet();
  ASSERT_NE(FeaturePorts().skillSets, nullptr);
  Sets().SetSkillSets({{31, SetOfSkills(31, {kSkillA, 0, kSkillB})}});
  std::array<int32_t, 10> aiSkills{};
  ASSERT_TRUE(FeaturePorts().skillSets->SkillSetSkills(31, aiSkills));
  EXPECT_EQ(aiSkills, (std::array<int32_t, 10>{kSkillA, 0, kSkillB}));
  EXPECT_FALSE(FeaturePorts().skillSets->SkillSetSkills(32, aiSkills));
  Sets().SetSkillSets({{31, SetOfSkills(31, {kSkillA})}});
  FeaturePorts().skillSets->ShowSkillSetToolTip(31);
  EXPECT_EQ(Tip(), "ToolTip_Skill|<Set 31>\n\nt0 t2241");
  EXPECT_TRUE(static_cast<bool>(ActorServices::Get().useSkill));
  // The set's state for the player: kind 1 of class grade 4 blocks class 1
  // (4), of grade 1 lets it (0); a set the player lacks is 2.
  player.unit.Set(2, 1);
  ActorServices::Get().skillSetTable = [](std::vector<SSkillSetRow>& kRows) {
    kRows = {{31, 1, 4}};
    return true;
  };
  EXPECT_EQ(FeaturePorts().skillSets->SkillSetState(31), 4);
  EXPECT_EQ(FeaturePorts().skillSets->SkillSetState(32), 2);
  ActorServices::Get().skillSetTable = [](std::vector<SSkillSetRow>& kRows) {
    kRows = {{31, 1, 1}};
    return true;
  };
  EXPECT_EQ(FeaturePorts().skillSets->SkillSetState(31), 0);
}

// The icon layer reaches the sets the program installs: the pause skill
// dropped on a set slot raises the next slot's delay and enables the save,
// picking the slot up empties it, and the set icon starts its set once every
// skill of it is learned.
TEST_F(SkillSetUseTest, TheIconLayerFillsEmptiesAndUsesTheSets) {
  InstallSkillSet();
  PlayerOnlyServices kServices(&player.unit);
  SetUIScriptServices(&kServices);
  Sets().SetSkillSets({{31, SetOfSkills(31, {kSkillA})}});
  OpenSetWindow(0);
  XUI::CXUI_Wnd* pkSlotIcon = Slot(31, 2)->GetControl(L"ICN_SKILL");
  lwUIWnd kSlot(pkSlotIcon);
  EXPECT_TRUE(Drop(246, kSkillSetPauseSkill, pkSlotIcon));
  XUI::tagIconRecord kHeld;
  ASSERT_EQ(pkSlotIcon->GetCustomDataSize(), sizeof kHeld);
  pkSlotIcon->CopyCustomDataTo(&kHeld, sizeof kHeld);
  EXPECT_EQ(kHeld.key, kSkillSetPauseSkill);
  EXPECT_EQ(SlotTime(31, 3)->Text(), L"0.3");
  EXPECT_TRUE(IsSkillSetSaveEnabled());

  ChangeSaveState(false);
  UIIconPickUp::IconToCursor(kSlot);
  EXPECT_EQ(pkSlotIcon->GetCustomDataSize(), 0u);
  EXPECT_EQ(IntData(Slot(31, 3)->GetControl(L"FRM_DELAY")->GetControl(L"BTN_UP")), 0);
  EXPECT_TRUE(IsSkillSetSaveEnabled());

  lwUIWnd kSetIcon(Item(31)->GetControl(L"ICN_SKILLSET"));
  EXPECT_EQ(UIIconAction::IconDoAction(kSetIcon), 0);
  EXPECT_EQ(Sets().GetState(), 0) << "skill A is not learned";
  player.unit.GetMySkill().AddSkill(kSkillA, 0);
  EXPECT_EQ(UIIconAction::IconDoAction(kSetIcon), 0);
  EXPECT_EQ(Sets().GetState(), 31);
}

// A skill dragged from the skill tree carries the tree's icon group (102);
// the saved set keeps its definition's type byte (2). The icon layer draws
// the set icons and slots from the program's port: the row's icon, the tree
// skill's icon and whether it is learned.
TEST_F(SkillSetUseTest, ATreeSkillDroppedOnASlotIsSavedWithItsTypeByte) {
  InstallSkillSet();
  PlayerOnlyServices kServices(&player.unit);
  SetUIScriptServices(&kServices);
  TreeOfAAndB();
  OpenSetWindow(77);
  EXPECT_TRUE(Drop(102, kSkillA, Slot(31, 0)->GetControl(L"ICN_SKILL")));
  XUI::CXUI_Cursor::Instance().SetCarriedIcon(XUI::tagIconRecord());
  Run("SkillSetSave()");
  ASSERT_EQ(Sent().size(), 1u);
  // Count 1, mark 2, set 31, ten delays of 0, type 2 and nine zeros, skill
  // 101001 in slot 0, then nine skill numbers and ten check skills of 0.
  vtest::Bytes kExpected = vtest::HexBytes(
      "B5 00 01 00 00 00 02 1F 00 00 00 00 00 00 00 00 00 00 02 00 00 00 00 00 00 00 00 00 89 8A 01 00");
  kExpected.resize(108, 0);
  EXPECT_EQ(Sent()[0], kExpected);

  IUISkillSetPort& kPort = *FeaturePorts().skillSets;
  int32_t iIconNo = 0;
  EXPECT_TRUE(kPort.SkillSetIconNo(31, iIconNo));
  EXPECT_EQ(iIconNo, 77);
  EXPECT_FALSE(kPort.SkillSetIconNo(32, iIconNo));
  const CSkillDefMgr& kDefs = Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr();
  struct Case {
    int32_t iSkillNo;
    bool bFound;
    bool bLearned;
  };
  for (const Case& c : {Case{kSkillA, true, true}, Case{kSkillB, true, false}, Case{103001, false, false}}) {
    int32_t iResNo = -1;
    bool bLearned = !c.bLearned;
    EXPECT_EQ(kPort.TreeSkillIcon(c.iSkillNo, iResNo, bLearned), c.bFound) << c.iSkillNo;
    if (!c.bFound) continue;
    EXPECT_EQ(bLearned, c.bLearned) << c.iSkillNo;
    EXPECT_EQ(iResNo, kDefs.GetDef(c.iSkillNo)->GetResNo()) << c.iSkillNo;
  }
}

}  // namespace
