/*
 * Opens the yes/no boxes in two forms that share OpenQuestionBox, which picks a free id, activates
 * the template, places the question and records box type and owner. The two functions then add
 * their own custom data and button texts, and stop early when no box opened. Neither returns the
 * answer to its caller.
 */
#include "client/features/community/ShowYesNoMsgBox.h"

#include "client/app/QdClientNetwork.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "client/ui/QdUIScene.h"
#include "client/uiscript/IUIPartyPort.h"
#include "client/uiscript/UIFeaturePorts.h"
#include "client/uiscript/lwUIWnd.h"
#include "client/world/QdWorld.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_MsgBox.h"

namespace {

constexpr int32_t kAutoLoginBoxType = 4;
constexpr int32_t kCloseBoxType = 26;
constexpr int32_t kFrontBoxType = 42;
constexpr int32_t kMessageBand = 108;
constexpr int32_t kRefuseText = 799367;
// Grounds on which the party script places the limited box's buttons itself.
constexpr int32_t kButtonPlaceGrounds = 0x205;

struct BoxButtonTexts {
  int32_t ok;
  int32_t cancel;
};

// Picks the text numbers of the two buttons by box type: type 3 gives 400536 and 400537, type 26
// gives 252 and 400647, and a type not listed, such as 4, gives 96 and 97.
BoxButtonTexts ButtonTextsOf(int32_t iBoxType) {
  switch (iBoxType) {
    case 1: case 3: case 6: case 8: case 37: case 38: case 39: case kFrontBoxType:
      return {400536, 400537};
    case kCloseBoxType:
      return {252, 400647};
    default:
      return {96, 97};
  }
}

void SetButtonText(XUI::CXUI_Wnd& kBox, const wchar_t* pcButton, int32_t iTextNo) {
  // A template without the named button is left as it is.
  if (XUI::CXUI_Wnd* pkButton = kBox.GetControl(pcButton)) pkButton->VSetText(TTW(iTextNo));
}

// Activates the template under its first free numbered id with the question
// centred in its band and the box record set; null when no message box opened.
XUI::CXUI_MsgBox* OpenQuestionBox(const std::wstring& kTemplate, const std::wstring& kText, const Kt::GUID& kOwner,
                                  int32_t iBoxType, std::wstring& kId) {
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  if (pkManager == nullptr) return nullptr;
  // Counts up to the first id not in use: with OK_CANCEL_BOX0 and OK_CANCEL_BOX1 active the new
  // box gets number 2, and once box 0 has closed its number is given out again.
  uint32_t counter = 0;
  while (pkManager->FindActive(kTemplate + std::to_wstring(counter)) != nullptr) ++counter;
  kId = kTemplate + std::to_wstring(counter);
  auto* pkBox = dynamic_cast<XUI::CXUI_MsgBox*>(pkManager->Activate(kTemplate, true, kId));
  if (pkBox == nullptr) return nullptr;
  if (XUI::CXUI_Wnd* pkMessage = pkBox->GetControl(L"FRM_MESSAGE")) {
    // The text is set before its size is taken for the centring below: a text 20 high goes to y =
    // (108 - 20) / 2 = 44, one 128 high to -10.
    pkMessage->VSetText(kText);
    pkMessage->VSetLocation(pkMessage->Location().x, (kMessageBand - pkMessage->StyleTextSize().y) / 2, true);
  }
  pkBox->Record().kind = iBoxType;
  pkBox->Record().owner = kOwner;
  return pkBox;
}

}  // namespace

void ShowYesNoMsgBox(const std::wstring& kText, const Kt::GUID& kOwner, int32_t iBoxType, int32_t iCustomValue,
                     bool bPositionBound) {
  // During automatic login a type 4 question is replaced by a plain notice, so no box with an
  // answer opens.
  if (iBoxType == kAutoLoginBoxType && g_kNetwork.IsAutoLogin()) {
    CallScript("CommonMsgBoxByTextTable", 66, 1);
    return;
  }
  const std::wstring kTemplate = iBoxType == kCloseBoxType ? L"OK_CANCEL_BOX_CLOSE" : L"OK_CANCEL_BOX";
  std::wstring kId;
  XUI::CXUI_MsgBox* pkBox = OpenQuestionBox(kTemplate, kText, kOwner, iBoxType, kId);
  if (pkBox == nullptr) return;
  pkBox->SetCustomData(&iCustomValue, sizeof(iCustomValue));
  const BoxButtonTexts kTexts = ButtonTextsOf(iBoxType);
  SetButtonText(*pkBox, L"BTN_OK", kTexts.ok);
  SetButtonText(*pkBox, L"BTN_CANCEL", kTexts.cancel);
  if (iBoxType == kFrontBoxType) {
    pkBox->VRegistAttr(L"PRIORITY", L"10");
    pkBox->VQueryChildren(true);
  }
  if (bPositionBound) {
    // Registered under the numbered id and not the template's name, so boxes open at the same time
    // are told apart.
    if (QdUIScene* pkScene = CurrentUIScene()) pkScene->RegistPositionBoundWnd(kId, L"CloseUI");
  }
}

void ShowYesNoMsgBoxLimit(const std::wstring& kText, const Kt::GUID& kOwner, int32_t iBoxType,
                          const std::wstring& kCustomText) {
  const QdWorld* pkWorld = QdWorld::GetWorld();
  // The world's attributes are needed further down, so without a world no box is opened at all.
  if (pkWorld == nullptr) return;
  std::wstring kId;
  XUI::CXUI_MsgBox* pkBox = OpenQuestionBox(L"OK_CANCEL_BOXLIMIT", kText, kOwner, iBoxType, kId);
  if (pkBox == nullptr) return;
  pkBox->SetCustomDataAsStr(kCustomText);
  SetButtonText(*pkBox, L"BTN_OK", 96);
  SetButtonText(*pkBox, L"BTN_CANCEL", 97);
  XUI::CXUI_Wnd* pkRefuse = pkBox->GetControl(L"BTN_REFUSE");
  // The button may be absent from the template; the pointer, null or not, is still handed to the
  // script below.
  if (pkRefuse != nullptr) {
    pkRefuse->VSetText(TTW(kRefuseText));
    pkRefuse->VVisible(false);
  }
  IUIPartyPort* pkParty = FeaturePorts().party;
  // One shared bit is enough: 0x205 is 0x200, 0x004 and 0x001, so attributes of 0x004 pass and
  // 0x002 do not. The script also needs a party port whose PartyStateModify is 0; otherwise the
  // function ends with the buttons where they are.
  if ((pkWorld->GetAttr() & kButtonPlaceGrounds) == 0 || pkParty == nullptr || pkParty->PartyStateModify() != 0) return;
  CallScript("PartyJoinWndButtonPosModify", lwUIWnd(pkBox->GetControl(L"BTN_OK")),
             lwUIWnd(pkBox->GetControl(L"BTN_CANCEL")), lwUIWnd(pkRefuse));
}
