#pragma once
// The player's options store as the configuration globals reach it: a
// working set the option windows edit, an applied set in force and saved,
// and the defaults. Values are addressed by group and key.
#include <cstdint>
#include <string>

class UIOptionAccess {
 public:
  virtual ~UIOptionAccess() = default;

  virtual int32_t GetValue(const std::string &group, const std::string &key) = 0;
  virtual std::string GetText(const std::string &group, const std::string &key) = 0;
  virtual int32_t GetDefaultValue(const std::string &group, const std::string &key) = 0;
  virtual std::string GetDefaultText(const std::string &group, const std::string &key) = 0;
  // Null text: an existing text stays.
  virtual void SetValue(const std::string &group, const std::string &key, int32_t value, const char *text) = 0;
  // The applied set, then the working set.
  virtual void SetSysValue(const std::string &group, const std::string &key, int32_t value, const char *text) = 0;

  // Working values become applied, then the flags that follow them refresh
  // (UpdateEtcConfig).
  virtual void ApplyConfig() = 0;
  // The key set applied and the key map rebuilt; whether the rebuild took.
  virtual bool ApplyKeySet() = 0;
  virtual void CancelConfig() = 0;
  virtual void CancelKeySet() = 0;
  virtual void DefaultConfig() = 0;
  virtual void DefaultKeySet() = 0;
  // Writes the options file; with send also the key-set record to the
  // server. True when the file was written.
  virtual bool Save(bool send) = 0;
  // The key bound to the action in the applied key set; 0 when unbound.
  virtual int32_t GetBoundKey(int32_t action) = 0;
  virtual bool IsDisplayHelmet() = 0;
  // Rewrites every display flag of the ETC working values as 0 or 1.
  virtual void SetDisplayHelmet(bool show) = 0;
  // The key-set name of a key number; false when the key set has none.
  virtual bool KeySetName(int32_t /*number*/, std::string& /*name*/) { return false; }
  // The display entry of a bound key: its caption and icon; false without
  // one.
  virtual bool KeyDisplay(int32_t /*key*/, std::wstring& /*caption*/, int32_t& /*icon*/) { return false; }
};
