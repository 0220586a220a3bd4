#pragma once
// Money and durations as the tooltips and item windows write them.
#include <cstdint>
#include <string>

// File-time units (100 ns) in a minute.
constexpr uint64_t kMinuteTimeUnits = 600000000;

class QdBase_Item;

// Gold, silver and copper with their unit texts or coin icons; hideZero
// leaves out zero parts, but copper stays when nothing else is written.
std::wstring MakeMoneyText(int64_t money, bool hideZero, bool useIcons);
// Appends days, hours, minutes and seconds that are above 0; true when out
// is not empty afterwards.
bool MakeDurationText(int64_t seconds, std::wstring& out, bool lineBreak);
// The time left in the item's time-limit slot of kind + 1 (the companion
// slots): text 193 without end, text 192 up to a day, text 191 beyond;
// false, nothing appended, without the slot or when its time has passed.
bool MakeTimeLimitText(std::wstring& out, const QdBase_Item& item, int32_t kind);
// " (" text 5024 ":" the days or hours until the item's cards expire, or
// less than an hour, ")"; false, nothing appended, without that date.
bool AppendRemainTimeText(const QdBase_Item& item, std::wstring& out);
