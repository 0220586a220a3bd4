// What the world, the projectiles, the skill areas and the camera ask of
// the program reaches its owners: the portal rules, the camera manager,
// the resource counts, the trail manager, the hit-point-bar option and the
// local input's mouse.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/features/sound/tests/SoundRequestRecorder.h"
#include "client/features/sound/tests/SoundTableStage.h"
#include "rules/tables/CTableDataManager.h"
#include "client/actor/QdPilot.h"
#include "client/app/QdClientCameraSeams.h"
#include "client/app/QdClientEffectSeams.h"
#include "client/app/QdClientUIScriptServices.h"
#include "client/app/QdClientUIServices.h"
#include "client/app/QdClientWorldSeams.h"
#include "client/app/QdClientWorldServices.h"
#include "client/app/QdInputSystem.h"
#include "client/app/QdLocalManager.h"
#include "client/app/QdOption.h"
#include "client/app/QdResourceMonitor.h"
#include "client/app/tests/AppTestSupport.h"
#include "client/world/QdWorld.h"
#include "client/world/QdWorldFileSettings.h"
#include "client/world/WorldSeams.h"
#include "client/features/sound/QdSoundMan.h"
#include "client/net/ports/QdContentsBase.h"
#include "client/ui/QdUIInputEvent.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/world/camera/CameraSeams.h"
#include "client/world/camera/QdCameraMan.h"
#include "client/world/camera/QdCameraModeFollow.h"
#include "client/world/actions/tests/FakeActionActor.h"
#include "client/world/effects/QdTrailNode.h"
#include "client/world/effects/QdTrailNodeMan.h"
#include "client/world/projectile/ProjectileSeams.h"
#include "client/world/render/QdRenderServices.h"
#include "client/world/skill/SkillAreaSeams.h"
#include "engine/audio/NiAudioSource.h"
#include "engine/scene/NiBaseImageConverter.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiNode.h"
#include "platform/win32/WindowManager.h"
#include "platform/win32/WindowTypes.h"
#include "rules/world/QdPortalAccess.h"
#include "testing/Fixture.h"
#include "testing/TempDir.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/widgets/CXUI_Edit.h"

namespace {

// The tables as the program installs them, put back afterwards.
class SceneSeamHooksTest : public ::testing::Test {
 protected:
  // The private members below are initialised before this body runs, so they hold the tables as
  // they were before the three installers change them.
  SceneSeamHooksTest() {
    InstallClientWorldSeams();
    InstallClientEffectSeams();
    InstallClientCameraSeams();
  }
  // The seam tables are process-wide, so each is assigned back by value. The resource counts have
  // no saved copy and are simply cleared, which keeps one test's counts out of the next.
  ~SceneSeamHooksTest() override {
    WorldSeams::Get() = m_kWorld;
    ProjectileSeams::Get() = m_kProjectiles;
    SkillAreaSeams::Get() = m_kAreas;
    CameraSeams::Get() = m_kCamera;
    QdRenderServices::Get() = m_kRender;
    QdResourceMonitor::Instance().Clear();
  }

 private:
  // These copies are taken by default member initialisers. Taking them in the constructor body
  // after the installers would save the installed tables instead.
  WorldSeams m_kWorld = WorldSeams::Get();
  ProjectileSeams m_kProjectiles = ProjectileSeams::Get();
  SkillAreaSeams m_kAreas = SkillAreaSeams::Get();
  CameraSeams m_kCamera = CameraSeams::Get();
  QdRenderServices m_kRender = QdRenderServices::Get();
};

}  // namespace

TEST_F(SceneSeamHooksTest, PortalRulesNeedTheirGroundInTheMapTable) {
  const WorldSeams& kSeams = WorldSeams::Get();
  TiXmlDocument kDocument;
  kDocument.Parse("<TRIGGER PARAM='99'/>");
  ASSERT_TRUE(kSeams.buildPortalAccess);
  EXPECT_EQ(kSeams.buildPortalAccess(*kDocument.RootElement()), nullptr) << "ground 99 is in no map table";
  ASSERT_TRUE(kSeams.portalTablesLoaded);
  // Compared with the table manager's own state rather than with a fixed value, so the check holds
  // whether or not tables have been loaded in this process.
  EXPECT_EQ(kSeams.portalTablesLoaded(), Kt::TSingleton<CTableDataManager>::Instance().IsLoaded());
  ASSERT_TRUE(kSeams.defaultPortalAccess);
  const auto spDefault = kSeams.defaultPortalAccess();
  ASSERT_NE(spDefault, nullptr);
  // With no rule of its own to read, the default access must carry the same top level as a
  // default-constructed QdPortalAccess.
  EXPECT_EQ(spDefault->GetLevelMax(), QdPortalAccess().GetLevelMax());
}

TEST_F(SceneSeamHooksTest, TheMapsCameraModeIsTheLoadedWorldsCameraManagers) {
  WorldSeams::Get().setCameraMode(QdCameraMan::CAMERA_FREE);  // no world: nothing
  // Constructing the world is all it takes to make it the loaded one: the same call that had no
  // target above now reaches this world's camera manager.
  QdWorld kWorld;
  WorldSeams::Get().setCameraMode(QdCameraMan::CAMERA_FREE);
  EXPECT_EQ(kWorld.GetCameraMan().GetCameraModeType(), QdCameraMan::CAMERA_FREE);
  // A file that cannot be found and an empty texture name both give null, so callers have to test
  // the result.
  EXPECT_EQ(WorldSeams::Get().createActorManager("no_such_camera.kfm"), nullptr);
  EXPECT_EQ(WorldSeams::Get().texture(""), nullptr);
}

TEST_F(SceneSeamHooksTest, RenderResourcesAreCountedByTheResourceMonitor) {
  // Two counts under one name share one counter, which ends at 2. The render services' NIF has to
  // arrive as the monitor's own NIF, since the two enums are separate types.
  QdRenderServices::CountResource("ef_hit.nif", QdRenderServices::NIF);
  QdRenderServices::CountResource("ef_hit.nif", QdRenderServices::NIF);
  QdResourceMonitor::Counter kCounter;
  ASSERT_TRUE(QdResourceMonitor::Instance().GetCounter("ef_hit.nif", kCounter));
  EXPECT_EQ(kCounter.uiCount, 2u);
  EXPECT_EQ(kCounter.eResourceType, QdResourceMonitor::NIF);
}

TEST_F(SceneSeamHooksTest, ProjectileTrailsAreTheTrailManagersAndFinishInPlace) {
  const ProjectileSeams& kSeams = ProjectileSeams::Get();
  NiPointer<NiNode> spScene = new NiNode;
  // Asked before any trail manager is set: the seam returns null instead of making a trail nobody
  // owns.
  EXPECT_EQ(kSeams.makeTrail(spScene, "p_trail", "trail.dds", 1.0f, 0.5f, 10.0f), nullptr) << "no trail manager";
  NiPointer<QdTrailNodeMan> spTrails = new QdTrailNodeMan;
  // The program-wide manager is a plain pointer: it goes before the
  // manager does, however the test ends.
  struct SWithdrawn {
    // Locals are destroyed in reverse order, so kWithdrawn has to be declared after spTrails for
    // this to run first. It also covers the early return of a failed ASSERT.
    ~SWithdrawn() { QdTrailNodeMan::SetInstance(nullptr); }
  } kWithdrawn;
  QdTrailNodeMan::SetInstance(spTrails);
  QdTrailNode* pkTrail = kSeams.makeTrail(spScene, "p_trail", "trail.dds", 1.0f, 0.5f, 10.0f);
  ASSERT_NE(pkTrail, nullptr);
  EXPECT_EQ(pkTrail->GetParent(), spTrails);
  // Finishing marks the trail and leaves it attached to the manager; a caller must not expect the
  // node to be detached when this returns.
  kSeams.finishTrail(pkTrail);
  EXPECT_TRUE(pkTrail->IsFinishing());
  EXPECT_EQ(pkTrail->GetParent(), spTrails) << "still attached";
  EXPECT_EQ(kSeams.getNif("no_such_arrow.nif"), nullptr);
  EXPECT_EQ(SkillAreaSeams::Get().getNif("no_such_marker.nif"), nullptr);
}

// A projectile's texture folder is the engine's texture search folder of
// its slot while its scene loads; a slot past the engine's five is none.
TEST_F(SceneSeamHooksTest, AProjectilesTextureFolderIsTheEnginesSearchFolderOfItsSlot) {
  const ProjectileSeams& kSeams = ProjectileSeams::Get();
  ASSERT_TRUE(kSeams.setTextureSearchPath);
  kSeams.setTextureSearchPath("fx/arrow_tex", 4);
  // Building a std::string from a null pointer is undefined, so the test has to stop here if the
  // slot is empty.
  ASSERT_NE(NiBaseImageConverter::GetImageSearchFolder(4), nullptr);
  std::string kFolder = NiBaseImageConverter::GetImageSearchFolder(4);
  // The engine may hand the folder back with backslashes; turning them round makes the comparison
  // independent of the separator.
  std::replace(kFolder.begin(), kFolder.end(), '\\', '/');
  EXPECT_EQ(kFolder, "fx/arrow_tex");
  // A null folder empties the slot. It also leaves all five slots empty, which the loop at the end
  // depends on.
  kSeams.setTextureSearchPath(nullptr, 4);
  EXPECT_EQ(NiBaseImageConverter::GetImageSearchFolder(4), nullptr);
  // Valid slots run from 0 to 4, so -1 and 5 lie just outside on either side. Had either been
  // clamped or wrapped into range, one of the five slots would now hold this folder.
  kSeams.setTextureSearchPath("fx/other", -1);
  kSeams.setTextureSearchPath("fx/other", 5);
  for (uint32_t uiSlot = 0; uiSlot < 5; ++uiSlot) EXPECT_EQ(NiBaseImageConverter::GetImageSearchFolder(uiSlot), nullptr);
}

TEST_F(SceneSeamHooksTest, AMovieHidesTheHitPointBarsAndPutsTheOptionBack) {
  QdOption& kOptions = QdOption::Instance();
  // The options are process-wide, so the value found here is written back at the end.
  const int32_t iKept = kOptions.GetValue("ETC", "BATTLEOP_DISPLAY_HPBAR");
  // Starts from 1 so that hiding has something to change and restoring has a value to bring back:
  // the option goes 1, 0, 1.
  kOptions.SetValue("ETC", "BATTLEOP_DISPLAY_HPBAR", 1, nullptr);
  CameraSeams::Get().hideHpBarForMovie();
  EXPECT_EQ(kOptions.GetValue("ETC", "BATTLEOP_DISPLAY_HPBAR"), 0);
  CameraSeams::Get().restoreHpBar();
  EXPECT_EQ(kOptions.GetValue("ETC", "BATTLEOP_DISPLAY_HPBAR"), 1);
  kOptions.SetValue("ETC", "BATTLEOP_DISPLAY_HPBAR", iKept, nullptr);
  EXPECT_FLOAT_EQ(CameraSeams::ApplicationTime(), 0.0f) << "no application";
}

TEST_F(SceneSeamHooksTest, TheCameraSeesTheLocalMousesButtons) {
  // This refers to the function inside the installed table rather than to a copy, and it is called
  // both before and after the local manager exists.
  const auto& buttonDown = CameraSeams::Get().mouseButtonDown;
  EXPECT_FALSE(buttonDown(1)) << "no local input";
  NiInputSystem::CreateParams kParams;
  kParams.SetActionMap(apptest::KeyActionMap({}));
  NiPointer<QdInputSystem> spSystem = new QdInputSystem(&kParams);
  spSystem->OpenMouse();
  // Nothing deletes the manager in this test; once it is set as self, DestroySingleton at the end
  // takes it down.
  auto* pkManager = new QdLocalManager;
  pkManager->SetInputSystem(spSystem);
  QdLocalManager::SetSelf(pkManager);
  EXPECT_FALSE(buttonDown(1));
  // The right button is number 1 and the left number 0. The 2 is the right-button flag that
  // Windows sends along in wParam.
  spSystem->HandleWindowMessage(win32::WM_RBUTTONDOWN, 2, 0);
  EXPECT_TRUE(buttonDown(1));
  EXPECT_FALSE(buttonDown(0));
  QdLocalManager::DestroySingleton();
}

// What the windows leave goes to the loaded world's camera: the follow
// camera zooms by whole wheel steps.
TEST_F(SceneSeamHooksTest, TheWindowsLeaveTheWheelToTheFollowCamera) {
  // The first event comes before any world exists and must pass without effect. The second, of
  // value -40, moves the zoom setting from 0.5 to 0.52, so turning the wheel by a negative value
  // raises the setting.
  QdClientUIServices kUI;
  QdUIInputEvent kWheel;
  kWheel.deviceCode = QdUIInputEvent::MOUSE_WHEEL;
  kWheel.value = -40;
  kUI.GiveToCamera(kWheel);  // no world: nothing
  QdWorld kWorld;
  kWorld.GetCameraMan().SetCamera(NiPointer<NiCamera>(new NiCamera));
  kWorld.GetCameraMan().SetCameraMode(QdCameraMan::CAMERA_FOLLOW, nullptr, nullptr);
  ASSERT_EQ(kWorld.GetCameraMan().GetCameraModeType(), QdCameraMan::CAMERA_FOLLOW);
  // The zoom is a shared setting, reached without a camera manager, and would outlast this world;
  // it is kept before being set to the known start of 0.5.
  apptest::KeepValue<float> kZoom(QdCameraMan::Settings().m_fZoom);
  QdCameraMan::Settings().m_fZoom = 0.5f;
  kUI.GiveToCamera(kWheel);
  EXPECT_FLOAT_EQ(QdCameraMan::Settings().m_fZoom, 0.52f);
  kWorld.GetCameraMan().SetCameraMode(QdCameraMan::CAMERA_NONE, nullptr, nullptr);
}

// A content mode that keeps what it heard of the Tab key.
class TabContent : public QdContentsBase {
 public:
  bool Update(float, float) override { return true; }
  void OnTabKey(bool bDown) override { m_kHeard.push_back(bDown); }
  std::vector<bool> m_kHeard;
};

// The Tab key reaches the current content mode, going down and up; with no
// content mode it goes nowhere.
TEST_F(SceneSeamHooksTest, TheTabKeyReachesTheCurrentContentMode) {
  QdClientUIServices kUI;
  // Sent while no content mode exists. The list checked at the end holds just the two later calls,
  // so this one is neither delivered nor kept for later.
  kUI.TabChanged(true);
  // Nothing registers the object here: constructing a QdContentsBase is enough to make it the
  // current content mode.
  auto spContent = std::make_unique<TabContent>();
  kUI.TabChanged(true);
  kUI.TabChanged(false);
  EXPECT_EQ(spContent->m_kHeard, (std::vector<bool>{true, false}));
}

// The scene asks by device code (1000 + the key code); the key set holds
// the bindings by the key code itself.
TEST_F(SceneSeamHooksTest, TheSceneFindsAKeysBindingByItsDeviceCode) {
  QdOption& kOptions = QdOption::Instance();
  // The whole option set is copied because three key bindings are changed; assigning the copy back
  // at the end undoes them together.
  const QdOption kSaved = kOptions;
  ASSERT_TRUE(kOptions.SetValue("KEYSET", "28", 1028, nullptr));
  ASSERT_TRUE(kOptions.SetValue("KEYSET", "30", 3005, nullptr));
  ASSERT_TRUE(kOptions.SetValue("KEYSET", "31", 0, nullptr));
  struct Case {
    int32_t iCode;
    int32_t iBound;
  };
  QdClientUIServices kUI;
  // Device code 1030 becomes key code 30, whose binding is 3005; 1031 becomes 31, which is bound
  // to 0. The plain code 28 is taken as it stands and finds the same binding as 1028.
  for (const Case& kCase : {Case{1028, 1028}, Case{1030, 3005}, Case{1031, 0}, Case{28, 1028}})
    EXPECT_EQ(kUI.KeyBinding(kCase.iCode), kCase.iBound) << kCase.iCode;
  kOptions = kSaved;
}

// A map's further tracks join the music list in file order with their
// repeat counts; none starts.
TEST_F(SceneSeamHooksTest, AMapsFurtherTracksJoinTheMusicListUnplayed) {
  const apptest::PlayingSound kSound({});
  const vtest::TempDir kDir;
  const vtest::Bytes kWave = vtest::PcmWave(1000);
  // Real wave files are written because joining the list gives each track an audio source, which
  // the test looks up by path below.
  for (const char* pcName : {"wind.wav", "owl.wav"}) vtest::WriteFile(kDir / pcName, std::string(kWave.begin(), kWave.end()));
  TiXmlDocument kDocument;
  // The first track asks for 3 repeats and the second has no LOOP attribute, which must come out
  // as a loop count of 0.
  kDocument.Parse(("<WORLD><BGSOUND_SUB VOLUME='0.5' LOOP='3'>" + (kDir / "wind.wav") + "</BGSOUND_SUB><BGSOUND_SUB>" + (kDir / "owl.wav") + "</BGSOUND_SUB></WORLD>")
                      .c_str());
  ASSERT_NE(kDocument.RootElement(), nullptr);
  QdWorldFileSettings kSettings;
  for (const TiXmlElement* pkElement = kDocument.RootElement()->FirstChildElement(); pkElement != nullptr;
       pkElement = pkElement->NextSiblingElement()) {
    EXPECT_TRUE(kSettings.ParseElement(*pkElement));
  }
  QdSoundMan& kSounds = QdSoundMan::Instance();
  for (const char* pcName : {"wind.wav", "owl.wav"}) {
    // Both tracks must already have a source, yet neither may be playing: parsing the settings
    // loads them without starting them.
    NiAudioSource* pkTrack = SoundTableStage::SourceOf(kDir / pcName);
    ASSERT_NE(pkTrack, nullptr) << pcName << " joins the list";
    EXPECT_NE(pkTrack->GetStatus(), NiAudioSource::PLAYING) << pcName;
  }
  EXPECT_TRUE(SoundRequestRecorder::Take().empty());
  // The two tracks have indices 0 and 1, so 2 is one past the end and must produce no request at
  // all.
  kSounds.PlayBgSound(2, true);
  EXPECT_TRUE(SoundRequestRecorder::Take().empty()) << "two tracks";
  struct Case {
    int32_t iIndex;
    const char* pcFile;
    int iRepeat;
  };
  for (const Case& kCase : {Case{0, "WIND.WAV", 3}, Case{1, "OWL.WAV", 0}}) {
    kSounds.PlayBgSound(kCase.iIndex, true);
    const std::vector<QdSoundMan::Request> kRequests = SoundRequestRecorder::Take();
    ASSERT_FALSE(kRequests.empty()) << kCase.iIndex;
    // Starting the second track first stops the one before, so a single call can record several
    // requests; the last one is the start that counts.
    EXPECT_EQ(kRequests.back().kind, QdSoundMan::Request::PLAY_BG) << "after the stop of the track before";
    NiAudioSource* pkTrack = SoundTableStage::SourceOf(kRequests.back().name);
    ASSERT_NE(pkTrack, nullptr) << kCase.iIndex;
    EXPECT_EQ(pkTrack->GetStatus(), NiAudioSource::PLAYING) << kCase.iIndex;
    // The file names are compared in capitals, as the audio source reports them, although the
    // files were written in lower case.
    EXPECT_NE(pkTrack->GetFilename().find(kCase.pcFile), std::string::npos) << pkTrack->GetFilename();
    EXPECT_EQ(pkTrack->GetLoopCount(), kCase.iRepeat) << kCase.pcFile;
  }
  // The sound manager outlives the test, so the tracks are unloaded before the temporary folder
  // with their files goes.
  kSounds.UnloadBgSound();
}

// The world's Control key (stepping through picks, puppets sitting out) is
// the interface's key test: the keyboard's, but never while typing; the
// developer keys read the keyboard itself.
TEST_F(SceneSeamHooksTest, TheWorldsRawKeysAreNotHeldWhileTyping) {
  constexpr int32_t kKeyA = 0x1E;
  QdClientWorldServices kServices;
  QdClientUIScriptServices kInterface;
  // IsKeyHeld asks the registered interface services, so they have to be in place first. They are
  // a local here and are withdrawn at the end.
  SetUIScriptServices(&kInterface);
  EXPECT_FALSE(kServices.IsKeyHeld(kKeyA)) << "no local input";
  win32::WindowManager::Get().Reset();
  NiInputSystem::CreateParams kParams;
  kParams.SetActionMap(apptest::KeyActionMap({{kKeyA, 3030}}));
  NiPointer<QdInputSystem> spSystem = new QdInputSystem(&kParams);
  spSystem->OpenKeyboard();
  auto* pkManager = new QdLocalManager;
  pkManager->SetInputSystem(spSystem);
  QdLocalManager::SetSelf(pkManager);
  EXPECT_FALSE(kServices.IsKeyHeld(kKeyA));
  // A key message carries the scan code in bits 16 to 23 of lParam and the repeat count in the low
  // 16 bits: 0x1E with a count of 1 makes 0x001E0001. The 0x41 is the virtual key code of A.
  spSystem->HandleWindowMessage(win32::WM_KEYDOWN, 0x41, (kKeyA << 16) | 1);
  EXPECT_TRUE(kServices.IsKeyHeld(kKeyA));
  XUI::CXUI_Edit kEdit;
  // An edit box being edited is what counts as typing. The key is still physically down, so
  // IsKeyHeld turns false while IsKeyDown stays true.
  XUI::Globals().editingEdit = &kEdit;
  EXPECT_FALSE(kServices.IsKeyHeld(kKeyA)) << "typing";
  EXPECT_TRUE(kServices.IsKeyDown(kKeyA));
  // Cleared before the key goes up, so that the last check is false because of the release and not
  // because of typing; it also drops the pointer to a local edit box.
  XUI::Globals().editingEdit = nullptr;
  spSystem->HandleWindowMessage(win32::WM_KEYUP, 0x41, (kKeyA << 16) | 1);
  EXPECT_FALSE(kServices.IsKeyHeld(kKeyA));
  QdLocalManager::DestroySingleton();
  win32::WindowManager::Get().Reset();
  SetUIScriptServices(nullptr);
}

// The monsters' selection marker follows the player's default attack: the
// action its pilot's input slot of the key holds.
TEST_F(SceneSeamHooksTest, TheDefaultAttackIsThePilotsSlotOfTheKey) {
  QdPilot kPilot;
  // Only key 1045 gets a slot. Asking for 1046 gives an empty string rather than another slot's
  // action.
  kPilot.SetInputSlot(1045, "a_melee_01", 0);
  const auto& findActionID = SkillAreaSeams::Get().findActionID;
  EXPECT_EQ(findActionID(kPilot, 1045), "a_melee_01");
  EXPECT_EQ(findActionID(kPilot, 1046), "");
}

// The server moving the local player brings a follow camera along at once
// (it walks the actor's path normal first); other cameras stay.
TEST_F(SceneSeamHooksTest, TheServerMovingThePlayerBringsTheFollowCameraAlong) {
  QdClientWorldServices kServices;
  const Kt::GUID kGuid = Kt::GUID::Create();
  kServices.OnMyPositionChanged(kGuid, 0);  // no world: nothing
  QdWorld kWorld;
  FakeActionActor kActor;
  kActor.position = NiPoint3(500.0f, 300.0f, 20.0f);
  kWorld.GetCameraMan().SetCamera(NiPointer<NiCamera>(new NiCamera));
  // Choosing a mode may itself call the actor, so the recorded calls are cleared between that and
  // the move. What is counted is then the move's own work, and it has to ask for the path normal
  // exactly once.
  const auto refreshed = [&](int32_t iMode) {
    kWorld.GetCameraMan().SetCameraMode(iMode, &kActor, nullptr);
    kActor.calls.clear();
    kServices.OnMyPositionChanged(kGuid, 0);
    return std::count(kActor.calls.begin(), kActor.calls.end(), "FindPathNormal") == 1;
  };
  EXPECT_TRUE(refreshed(QdCameraMan::CAMERA_FOLLOW));
  EXPECT_TRUE(refreshed(QdCameraMan::CAMERA_FOLLOW_POINT));
  EXPECT_FALSE(refreshed(QdCameraMan::CAMERA_FREE));
  // The actor was declared after the world and is destroyed before it, so the camera has to let go
  // of it here.
  kWorld.GetCameraMan().SetCameraMode(QdCameraMan::CAMERA_NONE, nullptr, nullptr);
}

// A camera zone's values become the follow camera's adjustment; without a
// follow camera nothing is adjusted.
TEST_F(SceneSeamHooksTest, ACameraZoneAdjustsTheFollowCamera) {
  QdClientWorldServices kServices;
  // The first point packs three unrelated values: x is the sideways camera offset, y the distance
  // and z the height, so 10, 300 and 40 land in m_fCameraX, m_fDistance and m_fCameraZ.
  const NiPoint3 kWidthZoomUp(10.0f, 300.0f, 40.0f);
  const NiPoint3 kTarget(1.0f, 2.0f, 3.0f);
  EXPECT_FALSE(kServices.SetFollowCameraAdjust(kWidthZoomUp, kTarget)) << "no world";
  QdWorld kWorld;
  kWorld.GetCameraMan().SetCamera(NiPointer<NiCamera>(new NiCamera));
  // A loaded world with a camera is not enough: in free mode the call still returns false, and it
  // succeeds once the mode is the follow camera's.
  kWorld.GetCameraMan().SetCameraMode(QdCameraMan::CAMERA_FREE, nullptr, nullptr);
  EXPECT_FALSE(kServices.SetFollowCameraAdjust(kWidthZoomUp, kTarget)) << "no follow camera";
  kWorld.GetCameraMan().SetCameraMode(QdCameraMan::CAMERA_FOLLOW, nullptr, nullptr);
  ASSERT_TRUE(kServices.SetFollowCameraAdjust(kWidthZoomUp, kTarget));
  const auto* pkFollow = dynamic_cast<const QdCameraModeFollow*>(kWorld.GetCameraMan().GetCameraMode());
  ASSERT_NE(pkFollow, nullptr);
  const QdCameraInfo& kAdjust = pkFollow->GetAdjustInfo().m_kAdjust;
  EXPECT_FLOAT_EQ(kAdjust.m_fCameraX, 10.0f);
  EXPECT_FLOAT_EQ(kAdjust.m_fDistance, 300.0f);
  EXPECT_FLOAT_EQ(kAdjust.m_fCameraZ, 40.0f);
  EXPECT_FLOAT_EQ(kAdjust.m_fTargetX, 1.0f);
  EXPECT_FLOAT_EQ(kAdjust.m_fTargetY, 2.0f);
  EXPECT_FLOAT_EQ(kAdjust.m_fTargetZ, 3.0f);
  kWorld.GetCameraMan().SetCameraMode(QdCameraMan::CAMERA_NONE, nullptr, nullptr);
}
