#pragma once
// The colour a guild's name gets over characters, made from a number (or
// the guild's GUID): every channel light, never near grey.
#include <cstdint>
#include <string>

#include "base/text/GUID.h"
#include "engine/system/NiColorA.h"

void GuildColorFromNumber(int32_t value, NiColorA& out);
void GuildColorFromGuid(const Kt::GUID& guild, NiColorA& out);
// "0xAARRGGBB", each channel the integer part of 255 times it.
void ColorToHexText(const NiColorA& color, std::wstring& out);
// The chat colour tag of the number's colour.
void GuildColorTag(int32_t value, std::wstring& out);
