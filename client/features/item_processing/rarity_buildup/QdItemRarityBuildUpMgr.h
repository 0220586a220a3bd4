#pragma once
// The rarity build-up: the levels of an item's rarity option lines raised.
// The item taken from the bags, its lines shown with their next levels,
// the ticked lines checked against the materials, six seconds of waiting,
// then one request per ticked line, each after the answer to the one
// before, and the raised amounts on show for the window's display time.
// A program-wide object (Kt::TSingleton).
#include <cstdint>
#include <map>
#include <queue>
#include <string>

#include "rules/items/QdBase_Item.h"
#include "rules/items/SItemPos.h"

namespace Kt {
class Stream;
}
namespace XUI {
class CXUI_Wnd;
}

class QdItemRarityBuildUpMgr {
 public:
  static constexpr uint16_t kRequest = 17765;
  static constexpr int32_t kDropKind = 170;
  static constexpr int32_t kMaterialUseType = 106;
  static constexpr uint8_t kMaterialBag = 4;
  static constexpr int kLines = 4;
  static constexpr float kWaitSeconds = 6.0f;
  enum EState : int32_t { kIdle = 0, kStarted = 1, kSending = 2, kShowing = 3 };

  QdItemRarityBuildUpMgr() { Clear(); }
  virtual ~QdItemRarityBuildUpMgr() = default;

  void OnDropItem(int32_t iKind, const SItemPos& kPos);
  bool SetSrcItem(const SItemPos& kPos);
  void DisplayLine(int iLine);
  // The clicked check button is about to toggle; false for another window.
  bool CheckUI(XUI::CXUI_Wnd* pkClicked);
  bool Check();
  bool Start();
  // In the started state only; true when idle.
  bool Cancel();
  void Tick();
  void RecvResult(Kt::Stream& kPacket);
  void Clear();

  int32_t State() const { return m_iState; }
  int32_t CurrentLine() const { return m_iCurrentLine; }
  const QdBase_Item& GetTargetItem() const { return m_kTargetItem; }
  const SItemPos& GetTargetPos() const { return m_kTargetPos; }
  const std::map<int32_t, std::wstring>& RaisedTexts() const { return m_kRaisedTexts; }

 private:
  // 0 when taken, -1 refused unsaid, else the refusal's text.
  int32_t TakeItem(const SItemPos& kPos, QdBase_Item& kItem) const;
  int CountTicked() const;
  bool SendNext();
  void StoreRaisedText(int32_t iLine, int32_t iNewLevel);
  void FinishRequests();
  void DisplayLines();

  SItemPos m_kMaterialPos;
  SItemPos m_kTargetPos;
  int32_t m_iState = kIdle;
  QdBase_Item m_kTargetItem{QdBase_Item::Cleared{}};
  float m_fDisplayStart = 0.0f;
  float m_fDisplayTime = 0.0f;
  float m_fStartTime = 0.0f;
  int32_t m_iCurrentLine = -1;
  std::queue<int32_t> m_kLineQueue;
  std::map<int32_t, std::wstring> m_kRaisedTexts;
  std::map<SItemPos, uint16_t> m_kMaterialCounts;
};
