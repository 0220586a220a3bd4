// What the program leaves neutral after its own installation, its start-up
// pieces that install and a world frame: every entry of the hand-off
// registry (hook tables, ports, receivers, start-up, frame, shut-down and
// reset slots, frame steps, service answers, script placeholders, hook
// setters) nobody filled, each listed in data/neutral-seams.txt with the
// feature subsystem whose work it is and why it stays undone. The headers
// are read too: a class
// holding a hook, or a hook setter, that is not registered fails here.
#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/util/NeutralRegistry.h"
#include "client/app/QdStartUpRegistry.h"
#include "client/join/ClientJoin.h"
#include "client/join/tests/HandOffScan.h"
#include "client/join/tests/UISceneShutDown.h"
#include "client/script/QdScripting.h"
#include "client/world/QdWorld.h"
#include "rules/tables/LoadTBData.h"

namespace {

// A committed list: the first word of each line to its line; '#' starts a
// comment.
std::map<std::string, std::string> ListedNames(const char* pcFile) {
  std::map<std::string, std::string> kListed;
  std::ifstream kFile(pcFile);
  std::string kLine;
  while (std::getline(kFile, kLine)) {
    std::istringstream kWords(kLine.substr(0, kLine.find('#')));
    std::string kName;
    if (kWords >> kName) kListed[kName] = kLine;
  }
  return kListed;
}

// A listed line names its entry, then the subsystem's number, then the
// reason; the lines that lack either.
std::string LinesWithoutReason(const std::map<std::string, std::string>& kListed) {
  std::string kLacking;
  for (const auto& kListing : kListed) {
    const std::string& kLine = kListing.second;
    std::istringstream kWords(kLine.substr(0, kLine.find('#')));
    std::string kEntry;
    int iSubsystem = 0;
    std::string kReason;
    kWords >> kEntry;
    const bool bNumber = static_cast<bool>(kWords >> iSubsystem) && iSubsystem > 0;
    std::getline(kWords, kReason);
    if (!bNumber || kReason.find_first_not_of(" \t") == std::string::npos) kLacking += kLine + "\n";
  }
  return kLacking;
}

TEST(NeutralSeamsTest, ALineWithoutItsSubsystemOrReasonIsCaught) {
  const struct {
    const char* pcLine;
    bool bComplete;
  } kCases[] = {
      {"Table.entry 12 the table dump has no field for it", true},
      {"Table.entry 12   # the reason left in a comment", false},
      {"Table.entry 12", false},
      {"Table.entry the table dump has no field for it", false},
      {"Table.entry 0 no subsystem zero", false},
      {"Table.entry", false},
  };
  for (const auto& kCase : kCases) {
    const std::string kLacking = LinesWithoutReason({{"Table.entry", kCase.pcLine}});
    EXPECT_EQ(kLacking.empty(), kCase.bComplete) << kCase.pcLine;
  }
}

TEST(NeutralSeamsTest, WhatTheProgramLeavesNeutralIsListedWithItsOwner) {
  JoinClientParts();
  // The start-up pieces that install: the actor pool's hooks come with the
  // first step, the tables' seams with the definition tables' slot (the
  // tables themselves are not there, so their resources' step is run
  // alone), the overlays over actors with the UI scene's, the script
  // globals with the script state.
  QdStartUpRegistry::Instance().Run(QdStartUpRegistry::STEP0_PREPARE, "NeutralSeamsTest");
  QdStartUpRegistry::Instance().Run(QdStartUpRegistry::DEFINITION_TABLES, "NeutralSeamsTest");
  LoadTBDataResources();
  QdStartUpRegistry::Instance().Run(QdStartUpRegistry::UI_SCENE, "NeutralSeamsTest");
  ASSERT_TRUE(QdScripting::Init());
  // Listed while the world stands: some hooks belong to the current world.
  std::vector<std::string> kNeutral;
  {
    auto spWorld = std::make_unique<QdWorld>();
    spWorld->Update(0.0f, 0.1f);
    spWorld->Update(0.0f, 0.1f);
    kNeutral = neutral::Registry::Instance().NeutralEntries();
  }
  const std::map<std::string, std::string> kListed = ListedNames(NEUTRAL_SEAMS_FILE);
  const std::set<std::string> kNow(kNeutral.begin(), kNeutral.end());
  std::string kAdd;
  std::string kRemove;
  for (const std::string& kName : kNow) {
    if (kListed.count(kName) == 0) kAdd += kName + " <subsystem> <reason>\n";
  }
  for (const auto& [kName, kLine] : kListed) {
    if (kNow.count(kName) == 0) kRemove += kLine + "\n";
  }
  std::cout << kNow.size() << " entries stay neutral\n";
  EXPECT_TRUE(kAdd.empty()) << "New neutral entries; add these lines to " << NEUTRAL_SEAMS_FILE << ":\n" << kAdd;
  EXPECT_TRUE(kRemove.empty()) << "Filled entries; remove these lines from " << NEUTRAL_SEAMS_FILE << ":\n"
                               << kRemove;
  const std::string kLacking = LinesWithoutReason(kListed);
  EXPECT_TRUE(kLacking.empty()) << "Lines of " << NEUTRAL_SEAMS_FILE
                                << " without the subsystem's number and the reason after it:\n"
                                << kLacking;
  QdScripting::Terminate();
  RunUISceneShutDown();
}

// A registration that covers the declaration: the class itself, or one of
// its setters or accessors.
bool IsRegistered(const std::string& kDeclared) {
  for (const neutral::Registration& kOne : neutral::Registry::Instance().Registrations()) {
    if (kOne.kDeclared == kDeclared || kOne.kDeclared.rfind(kDeclared + "::", 0) == 0) return true;
  }
  return false;
}

// Every hand-off the client's and the rules' headers declare registers
// itself, or is named among the declarations that hand nothing on; a name
// there that the headers no longer declare goes too, and nothing registers
// twice.
TEST(NeutralSeamsTest, EveryHandOffTheHeadersDeclareIsRegistered) {
  JoinClientParts();
  const std::map<std::string, std::string> kNotHandOffs = ListedNames(NOT_HAND_OFFS_FILE);
  std::set<std::string> kDeclared;
  std::string kUnregistered;
  for (const SHandOff& kHandOff : ScanHeaders(VAELORN_SOURCE_ROOT, {"client", "rules"})) {
    kDeclared.insert(kHandOff.kDeclared);
    if (!IsRegistered(kHandOff.kDeclared) && kNotHandOffs.count(kHandOff.kDeclared) == 0) {
      kUnregistered += kHandOff.kDeclared + " (" + kHandOff.kFile + ")\n";
    }
  }
  std::string kStale;
  for (const auto& [kName, kLine] : kNotHandOffs) {
    if (kDeclared.count(kName) == 0) kStale += kLine + "\n";
  }
  EXPECT_GT(kDeclared.size(), 100u) << "the headers were not found below " << VAELORN_SOURCE_ROOT;
  EXPECT_TRUE(kUnregistered.empty()) << "Hand-offs that do not register (NEUTRAL_TABLE or NEUTRAL_HOOK beside "
                                        "their storage, base/util/NeutralRegistry.h):\n"
                                     << kUnregistered;
  EXPECT_TRUE(kStale.empty()) << "Declarations gone; remove these lines from " << NOT_HAND_OFFS_FILE << ":\n" << kStale;
  EXPECT_TRUE(neutral::Registry::Instance().Repeated().empty());
}

}  // namespace
