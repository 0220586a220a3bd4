/*
 * Carries out the mixer recipes of one fixed table, kRecipes. OnRecipeUse only recognises a recipe
 * in the bag; the making comes as a request of its own, which OnMaking matches by definition and
 * hands to Mix. Mix checks materials and room before it takes anything, so a refusal leaves the
 * bags as they were. Both handlers return NotTaken for what the table does not hold, which leaves
 * it to other handlers of the same packets. They capture this, so the MixerMaking must live as
 * long as the packet table can call it.
 */
#include "tools/testserver/MixerMaking.h"

#include <string>
#include <utility>
#include <vector>

#include "base/text/GUID.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdItemChangeEvent.h"
#include "rules/items/SItemPos.h"
#include "tools/testserver/DemoMaking.h"
#include "tools/testserver/ItemChanges.h"
#include "tools/testserver/ItemUse.h"
#include "tools/testserver/RoadPackets.h"
#include "tools/testserver/RoadReader.h"

namespace testserver {

struct MixerMaterial {
  int32_t itemNo;
  int32_t count;  // one mix's
};

// A recipe, the definition it names (demo/tables/item_making.txt), what
// one mix uses up (the recipe first; item 0 none), what it makes and the
// recipe's kind bits, by which the client picks the result's window.
struct MixerRecipe {
  const char* work;
  int32_t recipeNo;
  int32_t definition;
  MixerMaterial usedUp[3];
  int32_t resultNo;
  uint32_t kindBits;
};

namespace {

constexpr uint32_t kUnused = 0;
// The item change's cause of a making: the equipment mix creator rebuilds
// itself on it.
constexpr uint32_t kMakingCause = 46;

// The composite mix (0x101), the equipment mix (0x41), the monster card
// mix (0x200), whose recipe is its first card, and the coin changer's
// making (0x4), which has no recipe item: five coins make a ruby.
constexpr MixerRecipe kRecipes[] = {
    {"common-type mix", 31210, 31210, {{31210, 1}, {31211, 2}, {31212, 1}}, 31213, 0x101},
    {"equipment mix", 31220, 31220, {{31220, 1}, {31221, 2}, {31222, 1}}, 31223, 0x41},
    {"card mix", 31230, 31230, {{31230, 1}, {31231, 1}, {0, 0}}, 31232, 0x200},
    {"coin making", 0, 31240, {{20200188, 5}, {0, 0}, {0, 0}}, 30917, 0x4},
};

const MixerRecipe* FindRecipe(int32_t itemNo) {
  for (const MixerRecipe& recipe : kRecipes) {
    // The coin making has recipe number 0, so a search for item 0 would find it but for the first
    // test.
    if (recipe.recipeNo != 0 && recipe.recipeNo == itemNo) return &recipe;
  }
  return nullptr;
}

// The coin making has a definition like the others, so it is reached here though FindRecipe never
// returns it.
const MixerRecipe* FindDefinition(int32_t definition) {
  for (const MixerRecipe& recipe : kRecipes) {
    if (recipe.definition == definition) return &recipe;
  }
  return nullptr;
}

}  // namespace

void MixerMaking::Register(WorldPacketTable& table) {
  table.Add(kItemUse, [this](WorldStep& step, Kt::Stream& body) { return OnRecipeUse(step, body); });
  table.Add(kItemMaking, [this](WorldStep& step, Kt::Stream& body) { return OnMaking(step, body); });
}

WorldAnswer MixerMaking::OnRecipeUse(WorldStep& step, Kt::Stream& body) {
  SItemPos place;
  if (!ReadItemUse(body, place)) return WorldAnswer::Malformed;
  // The request gives only a place, so the item used is read from the bag.
  const MixerRecipe* recipe = FindRecipe(m_kBags.At(step.key.SessionGuid, place).ItemNo());
  if (recipe == nullptr) return WorldAnswer::NotTaken;
  step.Log("item use of the " + std::string(recipe->work) + "'s recipe at " + PosText(place) +
           ": the client's mixer makes the request");
  return WorldAnswer::Taken;
}

WorldAnswer MixerMaking::OnMaking(WorldStep& step, Kt::Stream& body) {
  int32_t form = 0;
  if (!ReadClientValue(body, form)) return WorldAnswer::Malformed;
  // The first word tells the forms apart, so it is tested before the rest is read as the long
  // form; another form is no error here.
  if (form != MakingLongForm::kFormWord) return WorldAnswer::NotTaken;
  MakingLongForm longForm;
  if (!ReadMakingLongForm(body, longForm)) return WorldAnswer::Malformed;
  const MixerRecipe* recipe = FindDefinition(longForm.definition);
  if (recipe == nullptr) return WorldAnswer::NotTaken;
  // The count is judged only once the definition is known to be one of these; 1 and 9999 are still
  // allowed.
  if (longForm.count < 1 || longForm.count > kMaxMixes) return WorldAnswer::Malformed;
  Mix(step, *recipe, longForm.count);
  return WorldAnswer::Taken;
}

void MixerMaking::Mix(WorldStep& step, const MixerRecipe& recipe, int32_t mixes) {
  const std::string work = recipe.work;
  const Kt::GUID& session = step.key.SessionGuid;
  const int32_t most = m_kAmounts.MaxAmount(recipe.resultNo);
  if (!EnoughMaterials(step, recipe, mixes)) {
    SendFailure(step, recipe);
    return;
  }
  // Room is counted while the materials still lie in the bag, before any slot they may free is
  // empty.
  if (!RoomFor(session, m_kBags, recipe.resultNo, mixes, most)) {
    step.Log(work + " refused: no room for " + std::to_string(mixes) + " of item " + std::to_string(recipe.resultNo));
    SendFailure(step, recipe);
    return;
  }
  // One list gathers the takings and the giving, so a single item change tells the client of both.
  // Three equipment mixes take 3 of item 31220, 6 of 31221 and 3 of 31222 and give 3 of 31223.
  std::vector<QdItemChangeEvent> events;
  for (const MixerMaterial& material : recipe.usedUp) {
    if (material.itemNo == 0) continue;
    TakeHeld(step, m_kBags, work, material.itemNo, int64_t{material.count} * mixes, events);
  }
  const SItemPos pos = *GiveHeld(session, m_kBags, recipe.resultNo, mixes, most, events);  // RoomFor held
  step.Log(work + " makes " + std::to_string(mixes) + " of item " + std::to_string(recipe.resultNo) + " at " +
           PosText(pos) + " (14503, 12348)");
  QdBase_Item made = NewItem(recipe.resultNo);
  // The number made by this request, not the size of the stack it joined; being at most 9999, it
  // fits 16 bits.
  made.SetCount(static_cast<uint16_t>(mixes));
  Kt::Stream result(kItemMakingResult);
  result.Push(uint32_t{1});
  result.Push(kUnused);
  made.WriteToPacket(result);
  result.Push(recipe.kindBits);
  step.Send(std::move(result));
  step.Send(MakeItemChange(step.character.guid, events, kMakingCause));
}

bool MixerMaking::EnoughMaterials(WorldStep& step, const MixerRecipe& recipe, int32_t mixes) const {
  for (const MixerMaterial& material : recipe.usedUp) {
    if (material.itemNo == 0) continue;
    // The first shortfall ends the check, so the log names one material even when several are
    // short. Four coin makings need 20 coins, and 19 are refused.
    const int64_t needed = int64_t{material.count} * mixes;
    const int64_t held = HeldCount(step.key.SessionGuid, m_kBags, material.itemNo);
    if (held < needed) {
      step.Log(std::string(recipe.work) + " refused: " + std::to_string(held) + " of item " +
               std::to_string(material.itemNo) + " held, " + std::to_string(needed) + " needed");
      return false;
    }
  }
  return true;
}

void MixerMaking::SendFailure(WorldStep& step, const MixerRecipe& recipe) {
  // A failure carries 0 where a making carries 1 and leaves out the made item; the kind bits still
  // come last.
  Kt::Stream result(kItemMakingResult, uint32_t{0});
  result.Push(recipe.kindBits);
  step.Send(std::move(result));
}

}  // namespace testserver
