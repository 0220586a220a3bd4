#pragma once
// The tooltip of a defence-mode guardian icon, in the default tooltip form
// without a title. The guardian texts belong to the mission manager, which
// hands its builder in.
#include <cstdint>
#include <functional>
#include <string>

#include "base/util/POINT2.h"

using GuardianTextBuilder = std::function<bool(int32_t guardianNo, std::wstring& body)>;

// Nothing opens when the builder makes no text.
void CallGuardianToolTip(int32_t guardianNo, POINT2 position, const GuardianTextBuilder& makeText);
