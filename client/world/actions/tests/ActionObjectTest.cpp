/*
 * Covers the action object and the pool that makes it, from reading the XML definition to merging
 * server results. A name goes to the pool, which parses the added XML once into a template and
 * hands out a separate copy per call; Release gives that copy back. Parse errors are collected by
 * the services recorder, so they show both what the parser rejects and whether it ran again.
 * Templates outlive single actions, so changed XML under a known name is read only after the pool
 * has been destroyed.
 */
#include <gtest/gtest.h>

#include <thread>

#include "client/world/actions/QdAction.h"
#include "client/world/actions/QdActionPool.h"
#include "client/world/actions/tests/ActionTestWorld.h"
#include "rules/skills/CSkillDef.h"
#include "testing/FreshRun.h"

namespace {

// The text mixes accepted and rejected spellings: TyPe and USE-EVENT are understood, the
// lower-case true of LOOP does not count as TRUE, and WRONG, BAD and NOISE are reported as errors.
// BAD stands before LOOP in its slot so that the loss of the attributes after it shows.
constexpr const char* kDefinitionXml = R"(<ACTION ID="a_test" TyPe="IDLE" NEXT="a_next" LOOP="true"
    SMALLL_AREA_CHECK="FALSE" USE-EVENT="TRUE" CHECK_CAN_ENTER="TRUE" WRONG="1">
  <SLOT NAME="Run" LOOP="TRUE" USE_EVENTSCRIPT="TRUE" FIRE_EFFECT="fx1"/>
  <SLOT NAME="Hit" BAD="1" LOOP="TRUE"/>
  <FSM SCRIPT="Act_Test" MOVE_SYNC_INPUT_DIR="TRUE"/>
  <NOISE/>
</ACTION>)";

class ActionObjectTest : public ActionTest {
 protected:
  QdAction* Make(const std::string& name) { return QdActionPool::Instance().CreateAction(name); }
  void Release(QdAction*& action) { QdActionPool::Instance().ReleaseAction(action); }
};

}  // namespace

TEST_F(ActionObjectTest, DefinitionIsReadFromTheActionElement) {
  AddActionXml("a_test", kDefinitionXml);
  QdAction* action = Make("a_test");
  ASSERT_NE(action, nullptr);
  EXPECT_EQ(action->GetActionType(), "IDLE");
  EXPECT_EQ(action->GetNextActionName(), "a_next");
  EXPECT_FALSE(action->IsLoop());
  EXPECT_TRUE(action->HasFlag(QdAction::FLAG_NO_SMALL_AREA_CHECK));
  EXPECT_TRUE(action->HasFlag(QdAction::FLAG_USE_EVENT | QdAction::FLAG_CHECK_CAN_ENTER));
  EXPECT_EQ(action->GetScriptName(), "Act_Test");
  EXPECT_EQ(action->GetNativeState(), nullptr);
  EXPECT_EQ(action->GetScriptParam("MOVE_SYNC_INPUT_DIR"), "TRUE");
  ASSERT_EQ(action->GetSlotCount(), 2u);
  std::string name;
  ASSERT_TRUE(action->GetActionName(name, 0));
  EXPECT_EQ(name, "run");
  EXPECT_TRUE(action->IsSlotLoop());
  EXPECT_TRUE(action->IsSlotEventScript());
  std::string effect;
  EXPECT_TRUE(action->GetSlotInfo(0, "FIRE_EFFECT", effect));
  EXPECT_EQ(effect, "fx1");
  // An unknown attribute ends the slot's attributes; the slot stays.
  ASSERT_TRUE(action->SetSlot(1));
  EXPECT_FALSE(action->IsSlotLoop());
  EXPECT_TRUE(ClientServicesRecorder::Has(services.xmlErrors, "QdAction::ParseXml: XmlParse: Incoreect Attr 'WRONG'"));
  EXPECT_TRUE(ClientServicesRecorder::Has(services.xmlErrors, "QdAction::ParseXml: XmlParse: Incoreect Attr 'BAD'"));
  EXPECT_TRUE(ClientServicesRecorder::Has(services.xmlErrors, "QdAction::ParseXml: XmlParse: Incoreect Tag 'NOISE'"));
  Release(action);
}

TEST_F(ActionObjectTest, FlagValuesAreExact) {
  struct Case {
    const char* xml;
    uint32_t flag;
    bool set;
  };
  // Values are compared exactly: TRUE sets a flag, true does not. SMALLL_AREA_CHECK works in
  // reverse, its flag being set by FALSE as in the definition above, so TRUE leaves it clear.
  const Case cases[] = {
      {R"(<ACTION ID="a_f" LOOP="TRUE"/>)", QdAction::FLAG_LOOP, true},
      {R"(<ACTION ID="a_f" LOOP="true"/>)", QdAction::FLAG_LOOP, false},
      {R"(<ACTION ID="a_f" SMALLL_AREA_CHECK="TRUE"/>)", QdAction::FLAG_NO_SMALL_AREA_CHECK, false},
      {R"(<ACTION ID="a_f" IGNORE_PHYSX="TRUE"/>)", QdAction::FLAG_IGNORE_PHYSX, true},
      {R"(<ACTION ID="a_f" KIND_OF_TRIGGER_ACTION="TRUE"/>)", QdAction::FLAG_KIND_OF_TRIGGER_ACTION, true},
  };
  for (const Case& c : cases) {
    AddActionXml("a_f", c.xml);
    QdAction* action = Make("a_f");
    ASSERT_NE(action, nullptr) << c.xml;
    EXPECT_EQ(action->HasFlag(c.flag), c.set) << c.xml;
    Release(action);
    // The cases share the name a_f; without dropping its template the pool would serve the first
    // case's definition to the others.
    QdActionPool::Instance().Destroy();
  }
  AddActionXml("a_t", R"(<ACTION ID="a_t"/>)");
  QdAction* plain = Make("a_t");
  EXPECT_EQ(plain->GetActionType(), "Unspecified");
  Release(plain);
}

TEST_F(ActionObjectTest, CopiesTakeTheDefinitionAndResetScriptFlags) {
  QdAction source;
  source.SetID("a_src");
  source.SetFlag(QdAction::FLAG_DO_NOT_BROADCAST | QdAction::FLAG_DO_NOT_PLAY_ANIMATION |
                     QdAction::FLAG_NO_BROADCAST_TARGET_LIST | QdAction::FLAG_LOOP,
                 true);
  source.SetParam(3, "kept");
  source.SetParamAsPoint(1, NiPoint3(1.0f, 2.0f, 3.0f));
  source.SetDirection(4);
  // The copy takes the ID, the loop flag and the text parameter, but starts without the three
  // script flags, the point parameter and the direction.
  QdAction copy(source);
  EXPECT_EQ(copy.GetID(), "a_src");
  EXPECT_TRUE(copy.HasFlag(QdAction::FLAG_AUTO_BROADCAST_WHEN_CASTING_COMPLETED));
  EXPECT_TRUE(copy.IsLoop());
  EXPECT_FALSE(copy.HasFlag(QdAction::FLAG_DO_NOT_BROADCAST));
  EXPECT_FALSE(copy.HasFlag(QdAction::FLAG_DO_NOT_PLAY_ANIMATION));
  EXPECT_FALSE(copy.HasFlag(QdAction::FLAG_NO_BROADCAST_TARGET_LIST));
  EXPECT_EQ(copy.GetParam(3), "kept");
  EXPECT_EQ(copy.GetParamAsPoint(1).x, 0.0f);
  EXPECT_EQ(copy.GetDirection(), 0);
}

TEST_F(ActionObjectTest, CoolTimeAndCastTimeTakeTheirAdditions) {
  skills.Add({1001, 1, 1, 2, 0, L"a_skill", {{50801, 5}, {50802, 6}, {50804, 7}}, 300, 100});
  skills.Build();
  AddActionXml("a_skill", R"(<ACTION ID="a_skill"/>)");
  QdAction* action = Make("a_skill");
  ASSERT_NE(action, nullptr);
  EXPECT_EQ(action->GetActionNo(), 1001);
  action->SetCoolTimeAdd(20);
  struct Case {
    float rate;
    int32_t coolTime;
  };
  // The last field of the skill, 100, plus the addition of 20 gives 120; a rate of 0.5 makes it
  // 120 * 1.5 = 180, while a negative or zero rate changes nothing.
  for (const Case& c : {Case{0.5f, 180}, Case{-0.5f, 120}, Case{0.0f, 120}}) {
    action->SetCoolTimeRate(c.rate);
    EXPECT_EQ(action->GetSkillAbil(2012), c.coolTime) << c.rate;
  }
  // An addition that would take the value below zero leaves it at 0.
  action->SetAbil2019Add(-400);
  EXPECT_EQ(action->GetSkillAbil(2019), 0);
  // Entries 50801 and 50802 follow each other, 50803 is absent, and the count is 2 in spite of
  // 50804.
  EXPECT_EQ(action->GetTranslateSkillCnt(), 2);
  Release(action);
}

TEST_F(ActionObjectTest, UnknownActionNumberKeepsThePreviousDefinition) {
  skills.Add({1001, 1, 4, 2, 77, L"a_skill", {}});
  skills.Build();
  QdAction action;
  action.SetActionNo(1001);
  ASSERT_NE(action.GetSkillDef(), nullptr);
  EXPECT_EQ(action.GetSkillType(), 4);
  EXPECT_EQ(action.GetEffectNo(), 77);
  const CSkillDef* previous = action.GetSkillDef();
  // An unknown number is stored, but the definition, type and effect of 1001 stay, so number and
  // definition can disagree afterwards.
  action.SetActionNo(4242);
  EXPECT_EQ(action.GetActionNo(), 4242);
  EXPECT_EQ(action.GetSkillDef(), previous);
  EXPECT_EQ(action.GetSkillType(), 4);
  EXPECT_EQ(action.GetEffectNo(), 77);
  // A fresh action without a definition has none.
  QdAction fresh;
  fresh.SetActionNo(4242);
  EXPECT_EQ(fresh.GetSkillDef(), nullptr);
  EXPECT_EQ(fresh.GetSkillAbil(2012), 0);
}

TEST_F(ActionObjectTest, InstanceNumbersCountFromZeroAcrossActions) {
  // The counter is program-wide: its start shows only in a run of its own.
  if (!vtest::InFreshRun()) return;
  QdAction first;
  QdAction second;
  first.SetActionInstanceID();
  EXPECT_EQ(first.GetActionInstanceID(), 0);
  second.SetActionInstanceID();
  EXPECT_EQ(second.GetActionInstanceID(), 1);
  first.SetActionInstanceID();
  EXPECT_EQ(first.GetActionInstanceID(), 2) << "a new number on every call";
  first.SetActionInstanceID(40);
  EXPECT_EQ(first.GetActionInstanceID(), 40) << "a received number is stored as it is";
  // The 40 set by hand did not move the counter, which goes on with 3 rather than 41.
  second.SetActionInstanceID();
  EXPECT_EQ(second.GetActionInstanceID(), 3);
}

TEST_F(ActionObjectTest, SlotsParametersAndNames) {
  AddActionXml("a_test", kDefinitionXml);
  QdAction* action = Make("a_test");
  EXPECT_FALSE(action->PrevSlot());
  EXPECT_EQ(action->GetCurrentSlot(), 0u);
  // Valid slots run from 0 to the count minus 1, so the count itself is refused.
  EXPECT_FALSE(action->SetSlot(action->GetSlotCount()));
  std::string name;
  EXPECT_FALSE(action->GetActionName(name, -2));
  // A parameter that was never set reads as the text null, and as 0 when asked for a number.
  EXPECT_EQ(action->GetParam(9), "null");
  EXPECT_EQ(action->GetParamInt(9), 0);
  EXPECT_EQ(action->GetParamAsPoint(9).z, 0.0f);
  action->SetParamFloat(2, 0.25f);
  // A float is kept as text with six decimals, so finer values are rounded on the way.
  EXPECT_EQ(action->GetParam(2), "0.250000");
  EXPECT_FLOAT_EQ(action->GetParamFloat(2), 0.25f);
  EXPECT_FALSE(action->SetParam(3, nullptr));
  action->SetNextActionName(nullptr);
  EXPECT_EQ(action->GetNextActionName(), "a_idle");
  action->AddNewGUID(Kt::GUID::Create());
  const Kt::GUID kept = Kt::GUID::Create();
  action->AddNewGUID(kept);
  action->AddNewGUID(kept);
  // Three additions give two entries, because the repeated GUID is kept once.
  EXPECT_EQ(action->GetTotalGUIDInContainer(), 2);
  Release(action);
}

TEST_F(ActionObjectTest, ElapsedTimeIsWorldTime) {
  AddActionXml("a_test", kDefinitionXml);
  QdAction* action = Make("a_test");
  FakeActionActor actor;
  world.accumTime = 100.0f;
  // This check stamps the enter time, because the definition sets CHECK_CAN_ENTER; from 100.0 to
  // 101.25 s is 1250 ms.
  action->CheckCanEnter(&actor, action);
  world.accumTime = 101.25f;
  EXPECT_EQ(action->GetElapsedTime(), 1250);
  Release(action);
}

TEST_F(ActionObjectTest, ServerResultsMergeUntilATargetTheOwnListLacks) {
  const Kt::GUID a = Kt::GUID::Create();
  const Kt::GUID b = Kt::GUID::Create();
  const Kt::GUID stranger = Kt::GUID::Create();
  struct Case {
    std::vector<Kt::GUID> received;
    bool answer;
    int merged;  // own entries, in order, that took the received outcome
    bool stamped;
  };
  // A list of known targets is merged whole and answers false. With a, stranger, b the entry a
  // takes 40, b stays at 0 and the answer is true.
  const Case cases[] = {
      {{a, b}, false, 2, true},
      {{a, stranger, b}, true, 1, false},  // the walk stops at the stranger
      {{stranger, a}, true, 0, false},
  };
  for (const Case& c : cases) {
    AddActionXml("a_test", kDefinitionXml);
    QdAction* action = Make("a_test");
    QdActionResult critical;
    critical.SetCritical(true);
    // Marked critical before the merge, while the received results are not, to show that the merge
    // keeps the own flag.
    action->AddTarget(a, 1, &critical);
    action->AddTarget(b, 2, nullptr);
    QdActionTargetList received(Kt::GUID(), 5, 1001);
    for (const Kt::GUID& guid : c.received) {
      QdActionTargetInfo info(guid, 0);
      info.kResult.SetValue(40);
      info.kResult.SetRemainHP(60);
      info.iRemainHP = 60;
      received.Add(info);
    }
    ActionTestCharacter caster;
    EXPECT_EQ(action->ModifyActionResult(&caster.actor, received, 9), c.answer) << c.merged;
    const QdActionTargetList& own = action->GetTargetList();
    ASSERT_EQ(own.size(), 2);
    for (int i = 0; i < 2; ++i) {
      const QdActionTargetInfo& info = own.GetTargets()[i];
      EXPECT_EQ(info.kResult.GetValue(), i < c.merged ? 40 : 0) << c.merged << " " << i;
      // Confirmation follows the whole list, not the entry: in the second case a has its value of
      // 40 but stays unconfirmed.
      EXPECT_EQ(info.kResult.GetConfirmed(), c.stamped) << c.merged << " " << i;
    }
    EXPECT_TRUE(own.GetTargets()[0].kResult.GetCritical());
    EXPECT_EQ(action->GetTimeStamp(), c.stamped ? 9u : 0u) << c.merged;
    EXPECT_EQ(received.GetSyncStamp(), c.stamped ? 9u : 0u) << c.merged;
    Release(action);
  }
}

TEST_F(ActionObjectTest, ModifyTargetListLeavesOnlyWhatTheOwnListWillNotApply) {
  const Kt::GUID mine = Kt::GUID::Create();
  const Kt::GUID other = Kt::GUID::Create();
  QdAction action;
  action.AddTarget(mine, 0, nullptr);
  QdActionTargetList received(Kt::GUID(), 3, 1);
  received.SetSyncStamp(7);
  received.Add(QdActionTargetInfo(mine, 0));
  received.Add(QdActionTargetInfo(other, 0));
  action.ModifyTargetList(received);
  ASSERT_EQ(received.size(), 1);
  EXPECT_EQ(received.GetTargets()[0].kTarget, other);
  EXPECT_EQ(action.GetTimeStamp(), 7u);

  // Once the own effects have been applied the list takes nothing more, so even a known target
  // remains in the received list.
  action.GetTargetList().SetActionEffectApplied(true);
  QdActionTargetList again(Kt::GUID(), 3, 1);
  again.Add(QdActionTargetInfo(mine, 0));
  action.ModifyTargetList(again);
  EXPECT_EQ(again.size(), 1);
}

TEST_F(ActionObjectTest, PoolParsesOnceAndHandsOutIndependentCopies) {
  AddActionXml("a_test", kDefinitionXml);
  std::vector<std::string> released;
  ActionSeams::Get().releaseXmlDocument = [&released](const std::string& id) { released.push_back(id); };
  QdAction* first = Make("a_test");
  // This definition causes errors each time it is parsed, so an unchanged error count proves that
  // the second action came from the template.
  const size_t errorsAfterFirst = services.xmlErrors.size();
  QdAction* second = Make("a_test");
  EXPECT_EQ(services.xmlErrors.size(), errorsAfterFirst);
  ASSERT_NE(first, second);
  first->SetParam(1, "first");
  first->NextSlot();
  EXPECT_EQ(second->GetParam(1), "null");
  EXPECT_EQ(second->GetCurrentSlot(), 0u);
  EXPECT_EQ(QdActionPool::Instance().GetTemplateCount(), 1u);
  // Destroy drops the templates while first and second are still in use; they are separate copies
  // and are released later as usual.
  QdActionPool::Instance().Destroy();
  EXPECT_EQ(released, std::vector<std::string>{"a_test"});
  ActionSeams::Get().releaseXmlDocument = nullptr;
  QdAction* third = Make("a_test");
  EXPECT_GT(services.xmlErrors.size(), errorsAfterFirst);
  for (QdAction* action : {first, second, third}) Release(action);
  QdAction* none = nullptr;
  Release(none);
  EXPECT_EQ(none, nullptr);
}

TEST_F(ActionObjectTest, PoolRefusesLongNamesAndForeignDefinitionsOnce) {
  // A name of 100 characters is refused even though it has a definition, and it leaves no
  // template, as the count of 1 below shows.
  const std::string longName(100, 'a');
  AddActionXml(longName, "<ACTION ID=\"" + longName + "\"/>");
  EXPECT_EQ(Make(longName), nullptr);
  // A definition of another ID gives null once and is then served from its
  // registered template without the check.
  AddActionXml("a_alias", R"(<ACTION ID="a_other" NEXT="a_idle"/>)");
  EXPECT_EQ(Make("a_alias"), nullptr);
  EXPECT_EQ(QdActionPool::Instance().GetTemplateCount(), 1u);
  // This new XML is not read, because the template from the first attempt already answers for
  // a_alias and keeps the ID a_other.
  AddActionXml("a_alias", R"(<ACTION ID="a_alias"/>)");
  QdAction* served = Make("a_alias");
  ASSERT_NE(served, nullptr);
  EXPECT_EQ(served->GetID(), "a_other");
  EXPECT_EQ(served->GetNextActionName(), "a_idle");
  Release(served);
  EXPECT_EQ(QdActionPool::Instance().GetTemplateCount(), 1u);
  AddActionXml("a_window", R"(<WINDOW ID="a_window"/>)");
  EXPECT_EQ(Make("a_window"), nullptr);
  QdAction* empty = QdActionPool::Instance().CreateAction("", false);
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->GetActionType(), "Unspecified");
  EXPECT_TRUE(empty->GetScriptName().empty());
  Release(empty);
}

TEST_F(ActionObjectTest, PrepareListLoadsTemplatesAhead) {
  // OTHER is reported and passed over, and a_missing has no definition, so of the list's three
  // actions two become templates.
  services.files["../XML/PrepareActionList.xml"] =
      R"(<LIST><ACTION ID="a_test"/><OTHER/><ACTION ID="a_missing"/><ACTION ID="a_alias"/></LIST>)";
  AddActionXml("a_test", kDefinitionXml);
  AddActionXml("a_alias", R"(<ACTION ID="a_other"/>)");
  QdActionPool::Instance().LoadActionBeforeUse();
  // The foreign definition stays registered under its file's name.
  EXPECT_EQ(QdActionPool::Instance().GetTemplateCount(), 2u);
  // Loading ahead has used up the one refusal, so the first request for a_alias already gets an
  // action.
  QdAction* served = Make("a_alias");
  ASSERT_NE(served, nullptr);
  Release(served);
  EXPECT_TRUE(ClientServicesRecorder::Has(services.xmlErrors,
                                          "QdActionPool::LoadActionBeforeUse: XmlParse: Incoreect Tag 'OTHER'"));
  services.files.clear();
  QdActionPool::Instance().LoadActionBeforeUse();
  EXPECT_TRUE(ClientServicesRecorder::Has(services.errors,
                                          "QdActionPool::LoadActionBeforeUse: Parse Failed [../XML/PrepareActionList.xml]"));
}
