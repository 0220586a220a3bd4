/*
 * Sets up and takes down the surroundings of a skill-set test: the player, the windows, the text
 * lookup, the packet sender and the scripts. A test feeds rows through FillTable and runs script
 * text through Run, then reads the outcome from script globals, from the windows or from the
 * captured packets. Much of this is program-wide state, so the constructor installs it for each
 * test and the destructor resets it. Derived fixtures build on a script state that is already
 * running.
 */
#include "client/features/skillset/tests/SkillSetTestSupport.h"

#include <lua.hpp>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/skillset/SkillSetScripts.h"
#include "client/script/QdScriptState.h"
#include "client/script/QdScripting.h"
#include "client/script/ScriptRegistrations.h"
#include "client/uiscript/UIScriptLibrary.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/tests/XuiFixture.h"
#include "xui/widgets/CXUI_List.h"

namespace skillsettest {

namespace {

// Ten slot frames per set, each with its delay controls, background and
// skill icon; the skill window beside which the set window opens.
constexpr const char* kSkillSetLayout = R"(<XUI>
<CURSOR ID="Cursor" W="32" H="32"/>
<FORM ID="SKILLSET_ITEM" W="400" H="40">
  <IMG ID="IMG_SKILLSET_CLOSE" W="40" H="40"/>
  <ICON ID="ICN_SKILLSET" W="32" H="32"/>
  <FORM ID="FRM_SKILLSET_SKILLICON" X="40" W="30" H="40">
    <FORM ID="FRM_DELAY" W="30" H="10"><IMG ID="IMG_TIME" W="20" H="10"/>
      <BUTTON ID="BTN_UP" W="5" H="5"/><BUTTON ID="BTN_DOWN" W="5" H="5"/></FORM>
    <FORM ID="SFRM_SETICON_BG" W="30" H="30"/>
    <ICON ID="ICN_SKILL" W="30" H="30" ICON_GRP="247"/>
  </FORM>
  <BUILD ID="BLD_SKILLICON" X="40" TARGET_ID="FRM_SKILLSET_SKILLICON" X_COUNT="10" Y_COUNT="1" X_GAB="32"/>
</FORM>
<FORM ID="SFRM_SKILLSET" W="400" H="300">
  <LIST ID="LIST_SKILLSET" W="400" H="250" ELEMENT_ID="SKILLSET_ITEM"/>
  <BUTTON ID="BTN_SAVE" W="40" H="20"/>
</FORM>
<FORM ID="SFRM_SKILL_WINDOW" X="420" Y="50" W="200" H="400"/>
<FORM ID="ToolTip_Skill" W="230" H="40"/>
<FORM ID="TOOLTIP2" W="230" H="40"/>
<FORM ID="M_ToolTip" W="230" H="40"/>
<FORM ID="FRM_HELP_BASIC_SKILLSET" W="200" H="100">
  <FORM ID="FRM_HELP_TITLE" W="200" H="20"/><FORM ID="FRM_HELP_CONTENTS" W="200" H="40"/>
  <CHECK_BUTTON ID="FRM_HELP_AUTOSET" W="10" H="10"/><CHECK_BUTTON ID="FRM_HELP_CALL_SKILLSET" W="10" H="10"/>
  <FORM ID="SFRM_SKILLSET" W="40" H="40"><ICON ID="ICN_SKILLSET" W="32" H="32" ICON_GRP="178"/></FORM>
</FORM>
</XUI>)";

// Stands in for the network: the packet's bytes are copied into Sent() and the send is reported as
// successful. The session key is ignored.
bool CaptureSkillSetPacket(const Tesk::SESSION_KEY&, const Kt::Stream& kPacket) {
  SkillSetTest::Sent().emplace_back(kPacket.Data().begin(), kPacket.Data().end());
  return true;
}

// A separate void function because the ASSERT macros return from the function they are in, which a
// constructor does not allow. A failure ends only this function, and the constructor carries on.
void InitSkillSetWindows() {
  ASSERT_TRUE(xuitest::InitProgramManager());
  static const bool bLoaded = XUI::CXUI_Manager::Instance().Reader().ParseText(kSkillSetLayout);
  ASSERT_TRUE(bLoaded);
}

}  // namespace

SkillSetTest::SkillSetTest() {
  MakeLocalPlayer(player);
  InitSkillSetWindows();
  g_pkTT = &texts;
  // The captured packets live in a static vector, so those of an earlier test are dropped before
  // counting starts.
  Sent().clear();
  QdClientNetwork::SetSender(&CaptureSkillSetPacket);
  // The flags belong to the global network object; the old value is kept for the destructor to put
  // back.
  savedFlags = g_kNetwork.GetFlags();
  g_kNetwork.SetFlags(QdClientNetwork::FLAG_SWITCH);
  QdScripting::Configure(QdScriptSettings());
  InstallUIScriptLibrary();
  // Registered before Init so that the starting script state includes the skill-set functions.
  AddScriptRegistration(&RegisterSkillSetScript);
  EXPECT_TRUE(QdScripting::Init());
  EXPECT_NE(XUI::CXUI_Manager::Instance().Activate(L"SFRM_SKILLSET", false, L""), nullptr);
}

SkillSetTest::~SkillSetTest() {
  QdScripting::Terminate();
  g_kNetwork.SetFlags(savedFlags);
  QdClientNetwork::SetSender(nullptr);
  // g_pkTT points at the member "texts", which is destroyed right after this body, so the pointer
  // must not remain.
  g_pkTT = nullptr;
  XUI::CXUI_Manager::Instance().CloseAll();
  XUI::CXUI_Manager::Instance().VDisplay();
  FillTable({});
}

// Builds a complete new set of tables in which only table 27 has rows, so an empty vector leaves
// no skill sets. The row {31, 10, 1, 1, 77} becomes m0 = 31, 10, 1, 1 and m4 = 77 under key 31.
void SkillSetTest::FillTable(const std::vector<SRow>& kRows) {
  DefTables kTables;
  auto& kTable = tabletest::At<27>(kTables);
  for (const SRow& kRow : kRows) {
    tagTblDefTable027 kRecord;
    kRecord.m0[0] = kRow.bySetNo;
    kRecord.m0[1] = kRow.bySlots;
    kRecord.m0[2] = kRow.byType;
    kRecord.m0[3] = kRow.byValue;
    kRecord.m4 = kRow.iIcon;
    kTable.emplace(tagTBL_KEY<int>(kRow.bySetNo), kRecord);
  }
  ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), kTables));
}

void SkillSetTest::Run(const std::string& kText) {
  // No result is checked here; a test sees the effect of the script through Global, the windows or
  // Sent().
  QdScripting::DoString(kText.c_str(), EScriptSource::Literal);
}

std::string SkillSetTest::Global(const char* pcName) {
  QdScriptState::Lock kGuard(QdScriptState::Instance());
  lua_State* L = kGuard.GetState();
  lua_getglobal(L, pcName);
  const char* pcText = lua_tostring(L, -1);
  // lua_tostring gives text for strings and numbers and null for the rest. Booleans are then
  // spelled out, and any other type, a table for instance, reads as "nil". The text is copied
  // before the pop because Lua owns it only while the value is on the stack.
  std::string kText = pcText != nullptr ? pcText : (lua_isboolean(L, -1) ? (lua_toboolean(L, -1) ? "true" : "false") : "nil");
  lua_pop(L, 1);
  return kText;
}

XUI::CXUI_Wnd* SkillSetTest::Window() const { return XUI::CXUI_Manager::Instance().FindActive(L"SFRM_SKILLSET"); }

XUI::CXUI_Wnd* SkillSetTest::Item(int32_t iSetNo) const {
  XUI::CXUI_Wnd* pkWindow = Window();
  auto* pkList = pkWindow != nullptr ? dynamic_cast<XUI::CXUI_List*>(pkWindow->GetControl(L"LIST_SKILLSET")) : nullptr;
  // List items are found by the set number written as text, so set 31 is the item "31". A closed
  // window, a missing list or an unknown set all end in null.
  XUI::tagListItem* pkItem = pkList != nullptr ? pkList->VFindItem(std::to_wstring(iSetNo)) : nullptr;
  return pkItem != nullptr ? pkItem->pWnd : nullptr;
}

XUI::CXUI_Wnd* SkillSetTest::Slot(int32_t iSetNo, int32_t iSlot) const {
  XUI::CXUI_Wnd* pkItem = Item(iSetNo);
  // Slots count from 0, and the layout's BUILD element repeats the slot frame ten times, so 0 to 9
  // are the usable numbers.
  return pkItem != nullptr ? pkItem->GetControl(L"FRM_SKILLSET_SKILLICON" + std::to_wstring(iSlot)) : nullptr;
}

XUI::CXUI_Wnd* SkillSetTest::SlotTime(int32_t iSetNo, int32_t iSlot) const {
  XUI::CXUI_Wnd* pkSlot = Slot(iSetNo, iSlot);
  // Only a missing slot gives null; a slot that exists is taken to have its delay controls.
  return pkSlot != nullptr ? pkSlot->GetControl(L"FRM_DELAY")->GetControl(L"IMG_TIME") : nullptr;
}

int32_t SkillSetTest::IntData(const XUI::CXUI_Wnd* pkWnd) {
  int32_t iValue = -1;
  // Data of any other size, including none, reads as -1, which a stored -1 cannot be told apart
  // from.
  if (pkWnd->GetCustomDataSize() != sizeof iValue) return -1;
  pkWnd->CopyCustomDataTo(&iValue, sizeof iValue);
  return iValue;
}

std::vector<vtest::Bytes>& SkillSetTest::Sent() {
  // A static inside the function exists from its first use, so the capture function and the tests
  // share one vector.
  static std::vector<vtest::Bytes> s_kSent;
  return s_kSent;
}

}  // namespace skillsettest
