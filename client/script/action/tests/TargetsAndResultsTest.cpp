/*
 * Exercises action targets, results, free target lists, transfer records and skill callbacks from
 * script, and checks the native objects behind them. Script values refer to entries owned
 * elsewhere: by the action, by a native vector or list, or by objects a script created and has to
 * delete. Much of the file is about lifetime: values go nil when their entry goes, deletion works
 * once, and it is refused for objects the script did not make. The transfer manager is a
 * singleton, so its records are destroyed after each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/log/InfoLogGroups.h"
#include "base/memory/CPoolObserver.h"
#include "client/script/action/ScriptMadeObjects.h"
#include "client/script/action/lwActionTargetListMethods.h"
#include "client/script/action/tests/ActionScriptFixture.h"
#include "client/script/lwGUID.h"
#include "client/script/values/lwAction.h"
#include "client/script/values/lwActionResultVector.h"
#include "client/script/values/lwActionTargetList.h"
#include "client/script/values/lwActor.h"
#include "client/script/values/lwPilot.h"
#include "client/world/actions/QdAction.h"
#include "client/world/actions/QdActionTargetTransferInfoMan.h"
#include "rules/skills/QdActionResultVector.h"
#include "rules/skills/CEffect.h"
#include "rules/units/UNIT_PTR_ARRAY.h"
#include "testing/LogCapture.h"

namespace {

// These two skills differ only in fire type, 1 and 7, for the mask test; the first also serves as
// a defined skill in the range test.
constexpr int32_t kFireOneSkill = 301001;
constexpr int32_t kFireSevenSkill = 302001;

class TargetsAndResultsTest : public ActionScriptFixture {
 protected:
  void SetUp() override {
    ActionScriptFixture::SetUp();
    for (auto [skillNo, fireType] : {std::pair{kFireOneSkill, 1}, std::pair{kFireSevenSkill, 7}}) {
      ActionSkillTable::SSkill skill;
      skill.iSkillNo = skillNo;
      skill.kAbils = {{561, fireType}};
      skills.Add(skill);
    }
    // Built once, after both skills are in the table.
    skills.Build();
    action.SetID("a_targets");
    Put("a", lwAction(&action));
    // Three generated guids, so that a test can tell targets apart by guid.
    Run("g1 = GUID() g1:Generate() g2 = GUID() g2:Generate() g3 = GUID() g3:Generate()");
  }
  void TearDown() override {
    // The records live in a process-wide singleton and would otherwise be counted by the next
    // test.
    QdActionTargetTransferInfoMan::Instance().Destroy();
    ActionScriptFixture::TearDown();
  }

  QdAction action;
};

}  // namespace

TEST_F(TargetsAndResultsTest, TheActionsTargetsAreReadByPosition) {
  // The result was made for g3 and carries 40, so the third target can be recognised by both. The
  // second target's index is passed as 258 to show that it is cut to a byte: 258 - 256 = 2.
  Run("r = NewActionResultVector():GetResult(g3, true) r:SetValue(40) "
      "a:AddTarget(g1, 1, ActionResult()) a:AddTarget(g2, 2 + 256, ActionResult()) a:AddTarget(g3, 3, r)");
  // Positions run from 0 to 2. Position 3, and -1 for the guid, answer a nil value or 0 instead of
  // failing.
  const ScriptCase cases[] = {
      {"a:GetTargetCount()", "3"},
      {"a:GetTargetGUID(2):IsEqual(g3)", "true"},
      {"a:GetTargetGUID(3):IsNil()", "true"},
      {"a:GetTargetGUID(-1):IsNil()", "true"},
      {"a:GetTargetABVShapeIndex(1)", "2"},
      {"a:GetTargetABVShapeIndex(3)", "0"},
      {"a:GetTargetActionResult(2):GetValue()", "40"},
      {"a:GetTargetInfo(3):IsNil()", "true"},
      {"a:GetTargetSpherePos(0):IsZero()", "true"},
      {"a:GetTargetList():size()", "3"},
  };
  ExpectValues(cases);
  // A result value reaches into the list; a kept one survives the list's growth.
  Run("kept = a:GetTargetActionResult(0) kept:SetValue(7)");
  // Forty more entries take the list from 3 to 43, enough to move its storage if it is contiguous;
  // the kept result must still reach entry 0.
  for (int i = 0; i < 40; ++i) Run("a:AddTarget(g1, 0, ActionResult())");
  EXPECT_EQ(action.GetTargetList().GetTargetInfo(0)->kResult.GetValue(), 7);
  EXPECT_TRUE(Is("kept:GetValue() == 7"));
  Run("a:ClearTargetList()");
  // Once its entry is cleared away, the kept result reads as none.
  EXPECT_TRUE(Is("kept:IsNil() and kept:GetValue() == 0"));
}

TEST_F(TargetsAndResultsTest, TheGuidContainerHoldsEachGuidOnce) {
  // Adding through AddNewGUID skips a guid that is already there, so one removal is enough to
  // empty the container.
  Run("a:AddNewGUID(g1) a:AddNewGUID(g1)");
  EXPECT_TRUE(Is("a:GetTotalGUIDInContainer() == 1 and a:CheckGUIDExist(g1)"));
  Run("a:RemoveGUID(g1)");
  EXPECT_TRUE(Is("a:GetTotalGUIDInContainer() == 0 and a:GetGUIDInContainer(0):IsNil()"));
}

TEST_F(TargetsAndResultsTest, FireTypeNeedsEveryBitOfTheMask) {
  struct Case {
    int32_t skillNo;
    int32_t mask;
    bool fire;
  };
  // The rule is (type & mask) == mask. Type 1 fails mask 3 because bit 2 is missing; type 7 passes
  // 3 and 7 but fails 8. Mask 0 asks for nothing and passes.
  const Case cases[] = {{kFireOneSkill, 0, true}, {kFireOneSkill, 3, false}, {kFireSevenSkill, 3, true},
                        {kFireSevenSkill, 7, true}, {kFireSevenSkill, 8, false}};
  for (const Case& c : cases) {
    // The action number selects the skill whose fire type is read, so one action serves all cases.
    action.SetActionNo(c.skillNo);
    EXPECT_EQ(Is("a:IsSkillFireType(" + std::to_string(c.mask) + ")"), c.fire) << c.skillNo << " " << c.mask;
  }
}

TEST_F(TargetsAndResultsTest, AnEmptyListIsSentOnlyWhenForcedAndTheParameterComesBack) {
  ActionTestCharacter caster;
  Put("pilot", lwPilot(&caster.pilot));
  // The action has no targets here, so without the force flag nothing may be sent.
  Run("a:SetActionParam(3) a:BroadCastTargetListModify(pilot, false)");
  EXPECT_TRUE(registry.broadcasts.empty());
  Run("a:BroadCastTargetListModify(pilot, true)");
  ASSERT_EQ(registry.broadcasts.size(), 1u);
  // The forced message goes out with parameter 5 although the action holds 3. The check after it
  // shows that the 3 is put back.
  EXPECT_EQ(registry.broadcasts[0].byParam, 5);
  EXPECT_TRUE(Is("a:GetActionParam() == 3"));
}

TEST_F(TargetsAndResultsTest, ResultsKeepTheirFlagsAndNumbers) {
  // The true asks for an entry to be created when the guid has none; with false, the g2 lookup
  // below finds nothing and adds nothing.
  Run("v = NewActionResultVector() r = v:GetResult(g1, true)");
  // The cases change r in order. Block value 1 counts as a miss and 2 does not; 258 is cut to a
  // byte and reads 2. A dodge alone is a miss too. Effect 11 is kept twice, and positions -1 and 2
  // answer 0. A second GetResult for g1 returns the same entry, so r reads its 9. Ability 65536 +
  // 108 is stored as 108. Init clears values, effects, abilities and flags together.
  const ScriptCase cases[] = {
      {"r:GetValue()", "0"},
      {"r:IsMissed()", "false"},
      {"v:GetResult(g2, false):IsNil()", "true"},
      {"(function() r:SetBlocked(2) return r:IsMissed() end)()", "false"},
      {"(function() r:SetBlocked(1) return r:IsMissed() end)()", "true"},
      {"(function() r:SetBlocked(258) return r:GetBlocked() end)()", "2"},
      {"(function() r:SetBlocked(0) r:SetDodged(true) return r:IsMissed() end)()", "true"},
      {"r:GetEffect(0)", "0"},
      {"(function() r:AddEffect(11) r:AddEffect(11) return r:GetEffectNum() end)()", "2"},
      {"r:GetEffect(-1) + r:GetEffect(2)", "0"},
      {"r:GetEffect(1)", "11"},
      {"(function() v:GetResult(g1, true):SetValue(9) return r:GetValue() end)()", "9"},
      {"ActionResult(r:GetObject()):GetValue()", "9"},
      {"(function() r:SetAbil(65536 + 108, 4) return r:GetAbil(108) end)()", "4"},
      {"(function() r:Init() return r:GetValue() + r:GetEffectNum() + r:GetAbil(108) + r:GetBlocked() end)()", "0"},
      {"r:GetDodged()", "false"},
      {"ActionResult(5):IsNil()", "true"},
      {"ActionResult(5):GetObject() == nil", "true"},
  };
  ExpectValues(cases);
}

TEST_F(TargetsAndResultsTest, ScriptsDeleteOnlyTheVectorsTheyMadeAndOnlyOnce) {
  vtest::LogCapture logs({Kt::kInfoLogId, Kt::kCautionLogId});
  // The number 5 is no handle, so this is a vector value over nothing; deleting it is reported
  // once in each of the two logs.
  Run("none = ActionResultVector(5) DeleteActionResultVector(none)");
  EXPECT_TRUE(logs.SawTimes(L"[lwDeleteActionResultVector]-[", 2));
  EXPECT_TRUE(logs.SawTimes(L"[%s]-[%d] kObject() == NULL", 2));
  // Even with creation asked for, there is no vector to hold a result.
  EXPECT_TRUE(Is("none:GetResult(g1, true):IsNil()"));

  // Deleting the vector takes its results along, so r goes nil together with v.
  Run("v = NewActionResultVector() r = v:GetResult(g1, true) r:SetValue(3) DeleteActionResultVector(v)");
  EXPECT_TRUE(Is("v:IsNil() and r:IsNil() and r:GetValue() == 0"));
  // By now v is over nothing, so the second call has no vector left to free.
  Run("DeleteActionResultVector(v)");

  // This vector lives on the test's stack; if the script's delete went through, it would free
  // memory that never came from the heap.
  QdActionResultVector native;
  native.GetResult(Kt::GUID(), true);
  Put("native", lwActionResultVector(&native));
  // Opened after the earlier deletes, so the one warning counted belongs to the native vector.
  ChannelLines warnings(9);
  Run("DeleteActionResultVector(native)");
  EXPECT_EQ(warnings.Count("lwDeleteActionResultVector"), 1);
  // The refused delete leaves the entry in place as well.
  EXPECT_EQ(native.GetSize(), 1);
}

TEST_F(TargetsAndResultsTest, TargetInfosShowTheirEntry) {
  Run("list = CreateActionTargetList(g1, 4, 5) v = NewActionResultVector() r = v:GetResult(g2, true) "
      "r:SetValue(12) r:SetRemainHP(30) a:AddTarget(g2, 6, r) info = a:GetTargetInfo(0)");
  // The entry has its own remaining HP, apart from the 30 set on the result. It is written after
  // info was made, so reading 80 shows that info looks at the live entry.
  action.GetTargetList().GetTargetInfo(0)->iRemainHP = 80;
  // A handle from GetObject opens the same entry again, while the plain number 3 gives a value
  // over none.
  const ScriptCase cases[] = {
      {"info:GetTargetGUID():IsEqual(g2)", "true"},
      {"info:GetABVIndex()", "6"},
      {"info:GetRemainHP()", "80"},
      {"info:GetActionResult():GetValue()", "12"},
      {"ActionTargetInfo(info:GetObject()):GetABVIndex()", "6"},
      {"ActionTargetInfo(3):IsNil()", "true"},
      {"ActionTargetInfo(3):GetObject() == nil", "true"},
      {"ActionTargetInfo(3):GetTargetGUID():IsNil()", "true"},
  };
  ExpectValues(cases);
  // The copy set into the entry does not follow its source.
  Run("s = v:GetResult(g3, true) s:SetValue(50) info:SetActionResult(s) s:SetValue(60)");
  EXPECT_TRUE(Is("info:GetActionResult():GetValue() == 50"));
  Run("DeleteActionTargetList(list) DeleteActionResultVector(v)");
}

TEST_F(TargetsAndResultsTest, FreeListsAreEditedByPosition) {
  ChannelLines asserts(16);
  // The action has no targets yet, so the info is nil and adding it leaves the list empty.
  Run("list = CreateActionTargetList(g1, 4, 5) list:AddTarget(a:GetTargetInfo(0))");
  EXPECT_TRUE(Is("list:size() == 0 and list:IsActionEffectApplied() == false"));
  // The entries carry shape indexes 1, 2 and 3 for g1, g2 and g3. The value first is bound to
  // position 0, and the 33 goes into the entry of g3.
  Run("a:AddTarget(g1, 1, ActionResult()) a:AddTarget(g2, 2, ActionResult()) a:AddTarget(g3, 3, ActionResult()) "
      "list:AddTarget(a:GetTargetInfo(0)) list:AddTarget(a:GetTargetInfo(1)) list:AddTarget(a:GetTargetInfo(2)) "
      "first = list:GetTargetInfo(0) list:GetTargetInfo(2):GetActionResult():SetValue(33)");
  // Equal positions within the list are a valid swap and raise no assert.
  Run("list:SwapPosition(2, 2)");
  EXPECT_EQ(asserts.Text(), "");
  Run("list:SwapPosition(-1, 5)");
  // Both -1 and 5 lie outside 0 to 2, and each index has its own assert, so one call reports
  // twice.
  EXPECT_EQ(asserts.Count("[ASSERT](lwActionTargetList::SwapPosition-"), 2);
  EXPECT_EQ(asserts.Count("iIndex>=0 && iIndex<iSize"), 1);
  EXPECT_EQ(asserts.Count("iIndex2>=0 && iIndex2<iSize"), 1);
  // The swap exchanges contents while first stays with position 0, so it now shows g3 and 33, and
  // position 2 shows index 1 of the former first entry.
  Run("list:SwapPosition(0, 2)");
  EXPECT_TRUE(Is("first:GetTargetGUID():IsEqual(g3) and first:GetActionResult():GetValue() == 33"));
  EXPECT_TRUE(Is("list:GetTargetInfo(2):GetABVIndex() == 1 and list:GetTargetInfo(3):IsNil()"));
  // Over no list the swap reports the missing list by name.
  Run("ActionTargetList(5):SwapPosition(0, 1)");
  EXPECT_EQ(asserts.Count("m_pkActionTargetList"), 1);

  // CopyTo replaces the container's contents, so two calls still leave 3 guids.
  Run("list:CopyToActionGUIDCont(a) list:CopyToActionGUIDCont(a)");
  EXPECT_TRUE(Is("a:GetTotalGUIDInContainer() == 3"));
  // AddTo appends without looking for duplicates, unlike AddNewGUID, so 3 becomes 6.
  Run("list:AddToActionGUIDCont(a)");
  EXPECT_TRUE(Is("a:GetTotalGUIDInContainer() == 6"));
  // Takes out of the list each entry whose guid is in the action's container; all three are there,
  // so the list ends up empty.
  Run("list:DeleteInActionGUIDCont(a)");
  EXPECT_TRUE(Is("list:size() == 0"));
  // The list is rebuilt from a container that holds g2 alone; a guid brings no HP with it, so the
  // new entry reads -1.
  Run("a:ClearGUIDContainer() a:AddNewGUID(g2) list:CopyFromActionGUIDCont(a)");
  EXPECT_TRUE(Is("list:size() == 1 and list:GetTargetInfo(0):GetRemainHP() == -1"));
  // Position 5 does not exist and is ignored, 0 removes the only entry, and clearing the empty
  // list changes nothing.
  Run("list:DeleteTargetInfo(5) list:DeleteTargetInfo(0) list:clear()");
  EXPECT_TRUE(Is("list:size() == 0"));
  Run("DeleteActionTargetList(list)");
  // The info kept since the start goes nil with the list it belonged to.
  EXPECT_TRUE(Is("list:IsNil() and first:IsNil() and list:size() == 0"));
}

// Free-standing lists come from a counting pool and go back to it when a
// script deletes them or its state closes; a list a script did not make is
// neither deleted nor counted.
TEST_F(TargetsAndResultsTest, FreeListsAreCountedWhileTheyAreOut) {
  const Kt::CPoolObserver& pool = lwActionTargetListMethods::FreeListPool();
  // The pool outlives a single test, so the counts below are taken relative to this one.
  const int32_t before = pool.GetUseCount();
  Run("one = CreateActionTargetList(g1, 4, 5) two = CreateActionTargetList(g2, 6, 7)");
  EXPECT_EQ(pool.GetUseCount(), before + 2);
  EXPECT_TRUE(Is("two:size() == 0 and two:IsActionEffectApplied() == false"));
  // The second delete of one list must not give it back twice: the count falls by 1, not by 2.
  Run("DeleteActionTargetList(one) DeleteActionTargetList(one)");
  EXPECT_EQ(pool.GetUseCount(), before + 1);
  // This list is a part of the action and did not come from the pool, so deleting it is refused
  // and the count stays.
  Put("owned", lwActionTargetList(&action.GetTargetList()));
  Run("DeleteActionTargetList(owned)");
  EXPECT_EQ(pool.GetUseCount(), before + 1);
  // Returns what scripts made and did not delete, here the second list, and its value goes nil.
  ScriptMadeObjects::Instance().DeleteAll();
  EXPECT_EQ(pool.GetUseCount(), before);
  EXPECT_TRUE(Is("two:IsNil()"));
}

TEST_F(TargetsAndResultsTest, EffectsOfAListApplyOnceUntilTheFlagIsCleared) {
  ActionTestCharacter caster;
  registry.Add(caster);
  Put("caster", lwGUID(caster.Guid()));
  // The action still has no targets, so this add puts nothing into the list.
  Run("list = CreateActionTargetList(caster, 4, 999) list:AddTarget(a:GetTargetInfo(0))");
  // A real target is needed before applying, as the empty list further down shows; 999 is a number
  // without a definition.
  Run("a:AddTarget(g1, 1, ActionResult()) list:AddTarget(a:GetTargetInfo(0)) list:ApplyActionEffects(false, true, 0)");
  // No definition for the number: the flag is set and nothing applied.
  EXPECT_TRUE(Is("list:IsActionEffectApplied()"));
  // Clearing the flag lets the list be applied again, which sets the flag anew.
  Run("list:SetActionEffectApplied(false) list:ApplyActionEffects(false, true, 0)");
  EXPECT_TRUE(Is("list:IsActionEffectApplied()"));
  Run("empty = CreateActionTargetList(caster, 4, 999) empty:ApplyActionEffects(false, true, 0)");
  // With no targets the flag stays off, so a list filled later can still be applied.
  EXPECT_TRUE(Is("empty:IsActionEffectApplied() == false"));
  Run("DeleteActionTargetList(list) DeleteActionTargetList(empty)");
}

TEST_F(TargetsAndResultsTest, ScriptsDeleteOnlyTheListsTheyMade) {
  ChannelLines warnings(9);
  // The list belongs to the action, so the delete is refused with one warning and the value stays
  // usable.
  Run("own = a:GetTargetList() DeleteActionTargetList(own)");
  EXPECT_EQ(warnings.Count("DeleteActionTargetList"), 1);
  EXPECT_TRUE(Is("own:IsNil() == false"));
  // Both values lead to one list. After the first delete the other is nil, so its delete does
  // nothing and adds no warning.
  Run("list = CreateActionTargetList(g1, 1, 1) again = ActionTargetList(list:GetObject()) DeleteActionTargetList(list) "
      "DeleteActionTargetList(again)");
  EXPECT_TRUE(Is("again:IsNil()"));
  EXPECT_EQ(warnings.Count("DeleteActionTargetList"), 1);
}

TEST_F(TargetsAndResultsTest, TransfersAreWithdrawnOneAtATimeAndConsumedByTheReport) {
  QdActionTargetTransferInfoMan& transfers = QdActionTargetTransferInfoMan::Instance();
  // Starts from an empty singleton, so the counts below are absolute.
  transfers.Destroy();
  // Two identical records are both kept, and one delete withdraws just one of them, leaving 1.
  Run("m = GetActionTargetTransferInfoMan() m:AddTransferInfo_Projectile(g1, 5, 6, 0) "
      "m:AddTransferInfo_Projectile(g1, 5, 6, 0) m:DeleteTransferInfo_Projectile(g1, 5, 6, 0)");
  EXPECT_EQ(transfers.GetCount(), 1u);
  // The delete names g3 while the record names g2, so nothing matches and the record stays, which
  // makes 2.
  Run("m:AddTransferInfo_Actor(g1, 5, 6, g2) m:DeleteTransferInfo_Actor(g1, 5, 6, g3)");
  EXPECT_EQ(transfers.GetCount(), 2u);
  // A third record that differs only in its 7, which the report below must not take.
  Run("m:AddTransferInfo_Actor(g1, 5, 7, g2)");
  Kt::GUID caster = Held<lwGUID>("g1")->GetGUID();
  // The list takes the two numbers in the other order: 6 and 5 here match records added with 5 and
  // 6.
  QdActionTargetList report(caster, 6, 5);
  transfers.ForwardResults(report);
  // The report consumes the projectile and the actor record for 5 and 6 together; the one with 7
  // remains.
  EXPECT_EQ(transfers.GetCount(), 1u);
  EXPECT_TRUE(Is("m:IsNil() == false and ActionTargetTransferInfoMan(m:GetObject()):IsNil() == false"));
  {
    // Records of the world left behind stay: only a report or a delete
    // takes them out.
    FakeActionWorld next;
    Run("m:AddTransferInfo_Actor(g2, 1, 1, g3)");
    EXPECT_EQ(transfers.GetCount(), 2u);
  }
  transfers.Destroy();
}

TEST_F(TargetsAndResultsTest, ComboAdvisorValuesDriveTheOneAdvisor) {
  std::vector<std::string> calls;
  ActionSeams& seams = ActionSeams::Get();
  // The hooks write into a local of this test; the fixture's TearDown replaces them before another
  // test runs.
  seams.comboNewActionEnter = [&calls](const std::string& name, bool charge) {
    calls.push_back("enter " + name + (charge ? " charging" : ""));
  };
  seams.comboAddNextAction = [&calls](const std::string& name) { calls.push_back("next " + name); };
  seams.comboClearNextAction = [&calls]() { calls.push_back("clear"); };
  seams.comboReset = [&calls]() { calls.push_back("reset"); };
  // Both values speak to one advisor, so dropping the first and collecting it must cause no reset.
  // The nil action name at the end is not passed on, which is why the expected calls stop at
  // "reset".
  Run("one = GetComboAdvisor() two = GetComboAdvisor() one:OnNewActionEnter('a_one') one:AddNextAction('a_two') "
      "two:ClearNextAction() one = nil collectgarbage() two:ResetComboAdvisor() two:AddNextAction(nil)");
  EXPECT_EQ(calls, (std::vector<std::string>{"enter a_one", "next a_two", "clear", "reset"}));
}

TEST_F(TargetsAndResultsTest, TheSkillResultVectorStaysTheCallersAfterTheCall) {
  ActionTestCharacter monster(UT_MONSTER);
  // The number selects the script function by name, GetSkillResult77.
  action.SetActionNo(77);
  // The function keeps both arguments in globals and returns 3 only if the result vector is usable
  // during the call.
  Run("function GetSkillResult77(unit, units, no, results) kept = results keptUnits = units "
      "return results:IsNil() and 1 or 3 end");
  UNIT_PTR_ARRAY units;
  QdActionResultVector results;
  EXPECT_EQ(action.Call_Skill_Result_Func(&monster.pilot, units, results), 3);
  // The vector is on the caller's stack, so the script's value has to be cut off when the call
  // returns.
  EXPECT_TRUE(Is("kept:IsNil() and kept:GetResult(g1, true):IsNil()"));
  // The GetResult just made through the kept value asked for creation, yet the caller's vector
  // gained no entry.
  EXPECT_EQ(results.GetSize(), 0);
  // A script handing the kept values back reaches neither.
  Put("pilot", lwPilot(&monster.pilot));
  // The kept arguments are over nothing by now, so the call answers 0 instead of 3.
  EXPECT_TRUE(Is("a:Call_Skill_Result_Func(pilot, keptUnits, kept) == 0"));
}

TEST_F(TargetsAndResultsTest, AnEntityReachesAsFarAsItsSummonersEffectsCarryIt) {
  // The second ability carries the 50 that is expected as extra range below.
  skills.AddEffect(7101, {{41000, 1}, {41101, 50}});
  skills.Build();
  action.SetActionNo(kFireOneSkill);
  ActionTestCharacter player(UT_PLAYER);
  ActionTestCharacter summoner(UT_PLAYER);
  ActionTestCharacter entity(UT_ENTITY);
  ActionTestCharacter orphan(UT_ENTITY);
  registry.Add(summoner);
  // The entity's caller is registered and can be found, whereas the orphan's caller is a guid that
  // no pilot has.
  entity.unit.SetCaller(summoner.Guid());
  Kt::GUID missing;
  missing.Generate();
  orphan.unit.SetCaller(missing);
  SEffectCreateInfo info;
  info.iType = 1;
  info.iEffectNo = 7101;
  uint8_t added = 0;
  ASSERT_NE(summoner.unit.GetEffectMgr().AddEffect(info, added), nullptr);
  // The player gets the same effect to show that a player's own effects add nothing through this
  // path.
  player.unit.GetEffectMgr().AddEffect(info, added);
  Put("player", lwActor(&player.actor));
  Put("entity", lwActor(&entity.actor));
  Put("orphan", lwActor(&orphan.actor));
  // The flag's two settings are compared with each other, so the test does not depend on the
  // skill's base range.
  EXPECT_TRUE(Is("a:GetSkillRange(0, player, true) == a:GetSkillRange(0, player, false)"));
  EXPECT_TRUE(Is("a:GetSkillRange(0, orphan, true) == a:GetSkillRange(0, orphan, false)"));
  // Only the entity with a reachable summoner gains the 50.
  EXPECT_TRUE(Is("a:GetSkillRange(0, entity, true) == a:GetSkillRange(0, entity, false) + 50"));
  // Without a definition there is no range for the bonus to add to.
  EXPECT_TRUE(Is("a:GetSkillRange(999999, entity, true) == 0"));
  summoner.unit.GetEffectMgr().Clear();
  player.unit.GetEffectMgr().Clear();
}
