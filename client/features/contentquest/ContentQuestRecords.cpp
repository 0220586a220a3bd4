/*
 * Moves small records between callers and a window's custom data. The public functions only fix
 * the record type; the two templates do the copying and accept a null window.
 */
#include "client/features/contentquest/ContentQuestRecords.h"

#include "xui/base/CXUI_Wnd.h"

namespace {

template <typename Record>
Record ReadRecord(const XUI::CXUI_Wnd* pkWnd) {
  Record kRecord;
  // A failed copy returns a new Record, not kRecord, so partly copied bytes cannot get out. The
  // caller cannot tell this from a stored record of zeros.
  if (pkWnd == nullptr || !pkWnd->CopyCustomDataTo(&kRecord, sizeof(kRecord))) return Record();
  return kRecord;
}

template <typename Record>
void WriteRecord(XUI::CXUI_Wnd* pkWnd, const Record& kRecord) {
  // Writing to a null window does nothing.
  if (pkWnd != nullptr) pkWnd->SetCustomData(&kRecord, sizeof(kRecord));
}

}  // namespace

SDailyQuestRecord ContentQuestRecords::ReadDailyQuestRecord(const XUI::CXUI_Wnd* pkWnd) {
  return ReadRecord<SDailyQuestRecord>(pkWnd);
}

void ContentQuestRecords::WriteDailyQuestRecord(XUI::CXUI_Wnd* pkWnd, const SDailyQuestRecord& kRecord) {
  WriteRecord(pkWnd, kRecord);
}

SRandomQuestRecord ContentQuestRecords::ReadRandomQuestRecord(const XUI::CXUI_Wnd* pkWnd) {
  return ReadRecord<SRandomQuestRecord>(pkWnd);
}

void ContentQuestRecords::WriteRandomQuestRecord(XUI::CXUI_Wnd* pkWnd, const SRandomQuestRecord& kRecord) {
  WriteRecord(pkWnd, kRecord);
}

SWantedQuestRecord ContentQuestRecords::ReadWantedQuestRecord(const XUI::CXUI_Wnd* pkWnd) {
  return ReadRecord<SWantedQuestRecord>(pkWnd);
}

void ContentQuestRecords::WriteWantedQuestRecord(XUI::CXUI_Wnd* pkWnd, const SWantedQuestRecord& kRecord) {
  WriteRecord(pkWnd, kRecord);
}
