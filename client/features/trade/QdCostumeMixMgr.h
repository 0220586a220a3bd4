#pragma once
// The cash shop's costume mix: five slots of costume items whose grades add
// mix points, the level of the server's mix table those points reach, the
// mix, its roulette and the item taken.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "client/features/trade/QdGachaPages.h"
#include "client/features/trade/QdGachaPreview.h"
#include "client/features/trade/QdGachaRoll.h"
#include "client/features/trade/SCostumeMixSlot.h"
#include "client/features/trade/SGradeCount.h"
#include "client/features/trade/SMixPointLevel.h"

namespace Kt {
class Stream;
}
namespace XUI {
class CXUI_Wnd;
}

class QdCostumeMixMgr {
 public:
  static constexpr int32_t kSlotCount = 5;
  static constexpr uint16_t kMixRequest = 17517;
  static constexpr uint16_t kReloadRequest = 17519;
  static constexpr uint16_t kTakeRequest = 17521;

  static QdCostumeMixMgr& Instance();

  bool ProcessPacket(uint16_t wType, Kt::Stream& kPacket);
  void Reset();

  int32_t GetCurMixPoint() const { return m_iCurMixPoint; }
  bool SetCurMixPoint(int32_t iPoint);
  bool AddMixPoint(int32_t iPoint);
  int32_t GetMinMixPoint() const { return m_iMinMixPoint; }
  int32_t GetMaxMixPoint() const { return m_iMaxMixPoint; }
  std::wstring GetCurrentPointState() const;
  bool GetGradeCount(int32_t iPoint, SGradeCount& kOut) const;
  bool ShowSubUIPreviewRoulletTbl(int32_t iPoint) const;
  int32_t GetRemainReloadCnt() const { return m_kRoll.RemainReloadCnt(); }
  const QdGachaRoll& Roll() const { return m_kRoll; }
  bool DecRemainReloadCnt();

  // The inventory icon's custom data holds the item's position.
  bool InsertSlotForMix(XUI::CXUI_Wnd* pkIcon);
  // The slot is the build index of the icon's parent.
  bool RemoveSlot(XUI::CXUI_Wnd* pkIcon);
  bool IsInSlot(XUI::CXUI_Wnd* pkIcon) const;
  const SCostumeMixSlot& Slot(int32_t iSlot) const { return m_kSlots[static_cast<size_t>(iSlot)]; }
  // The tooltip, at the mouse, of the inventory item where the slot's item
  // was taken from; false for a slot out of range or no item there.
  bool CallSlotItemToolTip(int32_t iSlot) const;
  bool ClearAllSlotUI() const;
  void ClearSlotInfo();

  QdGachaPages& Pages() { return m_kPages; }
  QdGachaPreview& Preview() { return m_kPreview; }

  void ReqMixUpReady() const;
  static void ReqRoulletReload();
  static void ReqGetResultItem();

 private:
  QdCostumeMixMgr() = default;

  void OnGachaData(Kt::Stream& kPacket);
  void OnMixAnswer(Kt::Stream& kPacket);
  void OnRoulette(Kt::Stream& kPacket);
  void OnReceived(Kt::Stream& kPacket);
  static void OnEarnBroadcast(Kt::Stream& kPacket);
  void DrawMainTexts() const;
  bool BuildLevelTable() const;
  bool DrawSlot(int32_t iSlot) const;
  void EmptySlots();
  int32_t GradePoint(int32_t iGrade) const;
  static XUI::CXUI_Wnd* MixWindow();
  static void MessageBox(int32_t iText);

  static SGachaPagesLook PagesLook();

  QdGachaPages m_kPages{PagesLook()};
  QdGachaPreview m_kPreview;
  std::map<int32_t, SMixPointLevel> m_kLevels;
  std::map<int32_t, int32_t> m_kGradePoints;
  int32_t m_iMinMixPoint = 0;
  int32_t m_iMaxMixPoint = 0;
  int32_t m_iCurMixPoint = 0;
  std::array<SCostumeMixSlot, kSlotCount> m_kSlots{};
  QdGachaRoll m_kRoll;
};
