#include "client/app/ConsoleMilestones.h"

#include <regex>

namespace {

constexpr const char* kPrefix = "vaelorn: ";

// A warning (the word as the client's warnings write it: "[WARNING]",
// "WARNING:", "WARNING!", "WARNING>", "WARNING....."; not a name such as a
// talk menu's WARNING entry), an error, an assertion, a message box, a
// script's error, a failure (some of the client's lines spell it "faild"),
// a leak.
const std::regex& TroubleMark() {
  static const std::regex s_kMark(
      "WARNING[\\]:!>.]|ERROR[^_A-Za-z]|\\[ASSERT\\]|\\[MessageBox\\]|\\[Script\\] |[Ff]ail(e)?d|FAILED|Can't|Cannot|"
      "is leaking");
  return s_kMark;
}

// Warnings that tell nothing here: the engine's processor check warns of a
// debugger exception that this platform never raises.
bool IsBenign(std::string_view line) {
  return line.find("Processor detection code: benign first-chance exception possible") != std::string_view::npos;
}

struct Milestone {
  const char* pcMark;
  bool bWholeLine;      // the mark is the whole line, not a part of it
  const char* pcWords;  // null: the words follow from the line
};

// In the order a run meets them.
constexpr Milestone kMilestones[] = {
    {"End LoadTBData Initialization", true, "the tables are read"},
    {"End Initialization", true, "the window is open"},
    // The realm list comes only to an account that logged in.
    {"[QdClientNetwork] OnRecvFromLogin(13901,", false, "logged in"},
    {"[QdClientNetwork] ConnectSwitchServer", false, "realm and channel chosen: connecting to the channel"},
    {"AddScene - End Create w_char_sel(", false, "the characters are shown"},
    {"AddScene - End Create w_", false, nullptr},
    {"[lwNet] the connection to the server is lost", false, "the connection to the server is lost"},
    {"Application has no object leaks.", false, "closed, with no object leaks"},
};

std::string_view WithoutLineEnd(std::string_view line) {
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
  return line;
}

bool Holds(std::string_view line, const Milestone& kMilestone) {
  if (kMilestone.bWholeLine) return WithoutLineEnd(line) == kMilestone.pcMark;
  return line.find(kMilestone.pcMark) != std::string_view::npos;
}

// "AddScene - End Create w_demo_01(0X...) Scene": the map's id.
std::string MapWords(std::string_view line) {
  constexpr std::string_view kCreate = "Create ";
  const size_t uiStart = line.find(kCreate) + kCreate.size();
  const size_t uiEnd = line.find('(', uiStart);
  return "the map " + std::string(line.substr(uiStart, uiEnd - uiStart)) + " is entered";
}

}  // namespace

std::string ConsoleMilestones::Shown(std::string_view line) {
  if (line.find("[QdNiFile] RegisterPackFile ") != std::string_view::npos) {
    ++m_iPacks;
    return std::string();
  }
  std::string kShown = TellPacks();
  if (std::regex_search(line.begin(), line.end(), TroubleMark()) && !IsBenign(line)) return kShown + std::string(line);
  for (const Milestone& kMilestone : kMilestones) {
    if (!Holds(line, kMilestone)) continue;
    kShown += kPrefix;
    kShown += kMilestone.pcWords != nullptr ? std::string(kMilestone.pcWords) : MapWords(line);
    kShown += '\n';
    break;
  }
  return kShown;
}

std::string ConsoleMilestones::TellPacks() {
  if (m_iPacks == 0) return std::string();
  const std::string kWords = std::string(kPrefix) + std::to_string(m_iPacks) +
                             (m_iPacks == 1 ? " pack is mounted\n" : " packs are mounted\n");
  m_iPacks = 0;
  return kWords;
}
