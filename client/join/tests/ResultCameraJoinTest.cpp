// The result screens' hold on the camera through the program's world: taking
// the screen ends a quake under way, with the camera back at the place it
// shook around, and locks the camera's input until the screen gives it back.
#include <gtest/gtest.h>

#include "client/features/missionresult/IResultWorld.h"
#include "client/join/ClientJoin.h"
#include "client/world/QdWorld.h"
#include "client/world/camera/QdCameraMan.h"
#include "engine/scene/NiCamera.h"

namespace {

TEST(ResultCameraJoinTest, TakingTheScreenSettlesAQuakeAndLocksTheCameraUntilGivenBack) {
  JoinClientParts();
  ASSERT_NE(ResultWorld(), nullptr);
  QdWorld* pkWorld = new QdWorld;
  QdCameraMan& kCameras = pkWorld->GetCameraMan();
  NiPointer<NiCamera> spCamera = new NiCamera;
  spCamera->SetTranslate(NiPoint3(1, 2, 3));
  kCameras.SetCamera(spCamera);
  QdCameraQuake& kQuake = QdCameraMan::Settings().m_kQuake;
  const QdCameraQuake kKept = kQuake;
  kQuake.m_iType = 2;
  kQuake.m_iCount = 3;
  kQuake.m_fFreq = 2.0f;
  kCameras.StartQuake(3.0f, 10.0f);
  kCameras.Update(0.25f);
  ASSERT_TRUE(kCameras.IsQuakeActive());
  ASSERT_NE(spCamera->GetTranslate(), NiPoint3(1, 2, 3));

  ResultWorld()->SetCameraResultMode(true);
  EXPECT_FALSE(kCameras.IsQuakeActive());
  EXPECT_EQ(spCamera->GetTranslate(), NiPoint3(1, 2, 3));
  EXPECT_EQ(kQuake.m_fDuration, 0.0f);
  EXPECT_EQ(kQuake.m_fElapsed, 0.0f);
  EXPECT_TRUE(kCameras.IsInputLocked());
  ResultWorld()->SetCameraResultMode(false);
  EXPECT_FALSE(kCameras.IsInputLocked());

  kQuake = kKept;
  delete pkWorld;
}

}  // namespace
