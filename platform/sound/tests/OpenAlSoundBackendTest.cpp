// Voices played through OpenAL Soft's loopback device: rendered into memory,
// never to a speaker, and checked against values worked out by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/sound/Mss.h"
#include "platform/sound/NullSoundBackend.h"
#include "platform/sound/OpenAlSoundBackend.h"
#include "platform/sound/SoundDevice.h"
#include "testing/Fixture.h"
#include "testing/TempDir.h"

namespace {

// Not owned: the device holds the backend, and this pointer only lets Render reach it. It is a
// global because OutputOpener is a plain function pointer, which cannot carry a fixture with it.
OpenAlSoundBackend* g_pkLoopback = nullptr;
// Set by Open before start-up; Render also sizes and steps through its buffer by it, so it must
// match the opened device.
int g_iChannels = 1;

std::unique_ptr<SoundBackend> OpenLoopback() {
  std::unique_ptr<OpenAlSoundBackend> backend = OpenAlSoundBackend::OpenLoopback(44100, g_iChannels);
  g_pkLoopback = backend.get();
  return backend;
}

struct Peaks {
  float left = 0;
  float right = 0;
};

class OpenAlSoundBackendTest : public ::testing::Test {
 protected:
  // The pointer is cleared as well, because the backend it named belongs to the device that was
  // just shut down and reset.
  void TearDown() override {
    AIL_quick_shutdown();
    SoundDevice::Get().Reset();
    g_pkLoopback = nullptr;
  }

  // The order matters: Reset leaves the device with no output to open, so the opener is set after
  // it, and before the start-up that calls it.
  void Open(int channels) {
    SoundDevice::Get().Reset();
    g_iChannels = channels;
    SoundDevice::Get().SetOutputOpener(&OpenLoopback);
    ASSERT_EQ(AIL_quick_startup(1, 0, 44100, 16, 16), 1);
    ASSERT_NE(g_pkLoopback, nullptr);
    AIL_quick_handles(&driver, nullptr, nullptr);
  }

  // Returns the voice set up but not started, so a caller can place it in space first. Loop count
  // 0 repeats without end, which keeps the short wave sounding for the whole render. The caller
  // releases the handle.
  HSAMPLE PlaySquare(float gain) {
    HSAMPLE sample = AIL_allocate_sample_handle(driver);
    EXPECT_EQ(AIL_set_sample_file(sample, square.data(), 0), 1);
    AIL_set_sample_loop_count(sample, 0);
    AIL_set_sample_volume_levels(sample, gain, gain);
    return sample;
  }

  // Largest magnitude per channel, after the start's gain ramp has passed.
  Peaks Render() {
    std::vector<float> out(static_cast<size_t>(4096 * g_iChannels));
    g_pkLoopback->RenderFloat(out.data(), 4096);
    Peaks peaks;
    // The first 2048 frames, about 46 ms at 44100 Hz, are rendered but not measured.
    for (size_t frame = 2048; frame < 4096; ++frame) {
      peaks.left = std::max(peaks.left, std::fabs(out[frame * g_iChannels]));
      // The last channel of the frame counts as right; with one channel the index is the same as
      // for left, so both peaks are equal.
      peaks.right = std::max(peaks.right, std::fabs(out[frame * g_iChannels + g_iChannels - 1]));
    }
    return peaks;
  }

  const vtest::Bytes square = vtest::Fixture("platform/sound/tests/data/square_8.hex");
  HDIGDRIVER driver = nullptr;
};

// +-16384 of 32768 at gain 0.5 is +-8192: 0.25 of full scale.
TEST_F(OpenAlSoundBackendTest, SampleAndStreamPlayAtTheirGain) {
  Open(1);
  EXPECT_EQ(SoundDevice::Get().GetOutputName().rfind("OpenAL Soft, ", 0), 0u) << SoundDevice::Get().GetOutputName();
  HSAMPLE sample = PlaySquare(0.5f);
  AIL_start_sample(sample);
  EXPECT_NEAR(Render().left, 0.25f, 0.0025f);
  AIL_stop_sample(sample);
  // The stop is judged in the second half of the render too, so a short fade-out does not count as
  // sound.
  EXPECT_NEAR(Render().left, 0.0f, 0.0025f);
  AIL_release_sample_handle(sample);

  vtest::TempDir dir;
  vtest::WriteFile(dir / "square.wav", std::string(square.begin(), square.end()));
  HSTREAM stream = AIL_open_stream(driver, (dir / "square.wav").c_str(), 0);
  ASSERT_NE(stream, nullptr);
  AIL_set_stream_loop_count(stream, 0);
  // A stream's volume is set through the sample handle inside it: 0.5 of full scale times 0.25
  // gives the 0.125 expected below.
  AIL_set_sample_volume_levels(AIL_stream_sample_handle(stream), 0.25f, 0.25f);
  AIL_start_stream(stream);
  EXPECT_NEAR(Render().left, 0.125f, 0.00125f);
  AIL_close_stream(stream);
}

// Minimum 100, maximum 1000, inverse clamped: full gain up to 100, half at
// 200, and no quieter than at 1000.
TEST_F(OpenAlSoundBackendTest, DistanceFollowsTheInverseClampedModel) {
  Open(1);
  struct Case {
    float distance;
    float peak;
  };
  // The gain is 100 divided by the distance, after the distance is held between 100 and 1000. At
  // 200 that is 0.5, times the wave's 0.5 is 0.25; at 4000 it is 100 / 1000, so 0.05.
  for (Case c : {Case{50, 0.5f}, Case{100, 0.5f}, Case{200, 0.25f}, Case{1000, 0.05f}, Case{4000, 0.05f}}) {
    HSAMPLE sample = PlaySquare(1.0f);
    // The maximum comes before the minimum in this call.
    AIL_set_sample_3D_distances(sample, 1000, 100, 1);
    AIL_set_sample_3D_position(sample, 0, 0, c.distance);
    AIL_start_sample(sample);
    // The margin is one percent of the expected peak, so the quiet cases are checked as strictly
    // as the loud ones.
    EXPECT_NEAR(Render().left, c.peak, c.peak * 0.01f) << c.distance;
    AIL_release_sample_handle(sample);
  }
}

// The device's space has z forward; the listener's facing decides which
// side a voice is heard on.
TEST_F(OpenAlSoundBackendTest, AVoiceOnTheListenersRightIsLouderRight) {
  Open(2);
  struct Case {
    float facingZ;
    bool louderRight;
  };
  // The voice stays at x = 100 while the listener turns round: facing +z has +x on the right,
  // facing -z has it on the left.
  for (Case c : {Case{1, true}, Case{-1, false}}) {
    AIL_set_listener_3D_orientation(driver, 0, 0, c.facingZ, 0, 1, 0);
    HSAMPLE sample = PlaySquare(1.0f);
    AIL_set_sample_3D_distances(sample, 1000, 100, 1);
    AIL_set_sample_3D_position(sample, 100, 0, 0);
    AIL_start_sample(sample);
    Peaks peaks = Render();
    // Both directions are compared because a centred voice, with equal peaks, would satisfy one of
    // the two checks but fail the other.
    EXPECT_EQ(peaks.right > 2 * peaks.left, c.louderRight) << peaks.left << " " << peaks.right;
    EXPECT_EQ(peaks.left > 2 * peaks.right, !c.louderRight) << peaks.left << " " << peaks.right;
    AIL_release_sample_handle(sample);
  }
}

// Without a device the voices still keep the clock.
TEST_F(OpenAlSoundBackendTest, NoDeviceIsSilentOnTheSameClock) {
  SoundDevice::Get().Reset();
  EXPECT_EQ(SoundDevice::Get().GetOutputName(), "");
  ASSERT_EQ(AIL_quick_startup(1, 0, 44100, 16, 16), 1);
  // A silent device still has an output object, so start-up succeeds and calls have somewhere to
  // go.
  EXPECT_NE(dynamic_cast<NullSoundBackend*>(SoundDevice::Get().GetOutput()), nullptr);
  EXPECT_EQ(SoundDevice::Get().GetOutputName(), "no output device, sounds play silent");
  AIL_quick_handles(&driver, nullptr, nullptr);
  vtest::Bytes halfSecond = vtest::PcmWave(500);
  HSAMPLE sample = AIL_allocate_sample_handle(driver);
  ASSERT_EQ(AIL_set_sample_file(sample, halfSecond.data(), 0), 1);
  AIL_set_sample_loop_count(sample, 2);
  AIL_start_sample(sample);
  // Two loops of 500 ms end at 1000 ms: at 999 the voice still plays, and one more millisecond
  // finishes it.
  SoundDevice::Get().AdvanceMs(999);
  EXPECT_EQ(AIL_sample_status(sample), static_cast<uint32_t>(SMP_PLAYING));
  SoundDevice::Get().AdvanceMs(1);
  EXPECT_EQ(AIL_sample_status(sample), static_cast<uint32_t>(SMP_DONE));
}

}  // namespace
