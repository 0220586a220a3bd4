/*
 * Runs the full-screen quest conversation, and separately the wanted and village board windows.
 * SetDialog stores the content and either plays its movie or splits its text into pages;
 * UpdateDialog then redraws the whole window for the current page, and NextPage moves on and
 * redraws. Answers open only on the last page. ShowBoard fills a window of its own and uses no
 * pages. Quest and dialog are kept as plain pointers, so they must stay valid until Clear or the
 * next dialog replaces them.
 */
#include "client/features/quest/QdQuestFullScreenDialog.h"

#include <string>
#include <vector>

#include "client/features/quest/QdLetterDialog.h"
#include "client/features/quest/QdQUI_QuestDialog.h"
#include "client/features/quest/QdQuestMan.h"
#include "client/features/quest/QdQuestManUtil.h"
#include "client/features/quest/QuestTextParser.h"
#include "client/features/sound/QdMovieMgr.h"
#include "base/text/vstring.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "client/script/lwGUID.h"
#include "client/ui/Qd2DString.h"
#include "client/ui/QdStitchImageMng.h"
#include "client/ui/QdTextTypistWnd.h"
#include "client/uiscript/lwUIWnd.h"
#include "client/world/actions/IPilotRegistry.h"
#include "rules/quest/QdQuestInfo.h"
#include "rules/quest/tagQuestDialog.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "rules/tables/DecoratedTexts.h"
#include "xui/widgets/CXUI_List.h"

namespace {

constexpr int32_t kScenarioQuest = 2;
constexpr int32_t kPrologDialog = 2;
constexpr int32_t kScenarioTextWidth = 600;
// The text keeps this much room beside a face that names none.
constexpr int32_t kDefaultFaceMargin = 200;
constexpr int32_t kTitleRoom = 20;
constexpr size_t kStitchControls = 10;
constexpr int32_t kPlayerNameText = 401172;

// A null parent gives null, so nested lookups can be chained and checked once at the end.
XUI::CXUI_Wnd* Child(const XUI::CXUI_Wnd* pkParent, const wchar_t* pcId) {
  return pkParent != nullptr ? pkParent->GetControl(pcId) : nullptr;
}

void Show(XUI::CXUI_Wnd* pkWnd, bool bShow) {
  if (pkWnd != nullptr) pkWnd->VVisible(bShow);
}

// The speaker as shown: the part in "[...]" of a name that has one, and
// the player's own name for "%name%".
std::wstring SpeakerName(std::wstring kName) {
  const size_t uiClose = kName.find(L']');
  if (uiClose != std::wstring::npos) {
    const size_t uiOpen = kName.find(L'[');
    // "[Guard] Tom" closes at 6 and opens at 0, so five characters from index 1 give "Guard".
    // Without an opening bracket before the closing one, the part starts at the beginning of the
    // name.
    const size_t uiFrom = uiOpen == std::wstring::npos || uiOpen > uiClose ? 0 : uiOpen + 1;
    kName = kName.substr(uiFrom, uiClose - uiFrom);
  }
  // A name containing the placeholder is replaced as a whole by the player-name text, not only at
  // the placeholder. Without a player, an empty name is filled in.
  if (kName.find(L"%name%") == std::wstring::npos) return kName;
  const CUnit* pkPlayer = IPilotRegistry::CurrentPlayerUnit();
  std::wstring kText = TTW(kPlayerNameText);
  ReplaceAll(kText, L"#NAME#", Kt::vstring(pkPlayer != nullptr ? pkPlayer->GetName() : std::wstring()));
  return kText;
}

// Centred and right-aligned labels take their anchor from the label's
// width, the way the window library places such text.
POINT2 StitchTextPos(const QdStitchImageMng::Text& kEntry) {
  // A centred label 200 wide is anchored at x 100, a right-aligned one at 200. Centre wins if both
  // flags are set.
  if (kEntry.iStyle & XUI::FONT_CENTER) return POINT2(kEntry.iWidth / 2, 0);
  if (kEntry.iStyle & XUI::FONT_RIGHT) return POINT2(kEntry.iWidth, 0);
  return POINT2(0, 0);
}

// Null for the other kinds makes ShowBoard stop before it opens a window.
const wchar_t* BoardWindow(int32_t iKind) {
  switch (iKind) {
    case tagQuestFullDialogInfo::kWanted: return L"FRM_QUEST_WANTED";
    case tagQuestFullDialogInfo::kWantedComplete: return L"FRM_QUEST_WANTED_COMPLETE";
    case tagQuestFullDialogInfo::kBoard: return L"FRM_VILLAGE_BOARD";
    default: return nullptr;
  }
}

// The order matters: ShowBoard hands the dialog's answers to these buttons one after another. A
// completed wanted notice has a single button.
std::vector<const wchar_t*> BoardButtons(int32_t iKind) {
  if (iKind == tagQuestFullDialogInfo::kWantedComplete) return {L"BTN_COMPLETE"};
  return {L"BTN_ACCEPT", L"BTN_REJECT"};
}

// A movie dialog shows nothing but its movie, which never cuts into one
// already playing.
void PlayMovie(int32_t iMovieNo) {
  QdMovieMgr& kMovies = QdMovieMgr::Instance();
  const std::string kMovie = kMovies.GetQuestMovieName(iMovieNo);
  if (!kMovie.empty() && !kMovies.IsPlay()) kMovies.Play(kMovie);
}

}  // namespace

QdQuestFullScreenDialog::QdQuestFullScreenDialog() { Clear(); }

// Puts the dialog back to page 0 without content and lets go of quest and dialog. The pointers are
// dropped, not deleted, as they are not owned here.
void QdQuestFullScreenDialog::Clear() {
  m_iCurPage = 0;
  m_iLastPage = 0;
  m_kPages.clear();
  m_kContent = tagQuestFullDialogInfo();
  m_pkQuest = nullptr;
  m_pkDialog = nullptr;
  m_bMenuShown = false;
}

void QdQuestFullScreenDialog::SetDialog(const tagQuestFullDialogInfo& kInfo, const QdQuestInfo* pkQuest,
                                        const tagQuestDialog* pkDialog) {
  // Runs before the copy, so kInfo must not refer to m_kContent: it would be emptied first.
  Clear();
  m_kContent = kInfo;
  m_pkQuest = pkQuest;
  m_pkDialog = pkDialog;
  if (m_kContent.iKind == tagQuestFullDialogInfo::kMovie) {
    PlayMovie(m_kContent.iMovieNo);
    // A movie leaves before any page is made or the window is opened.
    return;
  }
  std::wstring kText = m_kContent.kText;
  // Placeholders are filled in before the split, so the pages are cut from the text as it will be
  // read.
  Quest::lwQuestTextParser(kText, nullptr);
  m_kPages = QdLetterDialog::SplitTextPages(kText);
  // Pages count from 0: three pages give a last page of 2. Without text it stays 0 rather than -1.
  m_iLastPage = m_kPages.empty() ? 0 : static_cast<int32_t>(m_kPages.size()) - 1;
  UpdateDialog();
}

// Opens the board window for the content's kind and fills title, quest panel, text, model and
// answers as far as its layout has them. Nothing happens without both quest and dialog, since
// title, panel and answers are read from them.
void QdQuestFullScreenDialog::ShowBoard(const tagQuestFullDialogInfo& kInfo, const QdQuestInfo* pkQuest,
                                        const tagQuestDialog* pkDialog) {
  if (pkQuest == nullptr || pkDialog == nullptr) return;
  m_kContent = kInfo;
  m_pkQuest = pkQuest;
  m_pkDialog = pkDialog;
  const wchar_t* pcWindow = BoardWindow(kInfo.iKind);
  XUI::CXUI_Wnd* pkWnd = pcWindow != nullptr ? QdQuestMan::OpenQuestCompleteWindow(pcWindow) : nullptr;
  if (pkWnd == nullptr) return;
  pkWnd->VVisible(true);
  if (kInfo.iKind == tagQuestFullDialogInfo::kBoard) {
    if (XUI::CXUI_Wnd* pkTitle = pkWnd->GetControl(L"FRM_TITLE")) pkTitle->VSetText(TTW(pkQuest->GetTitleTextNo()));
  }
  // The board window itself may be a quest dialog; if so it shows this quest in conversation mode,
  // not as an entry of the player's list.
  if (auto* pkPanel = dynamic_cast<QdQUI_QuestDialog*>(pkWnd)) pkPanel->Show(false, pkQuest->GetQuestID(), pkDialog->iDialogID);
  if (XUI::CXUI_Wnd* pkText = pkWnd->GetControl(L"FRM_TEXT")) {
    std::wstring kText = kInfo.kText;
    Quest::lwQuestTextParser(kText, nullptr);
    pkText->VSetText(kText);
  }
  if (pkWnd->GetControl(L"FRM_MODEL") != nullptr) QdQuestManUtil::ShowModelSpeaker("VillageBoard", "VillageBoardActor", kInfo, true);
  // The answer buttons carry the dialog's answers in order.
  auto itSelect = pkDialog->kSelectList.begin();
  for (const wchar_t* pcButton : BoardButtons(kInfo.iKind)) {
    // With fewer answers than buttons, the remaining buttons are left as they are.
    if (itSelect == pkDialog->kSelectList.end()) break;
    if (XUI::CXUI_Wnd* pkButton = pkWnd->GetControl(pcButton)) {
      pkButton->SetCustomData(&itSelect->iSelectID, sizeof(itSelect->iSelectID));
    }
    // Advances even when the layout lacks the button, so the second answer still belongs to
    // BTN_REJECT.
    ++itSelect;
  }
}

// False on the last page tells the caller there was nothing to turn; no redraw happens then.
bool QdQuestFullScreenDialog::NextPage() {
  if (IsLastPage()) return false;
  ++m_iCurPage;
  UpdateDialog();
  return true;
}

// A page that does not exist, as with content without text, reads as empty.
std::wstring QdQuestFullScreenDialog::GetPageText() const {
  const auto kFound = m_kPages.find(m_iCurPage);
  return kFound != m_kPages.end() ? kFound->second : std::wstring();
}

// Redraws everything for the current page, both for a new dialog and after a page turn. The window
// is reused, so optional parts are hidden first and the helpers below turn on what this content
// needs.
void QdQuestFullScreenDialog::UpdateDialog() {
  XUI::CXUI_Wnd* pkWnd = QdQuestMan::OpenQuestCompleteWindow(L"FRM_QUEST_FULLSCREEN");
  if (pkWnd == nullptr) return;
  const bool bScenario = m_pkQuest != nullptr && m_pkQuest->GetType() == kScenarioQuest;
  CallScript("OnSet_FullScreenUIShow", "SCENARIO", bScenario);
  pkWnd->VVisible(true);
  // The normal backdrop stays off for all dialogs; only scenario quests darken the screen.
  Show(pkWnd->GetControl(L"IMG_BLACK_BG_NORMAL"), false);
  Show(pkWnd->GetControl(L"IMG_BLACK_BG_SCENARIO"), bScenario);
  XUI::CXUI_Wnd* pkMain = pkWnd->GetControl(L"FRM_MAIN");
  for (const wchar_t* pcId : {L"FRM_MODEL", L"FRM_STITCH_IMAGE_BG", L"FRM_QUEST_REQ", L"FRM_GUILD_MENU", L"FRM_QUEST_MENU"})
    Show(pkWnd->GetControl(pcId), false);
  for (const wchar_t* pcId : {L"FRM_NAME_NORMAL", L"FRM_NAME_SCENARIO", L"IMG_NAME_BG_NORMAL"})
    Show(Child(pkMain, pcId), false);
  Show(pkWnd->GetControl(L"IMG_SKIP"), true);
  ShowTitle(pkWnd, bScenario);
  ShowStitchImage(pkWnd);
  ShowName(pkMain, bScenario);
  // The face comes before the text because it decides how much width the text has to leave free.
  const int32_t iFaceMargin = ShowFace(pkWnd, bScenario);
  ShowContents(pkMain, bScenario, iFaceMargin);
  ShowDependActors(pkWnd);
  ShowQuestPanel(pkWnd);
  pkWnd->SetInvalidate(true);
  m_bMenuShown = ShowTalkMenu(pkWnd);
  // Each redraw of a completion dialog, page turns included, puts both selections back to 0.
  if (m_pkDialog != nullptr && m_pkDialog->iType == tagQuestFullDialogInfo::kComplete) {
    m_iSelect1 = 0;
    m_iSelect2 = 0;
  }
}

// Expects the caller to have hidden both name variants and the background, so an early return
// leaves no old name on screen. An unnamed speaker shows neither name nor background, and the
// background belongs to the normal style only.
void QdQuestFullScreenDialog::ShowName(XUI::CXUI_Wnd* pkMain, bool bScenario) const {
  XUI::CXUI_Wnd* pkName = Child(pkMain, bScenario ? L"FRM_NAME_SCENARIO" : L"FRM_NAME_NORMAL");
  XUI::CXUI_Wnd* pkNameBg = Child(pkMain, L"IMG_NAME_BG_NORMAL");
  if (pkName == nullptr || Child(pkMain, L"FRM_NAME_NORMAL") == nullptr || pkNameBg == nullptr) return;
  const std::wstring kName = SpeakerName(m_kContent.kName);
  if (!kName.empty()) pkName->VSetText(kName);
  pkName->VVisible(!kName.empty());
  pkNameBg->VVisible(!kName.empty() && !bScenario);
}

// The banner grows with its title and stays centred on the screen.
void QdQuestFullScreenDialog::ShowTitle(XUI::CXUI_Wnd* pkWnd, bool bScenario) const {
  XUI::CXUI_Wnd* pkBanner = pkWnd->GetControl(bScenario ? L"IMG_TITLE_BG_SCENARIO" : L"IMG_TITLE_BG_NORMAL");
  XUI::CXUI_Wnd* pkTitle = pkWnd->GetControl(L"IMG_TITLE");
  // Both banners must exist although one is used, which also guarantees that pkBanner is not null
  // below.
  if (pkWnd->GetControl(L"IMG_TITLE_BG_NORMAL") == nullptr || pkWnd->GetControl(L"IMG_TITLE_BG_SCENARIO") == nullptr ||
      pkTitle == nullptr) {
    return;
  }
  std::wstring kTitle = m_kContent.kTitle;
  // With number display on, the quest number follows the title, so even an untitled dialog then
  // gets a banner.
  if (TextNumberDisplay().VisibleClassNo() && m_pkQuest != nullptr) kTitle += L" " + std::to_wstring(m_pkQuest->GetQuestID());
  const bool bShown = !kTitle.empty();
  pkBanner->VVisible(bShown);
  pkTitle->VVisible(bShown);
  XUI::CXUI_Wnd* pkLeft = pkBanner->GetControl(L"IMG_LEFT");
  XUI::CXUI_Wnd* pkCenter = pkBanner->GetControl(L"IMG_CENTER");
  XUI::CXUI_Wnd* pkRight = pkBanner->GetControl(L"IMG_RIGHT");
  if (bShown && pkLeft != nullptr && pkCenter != nullptr && pkRight != nullptr) {
    // The text has to be set before StyleText is measured.
    pkTitle->VSetText(kTitle);
    const int32_t iTextWidth = Qd2DString::CalcTextSize(pkTitle->StyleText(), -1, false).x;
    // With 200 of text the centre is 220 wide. Between sides of 30 each, the right piece starts at
    // 250 and the banner is 280 wide; on a screen of 1920 it sits at 960 - 140 = 820.
    const POINT2 kCenterSize(iTextWidth + kTitleRoom, pkCenter->Height());
    pkCenter->VSetSize(kCenterSize, true);
    pkCenter->SetImgSize(kCenterSize);
    // Reads the centre's new width, so it must follow the resize above.
    pkRight->VSetLocation(POINT2(pkLeft->Width() + pkCenter->Width(), pkRight->Location().y), true);
    const int32_t iWidth = pkLeft->Width() + pkCenter->Width() + pkRight->Width();
    pkBanner->VSetSize(POINT2(iWidth, pkBanner->Height()), true);
    pkBanner->VSetLocation(POINT2(XUI::Globals().screenSize.x / 2 - iWidth / 2, pkBanner->Location().y), true);
  }
  CallScript("OnSet_FullScreenUIShow", "TITLE", bShown);
}

// The pictures and labels of the content's stitched image, placed from the
// image's own offset; the numbered controls left over are hidden.
void QdQuestFullScreenDialog::ShowStitchImage(XUI::CXUI_Wnd* pkWnd) const {
  // The caller has already hidden the background frame, so content without a picture needs nothing
  // more.
  if (m_kContent.kStitchImageID.empty()) return;
  XUI::CXUI_Wnd* pkBack = pkWnd->GetControl(L"FRM_STITCH_IMAGE_BG");
  Show(pkBack, false);
  QdStitchImageMng::Image kImage;
  const bool bFound = QdStitchImageMng::Instance().Find(m_kContent.kStitchImageID, kImage);
  // Positions in the image are relative to its own offset: an offset of (100, 50) and a piece at
  // (20, 10) give (120, 60).
  const auto fnAt = [&kImage](const QdStitchImageMng::Position& kAt) {
    return POINT2(kImage.kPosition.x + kAt.x, kImage.kPosition.y + kAt.y);
  };
  const auto fnControl = [pkWnd](const wchar_t* pcBase, size_t uiIndex) {
    return pkWnd->GetControl(pcBase + std::to_wstring(uiIndex));
  };
  // The counter outlives its loop so that the hiding loop at the end can start where the filling
  // stopped. If the image is not found, nothing is filled and all ten controls are hidden.
  size_t uiPiece = 0;
  for (; bFound && uiPiece < kImage.kPieces.size() && uiPiece < kStitchControls; ++uiPiece) {
    const QdStitchImageMng::Piece& kPiece = kImage.kPieces[uiPiece];
    XUI::CXUI_Wnd* pkPicture = fnControl(L"FRM_STITCH_IMAGE", uiPiece);
    // A missing control uses up its number, so later pieces keep the control that matches their
    // index.
    if (pkPicture == nullptr) continue;
    const POINT2 kSize(kPiece.iWidth, kPiece.iHeight);
    pkPicture->SetImgPos(POINT2(0, 0));
    // The picture and its window get the same size, so the piece is neither cropped nor left with
    // a margin.
    pkPicture->SetImgSize(kSize);
    pkPicture->VSetSize(kSize, true);
    pkPicture->VSetLocation(fnAt(kPiece.kPosition), true);
    pkPicture->SetDefaultImgName(kPiece.kPath);
    pkPicture->VVisible(true);
  }
  // Labels follow the same scheme with a counter of their own; entries past the tenth are not
  // shown.
  size_t uiText = 0;
  for (; bFound && uiText < kImage.kTexts.size() && uiText < kStitchControls; ++uiText) {
    const QdStitchImageMng::Text& kEntry = kImage.kTexts[uiText];
    XUI::CXUI_Wnd* pkLabel = fnControl(L"FRM_STITCH_TEXT", uiText);
    if (pkLabel == nullptr) continue;
    pkLabel->VSetText(TTW(kEntry.iTextNo));
    pkLabel->SetTextPos(StitchTextPos(kEntry));
    pkLabel->VSetSize(POINT2(kEntry.iWidth, kEntry.iHeight), true);
    pkLabel->VSetLocation(fnAt(kEntry.kPosition), true);
    pkLabel->SetFontName(kEntry.kFont);
    pkLabel->SetFontFlag(static_cast<uint32_t>(kEntry.iStyle));
    pkLabel->SetOutlineColor(kEntry.uiOutlineColor);
    pkLabel->SetFontColor(kEntry.uiColor);
    pkLabel->VVisible(true);
  }
  // With three pieces, controls 3 to 9 are hidden here, which removes what a larger image shown
  // earlier left behind.
  for (; uiPiece < kStitchControls; ++uiPiece) Show(fnControl(L"FRM_STITCH_IMAGE", uiPiece), false);
  for (; uiText < kStitchControls; ++uiText) Show(fnControl(L"FRM_STITCH_TEXT", uiText), false);
  Show(pkBack, bFound);
}

// Shows the speaker's portrait and returns the room the text must leave beside it. An empty path
// means no portrait, but a margin is returned all the same.
int32_t QdQuestFullScreenDialog::ShowFace(XUI::CXUI_Wnd* pkWnd, bool bScenario) const {
  tagNpcFace kFace;
  GetNpcFace(m_kContent.kFaceID, kFace);
  XUI::CXUI_Wnd* pkFrame = pkWnd->GetControl(bScenario ? L"FRM_3DMODEL_SCENARIO" : L"FRM_3DMODEL_NORMAL");
  const bool bBoth = pkWnd->GetControl(L"FRM_3DMODEL_NORMAL") != nullptr &&
                     pkWnd->GetControl(L"FRM_3DMODEL_SCENARIO") != nullptr;
  if (bBoth && !kFace.kPath.empty()) {
    pkFrame->SetDefaultImgName(kFace.kPath);
    if (bScenario) {
      // The limit width less its half rounds up for odd values: on a screen of 1920 with a limit
      // of 301, x is 960 - 512 + 301 - 150 = 599.
      const int32_t iX = XUI::Globals().screenSize.x / 2 - 512 + kFace.iLimitWidth - kFace.iLimitWidth / 2;
      pkFrame->VSetLocation(POINT2(iX, pkFrame->Location().y), true);
    }
  }
  CallScript("OnSet_FullScreenUIShow", "FACE", !kFace.kPath.empty());
  return kFace.iLimitWidth != 0 ? kFace.iLimitWidth : kDefaultFaceMargin;
}

void QdQuestFullScreenDialog::ShowContents(XUI::CXUI_Wnd* pkMain, bool bScenario, int32_t iFaceMargin) const {
  const std::wstring kPage = GetPageText();
  XUI::CXUI_Wnd* pkTextBg = Child(pkMain, L"FRM_TEXT_BG");
  XUI::CXUI_Wnd* pkText = Child(pkTextBg, L"FRM_TEXT");
  if (pkText != nullptr) {
    // With a main frame of 1000, a text background at x 100 and a margin of 200, the text is 700
    // wide. A scenario uses its fixed width and ignores the face. A non-null pkText implies that
    // pkMain and pkTextBg exist too.
    const int32_t iWidth =
        bScenario ? kScenarioTextWidth : pkMain->VGetSize().x - pkTextBg->Location().x - iFaceMargin;
    pkText->VSetSize(POINT2(iWidth, pkText->VGetSize().y), true);
    // Only a typist window receives the page, and it does so after the resize, so the text is set
    // at its final width.
    if (dynamic_cast<QdTextTypistWnd*>(pkText) != nullptr) pkText->VSetText(kPage);
  }
  CallScript("OnSet_FullScreenUIShow", "CONTENTS", !kPage.empty());
}

void QdQuestFullScreenDialog::ShowQuestPanel(XUI::CXUI_Wnd* pkWnd) const {
  auto* pkPanel = dynamic_cast<QdQUI_QuestDialog*>(pkWnd->GetControl(L"FRM_QUEST_REQ"));
  // Without a dialog the type is 0, which matches neither kind that has a panel.
  const int32_t iType = m_pkDialog != nullptr ? m_pkDialog->iType : 0;
  const bool bShown = pkPanel != nullptr && m_pkQuest != nullptr &&
                      (iType == kPrologDialog || iType == tagQuestFullDialogInfo::kComplete);
  // The panel is filled before it is made visible. It appears only when a quest is offered or
  // completed, on all pages of such a dialog.
  if (bShown) pkPanel->Show(false, m_pkQuest->GetQuestID(), m_pkDialog->iDialogID);
  if (pkPanel != nullptr) pkPanel->VVisible(bShown);
  // The marker follows the pages with or without a panel in the layout.
  Show(pkWnd->GetControl(L"IMG_ENTER"), !IsLastPage());
  CallScript("OnSet_FullScreenUIShow", "INFO", bShown);
}

// Opens the answers once the text has been read to its end; the result becomes m_bMenuShown. On
// earlier pages open submenus are closed, so a player can't answer before the last page.
bool QdQuestFullScreenDialog::ShowTalkMenu(XUI::CXUI_Wnd* pkWnd) const {
  if (!IsLastPage()) {
    CallScript("OffAllSubMenu", lwUIWnd(pkWnd));
    return false;
  }
  const int32_t iKind = m_kContent.iKind;
  const wchar_t* pcMenu = iKind == tagQuestFullDialogInfo::kMenu        ? L"FRM_QUEST_MENU"
                          : iKind == tagQuestFullDialogInfo::kGuildMenu ? L"FRM_GUILD_MENU"
                                                                        : nullptr;
  // Kinds without a menu of their own leave the choice to the script, whose answer is passed on as
  // the result.
  if (pcMenu == nullptr) return CallScriptBool("ShowNpcTalkMenu", lwUIWnd(pkWnd), iKind, lwGUID(m_kContent.kGuid));
  XUI::CXUI_Wnd* pkMenu = pkWnd->GetControl(pcMenu);
  if (pkMenu == nullptr) return true;
  // Other submenus are closed before this one is filled, so two are not open together.
  CallScript("OffAllSubMenu", lwUIWnd(pkWnd));
  auto* pkList = dynamic_cast<XUI::CXUI_List*>(pkMenu->GetControl(L"LIST_COMMAND"));
  if (pkList == nullptr || m_pkDialog == nullptr) return true;
  pkList->ClearList();
  // Each answer becomes a list entry with its text, its number and the speaker's id.
  for (const tagQuestSelect& kSelect : m_pkDialog->kSelectList)
    CallScript("AddTalkMenuItem", lwUIWnd(pkList), kSelect.iTextNo, kSelect.iSelectID, lwGUID(m_kContent.kGuid), false);
  // A menu without answers is not opened and is reported as not shown.
  if (m_pkDialog->kSelectList.empty()) return false;
  CallScript("CommonMenuSetter", lwUIWnd(pkMenu), lwUIWnd(pkList));
  return true;
}
