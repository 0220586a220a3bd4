// The terminal's share of a run's debug output: warnings and errors as they
// are, the milestones in words, nothing else.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/app/ConsoleMilestones.h"

namespace {

// Runs the lines through one ConsoleMilestones, so what an early line leaves behind, such as the
// count of packs, still bears on the later ones. Each line gets its newline here because Shown
// takes a line with its ending.
std::string ShownOf(const std::vector<std::string>& lines) {
  ConsoleMilestones milestones;
  std::string shown;
  for (const std::string& line : lines) shown += milestones.Shown(line + "\n");
  return shown;
}

// Twenty-three lines go in and nine come out. The three RegisterPackFile lines become one count,
// told when NiApplication::Initialize arrives. The two OnRecvFromLogin lines give one "logged in",
// and the map's Start and End lines give one entry.
TEST(ConsoleMilestonesTest, ARunIsToldByItsMilestonesInWords) {
  const std::vector<std::string> run = {
      "NiStaticDataManager Initialized",
      "Start Initialization",
      "[QdNiFile] RegisterPackFile /Data/3_World/ path, ../Data/3_World.dat file",
      "[QdNiFile] RegisterPackFile /Data/1_Cha/ path, ../Data/1_CHA.dat file",
      "[QdNiFile] RegisterPackFile /Font/ path, ../font.dat file",
      "NiApplication::Initialize",
      "Start ERROR_CODE_TABLE Initialization",
      "End LoadTBData Initialization",
      "End FontMgr Initialization",
      "End Initialization",
      "[QdClientNetwork] OnConnectFromLogin",
      "[QdClientNetwork] OnRecvFromLogin(13901,16)",
      "[QdClientNetwork] OnRecvFromLogin(13902,17)",
      "[QdClientNetwork] ConnectSwitchServer",
      "[QdRenderMan] AddScene - End Create UI(0X61D000044280) Scene",
      "[QdRenderMan] AddScene - End Create w_char_sel(0X620000002080) Scene",
      "[QdRenderMan] AddScene - Start Create w_demo_01 Scene",
      "[QdRenderMan] AddScene - End Create w_demo_01(0X62000002C080) Scene",
      "[QdClientNetwork] OnDisconnectFromSwitch",
      "[lwNet] OnDisconnectFlush",
      "[lwNet] the connection to the server is lost",
      "",
      "Deduduru NiRefObject counts:  initial = 0, final = 0. Application has no object leaks.",
  };
  // The whole output is compared as one string, so a milestone out of order or an extra line fails
  // as surely as a missing one.
  EXPECT_EQ(ShownOf(run),
            "vaelorn: 3 packs are mounted\n"
            "vaelorn: the tables are read\n"
            "vaelorn: the window is open\n"
            "vaelorn: logged in\n"
            "vaelorn: realm and channel chosen: connecting to the channel\n"
            "vaelorn: the characters are shown\n"
            "vaelorn: the map w_demo_01 is entered\n"
            "vaelorn: the connection to the server is lost\n"
            "vaelorn: closed, with no object leaks\n");
}

// Covers the many shapes in which trouble is logged: WARNING with different neighbours, ERROR
// inside a sentence, ASSERT, "failed" and "faild", "Can't find", and a script error with its call
// stack. The closing object count belongs here when its final number is not zero: 3 shows the raw
// line, while 0 gives the "closed" milestone of the full run.
TEST(ConsoleMilestonesTest, WarningsAndErrorsShowAsTheyAre) {
  const std::vector<std::string> trouble = {
      "NiRenderer WARNING: no such mode",
      "[WARNING](lwUIWnd::lwUIWnd-13) pWnd",
      "WARNING! - Calling deprecated NiSourceCubeMap::Create.",
      "WARNING> PackingDef 3 - Entry stream 1 register 2 being written over!",
      "\tWARNING.....Session is NULL",
      "[QdError] Load ERROR: the file",
      "[ASSERT](QdPilotMan::SetPlayerPilot-208) NULL",
      "[QdWorld] Load a.nif file faild",
      "QdComputerInfo::SetGPUInfo : DirectDrawCreateEx failed",
      "[lwUIWnd::GetControl] Can't find ID=x in y",
      "[Script] [string \"Demo_Missing(UISelf)\"]:1: attempt to call global 'Demo_Missing' (a nil value)",
      "[Script] \t<call stack>",
      "Deduduru NiRefObject counts:  initial = 0, final = 3. Application is leaking 3 objects",
  };
  std::string expected;
  // The input is its own expectation, so the leading tab and the misspelling must come through
  // untouched.
  for (const std::string& line : trouble) expected += line + "\n";
  EXPECT_EQ(ShownOf(trouble), expected);
  // A table named after errors, a talk menu whose entries name a warning
  // window, and the engine's note of an exception this platform never
  // raises, are no trouble.
  EXPECT_EQ(ShownOf({"Start ERROR_CODE_TABLE Initialization",
                     "[Demo] the NPC's talk menu offers QUEST, ITEMCONVERT, RARITY_BUILD_UP, WARNING",
                     "[ODS] [Demo] the NPC's talk menu offers WARNING, QUEST",
                     "[lwUIWnd] FRM_QUEST_WARNING closes",
                     "Deduduru WARNING: Processor detection code: benign first-chance exception possible"}),
            "");
}

// No line says which pack is the last, so the count is held back until a line of another kind
// comes. That is why the first call returns an empty string.
TEST(ConsoleMilestonesTest, PacksAreCountedUntilAnotherLineComes) {
  ConsoleMilestones milestones;
  EXPECT_EQ(milestones.Shown("[QdNiFile] RegisterPackFile /BGM/ path, ../BGM.DAT file\n"), "");
  EXPECT_EQ(milestones.Shown("[QdNiFile] SetFileReadMode 0, 0, 1\n"), "vaelorn: 1 pack is mounted\n");
  // Telling the count also clears it, so the next line that is no pack finds nothing to tell.
  EXPECT_EQ(milestones.Shown("[QdNiFile] Initialize 0, 0, 1\n"), "") << "told once";
  // A warning right after the packs comes after their count.
  milestones.Shown("[QdNiFile] RegisterPackFile /Font/ path, ../font.dat file\n");
  // The count starts again at 1 and does not go on to 2, since the BGM pack was already told. The
  // warning keeps its own \r\n, while the milestone before it ends in a plain \n.
  EXPECT_EQ(milestones.Shown("X WARNING: y\r\n"), "vaelorn: 1 pack is mounted\nX WARNING: y\r\n");
}

}  // namespace
