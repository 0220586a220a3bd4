#pragma once
// A copy of the run folder on which the end-to-end tests run the test server
// and the client as processes.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "testing/ChildProcess.h"
#include "testing/TempDir.h"

namespace demodata {

// Frames of the map are drawn in software under the sanitizers: minutes.
constexpr int kProcessWaitMs = 300000;
// A password no other text of the run holds, so that a log holding it shows.
constexpr const char* kRoadPassword = "Zq9pa55word";
// The tests' clients draw at this rate, not the demo's 60: each frame is
// drawn in software under the sanitizers, and the runs wait on the
// client's states and lines, never on a count of frames.
constexpr int kTestFrameRate = 10;

// Copies the run folder to the path, its client capped at kTestFrameRate.
void CopyRunFolder(const std::string& to);

// The window size a player chose in the options file; none yet on the first
// start, which takes the screen's size (1920 x 1080 without a display).
struct WindowChoice {
  int width = 0, height = 0;
};
constexpr WindowChoice kFirstStart{};
constexpr WindowChoice kDemoWindow{1024, 768};

// A copy of the run folder whose test server knows the account "demo" with
// kRoadPassword and Bryn, whom nobody plays, for a player who chose the
// given window.
class RoadRun {
 public:
  explicit RoadRun(bool packed, WindowChoice window = kDemoWindow);

  const std::string& Path() const { return m_kCopy.Path(); }
  std::string operator/(const std::string& name) const { return m_kCopy / name; }

  // Starts the test server on free ports; the log-in port, or 0. The client
  // of this region reads the port, and the ranking endpoint's address, from
  // its Config.ini.
  uint16_t StartServer();
  // The client of this copy talks to the other copy's server, as the
  // other's client does (its Config.ini names the server's ports).
  void ShareServer(const RoadRun& other);
  // Stops the server; what it wrote after its three addresses.
  std::vector<std::string> StopServer();

  // The client logs its chat text too, a line for each routed chat or
  // warning line. Before its start.
  void LogChatLines();

  // The OpenAL Soft drivers the client plays its sound to, "null" unless a
  // test names others, and OpenAL Soft's configuration file for them.
  void SetSoundOutput(const std::string& drivers, const std::string& configuration);

  // Runs the client from the copy's bin folder until it ends; its exit code.
  int RunClient(const std::vector<std::string>& args, std::string& output);
  // Starts the client from the copy's bin folder; the caller reads it.
  std::unique_ptr<vtest::ChildProcess> StartClient(const std::vector<std::string>& args);
  // Starts the client on the display of the environment with the demo
  // account on the server's port (or, without the account, at the log-in
  // window, the port in its Config.ini), drawing frames until it is
  // stopped; its print-screen pictures go to the folder, and the display's
  // libraries may keep a buffer to the end of the process.
  std::unique_ptr<vtest::ChildProcess> StartDisplayClient(uint16_t port, const std::string& pictures,
                                                          bool account = true);

  // Every file the run wrote below the folder, as one text.
  std::string AllFilesBelow(const std::string& folder) const;

 private:
  vtest::TempDir m_kCopy;
  std::unique_ptr<vtest::ChildProcess> m_pkServer;
  std::string m_kSoundDrivers = "null";
  std::string m_kSoundConfiguration;
};

}  // namespace demodata
