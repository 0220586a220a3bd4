// The missions of the run being played: the record the server sends, its
// mission window, the change notices and the clear and failure windows.
#include <string>

#include "base/text/Stream.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/constellation/ConstellationUI.h"
#include "client/features/constellation/IConstellationWorld.h"
#include "client/features/constellation/QdConstellationEnterUIMgr.h"
#include "client/script/InterfaceText.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_List.h"

namespace {

// Keeps the record of the current missions in m_kMission and draws the mission window from it.
// OnMissionList replaces the whole record, OnMissionState changes one entry, and both redraw
// through RefreshMissionWindow. The end of a run goes through ActivateEndWindow, which a clear
// reaches only after the open missions have been closed with a notice. ReqEnterBoss sends back the
// head stored with the record, so it depends on the last list received.
constexpr const wchar_t* kMissionWnd = L"SFRM_CONSTELLATION_MISSION";
constexpr int32_t kEndState1Text = 20002;
constexpr int32_t kEndState2Text = 20001;
constexpr int32_t kEndState1Level = 1;
constexpr int32_t kEndState2Level = 7;
// Maps where the run's end opens neither the clear nor the failure window.
constexpr uint32_t kNoEndWindowGround = 0x4;
// The two bits are kNoEndWindowGround and kBossEntryGround taken together.
constexpr uint32_t kMissionGrounds = 0x200004;
constexpr uint32_t kBossEntryGround = 0x200000;
constexpr int32_t kMissionWndMargin = 5;
// The mark's image cells: open, end state 1, end state 2.
constexpr int32_t kOpenCell = 1;
// Cells do not follow the state numbers: state 0 uses cell 1, state 1 uses cell 3 and state 2 uses
// cell 2.
constexpr int32_t kEndState1Cell = 3;
constexpr int32_t kEndState2Cell = 2;

// A whole list, or false with the list left as it was.
bool PopMissionStates(Kt::Stream& kPacket, tagConstellationProgress::CONT_STATE& kOut) {
  uint32_t uiCount = 0;
  // The wire size of one entry lets the count be checked against the packet before the loop trusts
  // it.
  if (!kPacket.PopCount(uiCount, tagConstellationMissionState::kWireSize)) return false;
  tagConstellationProgress::CONT_STATE kRead;
  for (uint32_t i = 0; i < uiCount; ++i) {
    tagConstellationMissionState kState;
    if (!kState.ReadFromPacket(kPacket)) return false;
    kRead.push_back(kState);
  }
  // The list is handed over only after the last entry has been read; a failure in the loop returns
  // with kOut untouched.
  kOut = std::move(kRead);
  return true;
}

// Maps the kind name in a state packet to its list inside the record. The pointer aims into
// kRecord, so it must not outlive the record's next replacement; an unknown kind gives null.
tagConstellationProgress::CONT_STATE* MissionList(tagConstellationProgress& kRecord, const std::wstring& kKind) {
  if (kKind == L"DUNGEON_MISSION") return &kRecord.kDungeon;
  if (kKind == L"NORMAL_MISSION") return &kRecord.kNormal;
  if (kKind == L"BOSS_MISSION") return &kRecord.kBoss;
  return nullptr;
}

void AddMissionLines(XUI::CXUI_List& kList, const tagConstellationProgress::CONT_STATE& kStates) {
  for (const tagConstellationMissionState& kState : kStates) {
    QdConstellationEnterUIMgr::AddMissionItem(kList, kState.kMission.iTextNo, kState.byState);
  }
}

XUI::CXUI_Wnd* CallMissionWindow() {
  XUI::CXUI_Manager* pkWindows = constellationui::Windows();
  return pkWindows != nullptr ? pkWindows->Call(kMissionWnd, false, std::wstring()) : nullptr;
}

// Opens nothing when there is no world or the map carries the kNoEndWindowGround attribute.
void ActivateEndWindow(IConstellationWorld& kWorld, const wchar_t* pcId) {
  if (!kWorld.HasWorld() || kWorld.IsGroundAttr(kNoEndWindowGround)) return;
  if (XUI::CXUI_Manager* pkWindows = constellationui::Windows()) pkWindows->Activate(pcId, false, std::wstring());
}

}  // namespace

// Every record starts from empty lists and a zero key: a list whose count
// exceeds what the packet holds stays empty, and what follows is still read.
void QdConstellationEnterUIMgr::OnMissionList(Kt::Stream& kPacket) {
  m_kMission = tagConstellationProgress();
  uint8_t byHasBoss = 0;
  kPacket.Pop(byHasBoss);
  PopMissionStates(kPacket, m_kMission.kDungeon);
  PopMissionStates(kPacket, m_kMission.kNormal);
  // The boss list is read only when the flag announces it; reading it regardless would take the
  // bytes of the head that follows.
  if (byHasBoss != 0) PopMissionStates(kPacket, m_kMission.kBoss);
  // A head that was only partly read is put back to its default, so ReqEnterBoss cannot send a mix
  // of old and new fields.
  if (!m_kMission.kHead.ReadFromPacket(kPacket)) m_kMission.kHead = tagConstellationProgress().kHead;
  // One filled list is enough to show the window; with all three empty it is closed.
  if (!m_kMission.kDungeon.empty() || !m_kMission.kNormal.empty() || !m_kMission.kBoss.empty()) {
    RefreshMissionWindow();
  } else if (XUI::CXUI_Manager* pkWindows = constellationui::Windows()) {
    pkWindows->Close(kMissionWnd);
  }
}

// Rebuilds the rows from the record in the order dungeon, normal, boss, then fits the window's
// height to them. It stops quietly when the window or its list is missing.
void QdConstellationEnterUIMgr::RefreshMissionWindow() const {
  XUI::CXUI_Wnd* pkWnd = CallMissionWindow();
  XUI::CXUI_List* pkList = constellationui::ChildList(pkWnd, L"LST_MISSION");
  if (pkList == nullptr) return;
  pkList->ClearList();
  AddMissionLines(*pkList, m_kMission.kDungeon);
  AddMissionLines(*pkList, m_kMission.kNormal);
  AddMissionLines(*pkList, m_kMission.kBoss);
  const XUI::tagListItem* pkFirst = pkList->FirstItem();
  if (pkFirst == nullptr || pkFirst->pWnd == nullptr) return;
  // The first row's height stands for all rows: five rows 20 high give 5 * 20 + 5 = 105. The width
  // is kept.
  pkWnd->SetSize(pkWnd->Width(), pkList->VGetItemCount() * pkFirst->pWnd->Height() + kMissionWndMargin, true);
}

// Static-style helper that needs only the list, a text number and a state. The text is set before
// the mark is looked up, so a row without a mark still shows its mission.
void QdConstellationEnterUIMgr::AddMissionItem(XUI::CXUI_List& kList, int32_t iTextNo, uint8_t byState) {
  XUI::tagListItem* pkItem = kList.AddItem(std::wstring(), 0);
  if (pkItem == nullptr || pkItem->pWnd == nullptr) return;
  pkItem->pWnd->VSetText(TTW(iTextNo));
  XUI::CXUI_Wnd* pkMark = pkItem->pWnd->GetControl(L"FRM_CLEAR");
  if (pkMark == nullptr) return;
  // A state above 2 matches none of these lines and leaves the mark's cell as it was.
  if (byState == 0) pkMark->SetUVIndex(kOpenCell);
  if (byState == 1) pkMark->SetUVIndex(kEndState1Cell);
  if (byState == 2) pkMark->SetUVIndex(kEndState2Cell);
}

// A body that ends early changes nothing; the window is redrawn either way.
void QdConstellationEnterUIMgr::OnMissionState(Kt::Stream& kPacket) {
  std::wstring kKind;
  int32_t iMissionNo = 0;
  uint8_t byState = 0;
  tagConstellationProgress::CONT_STATE* pkList = nullptr;
  // The pointer stays null for a short body and for an unknown kind, which skips the search below.
  if (kPacket.Pop(kKind) && kPacket.Pop(iMissionNo) && kPacket.Pop(byState)) pkList = MissionList(m_kMission, kKind);
  if (pkList != nullptr) {
    for (tagConstellationMissionState& kEntry : *pkList) {
      if (kEntry.kMission.iNo != iMissionNo) continue;
      kEntry.byState = byState;
      ShowMissionNotice(TTW(kEntry.kMission.iTextNo), byState);
      // Only the first entry with this number changes, so one packet gives at most one notice.
      break;
    }
  }
  RefreshMissionWindow();
}

// Only the two end states are announced; state 0 and unknown values return without a message.
void QdConstellationEnterUIMgr::ShowMissionNotice(const std::wstring& kText, uint8_t byState) {
  if (byState != 1 && byState != 2) return;
  const std::wstring kLine =
      L"'" + kText + L"' " + TTW(byState == 1 ? kEndState1Text : kEndState2Text);
  constellationui::Warn(kLine, byState == 1 ? kEndState1Level : kEndState2Level, false);
}

// Judges whether a mission is open by the image cell of its mark, not by the record, so it works
// on what the window currently shows. Rows still on the open cell get the end state 2 notice.
void QdConstellationEnterUIMgr::EndOpenMissions() {
  XUI::CXUI_List* pkList = constellationui::ChildList(CallMissionWindow(), L"LST_MISSION");
  if (pkList == nullptr) return;
  for (XUI::tagListItem* pkItem = pkList->FirstItem(); pkItem != nullptr; pkItem = pkList->NextItem(pkItem)) {
    XUI::CXUI_Wnd* pkMark = constellationui::Child(pkItem->pWnd, L"FRM_CLEAR");
    if (pkMark == nullptr) continue;
    // The check must come before SetUVIndex, which overwrites the cell it reads.
    if (pkMark->UVInfo().Index == kOpenCell) ShowMissionNotice(pkItem->pWnd->Text(), 2);
    pkMark->SetUVIndex(kEndState2Cell);
  }
}

void QdConstellationEnterUIMgr::OnClear() {
  EndOpenMissions();
  ActivateEndWindow(World(), L"FRM_CONSTELLATION_CLEAR");
}

void QdConstellationEnterUIMgr::OnFailed() { ActivateEndWindow(World(), L"FRM_CONSTELLATION_FAILED"); }

// Asks for the mission list only in a world and on a map that passes the kMissionGrounds test.
void QdConstellationEnterUIMgr::ReqMission() const {
  if (!World().HasWorld() || !World().IsGroundAttr(kMissionGrounds)) return;
  constellationui::SendEmpty(PT_C_M_REQ_CONSTELLATION_MISSION);
}

void QdConstellationEnterUIMgr::ReqEnterBoss() const {
  if (!World().HasWorld() || !World().IsGroundAttr(kBossEntryGround)) return;
  Kt::Stream kPacket(PT_C_M_REQ_ENTER_CONSTELLATION_BOSS);
  // The head comes from the last OnMissionList and is default if that packet held no complete one.
  m_kMission.kHead.WriteToPacket(kPacket);
  g_kNetwork.SendPacket(kPacket);
}
