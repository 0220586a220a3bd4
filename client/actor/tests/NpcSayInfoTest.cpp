/*
 * Tests how QdNpcSayInfo sorts an NPC's lines by type, picks one that suits the player and steps
 * through pause, choice and display of idle lines on a timer. ScriptedDraws and SayPlayer replace
 * the random source and the local player for as long as they are in scope. Tests without a
 * SayPlayer run unfiltered, so they see the picking and the timing alone.
 */
#include "client/actor/QdNpcSayInfo.h"

#include <gtest/gtest.h>

#include "base/util/Random.h"
#include "client/actor/ActorServices.h"
#include "rules/quest/QdMyQuest.h"
#include "rules/units/tests/FakeUnit.h"

namespace {

// The two times differ on purpose: a timer of 2 shows that a line has just started, and 3 that the
// pause after it has begun.
tagSayItem SayLine(int32_t type, const std::string& action) {
  tagSayItem line;
  line.iType = type;
  line.kAction = action;
  line.fUpTime = 2.0f;
  line.fDelay = 3.0f;
  return line;
}

// The random draws a test scripts, in order.
class ScriptedDraws : public Kt::RandomSource {
 public:
  explicit ScriptedDraws(std::vector<uint32_t> draws) : m_kDraws(std::move(draws)) {
    // Takes over as the random source and remembers the one before. Nested instances must
    // therefore end in reverse order, or the wrong source is put back.
    m_pkPrevious = Kt::InstallRandomSource(this);
  }
  ~ScriptedDraws() override { Kt::InstallRandomSource(m_pkPrevious); }
  uint32_t Next() override {
    // The script starts over at its end, so {0} yields 0 without end. It must not be empty, as the
    // remainder by a size of zero is undefined.
    const uint32_t draw = m_kDraws[m_iNext % m_kDraws.size()];
    ++m_iNext;
    return draw;
  }

 private:
  std::vector<uint32_t> m_kDraws;
  size_t m_iNext = 0;
  Kt::RandomSource* m_pkPrevious = nullptr;
};

// The local player for the line filter, with a level and completed quests.
class SayPlayer : public FakeUnit {
 public:
  SayPlayer() {
    ActorServices::Get().playerUnit = [this] { return this; };
    // Ability 1 is the level the filter compares with, so a minimum of 21 or a maximum of 19 rules
    // a line out.
    CAbilObject::SetAbil(1, 20);
  }
  // The callback holds this object's address and must not outlive it.
  ~SayPlayer() override { ActorServices::Get().playerUnit = nullptr; }
  const QdMyQuest* GetMyQuest() const override { return &quests; }

  QdMyQuest quests;
};

std::string CurrentAction(const QdNpcSayInfo& say) {
  tagSayItem line;
  return say.GetCurrentLine(line) ? line.kAction : "none";
}

TEST(QdNpcSayInfo, SortsLinesByType) {
  QdNpcSayInfo say;
  EXPECT_EQ(say.GetState(), QdNpcSayInfo::STATE_PAUSE);
  EXPECT_GE(say.GetTimer(), 1.0f);
  EXPECT_LT(say.GetTimer(), 6.0f);
  EXPECT_TRUE(say.AddSayItem(SayLine(tagSayItem::TALK, "t")));
  EXPECT_TRUE(say.AddSayItem(SayLine(tagSayItem::WARNING, "w")));
  tagSayItem dialog = SayLine(tagSayItem::TEXT_DIALOGS, "d");
  dialog.iTextNo = 44;
  EXPECT_TRUE(say.AddSayItem(dialog));
  // Dialogs are not collected like the other types: the second number replaces the first, so 45
  // remains.
  dialog.iTextNo = 45;
  EXPECT_TRUE(say.AddSayItem(dialog));
  // A type that is not known is refused, and the caller learns it from the result.
  EXPECT_FALSE(say.AddSayItem(SayLine(9, "x")));
  EXPECT_EQ(say.GetTextDialogNo(), 45);
  EXPECT_EQ(say.GetTalkLineCount(), 1);
  EXPECT_EQ(say.GetWarningLineCount(), 1);
  EXPECT_EQ(say.PickClickLine(), 0);
  say.Clear();
  EXPECT_EQ(say.GetTalkLineCount(), 0);
  EXPECT_EQ(say.GetTextDialogNo(), 0);
}

// With a single candidate the previous line may come again, since otherwise the NPC would fall
// silent. As soon as there are more, the one just said is left out of the choice.
TEST(QdNpcSayInfo, OneFittingLineRepeatsTwoNeverDo) {
  QdNpcSayInfo say;
  say.AddSayItem(SayLine(tagSayItem::CLICK, "only"));
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(say.PickClickLine(), QdNpcSayInfo::STATE_STARTED);
    EXPECT_EQ(CurrentAction(say), "only");
  }
  say.AddSayItem(SayLine(tagSayItem::TALK, "a"));
  say.AddSayItem(SayLine(tagSayItem::TALK, "b"));
  say.AddSayItem(SayLine(tagSayItem::TALK, "c"));
  // The draws choose index 0 again and again: the previous line is avoided.
  ScriptedDraws draws({0});
  std::string previous = "none";
  for (int i = 0; i < 6; ++i) {
    ASSERT_EQ(say.PickTalkLine(), QdNpcSayInfo::STATE_STARTED);
    const std::string now = CurrentAction(say);
    EXPECT_NE(now, previous);
    previous = now;
  }
  // Picking a line loads its fUpTime into the timer.
  EXPECT_EQ(say.GetTimer(), 2.0f);
}

TEST(QdNpcSayInfo, LinesForThePlayersLevelAndQuests) {
  SayPlayer player;
  player.quests.AddEndQuest(500, L"test");
  std::vector<tagSayItem> lines(6, SayLine(tagSayItem::IDLE, ""));
  lines[0].kAction = "plain";
  lines[1].kAction = "too_high";
  lines[1].iMinLevel = 21;
  lines[2].kAction = "too_low";
  lines[2].iMaxLevel = 19;
  lines[3].kAction = "after_500";
  // One completed quest from the list is enough: the player has done 500 but not 499, and the line
  // stays.
  lines[3].kCompleteQuests = {499, 500};
  lines[4].kAction = "before_500";
  lines[4].kNotCompleteQuests = {500};
  lines[5].kAction = "needs_600";
  lines[5].kCompleteQuests = {600};
  QdNpcSayInfo::FilterForPlayer(lines);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].kAction, "plain");
  EXPECT_EQ(lines[1].kAction, "after_500");

  QdNpcSayInfo say;
  tagSayItem talk = SayLine(tagSayItem::TALK, "high");
  talk.iMinLevel = 30;
  say.AddSayItem(talk);
  // The count covers only lines that fit the player, so a line for level 30 counts as none at
  // level 20, and picking then returns 0.
  EXPECT_EQ(say.GetTalkLineCount(), 0);
  EXPECT_EQ(say.PickTalkLine(), 0);
}

TEST(QdNpcSayInfo, WithoutAPlayerEveryLineFits) {
  std::vector<tagSayItem> lines(1, SayLine(tagSayItem::IDLE, "high"));
  lines[0].iMinLevel = 99;
  QdNpcSayInfo::FilterForPlayer(lines);
  EXPECT_EQ(lines.size(), 1u);
}

// Follows one idle round. A pause of 0.5 is used up by a step of 1.0, the next call chooses and
// starts a line, and the one after reports it as showing. After 2.1 seconds the up time of 2 is
// over and the pause begins.
TEST(QdNpcSayInfo, IdlePhases) {
  QdNpcSayInfo say;
  say.AddSayItem(SayLine(tagSayItem::CLICK, "c"));
  say.SetTimer(4.0f);
  EXPECT_EQ(say.UpdateIdle(0.0f, 1.0f), 0);  // no idle lines: nothing moves
  EXPECT_EQ(say.GetTimer(), 4.0f);

  say.AddSayItem(SayLine(tagSayItem::IDLE, "i"));
  say.SetTimer(0.5f);
  EXPECT_EQ(say.UpdateIdle(0.0f, 1.0f), 0);  // the pause ends
  EXPECT_EQ(say.GetState(), QdNpcSayInfo::STATE_CHOOSE);
  EXPECT_EQ(say.UpdateIdle(0.0f, 0.1f), QdNpcSayInfo::STATE_STARTED);
  EXPECT_EQ(say.GetTimer(), 2.0f);
  EXPECT_EQ(say.UpdateIdle(0.0f, 0.1f), QdNpcSayInfo::STATE_SHOWING);
  // SHOWING is reported once; later calls return 0 while the line is still up.
  EXPECT_EQ(say.UpdateIdle(0.0f, 1.0f), 0);
  EXPECT_EQ(say.UpdateIdle(0.0f, 1.0f), QdNpcSayInfo::STATE_PAUSE);
  EXPECT_EQ(say.GetTimer(), 3.0f);  // the line's delay
}

TEST(QdNpcSayInfo, NoFittingIdleLinePausesLong) {
  SayPlayer player;
  QdNpcSayInfo say;
  tagSayItem idle = SayLine(tagSayItem::IDLE, "i");
  idle.iMinLevel = 99;
  say.AddSayItem(idle);
  // A timer already below zero ends the pause on the first call, even though no time passes; the
  // second call then tries to choose.
  say.SetTimer(-1.0f);
  say.UpdateIdle(0.0f, 0.0f);
  EXPECT_EQ(say.UpdateIdle(0.0f, 0.0f), QdNpcSayInfo::STATE_PAUSE);
  // The long pause keeps the filter from running again on every update while nothing fits.
  EXPECT_EQ(say.GetTimer(), 5000.0f);
}

TEST(QdNpcSayInfo, TheCurrentLineSurvivesLinesAddedLater) {
  QdNpcSayInfo say;
  say.AddSayItem(SayLine(tagSayItem::WARNING, "first"));
  ASSERT_EQ(say.PickWarningLine(), QdNpcSayInfo::STATE_STARTED);
  // A hundred additions make a growing vector move its elements, so a pointer or reference to the
  // current line inside it would be left dangling.
  for (int i = 0; i < 100; ++i) say.AddSayItem(SayLine(tagSayItem::WARNING, "more"));
  EXPECT_EQ(CurrentAction(say), "first");
}

}  // namespace
