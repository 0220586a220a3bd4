#pragma once
// A slot-machine roulette of item icons: the candidates of the reward's bag
// group cycle fast for 4.9 s, slow down until 9.2 s and stop on the won
// item, which then stays drawn and is published as the window's custom data
// (its packet form). Layout element "FORM_ICON_ROULETTE_WND".
#include <cstdint>
#include <vector>

#include "rules/items/QdBase_Item.h"
#include "xui/base/CXUI_Wnd.h"

class QdFormRouletteWnd : public XUI::CXUI_Wnd {
 public:
  static constexpr float kFastSpinEnd = 4.9f;
  static constexpr float kResultTime = 9.2f;
  // Where a stop puts a started roulette: 0.2 s before its result.
  static constexpr float kStopTime = 9.0f;

  struct SRouletteEntry {
    int32_t iItemNo = 0;
    int32_t iCount = 0;
    XUI::ResourceHandle kIcon = 0;
    XUI::SUVInfo kUV;
    int32_t iDrawIndex = -1;
  };

  XUI::CXUI_Wnd* VCreate() override { return new QdFormRouletteWnd; }
  XUI::CXUI_Wnd* VClone() override;
  bool VDisplay() override;

  // The won item first, then the group's candidates of other looks; false,
  // nothing changed, for group 0, an empty item or an item without icon.
  bool SetRoulette(int32_t iGroupNo, const QdBase_Item& kItem, int32_t iCount);
  void MarkStarted() { m_bStarted = true; }
  bool IsStarted() const { return m_bStarted; }
  // Not started yet: the mission result stops all its bonus roulettes;
  // else the slow-down ends within 0.2 s.
  void Stop();
  void SetElapsed(float fSeconds) { m_fElapsed = fSeconds; }
  float Elapsed() const { return m_fElapsed; }
  bool IsFinished() const { return m_bFinished; }
  void Clear();

  const std::vector<SRouletteEntry>& Entries() const { return m_kEntries; }
  // The entry drawn now; -1 for none.
  int32_t Current() const { return m_iCurrent; }

 private:
  void Advance(float fFrameTime);
  void ShowEntry(int32_t iEntry);
  void ShowResult();

  float m_fElapsed = 0.0f;
  float m_fTick = 0.0f;
  std::vector<SRouletteEntry> m_kEntries;
  bool m_bResultShown = false;
  QdBase_Item m_kItem;
  int32_t m_iCurrent = -1;
  uint32_t m_iIndex = 0;
  bool m_bStarted = false;
  bool m_bFinished = false;
  // The application's time of the last frame, for the frame time.
  float m_fLastFrame = 0.0f;
};
