#pragma once
// Engine debug output seen during the test program, in order.
#include <string>
#include <vector>

extern std::vector<std::string> g_debugLines;
