/*
 * Maps a chat mode to its colours and its label text. The colours come from one table indexed by
 * the mode, with white as the answer for a mode beyond it; the label numbers come from a switch
 * whose default covers the remaining modes, so a label lookup has no failure case.
 */
#include "client/features/chat/QdChatMgrClient.h"

#include "client/app/QdError.h"
#include "client/script/InterfaceText.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFFu;
// Negative once cast to int32_t, while success is 0, so the sign tells the two apart.
constexpr int32_t kColorRangeFailure = static_cast<int32_t>(0x80004005u);

// Per mode: the colour of typed text and logged lines, and the colour the
// log windows' markup takes. They differ for modes 6 and 7 only.
struct ChatModeColorRow {
  uint32_t input;
  uint32_t mode;
};

// A row's position is its mode number, so a row put in the middle shifts every later mode. Should
// MODE_COUNT outgrow the rows, the added modes get 0, a colour with no alpha.
constexpr ChatModeColorRow kChatModeColors[QdChatMgrClient::MODE_COUNT] = {
    {0xFFFFFFFF, 0xFFFFFFFF}, {0xFFFFFFFF, 0xFFFFFFFF}, {0xFFFFFFFF, 0xFFFFFFFF}, {0xFF46F8FF, 0xFF46F8FF},
    {0xFFFF8249, 0xFFFF8249}, {0xFF88FF47, 0xFF88FF47}, {0xFFFD90FE, 0xFFFFFFFF}, {0xFFFFFFFF, 0xFFFD90FE},
    {0xFF46F8FF, 0xFF46F8FF}, {0xFFFFFFFF, 0xFFFFFFFF}, {0xFFFF8249, 0xFFFF8249}, {0xFFFFFFFF, 0xFFFFFFFF},
    {0xFFFFFFFF, 0xFFFFFFFF}, {0xFFFFFFFF, 0xFFFFFFFF}, {0xFFFFF440, 0xFFFFF440}, {0xFFFFFFFF, 0xFFFFFFFF},
    {0xFF00FF00, 0xFF00FF00}, {0xFF99ACFF, 0xFF99ACFF}, {0xFFFFFF00, 0xFFFFFF00}, {0xFF7CEFFF, 0xFF7CEFFF},
    {0xFFFFFFFF, 0xFFFFFFFF}, {0xFFFFFFFF, 0xFFFFFFFF}, {0xFFFFFFFF, 0xFFFFFFFF}, {0xFFFF0000, 0xFFFF0000},
    {0xFFFFFFFF, 0xFFFFFFFF}, {0xFF00FF00, 0xFF00FF00}, {0xFF46F8FF, 0xFF46F8FF}, {0xFFFFF440, 0xFFFFF440},
    {0xFFFFF440, 0xFFFFF440}, {0xFF000000, 0xFF000000}, {0xFF00FF00, 0xFF00FF00}, {0xFF00FF00, 0xFF00FF00},
    {0xFFFFFFFF, 0xFFFFFFFF}, {0xFF000000, 0xFF000000}, {0xFF000000, 0xFF000000}, {0xFF000000, 0xFF000000},
    {0xFF000000, 0xFF000000}, {0xFF000000, 0xFF000000}, {0xFF000000, 0xFF000000}, {0xFFFFF440, 0xFFFFF440},
};

// A mode out of the tables: a box captioned with the asking function, on
// every such call.
void ReportColorRangeOver(const char* pcFunction) { _QdMessageBox(pcFunction, "color array range over"); }

// The flag matters for mode 4 alone, where it picks the text that mode 10 uses too.
int32_t ChatModeTextNo(uint8_t mode, bool bWhisperPartnerForm) {
  switch (mode) {
    case 2: return 400108;
    case 3: return 400105;
    case 4: return bWhisperPartnerForm ? 400107 : 400904;
    case 5: return 400104;
    case 6: return 400106;
    case 8: return 400273;
    case 10: return 400107;
    case 18: case 19: return 401219;
    case 39: return 404003;
    default: return 400161;
  }
}

}  // namespace

// Gives the colour for typed text; the bar's head and ApplyModeFontColor both rely on it.
uint32_t QdChatMgrClient::ChatInputColor(uint8_t mode) {
  if (mode < MODE_COUNT) return kChatModeColors[mode].input;
  ReportColorRangeOver("QdChatMgrClient::ChatInputColor");
  return kWhite;
}

// Both slots of colors get the same value, on failure too, so a caller that ignores the result
// still has white to draw with.
int32_t QdChatMgrClient::GetChatModeColor(uint8_t mode, bool alternate, uint32_t (&colors)[2]) {
  if (mode >= MODE_COUNT) {
    colors[0] = colors[1] = kWhite;
    ReportColorRangeOver("QdChatMgrClient::GetChatModeColor");
    return kColorRangeFailure;
  }
  uint32_t color = kChatModeColors[mode].mode;
  // The alternate form changes modes 2 and 15 only; for other modes the flag has no effect.
  if (alternate && mode == 2) color = 0xFFFFFCA2u;
  if (alternate && mode == 15) color = 0xFFFFFF00u;
  colors[0] = colors[1] = color;
  return 0;
}

void QdChatMgrClient::GetChatModeText(uint8_t mode, std::wstring& out, bool whisperPartnerForm) {
  out = TTW(ChatModeTextNo(mode, whisperPartnerForm));
}
