// Skills used from the skill window's icons and the quick-slot bar: the
// tree's checks before a use, and the use itself on the player actor, its
// partner or the running action.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/uiscript/UIScriptLibrary.h"
#include "client/uiscript/icon/UIIconAction.h"
#include "client/uiscript/icon/UIIconPickUp.h"
#include "client/uiscript/icon/UIIconSkillUse.h"
#include "client/uiscript/icon/UIQuickInventory.h"
#include "client/uiscript/tests/UIScriptFixture.h"
#include "client/world/actions/QdAction.h"
#include "client/world/actions/tests/FakeActionActor.h"
#include "client/world/skill/QdSkillTree.h"
#include "rules/skills/CSkillDef.h"
#include "rules/units/tests/FakeUnit.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Cursor.h"
#include "xui/widgets/CXUI_Icon.h"

namespace {

using uiscripttest::UIScriptTest;
using Lines = std::vector<std::wstring>;
using Calls = std::vector<std::string>;

constexpr int32_t kSlash = 1000;
constexpr int32_t kGuard = 2000;   // passive
constexpr int32_t kDuet = 3000;    // needs a partner

class IconSkillUseTest : public UIScriptTest {
 protected:
  void SetUp() override {
    InstallUIScriptLibrary();
    UIIconAction::Install();
    UIQuickInventory::Install();
    UIIconPickUp::Install();
    UIScriptTest::SetUp();
    LoadLayout(R"(<XUI><CURSOR ID="Cursor" W="32" H="32"/><FORM ID="FRM_SKILLS" W="100" H="50"><ICON ID="ICN_SKILL" W="40" H="40"/></FORM></XUI>)");
    ASSERT_NE(Open(L"Cursor"), nullptr);
    XUI::CXUI_Wnd* window = Open(L"FRM_SKILLS");
    ASSERT_NE(window, nullptr);
    icon_ = dynamic_cast<XUI::CXUI_Icon*>(window->GetControl(L"ICN_SKILL"));
    ASSERT_NE(icon_, nullptr);
    Give("icon", icon_);
    for (const int32_t number : {300, 307, 450080, 799960}) texts_.SetText(number, L"T" + std::to_wstring(number));
    Skill(slash_, kSlash, L"a_slash", 1);
    Skill(guard_, kGuard, L"a_guard", 3);
    Skill(duet_, kDuet, L"a_duet", 1);
    duet_.SetAbil(660, 1);
    actor_.unit = &player_;
    actor_.current = &running_;
    partner_.unit = &player_;
    script_.actorInAction = &actor_;
  }
  void TearDown() override {
    XUI::CXUI_Cursor::Instance().SetCarriedIcon(XUI::tagIconRecord());
    actor_.current = nullptr;
    g_kSkillTree.ClearNodes();
    XUI::CXUI_Manager::Instance().ReleaseAllControl();
    UIScriptTest::TearDown();
  }
  void Skill(CSkillDef& def, int32_t number, const wchar_t* action, uint8_t type) {
    def.SkillNo = number;
    def.ParentSkill = number;
    def.ActionName = action;
    def.Type = type;
    script_.skillDefs[number] = &def;
    g_kSkillTree.AddLearnedNode(number, &def);
  }
  void Show(int32_t skillNo) {
    XUI::tagIconRecord record;
    record.group = 102;
    record.key = static_cast<uint32_t>(skillNo);
    record.icon = 77;
    icon_->SetIconInfo(record);
  }
  void UseIcon(int32_t skillNo) {
    Show(skillNo);
    RunScript("icon:IconDoAction()");
  }
  void UseQuickSlot(int32_t skillNo) {
    script_.quickBar.SetSlot(0, {102, skillNo});
    RunScript("QuickInvDoAction(0)");
  }
  CSkillDef slash_, guard_, duet_;
  QdAction running_;
  FakeActionActor actor_;
  FakeActionActor partner_;
  XUI::CXUI_Icon* icon_ = nullptr;
};

// A learned active skill starts on the player actor from either place; a
// locked input starts nothing.
TEST_F(IconSkillUseTest, ALearnedSkillStartsFromItsIconAndItsQuickSlot) {
  UseIcon(kSlash);
  UseQuickSlot(kSlash);
  EXPECT_EQ(actor_.calls, (Calls{"ReserveTransitAction a_slash 0", "ReserveTransitAction a_slash 0"}));
  actor_.calls.clear();
  script_.inputLocked = true;
  UseIcon(kSlash);
  UseQuickSlot(kSlash);
  EXPECT_TRUE(actor_.calls.empty());
}

// What the tree refuses is said and nothing starts: a skill not learned
// (the follow-up text for a follow-up skill), a passive one, one without a
// node.
TEST_F(IconSkillUseTest, TheTreeSaysWhyASkillCannotStart) {
  g_kSkillTree.GetNode(kSlash)->m_bLearned = false;
  UseIcon(kSlash);
  slash_.SetAbil(3420, 1);
  UseQuickSlot(kSlash);
  EXPECT_EQ(script_.chatLog, (Lines{L"T300|2", L"T450080|2"}));
  UseIcon(kGuard);
  EXPECT_EQ(script_.warnings, Lines{L"T307|1|0"});
  UseIcon(4000);
  UseQuickSlot(4000);
  EXPECT_TRUE(actor_.calls.empty());
  EXPECT_EQ(script_.chatLog.size(), 2u);
  EXPECT_EQ(script_.warnings.size(), 1u);
}

// A running action that takes a follow-up keeps the skill's number for
// later instead of starting it.
TEST_F(IconSkillUseTest, ARunningActionTakingAFollowUpQueuesTheSkill) {
  running_.SetParam(40001, "1");
  EXPECT_TRUE(UIIconSkillUse::UseSkillFromIcon(kSlash));
  EXPECT_EQ(running_.GetParam(40007), "1000");
  EXPECT_TRUE(actor_.calls.empty());
  running_.SetParam(40001, "0");
  EXPECT_TRUE(UIIconSkillUse::UseSkillFromIcon(kSlash));
  EXPECT_EQ(actor_.calls, Calls{"ReserveTransitAction a_slash 0"});
}

// A skill needing a partner: the player starts it with a partner ready;
// else a busy partner is warned of, and otherwise the partner starts it.
TEST_F(IconSkillUseTest, APartnerSkillStartsOnWhoeverCanTakeIt) {
  running_.SetParam(40001, "1");  // a partner skill is never queued
  actor_.subPlayer = &partner_;
  player_.SetAbil(3811, 1, false, false);
  player_.SetAbil(660, 1, false, false);
  EXPECT_TRUE(UIIconSkillUse::UseSkillFromIcon(kDuet));
  EXPECT_EQ(actor_.calls, Calls{"ReserveTransitAction a_duet 0"});
  actor_.calls.clear();
  player_.SetAbil(3811, 0, false, false);
  running_.SetParamInt(10814, 1);
  EXPECT_FALSE(UIIconSkillUse::UseSkillFromIcon(kDuet));
  EXPECT_EQ(script_.warnings, Lines{L"T799960|2|1"});
  running_.SetParamInt(10814, 0);
  EXPECT_TRUE(UIIconSkillUse::UseSkillFromIcon(kDuet));
  EXPECT_TRUE(actor_.calls.empty());
  EXPECT_EQ(partner_.calls, Calls{"ReserveTransitAction a_duet 0"});
  script_.actorInAction = nullptr;
  EXPECT_FALSE(UIIconSkillUse::UseSkillFromIcon(kSlash)) << "no player actor";
}

// Only a learned skill that is not passive is picked up, as its group and
// number (for the quick-slot bar); the cursor lets go of what it held
// otherwise.
TEST_F(IconSkillUseTest, OnlyALearnedActiveSkillIsPickedUp) {
  struct Case {
    int32_t skillNo;
    bool learned;
    uint32_t carried;
  };
  const Case cases[] = {{kSlash, true, kSlash}, {kSlash, false, 0}, {kGuard, true, 0}, {4000, true, 0}};
  for (const Case& c : cases) {
    g_kSkillTree.GetNode(kSlash)->m_bLearned = c.learned;
    XUI::tagIconRecord held;
    held.group = 5;
    held.key = 5;
    XUI::CXUI_Cursor::Instance().SetCarriedIcon(held);
    Show(c.skillNo);
    RunScript("icon:IconToCursor()");
    const XUI::tagIconRecord& carried = XUI::CXUI_Cursor::Instance().CarriedIcon();
    EXPECT_EQ(carried.key, c.carried) << c.skillNo << " learned " << c.learned;
    EXPECT_EQ(carried.group, c.carried != 0 ? 102 : 0) << c.skillNo << " learned " << c.learned;
    EXPECT_EQ(carried.icon, 0) << "the icon word stays behind";
  }
}

// A pet skill icon starts an active (2) or toggled (4) skill on the pet's
// actor; a passive one is warned of, other types and a name too short to
// be an action start nothing (the short name is logged).
TEST_F(IconSkillUseTest, PetSkillIconsStartOnThePetsActor) {
  CSkillDef bite, aura, blink, other;
  Skill(bite, 5001, L"p_bite", 2);
  Skill(aura, 5002, L"p_aura", 4);
  Skill(blink, 5003, L"p", 2);
  Skill(other, 5004, L"p_other", 1);
  FakeActionActor pet;
  script_.petActor = &pet;
  TakeLog();
  for (const int32_t skillNo : {5001, 5002, 5003, 5004, kGuard, 6000}) {
    XUI::tagIconRecord record;
    record.group = 198;
    record.key = static_cast<uint32_t>(skillNo);
    icon_->SetIconInfo(record);
    RunScript("icon:IconDoAction()");
  }
  EXPECT_EQ(pet.calls, (Calls{"ReserveTransitAction p_bite 0", "ReserveTransitAction p_aura 0"}));
  EXPECT_TRUE(actor_.calls.empty());
  EXPECT_EQ(script_.warnings, Lines{L"T307|1|0"});
  EXPECT_NE(TakeLog().find("Skill ActionName is Err. No[5003]"), std::string::npos);
}

// A pet skill on the quick-slot bar starts on the pet's actor whatever its
// type or name, but not for a dead player or while the input is locked.
TEST_F(IconSkillUseTest, APetSkillsQuickSlotStartsItOnThePetsActor) {
  CSkillDef aura, blink;
  Skill(aura, 5002, L"p_aura", 3);
  Skill(blink, 5003, L"p", 2);
  FakeActionActor pet;
  script_.petActor = &pet;
  player_.SetAbil(101, 100, false, false);
  script_.quickBar.SetSlot(0, {198, 5002});
  script_.quickBar.SetSlot(1, {198, 5003});
  script_.quickBar.SetSlot(2, {198, 6000});
  RunScript("QuickInvDoAction(0) QuickInvDoAction(1) QuickInvDoAction(2)");
  EXPECT_EQ(pet.calls, (Calls{"ReserveTransitAction p_aura 0", "ReserveTransitAction p 0"}));
  EXPECT_TRUE(script_.warnings.empty());
  pet.calls.clear();
  script_.inputLocked = true;
  RunScript("QuickInvDoAction(0)");
  script_.inputLocked = false;
  player_.SetAbil(101, 0, false, false);
  RunScript("QuickInvDoAction(0)");
  EXPECT_TRUE(pet.calls.empty());
  EXPECT_TRUE(actor_.calls.empty());
}

// A skill copy icon (247) holds a whole icon record: its key is the skill,
// its group the actor (tree and pause skills the player's, pet skills the
// pet's). Without a record or for another group nothing starts.
TEST_F(IconSkillUseTest, ASkillCopyStartsOnTheActorItsRecordNames) {
  CSkillDef bite;
  Skill(bite, 5001, L"p_bite", 2);
  FakeActionActor pet;
  script_.petActor = &pet;
  XUI::tagIconRecord slot;
  slot.group = 247;
  slot.key = 3;
  icon_->SetIconInfo(slot);
  RunScript("icon:IconDoAction()");
  struct Case {
    int32_t group;
    int32_t skillNo;
  };
  for (const Case c : {Case{102, kSlash}, Case{246, kDuet}, Case{198, 5001}, Case{15, kSlash}}) {
    XUI::tagIconRecord held;
    held.group = c.group;
    held.key = static_cast<uint32_t>(c.skillNo);
    icon_->SetCustomData(&held, sizeof held);
    RunScript("icon:IconDoAction()");
  }
  EXPECT_EQ(actor_.calls, (Calls{"ReserveTransitAction a_slash 0", "ReserveTransitAction a_duet 0"}));
  EXPECT_EQ(pet.calls, Calls{"ReserveTransitAction p_bite 0"});
}

}  // namespace
