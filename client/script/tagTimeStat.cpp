/*
 * Updates and prints a running timing record. Add keeps no samples, only sums and extremes, so the
 * average is worked out from total and count when it is asked for.
 */
#include "client/script/tagTimeStat.h"

#include "engine/system/NiLogger.h"

namespace {

constexpr int kStatisticsChannel = 15;

}  // namespace

void tagTimeStat::Add(float fTime) {
  ++uiCount;
  fTotal += fTime;
  if (fTime > fLongest) fLongest = fTime;
  // The start value is 1000, so a first sample of 0.2 replaces it.
  if (fTime < fShortest) fShortest = fTime;
  fLast = fTime;
}

void tagTimeStat::Add(tagTimeStat* pkStat, float fTime) {
  if (pkStat) pkStat->Add(fTime);
}

void tagTimeStat::Print(const tagTimeStat& kStat, const char* pcName, const char* pcSuffix) {
  NiLogger(kStatisticsChannel, "%s (%d times called, min %f, max %f, average %f, total %f, last %f) %s\n",
           pcName ? pcName : "", static_cast<int>(kStat.uiCount), kStat.ShortestOrZero(), kStat.fLongest,
           kStat.Average(), kStat.fTotal, kStat.fLast, pcSuffix ? pcSuffix : "");
}
