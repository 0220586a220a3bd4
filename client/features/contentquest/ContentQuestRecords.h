#pragma once
// What the content-quest windows keep in the custom data of a window or a
// list item, as raw little-endian bytes. A window whose custom data is not
// a whole record reads as all zeros.
#include <cstdint>

#include "base/text/GUID.h"

namespace XUI {
class CXUI_Wnd;
}

#pragma pack(push, 1)
struct SDailyQuestRecord {
  Kt::GUID kNpc;
  int32_t iState = 0;
  int32_t iQuestNo = 0;
};
static_assert(sizeof(SDailyQuestRecord) == 24);

struct SRandomQuestRecord {
  int32_t iQuestType = 0;
  int32_t iState = 0;
  int32_t iQuestNo = 0;
};
static_assert(sizeof(SRandomQuestRecord) == 12);

struct SWantedQuestRecord {
  int32_t iItemIndex = 0;
  int32_t iQuestNo = 0;
};
static_assert(sizeof(SWantedQuestRecord) == 8);
#pragma pack(pop)

class ContentQuestRecords {
 public:
  static SDailyQuestRecord ReadDailyQuestRecord(const XUI::CXUI_Wnd* pkWnd);
  static void WriteDailyQuestRecord(XUI::CXUI_Wnd* pkWnd, const SDailyQuestRecord& kRecord);
  static SRandomQuestRecord ReadRandomQuestRecord(const XUI::CXUI_Wnd* pkWnd);
  static void WriteRandomQuestRecord(XUI::CXUI_Wnd* pkWnd, const SRandomQuestRecord& kRecord);
  static SWantedQuestRecord ReadWantedQuestRecord(const XUI::CXUI_Wnd* pkWnd);
  static void WriteWantedQuestRecord(XUI::CXUI_Wnd* pkWnd, const SWantedQuestRecord& kRecord);
};
