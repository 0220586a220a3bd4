#pragma once
// Parses one text shader file into binary shader descriptions, one per
// shader block. Syntax errors, and the few problems that must not pass,
// count as errors and fail the whole file; everything else is reported and
// skipped. The first syntax error ends the parse of the file.
#include <cstdarg>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/shaderlib/NSBShader.h"
#include "engine/shaderlib/NSFLexer.h"

class NSBConstantEntry;
class NSBConstantMap;
class NSBImplementation;
class NSBPackingDef;
class NSBPassDesc;
class NSBRequirementSet;
class NSBStageDesc;
class NSBStateGroup;
class NSBUserDefinedDataBlock;

class NSFParser {
 public:
  // Attribute type codes.
  enum AttributeType : uint32_t {
    TYPE_BOOL = 1, TYPE_STRING = 2, TYPE_UINT = 3, TYPE_FLOAT = 4, TYPE_POINT2 = 5, TYPE_POINT3 = 6,
    TYPE_POINT4 = 7, TYPE_MATRIX3 = 8, TYPE_MATRIX4 = 9, TYPE_COLOR = 10, TYPE_TEXTURE = 11, TYPE_ARRAY = 14
  };

  // The number of errors (0 when the file parsed), -1 without a path or
  // when the file cannot be read.
  int ParseFile(const char* path);
  // The same for text in memory; `name` stands for the file in messages.
  int ParseText(const std::string& name, const std::string& text);

  // The shaders of the last parse, in the order their blocks opened (also
  // those of a file that failed).
  const std::vector<NSBShaderPtr>& GetShaders() const { return m_kShaders; }
  void ClearShaders() { m_kShaders.clear(); }

  // The platform flag of "DX9", "XENON" or "PS3" (any letter case); 0 for
  // any other name.
  static uint32_t ParsePlatformName(const std::string& name);
  // The type code of the named attribute of the shader, from its local
  // attributes first, then its global ones; 0 without a shader, a name or
  // such an attribute.
  static uint32_t GetAttributeType(const NSBShader* shader, const std::string& name);
  // The same for the shader being parsed (0 outside a shader block).
  uint32_t GetAttributeType(const std::string& name) const { return GetAttributeType(m_pkShader, name); }
  // The result type of an operator entry on two data types; 0 when invalid.
  static uint32_t GetOperatorResultType(uint32_t op, uint32_t first, uint32_t second);

 private:
  struct SyntaxError {
    std::string message;
  };
  using Token = NSFLexer::Token;

  int Run();
  void ResetShaderState();

  // Tokens.
  void Advance();
  bool At(NSFToken id) const { return m_kTok.id == id; }
  bool AtGroup(NSFGroup group) const { return NSFTokenGroup(m_kTok.id) == group; }
  Token Expect(NSFToken id);
  Token ExpectGroup(NSFGroup group);
  bool Accept(NSFToken id);
  [[noreturn]] void Fail(std::initializer_list<NSFToken> expected = {});
  std::string ExpectStringOrQuote();
  float ExpectFloat();
  std::vector<float> FloatList();

  // Reports.
  // Counted. Errors found by an action name the last token read; syntax
  // errors the token that could not be read.
  void ReportParseError(const std::string& message, bool atLookAhead = false);
  // Counted too: a problem of the scanner itself, at the scanner's line.
  void ReportScanError(const std::string& message, int line);
  // The line of the last token read.
  int Line() const { return m_iConsumedLine; }
  void Report(bool recoverable, const char* format, ...) __attribute__((format(printf, 3, 4)));
  const char* FileName() const;

  // Shader file structure.
  void ParseShader();
  std::string ParseDescription();
  void ParseAttributeList(bool global);
  void ParseAttribute();
  bool ParseArtist();
  void ParseBoolAttribute(const std::string& name);
  void ParseUintAttribute();
  void ParseFloatAttribute(uint32_t type);
  void ParseColorAttribute();
  void ParseTextureAttribute();
  void ParseRangeComponents(uint32_t count, bool colour);
  void ReportAddError(const char* suffix, const std::string& name);
  void ParseObjects();
  void ParsePackingDefinition();
  void ParsePackingEntry(NSBPackingDef* definition);
  void ParseImplementation();
  void ParsePass();
  void ParseRequirements();
  void ParseRequirementEntry(NSBRequirementSet* requirements);
  uint32_t ParsePlatformList();
  void ParseUserDefinedData();
  void ParseUserDefinedValue(NSBUserDefinedDataBlock* block);
  void ParseClassName();

  // Render, stage and sampler states.
  void ParseRenderStates();
  void ParseRenderState(NSBStateGroup* group);
  void ParseStage();
  void ParseSampler();
  void ParseStageEntries(bool sampler);
  void ParseStageTexture();
  void ParseTextureTransformMatrix();
  void ParseStageEntry();
  void ParseSamplerEntry();
  uint32_t ParseTextureArgument();
  void StorePending(NSBStateGroup* group, bool save);
  std::string ParseAttributeName();

  // Constant maps and programs.
  void ParseConstantMap(bool pixel);
  void ParseConstantMapEntry();
  void ParseConstantPlatformBlock();
  void ParseDefinedEntry();
  void ParseObjectEntry();
  void ParseAttributeEntry(bool global);
  void ParseConstantEntry();
  void ParseOperatorEntry();
  bool AddConstant(const std::string& key, uint32_t flags, uint32_t extra, uint32_t reg, uint32_t count,
                   const std::string& variable, uint32_t size, uint32_t stride, const void* data);
  bool AddAttributeToConstantMap(const std::string& name, uint32_t reg, uint32_t count, uint32_t extra,
                                 bool global);
  bool SetupOperatorEntry(const std::string& key, uint32_t reg, uint32_t count, const std::string& first,
                          uint32_t op, const std::string& second, bool inverse, bool transpose);
  uint32_t OperandType(const NSBConstantEntry& entry) const;
  void ParseProgram(bool pixel);
  void StoreProgramFile(bool pixel, uint32_t platforms, const std::string& file);

  std::unique_ptr<NSFLexer> m_pkLexer;
  std::string m_kFileName;
  Token m_kTok;
  std::string m_kConsumedText;
  int m_iConsumedLine = 1;
  int m_iErrors = 0;
  std::vector<NSBShaderPtr> m_kShaders;

  NSBShader* m_pkShader = nullptr;
  NSBAttributeList* m_pkAttributes = nullptr;
  bool m_bGlobalAttributes = false;
  uint32_t m_uiStream = 0;
  NSBImplementation* m_pkImplementation = nullptr;
  uint32_t m_uiImplementationCounter = 0;
  NSBPassDesc* m_pkPass = nullptr;
  uint32_t m_uiPassCounter = 0;
  NSBConstantMap* m_pkConstantMap = nullptr;
  bool m_bPixelConstantMap = false;
  bool m_bPlatformBlock = false;
  uint32_t m_uiPlatformMask = 0;
  NSBStageDesc* m_pkStage = nullptr;
  uint32_t m_uiNextTextureSlot = 0;
  float m_afLow[64] = {};
  float m_afHigh[64] = {};
  uint32_t m_uiLowCount = 0;
  uint32_t m_uiHighCount = 0;
  bool m_bRangeGiven = false;

  // The state entry being read.
  struct Pending {
    uint32_t state = 0;
    uint32_t value = 0;
    bool valid = false;
    bool useMapValue = false;
  } m_kPending;
};
