/*
 * Fills a member from a unit, ranks members and streams them in one fixed field order.
 */
#include "rules/items/tagBSMember.h"

#include <tuple>

#include "base/text/Stream.h"
#include "rules/units/CUnit.h"

tagBSMember::tagBSMember(CUnit* unit) {
  if (unit == nullptr) return;
  kGuid = unit->GetID();
  kName = unit->GetName();
  wLevel = static_cast<uint16_t>(unit->GetAbil(1));
  wClass = static_cast<uint16_t>(unit->GetAbil(2));
}

bool tagBSMember::operator<(const tagBSMember& other) const {
  // Swapping the sides gives descending order: 50 points come before 30, and at equal points 3
  // medals before 1. Members equal in both rank as equivalent although their GUIDs differ.
  return std::make_tuple(other.iPoint, other.wMedal) < std::make_tuple(iPoint, wMedal);
}

bool tagBSMember::ReadFromPacket(Kt::Stream& s) {
  return s.Pop(kGuid) && s.Pop(kName) && s.Pop(wLevel) && s.Pop(wClass) && s.Pop(iPoint) && s.Pop(wCountA) &&
         s.Pop(wCountB) && s.Pop(wMedal);
}

void tagBSMember::WriteToPacket(Kt::Stream& s) const {
  s.Push(kGuid);
  s.Push(kName);
  s.Push(wLevel);
  s.Push(wClass);
  s.Push(iPoint);
  s.Push(wCountA);
  s.Push(wCountB);
  s.Push(wMedal);
}
