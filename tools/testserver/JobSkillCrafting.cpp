/*
 * Checks a crafting request against one recipe held in constants, and keeps a short history per
 * session. OnCreate reads the whole body before judging it, so a malformed body is told apart from
 * a refused one. Only a success touches the history. The history goes out before the result, and
 * the leave handler drops a session's entries.
 */
#include "tools/testserver/JobSkillCrafting.h"

#include <string>
#include <utility>
#include <vector>

#include "tools/testserver/RoadPackets.h"
#include "tools/testserver/RoadReader.h"

namespace testserver {

namespace {

constexpr int32_t kRingSaveIdx = 4;
constexpr int32_t kCopperOre = 30501;
constexpr int32_t kOresNeeded = 2;
constexpr int32_t kCopperRing = 30502;
constexpr uint32_t kNoRecipe = 0x80004CAE;
constexpr uint32_t kMaterialsWrong = 0x80004CAF;
// Four needs of a few source slots each.
constexpr uint32_t kMaxMaterials = 32;
constexpr size_t kHistoryLength = 10;

struct Material {
  int32_t item = 0;
  int32_t count = 0;
};

bool ReadMaterials(Kt::Stream& body, std::vector<Material>& materials) {
  uint32_t count = 0;
  // A material is two 32-bit numbers, 8 bytes, so three need 24 bytes left. The cap is tested
  // first, which keeps the product at 256 or less and keeps resize from following an inflated
  // count.
  if (!ReadClientValue(body, count) || count > kMaxMaterials || count * 8u > body.RemainSize()) return false;
  materials.resize(count);
  for (Material& material : materials) {
    if (!ReadClientValue(body, material.item) || !ReadClientValue(body, material.count)) return false;
  }
  return true;
}

// Amounts are summed over the slots: 1 and 1 pass, a lone 3 fails, and an empty list sums to 0 and
// fails. Negative counts are refused, or 3 and -1 would pass.
bool FillsTheRing(const std::vector<Material>& materials) {
  int32_t ores = 0;
  for (const Material& material : materials) {
    if (material.item != kCopperOre || material.count < 0) return false;
    ores += material.count;
  }
  return ores == kOresNeeded;
}

Kt::Stream Result(uint32_t code, int32_t saveIdx, int32_t item, int32_t count) {
  Kt::Stream result(kJobSkillCreateResult);
  result.Push(code);
  result.Push(int32_t{0});
  result.Push(saveIdx);
  result.Push(item);
  result.Push(count);
  return result;
}

}  // namespace

void JobSkillCrafting::Register(WorldPacketTable& table) {
  table.Add(kJobSkillCreate, [this](WorldStep& step, Kt::Stream& body) { return OnCreate(step, body); });
  table.AddLeave([this](const Kt::GUID& session) { m_kHistory.erase(session); });
}

WorldAnswer JobSkillCrafting::OnCreate(WorldStep& step, Kt::Stream& body) {
  int32_t saveIdx = 0;
  std::vector<Material> materials;
  if (!ReadClientValue(body, saveIdx) || !ReadMaterials(body, materials) || !AtBodyEnd(body)) {
    return WorldAnswer::Malformed;
  }
  if (saveIdx != kRingSaveIdx) {
    step.Send(Result(kNoRecipe, saveIdx, 0, 0));
    step.Log("crafting refused: save index " + std::to_string(saveIdx) + " has no recipe (20043)");
    return WorldAnswer::Taken;
  }
  if (!FillsTheRing(materials)) {
    step.Send(Result(kMaterialsWrong, saveIdx, 0, 0));
    step.Log("crafting refused: the materials do not fill the copper ring's recipe (20043)");
    return WorldAnswer::Taken;
  }
  std::deque<int32_t>& history = m_kHistory[step.key.SessionGuid];
  history.push_front(saveIdx);
  // One entry is added per success, so dropping one is enough: the eleventh pushes out the oldest.
  if (history.size() > kHistoryLength) history.pop_back();
  Kt::Stream told(kJobSkillCreateHistory);
  told.Push(static_cast<uint32_t>(history.size()));
  for (const int32_t entry : history) told.Push(entry);
  step.Send(std::move(told));
  step.Send(Result(0, saveIdx, kCopperRing, 1));
  step.Log("the copper ring crafted: the history (20040), the ring (20043)");
  return WorldAnswer::Taken;
}

}  // namespace testserver
