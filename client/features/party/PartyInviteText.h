#pragma once
// The texts of the party and expedition invitation boxes: the name of a
// class, and a box template with the asker's name, level and class put in.
#include <cstdint>
#include <string>

#include "base/text/vstring.h"

// A class number whose name text (30000 + class) is a text number: one from
// a packet is checked so before the box is made.
bool IsClassNameNumber(int64_t iClass);
// Empty for a class IsClassNameNumber refuses.
std::wstring GetClassNameText(int32_t iClass);
Kt::vstring InviteBoxText(int32_t iTemplate, const std::wstring& kName, uint16_t usLevel, uint32_t uiClass);
