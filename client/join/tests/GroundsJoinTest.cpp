// The program's installation reads the two special grounds' entry
// documents again on the interface's reload key, through the XML loader.
#include <gtest/gtest.h>

#include "client/app/QdClientSwitches.h"
#include "client/app/QdXmlLoader.h"
#include "client/app/tests/ProgramInstallScope.h"
#include "client/features/book/tests/XmlFolderTest.h"
#include "client/features/grounds/QdIxtorvakGroundEnterUIMgr.h"
#include "client/features/grounds/QdSuperGroundEnterUIMgr.h"
#include "client/join/ClientJoin.h"
#include "client/ui/QdTextTable.h"

namespace {

class GroundsJoinTest : public XmlFolderTest {
 protected:
  void SetUp() override {
    XmlFolderTest::SetUp();
    ClientSwitches().bUsePack = false;
    QdXmlLoader::Destroy();
    WriteXml("path.xml",
             "<PATH><IXTORVAK_GROUND_ENTER_SETTING ID='IXTORVAK_GROUND_ENTER_SETTING'>ixtorvak.xml"
             "</IXTORVAK_GROUND_ENTER_SETTING><SUPER_GROUND_ENTER_SETTING ID='SUPER_GROUND_ENTER_SETTING'>super.xml"
             "</SUPER_GROUND_ENTER_SETTING></PATH>");
  }
  void TearDown() override {
    QdXmlLoader::Destroy();
    QdIxtorvakGroundEnterUIMgr::Instance().Clear();
    QdSuperGroundEnterUIMgr::Instance().Clear();
    XmlFolderTest::TearDown();
  }
  void WriteGrounds(int iKey) {
    const std::string kKey = std::to_string(iKey);
    WriteXml("ixtorvak.xml", "<IXTORVAK_GROUND_ENTER_SETTING><IXTORVAK_GROUND GROUND_KEY='" + kKey +
                                 "'/></IXTORVAK_GROUND_ENTER_SETTING>");
    WriteXml("super.xml",
             "<SUPER_GROUND_ENTER_SETTING><SUPER_GROUND SUPER_GROUND_NO='" + kKey + "'/></SUPER_GROUND_ENTER_SETTING>");
  }
  // The Ixtorvak ground's key is taken only while the table holds it.
  static bool IxtorvakHolds(int iKey) {
    QdIxtorvakGroundEnterUIMgr& kGrounds = QdIxtorvakGroundEnterUIMgr::Instance();
    kGrounds.CallUI(0, "none");
    kGrounds.CallUI(iKey, "held");
    return kGrounds.GetText() == L"held";
  }

  // The program's parts install once a run: a scope kept before them
  // would take them away from the tests after.
  bool joined = (JoinClientParts(), true);
  ProgramInstallScope installed;
};

TEST_F(GroundsJoinTest, TheReloadKeyReadsBothEntryDocumentsAgain) {
  WriteGrounds(77);
  ReloadInterfaceTexts();
  EXPECT_TRUE(IxtorvakHolds(77));
  EXPECT_NE(QdSuperGroundEnterUIMgr::Instance().Find(77), nullptr);
  WriteGrounds(78);
  ReloadInterfaceTexts();
  EXPECT_FALSE(IxtorvakHolds(77)) << "the table is emptied before it is read again";
  EXPECT_TRUE(IxtorvakHolds(78));
  EXPECT_EQ(QdSuperGroundEnterUIMgr::Instance().Find(77), nullptr);
  EXPECT_NE(QdSuperGroundEnterUIMgr::Instance().Find(78), nullptr);
}

}  // namespace
