/*
 * Queues notices and shows them as stacked forms. AddNotice appends to m_kPendingNotices through
 * AddNoticeFor, then ShowPendingNotices drains the queue into the first slot of the top or bottom
 * stack. ShowNoticeForm writes the new notice there and calls itself to push the previous one a
 * slot further. Text, colours and start time of a shown notice live in its form, where HideNotices
 * reads them too.
 */
#include "base/memory/CAutoLock.h"
#include "base/util/Clock.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/features/chat/QdChatMgrUtil.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

constexpr int32_t kTopSlotBaseY = 214;
constexpr int32_t kBottomSlotBaseY = 565;
// A bottom notice closes once its y passes this many times its height.
constexpr int32_t kBottomStackHeights = 1695;

std::wstring NoticeFormIdOf(uint32_t slot) { return L"WarnOut_" + std::to_wstring(slot); }

}  // namespace

void QdChatMgrClient::AddNoticeFor(const std::wstring& kText, int32_t iLevel) {
  const SNoticeLevelColor* pkColor = QdChatMgrUtil::FindNoticeLevelColor(iLevel);
  // A level without colours queues nothing, which AddNotice detects by the unchanged queue size.
  if (pkColor == nullptr) return;
  SNoticeLine kNotice;
  kNotice.data.firstColor = pkColor->firstColor;
  kNotice.data.secondColor = pkColor->secondColor;
  kNotice.data.flag = pkColor->flag;
  kNotice.text = kText;
  m_kPendingNotices.push_back(kNotice);
}

void QdChatMgrClient::AddNotice(const std::wstring& kText, int32_t iLevel, uint8_t ucPosFlag, uint8_t ucWndFlag1) {
  Kt::CAutoLock kLock(m_kLock);
  const size_t before = m_kPendingNotices.size();
  AddNoticeFor(kText, iLevel);
  if (m_kPendingNotices.size() != before) ShowPendingNotices(ucPosFlag, ucWndFlag1);
}

void QdChatMgrClient::AddNoticeLine(const std::wstring& kText, int32_t iLevel) { AddNoticeFor(kText, iLevel); }

void QdChatMgrClient::ShowPendingNotices(uint8_t ucPosFlag, uint8_t ucWndFlag1) {
  Kt::CAutoLock kLock(m_kLock);
  // With notices switched off the queue is kept, not emptied.
  if (!m_bShowNotice) return;
  const uint32_t slot = ucPosFlag != 0 ? 0 : NOTICE_SLOT_BOTTOM;
  while (!m_kPendingNotices.empty()) {
    // Copied, because pop_front destroys the element.
    const SNoticeLine kNotice = m_kPendingNotices.front();
    m_kPendingNotices.pop_front();
    ShowNoticeForm(slot, kNotice.text, kNotice.data, Kt::TimeGetTime(), 0, ucWndFlag1 != 0);
  }
}

void QdChatMgrClient::ShowNoticeForm(uint32_t slot, const std::wstring& kText, const SNoticeData& kNotice,
                                     uint32_t startTime, int32_t iOffset, bool bNoDuplicate) {
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  if (pkManager == nullptr) return;
  const std::wstring kId = NoticeFormIdOf(slot);
  XUI::CXUI_Wnd* pkForm = pkManager->FindActive(kId);
  // What the form shows now is saved before it is overwritten. An empty text marks a fresh form
  // and ends the recursion.
  SNoticeLine kShown;
  uint32_t shownStart = 0;
  if (pkForm != nullptr) {
    pkForm->CopyCustomDataTo(&kShown.data, sizeof(kShown.data));
    kShown.text = pkForm->Text();
    shownStart = pkForm->CalledTime();
  } else {
    pkForm = pkManager->Activate(kId, false, L"");
    if (pkForm == nullptr) return;
  }
  if (bNoDuplicate && kText == kShown.text) return;
  pkForm->VSetText(kText);
  pkForm->SetCalledTime(startTime);
  // Measured after the text is set, since the height follows from it.
  const int32_t iHeight = pkForm->StyleTextSize().y + 2;
  pkForm->SetSize(pkForm->Width(), iHeight, true);
  const POINT3INT kAt = pkForm->Location();
  if (slot < NOTICE_SLOT_BOTTOM) {
    // The top stack grows upwards. With two notices 20 high, the new one sits at 214 - 0 - 20 =
    // 194 and the older one at 214 - 20 - 20 = 174.
    pkForm->VSetLocation(kAt.x, kTopSlotBaseY - iOffset - iHeight, true);
  } else {
    const int32_t y = iOffset + iHeight + kBottomSlotBaseY;
    if (y > kBottomStackHeights * iHeight) {
      pkForm->Close(false);
      return;
    }
    pkForm->VSetLocation(kAt.x, y, true);
  }
  pkForm->SetFontColor(kNotice.firstColor);
  pkForm->SetOutlineColor(kNotice.secondColor);
  if (XUI::CXUI_Wnd* pkBack = pkForm->GetControl(L"IMG_BG")) {
    pkBack->VVisible(kNotice.flag != 0);
    pkBack->SetSize(pkBack->Width(), iHeight, true);
  }
  pkForm->SetCustomData(&kNotice, sizeof(kNotice));
  iOffset += iHeight;
  // The displaced notice keeps its own start time, so moving it does not make it younger for
  // HideNotices.
  if (!kShown.text.empty()) ShowNoticeForm(slot + 1, kShown.text, kShown.data, shownStart, iOffset, true);
}
