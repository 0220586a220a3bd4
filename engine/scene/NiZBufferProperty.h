/*
 * Packs an object's whole depth state into one 16-bit word. The getters mask their field out of it
 * and the setters go through SetBits, which leaves the other fields as they were. Cloning and
 * streaming handle the word as a unit.
 */
#pragma once
// Depth testing and writing of an object: bit 0 test, bit 1 write, bits 2-5
// the comparison function.
#include <cstdint>

#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiProperty.h"

class NiZBufferProperty : public NiProperty {
  NiDeclareTypeRecord

 public:
  using TestFunction = NiAlphaProperty::TestFunction;

  static NiObject* CreateObject() { return new NiZBufferProperty; }

  // Test and write on, less or equal.
  NiZBufferProperty() = default;

  uint32_t GetPropertyType() const override { return ZBUFFER; }

  bool GetZBufferTest() const { return (m_usFlags & TEST_MASK) != 0; }
  void SetZBufferTest(bool bTest) { SetBits(TEST_MASK, bTest ? TEST_MASK : 0); }
  bool GetZBufferWrite() const { return (m_usFlags & WRITE_MASK) != 0; }
  void SetZBufferWrite(bool bWrite) { SetBits(WRITE_MASK, bWrite ? WRITE_MASK : 0); }
  TestFunction GetTestFunction() const {
    return static_cast<TestFunction>((m_usFlags & FUNCTION_MASK) >> FUNCTION_SHIFT);
  }
  void SetTestFunction(TestFunction eFunction) {
    SetBits(FUNCTION_MASK, static_cast<uint16_t>(eFunction << FUNCTION_SHIFT));
  }
  uint16_t GetFlags() const { return m_usFlags; }

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void LoadFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  static constexpr uint16_t TEST_MASK = 0x0001;
  static constexpr uint16_t WRITE_MASK = 0x0002;
  static constexpr uint16_t FUNCTION_MASK = 0x003C;
  static constexpr uint16_t FUNCTION_SHIFT = 2;

  // Masking the value as well keeps an oversized one out of neighbouring bits. Setting function 6
  // on 0x000F: 6 << 2 is 0x18, the cleared word is 0x03, and the result is 0x1B.
  void SetBits(uint16_t usMask, uint16_t usValue) {
    m_usFlags = static_cast<uint16_t>((m_usFlags & ~usMask) | (usValue & usMask));
  }

  // 0x000F is test (1), write (2) and function 3 shifted up by two (0x0C).
  uint16_t m_usFlags = 0x000F;
};
