#pragma once
// The record every material and program descriptor shares: an identifier
// naming the descriptor kind and four words of bit fields. Equal records
// mean equal shaders and programs; the key text names a compiled program.
#include <cstddef>
#include <cstdint>

#include "engine/system/NiFixedString.h"

class NiMaterialKey {
 public:
  static constexpr uint32_t WORD_COUNT = 4;
  // Room the materials give a key text (35 characters and the terminator fit).
  static constexpr size_t KEY_TEXT_SIZE = 48;

  // A bit field of one word: its word, lowest bit and width.
  struct Field {
    uint8_t ucWord;
    uint8_t ucShift;
    uint8_t ucBits;
  };

  // The field of the given width starting at a bit counted across all words.
  static Field FieldAt(uint32_t uiFirstBit, uint8_t ucBits) {
    return {static_cast<uint8_t>(uiFirstBit / 32), static_cast<uint8_t>(uiFirstBit % 32), ucBits};
  }

  NiMaterialKey() = default;

  void Clear();
  bool operator==(const NiMaterialKey& kOther) const;
  bool operator!=(const NiMaterialKey& kOther) const { return !(*this == kOther); }

  // The four words as upper-case hexadecimal, eight digits each, joined by
  // "-"; cut to fit a smaller buffer, always terminated. The identifier is
  // not part of it.
  bool GenerateKey(char* pcBuffer, size_t stSize) const;

  const NiFixedString& GetIdentifier() const { return m_kIdentifier; }
  void SetIdentifier(const NiFixedString& kIdentifier) { m_kIdentifier = kIdentifier; }
  uint32_t GetWord(uint32_t uiIndex) const { return uiIndex < WORD_COUNT ? m_auiWords[uiIndex] : 0; }
  void SetWord(uint32_t uiIndex, uint32_t uiValue) {
    if (uiIndex < WORD_COUNT) m_auiWords[uiIndex] = uiValue;
  }
  // The four words of another key; the identifier stays.
  void CopyWords(const NiMaterialKey& kOther) {
    for (uint32_t i = 0; i < WORD_COUNT; ++i) m_auiWords[i] = kOther.m_auiWords[i];
  }
  uint32_t Get(const Field& kField) const { return (GetWord(kField.ucWord) >> kField.ucShift) & Mask(kField); }
  // Bits of the value beyond the field's width are dropped.
  void Set(const Field& kField, uint32_t uiValue);

 private:
  static uint32_t Mask(const Field& kField) { return kField.ucBits >= 32 ? 0xFFFFFFFFu : (1u << kField.ucBits) - 1u; }

  NiFixedString m_kIdentifier;
  uint32_t m_auiWords[WORD_COUNT] = {0, 0, 0, 0};
};

// Vertex and pixel program descriptors share the record.
using NiProgramKey = NiMaterialKey;
