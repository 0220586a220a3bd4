// The couple answer (50202): the command it answers, the result, then the
// command's fields. Every field of an answer is read before anything
// changes; an answer cut short changes nothing and is taken as unhandled.
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/system/NiLogger.h"
#include "base/text/Stream.h"
#include "client/app/QdOption.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/features/community/ShowYesNoMsgBox.h"
#include "client/features/couple/CoupleWindow.h"
#include "client/features/couple/ICoupleWorld.h"
#include "client/features/couple/QdClientCoupleMgr.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/lwUIWnd.h"
#include "rules/player/QdPlayer.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

// The one answer after which the window may not ask for the record again.
constexpr uint8_t kInfoAnswer = 7;
constexpr int32_t kFailText = 700013;
constexpr int32_t kNoCoupleText = 450045;
constexpr uint8_t kLogOnCouple = 3;
constexpr int32_t kBoxProposal = 6;
constexpr int32_t kBoxSweetHeartProposal = 8;
constexpr int32_t kBoxQuestRequest = 37;
constexpr int32_t kBoxCoupleRequest = 38;
constexpr uint32_t kMaxSkills = 0x7fffffff;

using ResultTexts = std::initializer_list<std::pair<uint8_t, int32_t>>;

// The text of the result, or the fallback; 0 shows nothing.
int32_t TextOf(uint8_t byResult, ResultTexts kTexts, int32_t iFallback) {
  // An entry with text 0 is not the same as no entry: for command 8, result 1 is listed with 0 and
  // stays silent, while the unlisted result 3 shows the fallback 450069.
  for (const auto& kEntry : kTexts) {
    if (kEntry.first == byResult) return kEntry.second;
  }
  return iFallback;
}

void Notice(int32_t iTextNo) {
  if (iTextNo != 0) QdChatMgrClient::Instance().ShowMsgBoxLogTT(iTextNo);
}

// Not shown (logged once) when the text does not take the name.
void NameNotice(int32_t iTextNo, const std::wstring& kName) {
  QdChatMgrClient::Instance().ShowMsgBoxLog(FormatTTWOrEmpty(iTextNo, 0, kName));
}

// Returns false in every case, so that a caller can log and report the answer as unhandled in one
// statement.
bool CutShort(uint8_t byCommand) {
  NiLogger(9, "[QdClientCoupleMgr] couple answer %u cut short\n", static_cast<unsigned>(byCommand));
  return false;
}

bool ReadGuidNameValue(Kt::Stream& kPacket, Kt::GUID& kGuid, std::wstring& kName, int32_t& iValue) {
  // The order of the calls is the order of the fields in the packet, and the first failed read
  // stops the rest.
  return kPacket.Pop(kGuid) && kPacket.Pop(kName) && kPacket.Pop(iValue);
}

// A question whose text does not take the name is not asked.
void AskWithName(int32_t iTextNo, const std::wstring& kName, const Kt::GUID& kOwner, int32_t iBoxType,
                 int32_t iValue) {
  const std::wstring kText = FormatTTWOrEmpty(iTextNo, 0, kName);
  if (!kText.empty()) ShowYesNoMsgBox(kText, kOwner, iBoxType, iValue, false);
}

// For results that bring no fields to read. It returns true because the answer counts as handled,
// even when no text is shown.
bool NoFields(uint8_t byResult, ResultTexts kTexts, int32_t iFallback) {
  Notice(TextOf(byResult, kTexts, iFallback));
  return true;
}

// Together with the switch in RecvCoupleAnswer this covers 0 to 29: a command is either listed
// here or has a case there. One that gains a case must leave this list, or it is turned away
// before the switch is reached.
bool IsUnhandled(uint8_t byCommand) {
  switch (byCommand) {
    case 0: case 4: case 9: case 10: case 13: case 15: case 16: case 17: case 20: case 21:
    case 25: case 26: case 27:
      return true;
    default:
      return byCommand > 29;
  }
}

}  // namespace

bool QdClientCoupleMgr::RecvCoupleAnswer(Kt::Stream& kPacket) {
  uint8_t byCommand = 0;
  uint8_t byResult = 0;
  // Unhandled commands leave here without a log line and without a redraw; the log is kept for
  // known commands whose fields are missing.
  if (!kPacket.Pop(byCommand) || !kPacket.Pop(byResult) || IsUnhandled(byCommand)) return false;
  bool bHandled = true;
  switch (byCommand) {
    case 1: case 2: bHandled = OnSearch(byCommand, byResult, kPacket); break;
    case 3: bHandled = OnProposal(byResult, kPacket); break;
    case 5: bHandled = OnAnswer(byResult, kPacket); break;
    // Command 11 has its own result replaced by 0xFF, which lets OnBreak tell the server's
    // break-up from an answer to command 6.
    case 6: case 11: bHandled = OnBreak(byCommand == 11 ? 0xFF : byResult, kPacket); break;
    case 7: bHandled = OnInfo(byResult, kPacket); break;
    case 8:
      Notice(TextOf(byResult, {{0, 450066}, {1, 0}, {2, 450048}, {5, 450045}, {7, 450067}, {9, 450070},
                               {10, 460006}, {12, 10410}}, 450069));
      break;
    case 12: {
      int32_t iSkillNo = 0;
      // Leaves only the switch: another result learns nothing, but the window is still redrawn.
      if (byResult != 1) break;
      if (!kPacket.Pop(iSkillNo)) return CutShort(byCommand);
      LearnCoupleSkill(iSkillNo);
      break;
    }
    case 14: bHandled = OnPartnerStatus(byResult, kPacket); break;
    case 18: case 23: bHandled = OnQuestRequest(byCommand, byResult, kPacket); break;
    case 19: bHandled = OnQuestAnswer(byResult, kPacket); break;
    case 22: bHandled = OnPlayTime(byResult, kPacket); break;
    case 24: bHandled = OnWedding(byResult, kPacket); break;
    case 28: bHandled = OnLink(byResult, kPacket); break;
    case 29: {
      Kt::PackedTime kEnd;
      if (byResult != 1) break;
      // Read into a local first, so that a short packet leaves the stored penalty as it was.
      if (!kPacket.Pop(kEnd)) return CutShort(byCommand);
      m_kInfo.kPenaltyEnd = kEnd;
      break;
    }
    default: break;
  }
  if (!bHandled) return CutShort(byCommand);
  // Comes after the handlers, because the tab is drawn from the state they have just changed. The
  // null tab makes the window look for the active community window itself.
  CoupleWindow::UpdateCoupleUI(nullptr, byCommand != kInfoAnswer);
  return true;
}

bool QdClientCoupleMgr::OnSearch(uint8_t byCommand, uint8_t byResult, Kt::Stream& kPacket) {
  // Only command 2 has its result checked; for command 1 the list is read whatever the result
  // says.
  if (byCommand == 2 && byResult != 1) return NoFields(byResult, {}, 450063);
  std::vector<SCoupleCandidate> kList;
  if (!SCoupleCandidate::ReadList(kPacket, kList)) return false;
  if (byCommand == 1) {
    // An empty match list opens no window but is a handled answer.
    if (!kList.empty()) ShowAutoMatch(kList);
    return true;
  }
  // Only the search (2) replaces the stored candidates, and its display starts again at page 0.
  // The list of an automatic match is not stored here.
  m_iCandidatePage = 0;
  m_kCandidates = std::move(kList);
  ShowFindPage(m_kCandidates, m_iCandidatePage);
  return true;
}

// The result decides the layout: 1 brings a name and a flag, 2 puts a GUID before them, and the
// others bring nothing that is read. A flag other than 0 selects the sweetheart variant of the
// text and of the box.
bool QdClientCoupleMgr::OnProposal(uint8_t byResult, Kt::Stream& kPacket) {
  Kt::GUID kGuid;
  std::wstring kName;
  uint8_t byFlag = 0;
  switch (byResult) {
    case 1:
      if (!kPacket.Pop(kName) || !kPacket.Pop(byFlag)) return false;
      NameNotice(byFlag != 0 ? 450059 : 450040, kName);
      return true;
    case 2: {
      if (!kPacket.Pop(kGuid) || !kPacket.Pop(kName) || !kPacket.Pop(byFlag)) return false;
      const std::wstring kText = FormatTTWOrEmpty(byFlag != 0 ? 450060 : 450030, 0, kName);
      if (kText.empty()) {
        // Without a text no box opens, so the player could never answer. A refusal is sent at once
        // in its place, with accept 0 and the kind the proposal came with.
        Send_AnsCouple(kGuid, 0, byFlag);
      } else {
        ShowYesNoMsgBox(kText, kGuid, byFlag != 0 ? kBoxSweetHeartProposal : kBoxProposal, 0, false);
      }
      return true;
    }
    default:
      return NoFields(byResult, {{3, 450035}, {4, 450041}, {8, 450046}, {11, 450054}, {14, 450101}}, kFailText);
  }
}

// Result 7 brings one name and result 1 the whole new couple; the other results only select a
// text.
bool QdClientCoupleMgr::OnAnswer(uint8_t byResult, Kt::Stream& kPacket) {
  if (byResult == 7) {
    std::wstring kName;
    if (!kPacket.Pop(kName)) return false;
    NameNotice(450033, kName);
    return true;
  }
  if (byResult != 1) return NoFields(byResult, {{8, 450046}, {14, 450101}}, kFailText);
  Kt::GUID kA;
  Kt::GUID kB;
  std::vector<int32_t> kSkills;
  uint8_t byMade = 0;
  uint8_t byKind = 0;
  std::wstring kName1;
  std::wstring kName2;
  // The seven fields are read in packet order before MadeCouple changes anything. The first name
  // is not used afterwards, but must be read to reach the second name and the kind.
  if (!kPacket.Pop(kA) || !kPacket.Pop(kB) || !kPacket.Pop(kSkills, kMaxSkills) || !kPacket.Pop(byMade) ||
      !kPacket.Pop(kName1) || !kPacket.Pop(kName2) || !kPacket.Pop(byKind)) {
    return false;
  }
  MadeCouple(kA, kB, kSkills, byMade != 0, kName2, byKind);
  return true;
}

void QdClientCoupleMgr::MadeCouple(const Kt::GUID& kA, const Kt::GUID& kB, const std::vector<int32_t>& kSkills,
                                   bool bMade, const std::wstring& kName2, uint8_t byKind) {
  if (bMade) {
    // Each of the two gets the other's GUID. This runs on any client that receives the answer, so
    // bystanders see the marks and the effect too.
    PlayCoupleMakeEffect(kA, kB);
    PlayCoupleMakeEffect(kB, kA);
  }
  // The rest concerns only the client whose own player is the first of the pair; it is told the
  // second one's name.
  if (!IsMe(kA)) return;
  NameNotice(byKind != 0 ? 450061 : 450031, kName2);
  if (World().GetPlayerUnit() != nullptr) {
    for (int32_t iSkillNo : kSkills) LearnCoupleSkill(iSkillNo);
  }
  // Reads the GUID that PlayCoupleMakeEffect sets above, so the marks have to come first. If the
  // player carries no partner GUID at this point, the no-couple text is shown and no record is
  // requested.
  if (IamHaveCouple()) {
    Send_ReqCoupleInfo();
  } else {
    Notice(kNoCoupleText);
  }
  if (XUI::CXUI_Manager* pkWindows = XUI::Globals().manager) {
    pkWindows->Close(L"SFRM_COUPLE_AUTO_MATCH");
    pkWindows->Close(L"SFRM_COUPLE_FIND");
  }
}

// Break-up answers (6) and the server's own break-up (11, result 0xFF).
bool QdClientCoupleMgr::OnBreak(uint8_t byResult, Kt::Stream& kPacket) {
  if (byResult == 0) return NoFields(byResult, {}, kNoCoupleText);
  // After this line only 1, 2 and 0xFF are left, the results that bring a GUID. For example, 3
  // shows the failure text and its packet is read no further.
  if (byResult > 2 && byResult != 0xFF) return NoFields(byResult, {}, kFailText);
  Kt::GUID kGuid;
  if (!kPacket.Pop(kGuid)) return false;
  const bool bMe = IsMe(kGuid);
  std::wstring kName;
  // The name is read only for the own break-up with result 2. Asking for it in another case would
  // make a complete packet look cut short.
  if (bMe && byResult == 2 && !kPacket.Pop(kName)) return false;
  // Runs for anybody's break-up, so the marks of other players vanish as well; the notices below
  // are for the own player only.
  BreakCouple(kGuid);
  if (!bMe) return true;
  if (byResult == 0xFF) {
    Notice(450058);
  } else if (byResult == 1) {
    Notice(450042);
  } else if (kName.empty()) {
    Notice(450047);
  } else {
    NameNotice(450044, kName);
  }
  return true;
}

bool QdClientCoupleMgr::OnInfo(uint8_t byResult, Kt::Stream& kPacket) {
  ICoupleWorld& kWorld = World();
  // A result other than 1 is taken as having no couple: the own marks, the couple skill and the
  // record are cleared through BreakCouple.
  if (byResult != 1) {
    Kt::GUID kMe;
    if (kWorld.GetPlayerPilotGuid(kMe)) BreakCouple(kMe);
    return true;
  }
  SCoupleInfo kReceived;
  // Read into a separate record, so that a failed read leaves m_kInfo untouched.
  if (!kReceived.ReadFromPacket(kPacket)) return false;
  m_kInfo.TakeReceived(kReceived);
  QdPlayer* pkPlayer = kWorld.HasWorld() ? kWorld.GetPlayerUnit() : nullptr;
  Kt::GUID kMe;
  // The record has been taken by now. Without a world or a player only the marks on the unit are
  // skipped, and the answer still counts as handled.
  if (pkPlayer == nullptr || !kWorld.GetPlayerPilotGuid(kMe)) return true;
  // The unit's partner GUID is the record's second GUID. It is separate from the couple GUID that
  // IamHaveCouple looks at, which is not changed here.
  pkPlayer->SetPartnerGuid(m_kInfo.kSecondGuid);
  pkPlayer->SetCoupleState(m_kInfo.byKind);
  kWorld.RedrawName(kMe);
  return true;
}

bool QdClientCoupleMgr::OnPartnerStatus(uint8_t byResult, Kt::Stream& kPacket) {
  if (byResult != 1) return true;
  uint8_t byStatus = 0;
  int32_t iMapNo = 0;
  if (!kPacket.Pop(byStatus) || !kPacket.Pop(iMapNo)) return false;
  // Looks at the stored map number, so it must stay above the assignments below. With 0 stored, a
  // message with map 12 gives the notice; a following one with map 15 finds 12 stored and gives
  // none. The option and a known partner name are needed too.
  if (QdOption::Instance().GetValue("ETC", "NOTIFY_COUPLE") != 0 && m_kInfo.iPartnerMapNo == 0 &&
      !m_kInfo.kPartnerName.empty()) {
    QdChatMgrClient::Instance().AddNotifyConnect(kLogOnCouple, m_kInfo.kPartnerName, 0, 0, m_kInfo.kPartnerGuid);
  }
  m_kInfo.byPartnerStatus = byStatus;
  m_kInfo.iPartnerMapNo = iMapNo;
  // The script function is optional and called only if it exists. It gets a null window and the
  // new map number.
  if (HasScriptFunction("SetCoupleIcon")) CallScript("SetCoupleIcon", lwUIWnd(nullptr), iMapNo);
  return true;
}

// The sweetheart quest request (18) and the quest completion (23).
bool QdClientCoupleMgr::OnQuestRequest(uint8_t byCommand, uint8_t byResult, Kt::Stream& kPacket) {
  // Both commands share one packet layout and differ in their texts and box types: a question for
  // 18 uses text 450075 and box 37, one for 23 uses text 450097 and box 38.
  const bool bQuest = byCommand == 18;
  Kt::GUID kGuid;
  std::wstring kName;
  int32_t iValue = 0;
  switch (byResult) {
    case 1:
      if (!kPacket.Pop(kName)) return false;
      NameNotice(bQuest ? 450078 : 450100, kName);
      return true;
    case 2:
      if (!ReadGuidNameValue(kPacket, kGuid, kName, iValue)) return false;
      // The number from the packet is not looked at here; it goes along with the box, next to the
      // GUID of the player who asks.
      AskWithName(bQuest ? 450075 : 450097, kName, kGuid, bQuest ? kBoxQuestRequest : kBoxCoupleRequest, iValue);
      return true;
    default:
      if (!bQuest) return NoFields(byResult, {}, kFailText);
      return NoFields(byResult, {{3, 450035}, {4, 450041}, {8, 450046}, {11, 450054}}, kFailText);
  }
}

bool QdClientCoupleMgr::OnQuestAnswer(uint8_t byResult, Kt::Stream& kPacket) {
  Kt::GUID kA;
  Kt::GUID kB;
  std::wstring kName1;
  std::wstring kName2;
  switch (byResult) {
    case 1:
      // Both GUIDs and both names are read although only the first GUID and the second name are
      // used, so a short packet shows nothing.
      if (!kPacket.Pop(kA) || !kPacket.Pop(kB) || !kPacket.Pop(kName1) || !kPacket.Pop(kName2)) {
        return false;
      }
      // Only the first of the two is told, and by the other's name; for the second one the answer
      // passes without a notice.
      if (IsMe(kA)) NameNotice(450076, kName2);
      return true;
    case 7:
      if (!kPacket.Pop(kName1)) return false;
      NameNotice(450077, kName1);
      return true;
    default:
      return NoFields(byResult, {{8, 450046}}, kFailText);
  }
}

bool QdClientCoupleMgr::OnLink(uint8_t byResult, Kt::Stream& kPacket) {
  if (byResult != 1) return true;
  Kt::GUID kPlayer;
  Kt::GUID kSecond;
  uint8_t byKind = 0;
  if (!kPacket.Pop(kPlayer) || !kPacket.Pop(kSecond) || !kPacket.Pop(byKind)) return false;
  // Looks for the unit and not for an actor, so a registered pilot gets its partner GUID and
  // couple state even with no actor in the world. A player who is not known is skipped, and the
  // answer is still handled.
  if (QdPlayer* pkPlayer = World().FindPlayerUnit(kPlayer)) {
    pkPlayer->SetPartnerGuid(kSecond);
    pkPlayer->SetCoupleState(byKind);
  }
  return true;
}
