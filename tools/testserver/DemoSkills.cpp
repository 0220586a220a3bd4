/*
 * Decodes a save of skill sets or a tab change, writes it to the step's log and keeps nothing for
 * later. OnSave goes through the whole body before it replies, so neither the saved answer nor the
 * effect is sent for a malformed body or a repeated set.
 */
#include "tools/testserver/DemoSkills.h"

#include <set>
#include <string>

#include "rules/skills/SSkillSet.h"
#include "tools/testserver/RoadPackets.h"
#include "tools/testserver/RoadReader.h"
#include "tools/testserver/UnitNotices.h"

namespace testserver {
namespace {

constexpr uint8_t kEmptySet = 1;
constexpr uint8_t kFullSet = 2;
// One entry per set number a byte can name.
constexpr uint32_t kMostSets = 256;
constexpr uint16_t kOneTab = 1;

std::string SlotsText(const SSkillSet& set) {
  std::string text;
  for (int i = 0; i < 10; ++i) {
    // A slot is left out only when skill and delay are both zero; skill 0 with delay 5 is still
    // listed.
    if (set.iSkillNo[i] == 0 && set.byDelay[i] == 0) continue;
    text += ", slot " + std::to_string(i) + " skill " + std::to_string(set.iSkillNo[i]) + " (type " +
            std::to_string(set.bySkillType[i]) + ", delay " + std::to_string(set.byDelay[i]) + ")";
  }
  return text;
}

}  // namespace

void DemoSkills::Register(WorldPacketTable& table) {
  table.Add(kSaveSkillSets, &DemoSkills::OnSave);
  table.Add(kStrategyTab, &DemoSkills::OnTab);
}

WorldAnswer DemoSkills::OnSave(WorldStep& step, Kt::Stream& body) {
  uint32_t count = 0;
  // Each set takes at least two bytes, its kind and its number, so a count above half the
  // remaining bytes cannot be met: 9 bytes hold at most 4 sets.
  if (!ReadClientValue(body, count) || count > kMostSets || count > body.RemainSize() / 2) {
    return WorldAnswer::Malformed;
  }
  std::set<uint8_t> seen;
  std::string saved;
  for (uint32_t i = 0; i < count; ++i) {
    uint8_t kind = 0;
    SSkillSet set;
    if (!ReadClientValue(body, kind)) return WorldAnswer::Malformed;
    // An empty set carries its number alone; a full one is read as a whole SSkillSet, which brings
    // its number with it.
    if (kind == kEmptySet) {
      if (!ReadClientValue(body, set.bySetNo)) return WorldAnswer::Malformed;
    } else if (kind != kFullSet || !ReadClientValue(body, set)) {
      return WorldAnswer::Malformed;
    }
    // Empty and full sets share one number space, so set 3 full and then set 3 empty is a repeat
    // and refuses the whole save.
    if (!seen.insert(set.bySetNo).second) {
      step.Log("skill sets refused: set " + std::to_string(set.bySetNo) + " twice");
      return WorldAnswer::Taken;
    }
    saved += (saved.empty() ? "" : "; ") + std::string("set ") + std::to_string(set.bySetNo) +
             (kind == kEmptySet ? " empty" : SlotsText(set));
  }
  if (!AtBodyEnd(body)) return WorldAnswer::Malformed;
  // A count of zero is a valid save and is logged as none.
  step.Log("skill sets saved: " + (saved.empty() ? std::string("none") : saved));
  step.Send(Kt::Stream(kSkillSetsSaved));
  step.Send(MakeEffectAdded(step.character.guid, kBlessing, step.character.guid, 0));
  return WorldAnswer::Taken;
}

WorldAnswer DemoSkills::OnTab(WorldStep& step, Kt::Stream& body) {
  uint16_t tabs = 0;
  int32_t tab = 0;
  if (!ReadClientValue(body, tabs) || tabs != kOneTab || !ReadClientValue(body, tab) || !AtBodyEnd(body)) {
    return WorldAnswer::Malformed;
  }
  step.Log("skill window tab " + std::to_string(tab));
  return WorldAnswer::Taken;
}

}  // namespace testserver
