// The program's sound: the manager starts over the platform sound layer,
// silent without an output device; world and effect sounds reach it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <vector>

#include "base/files/QdDataPackManager.h"
#include "client/app/QdClientEffectSeams.h"
#include "client/app/QdClientParts.h"
#include "client/app/QdNiFile.h"
#include "client/app/QdClientSound.h"
#include "client/app/QdClientSwitches.h"
#include "client/app/QdResourceMonitor.h"
#include "client/app/QdStartUpRegistry.h"
#include "client/app/QdClientWorldServices.h"
#include "client/app/QdOption.h"
#include "client/features/sound/QdSoundMan.h"
#include "client/app/tests/AppTestSupport.h"
#include "client/features/sound/tests/SoundRequestRecorder.h"
#include "client/features/sound/tests/SoundTableFile.h"
#include "client/features/sound/tests/SoundTableStage.h"
#include "client/world/projectile/ProjectileSeams.h"
#include "client/world/skill/SkillAreaSeams.h"
#include "engine/audio/NiMilesAudioSystem.h"
#include "engine/scene/NiNode.h"
#include "testing/Fixture.h"
#include "platform/sound/SoundDevice.h"
#include "testing/TempDir.h"

namespace {

// Drives the started sound manager through its callers (world, effects, projectiles, music, window
// activation) and checks which sources and requests come out. The device, the manager, the
// recorder and the switches are shared by the whole process, so SetUp and TearDown put them back
// around each test. Tests call Start themselves, since one has to arm a refusal first.
// SoundRequestRecorder::Take hands over the requests so far and empties the list, so a test calls
// it before a step to drop old ones and after it to see that step's own.
class ClientSoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SoundDevice::Get().Reset();
    QdEffectSound::SetCurrent(&QdClientSound::Instance());
    // The program's audio system is the engine's; a test before may have
    // replaced it with one of its own.
    if (NiAudioSystem::GetAudioSystem() == nullptr) m_spAudio = new NiMilesAudioSystem;
    // m_kKeepSound is built with the fixture, before SetUp runs, so it has met the switch's
    // earlier value by the time this line changes it.
    ClientSwitches().bSound = true;
    // A test before, or its stop of the sound, may have left requests.
    SoundRequestRecorder::Take();
  }
  void TearDown() override {
    // Stop comes first, while the device is still as the test left it; m_spAudio is released only
    // after TearDown, with the fixture.
    QdClientSound::Instance().Stop();
    QdEffectSound::SetCurrent(nullptr);
    SoundDevice::Get().Reset();
  }

  // The sound table the manager reads at start-up, naming a short silent wave.
  void LoadTable() {
    // A failed ASSERT in here leaves only this helper, and the calling test goes on.
    const vtest::Bytes kWave = vtest::PcmWave(1000);
    vtest::WriteFile(m_kDir / "bell.wav", std::string(kWave.begin(), kWave.end()));
    // Of the numbers, 0.5 comes back as a request's volume and 100 as its maxDistance whenever the
    // caller passes 0 for them.
    ASSERT_TRUE(SoundTableFile::Read(m_kDir.Path(), {{"snd_bell", 0.5f, 10.0f, 100.0f, m_kDir / "bell.wav"}}));
    SoundRequestRecorder::Take();  // the start's volumes
  }

  // The requests of a play of the ID with the table's values; the resource
  // monitor counts its file.
  static std::vector<QdSoundMan::Request> PlayedByID(const std::string& kID) {
    // Cleared before the play, so that a later Counted answers for this play alone.
    QdResourceMonitor::Instance().Clear();
    SoundRequestRecorder::Take();
    QdSoundMan::Instance().PlayAudioSourceByID(QdSoundMan::KIND_3D, kID, 0, 0, 0, nullptr, nullptr, 1);
    return SoundRequestRecorder::Take();
  }
  static bool Counted(const std::string& kName) {
    QdResourceMonitor::Counter kCounter;
    // The count is looked at only when the name was found. Names are asked for in capitals:
    // Bell.wav is counted as BELL.WAV.
    return QdResourceMonitor::Instance().GetCounter(kName, kCounter) && kCounter.uiCount > 0;
  }

  vtest::TempDir m_kDir;
  // Stays null when an audio system already existed; otherwise it keeps the one SetUp made alive
  // for the test.
  NiPointer<NiAudioSystem> m_spAudio;
  // The client's sound switch on, as the demo's configuration has it.
  apptest::KeepValue<std::atomic<bool>> m_kKeepSound{ClientSwitches().bSound};
};

TEST_F(ClientSoundTest, AWorldSoundAndAnEffectSoundPlayThroughTheStartedManager) {
  // Opened before Start, because the line about the missing output device is logged during it.
  apptest::ChannelCapture kLog(12);
  ASSERT_TRUE(QdClientSound::Instance().Start());
  ASSERT_TRUE(QdSoundMan::Instance().IsInitialized());
  EXPECT_TRUE(kLog.Contains("[QdSoundMan] sound output: no output device, sounds play silent")) << kLog.Text();
  LoadTable();
  QdClientWorldServices kWorld;
  // The zeros leave volume and distances to the table, so this request carries 0.5 and 100.
  NiPointer<NiAVObject> spNode = kWorld.PlayWorldSound("snd_bell", NiPoint3(1, 2, 3), 0.0f, 0.0f, 0.0f);
  auto* pkPlaced = NiDynamicCast<NiAudioSource>(static_cast<NiAVObject*>(spNode));
  ASSERT_NE(pkPlaced, nullptr);
  EXPECT_EQ(pkPlaced->GetStatus(), NiAudioSource::PLAYING);
  EXPECT_EQ(pkPlaced->GetTranslate(), NiPoint3(1, 2, 3));
  EXPECT_EQ(pkPlaced->GetName(), NiFixedString("snd_bell"));
  NiPointer<NiNode> spOwner = new NiNode;
  // A volume that is not zero wins over the table's 0.5, while the zero distances still give 100.
  EXPECT_TRUE(QdEffectSound::GetCurrent()->PlayAudioSourceByID(0, "snd_bell", 0.25f, 0.0f, 0.0f, spOwner, nullptr, false));
  ASSERT_EQ(spOwner->GetChildCount(), 1u) << "the effect's sound follows its object";
  EXPECT_EQ(NiDynamicCast<NiAudioSource>(spOwner->GetAt(0))->GetStatus(), NiAudioSource::PLAYING);
  const std::vector<QdSoundMan::Request> kRequests = SoundRequestRecorder::Take();
  ASSERT_EQ(kRequests.size(), 2u);
  for (const QdSoundMan::Request& kRequest : kRequests) {
    EXPECT_EQ(kRequest.kind, QdSoundMan::Request::PLAY_ID);
    EXPECT_EQ(kRequest.name, "snd_bell");
    EXPECT_EQ(kRequest.maxDistance, 100.0f) << "the table's distance";
  }
  EXPECT_EQ(kRequests[0].volume, 0.5f) << "the table's volume";
  EXPECT_EQ(kRequests[1].volume, 0.25f);
  EXPECT_FALSE(QdEffectSound::GetCurrent()->PlayAudioSourceByID(0, "snd_none", 0.0f, 0.0f, 0.0f, spOwner, nullptr, false))
      << "an id the table lacks makes no source";
  // Still the one child from the earlier play: the refused id attached nothing.
  EXPECT_EQ(spOwner->GetChildCount(), 1u);
}

// A projectile's sound hangs under its scene and is handed back to it; an
// unknown id starts nothing.
TEST_F(ClientSoundTest, AProjectilesSoundFollowsItsSceneAndIsHandedBack) {
  ASSERT_TRUE(QdClientSound::Instance().Start());
  LoadTable();
  // The seams are global, and the install below overwrites them, so both sets are copied first and
  // put back at the end.
  const ProjectileSeams kKept = ProjectileSeams::Get();
  const SkillAreaSeams kKeptAreas = SkillAreaSeams::Get();
  InstallClientEffectSeams();
  NiPointer<NiNode> spScene = new NiNode;
  // The distances 20 and 40 are passed on purpose to differ from the table's 10 and 100; the
  // request must show 40.
  NiAudioSource* pkSound = ProjectileSeams::Get().playSound("snd_bell", 20.0f, 40.0f, spScene);
  ASSERT_NE(pkSound, nullptr);
  EXPECT_EQ(pkSound->GetParent(), spScene);
  EXPECT_EQ(pkSound->GetStatus(), NiAudioSource::PLAYING);
  const std::vector<QdSoundMan::Request> kRequests = SoundRequestRecorder::Take();
  ASSERT_EQ(kRequests.size(), 1u);
  EXPECT_EQ(kRequests[0].maxDistance, 40.0f) << "the projectile's distances";
  EXPECT_EQ(ProjectileSeams::Get().playSound("snd_none", 0.0f, 0.0f, spScene), nullptr);
  EXPECT_EQ(spScene->GetChildCount(), 1u);
  ProjectileSeams::Get() = kKept;
  SkillAreaSeams::Get() = kKeptAreas;
}

TEST_F(ClientSoundTest, WhenTheOutputDoesNotStartTheGameRunsSilent) {
  // Has to be armed before Start, as it applies to the next start-up.
  SoundDevice::Get().FailNextStartup(true);
  apptest::ChannelCapture kLog(8);
  EXPECT_FALSE(QdClientSound::Instance().Start()) << "the start-up reports it and goes on";
  EXPECT_FALSE(QdSoundMan::Instance().IsInitialized());
  EXPECT_TRUE(kLog.Contains("couldn't initialize audio system(Start-up refused)")) << kLog.Text();
  const vtest::Bytes kWave = vtest::PcmWave(1000);
  vtest::WriteFile(m_kDir / "bell.wav", std::string(kWave.begin(), kWave.end()));
  // The wave really exists, so the null result comes from the manager not being initialized and
  // not from a missing file.
  EXPECT_EQ(QdSoundMan::Instance().PlayAudioSource(0, m_kDir / "bell.wav", 1, 10, 20, nullptr, nullptr, 1), nullptr);
  EXPECT_TRUE(SoundRequestRecorder::Take().empty());
}

// From packed data the music of a folder a pack serves is read whole from
// the pack; a file the pack lacks plays nothing and is logged.
TEST_F(ClientSoundTest, MusicOfAPackedFolderIsReadFromItsPack) {
  apptest::WorkingFolder kFolder;
  // Open packs and the file reader's settings outlast a test, so both are cleared before this one
  // and again at its end.
  Kt::QdDataPackManager::CloseAllPacks();
  QdNiFile::Reset();
  const vtest::Bytes kWave = vtest::PcmWave(1000);
  vtest::WriteFile(kFolder.Above("src/theme.wav"), std::string(kWave.begin(), kWave.end()));
  ASSERT_TRUE(apptest::MakePack(kFolder.Above(""), "src", "BGM.DAT"));
  QdNiFile::SetFileReadMode(0, 0, true);
  // Paths through /BGM/ are now served by the pack, so the file packed from src/theme.wav is asked
  // for as ../BGM/theme.wav.
  QdNiFile::RegisterPackFile("/BGM/", "../BGM.DAT");
  ASSERT_TRUE(QdClientSound::Instance().Start());
  QdSoundMan& kManager = QdSoundMan::Instance();
  EXPECT_TRUE(kManager.PlayBgSoundByPath("../BGM/theme.wav", 1.0f, 0));
  NiAudioSource* pkMusic = SoundTableStage::SourceOf("../BGM/theme.wav");
  ASSERT_NE(pkMusic, nullptr);
  // Not streamed means the music was loaded whole.
  EXPECT_FALSE(pkMusic->GetStreamed());
  EXPECT_EQ(pkMusic->GetStatus(), NiAudioSource::PLAYING);
  apptest::ChannelCapture kLog(8);
  SoundRequestRecorder::Take();
  EXPECT_FALSE(kManager.PlayBgSoundByPath("../BGM/missing.wav", 1.0f, 0));
  EXPECT_TRUE(kLog.Contains("[QdSoundMan] LoadFromPack failed, ../BGM/MISSING.WAV failed")) << kLog.Text();
  EXPECT_TRUE(SoundRequestRecorder::Take().empty()) << "the music stays";
  EXPECT_EQ(pkMusic->GetStatus(), NiAudioSource::PLAYING);
  // The music is stopped before its pack is closed. TearDown calls Stop a second time, so Stop
  // must bear repeating.
  QdClientSound::Instance().Stop();
  QdNiFile::Reset();
  Kt::QdDataPackManager::CloseAllPacks();
}

// The window's activation brings the option volumes back; an inactive
// window is silent.
TEST_F(ClientSoundTest, AnInactiveWindowIsSilentAndTheOptionsVolumesComeBack) {
  ASSERT_TRUE(QdClientSound::Instance().Start());
  QdOption& kOptions = QdOption::Instance();
  const int32_t iKeptBgm = kOptions.GetValue("SOUND", "BGM_VOLUME");
  const int32_t iKeptEffect = kOptions.GetValue("SOUND", "EFFECT_VOLUME");
  // Options hold whole percents, and requests hold fractions: 40 becomes 0.4 and 70 becomes 0.7.
  kOptions.SetValue("SOUND", "BGM_VOLUME", 40, nullptr);
  kOptions.SetValue("SOUND", "EFFECT_VOLUME", 70, nullptr);
  SoundRequestRecorder::Take();
  const struct {
    bool bActive;
    // The inactive case runs first, so the second one shows the volumes coming back from 0.
    float fMusic, fEffects;
  } akCases[] = {{false, 0.0f, 0.0f}, {true, 0.4f, 0.7f}};
  for (const auto& kCase : akCases) {
    QdClientSound::Instance().ApplyActivation(kCase.bActive);
    const std::vector<QdSoundMan::Request> kRequests = SoundRequestRecorder::Take();
    ASSERT_EQ(kRequests.size(), 2u) << kCase.bActive;
    // The order counts: each activation sends the music volume first, then the effects volume.
    EXPECT_EQ(kRequests[0].kind, QdSoundMan::Request::BG_VOLUME);
    EXPECT_FLOAT_EQ(kRequests[0].volume, kCase.fMusic) << kCase.bActive;
    EXPECT_EQ(kRequests[1].kind, QdSoundMan::Request::EFFECT_VOLUME);
    EXPECT_FLOAT_EQ(kRequests[1].volume, kCase.fEffects) << kCase.bActive;
  }
  kOptions.SetValue("SOUND", "BGM_VOLUME", iKeptBgm, nullptr);
  kOptions.SetValue("SOUND", "EFFECT_VOLUME", iKeptEffect, nullptr);
}

// The loader's step reads "sound.xml" from the XML folder, the sound start
// keeps what it read, and the world's reload key reads the file anew.
TEST_F(ClientSoundTest, TheStartUpReadsTheSoundTableAndTheWorldReloadsIt) {
  vtest::TempDir kDir;
  vtest::WriteFile(kDir / "XML/sound.xml", "<SOUND><ITEM ID='bell' VOLUME='0.5,10,100'>Bell.wav</ITEM></SOUND>");
  // Writing this file makes the bin folder, which becomes the working folder with XML beside it.
  vtest::WriteFile(kDir / "bin/keep", "");
  char acPrevious[4096] = {};
  ASSERT_NE(::getcwd(acPrevious, sizeof acPrevious), nullptr);
  ASSERT_EQ(::chdir((kDir / "bin").c_str()), 0);
  QdClientParts::InstallStartUp();
  // The table is read before the sound system starts, so the play below fails if the start drops
  // it.
  EXPECT_TRUE(QdStartUpRegistry::Instance().Run(QdStartUpRegistry::SOUND_TABLE, "QdOskavel::doInitializeWork"));
  EXPECT_TRUE(QdStartUpRegistry::Instance().Run(QdStartUpRegistry::SOUND_SYSTEM, "QdOskavel::doInitScript"));
  std::vector<QdSoundMan::Request> kPlayed = PlayedByID("bell");
  ASSERT_EQ(kPlayed.size(), 1u);
  EXPECT_EQ(kPlayed[0].maxDistance, 100.0f);
  EXPECT_TRUE(Counted("BELL.WAV")) << "its file";

  vtest::WriteFile(kDir / "XML/sound.xml", "<SOUND><ITEM ID='gong'>gong.wav</ITEM></SOUND>");
  QdClientWorldServices().ReloadSoundDefinitions("sound.xml");
  // A reload replaces the table and does not add to it: bell is gone once the file names only
  // gong.
  EXPECT_TRUE(PlayedByID("bell").empty());
  // An item without a VOLUME attribute still plays.
  EXPECT_EQ(PlayedByID("gong").size(), 1u);
  QdStartUpRegistry::Instance().Clear();
  // The old working folder is restored before kDir goes out of scope.
  EXPECT_EQ(::chdir(acPrevious), 0);
}

}  // namespace
