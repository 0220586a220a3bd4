/*
 * Small helpers for the PvP forms that read an edit box, check a name against two filters and show
 * a message through the script's message box.
 */
#include "client/features/pvp/PvPFormText.h"

#include "base/filter/QdFilterString.h"
#include "base/filter/QdUnicodeFilter.h"
#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "client/features/chat/QdCilentFilterString.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/widgets/CXUI_Edit.h"

namespace {

constexpr uint32_t kNameFilter = 8;

}  // namespace

std::wstring PvPEditText(XUI::CXUI_Wnd* parent, const wchar_t* id) {
  // dynamic_cast of null gives null, so a missing control and a control that is no edit both end
  // as empty text.
  const auto* edit = parent != nullptr ? dynamic_cast<const XUI::CXUI_Edit*>(parent->GetControl(id)) : nullptr;
  return edit != nullptr ? edit->EditText() : std::wstring();
}

bool IsAllowedPvPName(const std::wstring& name) {
  // The word filter gets a copy, so the second check sees the name as typed.
  std::wstring checked = name;
  return !QdCilentFilterString::Instance().Filter(checked, false, Kt::QdFilterString::kBadWords) &&
         !Kt::TSingleton<Kt::QdUnicodeFilter>::Instance().HasBadChar(kNameFilter, name);
}

void ShowPvPMessage(int32_t text) { CallScript("CommonMsgBox", MB(TTW(text)).c_str(), 1); }
