/*
 * Reads and changes small counters and flags packed into one ability value. A step selects its bit
 * field through GetCountAbilMask, and the other functions read, raise, lower or clear that field
 * through the container's GetAbil and SetAbil. A mask of 0 marks an unknown step, which reads as 0
 * and is refused by both changing functions.
 */
#include "rules/units/CountAbil.h"

#include <string>

#include "rules/tables/TableLog.h"
#include "rules/units/AbilityNumbers.h"
#include "rules/units/CAbilObject.h"
#include "rules/units/RuleLog.h"

int32_t GetCountAbilMask(int32_t step) {
  switch (static_cast<uint32_t>(step)) {
    case 0x1: return 0xFF;
    case 0x100: return 0xF00;
    case 0x1000: return 0xF000;
    case 0x10000: return 0xF0000;
    case 0x100000: return 0xF00000;
    // These steps are single-bit flags, so the step is its own mask.
    case 0x1000000: case 0x2000000: case 0x80000000u: return step;
    case 0xFFFFFFFFu: return -1;
    default: return 0;
  }
}

int32_t GetCountAbil(const CAbilObject* abils, uint16_t type, int32_t step) {
  if (abils == nullptr || !IsCountAbil(type)) return 0;
  return abils->GetAbil(type) & GetCountAbilMask(step);
}

bool AddCountAbil(CAbilObject* abils, uint16_t type, int32_t step, bool add) {
  if (abils == nullptr || !IsCountAbil(type)) return false;
  const int32_t mask = GetCountAbilMask(step);
  // Texts for the log only, built when something is reported.
  const auto typeText = [type] { return std::to_wstring(type); };
  const auto stepText = [step] { return std::to_wstring(step); };
  if (mask == 0) {
    rulelog::VerifyInfo(5, "AddCountAbil", __LINE__, L"Error Flag<" + stepText() + L"> Type<" + typeText() + L">");
    return false;
  }
  const int32_t value = abils->GetAbil(type);
  const int32_t bits = value & mask;
  const uint32_t raw = static_cast<uint32_t>(value);
  if (add) {
    // A field is full when all its bits are set: with step 0x100 the field 0xF00 holds at most 15,
    // and one more add would carry into the counter at 0x1000.
    if (bits != 0 && bits == mask) {
      tablelog::Post(tablelog::kInfoLog, 5, "AddCountAbil", __LINE__,
                     L"ADD Over Type<" + typeText() + L"> Flag <" + stepText() + L">");
    } else {
      abils->SetAbil(type, static_cast<int32_t>(raw + static_cast<uint32_t>(step)));
    }
  } else if (bits != 0) {
    // The field is not empty here, so taking one step cannot borrow from the fields above it.
    abils->SetAbil(type, static_cast<int32_t>(raw - static_cast<uint32_t>(step)));
  } else {
    tablelog::Post(tablelog::kInfoLog, 5, "AddCountAbil", __LINE__,
                   L"MINUS Over ClassNo<" + std::to_wstring(abils->GetAbil(2)) + L"> Type<" + typeText() + L"> Flag <" +
                       stepText() + L">");
  }
  return true;
}

bool RemoveCountAbil(CAbilObject* abils, uint16_t type, int32_t step) {
  const int32_t mask = GetCountAbilMask(step);
  if (abils == nullptr || !IsCountAbil(type) || mask == 0) return false;
  abils->SetAbil(type, abils->GetAbil(type) & ~mask);
  return true;
}
