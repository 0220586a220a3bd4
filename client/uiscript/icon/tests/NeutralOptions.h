#pragma once
// An options store that holds nothing: every value is 0 or empty and every
// write is dropped. Tests override what they look at.
#include <cstdint>
#include <string>

#include "client/uiscript/UIOptionAccess.h"

namespace icontest {

class NeutralOptions : public UIOptionAccess {
 public:
  int32_t GetValue(const std::string&, const std::string&) override { return 0; }
  std::string GetText(const std::string&, const std::string&) override { return {}; }
  int32_t GetDefaultValue(const std::string&, const std::string&) override { return 0; }
  std::string GetDefaultText(const std::string&, const std::string&) override { return {}; }
  void SetValue(const std::string&, const std::string&, int32_t, const char*) override {}
  void SetSysValue(const std::string&, const std::string&, int32_t, const char*) override {}
  void ApplyConfig() override {}
  bool ApplyKeySet() override { return false; }
  void CancelConfig() override {}
  void CancelKeySet() override {}
  void DefaultConfig() override {}
  void DefaultKeySet() override {}
  bool Save(bool) override { return false; }
  int32_t GetBoundKey(int32_t) override { return 0; }
  bool IsDisplayHelmet() override { return false; }
  void SetDisplayHelmet(bool) override {}
};

}  // namespace icontest
