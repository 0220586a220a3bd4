#pragma once
// Shared by the text shader tests: a shader factory that records the error
// reports, and parsing of text held in the test.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/scene/NiShaderFactory.h"
#include "engine/shaderlib/NSFParser.h"
#include "engine/shaderlib/ShaderConstantMappings.h"

class NsfReportRecorder : public NiShaderFactory {
 public:
  NsfReportRecorder() {
    ms_pkShaderFactory = this;
    Reports().clear();
    SetErrorFunction(&Record);
  }
  static std::vector<std::string>& Reports() {
    static std::vector<std::string> reports;
    return reports;
  }
  // Whether any report holds the text.
  static bool Saw(const std::string& text) {
    for (const std::string& report : Reports()) {
      if (report.find(text) != std::string::npos) return true;
    }
    return false;
  }

 private:
  static uint32_t Record(const char* text, uint32_t, bool) {
    Reports().push_back(text);
    return 0;
  }
};

class NsfParserTest : public ::testing::Test {
 protected:
  NsfParserTest() { m_pkRecorder = new NsfReportRecorder(); }
  ~NsfParserTest() override {
    // The reports explain a failure.
    if (HasFailure()) {
      for (const std::string& report : NsfReportRecorder::Reports()) std::printf("report: %s", report.c_str());
    }
    ShaderConstantMappings::Install({});
    m_kParser.ClearShaders();
    NiShaderFactory::Destroy();
  }
  int Parse(const std::string& text) { return m_kParser.ParseText("test.nsf", text); }
  NSBShader* Shader(size_t index = 0) {
    return index < m_kParser.GetShaders().size() ? static_cast<NSBShader*>(m_kParser.GetShaders()[index]) : nullptr;
  }

  NSFParser m_kParser;
  NsfReportRecorder* m_pkRecorder;
};
