// The chat bar's head: the mode's label before the edit, or the native
// chat window's input line while that window is open.
#include "base/memory/CAutoLock.h"
#include "client/features/chat/ChatCodes.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/features/chat/QdChatMgrUtil.h"
#include "client/features/chat/QdChatWindow.h"
#include "client/uiscript/UIChatWindowGlobals.h"
#include "platform/crt/Format.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

constexpr size_t kWhisperNameLimit = 29;
// Taken from the preset's width to get the edit's width when no label stands before it.
constexpr int32_t kHeadWidthMargin = 208;
constexpr int32_t kEditLeft = 123;

// 0xAARRGGBB as the 0x00BBGGRR of the window system.
uint32_t ToColorRef(uint32_t uiColor) {
  return ((uiColor >> 16) & 0xFF) | (uiColor & 0xFF00) | ((uiColor & 0xFF) << 16);
}

}  // namespace

// Puts the mode's label and colour into whichever input is in use; an open native window takes all
// of it and the bar is left alone.
void QdChatMgrClient::SetChatBarHead(uint8_t mode, const std::wstring& kTarget, const std::wstring& kEditText) {
  Kt::CAutoLock kLock(m_kLock);
  const int32_t iBase = UIChatWindowGlobals::ChatPresetRect(m_iChatStation).width - kHeadWidthMargin;
  const uint32_t uiColor = ChatInputColor(mode);
  std::wstring kLabel;
  GetChatModeText(mode, kLabel, false);
  QdChatWindow& kNative = QdChatWindow::Instance();
  if (mode == MODE_WHISPER_BY_NAME) {
    std::wstring kFilled;
    if (kNative.IsOpen()) {
      kLabel += L" " + kTarget;
    } else if (crt::TryFormat(kFilled, kLabel.c_str(), kTarget.substr(0, kWhisperNameLimit).c_str())) {
      kLabel = kFilled;
    }
  }
  if (kNative.IsOpen()) {
    kNative.SetInputText(L"/" + kLabel + L" ", ToColorRef(uiColor));
    return;
  }
  XUI::CXUI_Wnd* pkBar = QdChatMgrUtil::FindOpenWindow(L"ChatBar");
  XUI::CXUI_Wnd* pkHead = pkBar != nullptr ? pkBar->GetControl(L"FRM_HEAD") : nullptr;
  XUI::CXUI_Wnd* pkEdit = pkBar != nullptr ? pkBar->GetControl(L"EDT_CHAT") : nullptr;
  XUI::CXUI_Wnd* pkButton = pkBar != nullptr ? pkBar->GetControl(L"BTN_TELL_TYPE") : nullptr;
  if (pkHead == nullptr || pkEdit == nullptr || pkButton == nullptr) return;
  std::wstring kButtonText;
  // The button has no room for a name to be filled in, so whispering by name borrows the label of
  // whispering by GUID.
  GetChatModeText(mode == MODE_WHISPER_BY_NAME ? MODE_WHISPER_BY_GUID : mode, kButtonText, false);
  pkButton->VSetText(kButtonText);
  if (mode == MODE_WHISPER_BY_NAME) {
    std::wstring kText;
    ColorTag(kText, uiColor);
    pkHead->VVisible(true);
    pkHead->VSetText(kText + kLabel + L":");
    // Measured only after the text is set, as the size depends on it.
    const int32_t iLabelWidth = pkHead->StyleTextSize().x;
    pkHead->SetSize(iLabelWidth, pkHead->Height(), true);
    // What the label takes is moved from the edit's width to its left side, so the right edge
    // stays put: with a base of 300 and a label of 60 the edit runs from 183 for 240, ending at
    // 423 just as it does without a label.
    pkEdit->VSetLocation(iLabelWidth + kEditLeft, pkEdit->Location().y, true);
    pkEdit->SetSize(iBase - iLabelWidth, pkEdit->Height(), true);
  } else {
    pkHead->VVisible(false);
    pkEdit->VSetLocation(kEditLeft, pkEdit->Location().y, true);
    pkEdit->SetSize(iBase, pkEdit->Height(), true);
  }
  pkEdit->VSetText(kEditText);
  pkEdit->VSetEditFocus(true);
}

bool QdChatMgrClient::FocusChatWindow() {
  Kt::CAutoLock kLock(m_kLock);
  return QdChatWindow::Instance().FocusInput();
}
