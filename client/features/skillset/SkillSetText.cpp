/*
 * Logs a mismatching text number once, with a static set whose insert both tests and records it.
 */
#include "client/features/skillset/SkillSetText.h"

#include <set>

#include "engine/system/NiLogger.h"

void ReportSkillSetTextMismatch(int32_t iTextNo) {
  static std::set<int32_t> s_kReported;
  if (!s_kReported.insert(iTextNo).second) return;
  NiLogger(9, "[WARNING] text %d does not match its arguments\n", iTextNo);
}
