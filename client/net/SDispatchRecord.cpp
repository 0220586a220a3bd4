/*
 * Provides the one shared dispatch record, created on the first call.
 */
#include "client/net/SDispatchRecord.h"

SDispatchRecord& SDispatchRecord::Get() {
  static SDispatchRecord s_kRecord;
  return s_kRecord;
}
