// Sound, end to end: on a display of its own the client logs in, enters the
// demo map, runs and strikes; OpenAL Soft's file-writing output records what
// it played. The sounds of the fighter's run and swing reach the file, and
// the client's log names the output it chose.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "testing/Fixture.h"
#include "testing/XvfbServer.h"
#include "tools/demodata/tests/ClientOutput.h"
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

TEST(SoundEndToEndTest, TheFightersRunAndSwingAreHeardThroughTheChosenOutput) {
  vtest::XvfbServer display;
  RoadRun run(true);
  const std::string written = run / "bin/Log/heard.wav";
  vtest::WriteFile(run / "alsoft.conf", "[general]\ndrivers=wave\nsample-type=int16\nchannels=stereo\n"
                                        "[wave]\nfile=" + written + "\n");
  run.SetSoundOutput("wave", run / "alsoft.conf");
  const uint16_t port = run.StartServer();
  ASSERT_NE(port, 0);
  std::unique_ptr<vtest::ChildProcess> client = run.StartDisplayClient(port, run / "documents");
  std::string output;
  ASSERT_TRUE(ReadUntil(*client, output, "PT_C_M_REQ_ACTION(", kProcessWaitMs)) << output;
  ReadFor(*client, output, 3000);
  const size_t entered = vtest::ReadFile(written).size();
  Display* x = XOpenDisplay(display.Display().c_str());
  ASSERT_NE(x, nullptr);
  const bool ran = WalkUntil(x, *client, output, XK_Left, true, 60.0f, true);
  for (int blow = 0; blow < 3; ++blow) {
    TapKey(x, XK_x);
    ReadFor(*client, output, 1000);
  }
  XCloseDisplay(x);
  client->Terminate();
  output += client->ReadRest(kProcessWaitMs);
  EXPECT_EQ(client->Wait(kProcessWaitMs), 0) << output;
  run.StopServer();
  EXPECT_TRUE(ran) << output;
  EXPECT_NE(output.find("[QdSoundMan] sound output: OpenAL Soft, Wave File Writer"), std::string::npos) << output;
  const std::string wave = vtest::ReadFile(written);
  ASSERT_GT(wave.size(), entered);
  EXPECT_GT(PeakOfWave(wave, entered), 2000) << "the run and the swings are heard";
}

}  // namespace
}  // namespace demodata
