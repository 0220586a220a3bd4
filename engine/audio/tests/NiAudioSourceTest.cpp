#include <gtest/gtest.h>

#include <string>

#include "engine/audio/NiAudioListener.h"
#include "engine/audio/NiAudioSource.h"
#include "engine/audio/NiAudioSystem.h"
#include "engine/system/NiDebugOutput.h"

namespace {

// Takes its position from the scene graph's world translation and never touches a device.
class TestListener : public NiAudioListener {
 public:
  // The count lets a test prove that a system update reaches the listener, and how often.
  void Update() override { ++updates; }
  NiPoint3 GetPosition() override { return GetWorldTranslate(); }
  NiPoint3 GetVelocity() override { return NiPoint3::ZERO; }
  void GetOrientation(NiPoint3& direction, NiPoint3& up) override {
    direction = m_kDirection;
    up = m_kUp;
  }
  int updates = 0;
};

// Keeps the base class's load checks but loads no sound; playback calls just return constants.
class TestSource : public NiAudioSource {
 public:
  using NiAudioSource::NiAudioSource;
  // The loaded flag is set only after the base class accepts the request, which is what makes a
  // second Load without an Unload fail.
  bool Load() override {
    if (!NiAudioSource::Load()) return false;
    SetLoaded(true);
    return true;
  }
  // The base class runs before the flag is cleared, and only an unload it reports as successful is
  // counted.
  bool Unload() override {
    bool wasLoaded = NiAudioSource::Unload();
    SetLoaded(false);
    if (wasLoaded) ++unloads;
    return wasLoaded;
  }
  // The increment comes before the comparison, so the first call already returns true.
  bool Play() override { return ++plays > 0; }
  bool Stop() override { return true; }
  bool Rewind() override { return true; }
  Status GetStatus() override { return NOT_SET; }
  bool SetPlayTime(float) override { return false; }
  float GetPlayTime() override { return 0.0f; }
  bool GetPlayLength(float&) override { return false; }
  bool SetPlayPosition(int) override { return false; }
  int GetPlayPosition() override { return 0; }
  int plays = 0;
  int unloads = 0;
};

class TestSystem : public NiAudioSystem {
 public:
  // The listener is installed at construction, so GetListener and Update have one from the start.
  TestSystem() { SetListener(new TestListener()); }
  bool Startup(const char*) override { return true; }
  NiAudioSource* CreateSource(int type) override { return new TestSource(type); }
  const char* GetLastError() override { return ""; }
  bool HasRoomTypes() override { return false; }
  bool SetRoomType(int) override { return false; }
  int GetRoomType() override { return -1; }
};

class NiAudioSourceTest : public ::testing::Test {
 protected:
  // The test framework builds a new fixture per test, so every test starts with an empty source
  // registry.
  NiPointer<TestSystem> system = new TestSystem();
};

TEST_F(NiAudioSourceTest, NewSourceHasItsDefaults) {
  NiPointer<NiAudioSource> source = system->CreateSource(NiAudioSource::TYPE_AMBIENT);
  EXPECT_EQ(source->GetType(), 1);
  EXPECT_EQ(source->GetLoopCount(), 1);
  EXPECT_EQ(source->GetGain(), 0.0f);
  // A start time of -1 means that no fade is pending; a finished fade goes back to it.
  EXPECT_EQ(source->GetFadeStartTime(), -1.0f);
  EXPECT_EQ(source->GetDirection(), NiPoint3(-1.0f, 0.0f, 0.0f));
  EXPECT_EQ(source->GetUp(), NiPoint3(0.0f, 1.0f, 0.0f));
  EXPECT_EQ(system->GetSourceCount(), 1u);
}

// The message callback is a plain function pointer and cannot capture, so the text is gathered at
// namespace scope.
std::string g_kAudioMessages;
void RecordAudioMessage(const char* pcText) { g_kAudioMessages += pcText; }

// A refused load is told through the engine's debug output, callback included.
TEST_F(NiAudioSourceTest, RefusedLoadReachesTheMessageCallback) {
  g_kAudioMessages.clear();
  NiSetMessageCallback(&RecordAudioMessage);
  NiPointer<TestSource> source = new TestSource(0);
  EXPECT_FALSE(source->Load());
  // The first Load is refused for want of a file name and the third because data is loaded. Both
  // give the same message, so the expected text holds it twice.
  source->SetFilename("sounds/step.wav");
  EXPECT_TRUE(source->Load());
  EXPECT_FALSE(source->Load());
  NiSetMessageCallback(nullptr);
  EXPECT_EQ(g_kAudioMessages, "Invalid filename or data already loaded\nInvalid filename or data already loaded\n");
}

// A listener compares its direction and up; a system its units per meter,
// exactly.
TEST_F(NiAudioSourceTest, ListenersAndSystemsCompareTheirOwnFields) {
  NiPointer<TestListener> first = new TestListener();
  NiPointer<TestListener> second = new TestListener();
  EXPECT_TRUE(first->IsEqual(second));
  second->SetUp(NiPoint3(0.0f, 0.0f, 1.0f));
  EXPECT_FALSE(first->IsEqual(second));
  // Up is made equal again first, so that the next inequality can only come from the direction.
  second->SetUp(first->GetUp());
  second->SetDirection(NiPoint3(0.0f, 1.0f, 0.0f));
  EXPECT_FALSE(first->IsEqual(second));

  ASSERT_TRUE(system->SetUnitsPerMeter(39.37f));
  NiPointer<TestSystem> other = new TestSystem();
  ASSERT_TRUE(other->SetUnitsPerMeter(39.37f));
  EXPECT_TRUE(system->IsEqual(other));
  // The two values differ by about 0.0001, far less than a thousandth of either, yet they must
  // count as different.
  ASSERT_TRUE(other->SetUnitsPerMeter(39.3701f));
  EXPECT_FALSE(system->IsEqual(other));
}

TEST_F(NiAudioSourceTest, FadeRunsFromItsStartToItsEnd) {
  NiPointer<NiAudioSource> source = system->CreateSource(NiAudioSource::TYPE_3D);
  source->SetGain(1.0f);
  // The arguments are target, start and duration, so this fade runs from 5.0 to 7.0. At 4.0
  // nothing has changed; at 6.0 half the time is gone and 1.0 has fallen to 0.5; at 7.5 the gain
  // is exactly the target.
  source->FadeToGain(0.0f, 5.0f, 2.0f);
  source->Update(4.0f);
  EXPECT_EQ(source->GetGain(), 1.0f);
  source->Update(6.0f);
  EXPECT_FLOAT_EQ(source->GetGain(), 0.5f);
  source->Update(7.5f);
  EXPECT_EQ(source->GetGain(), 0.0f);
  EXPECT_EQ(source->GetFadeStartTime(), -1.0f);
}

TEST_F(NiAudioSourceTest, FadeWithoutLengthJumpsToItsTarget) {
  NiPointer<NiAudioSource> source = system->CreateSource(NiAudioSource::TYPE_3D);
  source->SetGain(0.2f);
  // Start and end are both 3.0 here, so interpolating would divide by zero; the update must go
  // straight to 0.8.
  source->FadeToGain(0.8f, 3.0f, 0.0f);
  source->Update(3.0f);
  EXPECT_EQ(source->GetGain(), 0.8f);
  EXPECT_EQ(source->GetFadeStartTime(), -1.0f);
}

TEST_F(NiAudioSourceTest, FileNameChangeUnloads) {
  NiPointer<TestSource> source = static_cast<TestSource*>(system->CreateSource(NiAudioSource::TYPE_3D));
  EXPECT_FALSE(source->Load());
  source->SetFilename("C:\\Sound\\Wind\\gust.wav");
  EXPECT_EQ(source->GetShortName(), "gust.wav");
  ASSERT_TRUE(source->Load());
  EXPECT_FALSE(source->Load());
  // Setting the name it already has keeps the data; only the different name below unloads, which
  // is why the count ends at 1.
  source->SetFilename("C:\\Sound\\Wind\\gust.wav");
  EXPECT_TRUE(source->IsLoaded());
  source->SetFilename("C:\\Sound\\rain.wav");
  EXPECT_FALSE(source->IsLoaded());
  EXPECT_EQ(source->unloads, 1);
}

TEST_F(NiAudioSourceTest, RegistryKeepsReferencedSourcesAndWalksSafely) {
  NiPointer<NiAudioSource> kept = system->CreateSource(NiAudioSource::TYPE_3D);
  // A source that is still referenced stays registered even when its removal is asked for.
  system->RemoveSource(kept);
  EXPECT_EQ(system->GetSourceCount(), 1u);
  {
    NiPointer<NiAudioSource> brief = system->CreateSource(NiAudioSource::TYPE_3D);
    EXPECT_EQ(system->GetSourceCount(), 2u);
  }
  EXPECT_EQ(system->GetSourceCount(), 1u);

  kept->SetShared(true);
  kept->SetFilename("a\\same.wav");
  NiPointer<NiAudioSource> other = system->CreateSource(NiAudioSource::TYPE_3D);
  other->SetFilename("b\\same.wav");
  // The folders differ, so the match is by short name. It is not symmetric: kept, marked as
  // shared, is found for other, but nothing is found for kept.
  EXPECT_EQ(system->FindDuplicateSource(other), kept);
  EXPECT_EQ(system->FindDuplicateSource(kept), nullptr);

  system->PlayAllSources();
  // The inner cast turns the smart pointer into a raw base pointer, which the outer one can then
  // take down to TestSource.
  EXPECT_EQ(static_cast<TestSource*>(static_cast<NiAudioSource*>(kept))->plays, 1);
  system->Update(1.0f, true);
  EXPECT_EQ(static_cast<TestListener*>(system->GetListener())->updates, 1);
}

TEST_F(NiAudioSourceTest, UnitsPerMeterMustBePositive) {
  EXPECT_FALSE(system->SetUnitsPerMeter(0.0f));
  EXPECT_FALSE(system->SetUnitsPerMeter(-2.0f));
  EXPECT_TRUE(system->SetUnitsPerMeter(39.37f));
  EXPECT_EQ(system->GetUnitsPerMeter(), 39.37f);
}

TEST_F(NiAudioSourceTest, EqualityAllowsAThousandth) {
  NiPointer<NiAudioSource> a = system->CreateSource(NiAudioSource::TYPE_3D);
  NiPointer<NiAudioSource> b = system->CreateSource(NiAudioSource::TYPE_3D);
  a->SetGain(100.0f);
  // The tolerance scales with the value: at 100 a thousandth is 0.1, so a difference of 0.05
  // passes and one of 0.2 does not.
  b->SetGain(100.05f);
  EXPECT_TRUE(a->IsEqual(b));
  b->SetGain(100.2f);
  EXPECT_FALSE(a->IsEqual(b));
}

}  // namespace
