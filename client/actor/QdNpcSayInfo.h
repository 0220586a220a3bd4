#pragma once
// What an NPC has to say: its lines sorted by when they are said, the
// choice of a line that suits the local player (level and quests) without
// saying the same twice in a row, and the timing of the idle lines.
#include <cstdint>
#include <vector>

#include "client/world/objects/tagSayItem.h"

class QdNpcSayInfo {
 public:
  enum EState : int32_t { STATE_CHOOSE = 0, STATE_SHOWING = 1, STATE_STARTED = 2, STATE_PAUSE = 3 };
  // UpdateIdle and the picks answer the state a line entered, or 0.
  static constexpr int32_t kNothingToShow = 0;

  QdNpcSayInfo() { Clear(); }

  // No lines, no current line, a pause of 1 to 6 seconds before the first.
  void Clear();
  // Types 1 to 4 keep a copy of the line; type 5 keeps its text dialog
  // number. False, nothing kept, for any other type.
  bool AddSayItem(const tagSayItem& item);

  int32_t GetState() const { return m_iState; }
  float GetTimer() const { return m_fTimer; }
  void SetTimer(float seconds) { m_fTimer = seconds; }
  int32_t GetTextDialogNo() const { return m_iTextDialogNo; }
  bool GetCurrentLine(tagSayItem& out) const;

  // Removes the lines that do not suit the local player; without one every
  // line suits.
  static void FilterForPlayer(std::vector<tagSayItem>& lines);
  // A suitable line at random, never the previous one while another suits;
  // out is its index in the lines. False when none suits.
  static bool PickLine(const std::vector<tagSayItem>& lines, const tagSayItem* previous, size_t& out);

  int32_t PickClickLine() { return PickInto(CLICK_LINES); }
  int32_t PickTalkLine() { return PickInto(TALK_LINES); }
  int32_t PickWarningLine() { return PickInto(WARNING_LINES); }
  int32_t GetTalkLineCount() const { return FittingCount(m_kTalkLines); }
  int32_t GetWarningLineCount() const { return FittingCount(m_kWarningLines); }

  // One frame of the idle lines; 2 when a line starts showing.
  int32_t UpdateIdle(float accumTime, float frameTime);

 private:
  enum ELines : int32_t { IDLE_LINES = 0, CLICK_LINES = 1, TALK_LINES = 2, WARNING_LINES = 3, NO_LINE = -1 };

  const std::vector<tagSayItem>& Lines(int32_t kind) const;
  // The current line, or null; kept as (lines, index) since the vectors
  // may move their lines.
  const tagSayItem* CurrentLine() const;
  int32_t PickInto(int32_t kind);
  static int32_t FittingCount(const std::vector<tagSayItem>& lines);

  float m_fTimer = 0.0f;
  int32_t m_iState = STATE_PAUSE;
  int32_t m_iTextDialogNo = 0;
  std::vector<tagSayItem> m_kIdleLines;
  std::vector<tagSayItem> m_kClickLines;
  std::vector<tagSayItem> m_kTalkLines;
  std::vector<tagSayItem> m_kWarningLines;
  int32_t m_iCurrentKind = NO_LINE;
  size_t m_iCurrentIndex = 0;
};
