/*
 * Asks the server for the achievement ranking and paints the answer into the open book window.
 * RequestRanking sends a packet built from just a request number; ShowRanking takes the answer,
 * has ReadRanking turn it into a map keyed by character GUID, and lets FillSlot write each line
 * into the controls of a slot. No ranking is kept between calls, so an answer that finds the page
 * closed is dropped.
 */
#include "client/features/book/QdBookRankPage.h"

#include <string>

#include "base/text/Stream.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdClientNetwork.h"
#include "client/script/InterfaceText.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

constexpr uint16_t kRankingRequest = 16305;
constexpr uint32_t kMaxRankLines = 0x7FFFFFFF;
constexpr int32_t kLastShownRank = 100;
constexpr int32_t kRankBeyondShownText = 2604;
// The controls of categories 1 to 5, in order.
constexpr const wchar_t* kCategoryControls[] = {L"SFRM_GROW", L"SFRM_ITEM", L"SFRM_QUEST", L"SFRM_WORLD",
                                                L"SFRM_MISSION"};

void SetRankText(XUI::CXUI_Wnd* pkParent, const wchar_t* pwcID, const std::wstring& kText) {
  if (XUI::CXUI_Wnd* pkControl = pkParent->GetControl(pwcID)) pkControl->VSetText(kText);
}

}  // namespace

bool QdBookRankPage::ReadLine(Kt::Stream& kPacket, Kt::GUID& kGuid, SBookRankInfo& kLine) {
  uint32_t uiCounts = 0;
  if (!kPacket.Pop(kGuid) || !kPacket.Pop(kLine.kName) || !kPacket.Pop(kLine.iRank) || !kPacket.Pop(kLine.iPoints) ||
      !kPacket.PopCount(uiCounts, 2 * sizeof(int32_t))) {
    return false;
  }
  for (uint32_t i = 0; i < uiCounts; ++i) {
    int32_t iCategory = 0;
    int32_t iCount = 0;
    if (!kPacket.Pop(iCategory) || !kPacket.Pop(iCount)) return false;
    // A category sent twice keeps its last count. Numbers outside 1 to 5 are stored too, though
    // FillSlot shows none of them.
    kLine.kCategoryCounts[iCategory] = iCount;
  }
  return true;
}

QdBookRankPage::CONT_RANK QdBookRankPage::ReadRanking(Kt::Stream& kPacket) {
  CONT_RANK kLines;
  uint32_t uiCount = 0;
  if (!kPacket.Pop(uiCount)) return kLines;
  for (uint32_t i = 0; i < uiCount && i < kMaxRankLines; ++i) {
    Kt::GUID kGuid;
    SBookRankInfo kLine;
    if (!ReadLine(kPacket, kGuid, kLine)) break;
    // kLine enters the map only after a full read, so a line cut short leaves no half-filled
    // entry. A GUID sent twice keeps its later line.
    kLines[kGuid] = kLine;
  }
  return kLines;
}

void QdBookRankPage::FillSlot(XUI::CXUI_Wnd* pkSlot, const SBookRankInfo& kLine) {
  if (pkSlot == nullptr) return;
  // Rank 100 is still shown as a number; 101 and beyond show text 2604 instead.
  pkSlot->VSetText(kLine.iRank <= kLastShownRank ? std::to_wstring(kLine.iRank) : TTW(kRankBeyondShownText));
  SetRankText(pkSlot, L"SFRM_NAME", kLine.kName);
  SetRankText(pkSlot, L"SFRM_ACHIEVE_POINT", std::to_wstring(kLine.iPoints));
  for (int32_t iCategory = 1; iCategory <= 5; ++iCategory) {
    const auto kFound = kLine.kCategoryCounts.find(iCategory);
    const int32_t iCount = kFound != kLine.kCategoryCounts.end() ? kFound->second : 0;
    // Categories count from 1 and the array from 0: category 1 goes to SFRM_GROW, category 5 to
    // SFRM_MISSION.
    SetRankText(pkSlot, kCategoryControls[iCategory - 1], std::to_wstring(iCount));
  }
}

void QdBookRankPage::ShowRanking(Kt::Stream& kPacket) {
  const CONT_RANK kLines = ReadRanking(kPacket);
  XUI::CXUI_Wnd* pkBook = XUI::CXUI_Manager::Instance().FindActive(L"FRM_BOOK5");
  if (pkBook == nullptr || pkBook->GetControl(L"CBTN_TAB5") == nullptr) return;
  XUI::CXUI_Wnd* pkPage = pkBook->GetControl(L"FRM_PAGE5");
  if (pkPage == nullptr || pkPage->GetControl(L"BLD_RANK") == nullptr) return;
  for (const auto& kEntry : kLines) {
    if (QdPilotMan::Get().IsMyPlayer(kEntry.first)) FillSlot(pkPage->GetControl(L"SFRM_MY_RANK"), kEntry.second);
    // Rank 0 names no slot.
    if (kEntry.second.iRank >= 1) {
      // Slot names count from 0, so rank 1 fills SFRM_RANK0. The player's own line fills this slot
      // as well as SFRM_MY_RANK.
      FillSlot(pkPage->GetControl(L"SFRM_RANK" + std::to_wstring(kEntry.second.iRank - 1)), kEntry.second);
    }
  }
}

void QdBookRankPage::RequestRanking() { g_kNetwork.SendPacket(Kt::Stream(kRankingRequest)); }
