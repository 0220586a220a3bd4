// The couple and marriage requests: each one's bytes, the couple state it
// needs and what the player is told otherwise, the break-up question and
// the script names.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/features/couple/CoupleItemIcon.h"
#include "client/features/couple/CoupleRequests.h"
#include "client/features/couple/CoupleScriptGlobals.h"
#include "client/features/couple/QdClientCoupleMgr.h"
#include "client/features/couple/tests/CoupleTestWorld.h"
#include "client/script/QdScriptState.h"
#include "client/script/LuaClass.h"
#include "client/script/QdScripting.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIScriptLibrary.h"
#include "client/uiscript/lwUIWnd.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDefMgr.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdBaseItemContainer.h"
#include "rules/items/QdInventory.h"
#include "rules/items/SItemPos.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_MsgBox.h"

namespace {

using friendtest::Guid;
using friendtest::GuidOf;
using friendtest::Sent;

struct Request {
  const char* name;
  std::function<bool()> send;
  std::string bytes;
};

// Holds the two starting points of the tests: a player with a partner's GUID and one without.
// SetUp names the own GUID but adds no player, so a test that calls neither Couple nor Single runs
// without a player unit.
class CoupleRequestsTest : public coupletest::CoupleTest {
 protected:
  void SetUp() override {
    CoupleTest::SetUp();
    world.me = GuidOf(L'1');
  }
  // Sets the partner's GUID and nothing else. The partner's name, play time and the rest come with
  // Answer(kInfoAnswer), so tests that need them must feed that record as well.
  QdPlayer& Couple() {
    QdPlayer& kPlayer = world.Add(world.me, true);
    kPlayer.SetCoupleGuid(GuidOf(L'2'));
    return kPlayer;
  }
  // Add keeps an entry that already exists, so after Couple() the partner's GUID would survive
  // this call. Tests that change from one state to the other clear world.players first.
  void Single() { world.Add(world.me, true); }

  // Clears the packets of earlier requests first, so a size of one proves that this request sent
  // exactly one. The ASSERT guards the index below it and leaves just this helper, so a caller's
  // loop goes on to its next request.
  void ExpectSent(const Request& request) {
    SCOPED_TRACE(request.name);
    Sent().clear();
    EXPECT_TRUE(request.send());
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0], vtest::HexBytes(request.bytes));
  }
  // Refused: nothing sent, the last line as given (none when empty).
  void ExpectRefused(const char* name, const std::function<bool()>& send, const std::wstring& line) {
    SCOPED_TRACE(name);
    Sent().clear();
    // Counted before the call because a silent refusal can be told just by the count: an older
    // line would still be the last one.
    const size_t before = LineCount();
    EXPECT_FALSE(send());
    EXPECT_TRUE(Sent().empty());
    if (line.empty()) {
      EXPECT_EQ(LineCount(), before);
    } else {
      EXPECT_TRUE(LastLineIs(line));
    }
  }
};

TEST_F(CoupleRequestsTest, RequestsOfAPlayerWithACoupleCarryTheirFields) {
  Couple();
  const Kt::GUID three = GuidOf(L'3');
  // Numbers travel low byte first: 0A 0B 01 03 is 0x03010B0A, which is 50400010, and -1 goes out
  // as FF FF FF FF. Quest and complete take no GUID and carry the partner's 22 from Couple(),
  // while the two answers carry the GUID they are given.
  const Request requests[] = {
      {"break", [] { return CoupleRequests::Send_BreakCouple(); }, "19 C4 06"},
      // The warp item 50400010.
      {"warp", [] { return CoupleRequests::Send_WarpCouple(); }, "19 C4 08 0A 0B 01 03"},
      {"quest", [] { return CoupleRequests::Send_ReqSweetHeartQuestByGuid(7); }, "19 C4 12 " + Guid("22") + "07 00 00 00"},
      {"complete", [] { return CoupleRequests::SweetHeartQuestCompleteBtn(-1); },
       "19 C4 17 " + Guid("22") + "FF FF FF FF"},
      // 19 puts the number first, 24 the accept.
      {"answer 19", [&] { return CoupleRequests::Send_AnsSweetHeartQuest(three, 1, 9); },
       "19 C4 13 " + Guid("33") + "09 00 00 00 01"},
      {"answer 24", [&] { return CoupleRequests::Send_AnsCoupleCmd24(three, 1, 9); },
       "19 C4 18 " + Guid("33") + "01 09 00 00 00"},
      {"marry", [] { return CoupleRequests::OnSelectSendMarry(100); }, "7D C4 02 64 00 00 00"},
      {"money", [] { return CoupleRequests::OnSelectSendMoney(1); }, "7D C4 04 01 00 00 00"},
      {"state", [] { return CoupleRequests::SetMarryState(3); }, "7D C4 06 03 00 00 00"},
      {"total", [] { return CoupleRequests::SetMarryTotalMoney(); }, "7D C4 09"},
  };
  for (const Request& request : requests) ExpectSent(request);
}

TEST_F(CoupleRequestsTest, RequestsOfASinglePlayerCarryTheirFields) {
  Single();
  const Kt::GUID three = GuidOf(L'3');
  // After the command 03 a byte tells a GUID (00) from a name (01), and the next one is the bool
  // argument. The name follows as a four-byte character count and two-byte characters: "AB" is 02
  // 00 00 00, then 41 00 42 00.
  const Request requests[] = {
      {"find", [] { return CoupleRequests::Send_ReqFind(); }, "19 C4 02"},
      {"by GUID", [&] { return CoupleRequests::Send_ReqCoupleByGuid(three, true); }, "19 C4 03 00 01 " + Guid("33")},
      {"by name", [] { return CoupleRequests::Send_ReqCoupleByName(L"AB", false); },
       "19 C4 03 01 00 02 00 00 00 41 00 42 00"},
  };
  for (const Request& request : requests) ExpectSent(request);
}

TEST_F(CoupleRequestsTest, ARequestAgainstTheCoupleStateIsRefusedWithItsMessage) {
  Couple();
  ExpectRefused("find", [] { return CoupleRequests::Send_ReqFind(); }, L"T450035");
  ExpectRefused("by name", [] { return CoupleRequests::Send_ReqCoupleByName(L"AB", true); }, L"T450035");
  // Without this Single() would find the old entry again, partner's GUID included, and the
  // refusals below would not come.
  world.players.clear();
  Single();
  ExpectRefused("break", [] { return CoupleRequests::Send_BreakCouple(); }, L"T450045");
  ExpectRefused("warp", [] { return CoupleRequests::Send_WarpCouple(); }, L"T450045");
  // The quest requests and the marriage amounts pass silently.
  ExpectRefused("quest", [] { return CoupleRequests::Send_ReqSweetHeartQuestByGuid(7); }, L"");
  ExpectRefused("money 0", [] { return CoupleRequests::OnSelectSendMoney(0); }, L"");
  ExpectRefused("marry 0", [] { return CoupleRequests::OnSelectSendMarry(0); }, L"");
  // GetPlayerUnit now returns null. Both calls use 1, an amount or number that is not refused for
  // being 0, so the missing player is what stops them.
  world.players.clear();
  ExpectRefused("marry without a player", [] { return CoupleRequests::OnSelectSendMarry(1); }, L"");
  ExpectRefused("complete without a player", [] { return CoupleRequests::SweetHeartQuestCompleteBtn(1); }, L"");
}

// Goes through the refusal first, while no box has been opened, so the null check is not disturbed
// by the box that the second half leaves active.
TEST_F(CoupleRequestsTest, BreakingUpIsAskedWithThePartnersName) {
  texts.SetText(450034, L"Leave %s?");
  Single();
  CoupleRequests::ReqBreakCouple();
  EXPECT_TRUE(LastLineIs(L"T450045"));
  EXPECT_EQ(manager->FindActive(L"OK_CANCEL_BOX0"), nullptr);

  world.players.clear();
  Couple();
  // Brings the name for %s: the record holds 42 00 43 00, which is "BC".
  ASSERT_TRUE(Answer(coupletest::kInfoAnswer));
  CoupleRequests::ReqBreakCouple();
  auto* box = dynamic_cast<XUI::CXUI_MsgBox*>(manager->FindActive(L"OK_CANCEL_BOX0"));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->GetControl(L"FRM_MESSAGE")->Text(), L"Leave BC?");
  // The kind tells this question from the warp question, which uses the same box ID with kind 9.
  // Asking sends nothing by itself, so the packet list stays empty.
  EXPECT_EQ(box->Record().kind, 7);
  EXPECT_TRUE(box->Record().owner.IsNull());
  EXPECT_TRUE(Sent().empty());
}

TEST_F(CoupleRequestsTest, ABreakUpTextThatWillNotTakeTheNameAsksNothing) {
  texts.SetText(450034, L"Leave %d?");
  Couple();
  CoupleRequests::ReqBreakCouple();
  EXPECT_EQ(manager->FindActive(L"OK_CANCEL_BOX0"), nullptr);
}

TEST_F(CoupleRequestsTest, ThePlayTimeCountsOnlyWithACouple) {
  Couple();
  ASSERT_TRUE(Answer(coupletest::kInfoAnswer));
  // 600 is the 58 02 00 00 in kInfoAnswer, 0x0258 read low byte first.
  EXPECT_EQ(CoupleRequests::GetMyCouplePlayTime(), 600);
  // Just the player is replaced; the test does not clear the manager that took the record. The
  // zeros below therefore depend on the player having no partner's GUID.
  world.players.clear();
  Single();
  EXPECT_EQ(CoupleRequests::GetMyCouplePlayTime(), 0);
  EXPECT_EQ(CoupleRequests::GetMyCoupleMapNo(), 0);
}

// Map 5 with the attribute word; no map table at all without it.
void FillMaps(bool bMap, int32_t iAttr) {
  DefTables kTables;
  if (bMap) {
    tagTblDefMap kRow;
    kRow.mapNo = 5;
    kRow.f2[1] = iAttr;
    tabletest::At<16>(kTables).emplace(tagTBL_KEY<int>(5), kRow);
  }
  // Fills the shared table manager, which outlives the test. With bMap false the tables handed
  // over are empty, which is how TearDown removes map 5 again.
  ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), kTables));
}

// Prepares a warp that lacks nothing but the map table: a partner, the record with the name,
// ability 101 at 10 and the partner online on map 5. Each test then spoils or completes one part
// of this.
class CoupleWarpTest : public CoupleRequestsTest {
 protected:
  void SetUp() override {
    CoupleRequestsTest::SetUp();
    texts.SetText(1930, L"T1930");
    texts.SetText(460007, L"T460007");
    texts.SetText(450068, L"Warp to %s?");
    Couple().SetAbil(101, 10);
    ASSERT_TRUE(Answer(coupletest::kInfoAnswer));
    // Online on map 5.
    ASSERT_TRUE(Answer("0E 01 01 05 00 00 00"));
  }
  void TearDown() override {
    // Other tests count on finding no map table, as the first step of
    // ThePartnersMapMustBeDefinedAndOpen does, so the rows must not stay behind.
    FillMaps(false, 0);
    CoupleRequestsTest::TearDown();
  }
  XUI::CXUI_MsgBox* Box() { return dynamic_cast<XUI::CXUI_MsgBox*>(manager->FindActive(L"OK_CANCEL_BOX0")); }
  // Asked nothing, told the text.
  void ExpectTold(const std::wstring& line) {
    // Narrows the text character by character, which holds for the plain ASCII lines used here.
    SCOPED_TRACE(std::string(line.begin(), line.end()));
    CoupleRequests::ReqWarpCouple();
    EXPECT_EQ(Box(), nullptr);
    const std::vector<std::wstring> lines = Lines();
    // The empty check comes first because back() on an empty vector is undefined.
    EXPECT_TRUE(LastLineIs(line)) << (lines.empty() ? "none" : std::string(lines.back().begin(), lines.back().end()));
  }
};

TEST_F(CoupleWarpTest, TheGroundIsCheckedBeforeThePlayer) {
  FillMaps(true, 0);
  // Both the ground and the player are unfit at first, so the line shown tells which check runs
  // first. Ground 35 gives T460007; with 33 the ground passes and ability 101 at 0 gives T10410.
  world.players[world.me].SetAbil(101, 0);
  world.groundAttr = 35;
  ExpectTold(L"T460007");
  world.groundAttr = 33;
  ExpectTold(L"T10410");
}

TEST_F(CoupleWarpTest, ThePartnersMapMustBeDefinedAndOpen) {
  const size_t before = LineCount();
  // No FillMaps call has been made yet, so map 5 has no row and the request ends without a line or
  // a box.
  CoupleRequests::ReqWarpCouple();
  EXPECT_EQ(LineCount(), before) << "no map table, nothing said";
  EXPECT_EQ(Box(), nullptr);
  FillMaps(true, 0x80);
  ExpectTold(L"T1930");
  // Moves the partner to map 6 while the table still holds just map 5. A missing row in a filled
  // table does give a line, unlike the missing table above.
  ASSERT_TRUE(Answer("0E 01 01 06 00 00 00"));
  ExpectTold(L"T460007");
}

TEST_F(CoupleWarpTest, AnOpenMapIsAskedWithThePartnersName) {
  // A nonzero attribute word does not close a map by itself: 0x10 leads to the question, 0x80 in
  // the test before to T1930.
  FillMaps(true, 0x10);
  CoupleRequests::ReqWarpCouple();
  ASSERT_NE(Box(), nullptr);
  EXPECT_EQ(Box()->GetControl(L"FRM_MESSAGE")->Text(), L"Warp to BC?");
  EXPECT_EQ(Box()->Record().kind, 9);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(CoupleWarpTest, WithoutACoupleNothingIsChecked) {
  world.players[world.me].SetCoupleGuid(Kt::GUID());
  // Ground 35 would give T460007 if it were looked at. T450045 shows that the couple is checked
  // earlier.
  world.groundAttr = 35;
  ExpectTold(L"T450045");
}

// The item tooltips asked for.
class ToolTipRecorder : public QdUIScriptServices {
 public:
  void ShowItemNoToolTip(int32_t itemNo, const POINT2& at) override {
    shown.push_back(std::to_string(itemNo) + " at " + std::to_string(at.x) + "," + std::to_string(at.y));
  }
  // Item 5001 has an icon of two cells across, the third cell.
  bool ItemIconImage(int32_t itemNo, XUI::ResourceHandle& image, XUI::SUVInfo& cells) override {
    // Returns before touching image or cells, so for other items the caller's values stay as they
    // were.
    if (itemNo != 5001) return false;
    image = 77;
    cells = XUI::SUVInfo(2, 1, 3);
    return true;
  }
  std::vector<std::string> shown;
};

class CoupleRequestScriptTest : public CoupleRequestsTest {
 protected:
  // Makes the window reachable for scripts as the global "item". PushValue puts the wrapper on the
  // Lua stack and lua_setglobal takes it off, so the stack is left as it was found.
  void SetWindowGlobal(XUI::CXUI_Wnd* window) {
    QdScriptState::Lock guard(QdScriptState::Instance());
    lua_tinker::PushValue(guard.GetState(), lwUIWnd(window));
    lua_setglobal(guard.GetState(), "item");
  }
  void SetUp() override {
    CoupleRequestsTest::SetUp();
    // The settings and the UI library are handed over before Init. The couple functions are not
    // part of this, so each test that calls them from a script registers them itself.
    QdScripting::Configure(QdScriptSettings());
    InstallUIScriptLibrary();
    ASSERT_TRUE(QdScripting::Init());
  }
  void TearDown() override {
    // The services are a local of the test body and already gone here, so the pointer must not
    // stay for a later test.
    SetUIScriptServices(nullptr);
    QdScripting::Terminate();
    CoupleRequestsTest::TearDown();
  }
};

TEST_F(CoupleRequestScriptTest, TheScriptsReachTheRequests) {
  {
    // The inner block ends the lock before RunScript is called.
    QdScriptState::Lock guard(QdScriptState::Instance());
    RegisterCoupleScript(guard.GetState());
  }
  Single();
  // Three calls but two packets: a player without a partner may look for one by name and set the
  // marriage state, while the break-up is refused with T450045.
  ASSERT_EQ(friendtest::RunScript("Send_ReqCoupleByName(WideString('AB'), true) SetMarryState(3) Send_BreakCouple()"), "");
  ASSERT_EQ(Sent().size(), 2u);
  EXPECT_EQ(Sent()[0], vtest::HexBytes("19 C4 03 01 01 02 00 00 00 41 00 42 00"));
  EXPECT_EQ(Sent()[1], vtest::HexBytes("7D C4 06 03 00 00 00"));
  EXPECT_TRUE(LastLineIs(L"T450045"));
  ASSERT_EQ(friendtest::RunScript("r = GetMyCouplePlayTime()"), "");
  EXPECT_EQ(friendtest::ScriptGlobal("r"), "0");
}

}  // namespace

namespace {

TEST_F(CoupleRequestScriptTest, TheWarpItemsTooltipOpensAtItsWindow) {
  {
    QdScriptState::Lock guard(QdScriptState::Instance());
    RegisterCoupleScript(guard.GetState());
  }
  ASSERT_TRUE(Load(R"(<XUI><FORM ID="WarpItem" X="13" Y="24" W="40" H="40"/></XUI>)"));
  XUI::CXUI_Wnd* window = manager->Activate(L"WarpItem", false, L"");
  ASSERT_NE(window, nullptr);
  ToolTipRecorder recorder;
  SetUIScriptServices(&recorder);
  SetWindowGlobal(window);
  // No item number held: nothing.
  ASSERT_EQ(friendtest::RunScript("CallCoupleWarpItemToolTip(item)"), "");
  // Stored in the window as four raw bytes. Since the list checked below has a single entry, the
  // earlier call without a number is shown to have asked for no tooltip.
  const int32_t itemNo = CoupleRequests::kWarpItemNo;
  window->SetCustomData(&itemNo, sizeof(itemNo));
  ASSERT_EQ(friendtest::RunScript("CallCoupleWarpItemToolTip(item)"), "");
  EXPECT_EQ(recorder.shown, std::vector<std::string>{"50400010 at 13,24"});
}

}  // namespace

namespace {

TEST_F(CoupleRequestScriptTest, AnItemIsDrawnWithItsCountAndGrayWithoutACoupleOrTheItem) {
  ASSERT_TRUE(Load(R"(<XUI><IMG ID="CoupleItem" W="10" H="10"/></XUI>)"));
  XUI::CXUI_Wnd* image = manager->Activate(L"CoupleItem", false, L"");
  ASSERT_NE(image, nullptr);
  ToolTipRecorder services;
  SetUIScriptServices(&services);
  QdPlayer& player = Couple();
  CoupleItemIcon::CoupleDrawItem(image, 5001, true);
  EXPECT_EQ(image->Text(), L"0");
  EXPECT_TRUE(image->GrayScale()) << "none of it";
  // The layout's 10 by 10 has given way to the icon's size: two cells across and one down at 40
  // each make 80 by 40.
  EXPECT_EQ(image->Width(), 80);
  EXPECT_EQ(image->Height(), 40);
  EXPECT_EQ(image->UVInfo(), XUI::SUVInfo(2, 1, 3));
  int32_t held = 0;
  ASSERT_TRUE(image->CopyCustomDataTo(&held, sizeof(held)));
  EXPECT_EQ(held, 5001);

  // Item 5001 defined, for the count; the definitions emptied afterwards.
  struct ItemDefs {
    ItemDefs() {
      CItemDefMgr::CONT_ROW rows;
      tagTblDefItem row;
      row.m0[0] = 5001;
      rows[tagTBL_KEY<int>(5001)] = row;
      Defs().Build(rows, CItemDefMgr::CONT_ABIL_ROW());
    }
    // Runs at the end of the test and also when an ASSERT leaves it early, so item 5001 does not
    // stay in the shared definitions.
    ~ItemDefs() { Defs().Build(CItemDefMgr::CONT_ROW(), CItemDefMgr::CONT_ABIL_ROW()); }
    static CItemDefMgr& Defs() { return Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr(); }
  } defs;
  QdBase_Item item;
  item.SetItemNo(5001);
  item.SetCount(3);
  item.Guid(GuidOf(L'9'));
  QdBaseItemContainer* bag = nullptr;
  ASSERT_EQ(player.GetInven()->GetContainer(1, bag), 0);
  ASSERT_EQ(bag->AddItemDirect(item, SItemPos(1, 0)), 0);
  // With false no count is written, and the "0" from the first call is cleared. The gray goes
  // because the player now has both a partner and the item.
  CoupleItemIcon::CoupleDrawItem(image, 5001, false);
  EXPECT_EQ(image->Text(), L"");
  EXPECT_FALSE(image->GrayScale());
  // The three items stay in the bag, so the count still reads 3 and the missing partner alone
  // brings the gray back.
  player.SetCoupleGuid(Kt::GUID());
  CoupleItemIcon::CoupleDrawItem(image, 5001, true);
  EXPECT_EQ(image->Text(), L"3");
  EXPECT_TRUE(image->GrayScale()) << "no couple";

  // An item without an icon leaves the last count and number.
  CoupleItemIcon::CoupleDrawItem(image, 6001, true);
  EXPECT_EQ(image->Text(), L"3");
  ASSERT_TRUE(image->CopyCustomDataTo(&held, sizeof(held)));
  EXPECT_EQ(held, 5001);
}

}  // namespace
