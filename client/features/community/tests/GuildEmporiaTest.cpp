// The guild's emporia battle record: the join button's script, the notices
// and the status board.
#include <gtest/gtest.h>

#include "client/features/community/GuildSeams.h"
#include "client/features/community/QdClientGuildMgr.h"
#include "client/features/community/tests/FriendTestSupport.h"
#include "client/script/QdScripting.h"
#include "client/uiscript/UIScriptLibrary.h"

namespace {

using friendtest::GuidOf;
using friendtest::Packet;

// Feeds hex records to the guild manager's ReadEmporiaInfo and checks what comes out on each side:
// the kept record, the calls made through GuildSeams and the state passed to a script function.
// SetUp puts recording lambdas into the shared seams and starts the script engine, so a test only
// reads a record and looks at the fixture's vectors. The script side also depends on the community
// window being active, which each test arranges itself.
constexpr const char* kCommunityLayout = R"(<XUI>
  <FORM ID="SFRM_COMMUNITY" W="300" H="300"><FORM ID="FRM_GUILD" W="300" H="300">
    <FORM ID="BTN_EMBATTLE_JOIN" W="60" H="20"/></FORM></FORM>
</XUI>)";

// Emporia 3..., join value 1, the state, a byte, the battle time.
std::string Record(const char* state, const char* battleTime) {
  return friendtest::Guid("33") + "01 " + state + " 00 " + battleTime;
}

// The arguments of one addNotice call, in the order the hook receives them, so a lambda can store
// them by brace initialisation.
struct Notice {
  Kt::GUID guid;
  std::wstring text;
  uint8_t kind;
  std::wstring title;
  int32_t value;
};

class GuildEmporiaTest : public friendtest::FriendTest {
 protected:
  void SetUp() override {
    FriendTest::SetUp();
    ASSERT_TRUE(Load(kCommunityLayout));
    texts.SetText(73099, L"battle in #TIME#");
    texts.SetText(400445, L"Emporia");
    QdScripting::Configure(QdScriptSettings());
    InstallUIScriptLibrary();
    ASSERT_TRUE(QdScripting::Init());
    ASSERT_EQ(friendtest::RunScript("states = '' function RefreshEmporiaJoinBtn(button, state) states = states .. state end"), "");
    GuildSeams& seams = GuildSeams::Get();
    seams.addNotice = [this](const Kt::GUID& guid, const std::wstring& text, uint8_t kind, const std::wstring& title,
                             int32_t value) { notices.push_back({guid, text, kind, title, value}); };
    seams.removeNotices = [this](const Kt::GUID& guid) { removed.push_back(guid); };
    seams.refreshEmporiaBoard = [this](uint8_t state) { boardStates.push_back(state); };
  }
  void TearDown() override {
    // The lambdas hold this fixture's address and the seams outlive it, so a hook left in place
    // would write into destroyed vectors.
    GuildSeams::Get() = GuildSeams();
    QdScripting::Terminate();
    FriendTest::TearDown();
  }
  bool Read(const std::string& hex) {
    Kt::Stream packet = Packet(hex);
    return guild.ReadEmporiaInfo(packet);
  }

  QdClientGuildMgr guild;
  std::vector<Notice> notices;
  std::vector<Kt::GUID> removed;
  std::vector<uint8_t> boardStates;
};

TEST_F(GuildEmporiaTest, ABattleAboutToStartIsPostedWithTheTimeLeft) {
  // A battle whose time has passed: no time left.
  ASSERT_TRUE(Read(Record("04", "00 00 00 00 00 00 00 00")));
  // The community window is not active yet, so the script is not called, although the notice and
  // the board refresh already happen for state 4.
  EXPECT_TRUE(friendtest::ScriptGlobal("states").empty());
  // The longest wait shown is 2^31 - 1 seconds: 24855 days, 3 h, 14 min, 7 s.
  manager->Activate(L"SFRM_COMMUNITY", false, L"");
  ASSERT_TRUE(Read(Record("05", "FF FF FF FF FF FF FF 7F")));
  ASSERT_EQ(notices.size(), 2u);
  // With no time left #TIME# is replaced by nothing, and the text before it stays.
  EXPECT_EQ(notices[0].text, L"battle in ");
  EXPECT_EQ(notices[0].guid, GuidOf(L'3'));
  EXPECT_EQ(notices[0].kind, 3);
  EXPECT_EQ(notices[0].title, L"Emporia");
  EXPECT_EQ(notices[0].value, -103);
  EXPECT_NE(notices[1].text.find(L"24855"), std::wstring::npos) << notices[1].text;
  EXPECT_NE(notices[1].text.find(L"14"), std::wstring::npos) << notices[1].text;
  EXPECT_EQ(guild.GetEmporiaInfo().state, 5);
  EXPECT_EQ(guild.GetEmporiaInfo().joinValue, 1);
  EXPECT_EQ(friendtest::ScriptGlobal("states"), "5");
  EXPECT_TRUE(removed.empty());
  EXPECT_EQ(boardStates, (std::vector<uint8_t>{4, 5}));
}

TEST_F(GuildEmporiaTest, OtherStatesTakeTheNoticesDownAndShortRecordsAreRefused) {
  manager->Activate(L"SFRM_COMMUNITY", false, L"");
  for (const char* state : {"00", "02", "03"}) ASSERT_TRUE(Read(Record(state, "00 00 00 00 00 00 00 00")));
  EXPECT_TRUE(notices.empty());
  EXPECT_EQ(removed, (std::vector<Kt::GUID>(3, GuidOf(L'3'))));
  EXPECT_EQ(friendtest::ScriptGlobal("states"), "023");
  const std::string cut = Record("04", "00 00 00 00 00 00 00 00");
  // The last three characters are a space and one byte, so the battle time has seven bytes instead
  // of eight. The kept state stays 3, not the 4 of the cut record, and the board is not refreshed
  // again.
  EXPECT_FALSE(Read(cut.substr(0, cut.size() - 3)));
  EXPECT_EQ(guild.GetEmporiaInfo().state, 3);
  EXPECT_EQ(boardStates.size(), 3u);
}

}  // namespace
