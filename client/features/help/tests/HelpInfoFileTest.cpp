// Each character's help progress in "HelpInfo.Dat" of its folder
// <documents>/Vaelorn/Users/<character>_<realm>/; the bytes written out by
// hand.
#include <cstdint>
#include <filesystem>
#include <vector>

#include "client/features/help/tests/HelpFixture.h"
#include "engine/system/tests/EngineLogCapture.h"
#include "testing/Fixture.h"

namespace {

const char kProgressObjects[] =
    "<HELP>"
    "<HELP_OBJECT ID='5' Condition='OpenUI' Value='a'/>"
    "<HELP_OBJECT ID='0' Condition='OpenUI' Value='a'/>"
    "<HELP_OBJECT ID='7' Condition='OpenUI' Value='b'/>"
    "<HELP_OBJECT ID='9' Condition='OpenUI' Value='c'/>"
    "</HELP>";

std::string FileBytes(const char* pcHex) {
  const vtest::Bytes kBytes = vtest::HexBytes(pcHex);
  return std::string(kBytes.begin(), kBytes.end());
}

class HelpInfoFileTest : public HelpFixture {
 protected:
  void SetUp() override {
    HelpFixture::SetUp();
    Load(kProgressObjects);
  }
  QdHelpObject& Object(int32_t iID) { return *Help().GetHelpObject(iID, false); }
};

}  // namespace

// Written when objects 5 and 7 existed, read after 9 came: 5 and 7 take
// their values, 9 keeps 0, and the loaded counts are cleared first.
TEST_F(HelpInfoFileTest, AFileOfEarlierObjectsFillsThoseItHolds) {
  vtest::WriteFile(Folder("Ash") + "HelpInfo.Dat",
                   FileBytes("00 00 02 00  05 00 00 00 01 02 00 00 00  07 00 00 00 00 00 00 00 00"));
  Object(7).m_iActivatingCount = 4;
  Object(9).m_iActivatingCount = 3;
  Object(9).m_byDoNotActivateAgain = 1;
  Help().LoadHelpInfoFile(m_kGuid);
  EXPECT_EQ(Help().GetLoadedPlayerGuid(), m_kGuid);
  EXPECT_EQ(Object(5).m_byDoNotActivateAgain, 1);
  EXPECT_EQ(Object(5).m_iActivatingCount, 2);
  EXPECT_EQ(Object(7).m_iActivatingCount, 0);
  EXPECT_EQ(Object(9).m_iActivatingCount, 0);
  EXPECT_EQ(Object(9).m_byDoNotActivateAgain, 1) << "flags keep theirs";

  // Read once per player until the counts are reset.
  Object(5).m_iActivatingCount = 6;
  Help().LoadHelpInfoFile(m_kGuid);
  EXPECT_EQ(Object(5).m_iActivatingCount, 6);

  Help().SaveHelpInfoFile(m_kGuid);
  EXPECT_EQ(vtest::ReadFile(Folder("Ash") + "HelpInfo.Dat"),
            FileBytes("00 00 03 00  05 00 00 00 01 06 00 00 00  07 00 00 00 00 00 00 00 00"
                  "  09 00 00 00 01 00 00 00 00"));

  Help().ResetActivatingCount();
  EXPECT_TRUE(Help().GetLoadedPlayerGuid().IsNull());
  EXPECT_EQ(Object(5).m_iActivatingCount, 0);
  Help().SaveHelpInfoFile(m_kGuid);
  EXPECT_EQ(vtest::ReadFile(Folder("Ash") + "HelpInfo.Dat").size(), 31u) << "not loaded: not saved";
}

// A record of an ID no longer held is skipped without shifting the next;
// a file that ends early reads 0 from there on.
TEST_F(HelpInfoFileTest, UnknownRecordsAndShortFiles) {
  vtest::WriteFile(Folder("Ash") + "HelpInfo.Dat",
                   FileBytes("00 00 03 00  08 00 00 00 01 05 00 00 00  07 00 00 00 01 03 00 00 00  09 00 00"));
  Help().LoadHelpInfoFile(m_kGuid);
  EXPECT_EQ(Object(7).m_iActivatingCount, 3);
  EXPECT_EQ(Object(7).m_byDoNotActivateAgain, 1);
  EXPECT_EQ(Object(9).m_iActivatingCount, 0);
  EXPECT_EQ(Object(5).m_iActivatingCount, 0);
}

// Counts no activation makes (below 0) are damage: their records are
// dropped with one line for the file, the others kept. A count at the top
// stays there on the next activation of an object without a maximum.
TEST_F(HelpInfoFileTest, NegativeCountsAreDroppedAndTheTopCountStays) {
  vtest::WriteFile(Folder("Ash") + "HelpInfo.Dat",
                   FileBytes("00 00 03 00  05 00 00 00 00 FF FF FF 7F  07 00 00 00 01 FF FF FF FF"
                             "  09 00 00 00 01 00 00 00 80"));
  EngineLogCapture kErrors(8);
  Help().LoadHelpInfoFile(m_kGuid);
  EXPECT_EQ(Object(5).m_iActivatingCount, INT32_MAX);
  EXPECT_EQ(Object(7).m_iActivatingCount, 0);
  EXPECT_EQ(Object(7).m_byDoNotActivateAgain, 0) << "nothing of a damaged record is taken";
  EXPECT_EQ(Object(9).m_iActivatingCount, 0);
  EXPECT_EQ(Object(9).m_byDoNotActivateAgain, 0);
  EXPECT_TRUE(kErrors.Saw("HelpInfo.Dat: 2 records with a negative activation count dropped (the first of help "
                          "object 7)"));

  Help().ActivateByConditionString("OpenUI", "a");
  Help().ActivateByConditionString("OpenUI", "a");
  EXPECT_EQ(Object(5).m_iActivatingCount, INT32_MAX);
  EXPECT_EQ(m_kShown, (std::vector<int32_t>{5, 0, 5, 0})) << "shown each time, beside the object of ID 0";
  Help().ActivateByConditionString("OpenUI", "b");
  EXPECT_EQ(Object(7).m_iActivatingCount, 1) << "the session goes on";
  Help().SaveHelpInfoFile(m_kGuid);
  EXPECT_EQ(vtest::ReadFile(Folder("Ash") + "HelpInfo.Dat"),
            FileBytes("00 00 03 00  05 00 00 00 00 FF FF FF 7F  07 00 00 00 00 01 00 00 00"
                      "  09 00 00 00 00 00 00 00 00"));
}

// A first login: no file, counts at 0, the save makes the folders and the
// file; the same character on another realm has its own folder.
TEST_F(HelpInfoFileTest, EachRealmKeepsItsOwnFolder) {
  Object(5).m_iActivatingCount = 1;
  Help().LoadHelpInfoFile(m_kGuid);
  EXPECT_EQ(Help().GetLoadedPlayerGuid(), m_kGuid);
  EXPECT_EQ(Object(5).m_iActivatingCount, 0);
  Object(9).m_iActivatingCount = 2;
  Help().SaveHelpInfoFile(m_kGuid);
  Help().ResetActivatingCount();
  Help().SetRealmNo(2);
  Help().LoadHelpInfoFile(m_kGuid);
  Help().SaveHelpInfoFile(m_kGuid);
  EXPECT_EQ(vtest::ReadFile(Folder("Ash") + "HelpInfo.Dat").substr(22), FileBytes("09 00 00 00 00 02 00 00 00"));
  EXPECT_EQ(vtest::ReadFile(Folder("Brine") + "HelpInfo.Dat").substr(22), FileBytes("09 00 00 00 00 00 00 00 00"));
}

// Without a realm, a pilot or a documents folder nothing is built and the
// state stays; separators in a name cannot leave the folder.
TEST_F(HelpInfoFileTest, TheFolderNeedsItsNamesAndStaysInside) {
  std::wstring kPath;
  Help().SetRealmNo(3);
  EXPECT_FALSE(BuildUserFolderPath(m_kGuid, kPath));
  Help().LoadHelpInfoFile(m_kGuid);
  EXPECT_TRUE(Help().GetLoadedPlayerGuid().IsNull());
  Help().SetRealmNo(1);
  EXPECT_FALSE(BuildUserFolderPath(Kt::GUID::Create(), kPath)) << "no pilot";

  QdPilotMan::Get().FindPilot(m_kGuid)->SetName(L"../x:\\y");
  ASSERT_TRUE(BuildUserFolderPath(m_kGuid, kPath));
  EXPECT_EQ(kPath, vtest::Wide(m_kDir / "docs/Vaelorn/Users/.._x__y_Ash/"));
  EXPECT_TRUE(std::filesystem::is_directory(m_kDir / "docs/Vaelorn/Users/.._x__y_Ash"));

  SetRealmNameLookup([](uint16_t, std::wstring& kName) {
    kName = L"../up";
    return true;
  });
  QdPilotMan::Get().FindPilot(m_kGuid)->SetName(L"Mira");
  ASSERT_TRUE(BuildUserFolderPath(m_kGuid, kPath));
  EXPECT_EQ(kPath, vtest::Wide(m_kDir / "docs/Vaelorn/Users/Mira_.._up/"));

  // Too long a folder fails as silently as the others.
  EngineLogCapture kLog(12);
  QdPilotMan::Get().FindPilot(m_kGuid)->SetName(std::wstring(300, L'n'));
  EXPECT_FALSE(BuildUserFolderPath(m_kGuid, kPath)) << "over 259 characters";
  EXPECT_FALSE(kLog.Saw("BuildUserFolderPath"));
}

// At the program's end the world takes the player's pilot before the pilot
// registry forgets the player: the progress still goes back to the folder
// it was read from. Another player's save still needs its own pilot.
TEST_F(HelpInfoFileTest, TheLoadedProgressGoesBackWhereItWasReadWithoutItsPilot) {
  Help().LoadHelpInfoFile(m_kGuid);
  ASSERT_EQ(Help().GetLoadedPlayerGuid(), m_kGuid);
  Object(7).m_iActivatingCount = 1;
  ASSERT_TRUE(QdPilotMan::Get().RemovePilot(m_kGuid));
  m_bRegistered = false;
  Help().SaveHelpInfoFile(m_kGuid);
  EXPECT_EQ(vtest::ReadFile(Folder("Ash") + "HelpInfo.Dat"),
            FileBytes("00 00 03 00  05 00 00 00 00 00 00 00 00  07 00 00 00 00 01 00 00 00"
                      "  09 00 00 00 00 00 00 00 00"));
  Help().SetLoadedPlayerGuid(Kt::GUID::Create());
  std::filesystem::remove(Folder("Ash") + "HelpInfo.Dat");
  Help().SaveHelpInfoFile(Help().GetLoadedPlayerGuid());
  EXPECT_FALSE(std::filesystem::exists(Folder("Ash") + "HelpInfo.Dat")) << "no pilot, no folder of its own";
}
