// The interface's reload key, as the program installs it, reads the balloon
// frames afresh and lets the world's texts go, laid out from the old tables.
#include <gtest/gtest.h>

#include <string>

#include "client/app/QdClientSwitches.h"
#include "client/app/QdClientUIServices.h"
#include "client/app/QdXmlLoader.h"
#include "client/app/tests/ProgramInstallScope.h"
#include "client/features/book/tests/XmlFolderTest.h"
#include "client/join/ClientJoin.h"
#include "client/ui/QdBalloonImageMng.h"
#include "client/world/QdWorld.h"
#include "engine/system/tests/EngineLogCapture.h"

namespace {

using BalloonUtil::QdBalloonImageMng;

class TextReloadJoinTest : public XmlFolderTest {
 protected:
  void SetUp() override {
    XmlFolderTest::SetUp();
    ClientSwitches().bUsePack = false;
    QdXmlLoader::Destroy();
    WriteXml("path.xml", "<PATH><BALLOON_FORM ID='BALLOON_FORM'>BalloonForm.xml</BALLOON_FORM></PATH>");
  }
  void TearDown() override {
    QdXmlLoader::Destroy();
    QdBalloonImageMng::Instance().Clear();
    XmlFolderTest::TearDown();
  }
  // One whole frame of ten pieces under the id.
  void WriteFrames(int iID) {
    std::string kPieces;
    for (const char* pcName : {"LEFT_TOP", "TOP", "RIGHT_TOP", "LEFT", "CENTER", "RIGHT", "LEFT_BOTTOM", "BOTTOM",
                               "RIGHT_BOTTOM", "TAIL"})
      kPieces += std::string("<PIECE NAME='") + pcName + "' X='0' Y='0' W='8' H='8'/>";
    WriteXml("BalloonForm.xml", "<BALLOON_FORM><BALLOON ID='" + std::to_string(iID) + "' IMG='frame.dds'>" + kPieces +
                                    "</BALLOON></BALLOON_FORM>");
  }

  bool joined = (JoinClientParts(), true);
  ProgramInstallScope installed;
};

TEST_F(TextReloadJoinTest, TheReloadKeyReadsTheBalloonFramesAgainAndDropsTheWorldsTexts) {
  QdWorld kWorld;
  kWorld.AddWorldText(NiPoint3(0.0f, 0.0f, 0.0f), L"Gate", 1.0f, NiColorA(1.0f, 1.0f, 1.0f, 1.0f), L"Font_Text");
  QdClientUIServices kUI;
  WriteFrames(5);
  kUI.ReloadTexts();
  EXPECT_TRUE(QdBalloonImageMng::Instance().HasPattern(5));
  EXPECT_TRUE(kWorld.GetWorldTexts().empty());
  WriteFrames(6);
  kUI.ReloadTexts();
  EXPECT_FALSE(QdBalloonImageMng::Instance().HasPattern(5)) << "the frames are emptied before they are read again";
  EXPECT_TRUE(QdBalloonImageMng::Instance().HasPattern(6));
}

// The stitched images load before the text dialogs: their reports come in
// that order (neither document is listed here, so each load reports).
TEST_F(TextReloadJoinTest, TheStitchedImagesReloadBeforeTheTextDialogs) {
  const EngineLogCapture kErrors(8);
  QdClientUIServices kUI;
  kUI.ReloadTexts();
  const std::string kText = kErrors.Text();
  const size_t uiImages = kText.find("CreateObject(STITCH_IMAGE) failed");
  const size_t uiDialogs = kText.find("CreateObject(TEXT_DIALOG) failed");
  ASSERT_NE(uiImages, std::string::npos) << kText;
  ASSERT_NE(uiDialogs, std::string::npos) << kText;
  EXPECT_LT(uiImages, uiDialogs);
}

}  // namespace
