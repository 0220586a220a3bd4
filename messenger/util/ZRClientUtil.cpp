#include "messenger/util/ZRClientUtil.h"

#include <string>

#include "base/files/PathUtil.h"
#include "base/text/SplitAndStrip.h"
#include "messenger/client/CZRClient.h"
#include "messenger/object/ZRText.h"
#include "messenger/records/CZRCharacter.h"

namespace {

constexpr uint32_t kKoreanLocale = 1;
constexpr uint32_t kStartMessage = 1124;
constexpr size_t kMaxPath = 259;

}  // namespace

uint32_t StartZRClient(uint32_t gameCode, uint32_t window) {
  CZRClient& client = CZRClient::GetInstance();
  if (client.SetLocale(kKoreanLocale) == 0) return 0;
  if (client.Initialize(gameCode) == 0) return 0;
  return client.RegisterCallbackMessage(window, kStartMessage) != 0 ? 1 : 0;
}

size_t CreateDirectoryPath(const char16_t* path) {
  if (path == nullptr) return 0;
  const std::u16string text(path);
  if (text.size() > kMaxPath) return 0;
  if (text.find_first_of(u"\\/") != std::u16string::npos) Kt::MakeFolders(ZRTextToWide(path));
  return text.size();
}

uint64_t MakeKey64(uint32_t high, uint32_t low) { return (static_cast<uint64_t>(high) << 32) | low; }

uint32_t GetKeyHigh(uint64_t key) { return static_cast<uint32_t>(key >> 32); }

uint32_t GetKeyLow(uint64_t key) { return static_cast<uint32_t>(key); }

uint32_t AppendText(char16_t* buffer, size_t capacity, const char16_t* text, size_t* length) {
  if (buffer == nullptr || text == nullptr || length == nullptr) return 0;
  const size_t textLength = std::char_traits<char16_t>::length(text);
  if (*length + textLength >= capacity) return 0;
  std::char_traits<char16_t>::copy(buffer + *length, text, textLength + 1);
  *length += textLength;
  return 1;
}

uint32_t JoinCharacterNames(const std::vector<CZRCharacter>& characters, char16_t* buffer, size_t capacity) {
  if (buffer == nullptr || capacity == 0) return 0;
  buffer[0] = u'\0';
  size_t length = 0;
  for (size_t i = 0; i < characters.size(); ++i) {
    if (i > 0 && AppendText(buffer, capacity, u";", &length) == 0) return 0;
    if (AppendText(buffer, capacity, characters[i].m_name, &length) == 0) return 0;
  }
  return length > 0 ? 1 : 0;
}

uint32_t SplitCharacterNames(const char16_t* text, std::vector<CZRCharacter>& characters, uint32_t number) {
  characters.clear();
  if (text == nullptr) return 0;
  for (const std::wstring& name : SplitAndStrip(ZRTextToWide(text), L";")) {
    CZRCharacter character;
    character.m_firstKey = number;
    CopyZRText(character.m_name, WideToZRText(name).c_str());
    characters.push_back(character);
  }
  return characters.empty() ? 0 : 1;
}
