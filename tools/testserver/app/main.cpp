// vaelorn-testserver: the loopback log-in and switch server the client is
// tested against. It serves the demo accounts and realms of a data folder
// and prints its three addresses first, then one line per step of the road.
// A test peer, not a game server: nothing it holds outlives it, and what
// travels is the game's protocol, which is not confidential.
#include <signal.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "base/text/TextConvert.h"
#include "rules/realm/QdRealmManager.h"
#include "tools/testserver/DemoAccounts.h"
#include "tools/testserver/DemoMap.h"
#include "tools/testserver/DemoRealms.h"
#include "tools/testserver/FightSkills.h"
#include "tools/testserver/DemoRankingFile.h"
#include "tools/testserver/LoginRoad.h"
#include "tools/testserver/RankingEndpoint.h"
#include "tools/testserver/RoadLog.h"
#include "tools/testserver/ServerLimits.h"
#include "tools/testserver/TestServer.h"

namespace {

// The defaults named in this text are typed by hand: a change to those in Options or ParseOptions
// must be repeated here.
constexpr const char* kUsage =
    "usage: vaelorn-testserver [--data FOLDER] [--port N] [--switch-port N] [--log-folder FOLDER]\n"
    "                          [--handshake-timeout S] [--idle-timeout S] [--max-connections N]\n"
    "  --data FOLDER        the folder of accounts.xml, realms.xml and, when the demo map has\n"
    "                       them, monster.xml, the classes' skills.xml and levels.xml and the\n"
    "                       second player's walker.xml, the system inventory's\n"
    "                       inventory.xml, the boss result's result.xml and the ranking\n"
    "                       endpoint's ranking.xml (default: .); the table dump the client\n"
    "                       loads, in ../Table/ beside it, gives the items' maximum amounts\n"
    "  --port N             the log-in port on 127.0.0.1; 0 takes free ports (default: 15000)\n"
    "  --switch-port N      the switch port (default: the log-in port + 1, or free with --port 0)\n"
    "  --ranking-port N     the ranking web endpoint's port (default: the log-in port + 2, or free\n"
    "                       with --port 0)\n"
    "  --log-folder FOLDER  where the network core writes its log (default: ./TestServerLog)\n"
    "  --handshake-timeout S  seconds a new session has for its first packet (default: 5)\n"
    "  --idle-timeout S     seconds a session may then stay silent (default: 600)\n"
    "  --max-connections N  sessions held at once, both listeners together (default: 300)\n"
    "The first three lines name the listening addresses: \"login 127.0.0.1:P\", \"switch 127.0.0.1:P\",\n"
    "\"ranking 127.0.0.1:P\".\n";

// A port of -1 means not given. ParsePort refuses negative numbers, so no command line can set it,
// and ParseOptions replaces it once all options are read.
struct Options {
  std::string data = ".";
  long loginPort = 15000;
  long switchPort = -1;
  long rankingPort = -1;
  std::string logFolder = "./TestServerLog";
  testserver::ServerLimits limits;
};

// The cap also keeps the milliseconds inside 32 bits: 86400 * 1000 = 86400000.
constexpr long kMaxTimeoutSeconds = 86400;
constexpr long kMaxConnectionCap = 100000;

// Takes the text only if all of it is a decimal number from low to high: "80x" leaves end at the x
// and is refused. Empty text needs its own check, as end then stands on the terminator just as
// after a good number. errno is cleared first because strtol sets it on overflow but does not
// reset it. number is written even when the result is false.
bool ParseNumber(const std::string& text, long low, long high, long& number) {
  char* end = nullptr;
  errno = 0;
  number = std::strtol(text.c_str(), &end, 10);
  return errno == 0 && !text.empty() && *end == '\0' && number >= low && number <= high;
}

bool ParsePort(const std::string& text, long& port) { return ParseNumber(text, 0, 65535, port); }

// A number of seconds into milliseconds, or a count.
bool ParseLimit(const std::string& text, long high, long scale, uint32_t& limit) {
  // Parsed into a local, so a refused value leaves the limit at its default. The lowest value is
  // 1: a limit of 0 is refused.
  long number = 0;
  if (!ParseNumber(text, 1, high, number)) return false;
  limit = static_cast<uint32_t>(number * scale);
  return true;
}

// One option and its value; false for an unknown option or a bad port.
bool ParseOption(const std::string& name, const std::string& value, Options& options) {
  if (name == "--data") {
    options.data = value;
    return true;
  }
  if (name == "--log-folder") {
    options.logFolder = value;
    return true;
  }
  if (name == "--port") return ParsePort(value, options.loginPort);
  if (name == "--switch-port") return ParsePort(value, options.switchPort);
  if (name == "--ranking-port") return ParsePort(value, options.rankingPort);
  if (name == "--handshake-timeout") return ParseLimit(value, kMaxTimeoutSeconds, 1000, options.limits.handshakeMs);
  if (name == "--idle-timeout") return ParseLimit(value, kMaxTimeoutSeconds, 1000, options.limits.idleMs);
  if (name == "--max-connections") return ParseLimit(value, kMaxConnectionCap, 1, options.limits.maxConnections);
  return false;
}

bool ParseOptions(const std::vector<std::string>& args, Options& options) {
  // Arguments are read in pairs of name and value, so a name left alone at the end is refused. An
  // option given twice keeps its last value.
  for (size_t i = 0; i < args.size(); i += 2) {
    if (i + 1 >= args.size() || !ParseOption(args[i], args[i + 1], options)) return false;
  }
  // Derived after the loop, so the order of the options does not matter: --port 7000 gives 7001
  // and 7002, --port 0 gives 0 for both.
  if (options.switchPort < 0) options.switchPort = options.loginPort == 0 ? 0 : options.loginPort + 1;
  if (options.rankingPort < 0) options.rankingPort = options.loginPort == 0 ? 0 : options.loginPort + 2;
  // Only derived ports can be too high here: --port 65534 gives a ranking port of 65536 and is
  // refused unless --ranking-port is given.
  return options.switchPort <= 65535 && options.rankingPort <= 65535;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(std::vector<std::string>(argv + 1, argv + argc), options)) {
    std::cerr << kUsage;
    return 2;
  }
  std::vector<testserver::DemoAccount> accounts;
  QdRealmManager realms;
  std::string error;
  if (!testserver::LoadDemoAccounts(options.data + "/accounts.xml", accounts, error) ||
      !testserver::LoadDemoRealms(options.data + "/realms.xml", realms, error)) {
    std::cerr << error << "\n";
    return 1;
  }
  const std::string skillsPath = options.data + "/skills.xml";
  // The skills are optional: without the file this step is skipped, but a file that does not load
  // ends the program.
  if (std::filesystem::exists(skillsPath)) {
    std::vector<testserver::FightSkill> skills;
    if (!testserver::LoadFightSkills(skillsPath, skills, error)) {
      std::cerr << error << "\n";
      return 1;
    }
    std::vector<int32_t> crafts;
    for (const testserver::DemoAccount& account : accounts) {
      for (const testserver::DemoCharacter& character : account.characters) {
        // One entry for each character with a craft other than 0, so a craft shared by two
        // characters is listed twice.
        if (character.craft != 0) crafts.push_back(character.craft);
      }
    }
    if (!testserver::InstallFightSkills(skills, crafts)) {
      std::cerr << skillsPath << ": the skill definitions are refused\n";
      return 1;
    }
  }
  testserver::DemoRankingLists rankings;
  const std::string rankingPath = options.data + "/ranking.xml";
  // Without the file the lists stay empty and the ranking endpoint still starts.
  if (std::filesystem::exists(rankingPath) && !testserver::LoadDemoRanking(rankingPath, rankings, error)) {
    std::cerr << error << "\n";
    return 1;
  }
  testserver::DemoMap map;
  // The map is loaded from the accounts, so this must come before they are moved into the road
  // below.
  if (!testserver::LoadDemoMap(options.data, accounts, map, error)) {
    std::cerr << error << "\n";
    return 1;
  }

  // SIGINT and SIGTERM are taken by the main thread alone: blocked before any
  // thread starts, so every thread inherits the mask.
  sigset_t stops;
  sigemptyset(&stops);
  sigaddset(&stops, SIGINT);
  sigaddset(&stops, SIGTERM);
  // sigwait below needs both signals blocked. One that arrives during the start stays pending and
  // ends that wait at once.
  pthread_sigmask(SIG_BLOCK, &stops, nullptr);

  Tesk::CCoreCenter centre;
  if (!testserver::StartServerCentre(centre, UTF8ToUNI(options.logFolder))) {
    std::cerr << "the network core does not start\n";
    return 1;
  }
  testserver::RoadLog log(&std::cout);
  testserver::LoginRoad road(std::move(accounts), realms, log, std::move(map), options.limits);
  int exitCode = 0;
  {
    // The inner block destroys the ranking endpoint and the server, in that order, before the
    // centre they run beside is closed.
    testserver::TestServer server(centre, road);
    testserver::RankingEndpoint ranking(std::move(rankings), log);
    // The casts lose nothing, as ParseOptions has kept the ports within 0 to 65535. If the first
    // Listen fails the second is not tried, so error still tells of the first.
    if (server.Listen(static_cast<uint16_t>(options.loginPort), static_cast<uint16_t>(options.switchPort), error) &&
        ranking.Listen(static_cast<uint16_t>(options.rankingPort), error)) {
      // The addresses come from the listeners, not from the options, since a port given as 0 is
      // known only after listening. std::endl flushes, so a program reading through a pipe gets
      // the lines before the wait begins.
      std::cout << "login " << server.LoginAddress().Text() << "\nswitch " << server.SwitchAddress().Text()
                << "\nranking " << ranking.AddressText() << std::endl;
      int signal = 0;
      sigwait(&stops, &signal);
      log.Line("stopped by signal " + std::to_string(signal));
    } else {
      std::cerr << error << "\n";
      exitCode = 1;
    }
  }
  centre.Close();
  // 0 after a stop by signal, 1 when a listener failed; the centre is closed either way.
  return exitCode;
}
