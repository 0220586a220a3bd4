/*
 * Lists the quests an NPC has for the player, one coloured line per quest. SetQuestNpc stores the
 * NPC as the window's owner and BuildList refills the list from the quest manager's records,
 * dropping those whose state or type is not for picking. AddLine turns a record into a line with
 * kind prefix, shortened name and state suffix. The window's script is called after the list is
 * cleared, on each added line and once at the end, in that order.
 */
#include "client/features/quest/QdQUI_SelectiveQuestList.h"

#include <list>
#include <string>

#include "client/features/quest/QuestStates.h"
#include "client/features/quest/QdQuestMan.h"
#include "client/features/quest/tagNPCQuestInfo.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "client/script/lwGUID.h"
#include "client/ui/FitTextToWnd.h"
#include "client/ui/Qd2DString.h"
#include "client/world/actions/IActionPilot.h"
#include "client/world/actions/IPilotRegistry.h"
#include "engine/system/NiLogger.h"
#include "rules/quest/QdQuestInfo.h"
#include "xui/widgets/CXUI_List.h"

namespace {

const std::wstring kBaseColour = L"{C=0xFF4D3413/}";
const std::wstring kCompletableColour = L"{C=0xFF00A336/}";
const std::wstring kInProgressColour = L"{C=0xFF0071BB/}";
// Built from kBaseColour, so it has to stay below it: these strings are initialised in the order
// they are defined.
const std::wstring kPrefixEnd = L"]" + kBaseColour;
constexpr uint32_t kMarkedLine = XUI::FONT_BOLD;
constexpr int32_t kSuffixRoom = 50;
constexpr int32_t kOwnQuestTypeText8 = 450025;
constexpr int32_t kOwnQuestTypeText9 = 450145;
constexpr int32_t kScenarioText = 3031;
constexpr int32_t kInProgressText = 20008;

bool IsListedState(uint8_t byState) {
  return byState == QuestStates::kOffered || byState == QuestStates::kInProgress || byState == QuestStates::kCompleted;
}

// The daily kinds and the quest-item quests are never picked from the list.
bool IsListedType(const QdQuestInfo& kQuest) { return !QdQuestInfo::IsDailyType(&kQuest) && kQuest.GetType() != 14; }

// The prefix ends by switching back to the base colour. Other types give an empty string, so their
// line starts with the name.
std::wstring KindPrefix(int32_t iType) {
  switch (iType) {
    case 8:
      return L"{C=0xFFF10FD9/}[" + TTW(kOwnQuestTypeText8) + kPrefixEnd;
    case 9:
      return L"{C=0xFFF10FD9/}[" + TTW(kOwnQuestTypeText9) + kPrefixEnd;
    case 2:
      return L"{C=0xFFEE070D/}[" + TTW(kScenarioText) + kPrefixEnd;
    default:
      return std::wstring();
  }
}

// Measures the text the window holds at the moment, in its current font, so text and font flags
// must be set beforehand.
int32_t TextWidth(const XUI::CXUI_Wnd& kWnd) { return Qd2DString::CalcTextSize(kWnd.StyleText(), -1, false).x; }

}  // namespace

void QdQUI_SelectiveQuestList::SetQuestNpc(const Kt::GUID& kNpc) {
  // The owner comes first, because BuildList reads the NPC back from it.
  SetOwnerGuid(kNpc);
  BuildList();
}

void QdQUI_SelectiveQuestList::BuildList() {
  const Kt::GUID kNpc = OwnerGuid();
  const IPilotRegistry* pkPilots = IPilotRegistry::GetCurrent();
  const IActionPilot* pkPilot = pkPilots != nullptr ? pkPilots->FindPilot(kNpc) : nullptr;
  // This and the later early returns come before ClearList, so a failed refresh leaves the lines
  // already listed.
  if (pkPilot == nullptr || pkPilots->FindActor(kNpc) == nullptr) return;
  if (XUI::CXUI_Wnd* pkFrame = GetControl(L"SFRM_SELECTIVE_QUEST")) {
    if (XUI::CXUI_Wnd* pkCaption = pkFrame->GetControl(L"CBTN_TITLE")) {
      std::wstring kName = pkPilot->GetName();
      // Joins a name of several lines into one. After an erase the search resumes at the same
      // index, since the next character has moved there: "Old\nTom" loses index 3 and becomes
      // "OldTom".
      for (size_t uiAt = kName.find(L"\n"); uiAt != std::wstring::npos; uiAt = kName.find(L"\n", uiAt))
        kName.erase(uiAt, 1);
      pkCaption->VSetText(kName);
    }
  }
  QdQuestMan& kQuestMan = QdQuestMan::Instance();
  std::list<tagNPCQuestInfo> kRecords;
  if (kQuestMan.GetNpcQuestInfo(kNpc, kRecords) == 0) return;
  auto* pkList = dynamic_cast<XUI::CXUI_List*>(GetControl(L"QUEST_LIST"));
  if (pkList == nullptr) return;
  pkList->ClearList();
  CallScript("OnInit_SelectiveQuestList", lwGUID(kNpc));
  int32_t iLine = 0;
  for (const tagNPCQuestInfo& kRecord : kRecords) {
    const QdQuestInfo* pkQuest = kQuestMan.GetQuest(kRecord.iQuestNo);
    if (pkQuest == nullptr || !IsListedState(kRecord.byState) || !IsListedType(*pkQuest)) continue;
    // The number grows only for lines really added, so the script's line numbers have no gaps
    // where quests were skipped.
    if (AddLine(*pkList, *pkQuest, kRecord, iLine)) ++iLine;
  }
  CallScript("Move_SelectiveQuestList", 0);
}

bool QdQUI_SelectiveQuestList::AddLine(XUI::CXUI_List& kList, const QdQuestInfo& kQuest,
                                       const tagNPCQuestInfo& kRecord, int32_t iLine) {
  const std::wstring& kName = TTW(kQuest.GetTitleTextNo());
  XUI::tagListItem* pkItem = kList.AddItem(kName, 0);
  if (pkItem == nullptr || pkItem->pWnd == nullptr) {
    NiLogger(16, "Can't add item\n");
    return false;
  }
  const int32_t iQuestNo = kQuest.GetQuestID();
  CallScript("OnAdd_SelectiveQuestList", iLine, iQuestNo);
  XUI::CXUI_Wnd& kLine = *pkItem->pWnd;
  kLine.SetCustomData(&iQuestNo, sizeof iQuestNo);
  kLine.SetOwnerGuid(kRecord.kNpcGuid);
  std::wstring kColour = kBaseColour;
  std::wstring kSuffix;
  if (kRecord.byState == QuestStates::kCompleted) {
    kColour = kCompletableColour;
    kSuffix = kColour + L"[" + TTW(QuestStates::kCompletedText) + L"]";
  } else if (kRecord.byState == QuestStates::kInProgress) {
    kColour = kInProgressColour;
    kSuffix = kColour + TTW(kInProgressText);
  }
  // Bold is set before the suffix is measured, because it changes the width of the text.
  if (!kSuffix.empty()) kLine.SetFontFlag(kLine.FontFlags() | kMarkedLine);
  int32_t iWidth = kLine.Width();
  if (!kSuffix.empty()) {
    kLine.VSetText(kSuffix);
    iWidth -= TextWidth(kLine) + kSuffixRoom;
  }
  SetFitTextToWnd(&kLine, kName, L"...", iWidth);
  // The line holds just the fitted name here, so it is read back and wrapped in prefix, colour and
  // suffix.
  kLine.VSetText(KindPrefix(kQuest.GetType()) + kColour + kLine.Text() + kSuffix + kBaseColour);
  return true;
}
