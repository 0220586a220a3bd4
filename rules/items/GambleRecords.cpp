#include "rules/items/GambleRecords.h"

#include "base/text/Stream.h"
#include "base/util/Saturate.h"

namespace {

constexpr uint32_t kGambleMaxTextCount = 0x7FFFFFFF;

void PushGamblePadding(Kt::Stream& stream, size_t bytes) {
  const uint8_t zeros[3] = {};
  stream.Push(zeros, bytes);
}

bool SkipGamblePadding(Kt::Stream& stream, size_t bytes) {
  uint8_t ignored[3];
  return stream.Pop(ignored, bytes);
}

}  // namespace

void tagGambleItem::WriteToPacket(Kt::Stream& stream) const {
  stream.Push(iItemNo);
  stream.Push(sCount);
  PushGamblePadding(stream, 2);
  stream.Push(iWeight);
  stream.Push(byTimeUnit);
  PushGamblePadding(stream, 1);
  stream.Push(sPeriod);
  stream.Push(byGrade);
  PushGamblePadding(stream, 3);
  stream.Push(iBundle);
}

bool tagGambleItem::ReadFromPacket(Kt::Stream& stream) {
  if (stream.RemainSize() < kWireSize) return false;
  return stream.Pop(iItemNo) && stream.Pop(sCount) && SkipGamblePadding(stream, 2) && stream.Pop(iWeight) &&
         stream.Pop(byTimeUnit) && SkipGamblePadding(stream, 1) && stream.Pop(sPeriod) && stream.Pop(byGrade) &&
         SkipGamblePadding(stream, 3) && stream.Pop(iBundle);
}

void tagGambleGroup::RecalcTotal() {
  int64_t total = 0;
  for (const tagGambleItem& item : kItems) {
    if (item.iWeight > 0) total += item.iWeight;
  }
  iTotal = Kt::SaturateToInt32(total);
}

void tagGambleBundle::WriteToPacket(Kt::Stream& stream) const {
  stream.Push(iValue1);
  stream.Push(byValue2);
  stream.Push(byValue3);
  stream.Push(sValue4);
  for (const std::wstring& text : kText) stream.Push(text);
  stream.Push(iValue5);
}

bool tagGambleBundle::ReadFromPacket(Kt::Stream& stream) {
  if (!stream.Pop(iValue1) || !stream.Pop(byValue2) || !stream.Pop(byValue3) || !stream.Pop(sValue4)) return false;
  for (std::wstring& text : kText) {
    if (!stream.Pop(text, kGambleMaxTextCount)) return false;
  }
  return stream.Pop(iValue5);
}

void tagGambleMixGroup::WriteToPacket(Kt::Stream& stream) const {
  stream.Push(byGroup);
  PushGamblePadding(stream, 3);
  stream.Push(iWeight);
}

bool tagGambleMixGroup::ReadFromPacket(Kt::Stream& stream) {
  if (stream.RemainSize() < kWireSize) return false;
  return stream.Pop(byGroup) && SkipGamblePadding(stream, 3) && stream.Pop(iWeight);
}
