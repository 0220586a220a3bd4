// Render-state lists, texture stages and samplers of the text shader format.
#include <cstring>

#include "engine/shaderlib/NSBAttributeEntry.h"
#include "engine/shaderlib/NSBImplementation.h"
#include "engine/shaderlib/NSBPassDesc.h"
#include "engine/shaderlib/NSBStageDesc.h"
#include "engine/shaderlib/NSBStateGroup.h"
#include "engine/shaderlib/NSBStateNames.h"
#include "engine/shaderlib/NSFParser.h"

namespace {

// Parses render states, texture stages and samplers into the state groups and stage descriptors of
// a pass; render states can also go to an implementation. Single states pass through m_kPending:
// an entry parser fills it in and marks it valid, then StorePending writes it to the group and
// clears it. Unknown or deprecated states are reported but still read to their end, so parsing can
// continue with the next entry. m_pkStage is the stage being filled; it is null when there is no
// pass, and then tokens are consumed without being stored.
constexpr uint32_t kDeprecatedValue = 0x7FFFFFFF;
// The fields of a stage's texture flags: the slot in the low 20 bits, the map in bits 20 to 23,
// and single-bit markers above. ParseStageTexture clears and sets them separately so that
// unrelated bits survive.
constexpr uint32_t kTextureSlotMask = 0x000FFFFF;
constexpr uint32_t kTextureMapBits = 0x00F00000;
constexpr uint32_t kDecalBit = 0x01000000;
constexpr uint32_t kAttributeTextureBit = 0x02000000;
constexpr uint32_t kUseMapIndexBit = 0x10000000;

uint32_t FloatBits(float value) {
  uint32_t bits;
  std::memcpy(&bits, &value, sizeof(bits));
  return bits;
}

const char* SamplerStateName(uint32_t state) {
  static const char* const names[] = {"TSAMP_ADDRESSU", "TSAMP_ADDRESSV", "TSAMP_ADDRESSW", "TSAMP_BORDERCOLOR",
                                      "TSAMP_MAGFILTER", "TSAMP_MINFILTER", "TSAMP_MIPFILTER"};
  // The names are indexed by state number. As the type is unsigned, one upper bound check is
  // enough, and other numbers give an empty string.
  return state < sizeof(names) / sizeof(names[0]) ? names[state] : "";
}

}  // namespace

std::string NSFParser::ParseAttributeName() {
  Expect(NSFToken::L_ANGLEBRACKET);
  std::string name = Expect(NSFToken::N_STRING).text;
  Expect(NSFToken::R_ANGLEBRACKET);
  return name;
}

// Writes the pending state if it is valid and there is a group, and clears it in either case so
// that nothing carries over to the next entry. Callers pass Accept(SAVE) as an argument, so the
// save keyword is consumed even when the state is dropped.
void NSFParser::StorePending(NSBStateGroup* group, bool save) {
  if (m_kPending.valid && group) group->SetState(m_kPending.state, m_kPending.value, save, m_kPending.useMapValue);
  m_kPending = Pending();
}

// Render states -----------------------------------------------------------------

void NSFParser::ParseRenderStates() {
  Advance();
  Expect(NSFToken::L_ACCOLADE);
  NSBStateGroup* group = nullptr;
  // The states of a pass take precedence; those outside a pass go to the implementation. With
  // neither, the group is null and StorePending discards the values.
  if (m_pkPass) group = m_pkPass->ObtainStateGroup();
  else if (m_pkImplementation) group = m_pkImplementation->ObtainStateGroup();
  // At least one state is required, because ParseRenderState expects a name before the closing
  // brace is tested.
  do {
    ParseRenderState(group);
  } while (!At(NSFToken::R_ACCOLADE));
  Advance();
}

void NSFParser::ParseRenderState(NSBStateGroup* group) {
  std::string name = Expect(NSFToken::N_STRING).text;
  Expect(NSFToken::ASSIGN);
  uint32_t state = NSBStateNames::FindRenderState(name.c_str());
  // Usable state numbers lie below RENDER_STATE_UNSUPPORTED. That value itself marks a deprecated
  // state, which gets a warning, and anything above it is reported as invalid.
  bool known = state < NSBStateNames::RENDER_STATE_UNSUPPORTED;
  if (state == NSBStateNames::RENDER_STATE_UNSUPPORTED) {
    Report(true, "* PARSE WARNING: %s\n    DeprecatedRenderState (%s)\n    at line %d\n", FileName(), name.c_str(),
           Line());
  } else if (!known) {
    Report(true, "* PARSE ERROR: %s\n    InvalidRenderState (%s)\n    at line %d\n", FileName(), name.c_str(),
           Line());
  }
  m_kPending = Pending();
  m_kPending.state = state;
  m_kPending.valid = known;
  switch (m_kTok.id) {
    case NSFToken::N_STRING: {
      std::string valueName = Expect(NSFToken::N_STRING).text;
      // Names of values depend on the state, so they are looked up only if the state is known;
      // otherwise the name is just consumed. A name that does not belong to the state drops the
      // entry.
      if (known && !NSBStateNames::FindRenderStateValue(state, valueName.c_str(), m_kPending.value)) {
        Report(true, "* PARSE ERROR: %s\n    Invalid RenderStateValue (%s)\n    at line %d\n", FileName(),
               valueName.c_str(), Line());
        m_kPending.valid = false;
      }
      break;
    }
    case NSFToken::N_BOOL: m_kPending.value = Expect(NSFToken::N_BOOL).boolValue ? 1 : 0; break;
    case NSFToken::N_FLOAT: m_kPending.value = FloatBits(ExpectFloat()); break;
    case NSFToken::N_HEX: m_kPending.value = Expect(NSFToken::N_HEX).uintValue; break;
    // A negative number keeps its two's complement bits, so -1 is stored as 0xFFFFFFFF.
    case NSFToken::N_INT: m_kPending.value = static_cast<uint32_t>(Expect(NSFToken::N_INT).intValue); break;
    case NSFToken::L_ANGLEBRACKET:
      ParseAttributeName();
      m_kPending.valid = false;
      break;
    default: Fail();
  }
  StorePending(group, Accept(NSFToken::SAVE));
}

// Stages and samplers ---------------------------------------------------------

void NSFParser::ParseStage() {
  Advance();
  uint32_t index = static_cast<uint32_t>(Expect(NSFToken::N_INT).intValue);
  // An optional name after the index is skipped and not stored.
  if (At(NSFToken::N_STRING)) Advance();
  Expect(NSFToken::L_ACCOLADE);
  m_pkStage = m_pkPass ? m_pkPass->GetStage(index, true) : nullptr;
  // Has to come before the entries, since a transform matrix or transform flags entry turns the
  // transformation on again.
  if (m_pkStage) m_pkStage->SetUseTextureTransformation(false);
  ParseStageEntries(false);
}

void NSFParser::ParseSampler() {
  Advance();
  bool indexed = At(NSFToken::N_INT);
  uint32_t index = indexed ? static_cast<uint32_t>(Expect(NSFToken::N_INT).intValue) : 0;
  if (At(NSFToken::N_STRING)) Advance();
  Expect(NSFToken::L_ACCOLADE);
  m_pkStage = nullptr;
  // A sampler without an index uses the current stage count as its index: in a pass with two
  // stages it gets index 2.
  if (m_pkPass) m_pkStage = m_pkPass->GetStage(indexed ? index : m_pkPass->GetStageCount(), true);
  ParseStageEntries(true);
}

// Shared by stages and samplers. Textures are accepted in both, a transform matrix only in a
// stage. Unlike the render state list, the block may be empty, because the closing brace is tested
// first.
void NSFParser::ParseStageEntries(bool sampler) {
  while (!At(NSFToken::R_ACCOLADE)) {
    if (At(NSFToken::TSS_TEXTURE)) {
      ParseStageTexture();
    } else if (!sampler && At(NSFToken::TSS_TEXTRANSMATRIX)) {
      ParseTextureTransformMatrix();
    } else if (sampler) {
      ParseSamplerEntry();
      StorePending(m_pkStage ? m_pkStage->ObtainSamplerStateGroup() : nullptr, Accept(NSFToken::SAVE));
    } else {
      ParseStageEntry();
      StorePending(m_pkStage ? m_pkStage->ObtainStageStateGroup() : nullptr, Accept(NSFToken::SAVE));
    }
  }
  Advance();
  // Cleared so that later code cannot write to a stage whose block has ended.
  m_pkStage = nullptr;
}

// Accepts three forms: a named map, a decal with an index, or a name in angle brackets that refers
// to an attribute or object.
void NSFParser::ParseStageTexture() {
  Advance();
  Expect(NSFToken::ASSIGN);
  // The old flags are read first because the forms below replace only part of them. Bit 28 is
  // outside the cleared fields, so kUseMapIndexBit survives whether it is set before or after the
  // texture.
  uint32_t flags = m_pkStage ? m_pkStage->GetTextureFlags() : 0;
  if (AtGroup(NSFGroup::NTM)) {
    uint32_t map = NSFTokenValue(ExpectGroup(NSFGroup::NTM).id);
    if (m_pkStage) m_pkStage->SetTextureFlags((flags & ~0x0F000000u) | map);
    return;
  }
  if (Accept(NSFToken::NTM_DECAL)) {
    uint32_t index = static_cast<uint32_t>(Expect(NSFToken::N_INT).intValue);
    // The index is kept to its field so that a large one cannot set the map or flag bits.
    if (m_pkStage) {
      m_pkStage->SetTextureFlags((flags & ~(kTextureMapBits | 0x0E000000u)) | (index & kTextureSlotMask) | kDecalBit);
    }
    return;
  }
  if (!At(NSFToken::L_ANGLEBRACKET)) Fail();
  std::string name = ParseAttributeName();
  int line = Line();
  // Attributes are searched before objects, so an attribute hides an object of the same name. Once
  // one is found the method returns, even if it holds no texture.
  NSBAttributeEntry* attribute = m_pkShader ? m_pkShader->GetAttributeList().FindEntry(name) : nullptr;
  if (attribute) {
    uint32_t slot = 0;
    std::string file;
    if (!attribute->GetValue_Texture(slot, file)) {
      Report(true, "* PARSE ERROR: %s\n    GetValue_Texture at line %d\n    Attribute name = %s\n", FileName(), line,
             name.c_str());
    } else if (m_pkStage) {
      m_pkStage->SetTextureFlags((flags & ~0x0FF00000u) | (slot & kTextureSlotMask) | kAttributeTextureBit);
    }
    return;
  }
  const NSBObjectList::Object* object = m_pkShader ? m_pkShader->GetObjectList().FindObject(name) : nullptr;
  if (!object) {
    // Only object types 5 to 8 can serve as a texture; others are reported and leave the stage
    // unchanged.
    Report(true, "* PARSE ERROR: %s\n    TextureNotFound at line %d\n    Attribute/Object name = %s\n", FileName(),
           line, name.c_str());
  } else if (object->type < 5 || object->type > 8) {
    Report(true, "* PARSE ERROR: %s\n    InvalidObjectType at line %d\n    Object name = %s\n", FileName(), line,
           name.c_str());
  } else if (m_pkStage) {
    // The type goes into the high byte and the index into the low byte, so type 6 with index 2
    // gives 0x0602.
    m_pkStage->SetObjTextureFlags(static_cast<uint16_t>((object->type << 8) | (object->index & 0xFF)));
  }
}

void NSFParser::ParseTextureTransformMatrix() {
  Advance();
  Expect(NSFToken::ASSIGN);
  bool global = At(NSFToken::TTSRC_GLOBAL);
  if (!global && !At(NSFToken::TTSRC_CONSTANT)) Fail({NSFToken::TTSRC_GLOBAL, NSFToken::TTSRC_CONSTANT});
  // Must be read before Advance(), which replaces the current token.
  uint32_t source = NSFTokenValue(m_kTok.id);
  Advance();
  // The option is optional and counts as 0 when absent, so the flags then hold only the source.
  uint32_t option = AtGroup(NSFGroup::TT) ? NSFTokenValue(ExpectGroup(NSFGroup::TT).id) : 0;
  if (global) {
    std::string name = Expect(NSFToken::N_STRING).text;
    if (m_pkStage) m_pkStage->SetGlobalName(name);
  } else {
    float matrix[16];
    // A constant matrix is 16 floats separated by commas, with none before the first. They are
    // read even without a stage, to keep the token stream in step.
    for (int i = 0; i < 16; ++i) {
      if (i > 0) Expect(NSFToken::COMMA);
      matrix[i] = ExpectFloat();
    }
    if (m_pkStage) m_pkStage->SetTextureTransformation(matrix);
  }
  if (m_pkStage) {
    m_pkStage->SetTextureTransformFlags(option | source);
    m_pkStage->SetUseTextureTransformation(true);
  }
}

// Combines an argument with up to two modifiers. The OR sign between them is optional, but once
// written it must be followed by a modifier.
uint32_t NSFParser::ParseTextureArgument() {
  uint32_t value = NSFTokenValue(ExpectGroup(NSFGroup::TA).id);
  for (int modifiers = 0; modifiers < 2; ++modifiers) {
    bool joined = At(NSFToken::OR);
    if (joined) Advance();
    if (!AtGroup(NSFGroup::TA_MODIFIER)) {
      if (joined) Fail();
      break;
    }
    value |= NSFTokenValue(ExpectGroup(NSFGroup::TA_MODIFIER).id);
  }
  return value;
}

void NSFParser::ParseStageEntry() {
  NSFToken keyword = m_kTok.id;
  NSFGroup group = NSFTokenGroup(keyword);
  m_kPending = Pending();
  m_kPending.state = NSFTokenValue(keyword);
  // Checked before anything is consumed, so a keyword that cannot start a stage entry fails while
  // it is still the current token.
  if (group != NSFGroup::TSS_OP && group != NSFGroup::TSS_ARG && group != NSFGroup::TSS_FLOAT &&
      keyword != NSFToken::TSS_TEXCOORDINDEX && keyword != NSFToken::TSS_TEXTURETRANSFORMFLAGS &&
      keyword != NSFToken::TSS_CONSTANT_DEPRECATED) {
    Fail();
  }
  Advance();
  Expect(NSFToken::ASSIGN);
  // Assumed valid from here on; the branches that have nothing to store reset it.
  m_kPending.valid = true;
  if (group == NSFGroup::TSS_OP) {
    m_kPending.value = NSFTokenValue(ExpectGroup(NSFGroup::TOP).id);
  } else if (group == NSFGroup::TSS_ARG) {
    m_kPending.value = ParseTextureArgument();
  } else if (group == NSFGroup::TSS_FLOAT) {
    if (At(NSFToken::L_ANGLEBRACKET)) {
      ParseAttributeName();
      m_kPending.valid = false;
    } else {
      m_kPending.value = FloatBits(ExpectFloat());
    }
  } else if (keyword == NSFToken::TSS_TEXCOORDINDEX) {
    uint32_t flags = 0;
    if (AtGroup(NSFGroup::TCI)) {
      flags = NSFTokenValue(ExpectGroup(NSFGroup::TCI).id);
      // The OR sign is only consumed here, since the index or USEMAPINDEX is required in either
      // case.
      Accept(NSFToken::OR);
    }
    if (Accept(NSFToken::USEMAPINDEX)) {
      m_kPending.value = flags;
      // The map index is requested through a bit in the texture flags, while the state value keeps
      // only the generation flags.
      if (m_pkStage) m_pkStage->SetTextureFlags(m_pkStage->GetTextureFlags() | kUseMapIndexBit);
    } else {
      m_kPending.value = flags | static_cast<uint32_t>(Expect(NSFToken::N_INT).intValue);
    }
  } else if (keyword == NSFToken::TSS_TEXTURETRANSFORMFLAGS) {
    if (Accept(NSFToken::TTFF_DISABLE)) {
      m_kPending.value = 0;
    } else if (Accept(NSFToken::TTFF_PROJECTED)) {
      m_kPending.value = 256;
    } else {
      // A count can be combined with projection, which adds 256: a count token with value 3 gives
      // 259.
      m_kPending.value = NSFTokenValue(ExpectGroup(NSFGroup::TTFF_COUNT).id);
      bool joined = Accept(NSFToken::OR);
      // After an OR sign only the projected keyword may follow, though the keyword is also
      // accepted without the sign.
      if (joined && !At(NSFToken::TTFF_PROJECTED)) Fail({NSFToken::TTFF_PROJECTED});
      if (Accept(NSFToken::TTFF_PROJECTED)) m_kPending.value |= 256;
    }
    if (m_pkStage) m_pkStage->SetUseTextureTransformation(true);
  } else {
    Expect(NSFToken::N_HEX);
    m_kPending.valid = false;
    Report(true, "* PARSE WARNING: %s\n    DeprecatedTextureStageState (TSS_CONSTANT)\n    at line %d\n", FileName(),
           Line());
  }
}

// Fills the pending sampler state and marks it valid only on the last line. The early returns
// therefore leave it invalid, and StorePending drops it.
void NSFParser::ParseSamplerEntry() {
  NSFToken keyword = m_kTok.id;
  NSFGroup group = NSFTokenGroup(keyword);
  m_kPending = Pending();
  m_kPending.state = NSFTokenValue(keyword);
  const char* deprecated = nullptr;
  switch (keyword) {
    case NSFToken::TSAMP_ALPHAKILL_DEPRECATED: deprecated = "TSAMP_ALPHAKILL"; break;
    case NSFToken::TSAMP_COLORKEYOP_DEPRECATED: deprecated = "TSAMP_COLORKEYOP"; break;
    case NSFToken::TSAMP_COLORSIGN_DEPRECATED: deprecated = "TSAMP_COLORSIGN"; break;
    case NSFToken::TSAMP_COLORKEYCOLOR_DEPRECATED: deprecated = "TSAMP_COLORKEYCOLOR"; break;
    default:
      if (group != NSFGroup::TSAMP_ADDRESS && group != NSFGroup::TSAMP_FILTER && group != NSFGroup::TSAMP_HEX &&
          group != NSFGroup::TSAMP_INT) {
        Fail();
      }
  }
  Advance();
  Expect(NSFToken::ASSIGN);
  // The value of a deprecated state is consumed before the warning, so that the next entry starts
  // at the right token.
  if (deprecated) {
    if (keyword == NSFToken::TSAMP_ALPHAKILL_DEPRECATED) ExpectGroup(NSFGroup::TAK);
    else if (keyword == NSFToken::TSAMP_COLORKEYOP_DEPRECATED) ExpectGroup(NSFGroup::TCKOP);
    else if (keyword == NSFToken::TSAMP_COLORKEYCOLOR_DEPRECATED) Expect(NSFToken::N_HEX);
    else Fail();
    Report(true, "* PARSE WARNING: %s\n    DeprecatedSamplerState (%s)\n    at line %d\n", FileName(), deprecated,
           Line());
    return;
  }
  // Only the border colour and the numeric states may name an attribute;
  // for an address mode or a filter it is a syntax error.
  bool numeric = group == NSFGroup::TSAMP_HEX || group == NSFGroup::TSAMP_INT;
  if (numeric && At(NSFToken::L_ANGLEBRACKET)) {
    ParseAttributeName();
    return;
  }
  if (group == NSFGroup::TSAMP_HEX) {
    m_kPending.value = Expect(NSFToken::N_HEX).uintValue;
  } else if (group == NSFGroup::TSAMP_INT) {
    m_kPending.value = static_cast<uint32_t>(Expect(NSFToken::N_INT).intValue);
  } else {
    bool address = group == NSFGroup::TSAMP_ADDRESS;
    if (Accept(NSFToken::USEMAPVALUE)) {
      m_kPending.useMapValue = true;
      // A filler value, since the real one comes from the map. It equals the marker for deprecated
      // values, which is why the check below also tests useMapValue.
      m_kPending.value = kDeprecatedValue;
    } else {
      m_kPending.value = NSFTokenValue(ExpectGroup(address ? NSFGroup::TADDR : NSFGroup::TEXF).id);
    }
    if (m_kPending.useMapValue && keyword == NSFToken::TSAMP_ADDRESSW) {
      Report(false, "* PARSE ERROR: %s\n    UseMapValue not allowed for TSAMP_ADDRESSW SamplerState\n    at line %d\n",
             FileName(), Line());
      return;
    }
    // Address and filter tokens whose value is kDeprecatedValue are recognised by the grammar but
    // not stored; they only cause a warning that names the state.
    if (m_kPending.value == kDeprecatedValue && !m_kPending.useMapValue) {
      Report(true, "* PARSE WARNING: %s\n    Deprecated value for %s SamplerState\n    at line %d\n", FileName(),
             SamplerStateName(m_kPending.state), Line());
      return;
    }
  }
  m_kPending.valid = true;
}
