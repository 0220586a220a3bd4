/*
 * Drives the AIL_* calls against the one process-wide SoundDevice and checks their answers, the
 * calls a recording backend saw and the device's own counters. The fixture resets the device and
 * starts it up, so voices and blocks do not carry over between tests. Time moves only through
 * AdvanceMs, which makes the status and position checks exact. Files are written to temporary
 * folders, and images are either handed over directly or copied into device blocks.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/sound/Mss.h"
#include "platform/sound/RecordingSoundBackend.h"
#include "platform/sound/SoundDevice.h"
#include "testing/Fixture.h"
#include "testing/TempDir.h"

namespace {


class SoundDeviceTest : public ::testing::Test {
 protected:
  // Reset comes first because the device outlives the fixture; it also stops the clock at 0. The
  // backend is attached before start-up.
  void SetUp() override {
    SoundDevice::Get().Reset();
    SoundDevice::Get().SetBackend(&backend);
    ASSERT_EQ(AIL_quick_startup(1, 0, 44100, 16, 16), 1);
    AIL_quick_handles(&driver, nullptr, nullptr);
    ASSERT_NE(driver, nullptr);
  }
  void TearDown() override {
    AIL_quick_shutdown();
    // The backend is a member of this fixture and dies with it, while the device lives on, so the
    // device must let go of it here.
    SoundDevice::Get().SetBackend(nullptr);
  }

  RecordingSoundBackend backend;
  HDIGDRIVER driver = nullptr;
};

// SetUp has already started the device, so it is shut down before the failure is arranged. The
// second start-up succeeds without the flag being cleared, which shows that the failure is used up
// by one attempt.
TEST_F(SoundDeviceTest, StartupCanBeMadeToFail) {
  AIL_quick_shutdown();
  SoundDevice::Get().FailNextStartup(true);
  EXPECT_EQ(AIL_quick_startup(1, 0, 44100, 16, 16), 0);
  EXPECT_STRNE(AIL_last_error(), "");
  EXPECT_EQ(AIL_quick_startup(1, 0, 44100, 16, 16), 1);
}

TEST_F(SoundDeviceTest, OneShotIsDoneWhenItsLengthHasPassed) {
  vtest::Bytes wave = vtest::PcmWave(500);  // half a second
  HSAMPLE sample = AIL_allocate_sample_handle(driver);
  ASSERT_EQ(AIL_set_sample_file(sample, wave.data(), 0), 1);
  // A voice that has its data but was not started reports done, not stopped.
  EXPECT_EQ(AIL_sample_status(sample), SMP_DONE);
  AIL_start_sample(sample);
  SoundDevice::Get().AdvanceMs(200);
  EXPECT_EQ(AIL_sample_status(sample), SMP_PLAYING);
  int32_t total = 0, current = 0;
  AIL_sample_ms_position(sample, &total, &current);
  EXPECT_EQ(total, 500);
  EXPECT_EQ(current, 200);
  EXPECT_EQ(AIL_active_sample_count(driver), 1);
  // 200 + 300 reaches exactly the 500 ms length, and the voice counts as done at that moment, not
  // one millisecond later.
  SoundDevice::Get().AdvanceMs(300);
  EXPECT_EQ(AIL_sample_status(sample), SMP_DONE);

  // Loop count 0 never runs out: 5000 ms is ten lengths of this wave. Only the stop ends it, and
  // that gives SMP_STOPPED rather than SMP_DONE.
  AIL_set_sample_loop_count(sample, 0);
  AIL_start_sample(sample);
  SoundDevice::Get().AdvanceMs(5000);
  EXPECT_EQ(AIL_sample_status(sample), SMP_PLAYING);
  AIL_stop_sample(sample);
  EXPECT_EQ(AIL_sample_status(sample), SMP_STOPPED);
  AIL_release_sample_handle(sample);
  // A released handle may still be asked for its status and answers SMP_FREE.
  EXPECT_EQ(AIL_sample_status(sample), SMP_FREE);
}

TEST_F(SoundDeviceTest, ThreeDimensionalCallsAreRecorded) {
  HSAMPLE sample = AIL_allocate_sample_handle(driver);
  AIL_set_sample_3D_position(sample, 1, 2, -3);
  AIL_set_listener_3D_velocity_vector(driver, 1, 0, 0);
  const SoundCall* position = backend.FindLast("AIL_set_sample_3D_position");
  ASSERT_NE(position, nullptr);
  // The recorded handle is the voice's address as an integer, so a call can be matched to its
  // voice.
  EXPECT_EQ(position->handle, reinterpret_cast<uintptr_t>(sample));
  EXPECT_EQ(position->values, (std::vector<float>{1, 2, -3}));
  float x = 0, y = 0, z = 0;
  AIL_sample_3D_position(sample, &x, &y, &z);
  EXPECT_EQ(z, -3.0f);
  // Null is accepted for the components a caller does not want.
  AIL_listener_3D_velocity(driver, &x, nullptr, nullptr);
  EXPECT_EQ(x, 1.0f);
  ASSERT_NE(backend.FindLast("AIL_set_listener_3D_velocity_vector"), nullptr);
}

TEST_F(SoundDeviceTest, ForeignFreesAreFlaggedAndNothingIsFreed) {
  void* own = AIL_mem_alloc_lock(16);
  AIL_mem_free_lock(own);
  EXPECT_EQ(SoundDevice::Get().GetForeignFreeCount(), 0u);
  // A stack address is certain not to be a block the device handed out.
  int local = 0;
  AIL_mem_free_lock(&local);
  EXPECT_EQ(SoundDevice::Get().GetForeignFreeCount(), 1u);
}

// Reads the 16-bit samples after a plain 44-byte header: 12 bytes of RIFF, 24 of format chunk and
// 8 of data chunk head. The low byte comes first, and an odd byte at the end is ignored.
std::vector<int16_t> PcmSamples(const void* image, uint32_t size) {
  const uint8_t* bytes = static_cast<const uint8_t*>(image);
  std::vector<int16_t> samples;
  for (uint32_t at = 44; at + 1 < size; at += 2) {
    samples.push_back(static_cast<int16_t>(bytes[at] | bytes[at + 1] << 8));
  }
  return samples;
}

TEST_F(SoundDeviceTest, FilesAreTypedAndDecodedToTheirSamples) {
  vtest::TempDir dir;
  vtest::Bytes adpcm = vtest::Fixture("platform/sound/tests/data/ima_adpcm_block.hex");
  vtest::WriteFile(dir / "Step.WAV", std::string(adpcm.begin(), adpcm.end()));

  // Written as Step.WAV and opened as step.wav: the AIL file calls must find a name whatever its
  // case.
  std::string path = dir / "step.wav";
  EXPECT_EQ(AIL_file_size(path.c_str()), adpcm.size());
  void* data = AIL_file_read(path.c_str(), nullptr);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(AIL_file_type(data, AIL_file_size(path.c_str())), AILFILETYPE_ADPCM_WAV);
  AILSOUNDINFO info;
  ASSERT_EQ(AIL_WAV_info(data, &info), 1);
  void* pcm = nullptr;
  uint32_t size = 0;
  ASSERT_EQ(AIL_decompress_ADPCM(&info, &pcm, &size), 1);
  // The result is a whole WAVE image, header included: 44 + 9 * 2 = 62 bytes.
  EXPECT_EQ(size, 44u + 9u * 2u);
  EXPECT_EQ(AIL_file_type(pcm, size), AILFILETYPE_PCM_WAV);
  // In IMA ADPCM the block header carries the first sample, here 1000, and each 4-bit code adds a
  // change to the sample before it, so one wrong step would shift all later values.
  EXPECT_EQ(PcmSamples(pcm, size), (std::vector<int16_t>{1000, 1007, 997, 1016, 1018, 1041, 1069, 1103, 1144}));
  AIL_mem_free_lock(pcm);
  // A frame count beyond what the data holds decodes only what it holds.
  info.samples = 3000000000u;
  // 3000000000 frames of two bytes would not fit a 32-bit size; the output must be the same 62
  // bytes as before.
  ASSERT_EQ(AIL_decompress_ADPCM(&info, &pcm, &size), 1);
  EXPECT_EQ(size, 44u + 9u * 2u);
  AIL_mem_free_lock(pcm);
  // Data that does not decode gives nothing.
  EXPECT_EQ(AIL_decompress_ASI("not a sound", 11, "x.mp3", &pcm, &size, nullptr), 0);
  AIL_mem_free_lock(data);
  EXPECT_EQ(SoundDevice::Get().GetForeignFreeCount(), 0u);
  // The file and both decoded images were device blocks and are freed by now, so a count of 0 also
  // shows that the failed decode left no block behind.
  EXPECT_EQ(SoundDevice::Get().GetLiveAllocationCount(), 0u);
  EXPECT_EQ(AIL_file_read((dir / "missing.wav").c_str(), nullptr), nullptr);
  // A folder is no sound file.
  vtest::WriteFile(dir / "folder/inner.wav", "x");
  // A size that cannot be given is 0xFFFFFFFF, which keeps it apart from an empty file's 0.
  EXPECT_EQ(AIL_file_size((dir / "folder").c_str()), 0xFFFFFFFFu);
  EXPECT_EQ(AIL_file_read((dir / "folder").c_str(), nullptr), nullptr);
}

TEST_F(SoundDeviceTest, DamagedImagesAreRefused) {
  vtest::Bytes wave = vtest::PcmWave(10);
  // The data length sits at offset 40, low byte first, so it now reads at least 65535, far more
  // than ten frames take. WavInfo::Parse compares it with the bytes left and returns false.
  wave[40] = 0xFF;  // data length past the end
  wave[41] = 0xFF;
  // AIL_WAV_info is given no size; for a device block, BytesInBlock can tell where the memory
  // ends.
  void* copy = AIL_mem_alloc_lock(static_cast<uint32_t>(wave.size()));
  std::memcpy(copy, wave.data(), wave.size());
  AILSOUNDINFO info;
  EXPECT_EQ(AIL_WAV_info(copy, &info), 0);
  HSAMPLE sample = AIL_allocate_sample_handle(driver);
  EXPECT_EQ(AIL_set_sample_file(sample, copy, 0), 0);
  AIL_mem_free_lock(copy);
}

TEST_F(SoundDeviceTest, StreamsPlayTheirFile) {
  vtest::TempDir dir;
  vtest::Bytes wave = vtest::PcmWave(1000);
  vtest::WriteFile(dir / "wind.wav", std::string(wave.begin(), wave.end()));
  HSTREAM stream = AIL_open_stream(driver, (dir / "wind.wav").c_str(), 0);
  ASSERT_NE(stream, nullptr);
  AIL_set_stream_loop_count(stream, 2);
  AIL_start_stream(stream);
  SoundDevice::Get().AdvanceMs(1500);
  int32_t total = 0, current = 0;
  AIL_stream_ms_position(stream, &total, &current);
  EXPECT_EQ(total, 1000);
  // The position is within the current loop: 1500 ms into loops of 1000 ms is 500.
  EXPECT_EQ(current, 500);
  AIL_pause_stream(stream, 1);
  EXPECT_EQ(AIL_stream_status(stream), SMP_STOPPED);
  AIL_pause_stream(stream, 0);
  // The pause came at 1500 of 2000 ms, so 500 more must finish the stream. If resuming forgot the
  // loop already played, it would still be playing here.
  SoundDevice::Get().AdvanceMs(500);
  EXPECT_EQ(AIL_stream_status(stream), SMP_DONE);
  EXPECT_NE(AIL_stream_sample_handle(stream), nullptr);
  AIL_close_stream(stream);
  EXPECT_EQ(AIL_open_stream(driver, (dir / "none.wav").c_str(), 0), nullptr);
}

TEST_F(SoundDeviceTest, StagePropertiesAreKeptPerVoiceAndDriver) {
  HSAMPLE sample = AIL_allocate_sample_handle(driver);
  float value = 0.25f;
  float before = -1.0f;
  EXPECT_EQ(AIL_sample_stage_property(sample, SP_FILTER, "Cutoff", &before, &value, nullptr), 1);
  // A property that was not set before reads as 0.
  EXPECT_EQ(before, 0.0f);
  float after = 0.0f;
  EXPECT_EQ(AIL_sample_stage_property(sample, SP_FILTER, "Cutoff", &after, nullptr, nullptr), 1);
  EXPECT_EQ(after, 0.25f);
  // An unknown stage number is refused even though the property name exists.
  EXPECT_EQ(AIL_sample_stage_property(sample, 9, "Cutoff", &after, nullptr, nullptr), 0);
  EXPECT_EQ(AIL_output_filter_driver_property(driver, "Room", nullptr, &value, &after), 1);
  EXPECT_EQ(after, 0.25f);
  EXPECT_EQ(AIL_output_filter_driver_property(nullptr, "Room", nullptr, &value, nullptr), 0);
  AIL_release_sample_handle(sample);
}

}  // namespace

namespace {

// The pointers refer to the backend's recorded calls, so they must be used before Clear is called.
std::vector<const SoundCall*> CallsNamed(const RecordingSoundBackend& backend, const std::string& name) {
  std::vector<const SoundCall*> found;
  for (const SoundCall& call : backend.GetCalls()) {
    if (call.name == name) found.push_back(&call);
  }
  return found;
}

// Voices of one device block share one decode; a new image in a block
// freed and handed out again is decoded anew.
TEST_F(SoundDeviceTest, VoicesOfOneBlockShareTheirDecodedSamples) {
  // The second pass may get the address of the block freed by the first. A decode kept past the
  // free would then show 10 frames instead of 20.
  for (uint32_t frames : {10u, 20u}) {
    vtest::Bytes wave = vtest::PcmWave(frames);
    void* block = AIL_mem_alloc_lock(static_cast<uint32_t>(wave.size()));
    std::memcpy(block, wave.data(), wave.size());
    HSAMPLE first = AIL_allocate_sample_handle(driver);
    HSAMPLE second = AIL_allocate_sample_handle(driver);
    ASSERT_EQ(AIL_set_sample_file(first, block, 0), 1);
    ASSERT_EQ(AIL_set_sample_file(second, block, 0), 1);
    std::vector<const SoundCall*> calls = CallsNamed(backend, "AIL_set_sample_file");
    ASSERT_EQ(calls.size(), 2u);
    ASSERT_NE(calls[0]->pcm, nullptr);
    // Compares the pointers, not the contents: both voices must hold the very same decoded object.
    EXPECT_EQ(calls[0]->pcm, calls[1]->pcm);
    EXPECT_EQ(calls[0]->pcm->Frames(), frames);
    // The voices go before the block, since WavInfo::data points into its bytes.
    AIL_release_sample_handle(first);
    AIL_release_sample_handle(second);
    AIL_mem_free_lock(block);
    // Without this the next pass would find four calls instead of two.
    backend.Clear();
  }
}

// A WAVE whose data no decoder reads loads nowhere.
TEST_F(SoundDeviceTest, DataThatDoesNotDecodeIsRefused) {
  vtest::Bytes wave = vtest::PcmWave(10);
  wave[20] = 0x34;  // format 0x1234
  wave[21] = 0x12;
  HSAMPLE sample = AIL_allocate_sample_handle(driver);
  // WavInfo::Parse accepts an unknown format number, so the refusal has to come from decoding the
  // data.
  EXPECT_EQ(AIL_set_sample_file(sample, wave.data(), 0), 0);
  EXPECT_STRNE(AIL_last_error(), "");
  vtest::TempDir dir;
  vtest::WriteFile(dir / "noise.mp3", "ID3 these bytes are no sound");
  EXPECT_EQ(AIL_open_stream(driver, (dir / "noise.mp3").c_str(), 0), nullptr);
  // Neither refused load may reach the backend, which would otherwise be given a voice without
  // sound.
  EXPECT_TRUE(CallsNamed(backend, "AIL_set_sample_file").empty());
}

}  // namespace
