#pragma once
// The option and key-setting windows' access to the player's options:
// values of the working, applied and default sets, whole-set operations,
// volumes, key names and the service region. Native option windows call
// the same functions.
#include <cstdint>

struct lua_State;

int32_t lwConfig_GetValue(const char *head, const char *key);
const char *lwConfig_GetText(const char *head, const char *key);
int32_t lwConfig_GetDefaultValue(const char *head, const char *key);
const char *lwConfig_GetDefaultText(const char *head, const char *key);
void lwConfig_SetValue(const char *head, const char *key, int32_t value);
void lwConfig_SetText(const char *head, const char *key, const char *text);
void lwSysConfig_SetValue(const char *head, const char *key, int32_t value);
void lwSysConfig_SetText(const char *head, const char *key, const char *text);

// Copies the ETC options into the program-wide switches and refreshes the
// quest marks of the world and the minimaps.
void UpdateEtcConfig();

namespace UIConfigGlobals {

void Register(lua_State *L);

void ApplyConfig();
bool ApplyKeySet();
bool CancelConfig();
bool CancelKeySet();
bool DefaultConfig();
bool DefaultKeySet();
bool Save(bool send);
void SetBGMVolume(float volume, bool useOption);
int32_t SetEffectVolume(float volume, bool useOption);
int32_t UKeyToKey(int32_t action);
const char *GetKeynoToName(int32_t keyCode);
bool UseLevelRank();
int32_t GetLocale();

}  // namespace UIConfigGlobals
