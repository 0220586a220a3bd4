/*
 * Stores values in a window's custom data through Lua and the lwUIWnd wrapper, then checks the raw
 * bytes and what reads of the same or another type give back. The block carries no type, so a read
 * goes by its size: four bytes can be read as an int or a float, while a byte read of them gives
 * the default. The fixture opens two windows and hands them to scripts as w and other, the second
 * being the target of copies.
 */
#include <cstdint>
#include <vector>

#include "client/uiscript/lwUIWnd.h"
#include "client/uiscript/tests/UIScriptFixture.h"
#include "rules/items/QdBase_Item.h"
#include "testing/Fixture.h"

namespace {

using uiscripttest::UIScriptTest;

class CustomDataTest : public UIScriptTest {
 protected:
  void SetUp() override {
    UIScriptTest::SetUp();
    LoadLayout(R"(<XUI><FORM ID="FRM_DATA" W="10" H="10"/><FORM ID="FRM_OTHER" W="10" H="10"/></XUI>)");
    window = Open(L"FRM_DATA");
    other = Open(L"FRM_OTHER");
    // A fatal failure here ends SetUp and skips the test body, so the tests use both pointers
    // unchecked.
    ASSERT_NE(window, nullptr);
    ASSERT_NE(other, nullptr);
    Give("w", window);
    Give("other", other);
  }
  // Reads the block from the window itself, so a store is checked without relying on the matching
  // script getter.
  std::vector<uint8_t> Bytes() const {
    std::vector<uint8_t> bytes;
    window->GetCustomDataVector(bytes);
    return bytes;
  }
  XUI::CXUI_Wnd* window = nullptr;
  XUI::CXUI_Wnd* other = nullptr;
};

struct StoredBytesCase {
  const char* store;
  const char* bytes;
  const char* readBack;
};

TEST_F(CustomDataTest, ValuesAreStoredAsTheirLittleEndianBytes) {
  // Each store replaces the block of the case before. Values are cut to their width: 300 is 0x12C
  // and leaves 2C, which is 44. The number 0 is stored as false, though Lua itself treats 0 as
  // true. A packet begins with its number, here 12345 or 0x3039, low byte first. In a GUID the
  // first three fields are little-endian and the last eight bytes keep their written order.
  const StoredBytesCase cases[] = {
      {"w:SetCustomDataAsInt(7)", "07 00 00 00",
       "w:GetCustomDataAsInt() == 7 and w:GetCustomDataAsBYTE() == 0 and "
       "math.abs(w:GetCustomDataAsFloat() - 9.80908925e-45) < 1e-50"},
      {"w:SetCustomDataAsBYTE(300)", "2C", "w:GetCustomDataAsBYTE() == 44 and w:GetCustomDataAsBool()"},
      {"w:SetCustomDataAsShort(-1)", "FF FF", "w:GetCustomDataAsShort() == -1 and w:GetCustomDataSize() == 2"},
      {"w:SetCustomDataAsSize_t(4294967295)", "FF FF FF FF", "w:GetCustomDataAsSize_t() == -1"},
      {"w:SetCustomDataAsSize_t(-2)", "FF FF FF FF", "w:GetCustomDataAsInt() == -1"},
      {"w:SetCustomDataAsFloat(1.5)", "00 00 C0 3F", "w:GetCustomDataAsFloat() == 1.5"},
      {"w:SetCustomDataAsBool(true)", "01", "w:GetCustomDataAsBYTE() == 1 and w:GetCustomDataAsBool()"},
      {"w:SetCustomDataAsBool(0)", "00", "not w:GetCustomDataAsBool() and w:GetCustomDataSize() == 1"},
      {"w:SetCustomDataAsStr('A')", "41 00", "w:GetCustomDataAsShort() == 65 and TextOf(w:GetCustomDataAsStr()) == 'A'"},
      {"local p = NewPacket(12345) p:PushInt(7) w:SetCustomDataAsPacket(p)", "39 30 07 00 00 00",
       "w:GetCustomDataAsPacket():PopWord() == 12345"},
      {"w:SetCustomDataAsGuid(GUID('00112233-4455-6677-8899-AABBCCDDEEFF'))",
       "33 22 11 00 55 44 77 66 88 99 AA BB CC DD EE FF",
       "w:GetCustomDataAsGuid():GetString() == '00112233-4455-6677-8899-AABBCCDDEEFF' and "
       "w:GetCustomDataAsPacket():PopGuid():IsEqual(GUID('00112233-4455-6677-8899-AABBCCDDEEFF'))"},
  };
  for (const StoredBytesCase& c : cases) {
    RunScript(c.store);
    EXPECT_EQ(Bytes(), vtest::HexBytes(c.bytes)) << c.store;
    EXPECT_TRUE(Is(c.readBack)) << c.readBack;
  }
}

TEST_F(CustomDataTest, AReadOfAnotherSizeGivesTheDefault) {
  // Three bytes match none of the sizes read here, and as text they would end in half a 16-bit
  // character.
  const uint8_t three[3] = {0x41, 0x00, 0x42};
  window->SetCustomData(three, sizeof three);
  EXPECT_TRUE(Is("TextOf(w:GetCustomDataAsStr()) == '' and w:GetCustomDataAsShort() == 0 and "
                 "w:GetCustomDataAsInt() == 0 and w:GetCustomDataAsGuid():IsNil()"));
  const uint8_t withZero[4] = {0x41, 0x00, 0x00, 0x00};
  window->SetCustomData(withZero, sizeof withZero);
  // The length comes from the block's size, so a zero character stays in the text. The expected
  // string needs its length spelled out, or it would end at the first zero.
  EXPECT_EQ(lwUIWnd(window).GetCustomDataAsStr().GetWString(), std::wstring(L"A\0", 2));
}

TEST_F(CustomDataTest, EmptyTextsClearAndEmptyPacketsKeep) {
  // An empty packet and a deleted one both leave the stored 9 in place, whereas the empty text
  // further down clears the block.
  RunScript("w:SetCustomDataAsInt(9) w:SetCustomDataAsPacket(NewPacket(0)) "
            "local gone = NewPacket(5) DeletePacket(gone) w:SetCustomDataAsPacket(gone)");
  EXPECT_EQ(Bytes(), vtest::HexBytes("09 00 00 00"));
  RunScript("w:SetCustomDataAsStr('')");
  EXPECT_TRUE(Bytes().empty());
  EXPECT_TRUE(Is("w:GetCustomDataAsPacket():IsNil()"));
}

TEST_F(CustomDataTest, CopyingTakesTheWholeBlockEvenAnEmptyOne) {
  // The window the method is called on is the source and the argument the target.
  RunScript("w:SetCustomDataAsShort(513) w:CopyCustomData(other)");
  EXPECT_TRUE(Is("other:GetCustomDataAsShort() == 513"));
  RunScript("w:ClearCustomData() w:CopyCustomData(other)");
  EXPECT_TRUE(Is("other:GetCustomDataSize() == 0 and w:GetCustomDataSize() == 0"));
}

TEST_F(CustomDataTest, ANilWindowStoresNothingAndReadsDefaults) {
  Give("none", nullptr);
  RunScript("none:SetCustomDataAsInt(3) none:SetCustomDataAsStr('x') none:ClearCustomData() none:CopyCustomData(w)");
  EXPECT_TRUE(Is("none:GetCustomDataAsInt() == 0 and none:GetCustomDataSize() == 0 and "
                 "TextOf(none:GetCustomDataAsStr()) == '' and none:GetCustomDataAsPacket():IsNil() and "
                 "none:GetCustomDataAsGuid():IsNil() and not none:GetCustomDataAsBool()"));
  EXPECT_NE(TakeLog().find("[GetCustomDataAsGuid] Can't find self\n"), std::string::npos);
}

TEST_F(CustomDataTest, AnItemTravelsAsItsPacketRecord) {
  QdBase_Item item;
  item.Guid(Kt::GUID());
  item.SetCreateDate(Kt::PackedTime());
  // 12345 is 0x3039, so 39 30 00 00 follows the 16 GUID bytes. The whole record takes 28 bytes.
  item.SetItemNo(12345);
  item.SetCount(1);
  lwUIWnd(window).SetCustomDataAsSItem(item);
  // Null GUID, item 12345, count 1, state, creation date and write flag 0.
  EXPECT_EQ(Bytes(), vtest::HexBytes("00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 39 30 00 00 01 00 00 "
                                     "00 00 00 00 00"));
  QdBase_Item back;
  EXPECT_TRUE(lwUIWnd(window).GetCustomDataAsSItem(back));
  EXPECT_EQ(back.ItemNo(), 12345);
  // Keeps 20 of the 28 bytes. Bytes() returns a copy that lives until the call ends, so the window
  // doesn't read from the block it is replacing.
  window->SetCustomData(Bytes().data(), 20);
  TakeLog();
  EXPECT_FALSE(lwUIWnd(window).GetCustomDataAsSItem(back));
  EXPECT_EQ(TakeLog(), "") << "a short record is no missing window";
  EXPECT_FALSE(lwUIWnd(nullptr).GetCustomDataAsSItem(back));
  EXPECT_EQ(TakeLog(), "[GetCustomDataAsSItem] Can't find self\n");
}

}  // namespace
