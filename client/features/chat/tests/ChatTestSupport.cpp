/*
 * Builds the state the chat tests run in: a window library loaded from an inline layout, a text
 * table and the global pointers to that table and the script services. SetUp lays this over the
 * base fixture and TearDown takes it down again, base last, because filters, notice colours and
 * pointers are process-wide and would leak into the next test. Open and ListTexts then let a test
 * show a window and read back what its list holds.
 */
#include "client/features/chat/tests/ChatTestSupport.h"

#include "client/features/chat/QdChatMgrUtil.h"
#include "xui/widgets/CXUI_List.h"

namespace chattest {

namespace {

constexpr const char* kChatLayout = R"(<XUI>
  <FORM ID="LOG_ITEM" W="300" H="12"><FORM ID="FRM_ID_RECT" W="60" H="12"/></FORM>
  <FORM ID="ChatOut" X="40" Y="240" W="300" H="200">
    <FORM ID="CHAT_BG" W="300" H="200"/>
    <FORM ID="BTN_CHATFILTER_PARTY" W="10" H="10"><FORM ID="FRM_NEW_CHATLOG" W="5" H="5" VISIBLE="0"/></FORM>
    <FORM ID="BTN_CHATFILTER_GUILD" W="10" H="10"><FORM ID="FRM_NEW_CHATLOG" W="5" H="5" VISIBLE="0"/></FORM>
    <LIST ID="LST_ALL" W="300" H="150" ELEMENT_ID="LOG_ITEM"/>
    <LIST ID="LST_PARTY" W="300" H="150" ELEMENT_ID="LOG_ITEM"/>
  </FORM>
  <FORM ID="SysChatOut" X="10" Y="100" W="300" H="100">
    <LIST ID="LST_ALL" W="300" H="100" ELEMENT_ID="LOG_ITEM"/>
    <LIST ID="LST_PARTY" W="300" H="100" ELEMENT_ID="LOG_ITEM"/>
  </FORM>
  <FORM ID="WarnOut_0" X="5" W="300" H="20"><FORM ID="IMG_BG" W="300" H="20"/></FORM>
  <FORM ID="WarnOut_1" X="5" W="300" H="20"><FORM ID="IMG_BG" W="300" H="20"/></FORM>
  <FORM ID="WarnOut_2" X="5" W="300" H="20"><FORM ID="IMG_BG" W="300" H="20"/></FORM>
  <FORM ID="WarnOut_100" X="5" W="300" H="20"><FORM ID="IMG_BG" W="300" H="20"/></FORM>
</XUI>)";

}  // namespace

void ChatTest::SetUp() {
  XuiTest::SetUp();
  ASSERT_TRUE(Load(kChatLayout));
  for (int32_t number : {400104, 400105, 400106, 400107, 400108, 400161, 400904}) {
    // Number 400108 reads "M400108", so an expected text names the very entry it came from.
    texts.SetText(number, L"M" + std::to_wstring(number));
  }
  g_pkTT = &texts;
  SetUIScriptServices(&services);
  QdChatMgrUtil::ChatFilterClear();
  QdChatMgrUtil::NoticeLevelColor_Clear();
}

void ChatTest::TearDown() {
  QdChatMgrUtil::ChatFilterClear();
  QdChatMgrUtil::NoticeLevelColor_Clear();
  // Both pointers lead to members of the fixture, so they are dropped before those members die.
  SetUIScriptServices(nullptr);
  g_pkTT = nullptr;
  XuiTest::TearDown();
}

XUI::CXUI_Wnd* ChatTest::Open(const wchar_t* id) { return manager->Activate(id, false, L""); }

// A window that is not active, or a control that is no list, gives an empty result, just as an
// empty list does.
std::vector<std::wstring> ChatTest::ListTexts(const wchar_t* window, const wchar_t* list) {
  std::vector<std::wstring> out;
  XUI::CXUI_Wnd* pkWnd = manager->FindActive(window);
  auto* pkList = pkWnd != nullptr ? dynamic_cast<XUI::CXUI_List*>(pkWnd->GetControl(list)) : nullptr;
  if (pkList == nullptr) return out;
  for (const XUI::tagListItem* pkItem = pkList->FirstItem(); pkItem != nullptr; pkItem = pkList->NextItem(pkItem))
    out.push_back(pkItem->pWnd != nullptr ? pkItem->pWnd->Text() : L"?");
  return out;
}

}  // namespace chattest
