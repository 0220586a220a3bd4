#include <gtest/gtest.h>

#include <cmath>

#include "client/world/camera/QdCameraInput.h"
#include "client/world/camera/QdCameraModeFollow.h"
#include "client/world/camera/tests/CameraTestSupport.h"
#include "engine/audio/NiAudioListener.h"
#include "engine/audio/NiMilesAudioSystem.h"
#include "engine/system/tests/EngineLogCapture.h"

namespace {

// Mixes good and bad entries: types in other letter cases or with extra letters, an item without a
// type, an unknown type, attribute and tag, and a number with a letter after it.
constexpr const char* kCameraXml = R"(<CAMERA>
  <ITEM TYPE="DEFAULTX" CAMERA_DISTANCE="300" CAMERA_Z="50" TARGET_Z="40"/>
  <ITEM TYPE="zoomin" CAMERA_DISTANCE="100" CAMERA_Z="20" TARGET_Z="30"/>
  <ITEM TYPE="ZOOMOUT" CAMERA_DISTANCE="500" CAMERA_Z="90" TARGET_Z="60"/>
  <ITEM TYPE="UPxx" CAMERA_DISTANCE="600" CAMERA_Z="400"/>
  <ITEM CAMERA_DISTANCE="999"/>
  <ITEM TYPE="ROGUE" CAMERA_DISTANCE="1"/>
  <ITEM TYPE="Thief" COLOUR="red" CAMERA_DISTANCE="7.5x"/>
  <VALUE JUMP_HEIGHT="80"/>
  <LIGHT/>
</CAMERA>)";

class CameraManTest : public CameraTest {
 protected:
  // The base fixture is built first, so its camera exists by the time the manager receives it.
  CameraManTest() { manager.SetCamera(camera); }

  QdCameraMan manager;
};

}  // namespace

TEST_F(CameraManTest, CameraXmlSelectsPlacementsByKeywordPrefix) {
  services.files["camera.xml"] = kCameraXml;
  // Bad entries are reported one by one, but the file as a whole still counts as read.
  ASSERT_TRUE(QdCameraMan::ParseXml("camera.xml"));
  const QdCameraSettings& settings = QdCameraMan::Settings();
  EXPECT_EQ(settings.m_kDefaultInfo.m_fDistance, 300.0f);
  EXPECT_EQ(settings.m_kDefaultInfo.m_fTargetZ, 40.0f);
  EXPECT_EQ(settings.m_kZoomInInfo.m_fCameraZ, 20.0f);
  EXPECT_EQ(settings.m_kUpInfo.m_fCameraZ, 400.0f);
  // Index 3 is the thief's place. The unknown COLOUR attribute does not stop the rest of the item
  // from being read, and "7.5x" is taken as 7.5.
  EXPECT_EQ(settings.m_akClassInfo[3].m_fDistance, 7.5f);
  EXPECT_EQ(settings.m_fJumpHeight, 80.0f);
  // The item without TYPE changed nothing.
  EXPECT_NE(settings.m_kZoomOutInfo.m_fDistance, 999.0f);
  EXPECT_TRUE(services.Has(services.xmlErrors, "QdCameraMan::ParseXml: Not Enough Camera Data"));
  // The odd spelling belongs to the expected text and must match the reported message letter for
  // letter.
  EXPECT_TRUE(services.Has(services.xmlErrors, "QdCameraMan::ParseXml: XmlParse: Incoreect Camera type 'ROGUE'"));
  EXPECT_TRUE(services.Has(services.xmlErrors, "QdCameraMan::ParseXml: XmlParse: Incoreect Attr 'COLOUR'"));
  EXPECT_TRUE(services.Has(services.xmlErrors, "QdCameraMan::ParseXml: XmlParse: Incoreect Tag 'LIGHT'"));
  // The defaults applied: zoom (300 - 100) / (500 - 100).
  EXPECT_EQ(settings.m_kCurrentInfo.m_fDistance, 300.0f);
  EXPECT_EQ(settings.m_kFarInfo.m_fDistance, 500.0f);
  EXPECT_FLOAT_EQ(QdCameraMan::GetCameraZoom(), 0.5f);
}

// Two files are read in turn. The second holds only a bad jump height, so the 80 of the first must
// survive, which also shows that a parse does not reset the settings.
TEST_F(CameraManTest, DistancesThatAreNotFiniteAreReportedAndNotTaken) {
  services.files["camera.xml"] =
      R"(<CAMERA><ITEM TYPE="DEFAULT" CAMERA_DISTANCE="nan" TARGET_Z="40"/><VALUE JUMP_HEIGHT="80"/></CAMERA>)";
  ASSERT_TRUE(QdCameraMan::ParseXml("camera.xml"));
  services.files["camera.xml"] = R"(<CAMERA><VALUE JUMP_HEIGHT="inf"/></CAMERA>)";
  ASSERT_TRUE(QdCameraMan::ParseXml("camera.xml"));
  const QdCameraSettings& settings = QdCameraMan::Settings();
  EXPECT_EQ(settings.m_kDefaultInfo.m_fDistance, QdCameraInfo().m_fDistance);
  // Only the bad attribute is dropped; the good one in the same item is still taken.
  EXPECT_EQ(settings.m_kDefaultInfo.m_fTargetZ, 40.0f);
  EXPECT_EQ(settings.m_fJumpHeight, 80.0f);
  EXPECT_TRUE(services.Has(services.xmlErrors, "QdCameraMan::ParseXml: ITEM CAMERA_DISTANCE 'nan' is not a finite number"));
  EXPECT_TRUE(services.Has(services.xmlErrors, "QdCameraMan::ParseXml: VALUE JUMP_HEIGHT 'inf' is not a finite number"));
}

// The range is 110 - 100 = 10. The usual formula would give (105 - 100) / 10 = 0.5, but a range
// this small yields 1.
TEST_F(CameraManTest, ZoomStaysWholeWhenTheZoomRangeIsTenOrLess) {
  QdCameraSettings& settings = QdCameraMan::Settings();
  settings.m_kZoomInInfo = Info(100.0f, 0.0f, 0.0f);
  settings.m_kZoomOutInfo = Info(110.0f, 0.0f, 0.0f);
  settings.m_kDefaultInfo = Info(105.0f, 0.0f, 0.0f);
  QdCameraMan::ApplyDefaultCamera();
  EXPECT_EQ(QdCameraMan::GetCameraZoom(), 1.0f);
}

TEST_F(CameraManTest, UnreadableFileIsReported) {
  // No content was registered for this name, so the read fails.
  EXPECT_FALSE(QdCameraMan::ParseXml("camera.xml"));
  EXPECT_TRUE(services.Has(services.errors, "QdCameraMan::ParseXml: Parse Failed [camera.xml]"));
}

TEST_F(CameraManTest, ClassPlacementBecomesTheDefault) {
  UseStandardPlacements();
  QdCameraMan::Settings().m_akClassInfo[2] = Info(200.0f, 10.0f, 0.0f);
  // The chosen class placement is written over the default one and applied at once, as the current
  // distance and the zoom show.
  QdCameraMan::SetClassDefaultCamera(2);
  EXPECT_EQ(QdCameraMan::Settings().m_kCurrentInfo.m_fDistance, 200.0f);
  EXPECT_FLOAT_EQ(QdCameraMan::GetCameraZoom(), 0.25f);
  // Valid classes are 0 to 3. Class 4 must change nothing, so the default is still the one class 2
  // set.
  QdCameraMan::SetClassDefaultCamera(4);
  EXPECT_EQ(QdCameraMan::Settings().m_kDefaultInfo.m_fDistance, 200.0f);
}

// Starts from a working mode, so that the test shows an invalid number also removes the mode that
// was there.
TEST_F(CameraManTest, InvalidModeLeavesNoModeUntilTheNextSwitch) {
  manager.SetCameraMode(QdCameraMan::CAMERA_FREE, nullptr, nullptr);
  {
    EngineLogCapture log({9});
    manager.SetCameraMode(12, &player.actor, nullptr);
    EXPECT_TRUE(log.Saw("[QdCameraMan] SetCamera, invalid camed mode 12\n"));
  }
  // The number is remembered although no mode was made for it, so the type alone does not tell
  // whether a mode exists.
  EXPECT_EQ(manager.GetCameraModeType(), 12);
  EXPECT_EQ(manager.GetCameraMode(), nullptr);
  manager.SetCameraMode(-1, nullptr, nullptr);
  EXPECT_EQ(manager.GetCameraMode(), nullptr);
  manager.SetCameraMode(QdCameraMan::CAMERA_FOLLOW, &player.actor, nullptr);
  ASSERT_NE(dynamic_cast<QdCameraModeFollow*>(manager.GetCameraMode()), nullptr);
  EXPECT_EQ(manager.GetCameraMode()->GetActor(), &player.actor);
  // Both follow types use the same class and differ in the position mode: 0 for CAMERA_FOLLOW, 1
  // for CAMERA_FOLLOW_POINT.
  EXPECT_EQ(static_cast<QdCameraModeFollow*>(manager.GetCameraMode())->GetPositionMode(), 0);
  manager.SetCameraMode(QdCameraMan::CAMERA_FOLLOW_POINT, &player.actor, nullptr);
  EXPECT_EQ(static_cast<QdCameraModeFollow*>(manager.GetCameraMode())->GetPositionMode(), 1);
}

TEST_F(CameraManTest, MovieModeHidesTheHpBarAndLeavingItRestoresOnce) {
  int hidden = 0;
  int restored = 0;
  CameraSeams::Get().hideHpBarForMovie = [&hidden] { ++hidden; };
  CameraSeams::Get().restoreHpBar = [&restored] { ++restored; };
  manager.SetCameraMode(QdCameraMan::CAMERA_MOVIE, nullptr, nullptr);
  EXPECT_EQ(hidden, 1);
  EXPECT_EQ(restored, 0);
  // Going from movie to movie leaves the old mode and enters a new one, so there is one restore
  // and a second hide.
  manager.SetCameraMode(QdCameraMan::CAMERA_MOVIE, nullptr, nullptr);
  EXPECT_EQ(hidden, 2);
  EXPECT_EQ(restored, 1);
  manager.SetCameraMode(QdCameraMan::CAMERA_FREE, nullptr, nullptr);
  // The switch to the free mode made the second restore; leaving a mode that is not a movie adds
  // none.
  manager.SetCameraMode(QdCameraMan::CAMERA_NONE, nullptr, nullptr);
  EXPECT_EQ(hidden, 2);
  EXPECT_EQ(restored, 2);
}

TEST_F(CameraManTest, MovieInfoRefusesNoneAndTheHeldId) {
  EXPECT_FALSE(manager.SetMovieInfo(QdCameraMan::NO_MOVIE, "x"));
  EXPECT_TRUE(manager.SetMovieInfo(3, "Done()"));
  // The id already held is refused together with its script, so the text stays "Done()".
  EXPECT_FALSE(manager.SetMovieInfo(3, "Other()"));
  EXPECT_EQ(manager.GetMovieScript(), "Done()");
  // Switching to another kind of mode clears the movie id and its script.
  manager.SetCameraMode(QdCameraMan::CAMERA_FOLLOW2, &player.actor, nullptr);
  EXPECT_EQ(manager.GetMovieCameraID(), QdCameraMan::NO_MOVIE);
  EXPECT_TRUE(manager.GetMovieScript().empty());
}

TEST_F(CameraManTest, NamedCamerasAreRegisteredAndSelected) {
  NiPointer<NiCamera> other = new NiCamera;
  manager.AddCamera("arena", other);
  // An unknown name leaves the current camera in place.
  manager.SetCamera("nowhere");
  EXPECT_EQ(manager.GetCamera(), camera);
  manager.SetCamera("arena");
  EXPECT_EQ(manager.GetCamera(), other);
  EXPECT_TRUE(manager.RemoveCamera("arena"));
  // The second removal finds nothing, which shows that the first really took the entry out.
  EXPECT_FALSE(manager.RemoveCamera("arena"));
}

TEST_F(CameraManTest, InputGoesToTheModeUnlessLocked) {
  QdCameraInput wheel;
  wheel.uiSemantic = QdCameraInput::SEMANTIC_WHEEL;
  wheel.iValue = 120;
  // Without a mode the input counts as handled.
  EXPECT_TRUE(manager.ProcessInput(wheel));  // no mode
  manager.SetCameraMode(QdCameraMan::CAMERA_FOLLOW2, &player.actor, nullptr);
  EXPECT_FALSE(manager.ProcessInput(wheel));
  manager.SetInputLock(true);
  // This mode answers false to all input, as the line before the lock shows, so true can only come
  // from the lock.
  EXPECT_TRUE(manager.ProcessInput(wheel));
}

// Type 2, three swings of frequency 2 over 3 seconds, amplitude 10: a quarter
// second in, the phase is 0.25 and the swing sin(2 pi 0.25) = 1 along the
// camera's right vector (its third column, z for an unturned camera).
TEST_F(CameraManTest, QuakeSwingsAlongTheRightVectorAndStopsAtItsBase) {
  camera->SetTranslate(NiPoint3(1, 2, 3));
  // Brings the world transform in line with the new translation before the quake uses the camera.
  camera->Update(0.0f);
  QdCameraQuake& quake = QdCameraMan::Settings().m_kQuake;
  quake.m_iType = 2;
  quake.m_iCount = 3;
  quake.m_fFreq = 2.0f;
  manager.StartQuake(3.0f, 10.0f);
  manager.Update(0.25f);
  EXPECT_TRUE(manager.IsQuakeActive());
  // The base z of 3 plus the full amplitude of 10.
  EXPECT_NEAR(camera->GetTranslate().z, 13.0f, 1e-4f);
  EXPECT_NEAR(camera->GetTranslate().x, 1.0f, 1e-4f);
  manager.Update(3.0f);  // past the duration
  manager.Update(0.1f);
  EXPECT_FALSE(manager.IsQuakeActive());
  // Compared exactly: the camera must return to its stored base, with no rounding left over from
  // the swings.
  EXPECT_EQ(camera->GetTranslate(), NiPoint3(1, 2, 3));

  quake.m_bPositive = false;
  // A second start must begin from time zero again. With the first swing negative, the same
  // quarter second gives 3 - 10 = -7.
  manager.StartQuake(3.0f, 10.0f);
  manager.Update(0.25f);
  EXPECT_NEAR(camera->GetTranslate().z, -7.0f, 1e-4f);
}

// The counterpart of the test above: with a follow mode in charge, stopping the quake does not put
// the camera back to a base.
TEST_F(CameraManTest, QuakeStopLeavesAFollowCameraWhereItIs) {
  world.updateSpeed = 2.0f;
  QdCameraQuake& quake = QdCameraMan::Settings().m_kQuake;
  quake.m_iType = 3;
  manager.SetCameraMode(QdCameraMan::CAMERA_FOLLOW, &player.actor, nullptr);
  manager.StartQuake(1.0f, 5.0f);
  manager.Update(0.0f);
  const NiPoint3 placed = camera->GetTranslate();
  manager.StopQuake();
  EXPECT_FALSE(manager.IsQuakeActive());
  EXPECT_EQ(camera->GetTranslate(), placed);
}

TEST_F(CameraManTest, ListenerFollowsTheActorOfFollowModesAndThePlayerWithoutMode) {
  NiPointer<NiMilesAudioSystem> audio = new NiMilesAudioSystem;
  NiAudioListener* listener = audio->GetListener();
  UseStandardPlacements();
  QdCameraMan::Settings().m_bSmoothMove = false;
  player.actor.position = NiPoint3(50, 60, 0);
  player.actor.pathNormal = NiPoint3(1, 0, 0);
  // Both follow types must place the listener alike; the trace names the mode if a check fails.
  for (int mode : {QdCameraMan::CAMERA_FOLLOW, QdCameraMan::CAMERA_FOLLOW_POINT}) {
    SCOPED_TRACE(mode);
    manager.SetCameraMode(mode, &player.actor, nullptr);
    manager.Update(0.1f);
    // The listener sits 20 units from the actor along the view direction, not at the camera.
    const NiPoint3 expected = player.actor.position + camera->GetWorldDirection() * 20.0f;
    EXPECT_NEAR((listener->GetWorldTranslate() - expected).Length(), 0.0f, 1e-3f);
    EXPECT_EQ(listener->GetDirection(), camera->GetWorldDirection());
  }
  manager.SetCameraMode(QdCameraMan::CAMERA_NONE, nullptr, nullptr);
  // Moved after the mode is gone, so the listener can only match by following the player itself,
  // this time without the offset.
  player.actor.position = NiPoint3(7, 8, 9);
  manager.Update(0.1f);
  EXPECT_EQ(listener->GetWorldTranslate(), NiPoint3(7, 8, 9));
}

TEST_F(CameraManTest, RemovedActorsAreNeverKept) {
  ActionTestCharacter other(UT_PLAYER, L"Other");
  registry.Add(other);
  manager.SetCameraMode(QdCameraMan::CAMERA_FOLLOW2, &other.actor, nullptr);
  manager.NotifyActorRemove(&other.actor);
  // The removed actor was not the player, so the player takes its place.
  EXPECT_EQ(manager.GetCameraMode()->GetActor(), &player.actor);
  // Now the removed actor is the player itself, which cannot be its own replacement, so nothing is
  // followed.
  manager.NotifyActorRemove(&player.actor);
  EXPECT_EQ(manager.GetCameraMode()->GetActor(), nullptr);

  manager.SetCameraMode(QdCameraMan::CAMERA_FOLLOW, &other.actor, nullptr);
  // With no player to fall back on, the follow mode too must let go of the removed actor.
  registry.player = nullptr;
  manager.NotifyActorRemove(&other.actor);
  EXPECT_EQ(manager.GetCameraMode()->GetActor(), nullptr);
  manager.Update(0.1f);  // a follow camera without actor does nothing
}
