#pragma once
// The surroundings of the camera tests: the client services, a world that
// answers the camera's questions (walls, fade table, rays, time), the pilot
// registry with a player, an engine camera, and the program-wide camera
// settings, seams and frustum back at their program-start values.
#include <gtest/gtest.h>

#include "client/world/actions/tests/ActionTestWorld.h"
#include "client/world/camera/CameraSeams.h"
#include "client/world/camera/ICameraWorld.h"
#include "client/world/camera/QdCameraMan.h"
#include "client/world/objects/tests/ClientServicesRecorder.h"
#include "engine/scene/NiCamera.h"

class FakeCameraWorld : public FakeActionWorld, public ICameraWorld {
 public:
  NiAVObject* GetCameraWallRoot() const override { return wallRoot; }
  const CONT_CAMERA_ALPHA_FADE& GetAlphaFadeTable() const override { return fadeTable; }
  float GetUpdateSpeed() const override { return updateSpeed; }
  bool FindNearestWallNormal(const NiPoint3&, NiPoint3& normal) const override {
    normal = wallNormal;
    return hasWallNormal;
  }

  NiAVObject* wallRoot = nullptr;
  CONT_CAMERA_ALPHA_FADE fadeTable;
  float updateSpeed = 0.0f;
  NiPoint3 wallNormal = NiPoint3(0.0f, 0.0f, 0.0f);
  bool hasWallNormal = false;
};

class CameraTest : public ::testing::Test {
 protected:
  CameraTest() {
    QdCameraMan::Settings() = QdCameraSettings();
    CameraSeams::Get() = CameraSeams();
    CameraSeams::Get().applicationTime = [this] { return applicationTime; };
    CameraFrustum() = NiViewFrustum(-0.5f, 0.5f, 0.4f, -0.4f, 1.0f, 5000.0f, false);
    camera = new NiCamera;
    camera->Update(0.0f);
    registry.Add(player);
    registry.player = &player.pilot;
  }
  ~CameraTest() override {
    QdCameraMan::Settings() = QdCameraSettings();
    CameraSeams::Get() = CameraSeams();
    CameraFrustum() = NiViewFrustum();
  }

  // Placements: zoomed in 100 (height 20, target 30), default 300 (50, 40),
  // zoomed out 500 (90, 60), raised 600 (400, 0); then the defaults applied.
  static void UseStandardPlacements() {
    QdCameraSettings& settings = QdCameraMan::Settings();
    settings.m_kZoomInInfo = Info(100.0f, 20.0f, 30.0f);
    settings.m_kDefaultInfo = Info(300.0f, 50.0f, 40.0f);
    settings.m_kZoomOutInfo = Info(500.0f, 90.0f, 60.0f);
    settings.m_kUpInfo = Info(600.0f, 400.0f, 0.0f);
    QdCameraMan::ApplyDefaultCamera();
  }
  static QdCameraInfo Info(float distance, float cameraZ, float targetZ) {
    QdCameraInfo info;
    info.m_fDistance = distance;
    info.m_fCameraZ = cameraZ;
    info.m_fTargetZ = targetZ;
    return info;
  }

  ClientServicesRecorder services;
  FakeCameraWorld world;
  FakePilotRegistry registry;
  ActionTestCharacter player{UT_PLAYER, L"Player"};
  NiPointer<NiCamera> camera;
  float applicationTime = 0.0f;
};
