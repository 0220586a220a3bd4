/*
 * Turns the server's result code for a lucky change into a text number and shows it as a message
 * box, or shows nothing for a code without a text.
 */
#include "client/features/enhance/lucky/LuckyChangeAnswer.h"

#include "base/text/Stream.h"
#include "base/util/HResult.h"
#include "client/net/DispatchOutput.h"

namespace LuckyChangeAnswer {
namespace {

constexpr uint16_t PT_M_C_ANS_LUCKY_CHANGE = 17137;
constexpr int32_t kChangedText = 50604;
constexpr uint32_t kFirstRefusal = 0x80004415u;
constexpr uint32_t kLastRefusal = 0x80004417u;
// The refusals 0x80004415 to 0x80004417 are the texts 50605 to 50607.
constexpr uint32_t kRefusalTextOffset = 0x7FFF7E68u;

}  // namespace

int32_t ResultText(int32_t iResult) {
  const uint32_t uResult = static_cast<uint32_t>(iResult);
  if (iResult == 0) return kChangedText;
  if (uResult < kFirstRefusal || uResult > kLastRefusal) return 0;
  // For example, 0x80004416 minus the offset is 50606.
  return static_cast<int32_t>(uResult - kRefusalTextOffset);
}

void RecvLuckyChangeAnswer(uint16_t usType, Kt::Stream& kPacket) {
  if (usType != PT_M_C_ANS_LUCKY_CHANGE) return;
  // A result that was never read stays E_FAIL, which is outside the refusal range and shows
  // nothing.
  int32_t iResult = Kt::E_FAIL;
  kPacket.Pop(iResult);
  if (const int32_t iText = ResultText(iResult)) ShowTextMsgBox(iText);
}

}  // namespace LuckyChangeAnswer
