/*
 * Keeps the client's picture of a battle square and shows it in windows, minimap marks and script
 * calls. ProcessPacket hands each packet to a handler that updates the stored teams, channels,
 * marks or positions; the lookups such as TeamOf and GetMember, and the minimap's sources, read
 * that same state. Update runs the parts that depend on time or on the keyboard once a frame, and
 * only on a battle square ground. Reset empties the battle's state but not the channels, the
 * notices or the two installed helpers. Own team and own member are looked up anew each time, so
 * they follow the latest rosters.
 */
#include "client/features/pvp/QdBattleSquare.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <string>
#include <utility>

#include "base/memory/TSingleton.h"
#include "base/text/InOrderRead.h"
#include "base/text/Stream.h"
#include "base/util/POINT2.h"
#include "base/util/POINT3.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/maps/QdAlwaysMiniMap.h"
#include "client/features/pvp/BattleSquareChannels.h"
#include "client/features/pvp/BattleSquareTeamLists.h"
#include "client/features/pvp/IObserverTargets.h"
#include "client/features/pvp/RewardItemIcon.h"
#include "client/features/quest/QdQuestMan.h"
#include "client/script/InterfaceText.h"
#include "client/ui/QdMoveAnimateWnd.h"
#include "client/ui/QdUIScene.h"
#include "client/net/DispatchOutput.h"
#include "client/net/ports/SChatLog.h"
#include "client/script/RuntimeGlobals.h"
#include "client/script/ScriptCall.h"
#include "client/world/QdWorld.h"
#include "client/world/actions/ActionSeams.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/objects/IWorld.h"
#include "client/world/objects/QdIWorldObject.h"
#include "client/world/objects/WorldGroundState.h"
#include "rules/content/SBSDeathPenaltyStep.h"
#include "rules/tables/CTableDataManager.h"
#include "engine/system/NiPoint3.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Icon.h"
#include "xui/widgets/CXUI_List.h"
#include "xui/widgets/tagListItem.h"

namespace {

// These numbers are the wire protocol and have to match the server's. The PT_C_A ones go out
// through SendBattleSquarePacket, the PT_A_C ones come in through ProcessPacket.
enum EBattleSquarePacket : uint16_t {
  PT_A_C_NFY_BS_KILL = 17601,
  PT_C_A_REQ_BS_JOIN_TEAM = 17605,
  PT_A_C_ANS_BS_JOIN_TEAM = 17606,
  PT_A_C_NFY_BS_TEAM_INFO = 17607,
  PT_C_A_REQ_BS_JOIN_CHANNEL = 17610,
  PT_A_C_ANS_BS_JOIN_CHANNEL = 17611,
  PT_A_C_NFY_BS_GAME_END = 17614,
  PT_A_C_NFY_BS_CHANNEL_STATE = 17617,
  PT_A_C_NFY_BS_MAP_MARK = 17618,
  PT_A_C_NFY_BS_POINT = 17622,
  PT_A_C_NFY_BS_RELEASE_INPUT = 17624,
  PT_A_C_NFY_BS_MEMBER_POS = 17625,
  PT_A_C_NFY_BS_POINT_MARK = 17627,
  PT_C_A_REQ_BS_CHANNEL_LIST = 17628,
  PT_A_C_ANS_BS_CHANNEL_LIST = 17629,
  PT_A_C_NFY_BS_DEATH_PENALTY = 17630,
};

constexpr int32_t kBattleSquareInputLock = 26;
// The input action whose key toggles the team lists.
constexpr uint32_t kTeamListAction = 1015;
// Chat lines about a refused join and about the player's own death are written in this mode.
constexpr uint8_t kBattleSquareLogMode = 11;
// An enemy this close to a team-mate shows on the minimap.
constexpr float kSightDistance = 250.0f;
// GUID, three floats, mark kind; GUID, three floats, team, value; GUID,
// three floats.
constexpr uint64_t kMapMarkSize = 16 + 12 + 4;
// The sum is 31 bytes, the packed size on the wire. It is not sizeof(SBSMemberPos), which lacks
// the GUID and may hold padding; PopCount needs the wire size to judge whether a count can fit the
// body.
constexpr uint64_t kMemberPosSize = 16 + 12 + 1 + 2;
constexpr uint64_t kPointMarkSize = 16 + 12;

const wchar_t* const kPlayerListWnd = L"FRM_BS_PLAYER_LIST";
const wchar_t* const kPresentListWnd = L"FRM_BS_PRESENT_LIST";

XUI::CXUI_Manager& Windows() { return XUI::CXUI_Manager::Instance(); }

CUnit* PlayerUnit() { return QdPilotMan::Get().GetPlayerUnit(); }

Kt::GUID PlayerGuid() { return QdPilotMan::Get().GetPlayerUnitGuid(); }

bool IsWorldLoaded() { return IWorld::GetCurrent() != nullptr; }

// Only bit 0 counts: states 1 and 3 both mean a running battle, state 2 does not.
bool IsBattleRunning() { return (GetWorldGroundState() & 1) != 0; }

// Null covers three cases alike: no world, no object with this GUID, and an object that is no
// QdActor. Team members are often not around the player, so callers have to test the result.
QdActor* ActorOf(const Kt::GUID& kGuid) {
  QdWorld* pkWorld = QdWorld::GetWorld();
  return pkWorld != nullptr ? dynamic_cast<QdActor*>(pkWorld->FindObject(kGuid)) : nullptr;
}

void ReleaseInputLock() {
  QdPilotMan& kPilots = QdPilotMan::Get();
  // The lock number is given back once with each value of the flag, so it does not matter with
  // which of them it was taken.
  kPilots.UnlockPlayerInput({kBattleSquareInputLock, true});
  kPilots.UnlockPlayerInput({kBattleSquareInputLock, false});
}

// The text of a failed join answer; 0 for results that tell nothing.
int32_t JoinFailureText(uint16_t usType, int32_t iResult) {
  // Results 1, 3 and 5 share a text that depends on the request: result 3 gives 460020 for a
  // channel and 460092 for a team. The other listed results read the same for both.
  switch (iResult) {
    case 2:
      return 460018;
    case 4:
      return 460035;
    case 6:
      return 460019;
    case 7:
      return 460079;
    case 1:
    case 3:
    case 5:
      return usType == PT_A_C_ANS_BS_JOIN_CHANNEL ? 460020 : 460092;
    default:
      return 0;
  }
}

void ShowTeamPoint(const wchar_t* pcWindow, int32_t iPoint) {
  XUI::CXUI_Wnd* pkWindow = Windows().Call(pcWindow, false, L"");
  XUI::CXUI_Wnd* pkPoint = pkWindow != nullptr ? pkWindow->GetControl(L"FRM_POINT") : nullptr;
  if (pkPoint != nullptr) pkPoint->VSetText(std::to_wstring(iPoint));
}

float Distance(const std::array<float, 3>& kA, const std::array<float, 3>& kB) {
  const float fX = kA[0] - kB[0];
  const float fY = kA[1] - kB[1];
  const float fZ = kA[2] - kB[2];
  // Height counts as well, so two players above each other on different floors are not at distance
  // 0.
  return std::sqrt(fX * fX + fY * fY + fZ * fZ);
}

// The current tier is the last one reached; the next one follows it, or is
// the current one at the end. False, both zero, when none is reached.
bool FindRewardTiers(const std::vector<SBSRewardTier>& kTiers, int32_t iPoint, SBSRewardTier& kCur,
                     SBSRewardTier& kNext) {
  // The size serves as the mark for "none reached", since no valid index can equal it.
  size_t uiFound = kTiers.size();
  for (size_t i = 0; i < kTiers.size(); ++i) {
    // The loop goes on to the end and the last match wins, so the tiers must be in ascending order
    // of points. With tiers at 10, 20 and 30, a score of 25 finds 20 with 30 as the next; 30 gives
    // 30 twice; 5 finds nothing.
    if (kTiers[i].iPoint <= iPoint) uiFound = i;
  }
  if (uiFound == kTiers.size()) return false;
  kCur = kTiers[uiFound];
  kNext = uiFound + 1 < kTiers.size() ? kTiers[uiFound + 1] : kCur;
  return true;
}

void SetTierIcon(XUI::CXUI_Wnd& kWindow, const wchar_t* pcIcon, const SBSRewardTier& kTier) {
  XUI::CXUI_Wnd* pkIcon = kWindow.GetControl(pcIcon);
  if (pkIcon == nullptr) return;
  DrawRewardItemIcon(*pkIcon, kTier.iItemNo, kTier.iCount);
  // A single item shows no number: count 1 leaves the text empty, count 5 writes "5".
  pkIcon->VSetText(kTier.iCount < 2 ? std::wstring() : std::to_wstring(kTier.iCount));
}

void ShowRewardTiers(const wchar_t* pcWindow, const std::vector<SBSRewardTier>& kTiers, int32_t iPoint) {
  XUI::CXUI_Wnd* pkWindow = Windows().Call(pcWindow, false, L"");
  if (pkWindow == nullptr) return;
  SBSRewardTier kCur;
  SBSRewardTier kNext;
  // The result is not needed: below the first tier both stay at their defaults and are drawn as
  // such, which replaces the tiers the window showed before.
  FindRewardTiers(kTiers, iPoint, kCur, kNext);
  SetTierIcon(*pkWindow, L"ICON_CUR", kCur);
  SetTierIcon(*pkWindow, L"ICON_NEXT", kNext);
  if (XUI::CXUI_Wnd* pkCur = pkWindow->GetControl(L"FRM_CUR_POINT")) pkCur->VSetText(std::to_wstring(kCur.iPoint));
  if (XUI::CXUI_Wnd* pkNext = pkWindow->GetControl(L"FRM_NEXT_POINT")) pkNext->VSetText(std::to_wstring(kNext.iPoint));
}

// The minimaps draw their marks again.
void RedrawMiniMaps() {
  if (QdUIScene* pkScene = CurrentUIScene()) pkScene->MarkAllMiniMapsDirty();
}

// Where the player stands on the whole-map view, the big map's corner its
// origin when it is open; the screen's corner without that view.
POINT3 PlayerMiniMapPoint() {
  const QdUIScene* pkScene = CurrentUIScene();
  const auto* pkMiniMap =
      pkScene != nullptr ? dynamic_cast<const QdAlwaysMiniMap*>(pkScene->FindMiniMap("MiniMap_Whole")) : nullptr;
  const QdIWorldObject* pkActor = QdPilotMan::Get().GetPlayerActor();
  // Callers get a usable start point in any case, so a missing map view or actor moves the start
  // of the flight but does not stop it.
  if (pkMiniMap == nullptr || pkActor == nullptr) return POINT3();
  const XUI::CXUI_Wnd* pkBigMap = Windows().FindActive(L"SFRM_BIG_MAP");
  const POINT2 kOrigin = pkBigMap != nullptr ? POINT2(pkBigMap->Location().x, pkBigMap->Location().y) : POINT2(0, 0);
  const NiPoint3 kPlace = pkActor->GetWorldTranslate();
  const POINT2 kPoint = pkMiniMap->ObjectToWindowPt(&kPlace, kOrigin);
  return POINT3(static_cast<float>(kPoint.x), static_cast<float>(kPoint.y), 0.0f);
}

// The first of ten numbered copies of the layout not open yet; copy 9 when
// all are.
QdMoveAnimateWnd* OpenMoveWindow(const std::wstring& kId) {
  constexpr int32_t kCopies = 10;
  for (int32_t i = 0; i < kCopies; ++i) {
    const std::wstring kName = kId + std::to_wstring(i);
    XUI::CXUI_Wnd* pkOpen = Windows().FindActive(kName);
    // Copies 0 to 8 are passed over while open, so several flights can run at once: with 0, 1 and
    // 2 open, copy 3 is activated. Copy 9 is taken even when open, and its running flight gives
    // way to the new one.
    if (pkOpen != nullptr && i < kCopies - 1) continue;
    XUI::CXUI_Wnd* pkWindow = pkOpen != nullptr ? pkOpen : Windows().Activate(kId, false, kName);
    // A copy that cannot be activated moves the search on to the next number, but a window of
    // another class ends it with null. Callers have to test for null either way.
    if (pkWindow != nullptr) return dynamic_cast<QdMoveAnimateWnd*>(pkWindow);
  }
  return nullptr;
}

// Flies from the start toward the window's "FRM_POINT", bending through
// the midpoint.
void AimMoveWindow(QdMoveAnimateWnd& kMove, const XUI::CXUI_Wnd& kTarget, const XUI::CXUI_Wnd& kPoint,
                   const POINT3& kStart) {
  // The target is the control's text position inside its window, moved by 5 and 10 pixels. A
  // window at 100, 50 with its text at 20, 8 gives the end 125, 68.
  const POINT3 kEnd(static_cast<float>(kTarget.Location().x + kPoint.TextPos().x + 5),
                    static_cast<float>(kTarget.Location().y + kPoint.TextPos().y + 10), 0.0f);
  kMove.SetStartPoint(kStart);
  kMove.SetEndPoint(kEnd);
  // The halves are cut to whole pixels: from 10, 20 to 125, 68 the middle is 67.5, 44 and becomes
  // 67, 44.
  kMove.SetModifyPoint1(POINT3(static_cast<float>(static_cast<int32_t>((kStart.x + kEnd.x) / 2)),
                               static_cast<float>(static_cast<int32_t>((kStart.y + kEnd.y) / 2)), 0.0f));
  kMove.StartMove(kStart, kEnd, kMove.GetMoveTime());
}

// The reward items of the game's end: item number and count.
bool ReadGameRewards(Kt::Stream& kPacket, std::vector<std::pair<int32_t, int32_t>>& kRewards) {
  uint32_t uiCount = 0;
  // The count is checked against 8 bytes for each pair before the resize, so a count the body
  // cannot hold does not allocate memory.
  if (!kPacket.PopCount(uiCount, 2 * sizeof(int32_t))) return false;
  kRewards.resize(uiCount);
  for (auto& [iItemNo, iCount] : kRewards) {
    if (!kPacket.Pop(iItemNo) || !kPacket.Pop(iCount)) return false;
  }
  return true;
}

// Each player's item list; the client does not use them.
bool SkipPlayerItems(Kt::Stream& kPacket) {
  uint32_t uiCount = 0;
  // The smallest record is a GUID and the item list's own count, since a player may have no items.
  // Asking for more here would turn down valid packets.
  if (!kPacket.PopCount(uiCount, sizeof(Kt::GUID) + sizeof(uint32_t))) return false;
  for (uint32_t i = 0; i < uiCount; ++i) {
    Kt::GUID kPlayer;
    std::vector<int32_t> kItems;
    if (!kPacket.Pop(kPlayer) || !kPacket.Pop(kItems)) return false;
  }
  return true;
}

const wchar_t* const kDeathPenaltyWnd = L"FRM_BS_DEATH_PENALTY";
// Death counts above this show the last grade.
constexpr int32_t kMaxPenaltyGrade = 8;

XUI::CXUI_Icon* PenaltyIcon(XUI::CXUI_Wnd& kWindow, int32_t iIndex) {
  // The slots are numbered from 0 in the layout. A missing control and one that is no icon both
  // give null.
  return dynamic_cast<XUI::CXUI_Icon*>(kWindow.GetControl(L"BS_BuffIcon" + std::to_wstring(iIndex)));
}

// The step's icon shows its effect, gray unless its grade is the current
// one; true when it is gray, whether or not the icon exists.
bool ShowPenaltyIcon(const SBSDeathPenaltyStep& kStep, int32_t iGrade) {
  const bool bGrayed = kStep.byGrade != iGrade;
  XUI::CXUI_Wnd* pkWindow = Windows().FindActive(kDeathPenaltyWnd);
  // Grades count from 1 and slots from 0, so grade 3 is drawn on BS_BuffIcon2.
  XUI::CXUI_Icon* pkIcon = pkWindow != nullptr ? PenaltyIcon(*pkWindow, kStep.byGrade - 1) : nullptr;
  if (pkIcon == nullptr) return bGrayed;
  // The record is read, changed in one field and written back, so the icon's other settings stay
  // as the layout gave them.
  XUI::CXUI_Icon::IconRecord kRecord = pkIcon->IconInfo();
  kRecord.icon = kStep.iEffectNo;
  pkIcon->SetIconInfo(kRecord);
  pkIcon->SetGrayScale(bGrayed);
  const int32_t iEffectNo = kStep.iEffectNo;
  pkIcon->SetCustomData(&iEffectNo, sizeof(iEffectNo));
  return bGrayed;
}

// The first icon, in slot order up to the first gap, showing the effect is
// drawn in colour.
void ColourPenaltyIcon(int32_t iEffectNo) {
  XUI::CXUI_Wnd* pkWindow = Windows().FindActive(kDeathPenaltyWnd);
  if (pkWindow == nullptr) return;
  for (int32_t i = 0;; ++i) {
    XUI::CXUI_Icon* pkIcon = PenaltyIcon(*pkWindow, i);
    // The first missing slot ends the loop, which has no other bound; the layout therefore has to
    // number its icons without gaps.
    if (pkIcon == nullptr) return;
    const int32_t iShown = pkIcon->IconInfo().icon;
    if (iShown != iEffectNo) continue;
    pkIcon->SetGrayScale(false);
    return;
  }
}

void CloseBattleWindows() {
  for (const wchar_t* pcId : {L"FRM_BS_TEAM_RED_POINT", L"FRM_BS_TEAM_BLUE_POINT", L"FRM_BS_CENTER_NOTICE",
                              L"FRM_BS_MY_POINT", L"FRM_BS_WIN_TEAM_ITEM", L"FRM_BS_MY_ITEM"}) {
    Windows().Close(pcId);
  }
  // The buff window goes to the corner and the quest list comes back for the time after the
  // battle.
  if (XUI::CXUI_Wnd* pkBuff = Windows().FindActive(L"FRM_BUFF")) pkBuff->VSetLocation(0, 0, true);
  QdQuestMan::Instance().ShowQuestList(true);
}

void SendBattleSquarePacket(uint16_t usType, const int32_t* piValue) {
  Kt::Stream kPacket(usType);
  // A pointer and not a plain number, so that null can mean a packet without a body, while a value
  // of 0 is still sent.
  if (piValue != nullptr) kPacket.Push(*piValue);
  client::SendPacket(kPacket);
}

}  // namespace

QdBattleSquare& QdBattleSquare::Instance() {
  static QdBattleSquare kInstance;
  return kInstance;
}

// Types not listed are ignored, and the return value is 0 for each type, so it does not tell
// whether a packet was used. The input release packet has no body to read.
int32_t QdBattleSquare::ProcessPacket(uint16_t usType, Kt::Stream& kPacket) {
  switch (usType) {
    case PT_A_C_NFY_BS_KILL:
      OnKill(kPacket);
      break;
    case PT_A_C_ANS_BS_JOIN_TEAM:
    case PT_A_C_ANS_BS_JOIN_CHANNEL:
      OnJoinAnswer(usType, kPacket);
      break;
    case PT_A_C_NFY_BS_TEAM_INFO:
      OnTeamRosters(kPacket);
      break;
    case PT_A_C_NFY_BS_CHANNEL_STATE:
      OnChannelState(kPacket);
      break;
    case PT_A_C_NFY_BS_MAP_MARK:
      OnMapMarks(kPacket);
      break;
    case PT_A_C_NFY_BS_POINT:
      OnPoints(kPacket);
      break;
    case PT_A_C_NFY_BS_RELEASE_INPUT:
      ReleaseInputLock();
      break;
    case PT_A_C_NFY_BS_MEMBER_POS:
      OnMemberPositions(kPacket);
      break;
    case PT_A_C_NFY_BS_POINT_MARK:
      OnPointMarks(kPacket);
      break;
    case PT_A_C_ANS_BS_CHANNEL_LIST:
      OpenJoinWindow(kPacket);
      break;
    case PT_A_C_NFY_BS_GAME_END:
      OnGameEnd(kPacket);
      break;
    case PT_A_C_NFY_BS_DEATH_PENALTY:
      OnDeathPenalty(kPacket);
      break;
    default:
      break;
  }
  return 0;
}

void QdBattleSquare::OnJoinAnswer(uint16_t usType, Kt::Stream& kPacket) {
  int32_t iResult = 0;
  // An answer without a result changes nothing, so the input lock stays as it is.
  if (!kPacket.Pop(iResult)) return;
  if (iResult == 0) {
    // Joining a channel needs no windows here; joining a team does, but only in a loaded world.
    // The input lock is released in each of these cases, so a success never leaves the player
    // unable to move for want of a world.
    if (usType == PT_A_C_ANS_BS_JOIN_TEAM && IsWorldLoaded()) OnJoinTeam();
    ReleaseInputLock();
    return;
  }
  const int32_t iText = JoinFailureText(usType, iResult);
  if (iText != 0) AddChatLineTT(iText, SChatLog(kBattleSquareLogMode));
}

// The lists close and the team's costume and both point windows appear.
void QdBattleSquare::OnJoinTeam() {
  Windows().Close(kPlayerListWnd);
  Windows().Close(kPresentListWnd);
  // The costume depends on the team, so the items are put on again once the player has joined.
  if (QdActor* pkActor = ActorOf(PlayerGuid())) pkActor->EquipAllItem();
  ShowTeamPoint(L"FRM_BS_TEAM_RED_POINT", m_kRed.GetPoint());
  ShowTeamPoint(L"FRM_BS_TEAM_BLUE_POINT", m_kBlue.GetPoint());
}

void QdBattleSquare::OnTeamRosters(Kt::Stream& kPacket) {
  // Without a world the packet is dropped unread, and the stored teams stay as they were.
  if (!IsWorldLoaded()) return;
  // Read over the stored teams; a body cut short keeps what it read.
  SBSTeamInfo kRed = m_kRed;
  // ReadTeams overwrites the members in place. These copies are the only record of who was there
  // before, and the observer update needs them to find those who left.
  SBSTeamInfo kBlue = m_kBlue;
  Kt::InOrderRead kRead(kPacket);
  ReadTeams(kRead, &SBSTeamInfo::ReadFromPacket);
  SyncObserverTargets(kRed, m_kRed);
  SyncObserverTargets(kBlue, m_kBlue);
  for (const SBSTeamInfo* pkTeam : {&m_kRed, &m_kBlue}) {
    for (const auto& [kGuid, kMember] : pkTeam->GetMembers()) {
      QdActor* pkActor = ActorOf(kGuid);
      // Members out of the player's view have no actor and are skipped; name and items are
      // refreshed only for those present, as both may change with the team.
      if (pkActor == nullptr) continue;
      pkActor->UpdateName(std::wstring());
      pkActor->EquipAllItem();
    }
  }
  // Comes last, so the list is drawn from the new rosters.
  RefreshTeamList();
}

void QdBattleSquare::SyncObserverTargets(const SBSTeamInfo& kOld, const SBSTeamInfo& kNew) const {
  if (m_pkObserver == nullptr) return;
  const Kt::GUID kPlayer = PlayerGuid();
  for (const auto& kEntry : kNew.GetMembers()) {
    // Each current member is offered again, also those already known, so AddTarget has to cope
    // with repeats. The player is left out, as nobody spectates himself. With members 1 and 2
    // before and 2 and 3 now, this loop adds 2 and 3 and the next one removes 1.
    if (kEntry.first != kPlayer) m_pkObserver->AddTarget(kEntry.first);
  }
  for (const auto& kEntry : kOld.GetMembers()) {
    if (!kNew.HasMember(kEntry.first)) m_pkObserver->RemoveTarget(kEntry.first);
  }
}

void QdBattleSquare::OnChannelState(Kt::Stream& kPacket) {
  uint32_t uiCount = 0;
  if (!kPacket.PopCount(uiCount, SBSChannelInfo::kWireSize)) return;
  // The channels read before a record cut short are taken.
  std::vector<SBSChannelInfo> kReceived;
  for (uint32_t i = 0; i < uiCount; ++i) {
    SBSChannelInfo kChannel;
    // A record cut short ends the loop but not the handler: of five announced channels with three
    // whole ones, those three are merged.
    if (!kChannel.ReadFromPacket(kPacket)) break;
    kReceived.push_back(kChannel);
  }
  // Starts at 0, so a body that ends before this flag announces nothing.
  uint8_t byAnnounce = 0;
  kPacket.Pop(byAnnounce);
  for (const SBSChannelInfo& kChannel : kReceived) {
    bool bMerged = false;
    for (SBSChannelInfo& kKnown : m_kChannels) {
      // The name's text number is the key. A known channel is replaced where it stands, a new one
      // goes to the end, and channels the packet does not mention stay. The list shrinks only
      // through ClearChannels.
      if (kKnown.iNameTextNo != kChannel.iNameTextNo) continue;
      kKnown = kChannel;
      bMerged = true;
      break;
    }
    if (!bMerged) m_kChannels.push_back(kChannel);
  }
  // Announced after the merge, so the stored channels are already up to date by then. Only the
  // first channel of the packet is told, however many it brought.
  if (byAnnounce != 0 && !kReceived.empty()) AnnounceChannel(kReceived.front());
}

void QdBattleSquare::OnMapMarks(Kt::Stream& kPacket) {
  // Asked for before the body is read, so the minimaps are drawn again even when the packet is
  // turned down.
  RedrawMiniMaps();
  uint32_t uiCount = 0;
  if (!kPacket.PopCount(uiCount, kMapMarkSize)) return;
  // The marks are read into a list of their own and take the old ones' place only when whole. A
  // short body leaves the old marks, unlike the rosters, which keep a partial read.
  std::vector<SBSMapMark> kMarks(uiCount);
  for (SBSMapMark& kMark : kMarks) {
    if (!kPacket.Pop(kMark.kGuid) || !kPacket.Pop(kMark.afPos) || !kPacket.Pop(kMark.uiKind)) return;
  }
  m_kMapMarks = std::move(kMarks);
}

void QdBattleSquare::OnMemberPositions(Kt::Stream& kPacket) {
  uint32_t uiCount = 0;
  if (!kPacket.PopCount(uiCount, kMemberPosSize)) return;
  MemberPosMap kPositions;
  for (uint32_t i = 0; i < uiCount; ++i) {
    Kt::GUID kGuid;
    SBSMemberPos kPos;
    if (!kPacket.Pop(kGuid) || !kPacket.Pop(kPos.afPos) || !kPacket.Pop(kPos.byTeam) ||
        !kPacket.Pop(kPos.sValue)) {
      return;
    }
    kPositions.emplace(kGuid, kPos);
  }
  // Filtered before it is stored, so the minimap's source never gets to see a hidden enemy's
  // position.
  FilterPositions(kPositions);
  m_kMemberPos = std::move(kPositions);
}

// Team-mates always show; an enemy shows near a team-mate, or whenever any
// entry carries a value.
void QdBattleSquare::FilterPositions(MemberPosMap& kPositions) const {
  const int32_t iMyTeam = MyTeam();
  // A player in neither team has no team-mates to see with, so nothing is shown, not even entries
  // that carry a value.
  if (iMyTeam == 0) {
    kPositions.clear();
    return;
  }
  const auto IsVisible = [&](const SBSMemberPos& kEnemy) {
    for (const auto& kEntry : kPositions) {
      const SBSMemberPos& kOther = kEntry.second;
      // The comparison is strict and in three dimensions. With the enemy at the origin, a
      // team-mate at 200, 100, 0 is about 224 away and shows him; one at 200, 150, 0 is exactly
      // 250 away and does not.
      if (kOther.byTeam == iMyTeam && Distance(kEnemy.afPos, kOther.afPos) < kSightDistance) return true;
      // Not tied to the enemy being tested: one entry with a value, of either team and also his
      // own, makes each enemy visible at once.
      if (kOther.sValue != 0) return true;
    }
    return false;
  };
  // IsVisible walks kPositions again for each enemy, so the kept entries go into a second map and
  // nothing is erased while the loops run.
  MemberPosMap kKept;
  for (const auto& kEntry : kPositions) {
    if (kEntry.second.byTeam == iMyTeam || IsVisible(kEntry.second)) kKept.insert(kEntry);
  }
  kPositions = std::move(kKept);
}

void QdBattleSquare::OnPointMarks(Kt::Stream& kPacket) {
  RedrawMiniMaps();
  uint32_t uiCount = 0;
  if (!kPacket.PopCount(uiCount, kPointMarkSize)) return;
  PointMarkMap kMarks;
  for (uint32_t i = 0; i < uiCount; ++i) {
    Kt::GUID kGuid;
    std::array<float, 3> afPos{};
    if (!kPacket.Pop(kGuid) || !kPacket.Pop(afPos)) return;
    // A GUID sent twice has one entry, and its last position wins.
    std::array<int32_t, 3>& aiMark = kMarks[kGuid];
    for (size_t j = 0; j < afPos.size(); ++j) {
      // Only a value an int holds converts; NaN, infinities and the rest
      // of the floats from the packet are kept as 0.
      const bool bFits = afPos[j] > -2147483648.0f && afPos[j] < 2147483648.0f;
      // Converting a float outside the int range is undefined in C++, hence the test first. Inside
      // it the fraction is cut toward zero: 12.9 becomes 12 and -3.7 becomes -3. The upper bound
      // is excluded because the largest int is 2147483647; NaN fails both comparisons.
      aiMark[j] = bFits ? static_cast<int32_t>(afPos[j]) : 0;
    }
  }
  m_kPointMarks = std::move(kMarks);
}

bool QdBattleSquare::ReadState(Kt::Stream& kPacket) {
  // A short body leaves what was read and the rest at the defaults; the
  // timer starts all the same.
  int64_t i64Waiting = 0;
  int64_t i64Running = 0;
  Kt::InOrderRead kRead(kPacket);
  // The order of the reads is the order on the wire: waiting time, running time, ground, red,
  // blue. Moving one shifts all that follow.
  kRead.Pop(i64Waiting);
  kRead.Pop(i64Running);
  kRead.Then([this](Kt::Stream& kBody) { return m_kGround.ReadFromPacket(kBody); });
  ReadTeams(kRead, &SBSTeamInfo::ReadFromPacket);
  const bool bWhole = kRead.Whole();
  // The state is stored before this test, so it is there when the world comes later. Only the
  // timer needs a loaded world.
  if (!IsWorldLoaded()) return bWhole;
  // The script takes the low half of the count.
  if (IsBattleRunning()) {
    CallScript("CallBattleSquareTimer", static_cast<int32_t>(i64Running), true);
  } else {
    // One is added to the waiting time only: 30 is passed on as 31, while a running time goes out
    // as it came. The flag tells the script which of the two it gets.
    CallScript("CallBattleSquareTimer", static_cast<int32_t>(i64Waiting + 1), false);
  }
  return bWhole;
}

// Red, then blue, each read even when red ran short: a full read of a team
// the body no longer holds leaves that team at its defaults.
void QdBattleSquare::ReadTeams(Kt::InOrderRead& kRead, bool (SBSTeamInfo::*pfnRead)(Kt::Stream&)) {
  for (SBSTeamInfo* pkTeam : {&m_kRed, &m_kBlue}) {
    // The method pointer lets full rosters and mere point updates share this order. Both captures
    // are plain pointers held by value, so the step does not depend on this function's locals.
    kRead.Then([pkTeam, pfnRead](Kt::Stream& kBody) { return (pkTeam->*pfnRead)(kBody); });
  }
}

void QdBattleSquare::Update() {
  const IWorld* pkWorld = IWorld::GetCurrent();
  // The frame step is called on all grounds, so this test keeps the windows, the team list key and
  // the notices away from the rest of the game.
  if (pkWorld == nullptr || !pkWorld->IsGroundAttr(IWorld::kBattleSquareGround)) return;
  UpdateListKey();
  RefreshPointWindows();
  // Outside a running battle the streak is not advanced, so no voice is played through it while
  // players wait.
  if (IsBattleRunning()) m_kStreak.Update(RuntimeGlobals::GetAccumTime(), m_fnPlayVoice);
  RotateNotice();
}

// The key toggles the lists once per press, and not while typing.
void QdBattleSquare::UpdateListKey() {
  // Returns before m_bListKeyDown is touched, so the key state from before the typing is kept
  // until the edit loses the focus.
  if (Windows().FocusedEdit() != nullptr) return;
  const auto& fnKeyDown = ActionSeams::Get().boundKeyDown;
  const bool bDown = fnKeyDown && fnKeyDown(kTeamListAction);
  // Only the change from up to down toggles. A key held for three frames toggles in the first; the
  // next two find m_bListKeyDown set, and letting go clears it for the next press.
  if (bDown && !m_bListKeyDown) ToggleTeamList();
  m_bListKeyDown = bDown;
}

void QdBattleSquare::Reset() {
  m_kMapMarks.clear();
  m_kMemberPos.clear();
  m_kPointMarks.clear();
  m_kGround.Reset();
  m_kRed.Reset();
  m_kBlue.Reset();
  m_kStreak.Reset();
  // Leaving the old leader here would make UpdateLeader take the next battle's first lead for a
  // repeated one if the same team got it, and return before showing the mark.
  m_uiLeader = 0;
  m_bListKeyDown = false;
}

int32_t QdBattleSquare::TeamOf(const Kt::GUID& kGuid) const {
  if (m_kRed.HasMember(kGuid)) return kRedTeam;
  if (m_kBlue.HasMember(kGuid)) return kBlueTeam;
  // 0 means in neither team. Other methods and the installed queries rely on it, so no team may
  // use that number.
  return 0;
}

int32_t QdBattleSquare::MyTeam() const {
  const CUnit* pkPlayer = PlayerUnit();
  return pkPlayer != nullptr ? TeamOf(pkPlayer->GetID()) : 0;
}

bool QdBattleSquare::GetMember(const Kt::GUID& kGuid, SBSMember& kOut) const {
  // Blue is asked only when red does not have the member. Where the result is ignored, as in
  // OnPoints, a default SBSMember is what the caller goes on with.
  return m_kRed.GetMember(kGuid, kOut) || m_kBlue.GetMember(kGuid, kOut);
}

bool QdBattleSquare::GetMyMember(SBSMember& kOut) const {
  const CUnit* pkPlayer = PlayerUnit();
  return pkPlayer != nullptr && GetMember(pkPlayer->GetID(), kOut);
}

bool QdBattleSquare::IsChannelJoinable(int32_t iChannel) const {
  if (PlayerUnit() == nullptr) return false;
  for (const SBSChannelInfo& kChannel : m_kChannels) {
    // Channel 0 matches each channel, so the question becomes whether any of them can be joined.
    // Without channels or without a player unit the answer is no.
    if ((iChannel == 0 || kChannel.iChannel == iChannel) && kChannel.IsJoinable()) return true;
  }
  return false;
}

void QdBattleSquare::RefreshObserverTargets() const {
  if (m_pkObserver == nullptr || PlayerUnit() == nullptr) return;
  const Kt::GUID kPlayer = PlayerGuid();
  for (const SBSTeamInfo* pkTeam : {&m_kRed, &m_kBlue}) {
    for (const auto& kEntry : pkTeam->GetMembers()) {
      // Only adds, for a spectator mode that starts with the rosters already known; members who
      // leave are taken out by SyncObserverTargets.
      if (kEntry.first != kPlayer) m_pkObserver->AddTarget(kEntry.first);
    }
  }
}

// The address of the parameter is enough, as the value is pushed into the packet before the call
// returns.
void QdBattleSquare::SendJoinTeam(int32_t iTeam) const { SendBattleSquarePacket(PT_C_A_REQ_BS_JOIN_TEAM, &iTeam); }

void QdBattleSquare::SendJoinChannel(int32_t iChannel) const {
  SendBattleSquarePacket(PT_C_A_REQ_BS_JOIN_CHANNEL, &iChannel);
}

void QdBattleSquare::SendChannelListRequest() const { SendBattleSquarePacket(PT_C_A_REQ_BS_CHANNEL_LIST, nullptr); }

void QdBattleSquare::OnPoints(Kt::Stream& kPacket) {
  SBSMember kBefore;
  // Taken before the read, which overwrites the members. The gain is the difference: 40 before and
  // 55 after gives 15. A player in neither team keeps two equal defaults, so it is 0.
  GetMyMember(kBefore);
  // A body cut short keeps the points read so far.
  Kt::InOrderRead kRead(kPacket);
  ReadTeams(kRead, &SBSTeamInfo::ReadPoints);
  SBSMember kAfter;
  GetMyMember(kAfter);
  UpdateMedals(kAfter.usMedal);
  AnimateMovePoints(kAfter.iPoint - kBefore.iPoint, kAfter.iPoint);
  UpdateLeader(m_kRed.GetPoint(), m_kBlue.GetPoint());
}

void QdBattleSquare::OnKill(Kt::Stream& kPacket) {
  Kt::GUID kVictim;
  std::wstring kVictimName;
  Kt::GUID kKiller;
  std::wstring kKillerName;
  // All four fields have to be there before anything happens, so a short packet touches neither
  // the streak nor the list.
  if (!kPacket.Pop(kVictim) || !kPacket.Pop(kVictimName) || !kPacket.Pop(kKiller) || !kPacket.Pop(kKillerName)) {
    return;
  }
  const QdPilotMan& kPilots = QdPilotMan::Get();
  const float fNow = RuntimeGlobals::GetAccumTime();
  if (kPilots.IsMyPlayer(kVictim)) {
    // An empty killer name means a death without a killer: no chat line is written, but the streak
    // ends all the same.
    if (!kKillerName.empty()) {
      AddChatLine(kBattleSquareLogMode, FormatTTW(460038, 0, kKillerName), ChatLineFlags{true, 1, true, false, false});
    }
    m_kStreak.Reset();
  }
  // Comes after the reset, so a player named as both victim and killer starts a new streak with
  // this kill. Both steps stand before the window lookups, so a missing list does not cost the
  // player his kill.
  if (kPilots.IsMyPlayer(kKiller)) m_kStreak.AddKill(fNow);
  XUI::CXUI_Wnd* pkWindow = Windows().FindActive(L"LST_BS_KILL_MSG");
  // Activated only when it is not open, so a new kill is added to the rows already there.
  if (pkWindow == nullptr) pkWindow = Windows().Activate(L"LST_BS_KILL_MSG", false, L"");
  auto* pkList = dynamic_cast<XUI::CXUI_List*>(pkWindow);
  if (pkList == nullptr) return;
  XUI::tagListItem* pkItem = pkList->AddItem(std::wstring(), 0);
  if (pkItem == nullptr || pkItem->pWnd == nullptr) return;
  XUI::CXUI_Wnd& kRow = *pkItem->pWnd;
  // The row carries the time of the kill as a raw float in accumulated time, so whoever reads this
  // data must read that type and compare with that clock.
  kRow.SetCustomData(&fNow, sizeof(fNow));
  if (XUI::CXUI_Wnd* pkKiller = kRow.GetControl(L"FRM_KILLER")) pkKiller->VSetText(kKillerName);
  // Picture 2 stands for a death without a killer, picture 1 for a kill.
  if (XUI::CXUI_Wnd* pkIcon = kRow.GetControl(L"FRM_ICON")) pkIcon->SetUVIndex(kKillerName.empty() ? 2 : 1);
  if (XUI::CXUI_Wnd* pkName = kRow.GetControl(L"FRM_VICTIM")) pkName->VSetText(kVictimName);
}

// Zero points are written here; other values come with the points update.
void QdBattleSquare::RefreshPointWindows() const {
  for (const auto& [pcWindow, pkTeam] : {std::make_pair(L"FRM_BS_TEAM_RED_POINT", &m_kRed),
                                         std::make_pair(L"FRM_BS_TEAM_BLUE_POINT", &m_kBlue)}) {
    XUI::CXUI_Wnd* pkWindow = Windows().Call(pcWindow, false, L"");
    XUI::CXUI_Wnd* pkPoint = pkWindow != nullptr ? pkWindow->GetControl(L"FRM_POINT") : nullptr;
    if (pkPoint != nullptr && pkTeam->GetPoint() == 0) pkPoint->VSetText(L"0");
  }
  Windows().Call(L"FRM_BS_TEAM_RED_MEDAL", false, L"");
  Windows().Call(L"FRM_BS_TEAM_BLUE_MEDAL", false, L"");
  for (const SBSTeamInfo* pkTeam : {&m_kRed, &m_kBlue}) {
    for (const auto& [kGuid, kMember] : pkTeam->GetMembers()) {
      // Runs each frame, so an actor that comes into view after the last points packet still gets
      // its medal count.
      if (QdActor* pkActor = ActorOf(kGuid)) pkActor->UpdateCustomCount(kMember.usMedal, true);
    }
  }
  SBSMember kMine;
  const int32_t iMyTeam = MyTeam();
  // GetMyMember stands last because it fills kMine, which the code below uses. If one test fails,
  // the centre notice shows and the personal windows close; otherwise it is the other way round,
  // so the two sets do not stand together.
  if (!IsBattleRunning() || iMyTeam == 0 || !GetMyMember(kMine)) {
    Windows().Call(L"FRM_BS_CENTER_NOTICE", false, L"");
    for (const wchar_t* pcId : {L"FRM_BS_MY_POINT", L"FRM_BS_WIN_TEAM_ITEM", L"FRM_BS_MY_ITEM"}) Windows().Close(pcId);
    return;
  }
  Windows().Close(L"FRM_BS_CENTER_NOTICE");
  XUI::CXUI_Wnd* pkMine = Windows().Call(L"FRM_BS_MY_POINT", false, L"");
  XUI::CXUI_Wnd* pkPoint = pkMine != nullptr ? pkMine->GetControl(L"FRM_POINT") : nullptr;
  if (pkPoint != nullptr && kMine.iPoint == 0) pkPoint->VSetText(L"0");
  // The team is not 0 at this point, so anything but red is blue.
  const SBSTeamInfo& kTeam = iMyTeam == kRedTeam ? m_kRed : m_kBlue;
  // The two windows measure different scores: the team's tiers go by the team's points, the
  // personal ones by the player's own. At a team score of 300 and 20 own points, each list is
  // searched with its own number.
  ShowRewardTiers(L"FRM_BS_WIN_TEAM_ITEM", m_kGround.akTiers[SBSGroundInfo::kTeamTiers], kTeam.GetPoint());
  ShowRewardTiers(L"FRM_BS_MY_ITEM", m_kGround.akTiers[SBSGroundInfo::kPersonalTiers], kMine.iPoint);
}

void QdBattleSquare::UpdateMedals(int32_t iMyMedals) const {
  for (const auto& [pcWindow, iMedal] : {std::make_pair(L"FRM_BS_TEAM_RED_MEDAL", m_kRed.GetMedal()),
                                         std::make_pair(L"FRM_BS_TEAM_BLUE_MEDAL", m_kBlue.GetMedal())}) {
    XUI::CXUI_Wnd* pkWindow = Windows().Call(pcWindow, false, L"");
    // The team totals are handed over as a raw int32_t and not as text, so the window's reader
    // must expect that type. The player's own medals below are written straight as text.
    if (pkWindow != nullptr) pkWindow->SetCustomData(&iMedal, sizeof(iMedal));
  }
  XUI::CXUI_Wnd* pkMine = Windows().FindActive(L"FRM_BS_MY_POINT");
  XUI::CXUI_Wnd* pkMedal = pkMine != nullptr ? pkMine->GetControl(L"FRM_MEDAL") : nullptr;
  if (pkMedal != nullptr) pkMedal->VSetText(std::to_wstring(iMyMedals));
}

// A repeated lead changes nothing; a tie clears both marks every time.
void QdBattleSquare::UpdateLeader(int32_t iRed, int32_t iBlue) {
  // Red 100 against blue 80 gives red, 80 against 80 gives 0. That 0 is also the value after
  // Reset, which is why a tie is not taken for a repeat below.
  const uint32_t uiLeader = iRed > iBlue ? kRedTeam : (iBlue > iRed ? kBlueTeam : 0);
  if (uiLeader == m_uiLeader && uiLeader != 0) return;
  XUI::CXUI_Wnd* pkRed = Windows().FindActive(L"FRM_BS_TEAM_RED_POINT");
  XUI::CXUI_Wnd* pkBlue = Windows().FindActive(L"FRM_BS_TEAM_BLUE_POINT");
  XUI::CXUI_Wnd* pkRedWin = pkRed != nullptr ? pkRed->GetControl(L"FRM_WIN") : nullptr;
  XUI::CXUI_Wnd* pkBlueWin = pkBlue != nullptr ? pkBlue->GetControl(L"FRM_WIN") : nullptr;
  // Returns before m_uiLeader is stored. While a window is missing, the next points update tries
  // again and does not take the lead for one already shown.
  if (pkRedWin == nullptr || pkBlueWin == nullptr) return;
  pkRedWin->VVisible(uiLeader == kRedTeam);
  pkBlueWin->VVisible(uiLeader == kBlueTeam);
  m_uiLeader = uiLeader;
}

void QdBattleSquare::AnimateMovePoints(int32_t iDelta, int32_t iMyPoints) const {
  const int32_t iMyTeam = QdPilotMan::Get().GetPlayerActor() != nullptr ? MyTeam() : 0;
  if (iMyTeam == 0) return;
  const bool bRed = iMyTeam == kRedTeam;
  const wchar_t* pcOwn = bRed ? L"FRM_BS_TEAM_RED_POINT" : L"FRM_BS_TEAM_BLUE_POINT";
  const wchar_t* pcOther = bRed ? L"FRM_BS_TEAM_BLUE_POINT" : L"FRM_BS_TEAM_RED_POINT";
  const int32_t iOwnPoints = (bRed ? m_kRed : m_kBlue).GetPoint();
  const int32_t iOtherPoints = (bRed ? m_kBlue : m_kRed).GetPoint();
  XUI::CXUI_Wnd* pkOwn = Windows().FindActive(pcOwn);
  XUI::CXUI_Wnd* pkMine = Windows().FindActive(L"FRM_BS_MY_POINT");
  // The two team windows and the player's own must all be open, otherwise no flight starts at all.
  if (pkOwn == nullptr || Windows().FindActive(pcOther) == nullptr || pkMine == nullptr) return;
  const POINT3 kStart = PlayerMiniMapPoint();
  const std::wstring kDelta = std::to_wstring(iDelta);
  XUI::CXUI_Wnd* pkOwnPoint = pkOwn->GetControl(L"FRM_POINT");

  QdMoveAnimateWnd* pkOwnMove = OpenMoveWindow(bRed ? L"FORM_BS_RED_MOVE_POINT" : L"FORM_BS_BLUE_MOVE_POINT");
  if (pkOwnMove == nullptr) return;
  // The moving window carries the team's new total as data, while its text is the player's own
  // gain. For 15 points that bring the team to 300, it shows 15 and holds 300.
  pkOwnMove->SetCustomData(&iOwnPoints, sizeof(iOwnPoints));
  if (pkOwnPoint != nullptr) {
    // Without a gain the text is empty: the flight still runs, as the packet may have changed the
    // team's total through others.
    pkOwnMove->VSetText(iDelta < 1 ? std::wstring() : kDelta);
    AimMoveWindow(*pkOwnMove, *pkOwn, *pkOwnPoint, kStart);
  }
  QdMoveAnimateWnd* pkOtherMove = OpenMoveWindow(bRed ? L"FORM_BS_BLUE_MOVE_POINT" : L"FORM_BS_RED_MOVE_POINT");
  if (pkOtherMove == nullptr) return;
  pkOtherMove->SetCustomData(&iOtherPoints, sizeof(iOtherPoints));
  if (pkOwnPoint != nullptr) {
    // Flies between the points this window already has, not from the player's place, because the
    // player did not score for that team.
    pkOtherMove->StartMove(pkOtherMove->GetStartPoint(), pkOtherMove->GetEndPoint(), pkOtherMove->GetMoveTime());
  }
  // The third flight stands for the player's own points, so it needs a gain; 0 or a loss ends
  // here.
  if (iDelta <= 0) return;
  QdMoveAnimateWnd* pkMyMove = OpenMoveWindow(L"FORM_BS_MY_MOVE_POINT");
  if (pkMyMove == nullptr) return;
  if (XUI::CXUI_Wnd* pkMyPoint = pkMine->GetControl(L"FRM_POINT")) {
    pkMyMove->VSetText(kDelta);
    AimMoveWindow(*pkMyMove, *pkMine, *pkMyPoint, kStart);
  }
  pkMyMove->SetCustomData(&iMyPoints, sizeof(iMyPoints));
}

void QdBattleSquare::InitNotice() {
  // The restart comes before the script, so notices the script adds go into the restarted
  // rotation.
  m_kNotices.Restart(RuntimeGlobals::GetAccumTime());
  CallScript("InitBSNotice");
}

// The number is turned into text when the notice is added, not when it is shown.
void QdBattleSquare::AddNotice(int32_t iTextNo) { m_kNotices.Add(TTW(iTextNo)); }

void QdBattleSquare::RotateNotice() {
  std::wstring kText;
  // Asked each frame; while no notice is due, the window is left alone and keeps its last text.
  if (!m_kNotices.Next(RuntimeGlobals::GetAccumTime(), kText)) return;
  XUI::CXUI_Wnd* pkInfo = Windows().FindActive(L"FRM_BS_INFO");
  if (pkInfo == nullptr) pkInfo = Windows().Activate(L"FRM_BS_INFO", false, L"");
  if (pkInfo != nullptr) pkInfo->VSetText(kText);
}

// A game end cut short goes on with what it read; a list stops at a count
// that does not fit.
void QdBattleSquare::OnGameEnd(Kt::Stream& kPacket) {
  // Done before the body is read, so the notices end even when the packet turns out short.
  m_kNotices.Disable();
  std::vector<std::pair<int32_t, int32_t>> kRewards;
  Kt::InOrderRead kRead(kPacket);
  // The final points come with these rosters, so the result below has to be worked out after this
  // read.
  ReadTeams(kRead, &SBSTeamInfo::ReadFromPacket);
  kRead.Then([&kRewards](Kt::Stream& kBody) { return ReadGameRewards(kBody, kRewards); });
  kRead.Then(SkipPlayerItems);
  const int32_t iMyTeam = MyTeam();
  // Winning takes strictly more points than the other team. A blue player at 90 against 120 gets
  // neither win nor draw, which leaves a defeat.
  const bool bWon = (iMyTeam == kRedTeam && m_kRed.GetPoint() > m_kBlue.GetPoint()) ||
                    (iMyTeam == kBlueTeam && m_kBlue.GetPoint() > m_kRed.GetPoint());
  // Does not look at the player's team, so equal scores are a draw for someone in neither team as
  // well.
  const bool bDraw = m_kRed.GetPoint() == m_kBlue.GetPoint();
  SBSMember kMine;
  GetMyMember(kMine);
  // Clears the items of an earlier game before the new ones are added.
  CallScript("ClearBSReward");
  const int32_t iTotal = static_cast<int32_t>(kRewards.size());
  for (int32_t i = 0; i < iTotal; ++i) {
    // The script counts the items from 1 and gets the total with each call: two rewards come as 1
    // of 2 and 2 of 2.
    CallScript("AddBSRewardItem", i + 1, kRewards[i].first, kRewards[i].second, iTotal);
  }
  // The battle's windows close before the script is told the result, so what it opens is not
  // closed again here.
  CloseBattleWindows();
  CallScript("Call_BSGameEnd", bWon, bDraw, static_cast<int32_t>(kMine.usTally1), static_cast<int32_t>(kMine.usTally2),
             kMine.iPoint);
}

// Each step of the map's penalty fills the icon of its grade; only the
// grade of the current death count is drawn in colour, and so is the icon
// showing that step's second effect.
void QdBattleSquare::OnDeathPenalty(Kt::Stream& kPacket) {
  int32_t iDeaths = 0;
  if (!kPacket.Pop(iDeaths)) return;
  const IWorld* pkWorld = IWorld::GetCurrent();
  if (pkWorld == nullptr) return;
  Windows().Call(kDeathPenaltyWnd, false, L"");
  const QdWorld* pkMap = QdWorld::GetWorld();
  // Without a map object the number is 0, and the lookup decides: a map without an entry in the
  // table has no penalty icons to fill.
  const int32_t iMapNo = pkMap != nullptr ? pkMap->GetMapNo() : 0;
  const CONT_DEF_BATTLESQUARE& kTable = Kt::TSingleton<CTableDataManager>::Instance().Table<176>();
  const auto kEntry = kTable.find(iMapNo);
  if (kEntry == kTable.end()) return;
  // 3 deaths give grade 3, 12 deaths give grade 8. With 0 deaths, no step counted from 1 matches
  // and the icons stay gray.
  const int32_t iGrade = std::min(iDeaths, kMaxPenaltyGrade);
  int32_t iRemembered = 0;
  for (const auto& kRow : kEntry->second) {
    const SBSDeathPenaltyStep kStep = SBSDeathPenaltyStep::FromBytes(kRow.bytes);
    // Steps that do not fit the ground's attributes or this map are left out, so their icons are
    // not touched.
    if (!kStep.AppliesTo(pkWorld->GetAttr(), iMapNo)) continue;
    // False means the step of the current grade. Should several match, the last one's second
    // effect is kept; 0 means there is none.
    if (!ShowPenaltyIcon(kStep, iGrade)) iRemembered = kStep.iSecondEffectNo;
  }
  // Has to wait for the end of the loop, as a later step could turn the coloured icon gray again
  // and its effect may not have been set yet.
  if (iRemembered != 0) ColourPenaltyIcon(iRemembered);
}
