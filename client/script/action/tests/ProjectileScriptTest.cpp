/*
 * Drives projectiles, skill target areas and status effects from script and checks the outcome
 * from both the script and the native side. Each test starts with an action of instance 31, a
 * caster and the projectile manager as script globals, with documents and scenes supplied in
 * memory. Projectiles belong to the global manager, so script values over them must turn nil once
 * it drops them. The status-effect test puts a recording manager behind the script interface and
 * compares the calls that reach it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/script/action/IStatusEffectMan.h"
#include "client/script/action/tests/ActionScriptFixture.h"
#include "client/script/lwGUID.h"
#include "client/script/values/lwAction.h"
#include "client/script/values/lwProjectile.h"
#include "client/world/projectile/tests/ProjectileTestSupport.h"
#include "client/world/skill/QdMonSkillTargetMan.h"
#include "client/world/skill/QdSkillTargetMan.h"

namespace {

class ProjectileScriptTest : public ActionScriptFixture {
 protected:
  void SetUp() override {
    ActionScriptFixture::SetUp();
    // Each scene request is answered with one built in memory, so the a.nif path in the documents
    // below needs no file behind it.
    ProjectileSeams::Get().getNif = [](const std::string&) { return MakeProjectileScene(); };
    g_kProjectileMan.Init();
    // The first id is the one the manager falls back to for an empty id with the dummy action; the
    // tests name the second themselves.
    for (const char* id : {"PROJECTILE_THUNDER_ARROW", "p_arrow"}) {
      services.AddDocument(id, std::string("<PROJECTILE ID=\"") + id + "\"><NIF_PATH>a.nif</NIF_PATH></PROJECTILE>");
    }
    action.SetID("a_shoot");
    // Lookups by identity use this number: GetProjectile(caster, 31, 1) finds a projectile of this
    // action, and 32 finds none.
    action.SetActionInstanceID(31);
    Put("a", lwAction(&action));
    Put("caster", lwGUID(caster.Guid()));
    Run("m = GetProjectileMan()");
  }
  void TearDown() override {
    // Projectiles go first, while the scene hook and the script state they were made under are
    // still in place.
    g_kProjectileMan.Clear();
    ProjectileSeams::Get() = ProjectileSeams();
    ActionScriptFixture::TearDown();
  }

  QdAction action;
  ActionTestCharacter caster;
};

}  // namespace

// Getters over no projectile answer zero, empty text, nil or a nil value, so a script may read one
// without testing it first.
TEST_F(ProjectileScriptTest, AProjectileOverNothingAnswersItsNullColumn) {
  Put("n", lwProjectile());
  const ScriptCase cases[] = {
      {"n:IsNil()", "true"},
      {"n:GetID()", ""},
      {"n:GetState()", "0"},
      {"n:GetUID()", "0"},
      {"n:GetFireNode()", ""},
      {"n:GetFireStartPos():IsZero()", "true"},
      {"n:GetTargetLoc():IsZero()", "true"},
      {"n:GetActionTargetCount()", "0"},
      {"n:GetActionTargetInfo(0):IsNil()", "true"},
      {"n:GetActionTargetList():IsNil()", "true"},
      {"n:GetTargetEndNode()", "nil"},
      {"n:GetSpeed() + n:GetCurrentSpeed() + n:GetOriginalSpeed() + n:GetOriginalAccelation()", "0"},
      {"n:GetMovingType() + n:GetPenetrationCount()", "0"},
      {"n:GetCollisionCheckSec() + n:GetHomingTime() + n:GetHomingDelayTime() + n:GetScale()", "0"},
      {"n:GetMultipleAttack() or n:GetHide()", "false"},
      {"n:GetWorldPos():IsZero() and n:GetDirection():IsZero() and n:GetRight():IsZero() and n:GetUp():IsZero()",
       "true"},
      {"n:GetNodeWorldPos('x'):IsZero()", "true"},
      {"n:GetParentActionNo() + n:GetParentActionInstanceID() + n:GetParentActionTimeStamp()", "0"},
      {"n:GetParentPilotGuid():IsNil()", "true"},
      {"n:GetParamValue('k')", "nil"},
      {"n:GetOptionInfo():IsNil()", "true"},
      {"n:SetOptionInfo(n:GetOptionInfo())", "false"},
      {"n:GetOptionInfo():GetAutoRemoveIfNoneTarget()", "false"},
  };
  ExpectValues(cases);
  // Mutators over nothing have to return quietly; a script error or a value that came to life
  // would show here.
  Run("n:OnRemove() n:Fire(true) n:SetSpeed(3) n:SetParamValue('k', 'v') n:SetScale(2) n:LoadToPosition(Point3(1, 1, 1))");
  EXPECT_TRUE(Is("n:IsNil()"));
}

TEST_F(ProjectileScriptTest, ProjectilesOfOneActionAreFoundByTheirIdentity) {
  Run("first = m:CreateNewProjectile('p_arrow', a, caster) second = m:CreateNewProjectile('p_arrow', a, caster)");
  // UIDs count up from 0 within the action, and a lookup needs caster, instance and UID to agree.
  // An empty id selects the fallback document, while a nil id gives UID -1, which differs from the
  // 0 of a value over nothing. An id without a document yields a nil projectile.
  const ScriptCase cases[] = {
      {"first:GetUID()", "0"},
      {"second:GetUID()", "1"},
      {"second:GetID()", "p_arrow"},
      {"m:GetProjectile(caster, 31, 1):GetUID()", "1"},
      {"m:GetProjectile(caster, 32, 1):IsNil()", "true"},
      {"m:CreateNewProjectile('', GetDummyAction(), caster):GetID()", "PROJECTILE_THUNDER_ARROW"},
      {"m:CreateNewProjectile(nil, GetDummyAction(), caster):GetUID()", "-1"},
      {"m:CreateNewProjectile('p_missing', a, caster):IsNil()", "true"},
  };
  ExpectValues(cases);
  Run("m:DeleteProjectileByUID(caster, 31, 0)");
  // Deletion by UID leaves the projectile readable in state 5; had it gone at once, the value
  // would answer state 0.
  EXPECT_TRUE(Is("first:GetState() == 5"));
}

TEST_F(ProjectileScriptTest, TargetsParametersAndOptionsOfAProjectile) {
  // The action's own target list serves as the source of an entry: the target is added there, then
  // copied into the free list that the projectile receives.
  Run("p = m:CreateNewProjectile('p_arrow', a, caster) g = GUID() g:Generate() "
      "list = CreateActionTargetList(caster, 31, 0) "
      "a:AddTarget(g, 2, ActionResult()) list:AddTarget(a:GetTargetInfo(0)) p:SetTargetObjectList(list)");
  // The cases share p and run in order. Setting an empty target list keeps the earlier target, and
  // a nil fire node keeps 'p_ef'. SetParam(90, 2, 1) moves the speed to 90 but not the original
  // speed. The option starts true and is switched off through p, which the last case relies on
  // when it passes p's option to q and expects false.
  const ScriptCase cases[] = {
      {"p:GetActionTargetCount()", "1"},
      {"p:GetActionTargetInfo(0):GetABVIndex()", "2"},
      {"p:GetActionTargetInfo(-1):IsNil()", "true"},
      {"p:GetActionTargetInfo(1):IsNil()", "true"},
      {"(function() p:SetTargetObjectList(CreateActionTargetList(caster, 1, 1)) return p:GetActionTargetCount() end)()",
       "1"},
      {"p:GetParamValue('never')", "nil"},
      {"(function() p:SetParamValue('k', 'a') p:SetParamValue('k', 'b') return p:GetParamValue('k') end)()", "b"},
      {"(function() local o = p:GetOriginalSpeed() p:SetParam(90, 2, 1) return p:GetOriginalSpeed() == o end)()",
       "true"},
      {"p:GetSpeed()", "90"},
      {"(function() p:SetFireNode(nil) p:SetFireNode('p_ef') p:SetFireNode(nil) return p:GetFireNode() end)()",
       "p_ef"},
      {"p:GetOptionInfo():GetAutoRemoveIfNoneTarget()", "true"},
      {"(function() p:GetOptionInfo():SetAutoRemoveIfNoneTarget(false) return p:GetOptionInfo():GetAutoRemoveIfNoneTarget() end)()",
       "false"},
      {"(function() local q = m:CreateNewProjectile('p_arrow', a, caster) q:SetOptionInfo(p:GetOptionInfo()) "
       "return q:GetOptionInfo():GetAutoRemoveIfNoneTarget() end)()",
       "false"},
  };
  ExpectValues(cases);
  Run("DeleteActionTargetList(list)");
}

TEST_F(ProjectileScriptTest, AProjectileKeptPastItsDeletionReadsNil) {
  Run("kept = m:CreateNewProjectile('p_arrow', a, caster) option = kept:GetOptionInfo() "
      "targets = kept:GetActionTargetList()");
  // The native side drops the projectile while three script globals still refer to it, its option
  // and its targets.
  g_kProjectileMan.Clear();
  EXPECT_TRUE(Is("kept:IsNil() and kept:GetID() == '' and option:IsNil() and targets:IsNil()"));
  // Opened only now, so the count covers the delete call alone.
  ChannelLines asserts(16);
  Run("m:DeleteProjectile(kept)");
  // Deleting a nil projectile is reported by one assert that names the argument, and nothing is
  // freed a second time.
  EXPECT_EQ(asserts.Count("pkProjectile"), 1);
}

TEST_F(ProjectileScriptTest, SkillTargetAreasSwitchBothManagers) {
  // Numbers are accepted as switches by their C++ truth: 2 turns the display on, and the 0 further
  // down turns the mark off although 0 is true in Lua.
  Run("t = GetSkillTargetMan() t:EnableTargetAreaDisplay(2) t:SetDrawTargetMark(true)");
  EXPECT_TRUE(g_kSkillTargetMan.IsTargetAreaDisplayed());
  EXPECT_TRUE(g_kMonSkillTargetMan.IsTargetAreaDisplayed());
  EXPECT_TRUE(g_kSkillTargetMan.IsDrawingTargetMark());
  EXPECT_TRUE(g_kMonSkillTargetMan.IsDrawingTargetMark());
  // A value made by the constructor acts on the same two global managers as the one from
  // GetSkillTargetMan.
  Run("SkillTargetMan():EnableTargetAreaDisplay(false) t:SetDrawTargetMark(0)");
  EXPECT_FALSE(g_kSkillTargetMan.IsTargetAreaDisplayed());
  EXPECT_FALSE(g_kMonSkillTargetMan.IsTargetAreaDisplayed());
  EXPECT_FALSE(g_kMonSkillTargetMan.IsDrawingTargetMark());
}

namespace {

// A status-effect manager that keeps instances per pilot and records calls.
class RecordingStatusEffects : public IStatusEffectMan {
 public:
  struct SInstance {
    int32_t iKey;
    int32_t iEffectNo;
  };
  // The object is the current manager exactly from here to its destructor, so a test declares it
  // before its first status-effect call.
  RecordingStatusEffects() { SetCurrent(this); }
  ~RecordingStatusEffects() override { SetCurrent(nullptr); }
  // A copy's destructor would clear the current manager while the original is still in use.
  RecordingStatusEffects(const RecordingStatusEffects&) = delete;
  RecordingStatusEffects& operator=(const RecordingStatusEffects&) = delete;

  // The text tells whether the caster's guid was resolved: without a pilot the " by caster" part
  // is left out.
  void AddStatusEffect(IActionPilot&, IActionPilot* caster, int32_t, int32_t effectNo, int32_t) override {
    calls.push_back("add " + std::to_string(effectNo) + (caster != nullptr ? " by caster" : ""));
  }
  void ShowPlayerEffectNotice(int32_t effectNo) override { calls.push_back("notice " + std::to_string(effectNo)); }
  void RemoveStatusEffect(IActionPilot&, int32_t effectNo) override {
    calls.push_back("remove " + std::to_string(effectNo));
  }
  // Refuses a number that is already present with -1 and uses up no key, so an add that succeeds
  // twice in a row proves a removal in between.
  int32_t AddStatusEffectToActor(IActionPilot&, const char*, int32_t effectNo, int32_t, int32_t) override {
    for (const SInstance& instance : instances) {
      if (instance.iEffectNo == effectNo) return -1;
    }
    instances.push_back({nextKey, effectNo});
    return nextKey++;
  }
  // Changes the instances without recording a call, which keeps the expected call lists short; it
  // returns right after the erase because the iterator is no longer valid.
  void RemoveStatusEffectFromActor(IActionPilot&, int32_t effectNo) override {
    for (auto it = instances.begin(); it != instances.end(); ++it) {
      if (it->iEffectNo == effectNo) {
        instances.erase(it);
        return;
      }
    }
  }
  // Only records the key; the instances stay as they are.
  void RemoveStatusEffectFromActor2(IActionPilot&, int32_t key) override {
    calls.push_back("remove key " + std::to_string(key));
  }
  void RemoveAllStatusEffect(IActionPilot&) override { calls.push_back("remove all"); }

  std::vector<std::string> calls;
  std::vector<SInstance> instances;
  int32_t nextKey = 0;
};

}  // namespace

TEST_F(ProjectileScriptTest, StatusEffectsReplaceRatherThanStack) {
  RecordingStatusEffects effects;
  // Registering makes the caster's guid resolvable. Being the player as well is what brings the
  // notice expected below.
  registry.Add(caster);
  registry.player = &caster.pilot;
  // The second add of 44 would get -1 from the recorder while the first instance stands. One
  // instance with a higher key shows that the old one was removed first.
  Run("s = GetStatusEffectMan() first = s:AddStatusEffectToActor(caster, 'se_burn', 44, 0, 1) "
      "second = s:AddStatusEffectToActor(caster, 'se_burn', 44, 0, 1)");
  ASSERT_EQ(effects.instances.size(), 1u);
  EXPECT_TRUE(Is("second > first"));
  EXPECT_EQ(Eval("second"), std::to_string(effects.instances[0].iKey));
  // Key -1 stands for a failed add and is stopped before the manager, so only the second key is
  // recorded.
  Run("s:RemoveStatusEffectFromActor2(caster, -1) s:RemoveStatusEffectFromActor2(caster, second)");
  EXPECT_EQ(effects.calls, (std::vector<std::string>{"remove key " + Eval("second")}));
  effects.calls.clear();
  // An unregistered guid as target stops both the add and the remove-all. As caster it does not:
  // effect 45 is removed, added without a caster and announced.
  Run("nobody = GUID() nobody:Generate() s:AddStatusEffect(nobody, caster, 1, 45, 2) "
      "s:AddStatusEffect(caster, nobody, 1, 45, 2) s:RemoveAllStatusEffect(nobody)");
  EXPECT_EQ(effects.calls, (std::vector<std::string>{"remove 45", "add 45", "notice 45"}));
  EXPECT_TRUE(Is("s:AddStatusEffectToActor(nobody, 'se_burn', 46, 0, 1) == -1"));
  EXPECT_TRUE(Is("StatusEffectMan(5):IsNil() and StatusEffectMan(5):AddStatusEffectToActor(caster, 'x', 1, 0, 0) == -1"));
  // The handle from GetObject is accepted where the plain number 5 above is not.
  EXPECT_TRUE(Is("StatusEffectMan(s:GetObject()):IsNil() == false"));
}
