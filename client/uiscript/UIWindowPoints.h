#pragma once
// Small window helpers: layout points from the 1024 x 768 base layout onto
// the real screen, distances, names by GUID, the offset between inventory
// kinds and guild inventory kinds, a three-step grade of a ratio, and the
// world's named actors handed to the actor-list window.
#include <cstdint>
#include <string>

#include "base/text/GUID.h"
#include "base/util/POINT2.h"
#include "base/util/POINT3INT.h"

namespace XUI {
class CXUI_Wnd;
}

void ShiftByResolution(POINT2& point, bool keepX, bool keepY);
// width : height reduced by their greatest common divisor is at least 1.6
// (16:10 and wider); false when either is 0.
bool IsWideScreenRatio(uint32_t width, uint32_t height);
POINT2& CenterRelativePoint(POINT2& out, const POINT2& point);
int32_t PointDistance(const POINT3INT& a, const POINT3INT& b);
bool GetPilotNameByGuid(const Kt::GUID& guid, std::wstring& name);
bool GetPartyMemberName(const Kt::GUID& guid, std::wstring& name);
void ToGuildInvKind(int32_t viewGroup, int32_t& kind);
void FromGuildInvKind(uint8_t& kind);
// 3 for a value of 0; else by the percentage of the total: 2 below 10, 1
// below 20, 0 otherwise. A total of 0 gives 0.
int32_t GetRatioGrade(int32_t value, int32_t total);
void ShowWorldNpcList(XUI::CXUI_Wnd* window);
