// One-shot sounds: played by ID through the table, one decoded template per
// file cloned for every play, at most seven live instances of a file, owned
// sounds not made out of hearing.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "client/app/QdClientWorkerThread.h"
#include "client/app/tagWorkerJob.h"
#include "client/features/sound/tests/MovieStage.h"
#include "client/features/sound/tests/SoundManFixture.h"
#include "client/features/sound/tests/SoundRequestRecorder.h"
#include "engine/audio/NiAudioListener.h"
#include "engine/scene/NiNode.h"

namespace {

// SetUp leaves the manager started with both volumes at 1 and the requests taken, so each test can
// check the returned source together with the device calls counted by name.
class OneShotSoundTest : public SoundManFixture {
 protected:
  // The distances a play of the file without any takes: those its cached
  // template was loaded with.
  static std::pair<float, float> TemplateRange(const std::string& kPath) {
    // Distances of 0 leave the source with those of the template. This is a real play: it loads a
    // file that is not cached and adds one more live instance of it.
    NiAudioSource* pkSource = Sound().PlayAudioSource(0, kPath, 1.0f, 0.0f, 0.0f, nullptr, nullptr, 1);
    // A failed play returns -1 for both, which cannot be mistaken for a range a test expects.
    std::pair<float, float> kRange(-1.0f, -1.0f);
    if (pkSource != nullptr) pkSource->GetDistanceRange(kRange.first, kRange.second);
    return kRange;
  }
};

// A value of 0 in the call means the table's. In the second case the given minimum of 50 is
// dropped because the maximum is 0, so the range is 100 to 400. In the third, 300 and 100 come in
// the wrong order and are swapped to 100 and 300.
TEST_F(OneShotSoundTest, AnIdPlaysItsFileWithTheTableValuesWhereTheCallGivesNone) {
  const std::string kPath = Wave("step.wav");
  const struct {
    float volume, minDistance, maxDistance;
    float wantVolume, wantMin, wantMax;
  } kCases[] = {
      {0.0f, 0.0f, 0.0f, 0.5f, 100.0f, 400.0f},
      {0.25f, 50.0f, 0.0f, 0.25f, 100.0f, 400.0f},  // one distance of 0 takes both
      {0.25f, 300.0f, 100.0f, 0.25f, 100.0f, 300.0f},
  };
  for (const auto& kCase : kCases) {
    // Reading the table also takes the requests, so the play below is the only one recorded in
    // each pass.
    Table({{"step", 0.5f, 100.0f, 400.0f, kPath}});
    const NiPoint3 kAt(1.0f, 2.0f, 3.0f);
    // "Step" finds the entry "step": the case of an ID does not matter.
    NiAudioSource* pkSource = Sound().PlayAudioSourceByID(QdSoundMan::KIND_3D, "Step", kCase.volume,
                                                          kCase.minDistance, kCase.maxDistance, nullptr, &kAt, 1);
    ASSERT_NE(pkSource, nullptr);
    EXPECT_EQ(pkSource->GetStatus(), NiAudioSource::PLAYING);
    EXPECT_EQ(pkSource->GetTranslate(), kAt);
    float fMin = 0.0f, fMax = 0.0f;
    pkSource->GetDistanceRange(fMin, fMax);
    EXPECT_EQ(fMin, kCase.wantMin);
    EXPECT_EQ(fMax, kCase.wantMax);
    EXPECT_FLOAT_EQ(pkSource->GetGain(), 1.0f) << "a started one-shot plays at the effect volume";
    // The gain is 1 in all three cases, so the volume asked for shows only in the request: 0.5
    // from the table, then 0.25 from the call.
    const std::vector<QdSoundMan::Request> kRequests = SoundRequestRecorder::Take();
    ASSERT_EQ(kRequests.size(), 1u);
    EXPECT_EQ(kRequests[0].volume, kCase.wantVolume);
  }
  // The backend keeps its calls for the whole test, so this is one start for each of the three
  // cases.
  EXPECT_EQ(Count("AIL_start_sample"), 3);
}

TEST_F(OneShotSoundTest, AnUnknownIdAndAPlayBeforeStartPlayNothing) {
  Table({{"step", 0.5f, 100.0f, 400.0f, Wave("step.wav")}});
  EXPECT_EQ(Sound().PlayAudioSourceByID(0, "nothing", 0, 0, 0, nullptr, nullptr, 1), nullptr);
  EXPECT_EQ(Sound().PlayAudioSource(0, dir / "missing.wav", 1, 10, 20, nullptr, nullptr, 1), nullptr);
  EXPECT_EQ(Count("AIL_start_sample"), 0);
  // The same path failed just above. Now that the file exists the play has to succeed, which it
  // would not if the failure had been cached.
  Wave("missing.wav");
  EXPECT_NE(Sound().PlayAudioSource(0, dir / "missing.wav", 1, 10, 20, nullptr, nullptr, 1), nullptr)
      << "a file that does not load is tried again next time";
  // After the release even an ID the table had plays nothing, and the count stays at the single
  // start of missing.wav.
  Sound().Release();
  EXPECT_EQ(Sound().PlayAudioSourceByID(0, "step", 0, 0, 0, nullptr, nullptr, 1), nullptr);
  EXPECT_EQ(Count("AIL_start_sample"), 1);
}

TEST_F(OneShotSoundTest, TheEighthLivePlayOfAFileStopsTheOldestAndFinishedOnesAreDropped) {
  // The wave lasts 500 ms, so the step of 600 ms below takes every instance past its end.
  const std::string kPath = Wave("hit.wav", 500);
  Table({{"hit", 1.0f, 10.0f, 20.0f, kPath}});
  std::vector<NiPointer<NiAudioSource>> kPlayed;
  // The smart pointers keep the sources alive after the manager drops them, so their status can
  // still be read. The eighth play, at i = 7, finds seven live instances and stops the first.
  for (int i = 0; i < 8; ++i) kPlayed.push_back(Sound().PlayAudioSourceByID(0, "hit", 0, 0, 0, nullptr, nullptr, 1));
  EXPECT_EQ(std::count_if(kPlayed.begin(), kPlayed.end(),
                          [](const NiPointer<NiAudioSource>& spSource) { return Sound().IsLivePlaying(spSource); }),
            7);
  EXPECT_NE(kPlayed[0]->GetStatus(), NiAudioSource::PLAYING);
  EXPECT_EQ(kPlayed[1]->GetStatus(), NiAudioSource::PLAYING);
  EXPECT_EQ(Count("AIL_stop_sample"), 1) << "the oldest";
  // The device's clock stands still until it is moved here, so none of the eight plays could
  // finish earlier.
  SoundDevice::Get().AdvanceMs(600);
  ASSERT_NE(Sound().PlayAudioSourceByID(0, "hit", 0, 0, 0, nullptr, nullptr, 1), nullptr);
  // One stop for the oldest at the eighth play, then seven for the finished instances when the
  // ninth play clears them: 8.
  EXPECT_EQ(Count("AIL_stop_sample"), 8) << "the seven finished instances are stopped and gone";
}

// An interface sound (kind 1) is decoded once too; only music streams.
TEST_F(OneShotSoundTest, AnInterfaceSoundIsDecodedOnceForEveryPlay) {
  const std::string kPath = Wave("click.wav");
  for (int i = 0; i < 2; ++i) {
    NiAudioSource* pkClick = Sound().PlayAudioSource(QdSoundMan::KIND_2D, kPath, 0, 80, 180, nullptr, nullptr, 1);
    ASSERT_NE(pkClick, nullptr);
    EXPECT_FALSE(pkClick->GetStreamed());
  }
  EXPECT_EQ(Count("AIL_open_stream"), 0);
  // Each started sample records the decoded data it was given; the same pointer twice means that
  // the second play decoded nothing.
  const std::vector<const SoundPcm*> kDecoded = Decoded();
  ASSERT_EQ(kDecoded.size(), 2u);
  EXPECT_EQ(kDecoded[0], kDecoded[1]);
}

TEST_F(OneShotSoundTest, TwoIdsOfOneFileShareOneDecodedTemplateAndOneLiveList) {
  const std::string kPath = Wave("coin.wav");
  Table({{"coin_a", 1.0f, 10.0f, 20.0f, kPath}, {"coin_b", 1.0f, 10.0f, 20.0f, kPath}});
  NiPointer<NiAudioSource> kFirstA = Sound().PlayAudioSourceByID(0, "coin_a", 0, 0, 0, nullptr, nullptr, 1);
  NiPointer<NiAudioSource> kFirstB = Sound().PlayAudioSourceByID(0, "coin_b", 0, 0, 0, nullptr, nullptr, 1);
  ASSERT_NE(kFirstA, nullptr);
  ASSERT_NE(kFirstB, nullptr);
  const std::vector<const SoundPcm*> kDecoded = Decoded();
  ASSERT_EQ(kDecoded.size(), 2u);
  EXPECT_NE(kDecoded[0], nullptr);
  EXPECT_EQ(kDecoded[0], kDecoded[1]) << "one decode";
  // One list: the eighth play of either ID stops the oldest of both.
  std::vector<NiPointer<NiAudioSource>> kMore;
  // With the two plays above this makes eight of one file. Lists kept by ID would hold four each
  // and stop nothing.
  for (int i = 0; i < 6; ++i) kMore.push_back(Sound().PlayAudioSourceByID(0, i % 2 ? "coin_a" : "coin_b", 0, 0, 0,
                                                                          nullptr, nullptr, 1));
  EXPECT_FALSE(Sound().IsLivePlaying(kFirstA)) << "the oldest of the shared list";
  EXPECT_TRUE(Sound().IsLivePlaying(kFirstB));
  // Naming one ID is enough to stop the instances played through the other, since both lead to the
  // same file.
  Sound().UnloadAudioSourceByID("coin_a");
  EXPECT_FALSE(Sound().IsLivePlaying(kFirstB)) << "every instance of the file is stopped";
  for (const NiPointer<NiAudioSource>& spMore : kMore) EXPECT_NE(spMore->GetStatus(), NiAudioSource::PLAYING);
  // The template had the table's range of 10 to 20. Only a new load can give it 30 and 40, so this
  // shows that the unload dropped it.
  ASSERT_NE(Sound().PlayAudioSource(0, kPath, 1.0f, 30.0f, 40.0f, nullptr, nullptr, 1), nullptr);
  EXPECT_EQ(TemplateRange(kPath), std::make_pair(30.0f, 40.0f)) << "loaded again, with the new play's range";
}

// The owner stands 1000 from the listener. A maximum distance of 300 reaches 3 * 300 = 900, so no
// source is made; 400 reaches 1200, so one is.
TEST_F(OneShotSoundTest, AnOwnersSoundIsMadeOnlyWithinThreeTimesItsRangeAndFollowsIt) {
  Table({{"growl", 1.0f, 10.0f, 20.0f, Wave("growl.wav")}});
  NiPointer<NiNode> spOwner = new NiNode;
  spOwner->SetTranslate(NiPoint3(1000.0f, 0.0f, 0.0f));
  // The update carries the translation into the node's world position.
  spOwner->Update(0.0f);
  // The distances of this test hold only while the listener is at the origin.
  ASSERT_EQ(NiAudioSystem::GetAudioSystem()->GetListener()->GetWorldTranslate(), NiPoint3::ZERO);
  EXPECT_EQ(Sound().PlayAudioSourceByID(0, "growl", 1, 100, 300, spOwner, nullptr, 1), nullptr);
  NiAudioSource* pkSource = Sound().PlayAudioSourceByID(0, "growl", 1, 100, 400, spOwner, nullptr, 1);
  ASSERT_NE(pkSource, nullptr);
  // As a child of the owner's node the source moves along with it.
  EXPECT_EQ(pkSource->GetParent(), spOwner);
}

TEST_F(OneShotSoundTest, StoppingAnIdStopsEveryInstanceOfItsFile) {
  const std::string kPath = Wave("bell.wav");
  Table({{"bell", 1.0f, 10.0f, 20.0f, kPath}});
  // Both pointers are kept so that the status can be read after the stop.
  NiPointer<NiAudioSource> spFirst = Sound().PlayAudioSourceByID(0, "bell", 0, 0, 0, nullptr, nullptr, 0);
  NiPointer<NiAudioSource> spSecond = Sound().PlayAudioSourceByID(0, "bell", 0, 0, 0, nullptr, nullptr, 0);
  Sound().StopAudioSourceByID("BELL");
  EXPECT_NE(spFirst->GetStatus(), NiAudioSource::PLAYING);
  EXPECT_NE(spSecond->GetStatus(), NiAudioSource::PLAYING);
  EXPECT_FALSE(Sound().IsLivePlaying(spFirst));
  EXPECT_FALSE(Sound().IsLivePlaying(spSecond));
}

// The debug reload reads the table anew and forgets every cached and live
// sound; the next play loads its file again.
TEST_F(OneShotSoundTest, AReloadForgetsTheCachedAndLiveSounds) {
  char acPrevious[4096] = {};
  ASSERT_NE(::getcwd(acPrevious, sizeof acPrevious), nullptr);
  const std::string kPath = Wave("step.wav");
  // An item without a VOLUME gets the distances 250 and 300, which the template is expected to
  // show below.
  vtest::WriteFile(dir / "XML/sound.xml", "<SOUND><ITEM ID='step'>" + kPath + "</ITEM></SOUND>");
  vtest::WriteFile(dir / "bin/keep", "");
  // The table is found relative to the working folder, and the reload looks for it again. The test
  // therefore stays in "bin" to its end, where Table() would go back at once.
  ASSERT_EQ(::chdir((dir / "bin").c_str()), 0);
  ASSERT_TRUE(Sound().ParseXml("sound.xml"));
  NiPointer<NiAudioSource> spStep = Sound().PlayAudioSourceByID(0, "step", 0, 0, 0, nullptr, nullptr, 0);
  ASSERT_NE(spStep, nullptr);
  ASSERT_TRUE(Sound().IsLivePlaying(spStep));
  EXPECT_EQ(TemplateRange(kPath), std::make_pair(250.0f, 300.0f)) << "the table's";
  Sound().ReloadSoundTable();
  EXPECT_FALSE(Sound().IsLivePlaying(spStep)) << "forgotten";
  EXPECT_NE(Sound().PlayAudioSource(0, kPath, 1.0f, 30.0f, 40.0f, nullptr, nullptr, 1), nullptr);
  // A template that had outlived the reload would still answer 250 and 300.
  EXPECT_EQ(TemplateRange(kPath), std::make_pair(30.0f, 40.0f)) << "the file loaded again, with the new play's range";
  EXPECT_NE(Sound().PlayAudioSourceByID(0, "step", 0, 0, 0, nullptr, nullptr, 1), nullptr) << "the table read anew";
  EXPECT_EQ(::chdir(acPrevious), 0);
}

// The load group takes the manager as the worker of a job; running it
// plays, stops and asks nothing.
TEST_F(OneShotSoundTest, ALoadJobWhoseWorkerIsTheManagerRunsAndLeavesTheSoundsAlone) {
  QdClientWorkerThread kGroup(QdClientWorkerThread::LOAD);
  ASSERT_TRUE(kGroup.Start(1, -1));
  kGroup.WaitUntilRunning();
  // Starting the manager has already made device calls, so the number is compared with this one
  // and not with 0.
  const size_t uiCallsBefore = backend.GetCalls().size();
  tagWorkerJob kJob;
  kJob.kPath = "sound/hit.wav";
  EXPECT_TRUE(kGroup.DoLoadResource(&Sound(), kJob, 0));
  // Waits until no job is queued or in progress, for at most 6000 * 10 ms, a minute, so a stuck
  // job fails the test instead of hanging it here.
  for (int i = 0; i < 6000 && (kGroup.WorksWaiting() > 0 || kGroup.WorksInProgress() > 0); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(kGroup.WorksWaiting(), 0u) << "the job was taken";
  kGroup.SetStop(true);
  // The calls are counted only after the worker has ended, so one made late by the job would still
  // be seen.
  kGroup.Join();
  EXPECT_EQ(backend.GetCalls().size(), uiCallsBefore);
  EXPECT_TRUE(SoundRequestRecorder::Take().empty());
}

}  // namespace

namespace {

// Needs an audio system that is a NiMilesAudioSystem, since the window handle is asked of that
// class.
void* AudioWindow() {
  return NiDynamicCast<NiMilesAudioSystem>(NiAudioSystem::GetAudioSystem())->GetWindowHandle();
}

}  // namespace

// The audio output is started over the application's window: none without
// an application, and none kept when the output cannot start.
TEST_F(OneShotSoundTest, TheOutputStartsOverTheApplicationsWindow) {
  EXPECT_EQ(AudioWindow(), nullptr) << "no application";
  // The output is already running without a window. It has to be released so that the next
  // Initialize starts it again, now with the stage's application in place.
  Sound().Release();
  vtest::TempDir kDir;
  MovieStage kStage(kDir.Path());
  ASSERT_TRUE(Sound().Initialize());
  const HWND hMain = NiApplication::ms_pkApplication->GetWindowReference();
  ASSERT_NE(hMain, nullptr);
  EXPECT_EQ(AudioWindow(), hMain) << "windowed: the render window, the main window here";
  Sound().Release();
  EXPECT_EQ(AudioWindow(), nullptr);
  // Makes the next start of the output fail, to show that the window set for it is not left
  // behind.
  SoundDevice::Get().FailNextStartup(true);
  EXPECT_FALSE(Sound().Initialize());
  EXPECT_EQ(AudioWindow(), nullptr) << "cleared when the output fails";
  SoundDevice::Get().FailNextStartup(false);
}
