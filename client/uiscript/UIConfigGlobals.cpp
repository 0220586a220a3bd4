/*
 * Gives scripts the player's options: reading and writing single values, applying, cancelling or
 * saving whole sets, and the volumes and switches that follow from them. Nearly everything goes
 * through the option store of the UI services, which can be null, so each function fetches it anew
 * and has a fallback. The lwConfig and lwSysConfig functions check their keys first through one
 * helper, while the rest use fixed keys or none. Changing an ETC value does not move the live
 * switches by itself; UpdateEtcConfig copies them over.
 */
#include "client/uiscript/UIConfigGlobals.h"

#include <algorithm>
#include <string>

#include "base/text/ServiceRegion.h"
#include "client/script/EtcConfigFlags.h"
#include "client/script/LuaClass.h"
#include "client/script/lwWString.h"
#include "client/ui/QdUIScene.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIOptionAccess.h"
#include "client/uiscript/UITextBuilders.h"
#include "engine/system/NiLogger.h"

namespace {

// The store when both keys are given; otherwise the two lines of a failed
// check, naming the caller, and null.
UIOptionAccess *OptionsFor(const char *head, const char *key, const char *caller, int line) {
  // The store itself can be null too, and that case is not logged. Callers therefore test the
  // result even when they know both keys are given.
  if (head != nullptr && key != nullptr) return UIScriptServices().Options();
  NiLogger(8, "Head key or Key is NULL");
  NiLogger(16, "[ASSERT](%s-%d) 0\n", caller, line);
  return nullptr;
}

// A text kept until the next call of the same getter.
const char *Kept(std::string &buffer, std::string text) {
  // Each getter passes its own static buffer, so a returned pointer survives calls of the other
  // getter but changes with the next call of the same one.
  buffer = std::move(text);
  return buffer.c_str();
}

// Options hold percent, the sound services take 0 to 1: a stored 75 becomes 0.75. With useOption
// the volume passed in is ignored, and without a store the result is silence.
float OptionVolume(float volume, bool useOption, const char *key) {
  if (useOption) {
    UIOptionAccess *options = UIScriptServices().Options();
    volume = options != nullptr ? static_cast<float>(options->GetValue("SOUND", key)) * 0.01f : 0.0f;
  }
  // Applies to both sources, so a script's 1.4 plays as 1.0 and a stored -5 as 0.
  return std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace

int32_t lwConfig_GetValue(const char *head, const char *key) {
  UIOptionAccess *options = OptionsFor(head, key, "lwConfig_GetValue", __LINE__);
  // A 0 can be the stored value, a null key or a missing store; the caller cannot tell them apart.
  return options != nullptr ? options->GetValue(head, key) : 0;
}

const char *lwConfig_GetText(const char *head, const char *key) {
  static std::string buffer;
  UIOptionAccess *options = OptionsFor(head, key, "lwConfig_GetText", __LINE__);
  // The failed case returns a literal and leaves the buffer alone, so a text handed out earlier
  // stays readable.
  return options != nullptr ? Kept(buffer, options->GetText(head, key)) : "";
}

int32_t lwConfig_GetDefaultValue(const char *head, const char *key) {
  UIOptionAccess *options = OptionsFor(head, key, "lwConfig_GetDefaultValue", __LINE__);
  return options != nullptr ? options->GetDefaultValue(head, key) : 0;
}

// Has a buffer of its own, so a script can hold the current text and the default text side by
// side.
const char *lwConfig_GetDefaultText(const char *head, const char *key) {
  static std::string buffer;
  UIOptionAccess *options = OptionsFor(head, key, "lwConfig_GetDefaultText", __LINE__);
  return options != nullptr ? Kept(buffer, options->GetDefaultText(head, key)) : "";
}

void lwConfig_SetValue(const char *head, const char *key, int32_t value) {
  // Numbers and texts share one setter: a number is passed with a null text, a text with the
  // number 0.
  if (UIOptionAccess *options = OptionsFor(head, key, "lwConfig_SetValue", __LINE__))
    options->SetValue(head, key, value, nullptr);
}

void lwConfig_SetText(const char *head, const char *key, const char *text) {
  // A null text becomes an empty one, because a null would look like the number form of the call.
  if (UIOptionAccess *options = OptionsFor(head, key, "lwConfig_SetText", __LINE__))
    options->SetValue(head, key, 0, text != nullptr ? text : "");
}

// Same key check and same number and text forms as lwConfig_SetValue, but through the store's
// SetSysValue.
void lwSysConfig_SetValue(const char *head, const char *key, int32_t value) {
  if (UIOptionAccess *options = OptionsFor(head, key, "lwSysConfig_SetValue", __LINE__))
    options->SetSysValue(head, key, value, nullptr);
}

void lwSysConfig_SetText(const char *head, const char *key, const char *text) {
  if (UIOptionAccess *options = OptionsFor(head, key, "lwSysConfig_SetText", __LINE__))
    options->SetSysValue(head, key, 0, text != nullptr ? text : "");
}

void UpdateEtcConfig() {
  // Without a store the switches keep their state, while the quest and minimap steps below still
  // run.
  UIOptionAccess *options = UIScriptServices().Options();
  if (options != nullptr) {
    // Pairs an ETC key with the function that takes its on/off state; a further switch of this
    // kind needs only another pair. Any value but 0 means on.
    static const std::pair<const char *, void (*)(bool)> kSwitches[] = {
        {"SHOW_NAME_PC", &SetShowNamePC},          {"SHOW_NAME_NPC", &SetShowNameNPC},
        {"AUTOITEM_MONEY", &SetAutoItemMoney},     {"AUTOITEM_EQUIP", &SetAutoItemEquip},
        {"AUTOITEM_CONSUME", &SetAutoItemConsume}, {"AUTOITEM_ETC", &SetAutoItemEtc}};
    for (const auto &entry : kSwitches) entry.second(options->GetValue("ETC", entry.first) != 0);
    g_bDisplayBattleHPBar = options->GetValue("ETC", "BATTLEOP_DISPLAY_HPBAR") != 0;
    g_bDisplayPetMPBar = options->GetValue("ETC", "DISPLAY_PET_MPBAR") != 0;
    // Hands the store its own current helmet setting, so the choice stays the same and only the
    // setter runs again.
    options->SetDisplayHelmet(options->IsDisplayHelmet());
  }
  UIScriptServices().PopSavedQuestInfoAll();
  // The options apply once before the UI starts: no minimap exists then.
  if (QdUIScene *scene = CurrentUIScene()) scene->RefreshAllMiniMaps();
}

namespace UIConfigGlobals {

void Register(lua_State *L) {
  using lua_tinker::def;
  // Scripts see these names without the lw prefix. Renaming one here breaks the scripts that call
  // it, whatever the C++ function is called.
  def(L, "Config_GetValue", &lwConfig_GetValue);
  def(L, "Config_GetText", &lwConfig_GetText);
  def(L, "Config_GetDefaultValue", &lwConfig_GetDefaultValue);
  def(L, "Config_GetDefaultText", &lwConfig_GetDefaultText);
  def(L, "Config_SetValue", &lwConfig_SetValue);
  def(L, "Config_SetText", &lwConfig_SetText);
  def(L, "SysConfig_SetValue", &lwSysConfig_SetValue);
  def(L, "SysConfig_SetText", &lwSysConfig_SetText);
  def(L, "Config_ApplyConfig", &ApplyConfig);
  // Callable from scripts but does nothing. The plus turns the lambda into a plain function
  // pointer, the form the other entries have.
  def(L, "Config_ApplyGraphics", +[] {});
  def(L, "Config_ApplyKeySet", &ApplyKeySet);
  def(L, "Config_CancelConfig", &CancelConfig);
  def(L, "Config_CancelKeySet", &CancelKeySet);
  def(L, "Config_DefaultConfig", &DefaultConfig);
  def(L, "Config_DefaultKeySet", &DefaultKeySet);
  def(L, "Config_Save", &Save);
  def(L, "UpdateEtcConfig", &UpdateEtcConfig);
  def(L, "SetBGMVolume", &SetBGMVolume);
  def(L, "SetEffectVolume", &SetEffectVolume);
  def(L, "UKeyToKey", &UKeyToKey);
  def(L, "GetKeynoToName", &GetKeynoToName);
  def(L, "UseLevelRank", &UseLevelRank);
  def(L, "GetLocale", &GetLocale);
}

void ApplyConfig() {
  // The options are applied before the display settings, and the display step runs even without a
  // store.
  if (UIOptionAccess *options = UIScriptServices().Options()) options->ApplyConfig();
  UIScriptServices().ApplyDisplayConfig();
}

bool ApplyKeySet() {
  UIOptionAccess *options = UIScriptServices().Options();
  // False means either that there is no store or that the store's own ApplyKeySet returned false.
  return options != nullptr && options->ApplyKeySet();
}

// The store's copy operations report the end of their walk: false.
bool CancelConfig() {
  // The result is the same with or without a store, so scripts cannot read success or failure from
  // it. The three functions after ApplyKeySet's counterpart follow the same rule.
  if (UIOptionAccess *options = UIScriptServices().Options()) options->CancelConfig();
  return false;
}

bool CancelKeySet() {
  if (UIOptionAccess *options = UIScriptServices().Options()) options->CancelKeySet();
  return false;
}

bool DefaultConfig() {
  if (UIOptionAccess *options = UIScriptServices().Options()) options->DefaultConfig();
  return false;
}

bool DefaultKeySet() {
  if (UIOptionAccess *options = UIScriptServices().Options()) options->DefaultKeySet();
  return false;
}

bool Save(bool send) {
  UIOptionAccess *options = UIScriptServices().Options();
  // The send flag goes to the store unchanged; without a store nothing is saved and the answer is
  // false.
  return options != nullptr && options->Save(send);
}

void SetBGMVolume(float volume, bool useOption) {
  // With useOption false the given volume is used directly and the stored option is neither read
  // nor changed, so a level can be tried out before it is saved.
  UIScriptServices().SetBgmVolume(OptionVolume(volume, useOption, "BGM_VOLUME"));
}

int32_t SetEffectVolume(float volume, bool useOption) {
  UIScriptServices().SetEffectVolume(OptionVolume(volume, useOption, "EFFECT_VOLUME"));
  // A constant, not the volume that was set.
  return 0;
}

int32_t UKeyToKey(int32_t action) {
  UIOptionAccess *options = UIScriptServices().Options();
  // Without a store every action reports key 0.
  return options != nullptr ? options->GetBoundKey(action) : 0;
}

const char *GetKeynoToName(int32_t keyCode) {
  const std::wstring name = KeyNameText(keyCode);
  return name.empty() ? "" : lwWString(name).GetStr();
}

// Goes through the checked getter, so a missing store reads as 0 and the level rank counts as off.
bool UseLevelRank() { return lwConfig_GetValue("ETC", "LEVEL_RANK") != 0; }

// Comes from the text service region, not from a stored option.
int32_t GetLocale() { return Kt::TextServiceRegion(); }

}  // namespace UIConfigGlobals
