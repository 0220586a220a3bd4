#pragma once
// The skill-set icons of the icon layer: a set icon or set quick slot used,
// a skill dropped on a set slot, a set slot emptied. The skill sets answer
// through their port; without it nothing happens.
#include <cstdint>

namespace XUI {
class CXUI_Icon;
struct tagIconRecord;
}  // namespace XUI

namespace UISkillSetIcons {

constexpr int32_t kBasicSetGroup = 245;
constexpr int32_t kSetGroup = 248;
constexpr int32_t kSetSlotGroup = 247;

// Uses the set the key's low byte names when every skill of it is learned.
void UseSkillSet(uint32_t key);
// A skill of the tree or the pause skill fills the slot; a pet skill is
// refused with a warning.
void DropOnSlot(XUI::CXUI_Icon& slot, const XUI::tagIconRecord& cursor);
void EmptySlot(XUI::CXUI_Icon& slot);

}  // namespace UISkillSetIcons
