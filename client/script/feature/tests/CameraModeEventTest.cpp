// The script class over the scripted camera flight: null and gone modes,
// targets by point and by actor, and a move that ends at its goal.
#include <gtest/gtest.h>
#include <lua.hpp>

#include "client/script/LuaValue.h"
#include "client/script/lwGUID.h"
#include "client/script/feature/ScriptFeatures.h"
#include "client/script/tests/ScriptFixture.h"
#include "client/world/camera/QdCameraModeEvent.h"
#include "client/world/camera/tests/CameraTestSupport.h"

namespace {

class CameraModeEventTest : public ScriptFixture {
 protected:
  // The player is added to the registry here so that a script can name it by its GUID; an actor
  // that is not registered cannot be found that way.
  void SetUp() override {
    InstallScriptFeatures();
    ScriptFixture::SetUp();
    m_spCamera = new NiCamera;
    m_spCamera->Update(0.0f);
    m_kRegistry.Add(m_kPlayer);
  }
  // Publishes the mode as the Lua global "handle" and the player's GUID as "player". Each push is
  // followed by lua_setglobal, which pops the value, so the stack is left as it was. The lock
  // lasts until the function returns and covers all four steps.
  void Hand(QdCameraModeEvent* pkMode) {
    QdScriptState::Lock kGuard(QdScriptState::Instance());
    lua_tinker::Value<lua_tinker::Handle<QdCameraModeEvent>>::Push(kGuard.GetState(), {pkMode});
    lua_setglobal(kGuard.GetState(), "handle");
    lua_tinker::PushValue(kGuard.GetState(), lwGUID(m_kPlayer.Guid()));
    lua_setglobal(kGuard.GetState(), "player");
  }

  ClientServicesRecorder m_kServices;
  FakeCameraWorld m_kWorld;
  FakePilotRegistry m_kRegistry;
  ActionTestCharacter m_kPlayer{UT_PLAYER, L"Player"};
  NiPointer<NiCamera> m_spCamera;
};

TEST_F(CameraModeEventTest, ANullModeDoesNothing) {
  EXPECT_TRUE(Is("CameraModeEvent(nil):IsNil() and CameraModeEvent(nil):GetState() == 0"));
  Run("CameraModeEvent(nil):StartMoveCamera(0, 1, 2, 3, 4) CameraModeEvent(nil):SetTargetPos(Point3(1, 2, 3))");
  EXPECT_TRUE(Is("CameraModeEvent(nil):GetObject() == nil"));
}

TEST_F(CameraModeEventTest, AnInstantMoveEndsAtItsGoalAfterOneUpdate) {
  QdCameraModeEvent kMode(m_spCamera);
  Hand(&kMode);
  // With a first argument of 0 the move takes no time, yet the state stays 1 until an update runs;
  // the update with a step of 0 is enough to bring it to 2. The camera then stands 100 units from
  // the target at the origin, on the negative x axis.
  Run("mode = CameraModeEvent(handle) mode:SetTargetPos(Point3(0, 0, 0)) mode:StartMoveCamera(0, 100, 0, 0, 0)");
  EXPECT_TRUE(Is("mode:GetState() == 1 and not mode:IsNil()"));
  kMode.Update(0.0f);
  EXPECT_TRUE(Is("mode:GetState() == 2 and CameraModeEvent(mode:GetObject()):GetState() == 2"));
  EXPECT_EQ(m_spCamera->GetTranslate(), NiPoint3(-100, 0, 0));
}

TEST_F(CameraModeEventTest, AnActorTargetIsItsPositionAndAnUnknownOneChangesNothing) {
  QdCameraModeEvent kMode(m_spCamera);
  // The two heights differ on purpose: the target takes x and y from the position but z from the
  // last floor, so it becomes (5, 6, 10) and not (5, 6, 70).
  m_kPlayer.actor.position = NiPoint3(5, 6, 70);
  m_kPlayer.actor.lastFloor = NiPoint3(0, 0, 10);
  Hand(&kMode);
  Run("mode = CameraModeEvent(handle) mode:SetTargetActor(player)");
  EXPECT_EQ(kMode.GetTargetPos(), NiPoint3(5, 6, 10));
  // A freshly generated GUID belongs to no registered actor, so the earlier target has to survive
  // the call.
  Run("local other = GUID() other:Generate() mode:SetTargetActor(other)");
  EXPECT_EQ(kMode.GetTargetPos(), NiPoint3(5, 6, 10));
}

TEST_F(CameraModeEventTest, AKeptValueOfAReplacedModeReadsNil) {
  // Allocated on the heap so that it can be destroyed while Lua still holds both the wrapped value
  // and the raw handle. Both must then read as nil instead of reaching the deleted mode.
  auto* pkMode = new QdCameraModeEvent(m_spCamera);
  Hand(pkMode);
  Run("kept = CameraModeEvent(handle)");
  delete pkMode;
  EXPECT_TRUE(Is("kept:IsNil() and kept:GetState() == 0 and CameraModeEvent(handle):IsNil()"));
}

}  // namespace
