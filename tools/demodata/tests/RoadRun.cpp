/*
 * Runs the end-to-end tests' server and client as child processes on a private copy of the run
 * folder. The constructor prepares the copy; the later setters and StartServer change it further,
 * mostly by rewriting Config.ini, through which the server's ports reach the client. So
 * StartServer, ShareServer, LogChatLines and SetSoundOutput belong before the client's start. Both
 * ways of starting a client gather their variables in a list and pass it to StartWith, which sets
 * them only around the start.
 */
#include "tools/demodata/tests/RoadRun.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <regex>
#include <utility>

#include "testing/Fixture.h"

namespace demodata {

namespace fs = std::filesystem;

namespace {

using Environment = std::vector<std::pair<std::string, std::string>>;

// Starts the process with the variables set, and puts the test's own back.
std::unique_ptr<vtest::ChildProcess> StartWith(const Environment& environment, const std::vector<std::string>& command,
                                               const std::string& folder) {
  // An empty optional marks a variable that was not set, so that it is unset again afterwards
  // instead of being left as an empty string. Each name may stand only once in the list: a second
  // entry would save the value just set here as the previous one.
  std::vector<std::pair<std::string, std::optional<std::string>>> kept;
  for (const auto& [name, value] : environment) {
    const char* previous = std::getenv(name.c_str());
    // The text is copied before setenv runs, since setenv may invalidate the pointer getenv
    // returned.
    kept.emplace_back(name, previous != nullptr ? std::optional<std::string>(previous) : std::nullopt);
    setenv(name.c_str(), value.c_str(), 1);
  }
  // The child has to be started between the two loops, while the test's own process holds the
  // changed variables.
  auto process = std::make_unique<vtest::ChildProcess>(command, folder);
  for (const auto& [name, value] : kept) {
    if (value) {
      setenv(name.c_str(), value->c_str(), 1);
    } else {
      unsetenv(name.c_str());
    }
  }
  return process;
}

// Under the address sanitizer a crash of the client prints the sanitizer's
// report and stack, which the client's own crash file would replace.
void ReportCrashesBySanitizer(Environment& environment) {
  const char* options = std::getenv("ASAN_OPTIONS");
  // Appended last because the sanitizer lets a later option override an earlier one:
  // "detect_leaks=1" becomes "detect_leaks=1:allow_user_segv_handler=0". Without ASAN_OPTIONS
  // nothing is added.
  if (options != nullptr) environment.emplace_back("ASAN_OPTIONS", std::string(options) + ":allow_user_segv_handler=0");
}

// The thread checker's step runs the client and the server built under
// ThreadSanitizer in place of this build's, named by these variables (the
// client finds its data beside itself: it replaces the copy's program).
std::string ProgramOr(const char* pcVariable, const std::string& fallback) {
  const char* other = std::getenv(pcVariable);
  // A variable set to an empty text counts as not set.
  return other != nullptr && *other != '\0' ? std::string(other) : fallback;
}

}  // namespace

void CopyRunFolder(const std::string& to) {
  fs::copy(VAELORN_RUN_DIR, to, fs::copy_options::recursive);
  const std::string config = vtest::ReadFile(to + "/Config.ini");
  const std::string capped =
      std::regex_replace(config, std::regex("\nMaxFrameRate=[0-9]+"), "\nMaxFrameRate=" + std::to_string(kTestFrameRate));
  // Unchanged text is the sign that nothing matched, so the run folder has to come with a rate
  // other than kTestFrameRate. The failure does not end the function; the copy is written all the
  // same.
  if (capped == config) ADD_FAILURE() << "the run folder's Config.ini sets no MaxFrameRate";
  vtest::WriteFile(to + "/Config.ini", capped);
}

RoadRun::RoadRun(bool packed, WindowChoice window) {
  CopyRunFolder(m_kCopy.Path());
  const std::string client = ProgramOr("VAELORN_CLIENT_PROGRAM", "");
  if (!client.empty()) fs::copy_file(client, m_kCopy / "bin/vaelorn", fs::copy_options::overwrite_existing);
  // A run of the program from the same folder leaves its own choice there.
  fs::remove(m_kCopy / "bin/Config.xml");
  if (window.width != 0) {
    // The demo's defaults with the chosen size, as the program writes an
    // options file: from its root on, no declaration or comment before it.
    std::string options = vtest::ReadFile(m_kCopy / "XML/Config.xml");
    options.erase(0, options.find("<CONFIG"));
    for (const auto& [name, value] : {std::pair{"WIDTH", window.width}, std::pair{"HEIGHT", window.height}}) {
      // The item ends at the value's opening quote, so for a width of 1024 the digits after
      // "RESOLUTION_WIDTH" VALUE=" are replaced and the rest of the element stays.
      const std::string item = std::string("\"RESOLUTION_") + name + "\" VALUE=\"";
      options = std::regex_replace(options, std::regex(item + "[0-9]+\""), item + std::to_string(value) + "\"");
    }
    vtest::WriteFile(m_kCopy / "bin/Config.xml", options);
  }
  // Replaces the accounts that came with the run folder. It must be written before StartServer,
  // which hands this server folder to the program as its data.
  vtest::WriteFile(m_kCopy / "server/accounts.xml",
                   std::string("<ACCOUNTS>\n<ACCOUNT ID=\"demo\" PASSWORD=\"") + kRoadPassword +
                       "\">\n<CHARACTER NAME=\"Aldric\" CLASS=\"1\" GENDER=\"1\" ELEMENT=\"1\" LEVEL=\"1\" "
                       "SLOT=\"1\" SKILL=\"101000101\"/>\n</ACCOUNT>\n<ACCOUNT ID=\"friends\" PLAYABLE=\"0\">\n<CHARACTER NAME=\"Bryn\" "
                       "CLASS=\"2\" GENDER=\"2\" ELEMENT=\"4\" LEVEL=\"5\" SLOT=\"1\"/>\n</ACCOUNT>\n</ACCOUNTS>\n");
  if (!packed) {
    std::string config = vtest::ReadFile(m_kCopy / "Config.ini");
    config = std::regex_replace(config, std::regex("UsePack=1"), "UsePack=0");
    vtest::WriteFile(m_kCopy / "Config.ini", config);
  }
}

uint16_t RoadRun::StartServer() {
  const std::string server = ProgramOr("VAELORN_SERVER_PROGRAM", VAELORN_TESTSERVER_PROGRAM);
  // Port 0 lets the system pick free ports, so several runs can go side by side; the real ones are
  // known only from the lines the server prints.
  m_pkServer = std::make_unique<vtest::ChildProcess>(std::vector<std::string>{
      server, "--port", "0", "--data", m_kCopy / "server", "--log-folder", m_kCopy / "bin/Log/testserver"});
  std::string login, switchLine, ranking;
  std::smatch port, rankingPort;
  // The three lines are read in the order the server prints them. The second is read only to get
  // past it. On a missing or differing line the result is 0 and Config.ini keeps its old ports.
  if (!m_pkServer->ReadLine(login) || !m_pkServer->ReadLine(switchLine) || !m_pkServer->ReadLine(ranking) ||
      !std::regex_match(login, port, std::regex("login 127\\.0\\.0\\.1:([0-9]+)")) ||
      !std::regex_match(ranking, rankingPort, std::regex("ranking 127\\.0\\.0\\.1:([0-9]+)"))) {
    return 0;
  }
  std::string config = vtest::ReadFile(m_kCopy / "Config.ini");
  config = std::regex_replace(config, std::regex("\nPORT=[0-9]+"), "\nPORT=" + port[1].str());
  config = std::regex_replace(config, std::regex("127\\.0\\.0\\.1:[0-9]+/ranking"),
                              "127.0.0.1:" + rankingPort[1].str() + "/ranking");
  vtest::WriteFile(m_kCopy / "Config.ini", config);
  return static_cast<uint16_t>(std::stoi(port[1]));
}

void RoadRun::ShareServer(const RoadRun& other) {
  // The whole file is taken over, not just the ports, so the other copy's server must have started
  // before, and changes made to this copy's Config.ini earlier are lost.
  vtest::WriteFile(m_kCopy / "Config.ini", vtest::ReadFile(other / "Config.ini"));
}

void RoadRun::LogChatLines() {
  const std::string config = vtest::ReadFile(m_kCopy / "Config.ini");
  // The word boundary keeps a second call from turning FULL_LOG2 into FULL_LOG22.
  vtest::WriteFile(m_kCopy / "Config.ini",
                   std::regex_replace(config, std::regex("LogLevel=FULL_LOG\\b"), "LogLevel=FULL_LOG2"));
}

std::vector<std::string> RoadRun::StopServer() {
  // Needs an earlier StartServer, which creates the process. The lines are drained after the stop,
  // so that those written while ending are included.
  m_pkServer->Stop();
  std::vector<std::string> lines;
  std::string line;
  while (m_pkServer->ReadLine(line, 1000)) lines.push_back(line);
  return lines;
}

int RoadRun::RunClient(const std::vector<std::string>& args, std::string& output) {
  std::unique_ptr<vtest::ChildProcess> client = StartClient(args);
  // The output is read before the wait: a client writing into a full pipe that nobody empties
  // would never end. Each of the two steps gets the full waiting time.
  output = client->ReadRest(kProcessWaitMs);
  return client->Wait(kProcessWaitMs);
}

void RoadRun::SetSoundOutput(const std::string& drivers, const std::string& configuration) {
  m_kSoundDrivers = drivers;
  m_kSoundConfiguration = configuration;
}

std::unique_ptr<vtest::ChildProcess> RoadRun::StartClient(const std::vector<std::string>& args) {
  std::vector<std::string> command = {m_kCopy / "bin/vaelorn"};
  command.insert(command.end(), args.begin(), args.end());
  Environment sound = {{"ALSOFT_DRIVERS", m_kSoundDrivers}};
  if (!m_kSoundConfiguration.empty()) sound.emplace_back("ALSOFT_CONF", m_kSoundConfiguration);
  ReportCrashesBySanitizer(sound);
  return StartWith(sound, command, m_kCopy / "bin");
}

std::unique_ptr<vtest::ChildProcess> RoadRun::StartDisplayClient(uint16_t port, const std::string& pictures,
                                                                 bool account) {
  const std::string suppressions = m_kCopy / "bin/lsan.supp";
  // Names the display's library to the leak checker, whose report would otherwise count that
  // library's buffer as a leak of the client.
  vtest::WriteFile(suppressions, "leak:libdbus-1.so\n");
  fs::create_directories(pictures);
  std::vector<std::string> command = {m_kCopy / "bin/vaelorn"};
  if (account) {
    command.push_back(std::string("/ID:demo/PW:") + kRoadPassword + "/ServerAddr:127.0.0.1/ServerPort:" +
                      std::to_string(port));
  }
  // At no more than 10 frames a second this lasts at least 100,000 seconds, over 27 hours, so in
  // practice the test ends the client.
  command.insert(command.end(), {"--frames", "1000000"});
  // LSAN_OPTIONS is replaced for the client, not extended as ASAN_OPTIONS is.
  Environment environment = {{"LSAN_OPTIONS", "suppressions=" + suppressions}, {"XDG_DOCUMENTS_DIR", pictures},
                             {"ALSOFT_DRIVERS", m_kSoundDrivers}};
  if (!m_kSoundConfiguration.empty()) environment.emplace_back("ALSOFT_CONF", m_kSoundConfiguration);
  ReportCrashesBySanitizer(environment);
  return StartWith(environment, command, m_kCopy / "bin");
}

std::string RoadRun::AllFilesBelow(const std::string& folder) const {
  std::string all;
  // The order of the files is unspecified and nothing separates them, so the text suits a search
  // for a phrase, not a comparison. A folder that does not exist throws.
  for (const auto& entry : fs::recursive_directory_iterator(m_kCopy / folder)) {
    if (entry.is_regular_file()) all += vtest::ReadFile(entry.path().string());
  }
  return all;
}

}  // namespace demodata
