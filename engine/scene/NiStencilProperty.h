/*
 * Packs the stencil switch, test function, three actions and draw mode into one 16-bit word, with
 * the reference and mask beside it as full 32-bit values. Each accessor pair reaches its field
 * through a mask, so one setting can change without disturbing the others. The fields contain the
 * enum values themselves and the word goes to files as it stands, so changing the numbering or the
 * layout would alter the meaning of saved data.
 */
#pragma once
// Stencil test and stencil buffer updates, and which faces are drawn.
#include <cstdint>

#include "engine/scene/NiProperty.h"
#include "engine/system/NiFlagBits.h"

class NiStencilProperty : public NiProperty {
  NiDeclareTypeRecord

 public:
  enum TestFunc : uint16_t {
    TEST_NEVER,
    TEST_LESS,
    TEST_EQUAL,
    TEST_LESSEQUAL,
    TEST_GREATER,
    TEST_NOTEQUAL,
    TEST_GREATEREQUAL,
    TEST_ALWAYS
  };
  // One set of actions serves three outcomes: stencil test failed, stencil passed but depth
  // failed, and both passed.
  enum Action : uint16_t {
    ACTION_KEEP,
    ACTION_ZERO,
    ACTION_REPLACE,
    ACTION_INCREMENT,
    ACTION_DECREMENT,
    ACTION_INVERT
  };
  enum DrawMode : uint16_t { DRAW_CCW_OR_BOTH, DRAW_CCW, DRAW_CW, DRAW_BOTH };

  bool GetStencilOn() const { return (m_usFlags & ENABLE_MASK) != 0; }
  void SetStencilOn(bool bOn) { NiSetFlagBit(m_usFlags, ENABLE_MASK, bOn); }
  TestFunc GetStencilFunction() const {
    return static_cast<TestFunc>(NiGetFlagField(m_usFlags, TEST_MASK, TEST_SHIFT));
  }
  void SetStencilFunction(TestFunc eFunc) { NiSetFlagField(m_usFlags, TEST_MASK, TEST_SHIFT, eFunc); }
  Action GetStencilFailAction() const { return static_cast<Action>(NiGetFlagField(m_usFlags, FAIL_MASK, FAIL_SHIFT)); }
  void SetStencilFailAction(Action eAction) { NiSetFlagField(m_usFlags, FAIL_MASK, FAIL_SHIFT, eAction); }
  Action GetStencilPassZFailAction() const {
    return static_cast<Action>(NiGetFlagField(m_usFlags, ZFAIL_MASK, ZFAIL_SHIFT));
  }
  void SetStencilPassZFailAction(Action eAction) { NiSetFlagField(m_usFlags, ZFAIL_MASK, ZFAIL_SHIFT, eAction); }
  Action GetStencilPassAction() const { return static_cast<Action>(NiGetFlagField(m_usFlags, PASS_MASK, PASS_SHIFT)); }
  void SetStencilPassAction(Action eAction) { NiSetFlagField(m_usFlags, PASS_MASK, PASS_SHIFT, eAction); }
  DrawMode GetDrawMode() const { return static_cast<DrawMode>(NiGetFlagField(m_usFlags, DRAW_MASK, DRAW_SHIFT)); }
  void SetDrawMode(DrawMode eMode) { NiSetFlagField(m_usFlags, DRAW_MASK, DRAW_SHIFT, eMode); }
  uint32_t GetStencilReference() const { return m_uiRef; }
  void SetStencilReference(uint32_t uiRef) { m_uiRef = uiRef; }
  uint32_t GetStencilMask() const { return m_uiMask; }
  void SetStencilMask(uint32_t uiMask) { m_uiMask = uiMask; }
  uint16_t GetFlags() const { return m_usFlags; }

  uint32_t GetPropertyType() const override { return STENCIL; }
  NiObject* CreateClone(NiCloneContext& kContext) override;
  void LoadFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  // From bit 0 upwards: switch 1 bit, fail 3, depth fail 3, pass 3, draw mode 2, function 4. The
  // masks don't overlap, and each shift is the position of its mask's lowest bit: ACTION_REPLACE,
  // 2, as the pass action is stored as 2 << 7 = 0x0100.
  static constexpr uint16_t ENABLE_MASK = 0x0001;
  static constexpr uint16_t FAIL_MASK = 0x000E;
  static constexpr uint16_t FAIL_SHIFT = 1;
  static constexpr uint16_t ZFAIL_MASK = 0x0070;
  static constexpr uint16_t ZFAIL_SHIFT = 4;
  static constexpr uint16_t PASS_MASK = 0x0380;
  static constexpr uint16_t PASS_SHIFT = 7;
  static constexpr uint16_t DRAW_MASK = 0x0C00;
  static constexpr uint16_t DRAW_SHIFT = 10;
  static constexpr uint16_t TEST_MASK = 0xF000;
  static constexpr uint16_t TEST_SHIFT = 12;

  // Off, TEST_GREATER, fail and depth-fail ACTION_KEEP, pass
  // ACTION_INCREMENT, DRAW_CCW_OR_BOTH.
  uint16_t m_usFlags = 0x4180;
  uint32_t m_uiRef = 0;
  // All bits set, so by default the mask leaves out no bit.
  uint32_t m_uiMask = 0xFFFFFFFF;
};
