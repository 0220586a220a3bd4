/*
 * Checks the queue of saved job skill indices and the lookup of the book item's name for such an
 * index. The queue test needs no tables; the lookup test uses a fixture that loads one name text,
 * three index rows and two items into the shared CTableDataManager. The lookup goes from the index
 * to its row, to the row's item, to the item's name number and on to the text.
 */
#include "client/actor/QdJobSkillSaveIdxQueue.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include "base/memory/TSingleton.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"

namespace {

TEST(QdJobSkillSaveIdxQueue, FirstInFirstOut) {
  QdJobSkillSaveIdxQueue queue;
  queue.Clear();
  EXPECT_TRUE(queue.IsEmpty());
  for (int32_t index : {7, 3, 9}) queue.Push(index);
  EXPECT_EQ(queue.PopFront(), 7);
  EXPECT_EQ(queue.PopFront(), 3);
  EXPECT_EQ(queue.PopFront(), 9);
  // An empty queue answers 0, which a caller can tell from a pushed 0 only by asking IsEmpty
  // first.
  EXPECT_EQ(queue.PopFront(), 0);
  EXPECT_TRUE(queue.IsEmpty());
  queue.Push(4);
  queue.Clear();
  EXPECT_TRUE(queue.IsEmpty());
}

class BookNameTest : public ::testing::Test {
 protected:
  BookNameTest() {
    TiXmlDocument document;
    document.Parse("<TEXT ID=\"777001\" Text=\"Book of Ores\"/>");
    Kt::TSingleton<CTableDataManager>::Instance().ParseDefStringNode(document.FirstChild());
    DefTables tables;
    tagTblDefJobSkillSaveIdx row;
    row.bookItemNo = 5001;  // named
    tabletest::At<186>(tables)[11] = row;
    row.bookItemNo = 5002;  // an item without a name text
    tabletest::At<186>(tables)[12] = row;
    row.bookItemNo = 5003;  // no such item
    tabletest::At<186>(tables)[13] = row;
    for (const auto& [itemNo, nameNo] : {std::pair{5001, 777001}, std::pair{5002, 777999}}) {
      tagTblDefItem item;
      item.m0[0] = itemNo;
      item.m0[1] = nameNo;
      tabletest::At<11>(tables)[tagTBL_KEY<int>(itemNo)] = item;
    }
    EXPECT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables));
  }
  // The manager is a singleton that outlives the fixture, so without this the rows would still be
  // there for later tests.
  ~BookNameTest() override { Kt::TSingleton<CTableDataManager>::Instance().Clear(); }
};

TEST_F(BookNameTest, TheBookItemsName) {
  std::wstring name = L"before";
  EXPECT_TRUE(GetJobSkillSaveIdxBookName(11, name));
  EXPECT_EQ(name, L"Book of Ores");
  // Index 10 has no row, 12 has an item whose text 777999 was not loaded, and 13 has no item. Each
  // must fail and leave the caller's string alone.
  for (int32_t index : {10, 12, 13}) {
    name = L"before";
    EXPECT_FALSE(GetJobSkillSaveIdxBookName(index, name)) << index;
    EXPECT_EQ(name, L"before") << index;
  }
}

}  // namespace
