// Sound, end to end: on a display of its own the client logs in, enters the
// demo map, runs and strikes; OpenAL Soft's file-writing output records what
// it played. The map's music and its pond's water, then the sounds of the
// fighter's run and swing reach the file, and the client's log names the
// output it chose; with no device to open the client runs silent.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "testing/Fixture.h"
#include "tools/demodata/tests/ClientOutput.h"
#include "tools/demodata/tests/DisplayRun.h"
#include "tools/demodata/tests/RoadRun.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/XKeys.h"

namespace demodata {
namespace {

// The largest magnitude of the 16-bit samples from the byte on (at least
// from the "data" chunk's samples on) to the end of the file: the writer may
// not have closed the chunk.
int PeakOfWave(const std::string& wave, size_t from) {
  const size_t data = wave.find("data");
  if (data == std::string::npos) return -1;
  int peak = 0;
  for (size_t at = std::max(data + 8, from - (from - data) % 2); at + 1 < wave.size(); at += 2) {
    const auto sample = static_cast<int16_t>(static_cast<uint8_t>(wave[at]) | static_cast<uint8_t>(wave[at + 1]) << 8);
    peak = std::max(peak, std::abs(static_cast<int>(sample)));
  }
  return peak;
}

TEST(SoundEndToEndTest, TheMapsMusicThenTheFightersRunAndSwingAreHeardThroughTheChosenOutput) {
  DisplayRun run;
  const std::string written = run / "bin/Log/heard.wav";
  vtest::WriteFile(run / "alsoft.conf", "[general]\ndrivers=wave\nsample-type=int16\nchannels=stereo\n"
                                        "[wave]\nfile=" + written + "\n");
  run.Folder().SetSoundOutput("wave", run / "alsoft.conf");
  ASSERT_TRUE(run.Start());
  vtest::ChildProcess& client = run.Client();
  std::string& output = run.Output();
  Display* x = run.Keys();
  ASSERT_TRUE(run.WaitOnTheMap()) << output;
  const size_t entered = vtest::ReadFile(written).size();
  // Standing still near the pond: the map's music fades in, lowered by the
  // water's sound beside it.
  ReadFor(client, output, 3000);
  const std::string standing = vtest::ReadFile(written);
  const bool ran = WalkUntil(x, client, output, XK_Left, true, 60.0f, true);
  for (int blow = 0; blow < 3; ++blow) {
    TapKey(x, XK_x);
    ReadFor(client, output, 1000);
  }
  run.End();
  EXPECT_TRUE(ran) << output;
  EXPECT_NE(output.find("[QdSoundMan] sound output: OpenAL Soft, Wave File Writer"), std::string::npos) << output;
  EXPECT_GT(PeakOfWave(standing, entered), 300) << "the music and the water are heard";
  const std::string wave = vtest::ReadFile(written);
  ASSERT_GT(wave.size(), standing.size());
  EXPECT_GT(PeakOfWave(wave, standing.size()), 2000) << "the run and the swings are heard";
}

// With no device OpenAL Soft can open, the client plays to its own silent
// output, says so, and still reaches the map.
TEST(SoundEndToEndTest, WithoutAnOutputDeviceTheClientReachesTheMapSilent) {
  RoadRun run(true);
  run.SetSoundOutput("no_such_driver", "");
  const uint16_t port = run.StartServer();
  ASSERT_NE(port, 0);
  std::string output;
  const int code = run.RunClient({std::string("/ID:demo/PW:") + kRoadPassword +
                                      "/ServerAddr:127.0.0.1/ServerPort:" + std::to_string(port),
                                  "--headless", "--frames", "200"},
                                 output);
  run.StopServer();
  EXPECT_EQ(code, 0) << output;
  EXPECT_NE(output.find("[QdSoundMan] sound output: no output device, sounds play silent"), std::string::npos)
      << output;
  EXPECT_NE(output.find("AddScene - End Create w_demo_01"), std::string::npos) << output;
}

}  // namespace
}  // namespace demodata
