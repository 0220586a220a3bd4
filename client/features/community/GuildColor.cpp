/*
 * Turns a number into a light colour and writes that colour as text. GuildColorFromGuid folds a
 * GUID into a number for GuildColorFromNumber, which lifts three of its bytes into light channels
 * and pushes one channel further when they lie close together. GuildColorTag takes the same path
 * and wraps what ColorToHexText gives. Nothing is kept between calls, so equal input gives an
 * equal colour.
 */
#include "client/features/community/GuildColor.h"

#include <algorithm>
#include <cmath>

#include "platform/crt/Format.h"

namespace {

constexpr float LIGHT_FLOOR = 0.75171f;
constexpr float LIGHT_LIFT_BELOW = 0.24829f;
constexpr float LIGHT_CEILING = 0.867f;
constexpr float GREY_SPREAD = 0.063654f;

// Dark input ends up brightest: byte 63 (0.247) becomes 0.999, byte 64 (0.251) becomes the floor
// 0.75171 and byte 255 the ceiling 0.867.
float Lift(float x) {
  if (x < LIGHT_LIFT_BELOW) return x + LIGHT_FLOOR;
  if (x < LIGHT_FLOOR) return LIGHT_FLOOR;
  return std::min(x, LIGHT_CEILING);
}

// The mean distance of a channel from the average of the other two; 0 when all three are equal.
float Spread(const NiColorA& c) {
  return (std::fabs(((c.g - c.r) + (c.b - c.r)) / 2) + std::fabs(((c.r - c.g) + (c.b - c.g)) / 2) +
          std::fabs(((c.r - c.b) + (c.g - c.b)) / 2)) /
         3;
}

uint32_t LittleEndianWord(const uint8_t* bytes) {
  return static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
         static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

uint32_t ChannelByte(float x) { return static_cast<uint32_t>(static_cast<double>(x) * 255.0) & 0xFF; }

}  // namespace

void GuildColorFromNumber(int32_t value, NiColorA& out) {
  const uint32_t v = static_cast<uint32_t>(value);
  out = NiColorA(Lift(((v >> 16) & 0xFF) / 255.0f), Lift(((v >> 8) & 0xFF) / 255.0f), Lift((v & 0xFF) / 255.0f), 1.0f);
  const float spread = Spread(out);
  if (spread >= GREY_SPREAD) return;
  // For 16 the lifted channels are 0.752, 0.752 and 0.814 with a spread of 0.042; 16 % 3 is 1, so
  // green rises to 0.794. The remainder is taken of the unsigned value, so a negative number also
  // gives 0, 1 or 2.
  float& channel = v % 3 == 0 ? out.r : (v % 3 == 1 ? out.g : out.b);
  // Lifted past the top a channel stays full.
  channel = std::min(channel + spread, 1.0f);
}

void GuildColorFromGuid(const Kt::GUID& guild, NiColorA& out) {
  const uint32_t fold = guild.Data1 ^ guild.Data2 ^ guild.Data3 ^ LittleEndianWord(guild.Data4) ^
                        LittleEndianWord(guild.Data4 + 4);
  GuildColorFromNumber(static_cast<int32_t>(fold), out);
}

void ColorToHexText(const NiColorA& color, std::wstring& out) {
  crt::TryFormat(out, L"0x%02X%02X%02X%02X", ChannelByte(color.a), ChannelByte(color.r), ChannelByte(color.g),
                 ChannelByte(color.b));
}

void GuildColorTag(int32_t value, std::wstring& out) {
  NiColorA color;
  GuildColorFromNumber(value, color);
  std::wstring hex;
  ColorToHexText(color, hex);
  out = L"{C=" + hex + L"/}";
}
