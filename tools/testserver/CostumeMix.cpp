/*
 * Mixes several costumes into one drawn costume in two steps. OnMix turns the costumes at the
 * asked positions into points and the points into roulette cells, then notes the positions and the
 * drawn item in m_kMixed without touching the bags. OnTake uses that note up, puts the drawn item
 * into the first position and empties the others. PushTables and PushParts write the rules, grades
 * and parts from the same constants the mix works with, so what is told and what is played stay in
 * step.
 */
#include "tools/testserver/CostumeMix.h"

#include <algorithm>
#include <string>
#include <utility>

#include "rules/items/GambleRecords.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdItemChangeEvent.h"
#include "tools/testserver/ItemChanges.h"
#include "tools/testserver/RoadPackets.h"
#include "tools/testserver/RoadReader.h"

namespace testserver {

namespace {

constexpr int32_t kGroupWeight = 10;
constexpr int32_t kPointsPerGrade = 10;
constexpr int32_t kNoReloads = 0;
constexpr uint32_t kPositionBytes = 2;

// One group of a rule: the roulette part, three bytes of padding, its weight.
void PushGroup(Kt::Stream& list, uint8_t part) {
  list.Push(part);
  for (int i = 0; i < 3; ++i) list.Push(uint8_t{0});
  list.Push(kGroupWeight);
}

// groups has to be 1 or 2: it is sent as the count, while at least one and at most two groups are
// written, so another number would not match what follows.
void PushRule(Kt::Stream& list, int32_t points, uint32_t groups) {
  list.Push(points);  // the rule's number: the points it needs
  list.Push(points);
  list.Push(groups);
  PushGroup(list, CostumeMix::kNormalPart);
  if (groups > 1) PushGroup(list, CostumeMix::kAdvancedPart);
}

// 0 for an item that is no costume.
int32_t GradeOf(int32_t itemNo) {
  // The grade sets the points a costume brings, and 0 doubles as the mark for an item the mix
  // turns down. No item here has grade 4.
  switch (itemNo) {
    case CostumeMix::kNormalCostume: return 1;
    case CostumeMix::kAdvancedCostume: return 2;
    case CostumeMix::kSpecialCostume: return 3;
    case CostumeMix::kLegendCostume: return 5;
    default: return 0;
  }
}

int32_t CostumeOfPart(uint8_t part) {
  switch (part) {
    case CostumeMix::kNormalPart: return CostumeMix::kNormalCostume;
    case CostumeMix::kAdvancedPart: return CostumeMix::kAdvancedCostume;
    default: return CostumeMix::kSpecialCostume;
  }
}

// The parts of the level's cells, the best last; none under the first level.
std::vector<uint8_t> CellsFor(int32_t points) {
  // Tested ahead of the first level so that points reaching both get two cells. OnMix draws the
  // last cell, so the order inside the list decides the prize.
  if (points >= CostumeMix::kSecondLevel) return {CostumeMix::kNormalPart, CostumeMix::kAdvancedPart};
  if (points >= CostumeMix::kFirstLevel) return {CostumeMix::kNormalPart};
  return {};
}

tagGambleItem GambleItemOf(int32_t itemNo) {
  tagGambleItem item;
  item.iItemNo = itemNo;
  item.sCount = 1;
  item.iWeight = kGroupWeight;
  item.byGrade = static_cast<uint8_t>(GradeOf(itemNo));
  return item;
}

Kt::Stream MixResult(uint16_t type, int32_t result) {
  Kt::Stream packet(type);
  packet.Push(result);
  return packet;
}

std::string PositionsText(const std::vector<SItemPos>& positions) {
  std::string text;
  for (const SItemPos& pos : positions) text += " " + PosText(pos);
  return text;
}

}  // namespace

void CostumeMix::PushTables(Kt::Stream& list) {
  // Each count has to match the entries written after it: 2 rules here, then 5 grades, from grade
  // 1 at 10 points to grade 5 at 50.
  list.Push(uint32_t{2});
  PushRule(list, kFirstLevel, 1);
  PushRule(list, kSecondLevel, 2);
  list.Push(uint32_t{5});
  for (int32_t grade = 1; grade <= 5; ++grade) {
    list.Push(grade);
    list.Push(grade * kPointsPerGrade);
  }
}

void CostumeMix::PushParts(Kt::Stream& list) {
  // Each part holds one item. The special part is listed too, but CellsFor never yields it, so the
  // mix does not draw it.
  for (const uint8_t part : {kNormalPart, kAdvancedPart, kSpecialPart}) {
    list.Push(part);
    list.Push(uint32_t{1});
    GambleItemOf(CostumeOfPart(part)).WriteToPacket(list);
  }
}

void CostumeMix::Register(WorldPacketTable& table) {
  table.Add(kCostumeMixAsk, [this](WorldStep& step, Kt::Stream& body) { return OnMix(step, body); });
  table.Add(kCostumeMixTake, [this](WorldStep& step, Kt::Stream& body) { return OnTake(step, body); });
  table.AddLeave([this](const Kt::GUID& session) { m_kMixed.erase(session); });
}

WorldAnswer CostumeMix::OnMix(WorldStep& step, Kt::Stream& body) {
  uint32_t count = 0;
  // Widened to 64 bits: in 32 bits a count of 2147483649 times 2 would wrap to 2 and match a body
  // of two bytes. The exact size also lets the loop read positions without testing each read.
  if (!ReadClientValue(body, count) || body.RemainSize() != uint64_t{count} * kPositionBytes) {
    return WorldAnswer::Malformed;
  }
  Mixed mixed;
  int32_t points = 0;
  bool costumes = count > 0;
  for (uint32_t i = 0; i < count; ++i) {
    SItemPos pos;
    ReadClientValue(body, pos);
    const int32_t grade = GradeOf(m_kBags.At(step.key.SessionGuid, pos).ItemNo());
    // One bad slot spoils the whole mix. A position listed twice counts as bad, or a single
    // costume would bring its points again.
    costumes = costumes && grade > 0 &&
               std::find(mixed.costumes.begin(), mixed.costumes.end(), pos) == mixed.costumes.end();
    // A normal and an advanced costume together bring 10 + 20 = 30 points.
    points += grade * kPointsPerGrade;
    mixed.costumes.push_back(pos);
  }
  if (!costumes) {
    step.Send(Kt::Stream(kCostumeMixNothing));
    step.Log("the costume mix finds nothing to mix in " + std::to_string(count) + " slots (17523)");
    return WorldAnswer::Taken;
  }
  const std::vector<uint8_t> cells = CellsFor(points);
  if (cells.empty()) {
    step.Send(MixResult(kCostumeMixAnswer, kNoLevel));
    step.Log("the costume mix's " + std::to_string(points) + " points reach no level (17518)");
    return WorldAnswer::Taken;
  }
  mixed.drawn = CostumeOfPart(cells.back());
  Kt::Stream answer = MixResult(kCostumeMixAnswer, 0);
  answer.Push(kNoReloads);
  step.Send(std::move(answer));
  Kt::Stream roulette = MixResult(kCostumeMixRoulette, 0);
  roulette.Push(uint32_t{1});
  NewItem(mixed.drawn).WriteToPacket(roulette);
  roulette.Push(static_cast<uint32_t>(cells.size()));
  for (const uint8_t part : cells) GambleItemOf(CostumeOfPart(part)).WriteToPacket(roulette);
  roulette.Push(kNoReloads);
  step.Send(std::move(roulette));
  step.Log("the costume mix mixes the costumes at" + PositionsText(mixed.costumes) + " for " +
           std::to_string(points) + " points and draws item " + std::to_string(mixed.drawn) + " (17518, 17520)");
  // Stored last, since the lines above still read mixed. A new mix replaces a draw not yet taken;
  // one that fails returns earlier and leaves it.
  m_kMixed[step.key.SessionGuid] = std::move(mixed);
  return WorldAnswer::Taken;
}

WorldAnswer CostumeMix::OnTake(WorldStep& step, Kt::Stream& body) {
  if (!AtBodyEnd(body)) return WorldAnswer::Malformed;
  const auto found = m_kMixed.find(step.key.SessionGuid);
  if (found == m_kMixed.end()) {
    step.Send(MixResult(kCostumeMixGiven, kNothingDrawn));
    step.Log("the costume mix has nothing drawn to give (17522)");
    return WorldAnswer::Taken;
  }
  // Moved out and erased before anything is given, so a second request finds nothing drawn and one
  // mix pays once.
  const Mixed mixed = std::move(found->second);
  m_kMixed.erase(found);
  const QdBase_Item drawn = NewItem(mixed.drawn);
  std::vector<QdItemChangeEvent> events;
  for (const SItemPos& pos : mixed.costumes) {
    const QdBase_Item before = m_kBags.At(step.key.SessionGuid, pos);
    // With costumes at three positions the first gets the drawn item and the other two become
    // empty, three changes in all. OnMix stores no empty list, so front() exists, and no position
    // twice, so the drawn item goes into one slot only.
    const QdBase_Item after = pos == mixed.costumes.front() ? drawn : QdBase_Item();
    m_kBags.Place(step.key.SessionGuid, pos, after);
    if (after.IsEmpty()) m_kBags.Take(step.key.SessionGuid, pos);
    events.push_back(PositionChange(pos, before, after));
  }
  step.Send(MakeItemChange(step.character.guid, events));
  Kt::Stream given = MixResult(kCostumeMixGiven, 0);
  given.Push(uint32_t{1});
  drawn.WriteToPacket(given);
  step.Send(std::move(given));
  step.Send(MakeEarningNews(kCostumeMixNews, step.character.name, drawn));
  step.Log("the costume mix gives item " + std::to_string(mixed.drawn) + " into " + PosText(mixed.costumes.front()) +
           " for the costumes at" + PositionsText(mixed.costumes) + " and tells the earning (12348, 17522, 17524)");
  return WorldAnswer::Taken;
}

}  // namespace testserver
