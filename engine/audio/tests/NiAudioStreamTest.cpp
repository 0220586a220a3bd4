// The audio classes in scene files: the source's field layout, the further
// name of old 3D sources, the plug-in's loaders and clones.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/audio/NiAudioLibrary.h"
#include "engine/audio/NiAudioListener.h"
#include "engine/audio/NiMilesAudioSystem.h"
#include "engine/audio/NiMilesSource.h"
#include "engine/scene/NiCloneContext.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiMemory.h"
#include "engine/scene/tests/StreamSteps.h"
#include "engine/system/NiMemoryStream.h"
#include "platform/sound/SoundDevice.h"
#include "testing/Fixture.h"

namespace {

// Copies the bit pattern rather than converting the value, so the expected bytes match a float
// written unchanged, down to the sign of zero.
void PutAudioF32(vtest::Bytes& out, float value) {
  uint32_t bits;
  std::memcpy(&bits, &value, sizeof(bits));
  vtest::PutU32(out, bits);
}

void PutAudioF32s(vtest::Bytes& out, std::initializer_list<float> values) {
  for (float value : values) PutAudioF32(out, value);
}

// The source's own fields as the format lays them out, for the source that
// ConfiguredAudioSource makes; `extraName` follows for an old 3D source.
vtest::Bytes AudioSourceFields(const std::string& extraName) {
  vtest::Bytes out;
  // The 16-bit value 0x0009, low byte first: bits 0 and 3 are set.
  out.push_back(0x09), out.push_back(0x00);  // flags: directional, shared
  vtest::PutU32(out, 0);                     // type 3D
  // Strings are a 32-bit length and then the characters, without a terminator; "step.wav" has 8.
  vtest::PutU32(out, 8);
  for (char c : std::string("step.wav")) out.push_back(static_cast<uint8_t>(c));
  out.push_back(0);                          // streamed
  out.push_back(1);                          // shared
  PutAudioF32s(out, {0.0f, 0.0f, 1.0f});     // direction
  PutAudioF32s(out, {0.0f, 1.0f, 0.0f});     // up
  PutAudioF32s(out, {30.0f, 60.0f, 0.5f});   // cone
  PutAudioF32s(out, {1.0f, 100.0f});         // distances
  PutAudioF32(out, 0.75f);                   // gain
  vtest::PutU32(out, 2);                     // loop count
  vtest::PutU32(out, 22050);                 // playback rate
  PutAudioF32(out, 1.5f);                    // play time
  vtest::PutU32(out, 0);                     // play position
  PutAudioF32s(out, {0.25f, 0.125f, 0.5f});  // reverb, occlusion, obstruction
  // The start of -1 stands for no fade, as in a source on which FadeToGain was never called.
  PutAudioF32s(out, {0.0f, 0.0f, -1.0f, 0.0f});  // fade start gain, target, start, duration
  PutAudioF32s(out, {1.0f, 2.0f, 3.0f});     // velocity
  // An empty name still writes its zero length, which is how a current save ends.
  vtest::PutU32(out, static_cast<uint32_t>(extraName.size()));
  for (char c : extraName) out.push_back(static_cast<uint8_t>(c));
  return out;
}

class NiAudioStreamTest : public ::testing::Test {
 protected:
  NiAudioStreamTest() {
    // The device is shared by the whole process, so what an earlier test left in it is cleared
    // before the library starts.
    SoundDevice::Get().Reset();
    NiAudioLibraryInit();
  }
  ~NiAudioStreamTest() override { NiAudioLibraryShutdown(); }

  // These settings and the bytes in AudioSourceFields describe the same source, so a change to one
  // needs the same change in the other. The fractions are all exact in binary, which lets the
  // tests compare bytes and floats without a tolerance. Up and streamed are not set and are
  // expected at their defaults.
  static NiPointer<NiMilesSource> ConfiguredAudioSource() {
    NiPointer<NiMilesSource> source = new NiMilesSource(NiAudioSource::TYPE_3D);
    source->SetFilename("step.wav");
    source->SetDirectional(true);
    source->SetDirection(NiPoint3(0.0f, 0.0f, 1.0f));
    source->SetCone(30.0f, 60.0f, 0.5f);
    source->SetDistanceRange(1.0f, 100.0f);
    source->SetGain(0.75f);
    source->SetLoopCount(2);
    source->SetPlaybackRate(22050);
    // No voice is playing, so the time is only stored; that stored value is what gets saved.
    source->SetPlayTime(1.5f);
    source->SetReverbLevel(0.25f);
    source->SetOcclusion(0.125f);
    source->SetObstruction(0.5f);
    source->SetVelocity(1.0f, 2.0f, 3.0f);
    return source;
  }
};

TEST_F(NiAudioStreamTest, SourceFieldsFollowTheFormatAndOldFilesSkipTheFurtherName) {
  NiPointer<NiMilesSource> source = ConfiguredAudioSource();
  vtest::Bytes saved = scenetest::SaveStep(*source);
  vtest::Bytes fields = AudioSourceFields("");
  ASSERT_GT(saved.size(), fields.size());
  // The base classes write first and the source's own fields come last, so cutting off the known
  // tail leaves the base part. The size check above keeps this iterator arithmetic in range.
  vtest::Bytes base(saved.begin(), saved.end() - fields.size());
  EXPECT_EQ(vtest::Bytes(saved.end() - fields.size(), saved.end()), fields);

  vtest::Bytes old = base;
  vtest::Bytes oldFields = AudioSourceFields("old.wav");
  old.insert(old.end(), oldFields.begin(), oldFields.end());
  NiNIFStream stream;
  stream.SetFileVersion(NiNIFStream::CURRENT_VERSION);
  NiMemoryStream in(old.data(), static_cast<unsigned int>(old.size()));
  stream.SetInputStream(&in);
  // Starts as ambient, so the 3D type can only have come from the stream.
  NiPointer<NiMilesSource> loaded = new NiMilesSource(NiAudioSource::TYPE_AMBIENT);
  loaded->LoadFromStream(stream);
  EXPECT_FALSE(stream.LoadFailed());
  // Reaching the end shows that the seven characters of "old.wav" were consumed; the short name
  // below shows that they did not replace the file name.
  EXPECT_EQ(in.GetPosition(), old.size());
  EXPECT_TRUE(loaded->IsEqual(source));
  EXPECT_EQ(loaded->GetShortName(), "step.wav");
}

TEST_F(NiAudioStreamTest, OldFilesKeepTheSourceFlagsAboveTheSceneObjectsBits) {
  const uint32_t version = 0x0A000100;  // 10.0.1.0
  uint16_t low = static_cast<uint16_t>(scenetest::DefaultAVObjectFlags(version) & 0x3F);
  // In this version one word holds both sets of flags: the scene object's in the low six bits and
  // the source's above them. 0x9 shifted left by six is 0x240.
  vtest::Bytes bytes = scenetest::AVObjectFields(version, static_cast<uint16_t>((0x9 << 6) | low));
  vtest::Bytes fields = AudioSourceFields("");
  // Skips the two flag bytes at the front, because the flags already travel in the scene object's
  // word.
  bytes.insert(bytes.end(), fields.begin() + 2, fields.end());
  NiPointer<NiMilesSource> loaded = new NiMilesSource(NiAudioSource::TYPE_AMBIENT);
  // Starts as true, so the check below also fails if the loader never writes the result.
  bool failed = true;
  EXPECT_EQ(scenetest::LoadSteps(*loaded, version, bytes, &failed), bytes.size());
  EXPECT_FALSE(failed);
  EXPECT_EQ(loaded->GetSourceFlags(), 0x9u);
  // The source's bits must be moved out of the scene object's flags, not merely copied from them.
  EXPECT_EQ(loaded->GetFlags() & ~0x3Fu, 0u);
  EXPECT_TRUE(loaded->IsDirectional());
}

TEST_F(NiAudioStreamTest, SavedSourcesLoadBackWhole) {
  NiPointer<NiMilesSource> source = ConfiguredAudioSource();
  NiPointer<NiObject> again = scenetest::RoundTrip(source);
  ASSERT_NE(NiDynamicCast<NiMilesSource>(static_cast<NiObject*>(again)), nullptr);
  EXPECT_TRUE(again->IsEqual(source));
}

TEST_F(NiAudioStreamTest, AListenerFileLoadsIntoTheOneSystemAndItsListener) {
  NiAudioSystem* system = NiAudioSystem::GetAudioSystem();
  ASSERT_NE(NiDynamicCast<NiMilesAudioSystem>(system), nullptr);
  NiAudioListener* listener = system->GetListener();
  listener->SetDirection(NiPoint3(0.0f, 0.0f, 1.0f));
  system->SetUnitsPerMeter(39.37f);
  NiNIFStream writer;
  // Only the listener is inserted, yet the units per meter come back as well, so saving the
  // listener brings its system along.
  writer.InsertObject(listener);
  char* buffer = nullptr;
  uint32_t size = 0;
  ASSERT_TRUE(writer.Save(buffer, size));

  // Both values are changed before loading, so the checks below cannot pass on what was left in
  // memory.
  listener->SetDirection(NiPoint3(1.0f, 0.0f, 0.0f));
  system->SetUnitsPerMeter(1.0f);
  NiNIFStream reader;
  bool loaded = reader.Load(buffer, size);
  // Freed before the assertion, because a failing ASSERT returns at once and would leak the buffer
  // that Save allocated.
  NiMemFree(buffer);
  ASSERT_TRUE(loaded) << reader.GetLastErrorMessage();
  // The pointers must not change: loading fills the existing system and listener instead of
  // putting new ones in their place.
  EXPECT_EQ(NiAudioSystem::GetAudioSystem(), system);
  EXPECT_EQ(system->GetListener(), listener);
  EXPECT_EQ(listener->GetDirection(), NiPoint3(0.0f, 0.0f, 1.0f));
  EXPECT_EQ(system->GetUnitsPerMeter(), 39.37f);
}

TEST_F(NiAudioStreamTest, PluginRegistersSixLoadersAndMakesTheSystem) {
  std::vector<const char*> names = NiAudioLibraryLoaderNames();
  ASSERT_EQ(names.size(), 6u);
  EXPECT_STREQ(names[0], "NiAudioListener");
  EXPECT_STREQ(names[4], "NiMilesSource");
  EXPECT_NE(NiAudioSystem::GetAudioSystem(), nullptr);
  NiAudioLibraryShutdown();
  EXPECT_EQ(NiAudioSystem::GetAudioSystem(), nullptr);
  // Started again so that the shutdown in the fixture's destructor has a running library to close.
  NiAudioLibraryInit();
}

TEST_F(NiAudioStreamTest, ClonesCarryTheSettings) {
  NiPointer<NiMilesSource> source = ConfiguredAudioSource();
  NiCloneContext context;
  NiPointer<NiObject> clone = source->CreateClone(context);
  ASSERT_NE(NiDynamicCast<NiMilesSource>(static_cast<NiObject*>(clone)), nullptr);
  EXPECT_TRUE(clone->IsEqual(source));
  // Original and clone both count, so a clone registers with the system just as a constructed
  // source does.
  EXPECT_EQ(NiAudioSystem::GetAudioSystem()->GetSourceCount(), 2u);
}

}  // namespace
