#pragma once
// Gold, silver and copper typed into three edits as one amount of copper
// (1 gold = 100 silver = 10000 copper).
#include <cstdint>
#include <optional>
#include <string>

// The text's digits as a number: an empty text is 0; a sign, another
// character or a number beyond 64 bits gives none.
std::optional<int64_t> DecimalAmount(const std::wstring& kText);

// Each text holds digits only (an empty text is 0); a sign, another
// character or an amount beyond 64 bits gives none.
std::optional<int64_t> CoinAmount(const std::wstring& kGold, const std::wstring& kSilver, const std::wstring& kCopper);

// Each text read as the C runtime reads a 64-bit number (leading digits
// count, a text without them is 0). A negative coin or an amount beyond 64
// bits gives none: neither is an amount a player can send.
std::optional<int64_t> TypedCoinAmount(const std::wstring& kGold, const std::wstring& kSilver,
                                       const std::wstring& kCopper);
