/*
 * Checks which classes and global functions scripts are given, then the value classes for attack
 * effects, target searches, effects and definitions. Native records are put under global names,
 * read and changed by script, and compared with the native object. The recurring rule is that a
 * value refers to its object instead of copying it, and answers neutrally when there is none or
 * when the object has gone. Definitions come from the fixture's skill table, which is built after
 * entries are added and before scripts read them.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "base/log/InfoLogGroups.h"
#include "client/script/action/tests/ActionScriptFixture.h"
#include "client/script/values/QdAttackEffect.h"
#include "client/script/values/lwAttackEffect.h"
#include "client/script/values/lwEffect.h"
#include "client/script/values/lwFindTargetParam.h"
#include "rules/skills/CEffect.h"
#include "rules/skills/QdUnitEffectMgr.h"
#include "testing/LogCapture.h"

namespace {

class ScriptClassesTest : public ActionScriptFixture {};

}  // namespace

TEST_F(ScriptClassesTest, EveryClassHasItsMethodsAndGlobals) {
  // One script class: its exact method count and the global functions that come with it.
  struct Case {
    const char* className;
    size_t methods;
    std::vector<const char*> globals;
  };
  const Case cases[] = {
      {"Action", 104, {"Act_Idle_DoAutoFire", "CheckLearnedPrecedentSkill", "GetDummyAction", "InitActionXML"}},
      {"ActionResult", 26, {}},
      {"ActionResultVector", 3, {"NewActionResultVector", "DeleteActionResultVector"}},
      {"ActionTargetInfo", 7, {}},
      {"ActionTargetTransferInfoMan", 6, {"GetActionTargetTransferInfoMan"}},
      {"ActionTargetList", 17, {"CreateActionTargetList", "DeleteActionTargetList"}},
      {"AttackEffect", 5, {}},
      {"ComboAdvisor", 4, {"GetComboAdvisor"}},
      {"Effect", 10, {}},
      {"EffectDef", 4, {"GetEffectDef"}},
      {"FindTargetParam", 3, {}},
      {"SkillDef", 7, {"GetSkillDef"}},
      {"Projectile", 65, {}},
      {"ProjectileOption", 3, {}},
      {"ProjectileMan", 4, {"GetProjectileMan"}},
      {"SkillTargetMan", 5, {"GetSkillTargetMan"}},
      {"StatusEffectMan", 8, {"GetStatusEffectMan"}},
  };
  std::set<std::string> names;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.className);
    // The count is exact, so registering or dropping a method has to be matched in the table
    // above.
    EXPECT_EQ(Methods(c.className).size(), c.methods);
    EXPECT_TRUE(Is(std::string("type(") + c.className + ") == 'table'"));
    // An insert that fails means the table repeats a name, either among the classes or among the
    // globals, which share this one set.
    EXPECT_TRUE(names.insert(c.className).second);
    for (const char* global : c.globals) {
      EXPECT_TRUE(Is(std::string("type(") + global + ") == 'function'")) << global;
      EXPECT_TRUE(names.insert(global).second) << global;
    }
  }
  // Projectile and its option record are two class tables.
  EXPECT_TRUE(Methods("Projectile").count("SetAutoRemoveIfNoneTarget") == 0);
}

TEST_F(ScriptClassesTest, AttackEffectsReadTheirRecord) {
  // The node name and the scale are left unset, so the checks below also pin their defaults,
  // 'char_root' and 1.
  QdAttackEffect record;
  record.kActionID = "a_melee";
  record.kEffectName = "e_slash";
  Put("e", lwAttackEffect(&record));
  Put("none", lwAttackEffect());
  EXPECT_TRUE(Is("e:GetActionID() == 'a_melee' and e:GetNodeName() == 'char_root' and e:GetEffectName() == 'e_slash' "
                 "and e:GetScale() == 1 and e:IsNil() == false"));
  // Over no record the three texts are nil, not empty, and the scale is still 1, so a script can
  // multiply by it.
  EXPECT_TRUE(Is("none:IsNil() and none:GetActionID() == nil and none:GetNodeName() == nil and "
                 "none:GetEffectName() == nil and none:GetScale() == 1"));
}

TEST_F(ScriptClassesTest, FindTargetParamStartsAtZeroAndTakesItsThreeGroups) {
  Run("fresh = FindTargetParam()");
  // The pointer leads into the value held by the script global; it stays good because the global
  // keeps that value from being collected.
  const lwFindTargetParam* fresh = Held<lwFindTargetParam>("fresh");
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->fLength, 0.0f);
  EXPECT_EQ(fresh->fWidth, 0.0f);
  EXPECT_EQ(fresh->fRadius, 0.0f);
  EXPECT_EQ(fresh->iMaxTargets, 0);
  EXPECT_FALSE(fresh->bNoDuplication);
  EXPECT_EQ(fresh->iValue, 0);

  // The numbers are converted on the way in: 7.9 is cut to 7 targets, and the 2 passed for the
  // no-duplication switch becomes true.
  Run("p = FindTargetParam() p:SetParam_1(Point3(1, 2, 3), Point3(0, 1, 0)) p:SetParam_2(1.5, 2.5, 3.5, 7.9) "
      "p:SetParam_3(2, 11)");
  const lwFindTargetParam* param = Held<lwFindTargetParam>("p");
  ASSERT_NE(param, nullptr);
  EXPECT_EQ(param->kPos, NiPoint3(1.0f, 2.0f, 3.0f));
  EXPECT_EQ(param->kDir, NiPoint3(0.0f, 1.0f, 0.0f));
  EXPECT_EQ(param->fLength, 1.5f);
  EXPECT_EQ(param->fWidth, 2.5f);
  EXPECT_EQ(param->fRadius, 3.5f);
  EXPECT_EQ(param->iMaxTargets, 7);
  EXPECT_TRUE(param->bNoDuplication);
  EXPECT_EQ(param->iValue, 11);
}

TEST_F(ScriptClassesTest, EffectOverNothingReportsEachCallAndAnswersNeutrally) {
  Put("e", lwEffect());
  EXPECT_TRUE(Is("e:IsNil()"));
  EXPECT_TRUE(Is("e:GetObject() == nil"));
  // Capture begins after IsNil and GetObject, so the exact counts below start with GetValue.
  vtest::LogCapture logs({Kt::kInfoLogId, Kt::kCautionLogId});
  EXPECT_TRUE(Is("e:GetValue() == 0"));
  // The group: banner, the line with the message as it stands, closing line;
  // once to the info log and once to the caution log.
  EXPECT_TRUE(logs.SawTimes(L"[lwEffect::GetValue]-[", 2));
  // The %s and %d are looked for literally, because the message is logged without being formatted.
  EXPECT_TRUE(logs.SawTimes(L"[%s]-[%d] m_pkEffect == NULL", 2));
  EXPECT_TRUE(logs.SawTimes(L"VERIFY_INFO_LOG", 2));
  // Each method is called once, so each name is expected twice, once for either log.
  Run("e:SetValue(3) e:SetCaster(GUID()) local g = e:GetCaster() local n = e:GetAbil(1) + e:GetEffectNo() + "
      "e:GetEndTime() + e:GetDurationTime()");
  for (const wchar_t* function : {L"[lwEffect::SetValue]", L"[lwEffect::SetCaster]", L"[lwEffect::GetCaster]",
                                  L"[lwEffect::GetAbil]", L"[lwEffect::GetEffectNo]", L"[lwEffect::GetEndTime]",
                                  L"[lwEffect::GetDurationTime]"}) {
    EXPECT_TRUE(logs.SawTimes(function, 2)) << function;
  }
}

TEST_F(ScriptClassesTest, EffectValuesShareTheirEffectAndCutAbilityTypes) {
  // Ability 7 with value 40 is the only one the effect carries.
  skills.AddEffect(7001, {{7, 40}});
  skills.Build();
  CEffect effect;
  SEffectCreateInfo info;
  info.iType = 1;
  info.iEffectNo = 7001;
  info.iValue = 5;
  effect.Begin(info, false);
  Put("e", lwEffect(&effect));
  EXPECT_TRUE(Is("e:GetEffectNo() == 7001 and e:GetValue() == 5 and e:IsNil() == false"));
  // The handle leads back to the same effect, so a write through the copy shows in the native
  // object and through e.
  Run("copy = Effect(e:GetObject()) copy:SetValue(9)");
  EXPECT_EQ(effect.GetValue(), 9);
  EXPECT_TRUE(Is("e:GetValue() == 9"));
  Run("g = GUID() g:Generate() e:SetCaster(g)");
  EXPECT_TRUE(Is("e:GetCaster():IsEqual(g)"));
  // Ability types are cut to 16 bits: 65536 + 7 leaves 7, and both calls find 40.
  EXPECT_TRUE(Is("e:GetAbil(65536 + 7) == 40 and e:GetAbil(7) == 40"));
  // Anything but a handle of an effect makes a value over none.
  EXPECT_TRUE(Is("Effect(5):IsNil() and Effect(e):IsNil() and Effect(NewActionResultVector():GetObject()):IsNil()"));
}

TEST_F(ScriptClassesTest, AnEffectValueKeptPastItsEffectReadsAsNone) {
  skills.AddEffect(7001, {{7, 40}});
  skills.AddEffect(7002, {{7, 50}});
  skills.Build();
  QdUnitEffectMgr effects;
  SEffectCreateInfo info;
  info.iType = 1;
  info.iEffectNo = 7001;
  info.iValue = 5;
  uint8_t result = 0;
  CEffect* effect = effects.AddEffect(info, result);
  ASSERT_NE(effect, nullptr);
  Put("e", lwEffect(effect));
  // Taken while the effect exists, to show later that a stored handle goes stale along with the
  // values.
  Run("handle = e:GetObject()");
  EXPECT_TRUE(Is("e:GetEffectNo() == 7001 and not e:IsNil()"));
  ASSERT_TRUE(effects.DeleteEffect(7001));
  // A new effect may take the freed memory: the old value still reads as none.
  info.iEffectNo = 7002;
  ASSERT_NE(effects.AddEffect(info, result), nullptr);
  // The stale value must not answer 7002 or 50, even if the new effect sits at the old address.
  EXPECT_TRUE(Is("e:IsNil() and e:GetEffectNo() == 0 and e:GetValue() == 0 and e:GetObject() == nil"));
  EXPECT_TRUE(Is("Effect(handle):IsNil()"));
  // Values made after the change are over the new effect.
  Put("f", lwEffect(effects.GetEffect(7002)));
  // Effect number and ability value both differ from the first effect's, so a mix-up of the two
  // would be seen.
  EXPECT_TRUE(Is("f:GetEffectNo() == 7002 and f:GetAbil(7) == 50"));
  // Clearing the whole manager has to invalidate values just as deleting one effect does.
  effects.Clear();
  EXPECT_TRUE(Is("f:IsNil()"));
}

TEST_F(ScriptClassesTest, SkillAndEffectDefinitionsAreReadThroughTheirNumbers) {
  ActionSkillTable::SSkill skill;
  skill.iSkillNo = 101001;
  skill.iEffectNo = 7001;
  skill.kActionName = L"a_slash";
  // The 5 is a bit mask, binary 101, that the type and attribute cases below are tested against.
  skill.kAbils = {{2011, 5}, {7, 3}};
  skills.Add(skill);
  skills.AddEffect(7001, {{2, 40}});
  skills.Build();
  Run("s = GetSkillDef(101001)");
  // GetSkillType asks for any bit of the mask: 5 and 6 share 4, so 6 passes, while 2 and 0 share
  // nothing. IsSkillAtt asks for all of them: 6 fails because bit 2 is unset, and 0 passes with
  // nothing to miss. Over a missing definition even IsSkillAtt(0) is false. SkillDef(s) is nil
  // because s is a value and not a handle.
  const ScriptCase cases[] = {
      {"s:IsNil()", "false"},
      {"GetSkillDef(5):IsNil()", "true"},
      {"GetSkillDef(5):GetSkillType(4)", "false"},
      {"GetSkillDef(5):IsSkillAtt(0)", "false"},
      {"s:GetSkillType(4)", "true"},
      {"s:GetSkillType(2)", "false"},
      {"s:GetSkillType(6)", "true"},
      {"s:GetSkillType(0)", "false"},
      {"s:IsSkillAtt(4)", "true"},
      {"s:IsSkillAtt(6)", "false"},
      {"s:IsSkillAtt(0)", "true"},
      {"s:GetAbil(65536 + 7)", "3"},
      {"s:GetEffectNo()", "7001"},
      {"s:GetActionName():GetStr()", "a_slash"},
      {"s:GetSkillDef():GetEffectNo()", "7001"},
      {"SkillDef(s):IsNil()", "true"},
      {"GetEffectDef(7001):IsNil()", "false"},
      {"GetEffectDef(7002):IsNil()", "true"},
      {"GetEffectDef(7002):GetEffectDef():IsNil()", "true"},
      {"GetEffectDef(7001):GetAbil(65536 + 2)", "40"},
      {"GetEffectDef(7002):GetAbil(2) + GetEffectDef(7002):GetDurationTime()", "0"},
  };
  ExpectValues(cases);
  // A changed copy of the action name leaves the definition alone.
  Run("n = s:GetActionName() n:Set('other')");
  EXPECT_EQ(Eval("s:GetActionName():GetStr()"), "a_slash");
}
