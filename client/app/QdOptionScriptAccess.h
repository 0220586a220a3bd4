/*
 * Puts the options behind the interface the script windows use, so that they need not know
 * QdOption itself. Each override forwards to one options object, which is shared with the rest of
 * the client, so a change made here is seen there at once.
 */
#pragma once
// The player's options as the window scripts reach them.
#include "client/uiscript/UIOptionAccess.h"

class QdOption;

class QdOptionScriptAccess : public UIOptionAccess {
 public:
  explicit QdOptionScriptAccess(QdOption &options) : m_kOptions(options) {}

  int32_t GetValue(const std::string &group, const std::string &key) override;
  std::string GetText(const std::string &group, const std::string &key) override;
  int32_t GetDefaultValue(const std::string &group, const std::string &key) override;
  std::string GetDefaultText(const std::string &group, const std::string &key) override;
  void SetValue(const std::string &group, const std::string &key, int32_t value, const char *text) override;
  void SetSysValue(const std::string &group, const std::string &key, int32_t value, const char *text) override;
  void ApplyConfig() override;
  bool ApplyKeySet() override;
  void CancelConfig() override;
  void CancelKeySet() override;
  void DefaultConfig() override;
  void DefaultKeySet() override;
  bool Save(bool send) override;
  int32_t GetBoundKey(int32_t action) override;
  bool IsDisplayHelmet() override;
  void SetDisplayHelmet(bool show) override;
  bool KeySetName(int32_t number, std::string &name) override;
  bool KeyDisplay(int32_t key, std::wstring &caption, int32_t &icon) override;

 private:
  // Held by reference and not owned: the options must outlive this object, and it cannot be
  // pointed at another set later.
  QdOption &m_kOptions;
};
