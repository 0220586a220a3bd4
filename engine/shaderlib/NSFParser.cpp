/*
 * Recursive descent with one token of look-ahead turns shader text into a list of shader objects.
 * ParseText resets the state, creates the scanner and hands over to Run, which parses one shader
 * block after another until the input ends. The methods for nested blocks read their own tokens
 * and store into whatever the current shader, attribute list, implementation and pass pointers
 * name; an enclosing block sets its pointer on entry and clears it at its closing brace. Tokens
 * are consumed even when such a pointer is null, so storing can be skipped without losing the
 * place in the text. Syntax errors are thrown by Fail and caught in Run, while other problems are
 * reported on the spot and parsing goes on.
 */
#include "engine/shaderlib/NSFParser.h"

#include <cstdio>
#include <cstring>

#include "engine/render/NiD3DUtility.h"
#include "engine/scene/NiShaderFactory.h"
#include "engine/shaderlib/NSBAttributeEntry.h"
#include "engine/shaderlib/NSBImplementation.h"
#include "engine/shaderlib/NSBPackingDef.h"
#include "engine/shaderlib/NSBPassDesc.h"
#include "engine/shaderlib/NSBRequirementSet.h"
#include "engine/shaderlib/NSBUserDefinedDataBlock.h"
#include "engine/shaderlib/NSBUserDefinedDataSet.h"
#include "engine/shaderlib/NSFSourceFile.h"
#include "engine/system/NiStricmp.h"

namespace {

// Longest description the format allows.
constexpr size_t kMaxDescription = 6143;
// Longest platform name the format allows.
constexpr size_t kMaxPlatformName = 63;
// Largest array multiplicity accepted.
constexpr int32_t kMaxMultiplicity = 65535;

// Sizes the value list of a float attribute: a TYPE_POINT3 array of 2 needs 2 * 3 = 6 values. A
// type without a case counts as a 4x4 matrix, so a new float type needs a case here and in
// AddSuffix.
uint32_t ValuesPerElement(uint32_t type) {
  switch (type) {
    case NSFParser::TYPE_FLOAT: return 1;
    case NSFParser::TYPE_POINT2: return 2;
    case NSFParser::TYPE_POINT3: return 3;
    case NSFParser::TYPE_POINT4: return 4;
    case NSFParser::TYPE_MATRIX3: return 9;
    default: return 16;
  }
}

// Completes the "AddAttribDesc_" text of ReportAddError. Arrays are reported under the name of
// their element type.
const char* AddSuffix(uint32_t type) {
  switch (type) {
    case NSFParser::TYPE_FLOAT: return "Float";
    case NSFParser::TYPE_POINT2: return "Point2";
    case NSFParser::TYPE_POINT3: return "Point3";
    case NSFParser::TYPE_POINT4: return "Point4";
    case NSFParser::TYPE_MATRIX3: return "Matrix3";
    default: return "Matrix4";
  }
}

// The user-data type word of a list of floats; 0 for an unsupported count.
uint32_t FloatDataType(size_t count) {
  // The codes do not rise with the count (8 floats give 0x3000000C, 9 give 0x30000008), so they
  // are listed instead of computed.
  switch (count) {
    case 1: return 0x30000004;
    case 2: return 0x30000005;
    case 3: return 0x30000006;
    case 4: return 0x30000007;
    case 8: return 0x3000000C;
    case 9: return 0x30000008;
    case 12: return 0x3000000D;
    case 16: return 0x30000009;
    default: return 0;
  }
}

}  // namespace

// The old shaders go before the path is checked, so a failed open leaves an empty list and not the
// result of the previous file. ParseText clears again for callers that come to it directly.
int NSFParser::ParseFile(const char* path) {
  m_kShaders.clear();
  if (!path) return -1;
  NSFSourceFile file;
  if (file.Open(path) != 0) return -1;
  return ParseText(file.GetName(), file.GetData());
}

int NSFParser::ParseText(const std::string& name, const std::string& text) {
  m_kShaders.clear();
  m_kFileName = name;
  m_pkLexer = std::make_unique<NSFLexer>(text);
  // The first Advance copies the text and line of this token into the consumed fields. Without the
  // reset, an early error could name a token of the previous text.
  m_kTok = Token();
  m_iErrors = 0;
  ResetShaderState();
  int errors = Run();
  // The scanner lives only for one run. Run has read up to the end of the input by now, and
  // Advance must not be called after this.
  m_pkLexer.reset();
  if (errors > 0) {
    std::printf("*FAILURE! %d errors found.\n", errors);
    Report(false, "* PARSE ERROR: %s\n    FAILED - %d errors found\n", FileName(), errors);
  }
  return errors;
}

// The loop body runs before the end is tested, so a text without any shader block is a syntax
// error: ParseShader expects NSFSHADER and meets END_OF_INPUT.
int NSFParser::Run() {
  try {
    Advance();
    do {
      ParseShader();
    } while (!At(NSFToken::END_OF_INPUT));
  } catch (const SyntaxError& error) {
    // The look-ahead is named because it is the token that did not fit; it has not been consumed.
    // The loop below still goes through Advance, so scanner problems in the rest of the text are
    // added to the count.
    ReportParseError(error.message, true);
    // Nothing after the first syntax error is used.
    while (!At(NSFToken::END_OF_INPUT)) Advance();
  }
  // A syntax error leaves ParseShader by exception, past its own clearing of this pointer.
  // Clearing it here makes GetAttributeType(name) return 0 after a failed parse too.
  m_pkShader = nullptr;
  return m_iErrors;
}

// Runs before each parse and again for each shader header, so streams, implementation and pass
// numbers and automatic texture slots start from 0 in every shader.
void NSFParser::ResetShaderState() {
  m_pkShader = nullptr;
  m_pkAttributes = nullptr;
  m_uiStream = 0;
  m_pkImplementation = nullptr;
  m_uiImplementationCounter = 0;
  m_pkPass = nullptr;
  m_uiPassCounter = 0;
  m_pkConstantMap = nullptr;
  m_bPlatformBlock = false;
  m_uiPlatformMask = 0;
  m_pkStage = nullptr;
  m_kPending = Pending();
  m_uiNextTextureSlot = 0;
}

// Tokens --------------------------------------------------------------------

void NSFParser::Advance() {
  // The outgoing token is saved before it is overwritten. When an action runs, the look-ahead is
  // already one token further on, and these two fields let its message name the token it has just
  // read.
  m_kConsumedText = m_kTok.text;
  m_iConsumedLine = m_kTok.line;
  m_kTok = m_pkLexer->Next();
  // Scanner problems are counted but not thrown: the token that came with them is used as usual,
  // yet the file ends with a nonzero error count.
  for (const std::string& error : m_pkLexer->TakeErrors()) ReportScanError(error, m_kTok.line);
}

// Returns a copy, since Advance overwrites the look-ahead. On a mismatch Fail throws before
// anything is consumed, so the offending token is still there for the message.
NSFParser::Token NSFParser::Expect(NSFToken id) {
  if (!At(id)) Fail({id});
  Token token = m_kTok;
  Advance();
  return token;
}

// Callers pass the id of the returned token to NSFTokenValue to get the code that the keyword
// stands for.
NSFParser::Token NSFParser::ExpectGroup(NSFGroup group) {
  if (!AtGroup(group)) Fail();
  Token token = m_kTok;
  Advance();
  return token;
}

bool NSFParser::Accept(NSFToken id) {
  if (!At(id)) return false;
  Advance();
  return true;
}

// Builds, for example, "syntax error, unexpected X, expecting A or B"; with an empty list the
// message ends after X. The exception is caught only in Run, so code that can reach this must run
// beneath it. The methods it unwinds do not clear their state pointers.
void NSFParser::Fail(std::initializer_list<NSFToken> expected) {
  std::string message = "syntax error, unexpected ";
  message += NSFTokenName(m_kTok.id);
  const char* separator = ", expecting ";
  for (NSFToken token : expected) {
    message += separator;
    message += NSFTokenName(token);
    separator = " or ";
  }
  throw SyntaxError{message};
}

std::string NSFParser::ExpectStringOrQuote() {
  if (!At(NSFToken::N_STRING) && !At(NSFToken::N_QUOTE)) Fail({NSFToken::N_STRING, NSFToken::N_QUOTE});
  std::string text = m_kTok.text;
  Advance();
  return text;
}

float NSFParser::ExpectFloat() { return Expect(NSFToken::N_FLOAT).floatValue; }

// Needs at least one value, and another after each comma, so a trailing comma is a syntax error.
// An N_INT token is not converted: every element must be an N_FLOAT.
std::vector<float> NSFParser::FloatList() {
  std::vector<float> values;
  values.push_back(ExpectFloat());
  while (Accept(NSFToken::COMMA)) values.push_back(ExpectFloat());
  return values;
}

// Reports -------------------------------------------------------------------

const char* NSFParser::FileName() const {
  return m_kFileName.empty() ? "*** Unknown File ***" : m_kFileName.c_str();
}

// Raises the count that makes the file fail. The fixed buffer cuts a long message for the first
// two outputs, while the shader factory is given the separate parts with the file name in front.
void NSFParser::ReportParseError(const std::string& message, bool atLookAhead) {
  ++m_iErrors;
  const std::string& token = atLookAhead ? m_kTok.text : m_kConsumedText;
  int line = atLookAhead ? m_kTok.line : Line();
  char text[1024];
  std::snprintf(text, sizeof(text), "* ERROR: Invalid identifier '%s' at line %d (%s)\n", token.c_str(), line,
                message.c_str());
  std::fputs(text, stdout);
  NiD3DUtility::Report(text);
  NiShaderFactory::ReportError(1, false, "* ERROR: %s\nInvalid identifier '%s' at line %d (%s)\n", FileName(),
                               token.c_str(), line, message.c_str());
}

// The line is passed in because Line() belongs to the token before the one just scanned.
void NSFParser::ReportScanError(const std::string& message, int line) {
  ++m_iErrors;
  char text[1024];
  std::snprintf(text, sizeof(text), "* ERROR: %s at line %d\n", message.c_str(), line);
  std::fputs(text, stdout);
  NiD3DUtility::Report(text);
  NiShaderFactory::ReportError(1, false, "* ERROR: %s\n%s at line %d\n", FileName(), message.c_str(), line);
}

// Leaves m_iErrors alone, so a problem reported only here does not fail the file. The finished
// text is passed on through "%s", because names from the source file may contain percent signs
// that must not be read as a format.
void NSFParser::Report(bool recoverable, const char* format, ...) {
  char text[2048];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof(text), format, args);
  va_end(args);
  NiShaderFactory::ReportError(1, recoverable, "%s", text);
}

// File structure --------------------------------------------------------------

void NSFParser::ParseShader() {
  Expect(NSFToken::NSFSHADER);
  std::string name = Expect(NSFToken::N_STRING).text;
  Expect(NSFToken::L_ACCOLADE);
  ResetShaderState();
  NSBShaderPtr shader = new NSBShader();
  // The shader is listed before its body is parsed, so a syntax error further down leaves a partly
  // filled shader in the list. The list entry also outlasts the local pointer, while m_pkShader is
  // only a raw one.
  m_kShaders.push_back(shader);
  m_pkShader = shader;
  m_pkShader->SetName(name);
  // Quotes are accepted only here, ahead of the first block; a later one reaches the default case
  // and fails.
  m_pkShader->SetDescription(ParseDescription());
  // The body may be empty, as in an implementation. Attribute, object, packing, requirement, pass
  // and user data blocks test for the brace after the first entry and so need at least one.
  while (!At(NSFToken::R_ACCOLADE)) {
    switch (m_kTok.id) {
      case NSFToken::ATTRIBUTES: ParseAttributeList(false); break;
      case NSFToken::GLOBALATTRIBUTES: ParseAttributeList(true); break;
      case NSFToken::OBJECTS: ParseObjects(); break;
      case NSFToken::PACKINGDEF: ParsePackingDefinition(); break;
      case NSFToken::IMPLEMENTATION: ParseImplementation(); break;
      case NSFToken::USERDEFINEDDATA: ParseUserDefinedData(); break;
      default: Fail();
    }
  }
  Advance();
  m_pkShader = nullptr;
}

// Adjacent quotes are joined with nothing between them: "ab" "cd" gives abcd. No quote at all
// gives an empty description.
std::string NSFParser::ParseDescription() {
  std::string description;
  bool tooLong = false;
  while (At(NSFToken::N_QUOTE)) {
    description += m_kTok.text;
    if (description.size() > kMaxDescription && !tooLong) {
      // Keeps the error to one per description, however many quotes follow the one that crossed
      // the limit.
      tooLong = true;
      ReportParseError("Description longer than 6143 characters");
    }
    Advance();
  }
  if (description.size() > kMaxDescription) description.resize(kMaxDescription);
  return description;
}

void NSFParser::ParseAttributeList(bool global) {
  Advance();
  Expect(NSFToken::L_ACCOLADE);
  m_bGlobalAttributes = global;
  // The entry parsers know only m_pkAttributes, so this choice decides where they store. Without a
  // shader it is null and the entries are read but not kept.
  m_pkAttributes = m_pkShader ? (global ? &m_pkShader->GetGlobalAttributeList() : &m_pkShader->GetAttributeList())
                              : nullptr;
  do {
    ParseAttribute();
  } while (!At(NSFToken::R_ACCOLADE));
  Advance();
  m_pkAttributes = nullptr;
}

// One of the two keywords is mandatory. Callers negate the result, because the attribute lists
// take a hidden flag.
bool NSFParser::ParseArtist() {
  if (Accept(NSFToken::ARTIST)) return true;
  Expect(NSFToken::HIDDEN);
  return false;
}

void NSFParser::ParseAttribute() {
  // The range buffers are members shared by all attributes. Clearing them gives an attribute
  // without a range zero bounds and not those of the attribute before it.
  m_uiLowCount = m_uiHighCount = 0;
  m_bRangeGiven = false;
  std::fill(std::begin(m_afLow), std::end(m_afLow), 0.0f);
  std::fill(std::begin(m_afHigh), std::end(m_afHigh), 0.0f);
  NSFToken keyword = m_kTok.id;
  if (AtGroup(NSFGroup::FLOAT_ATTRIB)) {
    Advance();
    // For this group the value of the keyword is itself the attribute type code, so one method
    // serves floats, points and matrices.
    ParseFloatAttribute(NSFTokenValue(keyword));
    return;
  }
  switch (keyword) {
    case NSFToken::ATTRIB_BOOL: {
      Advance();
      ParseBoolAttribute(Expect(NSFToken::N_STRING).text);
      return;
    }
    case NSFToken::ATTRIB_UINT: Advance(); ParseUintAttribute(); return;
    case NSFToken::ATTRIB_COLOR: Advance(); ParseColorAttribute(); return;
    case NSFToken::ATTRIB_TEXTURE: Advance(); ParseTextureAttribute(); return;
    default: Fail();
  }
}

// Called when a list refuses an attribute. The attribute is missing from the shader, but the error
// count does not change.
void NSFParser::ReportAddError(const char* suffix, const std::string& name) {
  Report(true, "* PARSE ERROR: %s\n    AddAttribDesc_%s at line %d\n    Desc name = %s\n", FileName(), suffix,
         Line(), name.c_str());
}

void NSFParser::ParseBoolAttribute(const std::string& name) {
  bool hidden = !ParseArtist();
  bool value = Expect(NSFToken::N_BOOL).boolValue;
  if (m_pkAttributes && !m_pkAttributes->AddAttribute_Bool(name, hidden, value)) ReportAddError("Bool", name);
}

void NSFParser::ParseUintAttribute() {
  std::string name = Expect(NSFToken::N_STRING).text;
  bool hidden = !ParseArtist();
  uint32_t value = static_cast<uint32_t>(Expect(NSFToken::N_INT).intValue);
  uint32_t low = 0;
  uint32_t high = 0;
  // The optional range is two numbers without a comma, as in [0 10]. The first decides the kind,
  // so an integer cannot be paired with a float; float bounds lose their fraction, 2.9 becoming 2.
  if (Accept(NSFToken::L_BRACKET)) {
    if (At(NSFToken::N_INT)) {
      low = static_cast<uint32_t>(Expect(NSFToken::N_INT).intValue);
      high = static_cast<uint32_t>(Expect(NSFToken::N_INT).intValue);
    } else if (At(NSFToken::N_FLOAT)) {
      low = static_cast<uint32_t>(ExpectFloat());
      high = static_cast<uint32_t>(ExpectFloat());
    } else {
      Fail({NSFToken::N_INT, NSFToken::N_FLOAT});
    }
    Expect(NSFToken::R_BRACKET);
    m_bRangeGiven = true;
  }
  // Global attributes carry no range: one written in the file is still read, to keep the place in
  // the text, and then dropped.
  if (m_bGlobalAttributes || !m_bRangeGiven) low = high = 0;
  if (m_pkAttributes && !m_pkAttributes->AddAttribute_UnsignedInt(name, hidden, value, low, high)) {
    ReportAddError("UnsignedInt", name);
  }
}

// "(" lower ")" "(" upper ")" of `count` components (a colour: 3 or 4).
void NSFParser::ParseRangeComponents(uint32_t count, bool colour) {
  // Reads one parenthesised bound. With `colour` set, a fourth component is optional in each bound
  // separately; if only the upper one has it, the lower one keeps the 0 set in ParseAttribute.
  // Values beyond the buffer limit are consumed but not stored.
  auto bound = [&](float* buffer, uint32_t& filled) {
    Expect(NSFToken::L_PARENTHESE);
    for (uint32_t i = 0; i < count; ++i) {
      if (i > 0) Expect(NSFToken::COMMA);
      float value = ExpectFloat();
      if (filled < 63) buffer[filled++] = value;
    }
    if (colour && Accept(NSFToken::COMMA)) {
      float value = ExpectFloat();
      if (filled < 63) buffer[filled++] = value;
    }
    Expect(NSFToken::R_PARENTHESE);
  };
  bound(m_afLow, m_uiLowCount);
  bound(m_afHigh, m_uiHighCount);
  m_bRangeGiven = true;
}

// A number in brackets right after the name makes an array, and [0] means the same as no brackets.
// A second pair of brackets after the values holds the range.
void NSFParser::ParseFloatAttribute(uint32_t type) {
  std::string name = Expect(NSFToken::N_STRING).text;
  int32_t multiplicity = 0;
  if (Accept(NSFToken::L_BRACKET)) {
    multiplicity = Expect(NSFToken::N_INT).intValue;
    Expect(NSFToken::R_BRACKET);
  }
  bool hidden = !ParseArtist();
  std::vector<float> values = FloatList();
  // Matrices take no range. The bracket stays unread for them and becomes a syntax error at the
  // next step.
  if (At(NSFToken::L_BRACKET) && type != TYPE_MATRIX3 && type != TYPE_MATRIX4) {
    Advance();
    if (type == TYPE_FLOAT) {
      m_afLow[m_uiLowCount++] = ExpectFloat();
      m_afHigh[m_uiHighCount++] = ExpectFloat();
      m_bRangeGiven = true;
    } else {
      ParseRangeComponents(ValuesPerElement(type), false);
    }
    Expect(NSFToken::R_BRACKET);
  }
  // Tested only after the whole attribute is read, so parsing can go on with the next one. The
  // limit also keeps the product below small: at most 65535 * 16 = 1048560 values.
  if (multiplicity < 0 || multiplicity > kMaxMultiplicity) {
    ReportParseError("Invalid array size");
    return;
  }
  size_t expected = (multiplicity ? multiplicity : 1) * ValuesPerElement(type);
  if (values.size() > expected) {
    Report(true, "* PARSE WARNING: %s(%d):\n    Expected %d float values but found %d\n", FileName(),
           Line(), static_cast<int>(expected), static_cast<int>(values.size()));
  }
  // The calls below get a bare pointer, so the list must have exactly the expected length. For a
  // point3 array of 2, four values are padded with two zeros and eight are cut to six.
  values.resize(expected, 0.0f);
  if (!m_pkAttributes) return;
  bool added;
  // Arrays are tested first because the element type alone would match a later branch. They are
  // stored without their range.
  if (multiplicity) {
    added = m_pkAttributes->AddAttribute_Array(name, hidden, type, multiplicity, values.data());
  } else if (type == TYPE_FLOAT) {
    added = m_pkAttributes->AddAttribute_Float(name, hidden, values[0], m_afLow[0], m_afHigh[0]);
  } else if (type == TYPE_MATRIX3) {
    added = m_pkAttributes->AddAttribute_Matrix3(name, hidden, values.data());
  } else if (type == TYPE_MATRIX4) {
    added = m_pkAttributes->AddAttribute_Matrix4(name, hidden, values.data());
  } else {
    added = m_pkAttributes->AddAttribute_Point(name, hidden, ValuesPerElement(type), values.data(), m_afLow,
                                               m_afHigh);
  }
  if (!added) ReportAddError(AddSuffix(type), name);
}

// The number of values picks the kind: 3 make a colour without alpha, 4 one with alpha. One or two
// values are filled up with zeros to 3, and five or more are cut to 4 with a warning.
void NSFParser::ParseColorAttribute() {
  std::string name = Expect(NSFToken::N_STRING).text;
  bool hidden = !ParseArtist();
  std::vector<float> values = FloatList();
  if (Accept(NSFToken::L_BRACKET)) {
    ParseRangeComponents(3, true);
    Expect(NSFToken::R_BRACKET);
  }
  if (values.size() >= 5) {
    Report(true, "* PARSE WARNING: %s(%d):\n    Expected 3 or 4 float values but found %d\n", FileName(),
           Line(), static_cast<int>(values.size()));
    values.resize(4);
  }
  if (values.size() < 3) values.resize(3, 0.0f);
  uint32_t components = static_cast<uint32_t>(values.size());
  if (m_pkAttributes &&
      !m_pkAttributes->AddAttribute_Color(name, hidden, components, values.data(), m_afLow, m_afHigh)) {
    ReportAddError(components == 3 ? "Color" : "ColorA", name);
  }
}

void NSFParser::ParseTextureAttribute() {
  std::string name = Expect(NSFToken::N_STRING).text;
  bool hidden = !ParseArtist();
  // The slot and the file are both optional, so each is tested before it is read. A missing file
  // leaves the name empty.
  bool slotGiven = At(NSFToken::N_INT);
  uint32_t slot = slotGiven ? static_cast<uint32_t>(Expect(NSFToken::N_INT).intValue) : 0;
  std::string file;
  if (At(NSFToken::N_QUOTE) || At(NSFToken::PATH)) {
    file = m_kTok.text;
    Advance();
  }
  if (!m_pkAttributes) return;
  // Only textures without a written slot advance the counter. Three textures with no slot, slot 5
  // and no slot get 0, 5 and 1.
  if (!slotGiven) slot = m_uiNextTextureSlot++;
  if (!m_pkAttributes->AddAttribute_Texture(name, hidden, slot, file)) ReportAddError("Texture", name);
}

void NSFParser::ParseObjects() {
  Advance();
  Expect(NSFToken::L_ACCOLADE);
  NSBObjectList* objects = m_pkShader ? &m_pkShader->GetObjectList() : nullptr;
  do {
    uint32_t type = NSFTokenValue(ExpectGroup(NSFGroup::OBJECT).id);
    uint32_t index = static_cast<uint32_t>(Expect(NSFToken::N_INT).intValue);
    std::string name = Expect(NSFToken::N_STRING).text;
    // A refused object is reported and skipped, and the loop goes on with the next.
    if (objects && !objects->AddObject(name, type, index)) {
      Report(true, "* PARSE ERROR: %s\n    AddObject at line %d\n    Object name = %s\n", FileName(),
             Line(), name.c_str());
    }
  } while (!At(NSFToken::R_ACCOLADE));
  Advance();
}

void NSFParser::ParsePackingDefinition() {
  Advance();
  std::string name = Expect(NSFToken::N_STRING).text;
  Expect(NSFToken::L_ACCOLADE);
  NSBPackingDef* definition = m_pkShader ? m_pkShader->FindPackingDef(name, true) : nullptr;
  // Set first, so that a PD_FIXEDFUNCTION entry in the body can turn it on; a definition without
  // that entry ends up false.
  if (definition) definition->SetFixedFunction(false);
  do {
    ParsePackingEntry(definition);
  } while (!At(NSFToken::R_ACCOLADE));
  Advance();
}

void NSFParser::ParsePackingEntry(NSBPackingDef* definition) {
  if (Accept(NSFToken::PD_STREAM)) {
    // Adds no entry of its own, but applies to the entries after it until the next stream line.
    // The value carries over into a following packing definition and returns to 0 only with a new
    // shader.
    m_uiStream = static_cast<uint32_t>(Expect(NSFToken::N_INT).intValue);
    return;
  }
  if (Accept(NSFToken::PD_FIXEDFUNCTION)) {
    bool fixed = Expect(NSFToken::N_BOOL).boolValue;
    if (definition) definition->SetFixedFunction(fixed);
    return;
  }
  NSBPackingEntry entry;
  entry.stream = m_uiStream;
  if (Accept(NSFToken::PDP_EXTRADATA)) {
    // The top bit marks the number as an extra data index: 3 is stored as 0x80000003. Other inputs
    // take the code of their keyword.
    entry.input = static_cast<uint32_t>(Expect(NSFToken::N_INT).intValue) | 0x80000000u;
  } else {
    entry.input = NSFTokenValue(ExpectGroup(NSFGroup::PDP).id);
  }
  entry.reg = static_cast<uint32_t>(Expect(NSFToken::N_INT).intValue);
  // The type may be left out, and 0x7FFFFFFF then records that none was given.
  entry.type = AtGroup(NSFGroup::PDT) ? NSFTokenValue(ExpectGroup(NSFGroup::PDT).id) : 0x7FFFFFFF;
  entry.usage = 14;
  // Tesselator, usage and usage index come together: once the first is present the other two are
  // required, otherwise the default usage above stays.
  if (AtGroup(NSFGroup::PDTESS)) {
    entry.tesselator = NSFTokenValue(ExpectGroup(NSFGroup::PDTESS).id);
    entry.usage = NSFTokenValue(ExpectGroup(NSFGroup::PDU).id);
    entry.usageIndex = static_cast<uint32_t>(Expect(NSFToken::N_INT).intValue);
  }
  if (definition && !definition->AddPackingEntry(entry)) {
    Report(true, "* PARSE ERROR: %s\n    PackingDefinition failed AddPackingEntry\n    at line %d\n", FileName(),
           Line());
  }
}

void NSFParser::ParseImplementation() {
  Advance();
  std::string name = Expect(NSFToken::N_STRING).text;
  Expect(NSFToken::L_ACCOLADE);
  m_pkImplementation = nullptr;
  if (m_pkShader) {
    m_pkImplementation = m_pkShader->FindImplementation(name, true, m_uiImplementationCounter);
    // The number is used up only if the implementation returned carries it. With the counter at 2,
    // a name that leads to the implementation with index 0 leaves the counter at 2.
    if (m_pkImplementation && m_pkImplementation->GetIndex() == m_uiImplementationCounter) {
      ++m_uiImplementationCounter;
    }
  }
  m_uiPassCounter = 0;
  std::string description = ParseDescription();
  if (m_pkImplementation) m_pkImplementation->SetDescription(description);
  while (!At(NSFToken::R_ACCOLADE)) {
    switch (m_kTok.id) {
      case NSFToken::RENDERSTATES: ParseRenderStates(); break;
      case NSFToken::PACKINGDEF: {
        // Inside an implementation this keyword only refers to a definition by name. The lookup
        // happens at once, so the definition has to stand earlier in the shader; an unknown name
        // is reported and not set.
        Advance();
        std::string definition = Expect(NSFToken::N_STRING).text;
        if (!m_pkShader || !m_pkShader->FindPackingDef(definition, false)) {
          Report(true, "* PARSE ERROR: %s\n    PackingDefinition %s\n    at line %d\n    NOT FOUND!\n", FileName(),
                 definition.c_str(), Line());
        } else if (m_pkImplementation) {
          m_pkImplementation->SetPackingDef(definition);
        }
        break;
      }
      case NSFToken::PASS: ParsePass(); break;
      case NSFToken::REQUIREMENTS: ParseRequirements(); break;
      case NSFToken::VSCONSTANTMAP: ParseConstantMap(false); break;
      case NSFToken::PSCONSTANTMAP: ParseConstantMap(true); break;
      case NSFToken::CLASSNAME: ParseClassName(); break;
      case NSFToken::USERDEFINEDDATA: ParseUserDefinedData(); break;
      default: Fail();
    }
  }
  Advance();
  // Must be cleared at the closing brace, because ParseUserDefinedData picks its owner from these
  // pointers. Otherwise user data later in the shader block would go to this implementation.
  m_pkImplementation = nullptr;
}

void NSFParser::ParseClassName() {
  Advance();
  Expect(NSFToken::ASSIGN);
  std::string name = ExpectStringOrQuote();
  if (m_pkImplementation) m_pkImplementation->SetClassName(name);
}

void NSFParser::ParsePass() {
  Advance();
  // A pass may have a name, but it is dropped; passes are told apart by their position.
  if (At(NSFToken::N_STRING)) Advance();
  Expect(NSFToken::L_ACCOLADE);
  m_pkPass = m_pkImplementation ? m_pkImplementation->GetPass(m_uiPassCounter, true) : nullptr;
  do {
    switch (m_kTok.id) {
      case NSFToken::RENDERSTATES: ParseRenderStates(); break;
      case NSFToken::VSPROGRAM: ParseProgram(false); break;
      case NSFToken::PSPROGRAM: ParseProgram(true); break;
      case NSFToken::VSCONSTANTMAP: ParseConstantMap(false); break;
      case NSFToken::PSCONSTANTMAP: ParseConstantMap(true); break;
      case NSFToken::STAGE: ParseStage(); break;
      case NSFToken::SAMPLER: ParseSampler(); break;
      case NSFToken::USERDEFINEDDATA: ParseUserDefinedData(); break;
      default: Fail();
    }
  } while (!At(NSFToken::R_ACCOLADE));
  Advance();
  // From here on user data belongs to the implementation again. The counter moves once per pass
  // block and restarts at 0 with the next implementation.
  m_pkPass = nullptr;
  ++m_uiPassCounter;
}

void NSFParser::ParseRequirements() {
  Advance();
  Expect(NSFToken::L_ACCOLADE);
  NSBRequirementSet* requirements = m_pkImplementation ? m_pkImplementation->ObtainRequirements() : nullptr;
  do {
    ParseRequirementEntry(requirements);
  } while (!At(NSFToken::R_ACCOLADE));
  Advance();
  // Done after the closing brace, so the shader's summary takes in the complete set and not one
  // still being filled.
  if (m_pkShader && requirements) m_pkShader->WidenSummary(*requirements);
}

void NSFParser::ParseRequirementEntry(NSBRequirementSet* requirements) {
  // Takes the values when there is no implementation to hold them, so the code below needs no null
  // tests.
  NSBRequirementSet ignored;
  NSBRequirementSet& target = requirements ? *requirements : ignored;
  NSFToken keyword = m_kTok.id;
  // The yes/no requirements have no keywords of their own: they arrive as plain names and are
  // compared without regard to case. An unknown name with a valid boolean is passed over without a
  // message.
  if (keyword == NSFToken::N_STRING) {
    std::string name = m_kTok.text;
    Advance();
    Expect(NSFToken::ASSIGN);
    bool value = Expect(NSFToken::N_BOOL).boolValue;
    if (NiStricmp(name.c_str(), "USESNIRENDERSTATE") == 0) target.m_bUsesNiRenderState = value;
    else if (NiStricmp(name.c_str(), "USESNILIGHTSTATE") == 0) target.m_bUsesNiLightState = value;
    else if (NiStricmp(name.c_str(), "SOFTWAREVPREQUIRED") == 0) target.m_bSoftwareVPRequired = value;
    else if (NiStricmp(name.c_str(), "SOFTWAREVPFALLBACK") == 0) target.m_bSoftwareVPAcceptable = value;
    return;
  }
  switch (keyword) {
    case NSFToken::VSVERSION:
    case NSFToken::PSVERSION:
    case NSFToken::USERVERSION: {
      Advance();
      Expect(NSFToken::ASSIGN);
      Token version = Expect(NSFToken::N_VERSION);
      // Vertex shader and user versions keep the word from the scanner. The pixel shader word is
      // rebuilt with its own high half: version 2.0 becomes 0xFFFF0000 | (2 << 8) | 0 =
      // 0xFFFF0200.
      if (keyword == NSFToken::VSVERSION) target.m_uiVSVersion = version.uintValue;
      else if (keyword == NSFToken::USERVERSION) target.m_uiUserVersion = version.uintValue;
      else target.m_uiPSVersion = 0xFFFF0000u | (version.major << 8) | version.minor;
      return;
    }
    case NSFToken::PLATFORM:
      Advance();
      Expect(NSFToken::ASSIGN);
      target.m_uiPlatformFlags = ParsePlatformList();
      return;
    case NSFToken::BONESPERPARTITION:
    case NSFToken::BINORMALTANGENTUVSOURCE: {
      Advance();
      Expect(NSFToken::ASSIGN);
      uint32_t value = static_cast<uint32_t>(Expect(NSFToken::N_INT).intValue);
      if (keyword == NSFToken::BONESPERPARTITION) target.m_uiBonesPerPartition = value;
      else target.m_uiBinormalTangentUVSource = value;
      return;
    }
    case NSFToken::BINORMALTANGENTMETHOD: {
      Advance();
      Expect(NSFToken::ASSIGN);
      NSFToken method = ExpectGroup(NSFGroup::NBT).id;
      // The old value draws a warning but is still stored.
      if (method == NSFToken::NBTMETHOD_MAX) {
        Report(true, "* PARSE WARNING: %s\n    Deprecated value for BinormalTangentMethod Requirement\n    at line %d\n",
               FileName(), Line());
      }
      target.m_uiBinormalTangentMethod = NSFTokenValue(method);
      return;
    }
    default: Fail();
  }
}

// Reads one to four names joined by OR and merges their flags. An unknown name adds no bit, and an
// OR after the fourth name is left for the caller to meet.
uint32_t NSFParser::ParsePlatformList() {
  uint32_t mask = 0;
  for (int names = 0; names < 4; ++names) {
    if (names > 0 && !Accept(NSFToken::OR)) break;
    std::string name = Expect(NSFToken::N_STRING).text;
    // Counted as an error, so the file fails; the name itself adds 0 to the mask.
    if (name.size() > kMaxPlatformName) ReportParseError("Platform name longer than 63 characters");
    mask |= ParsePlatformName(name);
  }
  return mask;
}

uint32_t NSFParser::ParsePlatformName(const std::string& name) {
  if (name.empty() || name.size() > kMaxPlatformName) return 0;
  if (NiStricmp(name.c_str(), "DX9") == 0) return NSBRequirementSet::PLATFORM_DX9;
  if (NiStricmp(name.c_str(), "XENON") == 0) return NSBRequirementSet::PLATFORM_XENON;
  if (NiStricmp(name.c_str(), "PS3") == 0) return NSBRequirementSet::PLATFORM_PS3;
  return 0;
}

uint32_t NSFParser::GetAttributeType(const NSBShader* shader, const std::string& name) {
  if (!shader || name.empty()) return 0;
  const NSBAttributeEntry* entry = shader->GetAttributeList().FindEntry(name);
  if (!entry) entry = shader->GetGlobalAttributeList().FindEntry(name);
  return entry ? entry->GetType() : 0;
}

void NSFParser::ParseUserDefinedData() {
  Advance();
  std::string name = Expect(NSFToken::N_STRING).text;
  Expect(NSFToken::L_ACCOLADE);
  NSBUserDefinedDataBlock* block = nullptr;
  NSBUserDefinedDataSetPtr set;
  // The innermost open block owns the data: the pass, else the implementation, else the shader.
  // Its set is created and attached when the first block of data appears.
  if (m_pkPass) set = m_pkPass->GetUserDefinedDataSet();
  else if (m_pkImplementation) set = m_pkImplementation->GetUserDefinedDataSet();
  else if (m_pkShader) set = m_pkShader->GetUserDefinedDataSet();
  if (!set && (m_pkPass || m_pkImplementation || m_pkShader)) {
    set = new NSBUserDefinedDataSet();
    if (m_pkPass) m_pkPass->SetUserDefinedDataSet(set);
    else if (m_pkImplementation) m_pkImplementation->SetUserDefinedDataSet(set);
    else m_pkShader->SetUserDefinedDataSet(set);
  }
  if (set) {
    block = set->GetBlock(name, false);
    if (block) {
      // A repeated name is reported, but the existing block stays selected, so the entries that
      // follow are added to it.
      Report(true, "* PARSE ERROR: %s\n    UserDefinedDataBlock at line %d\n    Name = %s\n\t ALREADY EXISTS!\n",
             FileName(), Line(), name.c_str());
    } else {
      block = set->GetBlock(name, true);
    }
  }
  do {
    ParseUserDefinedValue(block);
  } while (!At(NSFToken::R_ACCOLADE));
  Advance();
}

// The kind of the first value token decides how the entry is stored, and only floats may form a
// list.
void NSFParser::ParseUserDefinedValue(NSBUserDefinedDataBlock* block) {
  std::string name = ExpectStringOrQuote();
  Expect(NSFToken::ASSIGN);
  bool added = true;
  if (At(NSFToken::N_INT)) {
    int32_t value = Expect(NSFToken::N_INT).intValue;
    if (block) added = block->AddEntry(name, 0x30000003, 4, 4, &value);
  } else if (At(NSFToken::N_BOOL)) {
    // One byte is stored, with the size given as 1, so the value is held in a type of exactly that
    // width.
    uint8_t value = Expect(NSFToken::N_BOOL).boolValue ? 1 : 0;
    if (block) added = block->AddEntry(name, 0x30000001, 1, 1, &value);
  } else if (At(NSFToken::N_FLOAT)) {
    // Taken before the list is read, so the message names the line of the assignment even when the
    // values run over several lines.
    int line = Line();
    std::vector<float> values = FloatList();
    uint32_t type = FloatDataType(values.size());
    if (type == 0) {
      Report(false, "* %s(%d): Unsupported or unexpected attribute size\n", FileName(), line);
      // An unsupported count is reported but still stored under this general code: five floats go
      // in with a size of 5 * 4 = 20 bytes. Three floats would get 0x30000006 and 12 bytes.
      type = 0x30000000;
    }
    uint32_t size = static_cast<uint32_t>(values.size() * sizeof(float));
    if (block) added = block->AddEntry(name, type, size, 4, values.data());
  } else {
    std::string text = ExpectStringOrQuote();
    // Text is passed by length without its terminating zero, so "abc" has size 3.
    uint32_t size = static_cast<uint32_t>(text.size());
    if (block) added = block->AddEntry(name, 0x30000002, size, size, text.data());
  }
  if (!added) {
    Report(true, "* PARSE ERROR: %s\n    UserDefinedData at line %d\n    Name = %s\n\t Failed to add!\n", FileName(),
           Line(), name.c_str());
  }
}
