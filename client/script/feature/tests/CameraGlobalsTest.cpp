// Base globals over the camera settings, the quake, the main view frustum
// and the Bezier curve.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/script/feature/CameraGlobals.h"
#include "client/script/feature/ScriptFeatures.h"
#include "client/script/tests/ScriptFixture.h"
#include "client/world/QdEventCameraMan.h"
#include "client/world/QdWorld.h"
#include "client/world/camera/CameraSeams.h"
#include "client/world/camera/QdCameraMan.h"
#include "client/world/render/tests/RenderTestSupport.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiTimeController.h"

namespace {

class CameraGlobalsTest : public ScriptFixture {
 protected:
  // The features are installed first, so they are in place when the base fixture does its own
  // set-up.
  void SetUp() override {
    InstallScriptFeatures();
    ScriptFixture::SetUp();
  }
  // Camera settings, frustum and world camera are shared by the whole process, so each test puts
  // them back; otherwise the values one test sets would leak into the next.
  void TearDown() override {
    CameraGlobals::SetWorldCamera(nullptr);
    QdCameraMan::Settings() = QdCameraSettings();
    CameraFrustum() = m_kFrustum;
    ScriptFixture::TearDown();
  }
  const QdCameraQuake& Quake() { return QdCameraMan::Settings().m_kQuake; }

  // Initialised when the fixture object is built, before SetUp and the test body, so it holds the
  // frustum as it was before the test changed it.
  NiViewFrustum m_kFrustum = CameraFrustum();
};

TEST_F(CameraGlobalsTest, PlacementSpeedsAndSwitches) {
  EXPECT_TRUE(Is("SetCameraSetting(Point3(1, 2, 3), Point3(4, 5, 6)) == true"));
  // The set x of 1 reads back as 0, while y and z are kept. The rotation (4, 5, 6) likewise keeps
  // only its z of 6.
  EXPECT_TRUE(Is("GetCameraTrn(false):IsEqual(Point3(0, 2, 3))"));
  EXPECT_TRUE(Is("GetCameraTrn(true):IsEqual(Point3(0, 2, 3))")) << "no world: the settings";
  EXPECT_TRUE(Is("GetCameraRot():IsEqual(Point3(0, 0, 6))"));
  Run("SetCameraSpeed(1, 2, 3, 4)");
  const float* afSpeed = QdCameraMan::Settings().m_afCameraSpeed;
  // The last argument lands in slot 0 and the others move up by one: (1, 2, 3, 4) is stored as 4,
  // 1, 2, 3. SetCameraSpeedW then writes slot 0 alone.
  EXPECT_EQ(std::vector<float>(afSpeed, afSpeed + 4), (std::vector<float>{4, 1, 2, 3}));
  Run("SetCameraSpeedW(9)");
  EXPECT_EQ(std::vector<float>(afSpeed, afSpeed + 4), (std::vector<float>{9, 1, 2, 3}));
  Run("SetUseCameraWall(false) UseCameraHeightAdjust(false) UseCameraSmoothMove(0)");
  EXPECT_FALSE(QdCameraMan::Settings().m_bUseCameraWall);
  EXPECT_FALSE(QdCameraMan::Settings().m_bHeightAdjust);
  EXPECT_FALSE(QdCameraMan::Settings().m_bSmoothMove);
  QdCameraMan::Settings().m_akClassInfo[3].m_fDistance = 70.0f;
  // Class 4 is chosen first although only class 3 was given a distance, so the later 70 can only
  // come from the entry with the number asked for.
  Run("SetClassDefaultCamera(4)");
  EXPECT_EQ(QdCameraMan::Settings().m_kDefaultInfo.m_fDistance, 0.0f);
  Run("SetClassDefaultCamera(3)");
  EXPECT_EQ(QdCameraMan::Settings().m_kDefaultInfo.m_fDistance, 70.0f);
}

TEST_F(CameraGlobalsTest, QuakeFillsTheRecordWithItsDefaults) {
  QdCameraMan kCamera;
  rendertest::ChannelLog kLog(16);
  EXPECT_TRUE(Is("QuakeCamera(1, 5, 2, 1, 1) == false")) << "no world";
  EXPECT_NE(kLog.Text().find("g_pkWorld"), std::string::npos);
  CameraGlobals::SetWorldCamera(&kCamera);
  // The two zeros at the end are replaced: frequency 0 becomes 2 and count 0 becomes 1. The call
  // logs an assertion but still succeeds, and the duration of 12 is stored as given.
  EXPECT_TRUE(Is("QuakeCamera(12, 5, 2, 0, 0) == true"));
  EXPECT_NE(kLog.Text().find("[ASSERT](lwQuakeCamera-"), std::string::npos);
  EXPECT_EQ(Quake().m_fDuration, 12.0f);
  EXPECT_EQ(Quake().m_fFactor, 5.0f);
  EXPECT_EQ(Quake().m_iType, 2);
  EXPECT_EQ(Quake().m_fFreq, 2.0f);
  EXPECT_EQ(Quake().m_iCount, 1);
  EXPECT_TRUE(Quake().m_bPositive);
  // The sign of the fourth argument is split off: -3 is stored as frequency 3 with the positive
  // flag false.
  EXPECT_TRUE(Is("QuakeCamera(1, 5, 3, -3, 4) == true"));
  EXPECT_EQ(Quake().m_fFreq, 3.0f);
  EXPECT_FALSE(Quake().m_bPositive);
  // A duration of 0 is refused before anything is written, so the factor stays 5 rather than 9 and
  // the count 4 rather than 7.
  EXPECT_TRUE(Is("QuakeCamera(0, 9, 4, 7, 7) == false"));
  EXPECT_EQ(Quake().m_fFactor, 5.0f) << "a refused quake leaves the record";
  EXPECT_EQ(Quake().m_iCount, 4);
  Run("ClearQuake()");
  EXPECT_FALSE(kCamera.IsQuakeActive());
}

// The program sets no camera: the quake goes to the loaded world's own, and
// fails again once the world is gone.
TEST_F(CameraGlobalsTest, WithoutASetCameraTheQuakeShakesTheLoadedWorldsCamera) {
  {
    QdWorld kWorld;
    EXPECT_TRUE(Is("QuakeCamera(2, 5, 2, 1, 1) == true"));
    EXPECT_EQ(Quake().m_fDuration, 2.0f);
  }
  EXPECT_TRUE(Is("QuakeCamera(1, 5, 2, 1, 1) == false")) << "no world";
}

TEST_F(CameraGlobalsTest, FrustumAndBezier) {
  // The arguments go in the order left, right, top, bottom; the far distance has its own setter.
  Run("SetFrustum(-1, 2, 3, -4) SetFrustumFar(900)");
  EXPECT_TRUE(Is("GetFrustumLeft() == -1 and GetFrustumRight() == 2 and GetFrustumTop() == 3"));
  EXPECT_TRUE(Is("GetFrustumBottom() == -4 and GetFrustumFar() == 900"));
  Run("p0, p1, p2, p3 = Point3(0, 5, 0), Point3(1, 0, 0), Point3(2, 0, 0), Point3(3, 7, 0)");
  // At t = 0.5 the weights are 1, 3, 3 and 1 eighths, so x = (0 + 3 + 6 + 3) / 8 = 1.5. The x
  // values 0, 1, 2, 3 are evenly spaced, which makes x equal 3t; that is why t = 2 gives 6 further
  // down.
  EXPECT_TRUE(Is("Bezier4(p0, p1, p2, p3, 0.5):GetX() == 1.5"));
  EXPECT_TRUE(Is("Bezier4(p0, p1, p2, p3, 0):IsEqual(p0) and Bezier4(p0, p1, p2, p3, 1):IsEqual(p3)"));
  EXPECT_TRUE(Is("Bezier4(p0, p1, p2, p3, 2):GetX() == 6")) << "t is not clamped";
}

// Stopping needs no world; starting waits for one.
TEST_F(CameraGlobalsTest, EventCameraStopsTheNamedObjectAndStartsOnlyInAWorld) {
  // A controller that accepts its target and animates nothing, so the active flag is the only
  // state the test has to watch.
  struct StillController : NiTimeController {
    void Update(float) override {}
    bool TargetIsRequiredType() const override { return true; }
  };
  NiPointer<NiNode> spGate = new NiNode;
  NiPointer<StillController> spController = new StillController;
  spController->SetTarget(spGate);
  ASSERT_TRUE(spController->GetActive());
  QdEventCameraMan::Instance().AddObject("gate", spGate);
  // The nil name and the unknown name are harmless, and only the controller on the gate node is
  // stopped.
  Run("EventCamera('gate', false) EventCamera(nil, true) EventCamera('bridge', false)");
  EXPECT_FALSE(spController->GetActive());
  Run("EventCamera('gate', true)");
  EXPECT_FALSE(spController->GetActive()) << "no world";
  // The manager is a singleton, so the entry would otherwise stay registered after this test.
  QdEventCameraMan::Instance().Clear();
}

}  // namespace
