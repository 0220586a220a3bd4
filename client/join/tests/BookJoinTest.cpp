// The program's installation reads the book preview's settings on the
// interface's reload key.
#include <gtest/gtest.h>

#include "client/app/tests/ProgramInstallScope.h"
#include "client/features/book/QdBookPreviewInfo.h"
#include "client/features/book/tests/XmlFolderTest.h"
#include "client/join/ClientJoin.h"
#include "client/ui/QdTextTable.h"

namespace {

class BookJoinTest : public XmlFolderTest {
 protected:
  // The program's parts install once a run: a scope kept before them
  // would take them away from the tests after.
  bool joined = (JoinClientParts(), true);
  ProgramInstallScope installed;
};

TEST_F(BookJoinTest, TheReloadKeyReadsThePreviewCamerasAgain) {
  JoinClientParts();
  WriteXml("bookPreviewInfo.xml",
           "<BOOK_PREVIEW_CAMERA_INFO><ITEM ID='book_join_wolf' POS_X='5'/></BOOK_PREVIEW_CAMERA_INFO>");
  ReloadInterfaceTexts();
  SBookCameraInfo kCamera;
  ASSERT_TRUE(QdBookPreviewInfo::Instance().FindCamera("book_join_wolf", kCamera));
  EXPECT_EQ(kCamera.fPosX, 5.0f);
  WriteXml("bookPreviewInfo.xml", "<BOOK_PREVIEW_CAMERA_INFO/>");
  ReloadInterfaceTexts();
  EXPECT_FALSE(QdBookPreviewInfo::Instance().FindCamera("book_join_wolf", kCamera));
}

}  // namespace
