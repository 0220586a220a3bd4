#pragma once
// Alpha blending, alpha testing and the sorting hint of an object, packed in
// one flag word: bit 0 blending, bits 1-4 source and 5-8 destination blend
// mode, bit 9 testing, bits 10-12 test function, bit 13 no sorting.
#include <cstdint>

#include "engine/scene/NiAlphaChanges.h"
#include "engine/scene/NiProperty.h"

class NiAlphaProperty : public NiProperty {
  NiDeclareTypeRecord

 public:
  enum AlphaFunction : uint16_t {
    ALPHA_ONE,
    ALPHA_ZERO,
    ALPHA_SRCCOLOR,
    ALPHA_INVSRCCOLOR,
    ALPHA_DESTCOLOR,
    ALPHA_INVDESTCOLOR,
    ALPHA_SRCALPHA,
    ALPHA_INVSRCALPHA,
    ALPHA_DESTALPHA,
    ALPHA_INVDESTALPHA,
    ALPHA_SRCALPHASAT,
    ALPHA_MAX_MODES
  };
  // Comparison functions of alpha and depth testing.
  enum TestFunction : uint16_t {
    TEST_ALWAYS,
    TEST_LESS,
    TEST_EQUAL,
    TEST_LESSEQUAL,
    TEST_GREATER,
    TEST_NOTEQUAL,
    TEST_GREATEREQUAL,
    TEST_NEVER,
    TEST_MAX_MODES
  };

  static NiObject* CreateObject() { return new NiAlphaProperty; }

  // Blending off, source alpha over inverse source alpha, testing off.
  NiAlphaProperty() = default;

  uint32_t GetPropertyType() const override { return ALPHA; }

  bool GetAlphaBlending() const { return GetField(BLEND_MASK, 0) != 0; }
  void SetAlphaBlending(bool bBlend) { SetField(BLEND_MASK, 0, bBlend ? 1 : 0); }
  AlphaFunction GetSrcBlendMode() const { return static_cast<AlphaFunction>(GetField(SRC_MASK, SRC_SHIFT)); }
  void SetSrcBlendMode(AlphaFunction eMode) { SetField(SRC_MASK, SRC_SHIFT, eMode); }
  AlphaFunction GetDestBlendMode() const { return static_cast<AlphaFunction>(GetField(DEST_MASK, DEST_SHIFT)); }
  void SetDestBlendMode(AlphaFunction eMode) { SetField(DEST_MASK, DEST_SHIFT, eMode); }
  bool GetAlphaTesting() const { return GetField(TEST_ENABLE_MASK, 0) != 0; }
  void SetAlphaTesting(bool bTest) { SetField(TEST_ENABLE_MASK, 0, bTest ? TEST_ENABLE_MASK : 0); }
  TestFunction GetTestMode() const { return static_cast<TestFunction>(GetField(TEST_FUNC_MASK, TEST_FUNC_SHIFT)); }
  void SetTestMode(TestFunction eMode) { SetField(TEST_FUNC_MASK, TEST_FUNC_SHIFT, eMode); }
  // Draw without depth sorting where the alpha accumulator honours it.
  bool GetNoSorter() const { return GetField(NO_SORTER_MASK, 0) != 0; }
  void SetNoSorterFlag(bool bNoSorter) { SetField(NO_SORTER_MASK, 0, bNoSorter ? NO_SORTER_MASK : 0); }
  uint8_t GetTestRef() const { return m_ucTestRef; }
  void SetTestRef(uint8_t ucRef) {
    m_ucTestRef = ucRef;
    NiAlphaChanges::Note();
  }
  // A signed value of the application's kept with the property (the client
  // sorts blended geometry by it); not saved.
  int32_t GetExtraValue() const { return m_iExtraValue; }
  void SetExtraValue(int32_t iValue) {
    m_iExtraValue = iValue;
    NiAlphaChanges::Note();
  }
  uint16_t GetFlags() const { return m_usFlags; }

  // The name of a test function, null for a value without one.
  static const char* GetTestFunctionName(uint32_t uiFunction);

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void LoadFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  static constexpr uint16_t BLEND_MASK = 0x0001;
  static constexpr uint16_t SRC_MASK = 0x001E;
  static constexpr uint16_t SRC_SHIFT = 1;
  static constexpr uint16_t DEST_MASK = 0x01E0;
  static constexpr uint16_t DEST_SHIFT = 5;
  static constexpr uint16_t TEST_ENABLE_MASK = 0x0200;
  static constexpr uint16_t TEST_FUNC_MASK = 0x1C00;
  static constexpr uint16_t TEST_FUNC_SHIFT = 10;
  static constexpr uint16_t NO_SORTER_MASK = 0x2000;
  // Bits of the flag word in use; old files may set the others.
  static constexpr uint16_t ALL_MASK = 0x3FFF;

  uint16_t GetField(uint16_t usMask, uint16_t usShift) const { return (m_usFlags & usMask) >> usShift; }
  void SetField(uint16_t usMask, uint16_t usShift, uint16_t usValue) {
    m_usFlags = static_cast<uint16_t>((m_usFlags & ~usMask) | ((usValue << usShift) & usMask));
    NiAlphaChanges::Note();
  }

  uint16_t m_usFlags = 0x00EC;
  uint8_t m_ucTestRef = 0;
  int32_t m_iExtraValue = 0;
};
