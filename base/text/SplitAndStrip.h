#pragma once
// Cuts a wide text at any of a set of separator characters and removes
// every blank (space, tab, line feed, carriage return) from each piece,
// inside it as well as at its ends; empty pieces are dropped.
#include <string>
#include <vector>

std::vector<std::wstring> SplitAndStrip(const std::wstring& text, const std::wstring& separators);
