/*
 * Supplies job-skill data to the rules under test and keeps what they send back. A test fills the
 * public maps and numbers of the record, hands the player to a rule, and then reads the player's
 * warnings and sent lists. The rule reaches the record through GetJobSkillRecord, so changes a
 * test makes between two calls are seen at once.
 */
#pragma once
// A job-skill record filled by hand, and a player unit that holds one and
// keeps what it is sent, for the job-skill rule tests.
#include <map>
#include <utility>
#include <vector>

#include "base/text/Stream.h"
#include "rules/units/IJobSkillRecord.h"
#include "rules/units/QdControlUnit.h"

class FakeJobSkillRecord : public IJobSkillRecord {
 public:
  // An entry with expertness 0 still counts as having the skill; GetExpertness alone cannot tell
  // that from a missing one.
  bool HasSkill(int32_t jobSkillNo) const override { return expertness.count(jobSkillNo) != 0; }
  int32_t GetExpertness(int32_t jobSkillNo) const override {
    const auto found = expertness.find(jobSkillNo);
    return found == expertness.end() ? 0 : found->second;
  }
  int32_t GetFatigueUsed() const override { return fatigueUsed; }
  int32_t GetFatigueCapacity() const override { return fatigueCapacity; }
  bool GetSubSkillRate(int32_t subSkillNo, int32_t mainExpertness, int32_t& rate) const override {
    // Both numbers must match exactly: a rate stored for expertness 100 is not found for 101, and
    // rate then stays untouched.
    const auto found = subSkillRates.find({subSkillNo, mainExpertness});
    if (found == subSkillRates.end()) return false;
    rate = found->second;
    return true;
  }

  std::map<int32_t, int32_t> expertness;
  int32_t fatigueUsed = 0;
  int32_t fatigueCapacity = 0;
  // (sub skill, main skill's expertness) to the chance in parts of 10000.
  std::map<std::pair<int32_t, int32_t>, int32_t> subSkillRates;
};

class JobSkillPlayer : public QdControlUnit {
 public:
  EUnitType UnitType() const override { return UT_PLAYER; }
  bool ChangeClassLevel(const tagTypeValue&) override { return false; }
  bool SetLevelLimit(int16_t) override { return false; }
  const IJobSkillRecord* GetJobSkillRecord() const override { return &record; }
  void SendWarnMessage(int32_t textNo, uint8_t value) override { warnings.emplace_back(textNo, value); }
  void Send(const Kt::Stream& stream, uint32_t flags) override { sent.emplace_back(stream, flags); }
  // Writes the class as base value 2 directly, because ChangeClassLevel refuses every change here.
  void SetClass(int32_t classNo) { SetBaseValue(2, classNo); }

  FakeJobSkillRecord record;
  std::vector<std::pair<int32_t, uint8_t>> warnings;
  std::vector<std::pair<Kt::Stream, uint32_t>> sent;
};
