#pragma once
// The in-game gacha: the item lists of its three types for the player's class
// group, the window "SFRM_INGAME_GACHA", the coin and cash requests and the
// earnings announced to the player and to everyone.
#include <array>
#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "rules/defs/SIGGachaEntry.h"

class QdBase_Item;

namespace Kt {
class Stream;
}
namespace XUI {
class CXUI_Wnd;
}

class QdIGGachaMgr {
 public:
  static constexpr uint8_t kTypeCount = 3;
  static constexpr uint16_t kUseCoinRequest = 17501;
  static constexpr uint16_t kListRequest = 17504;
  static constexpr uint16_t kUseCashRequest = 17508;

  static QdIGGachaMgr& Instance();

  // The coin item of a type, 0 outside types 1 to 3.
  static int32_t CoinItemOf(int32_t iType);
  // 0 for a type without a price.
  static int32_t GetNeedCash(int32_t iType);

  bool CheckEnoughCash(int32_t iType) const;
  int32_t GetCoinCount(int32_t iType) const;
  uint32_t GetNextItemNo(int32_t iType);
  bool SendUseCoin(int32_t iType) const;
  bool SendUseCash(int32_t iType) const;
  static void RequestList();
  void CallUI();
  bool ShowItemList(XUI::CXUI_Wnd* pkWindow, int32_t iType) const;
  void UpdateCoinCount(XUI::CXUI_Wnd* pkWindow) const;
  void UpdateCashEnough(XUI::CXUI_Wnd* pkWindow) const;
  bool ProcessPacket(uint16_t wType, Kt::Stream& kPacket);
  // Also the cash-shop gacha's announcement of its own earnings.
  static void ShowEarnNews(const std::wstring& kName, const QdBase_Item& kItem);

  void SetEntries(std::map<uint8_t, std::list<SIGGachaEntry>> kEntries);
  void RebuildItemLists();
  const std::vector<uint32_t>* ItemList(uint8_t byType) const;
  void ResetIndices() { m_kIndices.fill(0); }

 private:
  QdIGGachaMgr() = default;

  static void OnUseResult(Kt::Stream& kPacket);
  bool OnList(Kt::Stream& kPacket);
  static void OnNews(Kt::Stream& kPacket);
  static void ShowEarnResult(const QdBase_Item& kItem);
  static void NotifyEarn(uint32_t uiItemNo);
  static void ShowEarnNotice(const std::wstring& kText);

  std::map<uint8_t, std::list<SIGGachaEntry>> m_kEntries;
  std::map<uint8_t, std::vector<uint32_t>> m_kItemLists;
  std::array<size_t, kTypeCount> m_kIndices{};
};
