/*
 * Runs the Miles system, sources and listener against a simulated sound device and checks what
 * reaches it through the calls a recording backend keeps. Sound bytes come from a caller's buffer
 * or a file, become data in device memory, and are played by a voice that exists only while the
 * source plays. Settings are stored in the source and handed to the voice; while there is one, the
 * getters read from it instead. Tests move the device clock by hand and use the live allocation
 * count to find leaks. The backend must be attached before the system starts and stay until the
 * system is gone.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/audio/NiMilesAudioSystem.h"
#include "engine/audio/NiMilesListener.h"
#include "engine/audio/NiMilesSource.h"
#include "engine/scene/NiCloneContext.h"
#include "engine/system/NiDebugOutput.h"
#include "platform/sound/RecordingSoundBackend.h"
#include "platform/sound/SoundDevice.h"
#include "testing/Fixture.h"
#include "testing/TempDir.h"

namespace {


class NiMilesSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The device is one shared object. It is reset and given this test's backend before Startup,
    // so that calls made while starting are recorded too.
    SoundDevice::Get().Reset();
    SoundDevice::Get().SetBackend(&backend);
    system = new NiMilesAudioSystem();
    ASSERT_TRUE(system->Startup("redist"));
  }
  void TearDown() override {
    // Sources held by the test body are gone by now. The system goes next, so that the count below
    // includes whatever its destruction frees.
    system = nullptr;
    EXPECT_EQ(SoundDevice::Get().GetForeignFreeCount(), 0u);
    // The backend is a member of the fixture and the device outlives it, so the device must let go
    // of it here.
    SoundDevice::Get().SetBackend(nullptr);
  }
  // The downcast relies on this system creating only Miles sources.
  NiPointer<NiMilesSource> NewSource(int type) { return static_cast<NiMilesSource*>(system->CreateSource(type)); }

  // Declared before the system, so it is destroyed after it and can still take calls if a test
  // ends early.
  RecordingSoundBackend backend;
  NiPointer<NiMilesAudioSystem> system;
};

TEST_F(NiMilesSourceTest, PositionAndVelocityReachTheDeviceMirrored) {
  ASSERT_TRUE(system->SetUnitsPerMeter(39.37f));
  // The device wants meters per unit, the reciprocal of what the engine stores.
  EXPECT_EQ(backend.FindLast("AIL_set_3D_distance_factor")->values[0], 1.0f / 39.37f);
  vtest::Bytes wave = vtest::PcmWave(1000);
  NiPointer<NiMilesSource> source = NewSource(NiAudioSource::TYPE_3D);
  source->SetFilename("step.wav");
  ASSERT_TRUE(source->LoadFromMemory(wave.data(), static_cast<uint32_t>(wave.size())));
  source->SetTranslate(NiPoint3(1.0f, 2.0f, 3.0f));
  // 39370 units a second at 39.37 units per meter are 1000 meters a second. The device counts in
  // meters per millisecond, so it is expected to receive 1.0.
  source->SetVelocity(39370.0f, 0.0f, 0.0f);
  // The qualified name picks the scene object's update rather than the source's own. It brings the
  // world position up to date before Play hands it to the device.
  source->NiAVObject::Update(0.0f);
  ASSERT_TRUE(source->Play());
  const SoundCall* position = backend.FindLast("AIL_set_sample_3D_position");
  ASSERT_NE(position, nullptr);
  EXPECT_EQ(position->values, (std::vector<float>{1.0f, 2.0f, -3.0f}));
  const SoundCall* velocity = backend.FindLast("AIL_set_sample_3D_velocity_vector");
  ASSERT_NE(velocity, nullptr);
  EXPECT_FLOAT_EQ(velocity->values[0], 1.0f);
  EXPECT_EQ(velocity->values[1], 0.0f);
  // Reading back from the voice mirrors z a second time, so the caller gets the original sign.
  EXPECT_EQ(source->GetPosition(), NiPoint3(1.0f, 2.0f, 3.0f));
}

TEST_F(NiMilesSourceTest, CallerBufferIsCopiedNotAdopted) {
  vtest::Bytes wave = vtest::PcmWave(100);
  {
    NiPointer<NiMilesSource> source = NewSource(NiAudioSource::TYPE_AMBIENT);
    ASSERT_TRUE(source->LoadFromMemory(wave.data(), static_cast<uint32_t>(wave.size())));
    // The source keeps its own block, so the caller may free or reuse the buffer after loading.
    EXPECT_NE(source->GetSoundData(), static_cast<const void*>(wave.data()));
    EXPECT_TRUE(source->Unload());
  }
  EXPECT_EQ(SoundDevice::Get().GetLiveAllocationCount(), 0u);
}

// Device memory can run out for the copy of the caller's bytes or for the
// decoded data: the load fails and leaves the source empty.
TEST_F(NiMilesSourceTest, DeviceMemoryRunningOutFailsTheLoad) {
  vtest::Bytes wave = vtest::PcmWave(100);
  NiPointer<NiMilesSource> source = NewSource(NiAudioSource::TYPE_3D);
  // With 0 the very first allocation fails; with 1 the copy succeeds and the decoded data fails.
  // In the second case the copy already made must be released, or the live count would be 1.
  for (uint32_t uiSuccesses : {0u, 1u}) {
    SoundDevice::Get().FailAllocationAfter(uiSuccesses);
    EXPECT_FALSE(source->LoadFromMemory(wave.data(), static_cast<uint32_t>(wave.size()))) << uiSuccesses;
    EXPECT_FALSE(source->IsLoaded());
    EXPECT_EQ(source->GetSoundData(), nullptr);
    EXPECT_EQ(SoundDevice::Get().GetLiveAllocationCount(), 0u);
  }
  // A failed load leaves the source usable: the same call works once memory is available.
  EXPECT_TRUE(source->LoadFromMemory(wave.data(), static_cast<uint32_t>(wave.size())));
}

// The device reads an ADPCM image as far as its RIFF header says. Bytes
// from the caller are read as a file's are, within their own size, even
// when the header claims more: both load, and nothing is read past them.
TEST_F(NiMilesSourceTest, AdpcmImagesAreReadNoFurtherThanTheBytesGiven) {
  const vtest::Bytes kAdpcm = vtest::Fixture("engine/audio/tests/data/adpcm_mono.hex");
  NiPointer<NiMilesSource> source = NewSource(NiAudioSource::TYPE_AMBIENT);
  ASSERT_TRUE(source->LoadFromMemory(kAdpcm.data(), static_cast<uint32_t>(kAdpcm.size())));
  EXPECT_TRUE(source->Unload());
  // Held in a block of exactly its size, so a read past it is seen.
  const vtest::Bytes kFixture = vtest::Fixture("engine/audio/tests/data/adpcm_riff_overstated.hex");
  const vtest::Bytes kOverstated(kFixture.begin(), kFixture.end());
  // Equal sizes confirm that the second image has no extra bytes behind its larger claim.
  ASSERT_EQ(kOverstated.size(), kAdpcm.size());
  EXPECT_TRUE(source->LoadFromMemory(kOverstated.data(), static_cast<uint32_t>(kOverstated.size())));
  EXPECT_TRUE(source->Unload());
  // The same bytes are loaded once more through a file, which takes the other loading path.
  vtest::TempDir adpcmFolder;
  const std::string kPath = adpcmFolder / "overstated.wav";
  vtest::WriteFile(kPath, std::string(kOverstated.begin(), kOverstated.end()));
  source->SetFilename(kPath.c_str());
  EXPECT_TRUE(source->Load());
  EXPECT_TRUE(source->Unload());
  EXPECT_EQ(SoundDevice::Get().GetLiveAllocationCount(), 0u);
}

TEST_F(NiMilesSourceTest, OneShotPlaysToItsEnd) {
  vtest::Bytes wave = vtest::PcmWave(500);
  NiPointer<NiMilesSource> source = NewSource(NiAudioSource::TYPE_AMBIENT);
  ASSERT_TRUE(source->LoadFromMemory(wave.data(), static_cast<uint32_t>(wave.size())));
  EXPECT_EQ(source->GetStatus(), NiAudioSource::NOT_SET);
  ASSERT_TRUE(source->Play());
  EXPECT_EQ(source->GetStatus(), NiAudioSource::PLAYING);
  // 500 frames at 1000 a second last 500 ms, so 600 ms is past the end. The update that follows is
  // where the source notices this and gives up its voice.
  SoundDevice::Get().AdvanceMs(600);
  source->Update(0.6f);
  // The voice is gone; the source remembers it finished.
  EXPECT_EQ(source->GetStatus(), NiAudioSource::DONE);
  EXPECT_EQ(system->GetActiveVoiceCount(), 0);
}

TEST_F(NiMilesSourceTest, SharedSourcesShareDataAndTheLastFreesIt) {
  vtest::TempDir dir;
  vtest::Bytes wave = vtest::PcmWave(10);
  std::string path = dir / "hit.wav";
  vtest::WriteFile(path, std::string(wave.begin(), wave.end()));
  NiPointer<NiMilesSource> first = NewSource(NiAudioSource::TYPE_3D);
  NiPointer<NiMilesSource> second = NewSource(NiAudioSource::TYPE_3D);
  first->SetFilename(path.c_str());
  second->SetFilename(path.c_str());
  ASSERT_TRUE(first->Load());
  ASSERT_TRUE(second->Load());
  // Neither source asked for sharing, so it is on by default, and the second Load finds the first
  // one's data by path.
  EXPECT_EQ(first->GetSoundData(), second->GetSoundData());
  EXPECT_TRUE(first->Unload());
  // One block remains for the source that is still loaded. It also shows that no separate copy of
  // the file is kept beside the sound data.
  EXPECT_EQ(SoundDevice::Get().GetLiveAllocationCount(), 1u);
  EXPECT_TRUE(second->Unload());
  EXPECT_EQ(SoundDevice::Get().GetLiveAllocationCount(), 0u);
}

// A clone of a loaded source plays the same decoded data; the data lives
// until its last user unloads.
TEST_F(NiMilesSourceTest, AClonePlaysTheDataOfItsTemplate) {
  vtest::TempDir dir;
  vtest::Bytes wave = vtest::PcmWave(10);
  std::string path = dir / "hit.wav";
  vtest::WriteFile(path, std::string(wave.begin(), wave.end()));
  NiPointer<NiMilesSource> original = NewSource(NiAudioSource::TYPE_3D);
  original->SetFilename(path.c_str());
  ASSERT_TRUE(original->Load());
  NiPointer<NiMilesSource> clone = NiDynamicCast<NiMilesSource>(original->Clone());
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(clone->GetSoundData(), original->GetSoundData());
  // The clone never calls Load itself; it takes over the loaded state along with the data.
  ASSERT_TRUE(clone->Play());
  EXPECT_EQ(clone->GetStatus(), NiAudioSource::PLAYING);
  // Dropping the original while the clone is playing must not free the data under the voice.
  original = nullptr;
  EXPECT_EQ(SoundDevice::Get().GetLiveAllocationCount(), 1u);
  // Releasing the last user frees the data without an explicit Stop or Unload, even though its
  // voice was playing.
  clone = nullptr;
  EXPECT_EQ(SoundDevice::Get().GetLiveAllocationCount(), 0u);
}

// A path without a size (a folder) and a compressed file that does not
// decode both fail to load, and leave nothing behind.
TEST_F(NiMilesSourceTest, AFileWithoutASizeOrThatDoesNotDecodeDoesNotLoad) {
  vtest::TempDir dir;
  // Writing a file inside it creates the "sounds" folder, whose path is then used as if it were a
  // sound file.
  vtest::WriteFile(dir / "sounds/inner.wav", "x");
  // Begins like the tag at the front of many MP3 files, but no audio frames follow.
  vtest::WriteFile(dir / "noise.mp3", "ID3 these bytes are no sound");
  for (const char* pcPath : {"sounds", "noise.mp3"}) {
    NiPointer<NiMilesSource> source = NewSource(NiAudioSource::TYPE_3D);
    source->SetFilename((dir / pcPath).c_str());
    EXPECT_FALSE(source->Load()) << pcPath;
    EXPECT_FALSE(source->IsLoaded()) << pcPath;
    EXPECT_EQ(SoundDevice::Get().GetLiveAllocationCount(), 0u) << pcPath;
  }
}

// Namespace scope again because the callback cannot capture; the test clears it before use.
std::string g_kMilesMessages;
void RecordMilesMessage(const char* pcText) { g_kMilesMessages += pcText; }

// Refused loads are told through the engine's debug output, callback included.
TEST_F(NiMilesSourceTest, RefusedLoadsReachTheMessageCallback) {
  g_kMilesMessages.clear();
  NiSetMessageCallback(&RecordMilesMessage);
  NiPointer<NiMilesSource> source = NewSource(NiAudioSource::TYPE_3D);
  EXPECT_FALSE(source->Load());
  EXPECT_FALSE(source->LoadFromMemory(nullptr, 0));
  // Sets only the flag, with no data behind it. The source still has no file name, so the third
  // message shows that the loaded check comes before the file name check.
  source->SetLoaded(true);
  EXPECT_FALSE(source->Load());
  // Refused for the flag alone; the single byte is never judged as sound data.
  EXPECT_FALSE(source->LoadFromMemory("x", 1));
  // Takes the flag back before the source is destroyed, since there is no data for it to describe.
  source->SetLoaded(false);
  NiSetMessageCallback(nullptr);
  EXPECT_EQ(g_kMilesMessages, "Invalid filename\nSound Data is Invalid\nData already loaded\nData already loaded\n");
}

TEST_F(NiMilesSourceTest, OnlyAmbientSourcesStream) {
  NiPointer<NiMilesSource> positioned = NewSource(NiAudioSource::TYPE_3D);
  // A 3D source ignores the request and keeps sharing its data.
  positioned->SetStreamed(true);
  EXPECT_FALSE(positioned->GetStreamed());
  EXPECT_TRUE(positioned->GetShared());
  NiPointer<NiMilesSource> ambient = NewSource(NiAudioSource::TYPE_AMBIENT);
  ambient->SetStreamed(true);
  EXPECT_TRUE(ambient->GetStreamed());
  // Turning streaming on also turns sharing off, as a streamed source has no decoded block that
  // others could use.
  EXPECT_FALSE(ambient->GetShared());
  ambient->SetFilename("missing.wav");
  // Loading a streamed source does not open the file, so a missing one goes unnoticed until Play
  // tries to start it.
  EXPECT_TRUE(ambient->Load());
  EXPECT_FALSE(ambient->Play());
}

TEST_F(NiMilesSourceTest, ListenerGoesToTheDeviceMirrored) {
  NiAudioListener* listener = system->GetListener();
  listener->SetTranslate(NiPoint3(4.0f, 5.0f, 6.0f));
  // The listener reports its world position, which has to be recomputed after the move before the
  // system sends it on.
  listener->NiAVObject::Update(0.0f);
  system->Update(0.0f, true);
  const SoundCall* position = backend.FindLast("AIL_set_listener_3D_position");
  ASSERT_NE(position, nullptr);
  EXPECT_EQ(position->values, (std::vector<float>{4.0f, 5.0f, -6.0f}));
  EXPECT_EQ(listener->GetPosition(), NiPoint3(4.0f, 5.0f, 6.0f));
  const SoundCall* orientation = backend.FindLast("AIL_set_listener_3D_orientation");
  ASSERT_NE(orientation, nullptr);
  // Direction comes first and up second, three values each. Mirroring turns their zero z into
  // -0.0, which compares equal to 0.0.
  EXPECT_EQ(orientation->values, (std::vector<float>{1.0f, 0.0f, -0.0f, 0.0f, 1.0f, -0.0f}));
}

TEST_F(NiMilesSourceTest, PlayTimePositionLoopsAndPropertiesReachTheVoice) {
  vtest::Bytes wave = vtest::PcmWave(2000);
  NiPointer<NiMilesSource> source = NewSource(NiAudioSource::TYPE_AMBIENT);
  source->SetFilename("hum.wav");
  float cutoff = 800.0f;
  // A voice property needs a voice to hold it, so the call is refused until the source plays.
  EXPECT_FALSE(source->SetVoiceProperty("LowPass Cutoff", &cutoff));
  ASSERT_TRUE(source->LoadFromMemory(wave.data(), static_cast<uint32_t>(wave.size())));
  float length = 0.0f;
  ASSERT_TRUE(source->GetPlayLength(length));
  EXPECT_FLOAT_EQ(length, 2.0f);

  // Without a voice the time is kept for the next start.
  EXPECT_FALSE(source->SetPlayTime(0.5f));
  ASSERT_TRUE(source->Play());
  EXPECT_EQ(backend.FindLast("AIL_set_sample_ms_position")->values[0], 500.0f);
  EXPECT_FLOAT_EQ(source->GetPlayTime(), 0.5f);
  SoundDevice::Get().AdvanceMs(300);
  EXPECT_FLOAT_EQ(source->GetPlayTime(), 0.8f);

  // 16-bit mono at 1000 frames a second: 200 bytes are 100 ms.
  EXPECT_TRUE(source->SetPlayPosition(200));
  EXPECT_EQ(source->GetPlayPosition(), 200);
  EXPECT_FLOAT_EQ(source->GetPlayTime(), 0.1f);

  // With a voice playing, the new count is sent to the device at once.
  source->SetLoopCount(3);
  EXPECT_EQ(backend.FindLast("AIL_set_sample_loop_count")->values[0], 3.0f);
  EXPECT_EQ(source->GetLoopCount(), 3);

  EXPECT_TRUE(source->SetVoiceProperty("LowPass Cutoff", &cutoff));
  float read = 0.0f;
  EXPECT_TRUE(source->GetVoiceProperty("LowPass Cutoff", &read));
  EXPECT_EQ(read, 800.0f);

  float level = 0.5f;
  // This belongs to the system's output as a whole, so it does not depend on any source's voice.
  EXPECT_TRUE(system->SetOutputFilterProperty("Room", &level));
  float back = 0.0f;
  EXPECT_TRUE(system->GetOutputFilterProperty("Room", &back));
  EXPECT_EQ(back, 0.5f);
  ASSERT_TRUE(source->Stop());
  // Stop took the voice away, so the call reports false again and the position reads as 0.
  EXPECT_FALSE(source->SetPlayTime(0.0f));
  EXPECT_EQ(source->GetPlayPosition(), 0);
}

TEST_F(NiMilesSourceTest, LoopCountWaitsForAPlayingVoice) {
  NiPointer<NiMilesSource> source = NewSource(NiAudioSource::TYPE_AMBIENT);
  source->SetLoopCount(4);
  // No voice exists, so the device hears nothing; the count is only stored in the source.
  EXPECT_EQ(backend.FindLast("AIL_set_sample_loop_count"), nullptr);
  EXPECT_EQ(source->GetLoopCount(), 4);
}

TEST_F(NiMilesSourceTest, GettersReadTheVoiceWhileThereIsOne) {
  vtest::Bytes wave = vtest::PcmWave(1000);
  NiPointer<NiMilesSource> source = NewSource(NiAudioSource::TYPE_3D);
  source->SetFilename("bell.wav");
  ASSERT_TRUE(source->LoadFromMemory(wave.data(), static_cast<uint32_t>(wave.size())));
  // Chosen above the device's limit of 1, so that a stored gain and one read from the voice can be
  // told apart.
  source->SetGain(1.5f);
  source->SetPlaybackRate(22050);
  source->SetDirectional(true);
  source->SetCone(30.0f, 90.0f, 0.25f);
  source->SetDistanceRange(2.0f, 50.0f);
  // Without a voice: the stored values.
  EXPECT_EQ(source->GetGain(), 1.5f);
  ASSERT_TRUE(source->Play());
  // The device holds the gain clamped to 1.
  EXPECT_EQ(source->GetGain(), 1.0f);
  EXPECT_EQ(source->GetPlaybackRate(), 22050);
  float inner = 0, outer = 0, outerGain = 0, nearest = 0, farthest = 0;
  source->GetCone(inner, outer, outerGain);
  EXPECT_EQ(outer, 90.0f);
  source->GetDistanceRange(nearest, farthest);
  EXPECT_EQ(nearest, 2.0f);
  EXPECT_EQ(farthest, 50.0f);
  ASSERT_TRUE(source->Stop());
  // The clamp happened only in the device; the stored gain is still the one that was set.
  EXPECT_EQ(source->GetGain(), 1.5f);
}

// Reverb, occlusion, obstruction, orientation and velocity come from a
// playing 3D voice (z mirrored back, velocity per metre back to units);
// without one the stored values, zero velocity and untouched orientation.
TEST_F(NiMilesSourceTest, SpatialGettersReadThe3DVoice) {
  ASSERT_TRUE(system->SetUnitsPerMeter(39.37f));
  vtest::Bytes wave = vtest::PcmWave(1000);
  NiPointer<NiMilesSource> source = NewSource(NiAudioSource::TYPE_3D);
  source->SetFilename("wind.wav");
  ASSERT_TRUE(source->LoadFromMemory(wave.data(), static_cast<uint32_t>(wave.size())));
  source->SetReverbLevel(0.5f);
  source->SetOcclusion(0.25f);
  source->SetObstruction(0.75f);
  // On the device these are 1.0 and -2.0 meters per millisecond. Reading back must undo both the
  // scaling and the mirrored z.
  source->SetVelocity(39370.0f, 0.0f, 78740.0f);
  source->SetDirectional(true);
  source->SetDirection(NiPoint3(0.0f, 0.0f, 1.0f));
  // Values that no orientation would have, so an untouched output is easy to recognise.
  NiPoint3 face(9.0f, 9.0f, 9.0f), up(9.0f, 9.0f, 9.0f);
  // These start at one because, unlike the orientation, the velocity is written without a voice
  // too, as zero.
  float x = 1, y = 1, z = 1;
  source->GetOrientation(face, up);
  EXPECT_EQ(face, NiPoint3(9.0f, 9.0f, 9.0f));
  source->GetVelocity(x, y, z);
  EXPECT_EQ(NiPoint3(x, y, z), NiPoint3::ZERO);
  EXPECT_EQ(source->GetReverbLevel(), 0.5f);

  source->NiAVObject::Update(0.0f);
  ASSERT_TRUE(source->Play());
  // Values the device now holds win over the stored ones.
  AIL_set_sample_occlusion(reinterpret_cast<HSAMPLE>(backend.FindLast("AIL_start_sample")->handle), 0.125f);
  EXPECT_EQ(source->GetReverbLevel(), 0.5f);
  EXPECT_EQ(source->GetOcclusion(), 0.125f);
  EXPECT_EQ(source->GetObstruction(), 0.75f);
  source->GetOrientation(face, up);
  EXPECT_EQ(face, NiPoint3(0.0f, 0.0f, 1.0f));
  EXPECT_EQ(up, NiPoint3(0.0f, 1.0f, 0.0f));
  source->GetVelocity(x, y, z);
  EXPECT_FLOAT_EQ(x, 39370.0f);
  EXPECT_FLOAT_EQ(z, 78740.0f);
}

// Equal settings are not enough: two sources are equal only over the same
// sound data.
TEST_F(NiMilesSourceTest, EqualSourcesShareTheirSoundData) {
  vtest::Bytes wave = vtest::PcmWave(100);
  NiPointer<NiMilesSource> first = NewSource(NiAudioSource::TYPE_AMBIENT);
  NiPointer<NiMilesSource> second = NewSource(NiAudioSource::TYPE_AMBIENT);
  // The operators are called by name to get raw pointers, so one loop can set up both sources
  // without taking further references.
  for (NiMilesSource* source : {first.operator NiMilesSource*(), second.operator NiMilesSource*()}) {
    // Without sharing, each source decodes its own copy of the same bytes, although the file names
    // are equal.
    source->SetShared(false);
    source->SetFilename("drip.wav");
    ASSERT_TRUE(source->LoadFromMemory(wave.data(), static_cast<uint32_t>(wave.size())));
  }
  EXPECT_FALSE(first->IsEqual(second));
  NiCloneContext context;
  NiPointer<NiObject> clone = first->CreateClone(context);
  // The clone uses its template's data even though sharing is off, so the two compare equal.
  EXPECT_TRUE(first->IsEqual(clone));
}

}  // namespace
