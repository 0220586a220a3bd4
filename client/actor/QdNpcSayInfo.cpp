/*
 * Sorts an NPC's lines into lists by kind, narrows each choice to the lines that suit the local
 * player and times the idle ones. Every pick passes through FittingLines, and the chosen line is
 * remembered as a kind and an index shared by all kinds. The idle cycle runs CHOOSE, STARTED,
 * SHOWING, PAUSE and back, driven by one call of UpdateIdle per frame. A click, talk or warning
 * pick writes the same state and timer, so it takes the place of the idle line being shown.
 */
#include "client/actor/QdNpcSayInfo.h"

#include "base/util/Random.h"
#include "client/actor/ActorServices.h"
#include "rules/quest/QdMyQuest.h"
#include "rules/units/CUnit.h"

namespace {

constexpr float kNoLinePause = 5000.0f;

// One ended quest is enough. Without quest data none counts as ended, so a line that needs a
// completed quest is refused and one that excludes completed quests is allowed.
bool AnyQuestEnded(const QdMyQuest* quests, const std::vector<int32_t>& numbers) {
  if (quests == nullptr) return false;
  for (int32_t number : numbers) {
    if (quests->IsEndQuest(number)) return true;
  }
  return false;
}

// Whether the player's level and quests allow the line.
bool SuitsPlayer(const tagSayItem& line, const CUnit& player) {
  const int32_t level = player.GetAbil(1);
  // A bound of 0 means no bound, and both bounds are inclusive: 10 and 20 admit levels 10 to 20.
  if (line.iMinLevel != 0 && level < line.iMinLevel) return false;
  if (line.iMaxLevel != 0 && level > line.iMaxLevel) return false;
  const QdMyQuest* quests = player.GetMyQuest();
  if (!line.kCompleteQuests.empty() && !AnyQuestEnded(quests, line.kCompleteQuests)) return false;
  if (!line.kNotCompleteQuests.empty() && AnyQuestEnded(quests, line.kNotCompleteQuests)) return false;
  return true;
}

// The indices of the lines that suit the local player, in order.
std::vector<size_t> FittingLines(const std::vector<tagSayItem>& lines) {
  const CUnit* player = ActorServices::PlayerUnit();
  std::vector<size_t> fitting;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (player == nullptr || SuitsPlayer(lines[i], *player)) fitting.push_back(i);
  }
  return fitting;
}

}  // namespace

void QdNpcSayInfo::Clear() {
  m_kIdleLines.clear();
  m_kClickLines.clear();
  m_kTalkLines.clear();
  m_kWarningLines.clear();
  m_iTextDialogNo = 0;
  // The index can keep its old value, because CurrentLine tests the kind before it uses the index.
  m_iCurrentKind = NO_LINE;
  m_iState = STATE_PAUSE;
  m_fTimer = Kt::RandomFloat() * 5.0f + 1.0f;
}

bool QdNpcSayInfo::AddSayItem(const tagSayItem& item) {
  switch (item.iType) {
    case tagSayItem::IDLE:
      m_kIdleLines.push_back(item);
      return true;
    case tagSayItem::CLICK:
      m_kClickLines.push_back(item);
      return true;
    case tagSayItem::TALK:
      m_kTalkLines.push_back(item);
      return true;
    case tagSayItem::WARNING:
      m_kWarningLines.push_back(item);
      return true;
    case tagSayItem::TEXT_DIALOGS:
      m_iTextDialogNo = item.iTextNo;
      return true;
    default:
      return false;
  }
}

bool QdNpcSayInfo::GetCurrentLine(tagSayItem& out) const {
  const tagSayItem* line = CurrentLine();
  if (line == nullptr) return false;
  out = *line;
  return true;
}

void QdNpcSayInfo::FilterForPlayer(std::vector<tagSayItem>& lines) {
  std::vector<tagSayItem> kept;
  // The indices ascend, so the kept lines stay in their order.
  for (size_t index : FittingLines(lines)) kept.push_back(lines[index]);
  lines.swap(kept);
}

bool QdNpcSayInfo::PickLine(const std::vector<tagSayItem>& lines, const tagSayItem* previous, size_t& out) {
  const std::vector<size_t> fitting = FittingLines(lines);
  if (fitting.empty()) return false;
  size_t pick = 0;
  if (fitting.size() >= 2) {
    pick = static_cast<size_t>(Kt::RandomBelow(static_cast<int32_t>(fitting.size())));
    if (previous != nullptr && lines[fitting[pick]] == *previous) {
      pick = lines[fitting[0]] == *previous ? fitting.size() - 1 : 0;
    }
  }
  out = fitting[pick];
  return true;
}

int32_t QdNpcSayInfo::UpdateIdle(float, float frameTime) {
  if (m_kIdleLines.empty()) return kNothingToShow;
  m_fTimer -= frameTime;
  switch (m_iState) {
    case STATE_CHOOSE: {
      size_t index = 0;
      if (PickLine(m_kIdleLines, CurrentLine(), index)) {
        m_iCurrentKind = IDLE_LINES;
        m_iCurrentIndex = index;
        m_fTimer = m_kIdleLines[index].fUpTime;
        m_iState = STATE_STARTED;
        return STATE_STARTED;
      }
      m_iCurrentKind = NO_LINE;
      m_fTimer = kNoLinePause;
      m_iState = STATE_PAUSE;
      return STATE_PAUSE;
    }
    case STATE_STARTED:
      // STARTED lasts a single call, so the caller sees the new line reported once before it
      // counts as showing.
      m_iState = STATE_SHOWING;
      return STATE_SHOWING;
    case STATE_SHOWING:
      if (m_fTimer >= 0.0f) return kNothingToShow;
      // The pause is the shown line's own delay: an up time of 3 and a delay of 10 show it for
      // about 3 seconds and then wait 10. With no current line the timer stays negative and the
      // pause ends on the next call.
      if (const tagSayItem* line = CurrentLine()) m_fTimer = line->fDelay;
      m_iState = STATE_PAUSE;
      return STATE_PAUSE;
    case STATE_PAUSE:
      if (m_fTimer < 0.0f) {
        m_fTimer = 0.0f;
        // The choice itself waits for the next call.
        m_iState = STATE_CHOOSE;
      }
      return kNothingToShow;
    default:
      return kNothingToShow;
  }
}

const std::vector<tagSayItem>& QdNpcSayInfo::Lines(int32_t kind) const {
  // The order must match the values 0 to 3 of ELines, which index this table.
  const std::vector<tagSayItem>* const lines[] = {&m_kIdleLines, &m_kClickLines, &m_kTalkLines, &m_kWarningLines};
  return kind >= IDLE_LINES && kind <= WARNING_LINES ? *lines[kind] : m_kIdleLines;
}

const tagSayItem* QdNpcSayInfo::CurrentLine() const {
  if (m_iCurrentKind == NO_LINE) return nullptr;
  const std::vector<tagSayItem>& lines = Lines(m_iCurrentKind);
  // The pointer holds only until the list changes, so callers use it at once.
  return m_iCurrentIndex < lines.size() ? &lines[m_iCurrentIndex] : nullptr;
}

int32_t QdNpcSayInfo::PickInto(int32_t kind) {
  size_t index = 0;
  // A failed pick leaves the current line, state and timer as they were.
  if (!PickLine(Lines(kind), CurrentLine(), index)) return kNothingToShow;
  m_iCurrentKind = kind;
  m_iCurrentIndex = index;
  m_fTimer = Lines(kind)[index].fUpTime;
  m_iState = STATE_STARTED;
  return STATE_STARTED;
}

int32_t QdNpcSayInfo::FittingCount(const std::vector<tagSayItem>& lines) {
  return static_cast<int32_t>(FittingLines(lines).size());
}
