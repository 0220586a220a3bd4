// The PvP ground tables as the room windows and their scripts read them:
// names, pictures, the type a ground plays, random grounds and the lists.
#include <gtest/gtest.h>

#include <tinyxml.h>

#include <string>
#include <utility>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/util/Random.h"
#include "client/features/pvp/PvPGrounds.h"
#include "client/features/pvp/tests/PvPFixture.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_List.h"

namespace grounds_test {

// Draws answered in turn from a script of values.
class ScriptedRandom : public Kt::RandomSource {
 public:
  explicit ScriptedRandom(std::vector<uint32_t> values) : values_(std::move(values)) {}
  // The index wraps, so a script of one value answers it for each draw: {1} gives 1, 1, 1. An
  // empty script answers 0, which also keeps the modulo away from a size of zero.
  uint32_t Next() override { return values_.empty() ? 0 : values_[next_++ % values_.size()]; }

 private:
  std::vector<uint32_t> values_;
  size_t next_ = 0;
};

class PvPGroundsTest : public PvPFixture {
 protected:
  void SetUp() override {
    PvPFixture::SetUp();
    // Read once for the whole test process; later tests check the kept result. The row height of
    // 12 and the background at x 3, y 50 are the numbers the size checks start from.
    static const bool kLoaded = ReadLayouts(
        "<XUI><FORM ID=\"ROW_PVP_OPTION\" W=\"60\" H=\"12\"/>"
        "<FORM ID=\"FRM_PVP_OPTION\" W=\"100\" H=\"100\">"
        "<LIST ID=\"LST_OPTION\" W=\"100\" H=\"100\" ELEMENT_ID=\"ROW_PVP_OPTION\"/>"
        "<FORM ID=\"FRM_Option_BG\" X=\"3\" Y=\"50\" W=\"10\" H=\"10\"/></FORM></XUI>");
    ASSERT_TRUE(kLoaded);
    // Type 0x1 and 0x6 (0x2 | 0x4); ground 30 names a missing string, and
    // ground 10 listed again under count 8 keeps its first name.
    DefTables tables;
    // Both lookups create what is missing, so calls with the same mask add counts to one entry:
    // 0x1 ends with counts 4 and 8. The grounds keep the order given, duplicates included.
    auto list = [&tables](int32_t mask, int32_t count, std::vector<std::pair<int32_t, int32_t>> grounds) {
      auto& entry = tabletest::At<66>(tables)[mask].elems[count];
      for (const auto& [ground, name] : grounds) {
        tagTblDefTable066ElemElem element;
        element.f1[0] = ground;
        element.f1[1] = name;
        element.f3 = L"unread";
        entry.elems.push_back(element);
      }
    };
    list(0x1, 4, {{10, 901501}});
    list(0x1, 8, {{10, 901501}, {20, 901502}, {30, 901599}, {10, 901502}});
    list(0x6, 6, {{20, 901502}});
    // The bare lookup makes a key with no counts under it, for the case where a mask matches but
    // there is nothing to draw from.
    tabletest::At<66>(tables)[0x40];
    // The definitions: the ground, its PvP types (only the low 16 bits
    // count), its name, its picture, a value the rooms do not read.
    auto def = [&tables](int32_t ground, int32_t types, int32_t name, const wchar_t* picture) {
      tagTblDefTable067 row;
      row.f1[0] = ground;
      row.f1[1] = types;
      row.f1[2] = name;
      row.f4 = picture;
      row.f5 = 7;
      tabletest::At<67>(tables)[tagTBL_KEY<int>(ground)] = row;
    };
    // The low 16 bits are 0x5, so this ground offers the types 0x1 and 0x4: a draw of 0 picks the
    // first, a draw of 1 the second.
    def(10, 0x10005, 901501, L"pvp/arena.dds");
    def(20, 0, 901502, L"pvp/bridge.dds");
    ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables));
    TiXmlDocument strings;
    strings.Parse("<STRING_TABLE_LOCAL><TEXT ID=\"901501\" Text=\"Arena\"/><TEXT ID=\"901502\" Text=\"Bridge\"/>"
                  "</STRING_TABLE_LOCAL>");
    ASSERT_TRUE(Kt::TSingleton<CTableDataManager>::Instance().ParseDefStringNode(strings.FirstChild()));
  }
  void TearDown() override {
    // The source still installed can be a local of a test body that has already ended, so it is
    // taken out before anything draws again.
    Kt::InstallRandomSource(nullptr);
    Kt::TSingleton<CTableDataManager>::Instance().Clear();
    PvPFixture::TearDown();
  }
  static XUI::CXUI_List* List() {
    XUI::CXUI_Wnd* form = XUI::CXUI_Manager::Instance().Call(L"FRM_PVP_OPTION", false, L"");
    return form != nullptr ? dynamic_cast<XUI::CXUI_List*>(form->GetControl(L"LST_OPTION")) : nullptr;
  }
  // Writes the rows as key=value joined by spaces, the value read from four bytes of custom data
  // on the row's window. Key and value can differ: a ground gives "Arena=10", a count "4=4".
  static std::string Items(const XUI::CXUI_List* list) {
    std::string text;
    for (XUI::tagListItem* item = list->FirstItem(); item != nullptr; item = list->NextItem(item)) {
      int32_t key = 0;
      item->pWnd->CopyCustomDataTo(&key, sizeof(key));
      text += (text.empty() ? "" : " ") + std::string(item->kKey.begin(), item->kKey.end()) + "=" + std::to_string(key);
    }
    return text;
  }
};

TEST_F(PvPGroundsTest, NamesAndPicturesComeFromTheDefinition) {
  EXPECT_EQ(GetPvPGroundName(10), L"Arena");
  EXPECT_EQ(GetPreviewImgPath(20), L"pvp/bridge.dds");
  EXPECT_EQ(GetPvPGroundName(11), L"") << "no definition";
  EXPECT_EQ(GetPreviewImgPath(11), L"");
  EXPECT_EQ(GetPvPGroundName(-10), L"");
  Kt::TSingleton<CTableDataManager>::Instance().Clear();
  EXPECT_EQ(GetPvPGroundName(10), L"") << "no table";
}

TEST_F(PvPGroundsTest, TheTypeIsKeptCheckedOrPickedFromTheGroundsBits) {
  struct Case {
    int32_t ground;
    uint16_t type;
    bool pick;
    uint32_t draw;
    uint16_t expected;
  };
  // Without a pick a known ground keeps the type it is handed, even 0x80, which is not among its
  // bits, and an unknown ground turns it to 0. With a pick the old type is dropped, so ground 20,
  // which has no bits, gives 0.
  for (const Case& c : {Case{10, 0x80, false, 0, 0x80}, Case{11, 0x80, false, 0, 0}, Case{10, 0x80, true, 0, 0x1},
                        Case{10, 0x80, true, 1, 0x4}, Case{20, 0x80, true, 0, 0}, Case{11, 0x80, true, 0, 0}}) {
    ScriptedRandom random({c.draw});
    Kt::InstallRandomSource(&random);
    uint16_t type = c.type;
    ResolvePvPType(c.ground, type, c.pick);
    Kt::InstallRandomSource(nullptr);
    EXPECT_EQ(type, c.expected) << c.ground << " pick " << c.pick << " draw " << c.draw;
  }
  Run("picked = GetPvPType(10, 128, false) name = GetPvPGroundName(20)");
  EXPECT_TRUE(Is("picked == 128")) << "the scripts reach the same";
}

TEST_F(PvPGroundsTest, ARandomGroundComesFromTheFirstEntrySharingABit) {
  EXPECT_EQ(GetRandomPvPGround(true, 0x1, true, 4), 0) << "the flag gives none";
  EXPECT_EQ(GetRandomPvPGround(false, 0x1, true, 4), 10);
  EXPECT_EQ(GetRandomPvPGround(false, 0x4, true, 6), 20) << "0x6 shares a bit with 0x4";
  EXPECT_EQ(GetRandomPvPGround(false, 0x8, false, 0), 0) << "no key shares a bit";
  EXPECT_EQ(GetRandomPvPGround(false, 0x40, false, 0), 0) << "an entry without counts";
  EXPECT_EQ(GetRandomPvPGround(false, 0x1, true, 0x104), 10) << "the count's low byte";
  // Each draw is 1. Under mask 0x1 the counts are 4 and 8, so the first draw takes 8; the grounds
  // there are 10, 20, 30, 10, so the second takes 20.
  ScriptedRandom secondOfEach({1});
  Kt::InstallRandomSource(&secondOfEach);
  EXPECT_EQ(GetRandomPvPGround(false, 0x1, true, 5), 20) << "no count 5: a random count (8), then its second";
  // Count 4 holds ground 10 alone, so a result of 20 shows that the passed count was ignored.
  EXPECT_EQ(GetRandomPvPGround(false, 0x1, false, 4), 20) << "without the count a random one";
}

TEST_F(PvPGroundsTest, TheListsShowCountsOrNamedGroundsAndTakeTheirSize) {
  XUI::CXUI_List* list = List();
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(LoadPvPMaxPlayer(list, 0x1));
  EXPECT_EQ(Items(list), "4=4 8=8");
  EXPECT_EQ(list->Width(), 60);
  // A fixed 5 and two rows of 12 make 29, and the parent form takes the same height. The
  // background keeps its x and moves from y 50 to 25, which is 4 less than that height.
  EXPECT_EQ(list->Height(), 5 + 2 * 12);
  EXPECT_EQ(list->Parent()->Height(), 29);
  const POINT3INT background = list->Parent()->GetControl(L"FRM_Option_BG")->Location();
  EXPECT_EQ(background.x, 3);
  EXPECT_EQ(background.y, 25);

  // Loaded over the count rows without a clear in between: the load itself drops them. Ground 10
  // gives one row although count 8 lists it twice.
  ASSERT_TRUE(LoadPvPGroundList(list, 0x1, 8));
  EXPECT_EQ(Items(list), "Arena=10 Bridge=20") << "ground 30 has no name string";
  EXPECT_EQ(list->Height(), 5 + 2 * 12);

  EXPECT_FALSE(LoadPvPGroundList(list, 0x1, 5)) << "no count 5";
  EXPECT_EQ(Items(list), "") << "the list is cleared first";
  EXPECT_FALSE(LoadPvPMaxPlayer(list, 0x8));
  EXPECT_FALSE(LoadPvPMaxPlayer(nullptr, 0x1));
  ASSERT_TRUE(LoadPvPMaxPlayer(list, 0x1));
  // A missing table is noticed before the list is cleared, unlike the missing count above, so the
  // rows loaded just before stay.
  Kt::TSingleton<CTableDataManager>::Instance().Clear();
  EXPECT_FALSE(LoadPvPMaxPlayer(list, 0x1)) << "no table";
  EXPECT_EQ(Items(list), "4=4 8=8") << "no table leaves the list as it was";
}

}  // namespace grounds_test
