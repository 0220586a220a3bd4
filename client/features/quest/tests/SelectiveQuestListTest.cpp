// The quests an NPC holds, listed for the player to pick one: which records
// are listed, their colours, kind prefixes and state suffixes, and the
// list opened by the quest dialog notice of kind 5.
#include "client/features/quest/QdQUI_SelectiveQuestList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/text/Stream.h"
#include "client/actor/NpcServices.h"
#include "client/features/quest/QdQuestMan.h"
#include "client/features/quest/QuestInstall.h"
#include "client/features/quest/tests/EventScriptTestSupport.h"
#include "client/features/quest/tests/QuestWindowTestSupport.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/ports/EPacketReceiver.h"
#include "client/script/QdTextLookup.h"
#include "client/ui/tests/TenPixelFont.h"
#include "client/world/actions/tests/FakeActionActor.h"
#include "client/world/actions/tests/PlayerPilotRegistry.h"
#include "testing/Fixture.h"
#include "xui/tests/XuiFixture.h"
#include "xui/text/CXUI_FontManager.h"
#include "xui/widgets/CXUI_List.h"

namespace selectivelist {
namespace {

// Lines 300 pixels wide in a font of ten pixels a character.
constexpr const char* kListLayout = R"(<XUI>
  <FORM ID="QUEST_LINE" W="300" H="16" FONT="TenPixels"/>
  <FORM_SELECTIVE_QUEST_LIST ID="SELECTIVE_QUEST_LIST" W="300" H="300">
    <FORM ID="SFRM_SELECTIVE_QUEST" W="300" H="20"><FORM ID="CBTN_TITLE" W="200" H="20"/></FORM>
    <LIST ID="QUEST_LIST" W="300" H="200" ELEMENT_ID="QUEST_LINE"/>
  </FORM_SELECTIVE_QUEST_LIST>
</XUI>)";

// The NPC's GUID as its sixteen wire bytes. Npc() and the notice packet both read this one string,
// so a record, a window and a packet that use it all mean the same NPC.
constexpr const char* kNpcBytes = "33 22 11 00 55 44 77 66 88 99 AA BB CC DD EE FF";

// The line break in the name is deliberate input: the window title is expected as "OldElder", with
// the break taken out and no space put in its place.
class NamedPilot : public actiontest::PlayerPilot {
 public:
  std::wstring GetName() const override { return L"Old\nElder"; }
};

// The NPC is every GUID's pilot and actor.
class NpcRegistry : public actiontest::PlayerRegistry {
 public:
  // The asked GUID is ignored, so a lookup that comes back null can only be the work of a test
  // that cleared one of the pointers below.
  IActionPilot* FindPilot(const Kt::GUID&) const override { return npcPilot; }
  IActionActor* FindActor(const Kt::GUID&) const override { return npcActor; }

  // Pilot and actor are set apart from each other, so that a test can take one away and leave the
  // other in place.
  IActionPilot* npcPilot = nullptr;
  IActionActor* npcActor = nullptr;
};

// Decodes the GUID through Kt::Stream, the way a packet's fields are read, so the expected value
// follows the stream's byte order and is never spelled out by hand.
Kt::GUID Npc() {
  const vtest::Bytes kBytes = vtest::HexBytes(kNpcBytes);
  Kt::Stream kStream;
  kStream.Push(kBytes.data(), kBytes.size());
  Kt::GUID kGuid;
  kStream.Pop(kGuid);
  return kGuid;
}

class SelectiveQuestListTest : public xuitest::XuiTest {
 protected:
  void SetUp() override {
    XuiTest::SetUp();
    // The layout uses FORM_SELECTIVE_QUEST_LIST as an element name, so the prototype has to be
    // registered before the layout is loaded.
    manager->RegistCustomType(L"FORM_SELECTIVE_QUEST_LIST", m_kPrototype);
    ASSERT_TRUE(Load(kListLayout));
    // 961 offered, 962 a scenario in progress, 963 of kind 8 ready to hand
    // in, 964 a daily kind, 965 a quest-item quest, 966 state 17.
    questtest::LoadTestQuests({{961, 1}, {962, 2}, {963, 8}, {964, 13}, {965, 14}, {966, 1}});
    // Besides the titles, these are the pieces a line is put together from: 450025 and 3031 are
    // the bracketed prefixes seen on 963 and 962, 20001 is the suffix for state 240 and 20008 the
    // one for state 3.
    for (const auto& [iNo, kText] : std::vector<std::pair<int32_t, std::wstring>>{
             {questtest::TestQuestTitle(961), L"Herbs"},
             {questtest::TestQuestTitle(962), L"The long road"},
             {questtest::TestQuestTitle(963), L"Lost ring"},
             {questtest::TestQuestTitle(964), L"Daily"},
             {questtest::TestQuestTitle(965), L"Item"},
             {questtest::TestQuestTitle(966), L"Seventeen"},
             {450025, L"Guild"},
             {3031, L"Story"},
             {20001, L"Done"},
             {20008, L"(on)"}}) {
      m_kTexts.SetText(iNo, kText);
    }
    g_pkTT = &m_kTexts;
    m_kRegistry.npcPilot = &m_kNpcPilot;
    m_kRegistry.npcActor = &m_kNpcActor;
    IPilotRegistry::SetCurrent(&m_kRegistry);
    // Both tables are copied before InstallQuest() writes its handlers into them. Copied
    // afterwards, they would carry the quest handlers into the tests that follow.
    m_kSavedPorts = Ports();
    m_kSavedNpc = NpcServices::Get();
    InstallQuest();
  }
  // The registry, the text table and the quest manager outlive the fixture. Pointers to members
  // are cleared before those members die, and the NPC's records and the talk object are emptied so
  // that no later test finds them.
  void TearDown() override {
    IPilotRegistry::SetCurrent(nullptr);
    QdQuestMan::Instance().ClearNpcQuestInfo();
    QdQuestMan::Instance().SetTalkObject(Kt::GUID());
    NpcServices::Get() = m_kSavedNpc;
    Ports() = m_kSavedPorts;
    questtest::ClearTestQuestTable();
    g_pkTT = nullptr;
    XuiTest::TearDown();
  }
  // Files one quest record under the NPC's GUID. It changes the manager only: an open window shows
  // the record after the next SetQuestNpc() or notice.
  static void Offer(int32_t iQuestNo, uint8_t byState) {
    tagNPCQuestInfo kInfo;
    kInfo.iQuestNo = iQuestNo;
    kInfo.byState = byState;
    kInfo.kNpcGuid = Npc();
    QdQuestMan::Instance().UpdateNpcQuestInfo(kInfo);
  }
  // Null when the window is not active or its QUEST_LIST is not a list; the cast passes a null
  // pointer through as null.
  XUI::CXUI_List* List() {
    XUI::CXUI_Wnd* pkWnd = manager->FindActive(L"SELECTIVE_QUEST_LIST");
    return dynamic_cast<XUI::CXUI_List*>(pkWnd != nullptr ? pkWnd->GetControl(L"QUEST_LIST") : nullptr);
  }
  // Each line as "quest: text".
  std::vector<std::wstring> Lines() {
    std::vector<std::wstring> kLines;
    XUI::CXUI_List* pkList = List();
    // A missing window gives the same empty result as an empty list, so a test that expects no
    // lines must first assert that the window is there.
    if (pkList == nullptr) return kLines;
    for (XUI::tagListItem* pkItem = pkList->FirstItem(); pkItem != nullptr; pkItem = pkList->NextItem(pkItem)) {
      int32_t iQuestNo = 0;
      // Each line carries its quest number as custom data, which ties the shown text to a record
      // even where titles are cut.
      pkItem->pWnd->CopyCustomDataTo(&iQuestNo, sizeof iQuestNo);
      kLines.push_back(std::to_wstring(iQuestNo) + L": " + pkItem->pWnd->Text());
    }
    return kLines;
  }

  QdQUI_SelectiveQuestList m_kPrototype;
  QdTextLookup m_kTexts;
  NamedPilot m_kNpcPilot;
  FakeActionActor m_kNpcActor;
  NpcRegistry m_kRegistry;
  DispatchPorts m_kSavedPorts;
  NpcServices m_kSavedNpc;
  // A member rather than a local of SetUp(), so the font named by QUEST_LINE exists before the
  // layout is loaded and until the fixture ends.
  questtest::TenPixelFontScope m_kFont;
};

// Drives the whole path, from the bytes of the notice through the installed receiver to the lines
// shown. The six records differ in kind or state, so each rule for listing or leaving out has its
// own quest.
TEST_F(SelectiveQuestListTest, TheNoticeOfKindFiveListsTheNpcsQuestsToPickFrom) {
  for (const auto& [iQuestNo, byState] : std::vector<std::pair<int32_t, uint8_t>>{
           {961, 1}, {962, 3}, {963, 240}, {964, 1}, {965, 1}, {966, 17}}) {
    Offer(iQuestNo, byState);
  }
  const auto& fnReceiver = Ports().receivers[static_cast<size_t>(EPacketReceiver::QuestState)];
  // The receiver is there only because SetUp() ran InstallQuest(); calling an empty std::function
  // would throw.
  ASSERT_TRUE(fnReceiver);
  // Talk object zero, the NPC, kind 5, quest 0, dialog 0.
  const vtest::Bytes kBytes = vtest::HexBytes(std::string("00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 ") +
                                              kNpcBytes + " 05 00 00 00 00 00 00 00 00");
  // The packet is 41 bytes: two GUIDs of 16, one byte for the kind, then two numbers of four bytes
  // each.
  Kt::Stream kPacket;
  kPacket.Push(kBytes.data(), kBytes.size());
  fnReceiver(12432, kPacket);
  XUI::CXUI_Wnd* pkWnd = manager->FindActive(L"SELECTIVE_QUEST_LIST");
  ASSERT_NE(pkWnd, nullptr);
  EXPECT_EQ(pkWnd->OwnerGuid(), Npc());
  EXPECT_EQ(pkWnd->GetControl(L"SFRM_SELECTIVE_QUEST")->GetControl(L"CBTN_TITLE")->Text(), L"OldElder");
  // Ready to hand in first; daily kinds, quest items and state 17 never.
  const std::vector<std::wstring> kExpected = {
      L"963: {C=0xFFF10FD9/}[Guild]{C=0xFF4D3413/}{C=0xFF00A336/}Lost ring{C=0xFF00A336/}[Done]{C=0xFF4D3413/}",
      L"961: {C=0xFF4D3413/}Herbs{C=0xFF4D3413/}",
      L"962: {C=0xFFEE070D/}[Story]{C=0xFF4D3413/}{C=0xFF0071BB/}The long road{C=0xFF0071BB/}(on){C=0xFF4D3413/}"};
  // The whole vector is compared, so order and absence count as well: 963 was offered third and
  // comes first, while 964, 965 and 966 must leave no line.
  EXPECT_EQ(Lines(), kExpected);
  XUI::CXUI_List* pkList = List();
  XUI::tagListItem* pkFirst = pkList->FirstItem();
  EXPECT_EQ(pkFirst->pWnd->OwnerGuid(), Npc());
  // Bit 0 of the font flags is the mark. Quest 963 in state 240 has it, and 961, merely offered in
  // state 1, does not.
  EXPECT_EQ(pkFirst->pWnd->FontFlags() & 0x1u, 0x1u) << "a line with a state is marked";
  EXPECT_EQ(pkList->NextItem(pkFirst)->pWnd->FontFlags() & 0x1u, 0u);
}

// A state's suffix takes its width and 50 pixels more from the name's.
TEST_F(SelectiveQuestListTest, ANameTooWideForItsRoomEndsInDots) {
  // Forty characters of ten pixels make 400, too wide for the 300-pixel line even without a
  // suffix.
  m_kTexts.SetText(questtest::TestQuestTitle(961), std::wstring(40, L'w'));
  auto* pkWnd = dynamic_cast<QdQUI_SelectiveQuestList*>(manager->Activate(L"SELECTIVE_QUEST_LIST", false, L""));
  ASSERT_NE(pkWnd, nullptr);
  struct Case {
    uint8_t byState;
    size_t uiKept;  // characters of the name before the dots
  };
  // In state 1, 26 characters and three dots take 290 of 300 pixels; one more would make exactly
  // 300 and is not kept. In state 240, "[Done]" takes 60 and the extra 50, which leaves 190: 15
  // characters and the dots take 180.
  for (const Case& c : {Case{1, 26}, Case{240, 15}}) {
    // The former case's record goes first, so the single line asserted below belongs to this state
    // alone.
    QdQuestMan::Instance().ClearNpcQuestInfo();
    Offer(961, c.byState);
    pkWnd->SetQuestNpc(Npc());
    const std::vector<std::wstring> kLines = Lines();
    ASSERT_EQ(kLines.size(), 1u);
    // The state picks the colour of the name, and a suffix repeats that colour before its own
    // text. The closing colour is the same in both cases.
    const std::wstring kColour = c.byState == 1 ? L"{C=0xFF4D3413/}" : L"{C=0xFF00A336/}";
    const std::wstring kSuffix = c.byState == 1 ? L"" : L"{C=0xFF00A336/}[Done]";
    EXPECT_EQ(kLines[0], L"961: " + kColour + std::wstring(c.uiKept, L'w') + L"..." + kSuffix + L"{C=0xFF4D3413/}")
        << int(c.byState);
  }
}

TEST_F(SelectiveQuestListTest, WithoutTheNpcsPilotOrRecordsNothingIsListed) {
  Offer(961, 1);
  // The window is opened before anything is taken away, so the empty results below mean a list
  // without lines and not a missing window.
  auto* pkWnd = dynamic_cast<QdQUI_SelectiveQuestList*>(manager->Activate(L"SELECTIVE_QUEST_LIST", false, L""));
  ASSERT_NE(pkWnd, nullptr);
  // Only the actor is removed here; the pilot and the record of 961 stay. That record would
  // otherwise give a line, so the missing actor alone empties the list.
  m_kRegistry.npcActor = nullptr;
  pkWnd->SetQuestNpc(Npc());
  EXPECT_TRUE(Lines().empty());
  // With the actor back, the cleared records are the one remaining reason for an empty list.
  m_kRegistry.npcActor = &m_kNpcActor;
  QdQuestMan::Instance().ClearNpcQuestInfo();
  pkWnd->SetQuestNpc(Npc());
  EXPECT_TRUE(Lines().empty());
}

}  // namespace
}  // namespace selectivelist
