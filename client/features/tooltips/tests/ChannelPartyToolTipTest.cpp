#include <gtest/gtest.h>
#include <lua.hpp>

#include <climits>
#include <string>

#include "base/text/Stream.h"
#include "client/features/tooltips/ChannelPartyToolTip.h"
#include "client/features/tooltips/TooltipsInstall.h"
#include "client/features/tooltips/tests/TooltipTestForms.h"
#include "client/features/tooltips/tests/TooltipTestTexts.h"
#include "client/script/ScriptRegistrations.h"
#include "client/script/lwPacket.h"
#include "client/script/lwPoint2.h"
#include "testing/Fixture.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

// A 16-bit value, then the entry: two GUIDs, the leader's name, class and
// level, a 32-bit value, the title, the note, two bytes, the word whose
// third byte is the kind, a byte and three 32-bit values.
std::string EntryHex(const std::string& classHex, const std::string& titleHex, const std::string& noteHex,
                     const std::string& kindHex) {
  return "0700"                                  // not used
         "11111111111111111111111111111111"      // entry GUID
         "22222222222222222222222222222222"      // party GUID
         "03000000 41006E006E00"                 // "Ann"
         + classHex +                            // class
         "23000000"                              // level 35
         "00000000" + titleHex + noteHex +       // a value, title, note
         "0306" + kindHex +                      // members, most members, kind word
         "00 000000000000000000000000";
}

const std::string kTitleGo = "02000000 47006F00";
const std::string kNoteHi = "02000000 68006900";
const std::string kNoText = "00000000";

class ChannelPartyToolTipTest : public TooltipFormsTest {
 protected:
  ChannelPartyToolTipTest() : texts_({401350, 401353, 401008, 401009, 30002}) {
    texts_.Set(401354, L"$CLASS$ $CHAR_NAME$ Lv$LEVEL$");
  }

  static Kt::Stream StreamOf(const std::string& hex) {
    const vtest::Bytes bytes = vtest::HexBytes(hex);
    Kt::Stream stream;
    stream.Push(bytes.data(), bytes.size());
    return stream;
  }
  static std::wstring ShownText() {
    XUI::CXUI_Wnd* form = XUI::CXUI_Manager::Instance().FindOpen(L"M_ToolTip");
    return form != nullptr ? form->Text() : L"(closed)";
  }

  TooltipTestTexts texts_;
};

TEST_F(ChannelPartyToolTipTest, ThePartysTitleLeaderKindAndNote) {
  const struct {
    std::string hex;
    std::wstring text;
  } cases[] = {
      {EntryHex("02000000", kTitleGo, kNoteHi, "00000100"),
       L"tt401350\nGo\ntt30002 Ann Lv35\ntt401008\ntt401353 hi"},
      {EntryHex("02000000", kNoText, kNoText, "00000300"), L"tt30002 Ann Lv35\ntt401009\n"},
      {EntryHex("02000000", kNoText, kNoText, "FFFF02FF"), L"tt30002 Ann Lv35\n\n"},  // kind 2: no kind line
      {EntryHex("FFFFFF7F", kNoText, kNoText, "00000000"), L" Ann Lv35\n\n"},  // a class far out of range
  };
  for (const auto& c : cases) {
    Kt::Stream stream = StreamOf(c.hex);
    CallChannelPartyListToolTip(&stream, POINT2(3, 4));
    EXPECT_EQ(ShownText(), c.text) << c.hex;
    XUI::CXUI_Manager::Instance().CloseAll();
    XUI::CXUI_Manager::Instance().VDisplay();
  }
}

TEST_F(ChannelPartyToolTipTest, AnEntryCutShortOrNoStreamShowsNothing) {
  std::string hex = EntryHex("02000000", kTitleGo, kNoteHi, "00000100");
  hex.resize(hex.size() - 2);  // the last byte missing
  Kt::Stream stream = StreamOf(hex);
  CallChannelPartyListToolTip(&stream, POINT2(3, 4));
  CallChannelPartyListToolTip(nullptr, POINT2(3, 4));
  Kt::Stream huge = StreamOf("0700 11111111111111111111111111111111 22222222222222222222222222222222 FFFFFFFF 4100");
  CallChannelPartyListToolTip(&huge, POINT2(3, 4));
  EXPECT_EQ(ShownText(), L"(closed)");
}

TEST_F(ChannelPartyToolTipTest, TheScriptHandsOverItsPacket) {
  InstallTooltips();
  lua_State* L = luaL_newstate();
  luaL_openlibs(L);
  lwPoint2::RegisterWrapper(L);
  lwPacket::RegisterWrapper(L);
  RunScriptRegistrations(L);
  const std::string hex = EntryHex("02000000", kNoText, kNoteHi, "00000100");
  const vtest::Bytes bytes = vtest::HexBytes(hex);
  // The packet's type stands for the 16-bit value in front of the entry.
  std::string script = "local p = NewPacket(7)\n";
  for (size_t i = 2; i < bytes.size(); ++i) script += "p:PushByte(" + std::to_string(bytes[i]) + ")\n";
  script += "CallChannelPartyListToolTip(p, Point2(3, 4))\n";
  ASSERT_EQ(luaL_dostring(L, script.c_str()), 0) << lua_tostring(L, -1);
  EXPECT_EQ(ShownText(), L"tt30002 Ann Lv35\ntt401008\ntt401353 hi");
  lua_close(L);
}

}  // namespace
