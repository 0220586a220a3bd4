// The switch server's answers to deletion, name check and rename, and the
// deletion windows that lead to the request.
#include <string>

#include "client/app/QdClientNetwork.h"
#include "client/features/login/LoginPackets.h"
#include "client/features/login/LoginWindows.h"
#include "client/features/login/QdSelectStage.h"
#include "client/net/DispatchOutput.h"
#include "client/net/ports/SChatLog.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Edit.h"

namespace {

constexpr uint8_t kWarningLineMode = 12;
constexpr uint8_t kDeleted = 1;
constexpr uint8_t kDeleteRefusedThree = 3;
constexpr int32_t kNameTaken = 3;
constexpr int32_t kRenamed = 1;

void AddWarningLine(int32_t iText) {
  SChatLog kLog(kWarningLineMode);
  AddChatLineTT(iText, kLog);
}

// Result 5 has no case of its own and gets the default text 50516, as does any value outside 1 to
// 7.
int32_t RenameAnswerText(int32_t iResult) {
  switch (iResult) {
    case 1: return 50511;
    case 2: return 50513;
    case 3: return 50514;
    case 4: return 50515;
    case 6: return 50517;
    case 7: return 50520;
    default: return 50516;
  }
}

}  // namespace

void QdSelectStage::RecvDeleteResult(uint8_t byResult, const Kt::GUID& kGuid) {
  if (byResult == kDeleted) {
    // The waiting slots are tried first. A hit there leaves the spawn slots and the selection as
    // they are, and RemoveWaitingSlot itself refreshes the waiting list.
    if (!RemoveWaitingSlot(kGuid)) {
      // A spawned character is deleted through the selection: the selected
      // one leaves the slots, and the world when the answer names it.
      const Kt::GUID kSelected = GetSelectedActor();
      if (m_pkWorld && m_pkWorld->HasWorld() && kSelected != Kt::GUID() && kSelected == kGuid) {
        m_pkWorld->RemoveObject(kSelected);
      }
      // kSelected is a copy because RemoveSpawnSlot updates m_kSelectedGuid, and a reference from
      // GetSelectedActor would change with it. The removal comes before SelectFirstSlot so that
      // the deleted character's slot cannot be picked again.
      RemoveSpawnSlot(kSelected);
      SelectFirstSlot();
      CallScript("SetLockedExtendSlot", GetEnableExtendSlot());
    }
    AddWarningLine(700096);
    return;
  }
  AddWarningLine(byResult == kDeleteRefusedThree ? 700098 : 700097);
}

void QdSelectStage::RecvCheckNameResult(int32_t iResult, const std::wstring& kName) {
  // Only result 3 is handled as a refusal; other values go on to the renamed preview.
  if (iResult == kNameTaken) {
    XUI::CXUI_Wnd* pkRequest = loginui::ActiveWindow(L"SFRM_COMBINE_REQUEST");
    // The two buttons are kept in opposite states: after a refusal another name can be submitted
    // but not confirmed, and after an accepted name it is the other way round.
    if (XUI::CXUI_Wnd* pkRenameOK = loginui::Child(pkRequest, L"BTN_RENAME_OK")) pkRenameOK->SetEnable(true);
    if (XUI::CXUI_Wnd* pkOK = loginui::Child(pkRequest, L"BTN_OK")) pkOK->SetEnable(false);
    AddWarningLine(50514);
    return;
  }
  XUI::CXUI_Wnd* pkRequest = loginui::ActiveWindow(L"SFRM_COMBINE_REQUEST");
  XUI::CXUI_Wnd* pkAfter = loginui::Child(pkRequest, L"FRM_CARD_AFTER");
  XUI::CXUI_Wnd* pkBefore = loginui::Child(pkRequest, L"FRM_CARD_BEFORE");
  XUI::CXUI_Wnd* pkRenameOK = loginui::Child(pkRequest, L"BTN_RENAME_OK");
  XUI::CXUI_Wnd* pkOK = loginui::Child(pkRequest, L"BTN_OK");
  // All four controls are required before the first change, so the buttons and the cards are not
  // left half updated.
  if (!pkAfter || !pkBefore || !pkRenameOK || !pkOK) return;
  pkRenameOK->SetEnable(false);
  pkOK->SetEnable(true);
  // The character's GUID travels on the OK button, since this answer carries only the name.
  const Kt::GUID kGuid = pkOK->OwnerGuid();
  SetCharCard(pkBefore, kGuid, nullptr);
  // The same character is shown on both cards; only this one is given the checked name.
  SetCharCard(pkAfter, kGuid, &kName);
}

void QdSelectStage::RecvRenameResult(int32_t iResult, const Kt::GUID& kGuid, const std::wstring& kName) {
  if (iResult == kRenamed && m_pkWorld && m_pkWorld->HasWorld() && kGuid != Kt::GUID()) {
    // The world has the new name before the move places the character and calls its script, so
    // anything read from there on finds that name.
    m_pkWorld->Rename(kGuid, kName);
    MoveWaitingSlotToSpawn(kGuid);
  }
  AddWarningLine(RenameAnswerText(iResult));
}

void QdSelectStage::CallDeleteCharacterUI(const Kt::GUID& kGuid) {
  XUI::CXUI_Manager& kManager = XUI::CXUI_Manager::Instance();
  // The barrier goes up first, and if it cannot be activated the confirmation is not opened at
  // all.
  if (!kManager.Activate(L"BarrierForDeleteConfirm", false, std::wstring())) return;
  XUI::CXUI_Wnd* pkConfirm = kManager.Activate(L"DeleteConfirm", false, std::wstring());
  if (!pkConfirm) return;
  // The window carries the GUID through the whole deletion: the later steps read it from the
  // parent of the clicked button and not from the selection.
  loginui::SetWindowGuid(pkConfirm, kGuid);
  XUI::CXUI_Wnd* pkBox = pkConfirm->GetControl(L"SFRM_CHARACTER_INFO_BOX");
  SSelectCharacter kCharacter;
  if (!pkBox || !FindCharacter(kGuid, kCharacter) || !kCharacter.bPlayer) return;
  // Two lines: the name, then the level, text 224 and the class name. Class 51 reads text 30051.
  pkBox->VSetText(kCharacter.kName + L"\n" + std::to_wstring(kCharacter.iLevel) + TTW(224) + L" " +
                  TTW(30000 + kCharacter.iClass));
  // The typed text is the edit's own: its shown text is drawn from it.
  if (auto* pkEdit = dynamic_cast<XUI::CXUI_Edit*>(pkConfirm->GetControl(L"EDITBOX_CERTIFICATE_STRING"))) {
    pkEdit->SetEditText(std::wstring(), false);
  }
  // The button starts disabled to match the edit box, which was just emptied.
  if (XUI::CXUI_Wnd* pkDelete = pkConfirm->GetControl(L"BTN_DO_DELETE")) pkDelete->SetEnable(false);
}

namespace {

// The confirmation text, read once.
const std::wstring& DeleteConfirmText() {
  // Filled on the first call, so the texts must be loaded by then; a later change to them is not
  // picked up.
  static const std::wstring kText = TTW(41503);
  return kText;
}

// Looked up at each call because the window can close in between. A control that is missing or of
// another type gives null, which both callers answer with false.
XUI::CXUI_Edit* ConfirmEdit() {
  return dynamic_cast<XUI::CXUI_Edit*>(
      loginui::Child(loginui::ActiveWindow(L"DeleteConfirm"), L"EDITBOX_CERTIFICATE_STRING"));
}

}  // namespace

bool QdSelectStage::GetIsActiveDeleteConfirmEditBox() {
  const XUI::CXUI_Edit* pkEdit = ConfirmEdit();
  return pkEdit && !pkEdit->EditText().empty();
}

bool QdSelectStage::GetIsSuitableInputForDeleteCharacter() {
  const XUI::CXUI_Edit* pkEdit = ConfirmEdit();
  return pkEdit && pkEdit->EditText() == DeleteConfirmText();
}

void QdSelectStage::CallDeleteCharacterIfAble(XUI::CXUI_Wnd* pkWnd) {
  if (!pkWnd) return;
  if (!GetIsSuitableInputForDeleteCharacter()) {
    CallScript("CallUI", "WrongInputDeleteConfirm");
    CallScript("CloseUI", "DeleteConfirm");
    return;
  }
  XUI::CXUI_Wnd* pkParent = pkWnd->Parent();
  if (!pkParent) return;
  XUI::CXUI_Wnd* pkAsk = XUI::CXUI_Manager::Instance().Activate(L"AskOneMoreDeleteConfirm", true, std::wstring());
  // Hands the GUID on to the second question, whose own button finds it there through its parent.
  if (pkAsk) loginui::SetWindowGuid(pkAsk, loginui::WindowGuid(pkParent));
}

void QdSelectStage::DeleteCharacterIfAble(XUI::CXUI_Wnd* pkWnd) {
  // The text is read again from the first window, so DeleteConfirm must still be active and hold
  // the text when the second question is answered.
  if (!pkWnd || !pkWnd->Parent() || !GetIsSuitableInputForDeleteCharacter()) return;
  g_kNetwork.SendPacket(MakeDeleteCharacterPacket(loginui::WindowGuid(pkWnd->Parent())));
}

void QdSelectStage::OnClickDeleteCharacter(XUI::CXUI_Wnd* pkWnd) {
  XUI::CXUI_Wnd* pkParent = pkWnd ? pkWnd->Parent() : nullptr;
  if (!pkParent || pkParent->GetCustomDataSize() == 0) return;
  QdSelectStage::Instance().CallDeleteCharacterUI(loginui::WindowGuid(pkParent));
}
