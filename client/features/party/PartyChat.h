#pragma once
// The party's lines in the chat log. Every line is dropped while the local
// player is in an expedition.
#include <cstdint>
#include <string>

namespace PartyChat {

constexpr uint8_t kNoticeMode = 11;
constexpr uint8_t kRequestMode = 12;
constexpr uint8_t kItemMode = 16;

// A line written whatever the expedition: the expedition's own lines.
void Log(const std::wstring& kText, uint8_t byMode = kNoticeMode);
void Line(const std::wstring& kText, uint8_t byMode = kNoticeMode);
void LineTT(int32_t iTextNo, uint8_t byMode = kNoticeMode);
// "name" followed by the two texts: the member lines' form.
void MemberLine(const std::wstring& kName, int32_t iTextNo);
std::wstring MemberText(const std::wstring& kName, int32_t iTextNo);

}  // namespace PartyChat
