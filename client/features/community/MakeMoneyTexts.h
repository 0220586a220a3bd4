#pragma once
// A copper amount as the guild windows show it: gold, silver and copper
// texts, the lower two in two digits once a higher unit is present.
#include <cstdint>
#include <string>
#include <vector>

bool MakeMoneyTexts(int64_t copper, std::vector<std::wstring>& out);
