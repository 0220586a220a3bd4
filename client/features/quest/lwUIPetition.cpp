/*
 * Gives the petition window's scripts a way to ask for the petition count and to send a petition.
 * RegisterWrapper declares the script class, and the global set by SetGlobalBody returns a wrapper
 * over the QdPetitionMgr singleton. When sending, the title and note are read from the open
 * window's edits, not passed in by the script, and go on to the manager.
 */
#include "client/features/quest/lwUIPetition.h"

#include <string>

#include "base/text/TextConvert.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "client/script/ScriptCall.h"
#include "client/script/lwBase.h"
#include "client/uiscript/QdPetitionMgr.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Edit.h"

namespace {

constexpr int32_t kEmptyTitleText = 810042;

lwUIPetition GetPetitionUI() { return lwUIPetition(&QdPetitionMgr::Instance()); }

// The edit two levels down the window: its frame, then the edit.
const XUI::CXUI_Edit* FramedEdit(const XUI::CXUI_Wnd& kWindow, const wchar_t* pcFrame, const wchar_t* pcEdit) {
  // A missing frame, a missing edit or a control of another class all end as null, so callers test
  // one pointer.
  const XUI::CXUI_Wnd* pkFrame = kWindow.GetControl(pcFrame);
  return pkFrame != nullptr ? dynamic_cast<const XUI::CXUI_Edit*>(pkFrame->GetControl(pcEdit)) : nullptr;
}

}  // namespace

void lwUIPetition::RegisterWrapper(lua_State* L) {
  lua_tinker::ClassChain<lwUIPetition>(L, "PetitionDlg")
      .SetConstructor<lwUIPetition>()
      .AddMethod("Remainder_Petition", &lwUIPetition::Remainder_Petition)
      .AddMethod("Send_Petition_To_GM", &lwUIPetition::Send_Petition_To_GM);
}

void lwUIPetition::SetGlobalBody() { lwBase::SetBody("GetPetitionUI", lua_tinker::Body<&GetPetitionUI>::Call); }

bool lwUIPetition::Remainder_Petition() { return m_pkMgr != nullptr && m_pkMgr->RequestPetitionCount(); }

bool lwUIPetition::Send_Petition_To_GM() {
  const XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  const XUI::CXUI_Wnd* pkWindow = pkManager != nullptr ? pkManager->FindOpen(L"SFRM_PETITIONDLG") : nullptr;
  const XUI::CXUI_Edit* pkTitle = pkWindow != nullptr ? FramedEdit(*pkWindow, L"SFRM_COLOR1", L"SFRM_TITLE_EDIT") : nullptr;
  if (pkTitle == nullptr) return false;
  if (pkTitle->EditText().empty()) {
    CallScript("CommonMsgBox", MB(TTW(kEmptyTitleText)).c_str(), 1, 0);
    // True although nothing was sent, because the player has been told; false means a missing
    // control or manager.
    return true;
  }
  // pkWindow cannot be null here, since pkTitle was found through it. An empty note is not
  // refused.
  const XUI::CXUI_Edit* pkNote = FramedEdit(*pkWindow, L"SFRM_COLOR3", L"SFRM_NOTE_EDIT");
  if (pkNote == nullptr || m_pkMgr == nullptr) return false;
  m_pkMgr->SendPetition(pkTitle->EditText(), pkNote->EditText());
  return true;
}
