// Constant maps and shader programs of the text shader format.
#include <cstdio>

#include "engine/shaderlib/NSBAttributeEntry.h"
#include "engine/shaderlib/NSBConstantEntry.h"
#include "engine/shaderlib/NSBConstantMap.h"
#include "engine/shaderlib/NSBImplementation.h"
#include "engine/shaderlib/NSBPassDesc.h"
#include "engine/shaderlib/NSBRequirementSet.h"
#include "engine/shaderlib/NSFParser.h"
#include "engine/shaderlib/ShaderConstantMappings.h"

namespace {

// Reads the constant maps and shader programs of a pass or implementation from the token stream
// and stores them in its descriptors. ParseConstantMap picks the target map, ParseConstantMapEntry
// dispatches on the current token, and the entry parsers pack what they read into a flags word and
// an extra word for AddConstant. Operator entries refer to their operands by position in the same
// map, so the operands have to be added first. The current map, the pixel flag and the platform
// mask are members shared by these methods and set by the enclosing block before its entries are
// parsed.
constexpr uint32_t kKindConstant = 0x10000000;
// The kind fills the top four bits of an entry's flags word, which leaves the low byte free for an
// attribute type. The values are consecutive because SetupOperatorEntry tests for usable operands
// with a range check from kKindConstant to kKindGlobal.
constexpr uint32_t kKindDefined = 0x20000000;
constexpr uint32_t kKindAttribute = 0x30000000;
constexpr uint32_t kKindGlobal = 0x40000000;
constexpr uint32_t kKindOperator = 0x50000000;
constexpr uint32_t kKindObject = 0x60000000;

// Operator bits go into the extra word, not the flags word, so sharing numbers with the kinds
// above causes no clash. The operation takes the top four bits, and the inverse and transpose bits
// sit just below it, above the two 12-bit operand positions.
constexpr uint32_t kMultiply = 0x10000000;
constexpr uint32_t kDivide = 0x20000000;
constexpr uint32_t kAdd = 0x30000000;
constexpr uint32_t kSubtract = 0x40000000;
constexpr uint32_t kInverse = 0x1000000;
constexpr uint32_t kTranspose = 0x2000000;
// Operand positions share the extra word with the operator bits.
constexpr int kMaxOperandPosition = 4095;

// Marks an entry that is bound by a variable name instead of a register number.
constexpr uint32_t kNoRegister = 0xFFFFFFFF;

using Type = NSFParser::AttributeType;

// Index of a type in the multiply table: U, F, P2, P3, P4, M3, M4, C.
int MultiplyIndex(uint32_t type) {
  // The numbers returned here are both row and column indexes of the table in MultiplyResult, so
  // the two have to change together. Types without a row, such as strings and textures, give -1.
  switch (type) {
    case Type::TYPE_UINT: return 0;
    case Type::TYPE_FLOAT: return 1;
    case Type::TYPE_POINT2: return 2;
    case Type::TYPE_POINT3: return 3;
    case Type::TYPE_POINT4: return 4;
    case Type::TYPE_MATRIX3: return 5;
    case Type::TYPE_MATRIX4: return 6;
    case Type::TYPE_COLOR: return 7;
    default: return -1;
  }
}

// Looks up the type of first * second, with 0 meaning that the product is not allowed. The first
// operand selects the row and the second the column: a TYPE_MATRIX4 times a TYPE_POINT4 reads
// table[6][4] and gives TYPE_POINT4, while a TYPE_POINT2 times a TYPE_MATRIX3 reads table[2][5]
// and gives 0.
uint32_t MultiplyResult(uint32_t first, uint32_t second) {
  constexpr uint32_t U = Type::TYPE_UINT, F = Type::TYPE_FLOAT, P2 = Type::TYPE_POINT2, P3 = Type::TYPE_POINT3,
                     P4 = Type::TYPE_POINT4, M3 = Type::TYPE_MATRIX3, M4 = Type::TYPE_MATRIX4,
                     C = Type::TYPE_COLOR;
  static const uint32_t table[8][8] = {
      {U, F, P2, P3, P4, M3, M4, C},  {F, F, P2, P3, P4, M3, M4, C}, {P2, P2, P2, 0, 0, 0, 0, 0},
      {P3, P3, 0, P3, 0, P3, 0, 0},   {P4, P4, 0, 0, P4, 0, P4, 0},  {P3, M3, 0, P3, 0, M3, 0, 0},
      {M4, M4, 0, 0, P4, 0, M4, C},   {C, C, 0, 0, C, 0, C, C},
  };
  int row = MultiplyIndex(first);
  int column = MultiplyIndex(second);
  // The sign test has to come before the lookup, because -1 from MultiplyIndex would index outside
  // the table.
  return row < 0 || column < 0 ? 0 : table[row][column];
}

bool IsScalar(uint32_t type) { return type == Type::TYPE_UINT || type == Type::TYPE_FLOAT; }

// A colour counts as a vector, so it can be divided by a scalar or added to another colour.
bool IsVectorLike(uint32_t type) {
  return type == Type::TYPE_POINT2 || type == Type::TYPE_POINT3 || type == Type::TYPE_POINT4 ||
         type == Type::TYPE_COLOR;
}

// The value of an attribute as constant data, with its element size.
bool AttributeData(const NSBAttributeEntry& attribute, std::vector<uint8_t>& data, uint32_t& stride) {
  // Large enough for the biggest fixed-size value, a 4x4 matrix. It starts at zero, so elements
  // that a getter leaves alone are stored as 0.
  float values[16] = {};
  // Copies the bytes out of the local buffer and sets the stride to the full size, as these values
  // are single elements. A TYPE_POINT3, for example, gives 12 bytes of data with a stride of 12.
  auto take = [&](const void* source, uint32_t size) {
    const uint8_t* bytes = static_cast<const uint8_t*>(source);
    data.assign(bytes, bytes + size);
    stride = size;
  };
  switch (attribute.GetType()) {
    case Type::TYPE_BOOL: {
      bool value = false;
      attribute.GetValue_Bool(value);
      // A bool is stored as one byte holding 0 or 1, independent of how the compiler represents
      // bool.
      uint8_t byte = value ? 1 : 0;
      take(&byte, 1);
      return true;
    }
    case Type::TYPE_UINT: {
      uint32_t value = 0;
      attribute.GetValue_UnsignedInt(value);
      take(&value, 4);
      return true;
    }
    case Type::TYPE_FLOAT: attribute.GetValue_Float(values[0]); take(values, 4); return true;
    case Type::TYPE_POINT2: attribute.GetValue_Point(values, 2); take(values, 8); return true;
    case Type::TYPE_POINT3: attribute.GetValue_Point(values, 3); take(values, 12); return true;
    case Type::TYPE_POINT4: attribute.GetValue_Point(values, 4); take(values, 16); return true;
    case Type::TYPE_MATRIX3: attribute.GetValue_Matrix3(values); take(values, 36); return true;
    case Type::TYPE_MATRIX4: attribute.GetValue_Matrix4(values, sizeof(values)); take(values, 64); return true;
    case Type::TYPE_COLOR: attribute.GetValue_ColorRGBA(values); take(values, 16); return true;
    case Type::TYPE_ARRAY: {
      // Only arrays can have a data size that differs from the stride: six words with an element
      // size of 12 give 24 bytes and a stride of 12, which is two elements. An empty array still
      // succeeds, with no data.
      const std::vector<uint32_t>& words = attribute.GetArrayWords();
      const uint8_t* bytes = reinterpret_cast<const uint8_t*>(words.data());
      data.assign(bytes, bytes + words.size() * sizeof(uint32_t));
      stride = attribute.GetArrayElementSize();
      return true;
    }
    // Types without a constant form end here, and AddAttributeToConstantMap turns the false into a
    // failed entry.
    default: return false;
  }
}

}  // namespace

// Returns the result type for an operator code as stored in the extra word, or 0 if the operand
// types do not fit the operator. SetupOperatorEntry relies on 0 never being a valid result.
uint32_t NSFParser::GetOperatorResultType(uint32_t op, uint32_t first, uint32_t second) {
  switch (op) {
    case kMultiply: return MultiplyResult(first, second);
    case kDivide:
      // Dividing two scalars gives a float even when both are unsigned integers, unlike adding or
      // subtracting them, which stays TYPE_UINT.
      if (IsScalar(first) && IsScalar(second)) return Type::TYPE_FLOAT;
      // A vector can be divided by a scalar or by a vector of its own type, and keeps that type. A
      // scalar divided by a vector falls through to 0.
      if (IsVectorLike(first) && (IsScalar(second) || second == first)) return first;
      return 0;
    case kAdd:
    case kSubtract:
      if (first == Type::TYPE_UINT && second == Type::TYPE_UINT) return Type::TYPE_UINT;
      if (IsScalar(first) && IsScalar(second)) return Type::TYPE_FLOAT;
      // Beyond scalars, both sides must have exactly the same type, so a TYPE_POINT4 plus a
      // TYPE_COLOR is rejected although both hold four floats.
      if (first == second && (IsVectorLike(first) || first == Type::TYPE_MATRIX3 || first == Type::TYPE_MATRIX4)) {
        return first;
      }
      return 0;
    default: return 0;
  }
}

void NSFParser::ParseConstantMap(bool pixel) {
  Advance();
  Expect(NSFToken::L_ACCOLADE);
  m_pkConstantMap = nullptr;
  // The pass takes precedence over the implementation. With neither, the map stays null and the
  // entries are still parsed, but AddConstant stores nothing.
  if (m_pkPass) {
    m_pkConstantMap = pixel ? m_pkPass->ObtainPixelConstantMap() : m_pkPass->ObtainVertexConstantMap();
  } else if (m_pkImplementation) {
    m_pkConstantMap = pixel ? m_pkImplementation->ObtainPixelConstantMap()
                            : m_pkImplementation->ObtainVertexConstantMap();
  }
  // Set before the entries are read, because OperandType needs it to pick the type of predefined
  // constants.
  m_bPixelConstantMap = pixel;
  // The body runs before the closing brace is tested, so a map needs at least one entry; an empty
  // one ends up in the Fail() of ParseConstantMapEntry.
  do {
    ParseConstantMapEntry();
  } while (!At(NSFToken::R_ACCOLADE));
  Advance();
  m_pkConstantMap = nullptr;
}

void NSFParser::ParseConstantMapEntry() {
  switch (m_kTok.id) {
    case NSFToken::CMDEFINED: ParseDefinedEntry(); break;
    case NSFToken::CMOBJECT: ParseObjectEntry(); break;
    case NSFToken::CMATTRIBUTE: ParseAttributeEntry(false); break;
    case NSFToken::CMGLOBAL: ParseAttributeEntry(true); break;
    case NSFToken::CMCONSTANT: ParseConstantEntry(); break;
    case NSFToken::CMOPERATOR: ParseOperatorEntry(); break;
    // A brace in place of an entry keyword opens a platform block, whose entries come back through
    // this same method.
    case NSFToken::L_ACCOLADE: ParseConstantPlatformBlock(); break;
    default: Fail();
  }
}

// Parses entries that apply only to the listed platforms. While m_bPlatformBlock is set,
// AddConstant sends new entries to AddPlatformSpecificEntry with m_uiPlatformMask, so the entry
// parsers need not know about platforms.
void NSFParser::ParseConstantPlatformBlock() {
  Advance();
  Expect(NSFToken::PLATFORM);
  Expect(NSFToken::ASSIGN);
  // ParseConstantMapEntry can lead back here, so a block inside a block is detected by the flag
  // still being set.
  if (m_bPlatformBlock) ReportParseError("Syntax Error: Embedded ConstantMap Platform-block");
  m_bPlatformBlock = true;
  m_uiPlatformMask = ParsePlatformList();
  do {
    ParseConstantMapEntry();
  } while (!At(NSFToken::R_ACCOLADE));
  Advance();
  // Cleared after the last entry so that the entries that follow the block apply to all platforms
  // again.
  m_bPlatformBlock = false;
}

// The single route by which entries reach the map. Without a map it returns false, which lets the
// parsers above consume their tokens even when there is nowhere to store the result.
bool NSFParser::AddConstant(const std::string& key, uint32_t flags, uint32_t extra, uint32_t reg, uint32_t count,
                            const std::string& variable, uint32_t size, uint32_t stride, const void* data) {
  if (!m_pkConstantMap) return false;
  if (m_bPlatformBlock) {
    return m_pkConstantMap->AddPlatformSpecificEntry(m_uiPlatformMask, key, flags, extra, reg, count, variable, size,
                                                     stride, data);
  }
  return m_pkConstantMap->AddEntry(key, flags, extra, reg, count, variable, size, stride, data);
}

void NSFParser::ParseDefinedEntry() {
  Advance();
  // Bone matrices have their own syntax: the keyword is the key, followed by a register or
  // variable name, a second number and the bone count.
  if (AtGroup(NSFGroup::BONE)) {
    NSFToken bone = m_kTok.id;
    Advance();
    uint32_t reg = kNoRegister;
    std::string variable;
    if (At(NSFToken::N_INT)) reg = static_cast<uint32_t>(Expect(NSFToken::N_INT).intValue);
    else variable = ExpectStringOrQuote();
    uint32_t second = static_cast<uint32_t>(Expect(NSFToken::N_INT).intValue);
    uint32_t bones = static_cast<uint32_t>(Expect(NSFToken::N_INT).intValue);
    uint32_t perBone = NSFTokenValue(bone);
    bool skin = bone == NSFToken::SKINBONEMATRIX3 || bone == NSFToken::SKINBONEMATRIX4;
    std::string key = std::string(skin ? "SkinBoneMatrix" : "BoneMatrix") + (perBone == 3 ? "3" : "4");
    // The extra word carries the bone count in its upper 16 bits and the second number in its
    // lower 16. For SKINBONEMATRIX3 with a token value of 3, a second number of 0 and 20 bones,
    // the key is SkinBoneMatrix3, extra is 0x140000 and the register count is 60.
    AddConstant(key, kKindDefined, (bones << 16) | second, reg, bones * perBone, variable, 0, 0, nullptr);
    // The implementation's requirements record the registers per bone and the calculation method
    // as well. A later bone entry overwrites the values of an earlier one.
    if (m_pkImplementation) {
      NSBRequirementSet* requirements = m_pkImplementation->ObtainRequirements();
      requirements->m_uiBoneMatrixRegisters = perBone;
      requirements->m_uiBoneCalcMethod = skin ? 0 : 1;
    }
    return;
  }
  std::string key = ExpectStringOrQuote();
  uint32_t reg = kNoRegister;
  std::string variable;
  if (At(NSFToken::N_INT)) reg = static_cast<uint32_t>(Expect(NSFToken::N_INT).intValue);
  else variable = ExpectStringOrQuote();
  uint32_t extra = static_cast<uint32_t>(Expect(NSFToken::N_INT).intValue);
  // This syntax has no register count, so 0 is stored.
  AddConstant(key, kKindDefined, extra, reg, 0, variable, 0, 0, nullptr);
}

void NSFParser::ParseObjectEntry() {
  Advance();
  std::string local = Expect(NSFToken::N_STRING).text;
  std::string mappingName = Expect(NSFToken::N_STRING).text;
  bool byRegister = At(NSFToken::N_INT);
  uint32_t reg = kNoRegister;
  std::string variable;
  if (byRegister) reg = static_cast<uint32_t>(Expect(NSFToken::N_INT).intValue);
  else variable = Expect(NSFToken::N_STRING).text;
  // All tokens of the entry are consumed by now, so the error returns below leave the parser at
  // the start of the next entry.
  int line = Line();
  const NSBObjectList::Object* object = m_pkShader ? m_pkShader->GetObjectList().FindObject(local) : nullptr;
  if (!object) {
    Report(false, "* PARSE ERROR: %s\n    GetObjectByName at line %d\n    Local name = %s\n", FileName(), line,
           local.c_str());
    return;
  }
  uint32_t mapping = 0;
  // The order matters: the type check uses the mapping number that the lookup fills in, and runs
  // only if the name was found.
  bool valid = ShaderConstantMappings::LookUpObjectMapping(mappingName.c_str(), mapping) &&
               ShaderConstantMappings::IsObjectTypeValidForMapping(object->type, mapping);
  if (!valid) {
    Report(false, "* PARSE ERROR: %s\n    IsObjectMappingValidForType at line %d\n    %s = %s\n    Object mapping = %s\n",
           FileName(), line, byRegister ? "Object name" : "Local name", local.c_str(), mappingName.c_str());
    return;
  }
  // Joining both names keeps the keys distinct when several objects use the same mapping.
  std::string key = mappingName + "@@" + local;
  // The object type goes into bits 8 and up, away from the low byte that holds attribute types in
  // other kinds. An object of type 5 gives flags 0x60000500, and its index becomes the extra word.
  AddConstant(key, kKindObject | (object->type << 8), object->index, reg, 0, variable, 0, 0, nullptr);
}

void NSFParser::ParseAttributeEntry(bool global) {
  Advance();
  std::string name = ExpectStringOrQuote();
  uint32_t reg = static_cast<uint32_t>(Expect(NSFToken::N_INT).intValue);
  uint32_t count = static_cast<uint32_t>(Expect(NSFToken::N_INT).intValue);
  // Only shader attributes have a third number; for a global nothing is read and extra is 0.
  uint32_t extra = global ? 0 : static_cast<uint32_t>(Expect(NSFToken::N_INT).intValue);
  if (!AddAttributeToConstantMap(name, reg, count, extra, global)) {
    ReportParseError("Syntax Error: AddAttributeToConstantMap!");
  }
}

// Adds an attribute's value, as it stands at parse time, under the attribute's own name. It
// returns false if there is no map or shader, the name is not in the chosen list, the type has no
// constant form, or the map refuses the entry.
bool NSFParser::AddAttributeToConstantMap(const std::string& name, uint32_t reg, uint32_t count, uint32_t extra,
                                          bool global) {
  if (!m_pkConstantMap || !m_pkShader) return false;
  NSBAttributeList& list = global ? m_pkShader->GetGlobalAttributeList() : m_pkShader->GetAttributeList();
  NSBAttributeEntry* attribute = list.FindEntry(name);
  if (!attribute) return false;
  std::vector<uint8_t> data;
  uint32_t stride = 0;
  if (!AttributeData(*attribute, data, stride)) return false;
  uint32_t flags = (global ? kKindGlobal : kKindAttribute) | attribute->GetType();
  // The data pointer refers to a local vector and is valid only during this call.
  return AddConstant(name, flags, extra, reg, count, {}, static_cast<uint32_t>(data.size()), stride, data.data());
}

void NSFParser::ParseConstantEntry() {
  Advance();
  std::string key = ExpectStringOrQuote();
  uint32_t reg = static_cast<uint32_t>(Expect(NSFToken::N_INT).intValue);
  uint32_t count = static_cast<uint32_t>(Expect(NSFToken::N_INT).intValue);
  std::vector<float> values = FloatList();
  // The stride of 4 is the size of one float, so a list of eight values is passed as 32 bytes.
  AddConstant(key, kKindConstant, 0, reg, count, {}, static_cast<uint32_t>(values.size() * sizeof(float)), 4,
              values.data());
}

void NSFParser::ParseOperatorEntry() {
  Advance();
  std::string key = Expect(NSFToken::N_STRING).text;
  uint32_t reg = static_cast<uint32_t>(Expect(NSFToken::N_INT).intValue);
  uint32_t count = static_cast<uint32_t>(Expect(NSFToken::N_INT).intValue);
  std::string first = Expect(NSFToken::N_STRING).text;
  uint32_t op = 0;
  switch (m_kTok.id) {
    case NSFToken::ASTERIK: op = kMultiply; break;
    case NSFToken::FORWARDSLASH: op = kDivide; break;
    case NSFToken::PLUS: op = kAdd; break;
    case NSFToken::MINUS: op = kSubtract; break;
    default: Fail();
  }
  Advance();
  std::string second = Expect(NSFToken::N_STRING).text;
  // The modifiers are optional but have a fixed order: the inverse keyword is recognised only
  // before the transpose keyword.
  bool inverse = Accept(NSFToken::INVERSE);
  bool transpose = Accept(NSFToken::TRANSPOSE);
  if (!SetupOperatorEntry(key, reg, count, first, op, second, inverse, transpose)) {
    ReportParseError("Syntax Error: SetupOperatorEntry!");
  }
}

// Attributes and globals carry their type in the low byte of the flags. Defined constants do not,
// so their type is looked up by key, except in pixel maps, where they count as TYPE_POINT4.
uint32_t NSFParser::OperandType(const NSBConstantEntry& entry) const {
  if ((entry.GetFlags() & 0xF0000000) != kKindDefined) return entry.GetFlags() & 0xFF;
  if (m_bPixelConstantMap) return Type::TYPE_POINT4;
  return ShaderConstantMappings::GetPredefinedMappingType(entry.GetKey().c_str());
}

// Checks both operands and packs the operation into one entry. The checks run from existence to
// kind, position and type, and the first failure reports its own message and returns false, after
// which ParseOperatorEntry reports once more.
bool NSFParser::SetupOperatorEntry(const std::string& key, uint32_t reg, uint32_t count, const std::string& first,
                                   uint32_t op, const std::string& second, bool inverse, bool transpose) {
  if (!m_pkConstantMap) return false;
  NSBConstantEntry* operands[2] = {m_pkConstantMap->GetEntryByKey(first), m_pkConstantMap->GetEntryByKey(second)};
  if (!operands[0] || !operands[1]) {
    ReportParseError("CM_Operator operand not found\n");
    return false;
  }
  for (NSBConstantEntry* operand : operands) {
    uint32_t kind = operand->GetFlags() & 0xF0000000;
    // Objects and other operators lie above kKindGlobal, so the result of one operator cannot be
    // an operand of another.
    if (kind < kKindConstant || kind > kKindGlobal) {
      ReportParseError("CM_Operator operand INVALID TYPE\n");
      return false;
    }
  }
  int positions[2] = {m_pkConstantMap->GetEntryIndexByKey(first), m_pkConstantMap->GetEntryIndexByKey(second)};
  for (int position : positions) {
    // Each position has 12 bits in the extra word; a larger one would spill into the neighbouring
    // field.
    if (position < 0 || position > kMaxOperandPosition) {
      ReportParseError("CM_Operator operand INVALID INDEX\n");
      return false;
    }
  }
  uint32_t types[2] = {OperandType(*operands[0]), OperandType(*operands[1])};
  for (uint32_t type : types) {
    if (type == 0 || type == Type::TYPE_BOOL || type == Type::TYPE_STRING || type == Type::TYPE_TEXTURE) {
      ReportParseError("Invalid Operator Type");
      return false;
    }
  }
  uint32_t result = GetOperatorResultType(op, types[0], types[1]);
  if (result == 0) {
    ReportParseError("Invalid Operator - Result was invalid");
    return false;
  }
  // The first position takes bits 0 to 11 and the second bits 12 to 23. Multiplying the entry at 3
  // by the one at 5 with inverse set gives 0x11005003.
  uint32_t extra = static_cast<uint32_t>(positions[0]) | (static_cast<uint32_t>(positions[1]) << 12) | op |
                   (inverse ? kInverse : 0) | (transpose ? kTranspose : 0);
  // An operator entry has no data of its own, only the type of its result in the low byte of the
  // flags.
  return AddConstant(key, kKindOperator | result, extra, reg, count, {}, 0, 0, nullptr);
}

void NSFParser::StoreProgramFile(bool pixel, uint32_t platforms, const std::string& file) {
  if (!m_pkPass) return;
  NSBPassDesc::Program& program = pixel ? m_pkPass->GetPixelProgram() : m_pkPass->GetVertexProgram();
  // Entry i is the mask bit for program.files[i], so this order has to follow the platform indexes
  // of NSBPassDesc.
  static const uint32_t flags[NSBPassDesc::PLATFORM_COUNT] = {NSBRequirementSet::PLATFORM_DX9,
                                                              NSBRequirementSet::PLATFORM_XENON,
                                                              NSBRequirementSet::PLATFORM_PS3};
  for (int i = 0; i < NSBPassDesc::PLATFORM_COUNT; ++i) {
    if (platforms & flags[i]) program.files[i] = file;
  }
}

// Reads either the short form, a file with an optional entry point and target, or a braced block
// that begins with a platform list.
void NSFParser::ParseProgram(bool pixel) {
  Advance();
  // Takes the entry point and target when there is no pass, so the parsing code below needs no
  // null checks for them.
  NSBPassDesc::Program dummy;
  NSBPassDesc::Program& program =
      m_pkPass ? (pixel ? m_pkPass->GetPixelProgram() : m_pkPass->GetVertexProgram()) : dummy;
  auto file = [&]() {
    if (!At(NSFToken::PATH) && !At(NSFToken::N_STRING) && !At(NSFToken::N_QUOTE)) {
      Fail({NSFToken::PATH, NSFToken::N_STRING, NSFToken::N_QUOTE});
    }
    std::string name = m_kTok.text;
    Advance();
    return name;
  };
  if (!Accept(NSFToken::L_ACCOLADE)) {
    // Without a platform list the file is stored for all platforms, hence the mask with all bits
    // set.
    StoreProgramFile(pixel, ~0u, file());
    if (At(NSFToken::N_STRING)) {
      program.entryPoint = Expect(NSFToken::N_STRING).text;
      // The target is positional and is read only after an entry point: "main vs_2_0" sets the
      // entry point to main and the target to vs_2_0.
      if (At(NSFToken::N_STRING)) program.target = Expect(NSFToken::N_STRING).text;
    }
    return;
  }
  Expect(NSFToken::PLATFORM);
  Expect(NSFToken::ASSIGN);
  m_uiPlatformMask = ParsePlatformList();
  do {
    NSFToken keyword = m_kTok.id;
    // The software processing keyword is accepted only for vertex programs. Checking before
    // Advance() means that Fail() sees the offending token as the current one.
    if (keyword != NSFToken::PROGRAM && keyword != NSFToken::ENTRYPOINT && keyword != NSFToken::SHADERTARGET &&
        (pixel || keyword != NSFToken::SOFTWAREVP)) {
      Fail();
    }
    Advance();
    Expect(NSFToken::ASSIGN);
    // Only the file is kept per platform. The entry point and target are single values of the
    // program, so the last block that sets them wins.
    if (keyword == NSFToken::PROGRAM) StoreProgramFile(pixel, m_uiPlatformMask, file());
    else if (keyword == NSFToken::ENTRYPOINT) program.entryPoint = Expect(NSFToken::N_STRING).text;
    else if (keyword == NSFToken::SHADERTARGET) program.target = Expect(NSFToken::N_STRING).text;
    else if (m_pkPass) m_pkPass->SetSoftwareVertexProcessing(Expect(NSFToken::N_BOOL).boolValue);
    else Expect(NSFToken::N_BOOL);
  } while (!At(NSFToken::R_ACCOLADE));
  Advance();
}
