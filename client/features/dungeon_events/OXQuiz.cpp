/*
 * Drives one window through three modes: an invitation, a question and a notice. A handler reads
 * its packet in full, then has OpenWindow reset the window and store the quiz GUID as its owner
 * and the mode as its custom data, and adds the labels and the count-down. The script functions
 * find their state in that window alone: the mode decides what an answer means, the visible mark
 * is the chosen answer, and FRM_TEXT holds the end time. Opening it for a new packet therefore
 * replaces the quiz before it.
 */
#include "client/features/dungeon_events/OXQuiz.h"

#include <algorithm>

#include "base/text/GUID.h"
#include "base/util/Saturate.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/party/PartyClock.h"
#include "client/net/DispatchLog.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "client/script/ScriptCall.h"
#include "client/ui/Qd2DString.h"
#include "client/ui/WindowTextStyle.h"
#include "client/uiscript/lwUIWnd.h"
#include "platform/crt/Format.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/text/CXUI_Style_String.h"
#include "xui/text/tagTextStyle.h"

namespace OXQuiz {

namespace {

constexpr const wchar_t* kWindow = L"FRM_OX_QUIZ";
constexpr int32_t kInviteMode = 0;
constexpr int32_t kQuestionMode = 1;
constexpr int32_t kNoticeMode = 2;
constexpr int32_t kInviteSeconds = 30;
// Two digit cells show at most 99 seconds; a longer countdown shows 99 until
// it is within them, and still ends at its own time.
constexpr int32_t kMostSeconds = 99;
constexpr size_t kNoticeLength = 260;
constexpr int32_t kMessageMargin = 60;
constexpr float kBlinkSeconds = 0.3f;
constexpr int32_t kOkText = 2200;
constexpr int32_t kNoText = 2201;
constexpr int32_t kPlainLabel = 400533;
constexpr int32_t kLostLabel = 400542;
constexpr int32_t kResultCodeTexts = 2319;

XUI::CXUI_Wnd* Child(XUI::CXUI_Wnd* pkWindow, const wchar_t* pcId) {
  return pkWindow != nullptr ? pkWindow->GetControl(pcId) : nullptr;
}

void Show(XUI::CXUI_Wnd* pkWindow, const wchar_t* pcId, bool bShow) {
  if (XUI::CXUI_Wnd* pkChild = Child(pkWindow, pcId)) pkChild->VVisible(bShow);
}

void SetText(XUI::CXUI_Wnd* pkWindow, const wchar_t* pcId, const std::wstring& kText) {
  if (XUI::CXUI_Wnd* pkChild = Child(pkWindow, pcId)) pkChild->VSetText(kText);
}

// The label is two texts run together. The control is made visible because OpenWindow or an
// earlier ShowNotice may have hidden it.
void Label(XUI::CXUI_Wnd* pkWindow, const wchar_t* pcId, int32_t iPrefix, int32_t iSuffix) {
  SetText(pkWindow, pcId, TTW(iPrefix) + TTW(iSuffix));
  Show(pkWindow, pcId, true);
}

int32_t ModeOf(const XUI::CXUI_Wnd& kWindow) {
  int32_t iMode = 0;
  kWindow.CopyCustomDataTo(&iMode, sizeof(iMode));
  return iMode;
}

float FloatDataOf(const XUI::CXUI_Wnd* pkWindow) {
  float fValue = 0.0f;
  if (pkWindow != nullptr) pkWindow->CopyCustomDataTo(&fValue, sizeof(fValue));
  return fValue;
}

// The digits of the seconds; false when both are hidden.
bool ShowDigits(XUI::CXUI_Wnd& kWindow, int32_t iSeconds) {
  iSeconds = std::min(iSeconds, kMostSeconds);
  const int32_t iTens = iSeconds / 10;
  const int32_t iOnes = iSeconds % 10;
  // The ones cell also shows a zero when there are tens: 30 shows both cells, 7 the ones cell
  // alone, and 0 hides both.
  const bool bShown = iTens > 0 || iOnes > 0;
  Show(&kWindow, L"FRM_TEN", iTens > 0);
  Show(&kWindow, L"FRM_ONE", bShown);
  if (!bShown) return false;
  // The picture of a digit has the index one above it, so 30 sets indexes 4 and 1.
  if (XUI::CXUI_Wnd* pkTen = Child(&kWindow, L"FRM_TEN")) pkTen->SetUVIndex(iTens + 1);
  if (XUI::CXUI_Wnd* pkOne = Child(&kWindow, L"FRM_ONE")) pkOne->SetUVIndex(iOnes + 1);
  return true;
}

// Zero seconds hides the digits and FRM_TEXT and leaves the stored end time as it was; OpenWindow
// uses this as its reset.
void StartCountDown(XUI::CXUI_Wnd& kWindow, int32_t iSeconds) {
  const bool bShown = ShowDigits(kWindow, iSeconds);
  XUI::CXUI_Wnd* pkText = Child(&kWindow, L"FRM_TEXT");
  if (pkText == nullptr) return;
  pkText->VVisible(bShown);
  if (!bShown) return;
  // The end is stored as a clock time, so the count stays right however often LuaTickUpdateTimer
  // is called.
  const float fEnd = PartyClock::Now() + static_cast<float>(iSeconds);
  pkText->SetCustomData(&fEnd, sizeof(fEnd));
}

int32_t MeasuredHeight(XUI::CXUI_Wnd& kText, const std::wstring& kMessage) {
  XUI::tagTextStyle kStyle;
  if (!WindowTextStyle(kText, kStyle)) return kText.Height();
  return Qd2DString::CalcTextSize(XUI::CXUI_Style_String(kStyle, kMessage), kText.Width(), true).y;
}

// The message fills the area less its margins; the bottom area follows it.
void LayOutMessage(XUI::CXUI_Wnd& kMessageWnd, XUI::CXUI_Wnd& kBottom, const std::wstring& kMessage) {
  // The size and text position are saved because the control is narrowed only for measuring: at a
  // width of 300 the message is measured at 240, then the width goes back to 300 and only the new
  // height stays.
  const POINT2 kSize = kMessageWnd.VGetSize();
  const POINT2 kTextPos = kMessageWnd.TextPos();
  kMessageWnd.VSetSize(POINT2(kSize.x - kMessageMargin, kSize.y), false);
  kMessageWnd.SetTextPos(POINT2(kTextPos.x - kMessageMargin / 2, kTextPos.y));
  kMessageWnd.VSetText(kMessage);
  const int32_t iHeight = MeasuredHeight(kMessageWnd, kMessage);
  kMessageWnd.VSetSize(POINT2(kSize.x, iHeight), false);
  kMessageWnd.SetTextPos(kTextPos);
  kMessageWnd.SetInvalidate(true);
  kBottom.VSetLocation(kBottom.Location().x, kMessageWnd.Location().y + iHeight, true);
}

// The window, reset and set to the quiz and mode, with the message laid
// out; null when it or its message areas are missing.
XUI::CXUI_Wnd* OpenWindow(const Kt::GUID& kQuiz, int32_t iMode, const std::wstring& kMessage) {
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  XUI::CXUI_Wnd* pkWindow = pkManager != nullptr ? pkManager->Call(kWindow, false, std::wstring()) : nullptr;
  if (pkWindow == nullptr) return nullptr;
  pkWindow->SetOwnerGuid(Kt::GUID());
  // These stay hidden until a handler shows them. Hiding FRM_O and FRM_X also forgets the answer
  // to the question before, as AnswerOf reads their visibility.
  for (const wchar_t* pcId : {L"FRM_O_BG", L"FRM_X_BG", L"FRM_O", L"FRM_X", L"FRM_OK"}) Show(pkWindow, pcId, false);
  for (const wchar_t* pcId : {L"FRM_MDL", L"FRM_O_OK", L"FRM_O_NO"}) SetText(pkWindow, pcId, std::wstring());
  StartCountDown(*pkWindow, 0);
  pkWindow->SetOwnerGuid(kQuiz);
  pkWindow->SetCustomData(&iMode, sizeof(iMode));
  XUI::CXUI_Wnd* pkMessage = Child(pkWindow, L"FRM_MDL");
  XUI::CXUI_Wnd* pkBottom = Child(pkWindow, L"FRM_BTM");
  if (pkMessage == nullptr || pkBottom == nullptr) return nullptr;
  LayOutMessage(*pkMessage, *pkBottom, kMessage);
  return pkWindow;
}

// A notice belongs to no quiz, hence the null GUID. OpenWindow empties the texts of FRM_O_OK and
// FRM_O_NO but does not hide them, so that is done here and FRM_OK is left as the one choice.
void ShowNotice(const std::wstring& kMessage, int32_t iLabel) {
  XUI::CXUI_Wnd* pkWindow = OpenWindow(Kt::GUID(), kNoticeMode, kMessage);
  if (pkWindow == nullptr) return;
  Show(pkWindow, L"FRM_O_OK", false);
  Show(pkWindow, L"FRM_O_NO", false);
  Label(pkWindow, L"FRM_OK", iLabel, kOkText);
}

// A notice text of one number; the text as it stands when it does not
// take the number.
std::wstring NumberText(int32_t iTextNo, uint32_t uiValue) {
  const std::wstring kFormat = TTW(iTextNo);
  std::wstring kText;
  if (!crt::TryFormat(kText, kFormat.c_str(), uiValue)) kText = kFormat;
  return kText.substr(0, kNoticeLength);
}

void Dropped(uint16_t usType) {
  DispatchDebugLine("OX quiz packet %u ends early: dropped", static_cast<unsigned>(usType));
}

// The code's text number is formed wide: a code past every text number is
// refused, not wrapped onto another text.
void ShowCodeBox(uint16_t usType, uint32_t uiCode) {
  // Code 5 gives text 2324. The greatest code that still fits is 2147481328; in 32 bits 4294967295
  // would wrap to 2318.
  const int64_t i64Text = int64_t{uiCode} + kResultCodeTexts;
  if (!Kt::FitsInt32(i64Text)) {
    DispatchDebugLine("OX quiz packet %u: code %u names no text: dropped", static_cast<unsigned>(usType), uiCode);
    return;
  }
  CallScript("CommonMsgBoxByTextTable", static_cast<int32_t>(i64Text), 1);
}

void RecvInvite(Kt::Stream& kPacket) {
  Kt::GUID kQuiz;
  if (!kPacket.Pop(kQuiz)) return Dropped(16411);
  // The GUID is what an accepted invitation sends back, so one without it is of no use; it is
  // ignored without a log line.
  if (kQuiz.IsNull()) return;
  XUI::CXUI_Wnd* pkWindow = OpenWindow(kQuiz, kInviteMode, TTW(2301));
  if (pkWindow == nullptr) return;
  Label(pkWindow, L"FRM_O_OK", kPlainLabel, kOkText);
  Label(pkWindow, L"FRM_O_NO", 400534, kNoText);
  StartCountDown(*pkWindow, kInviteSeconds);
}

void RecvQuestion(Kt::Stream& kPacket) {
  Kt::GUID kQuiz;
  std::wstring kQuestion;
  uint32_t uiSeconds = 0;
  // All three fields are read before the window is touched, so a short body leaves an open quiz as
  // it was.
  if (!kPacket.Pop(kQuiz) || !kPacket.Pop(kQuestion) || !kPacket.Pop(uiSeconds)) return Dropped(16407);
  XUI::CXUI_Wnd* pkWindow = OpenWindow(kQuiz, kQuestionMode, kQuestion);
  if (pkWindow == nullptr) return;
  Show(pkWindow, L"FRM_O_BG", true);
  Show(pkWindow, L"FRM_X_BG", true);
  Label(pkWindow, L"FRM_O_OK", 2302, kOkText);
  Label(pkWindow, L"FRM_O_NO", 2303, kNoText);
  // The count is capped before the cast, since one above INT32_MAX could turn negative and hide
  // the count-down.
  StartCountDown(*pkWindow, static_cast<int32_t>(std::min<uint32_t>(uiSeconds, INT32_MAX)));
}

void RecvResult(Kt::Stream& kPacket) {
  uint8_t byWon = 0;
  uint32_t uiValue = 0;
  // Read only to step over it: the line of text follows it in the body.
  uint32_t uiUnused = 0;
  std::wstring kLine;
  if (!kPacket.Pop(byWon) || !kPacket.Pop(uiValue) || !kPacket.Pop(uiUnused) || !kPacket.Pop(kLine)) {
    return Dropped(16413);
  }
  const std::wstring kHead = byWon == 1 ? NumberText(2305, uiValue) : TTW(2304);
  ShowNotice(kHead + L"\n\n" + kLine, byWon == 1 ? kPlainLabel : kLostLabel);
}

}  // namespace

void RecvOXQuizPacket(uint16_t usType, Kt::Stream& kPacket) {
  Kt::GUID kQuiz;
  uint32_t uiValue = 0;
  switch (usType) {
    case 16411: RecvInvite(kPacket); return;
    case 16407: RecvQuestion(kPacket); return;
    case 16413: RecvResult(kPacket); return;
    case 16412:
      if (!kPacket.Pop(kQuiz) || !kPacket.Pop(uiValue)) return Dropped(usType);
      return ShowNotice(NumberText(2308, uiValue), kPlainLabel);
    case 16414:
      if (!kPacket.Pop(kQuiz)) return Dropped(usType);
      return ShowNotice(TTW(2307), kPlainLabel);
    case 16410:
    case 16420:
      if (!kPacket.Pop(uiValue)) return Dropped(usType);
      if (uiValue != 0) return ShowCodeBox(usType, uiValue);
      if (usType == 16420) ShowNotice(TTW(2310), kPlainLabel);
      return;
    default: return;
  }
}

namespace {

// The mode and the quiz GUID lie on the top window, so the script functions climb there from the
// control they are given.
XUI::CXUI_Wnd* TopOf(lwUIWnd kWnd) { return kWnd.GetTopParent().GetWnd(); }

void CloseQuiz() {
  if (XUI::CXUI_Manager* pkManager = XUI::Globals().manager) pkManager->Close(kWindow);
}

void LuaSelectOXAnswer(lwUIWnd kWnd, uint8_t byAnswer) {
  XUI::CXUI_Wnd* pkTop = TopOf(kWnd);
  if (pkTop == nullptr) return;
  const int32_t iMode = ModeOf(*pkTop);
  if (iMode == kInviteMode) {
    if (byAnswer != 0) {
      Kt::Stream kPacket(PT_C_M_ANS_OX_INVITE);
      kPacket.Push(pkTop->OwnerGuid());
      g_kNetwork.SendPacket(kPacket);
    }
    CloseQuiz();
  } else if (iMode == kQuestionMode) {
    // The choice is only marked, so it can be changed until LuaRequestOXAnswer sends it. One of
    // the two marks is visible at a time, and here 0 means X.
    Show(pkTop, L"FRM_O", byAnswer != 0);
    Show(pkTop, L"FRM_X", byAnswer == 0);
  }
}

// The numbers sent differ from the script's: 1 for O, 2 for X and 0 when neither is marked.
int32_t AnswerOf(XUI::CXUI_Wnd& kTop) {
  const XUI::CXUI_Wnd* pkO = Child(&kTop, L"FRM_O");
  const XUI::CXUI_Wnd* pkX = Child(&kTop, L"FRM_X");
  if (pkO != nullptr && pkO->VIsVisible()) return 1;
  if (pkX != nullptr && pkX->VIsVisible()) return 2;
  return 0;
}

void LuaRequestOXAnswer(lwUIWnd kWnd) {
  XUI::CXUI_Wnd* pkTop = TopOf(kWnd);
  if (pkTop == nullptr || ModeOf(*pkTop) != kQuestionMode) return;
  Kt::Stream kPacket(PT_C_M_ANS_OX_ANSWER);
  kPacket.Push(pkTop->OwnerGuid());
  kPacket.Push(AnswerOf(*pkTop));
  g_kNetwork.SendPacket(kPacket);
  CloseQuiz();
}

// True once the time is up.
bool LuaTickUpdateTimer(lwUIWnd kWnd) {
  XUI::CXUI_Wnd* pkTop = TopOf(kWnd);
  // A notice has no count-down; going on would read an end time left over from an earlier quiz and
  // report the time as up.
  if (pkTop == nullptr || ModeOf(*pkTop) == kNoticeMode) return false;
  const float fRemaining = FloatDataOf(Child(pkTop, L"FRM_TEXT")) - PartyClock::Now();
  // The fraction is cut off, so 0.9 seconds left already counts as 0: the digits go and the result
  // is true.
  return !ShowDigits(*pkTop, fRemaining > 0.0f ? static_cast<int32_t>(fRemaining) : 0);
}

void LuaUpdateOXLight(lwUIWnd kWnd) {
  XUI::CXUI_Wnd* pkLight = kWnd.GetWnd();
  if (pkLight == nullptr) return;
  const float fNow = PartyClock::Now();
  // The next switching time is kept in the light's own custom data, so each light blinks by itself
  // and calls before that time change nothing.
  if (FloatDataOf(pkLight) > fNow) return;
  const float fNext = fNow + kBlinkSeconds;
  pkLight->SetCustomData(&fNext, sizeof(fNext));
  const int32_t iIndex = pkLight->UVInfo().Index;
  pkLight->SetUVIndex(iIndex == 2 ? 1 : iIndex + 1);
}

}  // namespace

void RegisterScripts(lua_State* L) {
  using lua_tinker::def;
  def(L, "SelectOXAnswer", &LuaSelectOXAnswer);
  def(L, "RequestOXAnswer", &LuaRequestOXAnswer);
  def(L, "TickUpdateTimer", &LuaTickUpdateTimer);
  def(L, "UpdateOXLight", &LuaUpdateOXLight);
}

}  // namespace OXQuiz
