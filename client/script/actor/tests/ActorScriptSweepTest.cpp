/*
 * Calls each method of the script class "Actor" on a value over no actor and gathers, in one
 * string, those that fail or answer something not neutral. The class tables sit in the Lua
 * registry, so the fixture first copies them to globals and then loads Lua helpers that count,
 * list and call the methods by walking those tables. A new method is therefore swept without being
 * named here, though the expected count has to change and its value arguments, if it needs them,
 * have to be listed. The assert channel is watched during the sweep, so the methods that log are
 * pinned as well.
 */
#include <gtest/gtest.h>

#include <string>

#include "client/script/QdScriptState.h"
#include "client/script/actor/tests/ActorScriptFixture.h"
#include "client/script/feature/lwTrigger.h"
#include "client/script/lwGUID.h"
#include "client/script/lwPoint3.h"
#include "client/script/lwQuaternion.h"
#include "client/script/values/lwAction.h"
#include "client/script/values/lwActionTargetInfo.h"
#include "client/script/values/lwActor.h"

namespace {

// Each test calls PublishClassTable first: it creates the globals ActorClass and OtherClasses and
// defines the helper functions that the evaluated expressions use.
class ActorScriptSweepTest : public ActorScriptFixture {
 protected:
  // The class table scripts reach only through "Actor", published to the
  // test as "ActorClass" so that its methods can be listed.
  void PublishClassTable() {
    QdScriptState::Lock guard(QdScriptState::Instance());
    lua_State* L = guard.GetState();
    lua_getfield(L, LUA_REGISTRYINDEX, "Actor");
    lua_setglobal(L, "ActorClass");
    lua_newtable(L);
    for (const char* name : {"Pilot", "PilotMan", "Puppet", "DropBox"}) {
      // The new table is on top of the stack. Each class is pushed above it, which puts the table
      // at -2, and lua_setfield pops the class again, so after the loop the table is on top for
      // lua_setglobal.
      lua_getfield(L, LUA_REGISTRYINDEX, name);
      lua_setfield(L, -2, name);
    }
    lua_setglobal(L, "OtherClasses");
    // The trigger class the feature bindings register in the program.
    lwTrigger::RegisterWrapper(L);
    // The chunk only defines functions. They look up ActorClass and the argument globals when they
    // are called, so a test may put g, p and the others in place afterwards.
    Run(kSweep);
  }
  // Names that start with two underscores are left out of the counts and the sweep. The method
  // names are sorted because pairs has no fixed order, and the sweep's result is compared as one
  // string. Each call runs under pcall, so a failing method is reported as "name!message" and the
  // sweep goes on. A userdata answer is neutral when its IsNil or IsZero says so, or when its id
  // is empty. An odd answer with a GetW is written as "q" and that number, since its plain text
  // form would be an address.
  static const char* const kSweep;
};

// Every method of the class, counted or called one by one.
const char* const ActorScriptSweepTest::kSweep = R"(
function MethodCount(class)
  local count = 0
  for name, method in pairs(class) do
    if type(method) == 'function' and name:sub(1, 2) ~= '__' then count = count + 1 end
  end
  return count
end
function ActorMethodNames()
  local names = {}
  for name, method in pairs(ActorClass) do
    if type(method) == 'function' and name:sub(1, 2) ~= '__' then names[#names + 1] = name end
  end
  table.sort(names)
  return names
end
function Member(r, key)
  if type(r) ~= 'userdata' then return nil end
  local ok, found = pcall(function() return r[key] end)
  return ok and found or nil
end
function IsNeutral(r)
  if r == nil or r == false or r == 0 or r == '' then return true end
  if type(r) ~= 'userdata' then return false end
  if Member(r, 'IsNil') then return r:IsNil() end
  if Member(r, 'IsZero') then return r:IsZero() end
  if Member(r, 'GetID') then local id = r:GetID() return id == nil or id == '' end
  return false
end
-- The value arguments of the methods that take some, by position; g a
-- GUID, p a point, q a rotation, n a value over no actor, t no trigger, i
-- no target info and x no action.
function ArgumentsOf(name)
  local by = {
    AddEffect = {1, 0, g}, AddFollowingMeActor = {g}, AddForce = {p}, AddSummonUnit = {g},
    AddVelocity = {p}, ApplyMovingObject_OnEnter = {t}, ApplyMovingObject_OnLeave = {t},
    ApplyMovingObject_OnUpdate = {t}, AttachParticleToCameraFront = {1, p}, AttachParticleToPoint = {1, p},
    AttachParticleToPointS = {1, p}, AttachParticleToPointWithRotate = {1, p, 'e', q},
    AttachSoundToPoint = {1, 's', p}, AttachToObject = {n}, CheckCanFollow = {g}, ConcilDirection = {p},
    CopyEquipItem = {n}, DeleteSummonUnit = {g}, FindFollowingMeActor = {g}, FollowActor = {n},
    GetAnimationInfoFromAction = {'k', x}, GetDirFromMovingVector = {p}, GetDirFromMovingVector8Way = {p},
    GetDistance = {n}, GetTempAction = {g}, LookAt = {p}, LookAtBidirection = {p},
    PlayWeaponSound = {1, n, 'w', 1, i}, PushActorDir = {p}, RemoveTempAction = {g},
    RequestFollowActor = {g}, ResponseFollowActor = {g}, SetClonePos = {n}, SetMovingDelta = {p},
    SetMovingDir = {p}, SetOriginalActor = {n}, SetPilotGuid = {g}, SetRotation = {1, p},
    SetRotationQuat = {q}, SetStartFollow = {g}, SetTraceFlyTargetLoc = {p}, SetTranslate = {p},
    SetWalkingTarget = {g}, SetWalkingTargetLoc = {p}, SetWorldTranslate = {p}, ShowDamageNum = {p, p},
    ShowSimpleText = {p}, ShowSkillText = {p}, StartSyncMove = {p}, StartTeleJump = {p},
  }
  return by[name] or {}
end
-- The methods whose answer on a value over no actor is not a neutral one.
function SweepNullActor(actor, expected)
  local odd = {}
  for _, name in ipairs(ActorMethodNames()) do
    local ok, r = pcall(ActorClass[name], actor, unpack(ArgumentsOf(name)))
    if not ok then
      odd[#odd + 1] = name .. '!' .. tostring(r)
    elseif not IsNeutral(r) then
      odd[#odd + 1] = name .. '=' .. (Member(r, 'GetW') and string.format('q%g', r:GetW()) or tostring(r))
    end
  end
  return table.concat(odd, ' ')
end
)";

TEST_F(ActorScriptSweepTest, TheClassAndItsGlobalsAreComplete) {
  PublishClassTable();
  EXPECT_EQ(Eval("#ActorMethodNames()"), "357");
  for (const char* global : {"GetMyActor", "GetActorByName", "GetMyActorValue", "SetActorNameVisible",
                             "GetActorNameVisible", "ToActor", "GetPilotGUID"}) {
    // The type of an undefined global is "nil", so a missing function shows as a mismatch with its
    // name rather than as a script error.
    EXPECT_EQ(Eval(std::string("type(") + global + ")"), "function") << global;
  }
}

TEST_F(ActorScriptSweepTest, TheOtherClassesAndTheirGlobalsAreComplete) {
  PublishClassTable();
  // pairs doesn't follow a metatable's __index, so these numbers cover only methods stored in the
  // class's own table, not ones reached through a parent.
  ExpectValues({
      {"MethodCount(OtherClasses.Pilot)", "39"},
      {"MethodCount(OtherClasses.PilotMan)", "30"},
      {"MethodCount(OtherClasses.Puppet)", "9"},
      {"MethodCount(OtherClasses.DropBox)", "15"},
  });
  for (const char* global : {"ToPuppet", "GetPuppet", "NewDropBox", "NewDropBoxFromFile", "ToDropBox",
                             "PilotToDropBox", "GetPilotMan"}) {
    EXPECT_EQ(Eval(std::string("type(") + global + ")"), "function") << global;
  }
}

TEST_F(ActorScriptSweepTest, EveryMethodOnANullActorIsNeutralAndOnlyTheListedOnesLog) {
  ChannelLines asserts(16);
  PublishClassTable();
  Put("none", lwActor());
  // The one-letter names are those ArgumentsOf refers to. A letter that isn't set would reach the
  // methods as nil instead of as an empty value.
  Put("n", lwActor());
  Put("g", lwGUID());
  Put("p", lwPoint3());
  Put("q", lwQuaternion());
  Put("t", lwTrigger());
  Put("i", lwActionTargetInfo());
  Put("x", lwAction());
  // The entries come in the order of the sorted names. True and 99999 aren't neutral to IsNeutral,
  // so such answers have to be listed even where they are right, as with IsNil. The two rotations
  // differ: the node's has a W of 0, the actor's a W of 1.
  EXPECT_EQ(Eval("SweepNullActor(none)"),
            "AttachSound=true CheckCanRidingAttack=true GetFloatHeight=99999 GetNodeWorldRotate=q0 "
            "GetRotateQuaternion=q1 IsCheckMeetFloor=true IsNil=true");
  // The dash ends the method name in the pattern, so a line of AttachParticleS isn't counted for
  // AttachParticle.
  const char* const logged[] = {"AttachParticle-", "AttachParticleS-", "AttachParticleWithRotate-",
                                "AttachParticleToPoint-", "AttachParticleToPointS-",
                                "AttachParticleToPointWithRotate-", "AttachParticleToCameraFront-",
                                "ChangeParticleTexture-", "GetParticleNodeWorldPos-", "GetPilot-",
                                "ResetLastFloorPos-", "GetExistDieAnimation-", "GetUseDieAnimation-",
                                "SetUseSubAnimation-"};
  for (const char* name : logged) {
    EXPECT_EQ(asserts.Count(std::string("[ASSERT](lwActor::") + name), 1) << name;
  }
  EXPECT_EQ(asserts.Count("] m_pkActor"), 0);
  // The list above has fourteen names and each logs once, so a total of fourteen means that no
  // other method logs this assert.
  EXPECT_EQ(asserts.Count(") m_pkActor\n"), 14);
}

}  // namespace
