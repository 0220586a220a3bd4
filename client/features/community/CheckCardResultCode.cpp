/*
 * Sorts a card result into success, a failure with its own text and a silent failure.
 */
#include "client/features/community/CheckCardResultCode.h"

#include "client/script/ScriptCall.h"

namespace {

constexpr uint32_t FIRST_CODE = 0x8000401B;
constexpr uint32_t LAST_CODE = 0x8000401F;
constexpr int32_t FIRST_TEXT = 51061;

}  // namespace

bool CheckCardResultCode(int32_t iCode) {
  if (iCode == 0) return true;
  const uint32_t uiCode = static_cast<uint32_t>(iCode);
  if (uiCode >= FIRST_CODE && uiCode <= LAST_CODE) {
    // Codes and texts run in step: 0x8000401D is two past the first code and shows text 51063.
    CallScript("CommonMsgBoxByTextTable", FIRST_TEXT + static_cast<int32_t>(uiCode - FIRST_CODE), 1);
  }
  return false;
}
