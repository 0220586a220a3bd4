// The program's installation reads the drop boxes' transform table through
// the XML loader's cache: the document stays cached after the read, and a
// file that cannot be read is reported by the cache and read again later.
#include <gtest/gtest.h>

#include <filesystem>

#include "client/app/QdXmlLoader.h"
#include "client/join/ClientJoin.h"
#include "client/join/tests/JoinWorkingFolder.h"
#include "client/world/effects/QdDropTransformTable.h"
#include "client/world/effects/SDropTransform.h"
#include "engine/system/tests/EngineLogCapture.h"
#include "testing/TempDir.h"

namespace {

// A working folder "bin" beside an XML folder with an empty path table;
// the table and the loader are forgotten whatever the outcome.
class DropTransformJoinTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_kDir.Entered());
    UseLooseXml(m_kDir);
    QdDropTransformTable::Instance().Reset();
    JoinClientParts();
  }
  void TearDown() override {
    QdDropTransformTable::Instance().Reset();
    QdXmlLoader::Destroy();
  }

  JoinWorkingFolder m_kDir;
};

TEST_F(DropTransformJoinTest, TheTableIsReadFromTheLoadersCachedDocument) {
  vtest::WriteFile(m_kDir / "XML/Object/DropTransform.xml",
                   "<DROP_TRANSFORM><ITEM ID=\"7\" SCALE=\"1.5\"/></DROP_TRANSFORM>");
  QdXmlLoader* pkLoader = QdXmlLoader::Get();
  ASSERT_NE(pkLoader, nullptr);
  const size_t uiCachedBefore = pkLoader->CacheSize();
  QdDropTransformTable& kTable = QdDropTransformTable::Instance();
  ASSERT_TRUE(kTable.Load(QdDropTransformTable::kPath));
  const SDropTransform* pkRow = kTable.Find(7);
  ASSERT_NE(pkRow, nullptr);
  EXPECT_EQ(pkRow->fScale, 1.5f);
  EXPECT_EQ(pkLoader->CacheSize(), uiCachedBefore + 1) << "the document stays in the cache";
  // The cached document answers without the file.
  std::filesystem::remove(m_kDir / "XML/Object/DropTransform.xml");
  EXPECT_NE(pkLoader->GetXmlDocumentInCacheByPath(QdDropTransformTable::kPath, nullptr), nullptr);
}

TEST_F(DropTransformJoinTest, AMissingFileIsReportedByTheCacheAndReadOnceItIsThere) {
  QdDropTransformTable& kTable = QdDropTransformTable::Instance();
  {
    EngineLogCapture kLines(8);
    EXPECT_FALSE(kTable.Load(QdDropTransformTable::kPath));
    EXPECT_TRUE(kLines.Saw("[QdXmlLoader] GetXmlDocumentInCacheByPath Load Failed 'Object/DropTransform.xml'\n"));
  }
  EXPECT_EQ(kTable.Find(7), nullptr);
  vtest::WriteFile(m_kDir / "XML/Object/DropTransform.xml", "<DROP_TRANSFORM><ITEM ID=\"7\"/></DROP_TRANSFORM>");
  EXPECT_TRUE(kTable.Load(QdDropTransformTable::kPath));
  EXPECT_NE(kTable.Find(7), nullptr);
}

}  // namespace
