#pragma once
// A running script system over a temporary script folder; "_ALERT" lines
// are kept in the script table "alerts".
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "client/script/QdScriptState.h"
#include "client/script/QdScripting.h"

struct lua_State;

class ScriptFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Changes the settings the runtime is configured with before it starts.
  virtual void Adjust(QdScriptSettings&) {}

  // Runs "return <expression>" and gives its truth.
  bool Is(const std::string& expression);
  void Run(const std::string& text);
  void WriteScript(const std::string& name, const std::string& text);
  // Every report line so far, joined by line breaks.
  std::string Alerts();
  // The strings of the script table, joined by the separator.
  std::string Joined(const char* table, const char* separator);
  int StackHeight();
  // The method names of a registered class, metamethods left out.
  std::set<std::string> Methods(const char* className);

  std::filesystem::path folder_;
};
