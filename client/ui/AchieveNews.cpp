/*
 * Turns achievement and text packets into lines for one news window, and lets a click on a news
 * open a greeting to its player. RecvAchieveNewsPacket picks the parser by packet type; the parser
 * unpacks the stream and hands plain values to the function that builds the text and pushes it.
 * The queue is shared: PushAchieveNews appends at the back, ShowNextAchieveNews takes from the
 * front. Kind and player name travel with the news into the window's custom data, where
 * OnClickAddonButton reads them back; the greeting window then keeps the name for
 * SendAchieveGreetMessage.
 */
#include "client/ui/AchieveNews.h"

#include "base/memory/TSingleton.h"
#include "base/text/StreamRecords.h"
#include "base/text/TextConvert.h"
#include "base/text/vstring.h"
#include "client/script/InterfaceText.h"
#include "client/ui/AchievementLookups.h"
#include "client/ui/QdAchieveNfyMgr.h"
#include "client/ui/QdOverlayServices.h"
#include "client/world/objects/IWorld.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/base/WndType.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/text/CXUI_FontManager.h"
#include "xui/text/StyleMarkup.h"

namespace {

constexpr uint32_t kNewsHidingGrounds = 0x60EA;
constexpr uint16_t kAchieveNewsPacket = 16304;
constexpr uint16_t kTextNewsPacket = 16281;

void Replace(std::wstring& kText, const std::wstring& kKey, const std::wstring& kValue) {
  ReplaceAll(kText, kKey, Kt::vstring(kValue));
}

Kt::Stream NameData(const std::wstring& kPlayer) {
  Kt::Stream kData;
  kData.Push(kPlayer);
  return kData;
}

// Without a current world news is allowed. With one, the ground attribute, a chat window mode
// other than 0 or an active PVP lobby each block it, and blocked news is dropped, not queued for
// later.
bool IsNewsShown() {
  IWorld* pkWorld = IWorld::GetCurrent();
  if (!pkWorld) return true;
  return !pkWorld->IsGroundAttr(kNewsHidingGrounds) && OverlayServices().ChatWindowMode() == 0 &&
         !XUI::CXUI_Manager::Instance().FindActive(L"FRM_PVP_LOBBY");
}

// Active and not closing.
XUI::CXUI_Wnd* OpenWindow(const wchar_t* pcId) {
  return XUI::CXUI_Manager::Instance().FindOpen(pcId);
}

}  // namespace

std::deque<tagNewsSlide>& NewsSlideQueue() {
  static std::deque<tagNewsSlide> s_kQueue;
  return s_kQueue;
}

bool HandleAchieveNewsPacket(Kt::Stream& kPacket) {
  int32_t iNumber = 0;
  std::wstring kPlayer;
  if (!kPacket.Pop(iNumber) || !Kt::PopWholeText(kPacket, kPlayer)) return false;
  OnAchieveNewsPacket(iNumber, kPlayer);
  return true;
}

bool HandleTextNewsPacket(Kt::Stream& kPacket) {
  int32_t iTextNo = 0;
  Kt::TextPairs kPairs;
  if (!kPacket.Pop(iTextNo) || !Kt::PopTextPairs(kPacket, kPairs)) return false;
  std::map<std::wstring, std::wstring> kValues;
  // emplace keeps the first value when a key comes twice. The map also sorts the keys, so
  // OnTextNewsPacket replaces them in key order, not in packet order.
  for (auto& kPair : kPairs) kValues.emplace(std::move(kPair.first), std::move(kPair.second));
  OnTextNewsPacket(iTextNo, kValues);
  return true;
}

void RecvAchieveNewsPacket(uint16_t usType, Kt::Stream& kPacket) {
  if (usType == kAchieveNewsPacket) HandleAchieveNewsPacket(kPacket);
  if (usType == kTextNewsPacket) HandleTextNewsPacket(kPacket);
}

// The player's name is their own text: its braces are escaped in the news.
void OnAchieveNewsPacket(int32_t iNumber, const std::wstring& kPlayer) {
  const int32_t iCategory = QdAchieveNfyMgr::Instance().GetCategory(iNumber);
  SAchievementDef kDef;
  if (!FindAchievementDef(iCategory, iNumber, kDef)) return;
  std::wstring kText = TTW(2802);
  Replace(kText, L"#NAME#", XUI::EscapeMarkup(kPlayer));
  Replace(kText, L"#ACHIEVE#", GetAchievementName(iNumber, achievement::NameText(kDef)));
  // The data takes the raw name, unlike the text, because the greeting later uses it as the
  // whisper's recipient.
  if (IsNewsShown()) PushAchieveNews(1, kText, NameData(kPlayer));
}

void OnTextNewsPacket(int32_t iTextNo, const std::map<std::wstring, std::wstring>& kValues) {
  std::wstring kText = TTW(iTextNo);
  std::wstring kPlayer;
  for (const auto& kPair : kValues) {
    const bool bName = kPair.first == L"#NAME#";
    if (bName) kPlayer = kPair.second;
    Replace(kText, kPair.first, bName ? XUI::EscapeMarkup(kPair.second) : kPair.second);
  }
  if (IsNewsShown()) PushAchieveNews(1, kText, NameData(kPlayer));
}

void PushAchieveNews(int32_t iKind, const std::wstring& kText, const Kt::Stream& kData) {
  NewsSlideQueue().push_back(tagNewsSlide{iKind, kText, kData});
  // An open window only gets the queue entry. A closing one does not count as open, so the window
  // is activated again and shows the front of the queue at once.
  if (OpenWindow(L"FRM_ACHIEVE_NEWS")) return;
  XUI::CXUI_Wnd* pkNews = XUI::CXUI_Manager::Instance().Activate(L"FRM_ACHIEVE_NEWS", false, L"");
  if (pkNews) ShowNextAchieveNews(pkNews);
}

void ShowNextAchieveNews(XUI::CXUI_Wnd* pkNews) {
  if (!pkNews) return;
  std::deque<tagNewsSlide>& kQueue = NewsSlideQueue();
  if (kQueue.empty()) {
    pkNews->VClose();
    return;
  }
  // A copy, not a reference, since pop_front destroys the element.
  const tagNewsSlide kItem = kQueue.front();
  kQueue.pop_front();
  Kt::Stream kCustom;
  // The kind goes first and the data's raw bytes follow without a length; OnClickAddonButton must
  // pop in this same order.
  kCustom.Push(kItem.kind);
  if (!kItem.data.Data().empty()) kCustom.Push(kItem.data.Data().data(), kItem.data.Data().size());
  pkNews->ClearCustomData();
  pkNews->SetCustomDataAsPacket(kCustom);
  XUI::CXUI_Wnd* pkBorder = pkNews->GetControl(L"FRM_BORDER");
  XUI::CXUI_Wnd* pkSlide = pkBorder ? pkBorder->GetControl(L"FMA_FIRST_ACHIEVEMENT") : nullptr;
  if (!pkSlide) {
    pkNews->VClose();
    return;
  }
  pkSlide->VSetText(kItem.text);
  pkSlide->VOnCall();
}

void OnClickAddonButton(XUI::CXUI_Wnd* pkNews) {
  if (!pkNews) return;
  Kt::Stream kCustom;
  pkNews->GetCustomDataAsPacket(kCustom);
  int32_t iKind = 0;
  std::wstring kPlayer;
  if (!kCustom.Pop(iKind) || iKind != 1 || !Kt::PopWholeText(kCustom, kPlayer)) return;
  XUI::CXUI_Manager& kManager = XUI::CXUI_Manager::Instance();
  XUI::CXUI_Wnd* pkGreeting = OpenWindow(L"FRM_ACHIEVE_GREET_MSG");
  if (!pkGreeting) pkGreeting = kManager.Activate(L"FRM_ACHIEVE_GREET_MSG", false, L"");
  if (!pkGreeting) return;
  // Through multibyte text and back, in the current code page.
  pkGreeting->SetCustomDataAsStr(UNI(MB(kPlayer)));
  pkGreeting->VSetText(TTW(2804) + XUI::EscapeMarkup(kPlayer));
  XUI::CXUI_Wnd* pkEdit = pkGreeting->GetControlOfType(L"EDT_GREET_MSG", XUI::TYPE_EDIT);
  if (!pkEdit) return;
  pkEdit->VSetText(L"");
  XUI::CXUI_Wnd* pkFocused = XUI::Globals().focused;
  // The old edit gives up the focus before the greeting's edit takes it.
  if (pkFocused && pkFocused->VIsEditFocus()) pkFocused->VLoseFocus(false);
  pkEdit->VSetEditFocus(false);
}

void SendAchieveGreetMessage(XUI::CXUI_Wnd* pkGreeting) {
  // No custom data means no recipient was ever stored, so there is nobody to send to.
  if (!pkGreeting || pkGreeting->GetCustomDataSize() == 0) return;
  std::wstring kPlayer;
  pkGreeting->GetCustomDataAsStr(kPlayer);
  XUI::CXUI_Wnd* pkEdit = pkGreeting->GetControl(L"EDT_GREET_MSG");
  const std::wstring kMessage = pkEdit ? pkEdit->Text() : std::wstring();
  QdOverlayServices& kServices = OverlayServices();
  // The filters run only when the edit exists; without it the message is empty.
  if (pkEdit && (kServices.IsForbiddenChat(kMessage) || !kServices.PassesUnicodeFilter(kMessage, 2048))) {
    kServices.AddChatLog(TTW(10014), 11);
    return;
  }
  // The whisper depends on Font_Chat being present, but the window closes either way.
  if (XUI::CXUI_FontManager::Instance().GetFont(L"Font_Chat")) kServices.SendWhisper(kPlayer, kMessage);
  pkGreeting->VClose();
}
