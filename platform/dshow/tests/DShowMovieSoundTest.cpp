/*
 * Checks that a movie's sound track is decoded to 16-bit samples and that a running filter graph
 * plays it through the sound layer. The first test calls the decoder directly on small files
 * written to a temporary folder. The others use a fixture that builds a graph with a video and a
 * sound renderer, over a sound backend that records its calls instead of playing. Render connects
 * a movie to those renderers, the test then drives the graph or the clock, and the recorded AIL
 * calls are counted or their values compared.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/dshow/DShow.h"
#include "platform/dshow/DShowMachine.h"
#include "platform/dshow/DShowMovieSound.h"
#include "platform/dshow/tests/HandMadeMovies.h"
#include "platform/sound/Mss.h"
#include "platform/sound/RecordingSoundBackend.h"
#include "platform/sound/SoundDevice.h"
#include "platform/win32/WindowManager.h"
#include "testing/TempDir.h"

namespace {

using dshowtest::Bytes;
using dshowtest::kTrack;
using dshowtest::VoicedMovie;

// A WAVE file of two 8-bit stereo frames at 8000 a second: unsigned
// samples 0x80, 0xFF, 0x00, 0x40 become 0, 127 x 256, -128 x 256, -64 x 256.
std::string EightBitStereo() {
  // The RIFF size of 40 covers what follows it: 4 bytes of "WAVE", 8 + 16 for the format chunk and
  // 8 + 4 for the data chunk. A change to the samples has to change both this size and the data
  // size.
  std::string k = "RIFF" + Bytes({40, 0, 0, 0}) + "WAVEfmt " + Bytes({16, 0, 0, 0});
  // Little-endian fields: PCM, 2 channels, 0x1F40 = 8000 frames a second, 0x3E80 = 16000 bytes a
  // second, 2 bytes a frame, 8 bits a sample.
  k += Bytes({1, 0, 2, 0, 0x40, 0x1F, 0, 0, 0x80, 0x3E, 0, 0, 2, 0, 8, 0});
  k += "data" + Bytes({4, 0, 0, 0, 0x80, 0xFF, 0x00, 0x40});
  return k;
}

// A movie with pictures only.
std::string SilentMovie() {
  // One 2 x 2 frame without chroma subsampling: 4 bytes of Y at 16, then 4 each of Cb and Cr at
  // the neutral 128.
  return "YUV4MPEG2 W2 H2 F25:1 Ip A1:1 C444\nFRAME\n" + std::string(4, '\x10') + std::string(8, '\x80');
}

}  // namespace

// Covers a mono track inside a movie, a plain stereo WAVE file, and the inputs that have no track
// to give.
TEST(DShowMovieSoundTest, TheSoundTrackDecodesToSixteenBitSamples) {
  vtest::TempDir kDir;
  vtest::WriteFile(kDir / "voiced.avi", VoicedMovie());
  vtest::WriteFile(kDir / "stereo.wav", EightBitStereo());
  vtest::WriteFile(kDir / "silent.y4m", SilentMovie());
  vtest::WriteFile(kDir / "text.avi", "this is not a movie\n");

  std::shared_ptr<const SoundPcm> spTrack = DShowMovieSound::Decode(kDir / "voiced.avi");
  ASSERT_NE(spTrack, nullptr);
  EXPECT_EQ(spTrack->channels, 1);
  EXPECT_EQ(spTrack->rate, 8000u);
  EXPECT_EQ(spTrack->samples, kTrack);

  spTrack = DShowMovieSound::Decode(kDir / "stereo.wav");
  ASSERT_NE(spTrack, nullptr);
  EXPECT_EQ(spTrack->channels, 2);
  EXPECT_EQ(spTrack->rate, 8000u);
  EXPECT_EQ(spTrack->samples, (std::vector<int16_t>{0, 32512, -32768, -16384}));

  // A movie without sound, a file that is no movie and a file that does not exist all give the
  // same null, so a caller cannot tell them apart by the result.
  for (const char* pcName : {"silent.y4m", "text.avi", "missing.avi"})
    EXPECT_EQ(DShowMovieSound::Decode(kDir / pcName), nullptr) << pcName;
}

// Holds a graph with both renderers already in it and the interfaces the tests drive it by. The
// window manager, machine and sound device are shared by the whole process, so they are reset here
// rather than carried over from another test.
class DShowMovieSoundGraphTest : public ::testing::Test {
 protected:
  void SetUp() override {
    win32::WindowManager::Get().Reset();
    DShowMachine::Get().Reset();
    SoundDevice::Get().Reset();
    SoundDevice::Get().SetBackend(&m_kSound);
    // The driver has to be open before a graph runs, since the voice is silent without one and no
    // calls would be recorded.
    ASSERT_EQ(AIL_quick_startup(1, 0, 44100, 16, 2), 1);
    ASSERT_EQ(CoInitialize(nullptr), S_OK);
    ASSERT_EQ(CoCreateInstance(CLSID_FilterGraph, nullptr, CLSCTX_INPROC_SERVER, IID_IFilterGraph2,
                               reinterpret_cast<void**>(&m_pkGraph)),
              S_OK);
    // Both renderers go in before Render is called, because it asks for existing renderers only
    // and the graph may not add its own.
    AddRenderer(CLSID_VideoMixingRenderer9, L"VMR9");
    AddRenderer(CLSID_DSoundRender, L"DirectSound");
    ASSERT_EQ(m_pkGraph->QueryInterface(IID_IMediaControl, reinterpret_cast<void**>(&m_pkControl)), S_OK);
    ASSERT_EQ(m_pkGraph->QueryInterface(IID_IBasicAudio, reinterpret_cast<void**>(&m_pkAudio)), S_OK);
  }

  void TearDown() override {
    // Pointers can still be null when SetUp stopped early or a test never called Render. The
    // references are given back while COM is still initialised.
    for (IUnknown* pkObject : std::initializer_list<IUnknown*>{m_pkAudio, m_pkControl, m_pkOut, m_pkSource, m_pkGraph})
      if (pkObject) pkObject->Release();
    CoUninitialize();
    AIL_quick_shutdown();
    // The device outlives the fixture, so it must let go of m_kSound before that member is
    // destroyed.
    SoundDevice::Get().SetBackend(nullptr);
    SoundDevice::Get().Reset();
    DShowMachine::Get().Reset();
  }

  // The graph takes its own reference in AddFilter, so the local one is released at the end. A
  // failed ASSERT leaves only this function, not the test that is running.
  void AddRenderer(REFCLSID rclsid, const wchar_t* pcName) {
    IBaseFilter* pkFilter = nullptr;
    ASSERT_EQ(CoCreateInstance(rclsid, nullptr, CLSCTX_INPROC_SERVER, IID_IBaseFilter,
                               reinterpret_cast<void**>(&pkFilter)),
              S_OK);
    EXPECT_EQ(m_pkGraph->AddFilter(pkFilter, pcName), S_OK);
    pkFilter->Release();
  }

  // Writes the movie, adds it as a source and renders its first pin. Call it once per test:
  // TearDown releases a single m_pkSource and m_pkOut, and a second call would overwrite them.
  void Render(const std::string& kName, const std::string& kBytes) {
    vtest::WriteFile(m_kDir / kName, kBytes);
    ASSERT_EQ(m_pkGraph->AddSourceFilter(vtest::Wide(m_kDir / kName).c_str(), L"S", &m_pkSource), S_OK);
    IEnumPins* pkPins = nullptr;
    ASSERT_EQ(m_pkSource->EnumPins(&pkPins), S_OK);
    ASSERT_EQ(pkPins->Next(1, &m_pkOut, nullptr), S_OK);
    pkPins->Release();
    ASSERT_EQ(m_pkGraph->RenderEx(m_pkOut, AM_RENDEREX_RENDERTOEXISTINGRENDERERS, nullptr), S_OK);
  }

  size_t Count(const std::string& kName) const {
    size_t uiCount = 0;
    // The comparison adds 1 for a matching name and 0 otherwise.
    for (const SoundCall& kCall : m_kSound.GetCalls()) uiCount += kCall.name == kName;
    return uiCount;
  }

  vtest::TempDir m_kDir;
  RecordingSoundBackend m_kSound;
  IFilterGraph2* m_pkGraph = nullptr;
  IMediaControl* m_pkControl = nullptr;
  IBasicAudio* m_pkAudio = nullptr;
  IBaseFilter* m_pkSource = nullptr;
  IPin* m_pkOut = nullptr;
};

// The running graph's sound track reaches the sound layer as the file's
// own samples, from the clock's position, and stops with the graph.
TEST_F(DShowMovieSoundGraphTest, TheTrackPlaysWhileTheGraphRunsAndStopsWithIt) {
  Render("voiced.avi", VoicedMovie());
  EXPECT_EQ(Count("AIL_start_sample"), 0u) << "nothing before the graph runs";
  ASSERT_EQ(m_pkControl->Run(), S_OK);
  const SoundCall* pkFile = m_kSound.FindLast("AIL_set_sample_file");
  ASSERT_NE(pkFile, nullptr);
  ASSERT_NE(pkFile->pcm, nullptr);
  EXPECT_EQ(pkFile->pcm->channels, 1);
  EXPECT_EQ(pkFile->pcm->rate, 8000u);
  EXPECT_EQ(pkFile->pcm->samples, kTrack);
  const SoundCall* pkFrom = m_kSound.FindLast("AIL_set_sample_ms_position");
  ASSERT_NE(pkFrom, nullptr);
  // The clock stands at the movie's start, so the voice starts at 0 ms.
  EXPECT_EQ(pkFrom->values, std::vector<float>{0.0f});
  EXPECT_EQ(Count("AIL_start_sample"), 1u);
  const SoundCall* pkLevels = m_kSound.FindLast("AIL_set_sample_volume_levels");
  ASSERT_NE(pkLevels, nullptr);
  // One level for each side, both full because no volume was put.
  EXPECT_EQ(pkLevels->values, (std::vector<float>{1.0f, 1.0f}));

  ASSERT_EQ(m_pkControl->Stop(), S_OK);
  EXPECT_EQ(Count("AIL_stop_sample"), 1u);
  // Running again must start the voice a second time from the sample already loaded.
  ASSERT_EQ(m_pkControl->Run(), S_OK);
  EXPECT_EQ(Count("AIL_start_sample"), 2u);
  EXPECT_EQ(Count("AIL_set_sample_file"), 1u) << "the track is loaded once";
  // The graph is still running here, so the second stop comes from the clock passing the movie's
  // end and not from a call to Stop.
  DShowMachine::Get().AdvanceMs(100);
  EXPECT_EQ(Count("AIL_stop_sample"), 2u) << "the movie's end stops its sound";
}

// Hundredths of a decibel: -2000 is a tenth, -10000 silence; a seek past
// the track's end starts nothing.
TEST_F(DShowMovieSoundGraphTest, TheVolumeAndSeeksApplyToTheVoice) {
  Render("voiced.avi", VoicedMovie());
  // The volume is put before the graph runs, so the voice has to start with it: 10 to the power
  // -2000 / 2000 is 0.1.
  ASSERT_EQ(m_pkAudio->put_Volume(-2000), S_OK);
  ASSERT_EQ(m_pkControl->Run(), S_OK);
  const SoundCall* pkLevels = m_kSound.FindLast("AIL_set_sample_volume_levels");
  ASSERT_NE(pkLevels, nullptr);
  ASSERT_EQ(pkLevels->values.size(), 2u);
  EXPECT_FLOAT_EQ(pkLevels->values[0], 0.1f);
  EXPECT_FLOAT_EQ(pkLevels->values[1], 0.1f);
  // This one is put while the track plays and has to reach the voice at once. The formula would
  // give 0.00001 for -10000, but the lowest volume is expected to be exactly 0.
  ASSERT_EQ(m_pkAudio->put_Volume(-10000), S_OK);
  pkLevels = m_kSound.FindLast("AIL_set_sample_volume_levels");
  EXPECT_EQ(pkLevels->values, (std::vector<float>{0.0f, 0.0f}));

  IMediaSeeking* pkSeeking = nullptr;
  ASSERT_EQ(m_pkGraph->QueryInterface(IID_IMediaSeeking, reinterpret_cast<void**>(&pkSeeking)), S_OK);
  REFERENCE_TIME llPast = 20000;  // 2 ms, after the track's 1 ms
  ASSERT_EQ(pkSeeking->SetPositions(&llPast, AM_SEEKING_AbsolutePositioning, nullptr, AM_SEEKING_NoPositioning),
            S_OK);
  pkSeeking->Release();
  // The single start is the one from Run; the seek adds none.
  EXPECT_EQ(Count("AIL_start_sample"), 1u);
  EXPECT_EQ(Count("AIL_stop_sample"), 1u) << "the seek stops what played";
}

// The sound renderer is in the graph here too, yet running it must not even allocate a sample
// handle.
TEST_F(DShowMovieSoundGraphTest, AMovieWithoutASoundTrackMakesNoVoice) {
  Render("silent.y4m", SilentMovie());
  ASSERT_EQ(m_pkControl->Run(), S_OK);
  EXPECT_EQ(Count("AIL_allocate_sample_handle"), 0u);
  EXPECT_EQ(Count("AIL_start_sample"), 0u);
}
