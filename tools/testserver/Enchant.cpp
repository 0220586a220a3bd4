/*
 * Answers five item-enchanting requests, working on the session bags it is given by reference.
 * Register ties each packet number to a handler, and a handler reads the whole body first,
 * returning Malformed before anything is logged, sent or changed. The shift and the soul option
 * change look their items up in the bags, refuse when one is missing and write the changed items
 * back. The other three only log the request and send a success. A refused request still returns
 * Taken, since its body was well formed.
 */
#include "tools/testserver/Enchant.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "base/text/GUID.h"
#include "rules/items/SItemPos.h"
#include "tools/testserver/ItemChanges.h"
#include "tools/testserver/RoadPackets.h"
#include "tools/testserver/RoadReader.h"

namespace testserver {

namespace {

constexpr int32_t kRateUpSlots = 6;
constexpr int32_t kSucceeded = 0;
// The outcome of a shift done, with its kind and the new plus level.
constexpr int32_t kShifted = static_cast<int32_t>(0x80004C99u);
// The kind that keeps the source's level.
constexpr int32_t kSameLevel = 2;
// The refusals the client shows: no source, the target is the source, and
// any other (no target).
constexpr int32_t kNoSource = static_cast<int32_t>(0x80004C90u);
constexpr int32_t kTargetIsSource = static_cast<int32_t>(0x80004C91u);
constexpr int32_t kOtherRefusal = static_cast<int32_t>(0x80004005u);
// A soul option's grade is four bits wide.
constexpr uint32_t kHighestOptionGrade = 15;

}  // namespace

// The lambdas hold this object's address, so it must live as long as the table may call them.
void Enchant::Register(WorldPacketTable& table) {
  table.Add(kEnchantShift, [this](WorldStep& step, Kt::Stream& body) { return OnShift(step, body); });
  table.Add(kSpecialUnlock, [this](WorldStep& step, Kt::Stream& body) { return OnUnlock(step, body); });
  table.Add(kSkillExtend, [this](WorldStep& step, Kt::Stream& body) { return OnSkillExtend(step, body); });
  table.Add(kLuckyChange, [this](WorldStep& step, Kt::Stream& body) { return OnLuckyChange(step, body); });
  table.Add(kSoulOptionChange, [this](WorldStep& step, Kt::Stream& body) { return OnSoulOptionChange(step, body); });
}

// Reads the source, the target, six rate-up positions and three single bytes, in that order. Only
// the source and the target steer the outcome; the rest is read so that AtBodyEnd can tell a
// complete body from one that is too long.
WorldAnswer Enchant::OnShift(WorldStep& step, Kt::Stream& body) {
  SItemPos source, target, rateUp;
  uint8_t soul = 0, base = 0, third = 0;
  if (!ReadClientValue(body, source) || !ReadClientValue(body, target)) return WorldAnswer::Malformed;
  for (int32_t slot = 0; slot < kRateUpSlots; ++slot) {
    if (!ReadClientValue(body, rateUp)) return WorldAnswer::Malformed;
  }
  if (!ReadClientValue(body, soul) || !ReadClientValue(body, base) || !ReadClientValue(body, third) ||
      !AtBodyEnd(body)) {
    return WorldAnswer::Malformed;
  }
  const Kt::GUID& session = step.key.SessionGuid;
  const QdBase_Item sourceBefore = m_kBags.At(session, source);
  const QdBase_Item targetBefore = m_kBags.At(session, target);
  // Tested before the same-position check, so one empty position named twice is answered with
  // kNoSource and not with kTargetIsSource. When both items are missing the source's refusal wins
  // too.
  if (sourceBefore.IsEmpty() || targetBefore.IsEmpty()) {
    step.Log("enchant shift from " + PosText(source) + " to " + PosText(target) + " refused: an item is missing");
    step.Send(Kt::Stream(kEnchantShiftResult, sourceBefore.IsEmpty() ? kNoSource : kOtherRefusal));
    return WorldAnswer::Taken;
  }
  // With one position for both, the second Place below would overwrite the first and the item
  // change would list the same place twice.
  if (source == target) {
    step.Log("enchant shift from " + PosText(source) + " refused: the target is the source");
    step.Send(Kt::Stream(kEnchantShiftResult, kTargetIsSource));
    return WorldAnswer::Taken;
  }
  // The level is moved, not swapped: a +7 source and a +3 target end as +0 and +7, and the
  // target's +3 is gone. The edits go to copies because the item change needs each item as it was
  // before and after.
  const uint32_t level = sourceBefore.EnchantInfo().GetPlusLevel();
  QdBase_Item sourceAfter = sourceBefore;
  sourceAfter.EnchantInfo().SetPlusLevel(0);
  sourceAfter.EnchantInfo().SetEnchantType(0);
  QdBase_Item targetAfter = targetBefore;
  targetAfter.EnchantInfo().SetPlusLevel(level);
  targetAfter.EnchantInfo().SetEnchantType(sourceBefore.EnchantInfo().GetEnchantType());
  step.Log("enchant shift of +" + std::to_string(level) + " from item " + std::to_string(sourceBefore.ItemNo()) +
           " at " + PosText(source) + " to item " + std::to_string(targetBefore.ItemNo()) + " at " +
           PosText(target) + " (17747, 12348)");
  // A success carries four 32-bit values, for a +7 source 0, kShifted, 2 and 7, while a refusal
  // carries its code alone.
  Kt::Stream result(kEnchantShiftResult);
  result.Push(kSucceeded);
  result.Push(kShifted);
  result.Push(kSameLevel);
  result.Push(static_cast<int32_t>(level));
  step.Send(std::move(result));
  m_kBags.Place(session, source, sourceAfter);
  m_kBags.Place(session, target, targetAfter);
  step.Send(MakeItemChange(step.character.guid,
                           {ChangedInPlace(source, sourceBefore, sourceAfter), ChangedInPlace(target, targetBefore, targetAfter)}));
  return WorldAnswer::Taken;
}

// Neither position is looked up, so an empty one is answered with success too and the bags stay as
// they are.
WorldAnswer Enchant::OnUnlock(WorldStep& step, Kt::Stream& body) {
  SItemPos unlockItem, target;
  if (!ReadClientValue(body, unlockItem) || !ReadClientValue(body, target) || !AtBodyEnd(body)) {
    return WorldAnswer::Malformed;
  }
  step.Log("special unlock of " + PosText(target) + " with " + PosText(unlockItem) + " (17772)");
  Kt::Stream result(kSpecialUnlockResult);
  result.Push(kSucceeded);
  step.Send(std::move(result));
  return WorldAnswer::Taken;
}

WorldAnswer Enchant::OnSkillExtend(WorldStep& step, Kt::Stream& body) {
  SItemPos card;
  int32_t skill = 0;
  if (!ReadClientValue(body, card) || !ReadClientValue(body, skill) || !AtBodyEnd(body)) return WorldAnswer::Malformed;
  step.Log("skill extension of skill " + std::to_string(skill) + " with " + PosText(card) + " (17770)");
  Kt::Stream result(kSkillExtendResult);
  result.Push(kSucceeded);
  step.Send(std::move(result));
  return WorldAnswer::Taken;
}

// The option set comes first in this body, ahead of the two positions; read in another order, its
// bytes would be taken for part of a position.
WorldAnswer Enchant::OnLuckyChange(WorldStep& step, Kt::Stream& body) {
  int32_t optionSet = 0;
  SItemPos target, lucky;
  if (!ReadClientValue(body, optionSet) || !ReadClientValue(body, target) || !ReadClientValue(body, lucky) ||
      !AtBodyEnd(body)) {
    return WorldAnswer::Malformed;
  }
  step.Log("lucky change of option set " + std::to_string(optionSet) + " of " + PosText(target) + " with " +
           PosText(lucky) + " (17137)");
  Kt::Stream result(kLuckyChangeResult);
  result.Push(kSucceeded);
  step.Send(std::move(result));
  return WorldAnswer::Taken;
}

WorldAnswer Enchant::OnSoulOptionChange(WorldStep& step, Kt::Stream& body) {
  SItemPos soul, target;
  if (!ReadClientValue(body, soul) || !ReadClientValue(body, target) || !AtBodyEnd(body)) {
    return WorldAnswer::Malformed;
  }
  const Kt::GUID& session = step.key.SessionGuid;
  QdBase_Item item = m_kBags.At(session, target);
  // Either missing item gives the same refusal. The soul is only tested for being there; a
  // successful change leaves it in its place.
  if (item.IsEmpty() || m_kBags.At(session, soul).IsEmpty()) {
    step.Log("soul option change of " + PosText(target) + " with " + PosText(soul) + " refused: an item is missing");
    step.Send(Kt::Stream(kSoulOptionResult, kOtherRefusal));
    return WorldAnswer::Taken;
  }
  // This refers into the local copy, so the edit reaches the bags only through Place, and the same
  // record can still be sent afterwards.
  SEnchantInfo& enchant = item.EnchantInfo();
  // A grade of 14 becomes 15, and 15 stays 15 instead of outgrowing its four bits; both are
  // answered with success.
  const uint32_t grade = std::min(enchant.GetOptionLevel(1) + 1, kHighestOptionGrade);
  enchant.SetOption(1, enchant.GetOptionType(1), grade);
  m_kBags.Place(session, target, item);
  step.Log("soul option change of " + PosText(target) + " with " + PosText(soul) + " to grade " +
           std::to_string(grade) + " (17762)");
  Kt::Stream result(kSoulOptionResult);
  result.Push(kSucceeded);
  // The record goes out as its raw bytes, so the memory layout of SEnchantInfo is part of this
  // packet. No item change follows here: this record is what tells the client the new grade.
  result.Push(&enchant, sizeof enchant);
  step.Send(std::move(result));
  return WorldAnswer::Taken;
}

}  // namespace testserver
