#pragma once
// The messenger library's settings file: a profile file beside the program,
// named like the executable with ".ini" in place of its last extension (a
// name that keeps an extension once that is gone gets no ".ini"), section
// "Settings". Read afresh on every call; a missing file, section or
// key gives the key's default. Passwords and passports are read only from a
// file of the user's own that no one else may read or write; from any other
// file they read empty.
#include <cstdint>
#include <string>

// The executable the settings file is named after; empty restores the
// running program (/proc/self/exe).
void SetZRExecutablePath(const std::wstring& path);
// False when the executable's path cannot be read.
bool GetSettingsFilePath(std::wstring& path);

// Ports: the low 16 bits of the value.
uint16_t ReadSettingU16(const wchar_t* section, const wchar_t* key, uint16_t defaultValue);
int32_t ReadSettingInt(const wchar_t* section, const wchar_t* key, int32_t defaultValue);
// At most 511 units; an empty value gives the default.
std::u16string ReadSettingString(const wchar_t* section, const wchar_t* key, const std::u16string& defaultValue);

std::u16string GetAuthServerIP();
uint16_t GetAuthServerPort();
std::u16string GetCharacterID();
int32_t GetCharacterSN();
int32_t GetForceCharacterMatchOption();
uint32_t GetGameCode();
uint32_t GetLocaleID();
int32_t GetLoginAuthOption();
std::u16string GetMessengerServerIP();
uint16_t GetMessengerServerPort();
std::u16string GetExternalPassport();
std::u16string GetMirevoID();
std::u16string GetPassword();
int32_t GetPatchOption();
uint32_t GetRegionCode();
std::u16string GetRequestNewFriendID();
std::u16string GetSecondaryMirevoID();
std::u16string GetSecondaryPassword();
std::u16string GetSessionServerIP();
uint16_t GetSessionServerPort();
int32_t GetUseFriendModuleOption();
int32_t GetUseGuildOnlineInfo();
