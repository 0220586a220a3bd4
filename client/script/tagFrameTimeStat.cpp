/*
 * Gathers call timings by frame. AddSample sums the calls that carry the same frame number and
 * closes the sum when a different number arrives, while the per-call record takes the sample at
 * once. Print writes both records as one line, so a frame still being summed is missing from its
 * frame part.
 */
#include "client/script/tagFrameTimeStat.h"

#include "engine/system/NiLogger.h"

namespace {

constexpr int kFrameStatisticsChannel = 15;
constexpr float kLongestCountedFrame = 1.5f;

}  // namespace

void tagFrameTimeStat::AddSample(int32_t iFrame, float fTime) {
  if (iFrame == iCurrentFrame) {
    ++uiCallsThisFrame;
    fTimeThisFrame += fTime;
  } else {
    // Before the first call there is no frame to count.
    if (uiCallsThisFrame > 0 && fTimeThisFrame < kLongestCountedFrame) {
      // The longest time rises only for a strictly longer frame, so comparing before and after
      // shows a new record; on a tie the earlier frame keeps its number and call count.
      const float fLongestBefore = kPerFrame.fLongest;
      kPerFrame.Add(fTimeThisFrame);
      if (kPerFrame.fLongest > fLongestBefore) {
        uiCallsInLongestFrame = uiCallsThisFrame;
        iLongestFrame = iCurrentFrame;
      }
    }
    if (iFirstFrame == 0) iFirstFrame = iFrame;
    // Must be copied before the count restarts at 1 for the new frame.
    uiCallsLastFrame = uiCallsThisFrame;
    iCurrentFrame = iFrame;
    uiCallsThisFrame = 1;
    fTimeThisFrame = fTime;
  }
  kPerCall.Add(fTime);
}

void tagFrameTimeStat::Print(const tagFrameTimeStat& kStat, const char* pcName, const char* pcSuffix,
                             float fGrandTotal) {
  const tagTimeStat& kCall = kStat.kPerCall;
  const tagTimeStat& kFrame = kStat.kPerFrame;
  // A call total of 2 s in a grand total of 8 s gives 25.
  const float fShare = fGrandTotal > 0.0f ? kCall.fTotal / fGrandTotal * 100.0f : 100.0f;
  NiLogger(kFrameStatisticsChannel,
           "%s Total(%d times called, min %f, max %f, average %f, total %f(%.2f%%), last %f) Frame(%d times called, "
           "min %f, max %f(%d,%d), average %f, total %f, last %f(%d)) %s\n",
           pcName ? pcName : "", static_cast<int>(kCall.uiCount), kCall.ShortestOrZero(), kCall.fLongest,
           kCall.Average(), kCall.fTotal, fShare, kCall.fLast, static_cast<int>(kFrame.uiCount),
           kFrame.ShortestOrZero(), kFrame.fLongest, static_cast<int>(kStat.uiCallsInLongestFrame),
           kStat.iLongestFrame, kFrame.Average(), kFrame.fTotal, kFrame.fLast,
           static_cast<int>(kStat.uiCallsLastFrame), pcSuffix ? pcSuffix : "");
}
