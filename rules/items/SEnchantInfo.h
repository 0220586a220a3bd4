/*
 * Defines the layout of the enchant block as a table of Field constants and builds the accessors
 * on it. Each constant gives a word, a shift and a width; Get and Set apply them, and the inline
 * accessors only choose the constant. Several fields have two sets of accessors under different
 * names that share the same bits, so a write through one shows in the other. Because the raw bytes
 * are the exchanged form, moving or resizing a field changes how existing blocks are read.
 */
#pragma once
// The 32-byte enchant block every item carries: rarity, enchant, random
// options, card sockets, binding, use-time limit and durability marks as bit
// fields in four little-endian 64-bit words. It travels as its raw bytes.
#include <cstdint>
#include <vector>

class SEnchantInfo {
 public:
  // Shift counts from the lowest bit of the word. A field must lie within one word, so shift plus
  // width may not exceed 64; a value that spans two words, such as the plus level, needs two
  // fields.
  struct Field {
    uint8_t word;
    uint8_t shift;
    uint8_t width;
  };

  // The words have no initialisers of their own, so this call is what makes a new block all zero.
  SEnchantInfo() { Clear(); }

  void Clear();
  // True only when all 256 bits are zero, so a single set flag or a lone rarity makes the block
  // non-empty.
  bool IsEmpty() const;
  // Compares all 32 bytes. Two blocks with the same visible options still differ if a mark such as
  // the durability loss differs.
  bool operator==(const SEnchantInfo& other) const;
  bool operator!=(const SEnchantInfo& other) const { return !(*this == other); }

  // Whole words for callers that need the raw block, counted from 1 here but from 0 in
  // Field::word.
  uint64_t Word1() const { return m_kWord[0]; }
  uint64_t Word2() const { return m_kWord[1]; }
  uint64_t Word3() const { return m_kWord[2]; }
  uint64_t Word4() const { return m_kWord[3]; }

  // Every setter masks the value to its field's width and changes no other bit.
  uint32_t Get(Field field) const;
  // Takes 64 bits so that every setter can pass its value on unchanged; a bool arrives as 0 or 1.
  void Set(Field field, uint64_t value);

  // The fields of word 0 fill all 64 bits without a gap, counting the option slots below, so none
  // can grow without moving another. Ten bits hold 0 to 1023.
  static constexpr Field kRarity{0, 0, 10};
  static constexpr Field kEnchantType{0, 10, 7};
  // Bits 0 to 3 of the plus level; bit 4 is kPlusLevelHigh in word 1. Read alone, this field shows
  // level 16 as 0.
  static constexpr Field kPlusLevelLow{0, 17, 4};
  static constexpr Field kSealMarkA{0, 57, 1};
  static constexpr Field kSealMarkB{0, 58, 1};
  static constexpr Field kBroken{0, 59, 1};
  static constexpr Field kBound{0, 60, 1};
  static constexpr Field kUnbinding{0, 61, 1};
  // Two bits hold 0 to 3. The states of sockets 2 and 3 are in word 3, so the three sockets cannot
  // be reached by stepping a shift; the .cpp lists them in arrays.
  static constexpr Field kSocket1State{0, 62, 2};
  // Word 1 is full as well: the fourth basic option takes bits 0 to 11 below this field, and the
  // first extra option type takes bits 55 to 62.
  static constexpr Field kGradeKind{1, 12, 4};
  static constexpr Field kGradeLevel{1, 16, 4};
  static constexpr Field kUseTimeUnit{1, 20, 3};
  // Nine bits hold 0 to 511; a longer period is cut to its low nine bits, so 512 would be stored
  // as 0.
  static constexpr Field kUseTimePeriod{1, 23, 9};
  static constexpr Field kTimeLimit{1, 32, 1};
  static constexpr Field kSealState{1, 33, 1};
  // Twelve bits hold card numbers up to 4095, the same width as the other card fields.
  static constexpr Field kSocket1Card{1, 34, 12};
  static constexpr Field kSoulType{1, 46, 9};
  static constexpr Field kPlusLevelHigh{1, 63, 1};
  // In word 2, bits 55, 56 and 63 belong to no named field. Set preserves them, while IsEmpty and
  // the comparison still see them.
  static constexpr Field kExtraCard{2, 0, 12};
  static constexpr Field kSoulLevel{2, 52, 3};
  static constexpr Field kExpired{2, 57, 1};
  static constexpr Field kCardExpired{2, 58, 1};
  static constexpr Field kAmplifyLevel{2, 59, 4};
  // Thirteen bits hold 0 to 8191. Word 3 is used up to bit 40 by the card of socket 3; the bits
  // from 41 upwards have no named field.
  static constexpr Field kDurabilityLoss{3, 0, 13};
  static constexpr Field kSocket2State{3, 13, 2};
  static constexpr Field kSocket3State{3, 15, 2};
  static constexpr Field kSocket2Card{3, 17, 12};
  static constexpr Field kSocket3Card{3, 29, 12};
  // Option slots 1..4, basic and extra.
  static constexpr Field kOptionType[4] = {{0, 21, 8}, {0, 33, 8}, {0, 45, 8}, {1, 0, 8}};
  // Element i pairs with kOptionType[i] and is the slot numbered i + 1. Each level sits directly
  // above its type: type 1 covers bits 21 to 28 and level 1 bits 29 to 32.
  static constexpr Field kOptionLevel[4] = {{0, 29, 4}, {0, 41, 4}, {0, 53, 4}, {1, 8, 4}};
  // Type 1 is at the top of word 1 while its level is in word 2, so the first extra option cannot
  // be read or copied from a single word.
  static constexpr Field kExtraOptionType[4] = {{1, 55, 8}, {2, 16, 8}, {2, 28, 8}, {2, 40, 8}};
  // Four bits hold levels 0 to 15. A level of 16 is stored as 0, which makes the option count as
  // absent.
  static constexpr Field kExtraOptionLevel[4] = {{2, 12, 4}, {2, 24, 4}, {2, 36, 4}, {2, 48, 4}};

  uint32_t GetRarity() const { return Get(kRarity); }
  // A value above 1023 is not refused or capped but loses its high bits: 1024 is stored as 0.
  void SetRarity(uint32_t value) { Set(kRarity, value); }
  uint32_t GetEnchantType() const { return Get(kEnchantType); }
  void SetEnchantType(uint32_t value) { Set(kEnchantType, value); }
  bool IsSealMarkA() const { return Get(kSealMarkA) != 0; }
  // True converts to 1, which fits the one-bit width; the other flag setters work the same way.
  void SetSealMarkA(bool value) { Set(kSealMarkA, value); }
  bool IsSealMarkB() const { return Get(kSealMarkB) != 0; }
  void SetSealMarkB(bool value) { Set(kSealMarkB, value); }
  bool IsBroken() const { return Get(kBroken) != 0; }
  void SetBroken(bool value) { Set(kBroken, value); }
  bool IsBound() const { return Get(kBound) != 0; }
  void SetBound(bool value) { Set(kBound, value); }
  bool IsUnbinding() const { return Get(kUnbinding) != 0; }
  void SetUnbinding(bool value) { Set(kUnbinding, value); }
  uint32_t GetGradeKind() const { return Get(kGradeKind); }
  void SetGradeKind(uint32_t value) { Set(kGradeKind, value); }
  uint32_t GetGradeLevel() const { return Get(kGradeLevel); }
  void SetGradeLevel(uint32_t value) { Set(kGradeLevel, value); }
  uint32_t GetUseTimeUnit() const { return Get(kUseTimeUnit); }
  void SetUseTimeUnit(uint32_t value) { Set(kUseTimeUnit, value); }
  uint32_t GetUseTimePeriod() const { return Get(kUseTimePeriod); }
  void SetUseTimePeriod(uint32_t value) { Set(kUseTimePeriod, value); }
  bool IsTimeLimit() const { return Get(kTimeLimit) != 0; }
  void SetTimeLimit(bool value) { Set(kTimeLimit, value); }
  bool IsSealState() const { return Get(kSealState) != 0; }
  void SetSealState(bool value) { Set(kSealState, value); }
  uint32_t GetSoulType() const { return Get(kSoulType); }
  // Writes the same nine bits as SetBaseGroupNumber; the soul level likewise shares its bits with
  // the base group level.
  void SetSoulType(uint32_t value) { Set(kSoulType, value); }
  uint32_t GetSoulLevel() const { return Get(kSoulLevel); }
  void SetSoulLevel(uint32_t value) { Set(kSoulLevel, value); }
  uint32_t GetExtraCard() const { return Get(kExtraCard); }
  // The same field as the base group value, so storing a card here replaces that value.
  void SetExtraCard(uint32_t value) { Set(kExtraCard, value); }
  bool IsExpired() const { return Get(kExpired) != 0; }
  void SetExpired(bool value) { Set(kExpired, value); }
  bool IsCardExpired() const { return Get(kCardExpired) != 0; }
  void SetCardExpired(bool value) { Set(kCardExpired, value); }
  uint32_t GetAmplifyLevel() const { return Get(kAmplifyLevel); }
  void SetAmplifyLevel(uint32_t value) { Set(kAmplifyLevel, value); }
  uint32_t GetDurabilityLoss() const { return Get(kDurabilityLoss); }
  void SetDurabilityLoss(uint32_t value) { Set(kDurabilityLoss, value); }

  // One accessor a field and direction, as the enhancement windows read and
  // move the soul and base option sets: the getter gives the field
  // right-aligned, the setter keeps only the field's width of its value.
  uint64_t GetPlusKind() const { return Get(kEnchantType); }
  // Same bits as SetEnchantType. This group takes and returns 64-bit values, but the range is
  // still that of the field, here 0 to 127.
  void SetPlusKind(const uint64_t& value) { Set(kEnchantType, value); }
  uint64_t GetSoulOptionKind1() const { return Get(kOptionType[0]); }
  // The soul option accessors reach the basic option slots 1 to 4, kind being the type and grade
  // the level. Kind and grade are written separately here, so between the two calls a slot can be
  // half filled and count as absent; SetOption writes both.
  void SetSoulOptionKind1(const uint64_t& value) { Set(kOptionType[0], value); }
  uint64_t GetSoulOptionGrade1() const { return Get(kOptionLevel[0]); }
  void SetSoulOptionGrade1(const uint64_t& value) { Set(kOptionLevel[0], value); }
  uint64_t GetSoulOptionKind2() const { return Get(kOptionType[1]); }
  void SetSoulOptionKind2(const uint64_t& value) { Set(kOptionType[1], value); }
  uint64_t GetSoulOptionGrade2() const { return Get(kOptionLevel[1]); }
  void SetSoulOptionGrade2(const uint64_t& value) { Set(kOptionLevel[1], value); }
  uint64_t GetSoulOptionKind3() const { return Get(kOptionType[2]); }
  void SetSoulOptionKind3(const uint64_t& value) { Set(kOptionType[2], value); }
  uint64_t GetSoulOptionGrade3() const { return Get(kOptionLevel[2]); }
  void SetSoulOptionGrade3(const uint64_t& value) { Set(kOptionLevel[2], value); }
  uint64_t GetSoulOptionKind4() const { return Get(kOptionType[3]); }
  void SetSoulOptionKind4(const uint64_t& value) { Set(kOptionType[3], value); }
  uint64_t GetSoulOptionGrade4() const { return Get(kOptionLevel[3]); }
  void SetSoulOptionGrade4(const uint64_t& value) { Set(kOptionLevel[3], value); }
  uint64_t GetSocket1State() const { return Get(kSocket1State); }
  // Changes the state only and leaves the card number in place, unlike ClearSocket1, which resets
  // both.
  void SetSocket1State(const uint64_t& value) { Set(kSocket1State, value); }
  uint64_t GetSocket1Value() const { return Get(kSocket1Card); }
  void SetSocket1Value(const uint64_t& value) { Set(kSocket1Card, value); }
  uint64_t GetBaseGroupNumber() const { return Get(kSoulType); }
  void SetBaseGroupNumber(const uint64_t& value) { Set(kSoulType, value); }
  uint64_t GetBaseOptionKind1() const { return Get(kExtraOptionType[0]); }
  // The base option accessors reach the extra option slots, not the basic ones, so they have no
  // effect on GetOptionCount.
  void SetBaseOptionKind1(const uint64_t& value) { Set(kExtraOptionType[0], value); }
  uint64_t GetBaseOptionGrade1() const { return Get(kExtraOptionLevel[0]); }
  void SetBaseOptionGrade1(const uint64_t& value) { Set(kExtraOptionLevel[0], value); }
  uint64_t GetBaseOptionKind2() const { return Get(kExtraOptionType[1]); }
  void SetBaseOptionKind2(const uint64_t& value) { Set(kExtraOptionType[1], value); }
  uint64_t GetBaseOptionGrade2() const { return Get(kExtraOptionLevel[1]); }
  void SetBaseOptionGrade2(const uint64_t& value) { Set(kExtraOptionLevel[1], value); }
  uint64_t GetBaseOptionKind3() const { return Get(kExtraOptionType[2]); }
  void SetBaseOptionKind3(const uint64_t& value) { Set(kExtraOptionType[2], value); }
  uint64_t GetBaseOptionGrade3() const { return Get(kExtraOptionLevel[2]); }
  void SetBaseOptionGrade3(const uint64_t& value) { Set(kExtraOptionLevel[2], value); }
  uint64_t GetBaseOptionKind4() const { return Get(kExtraOptionType[3]); }
  void SetBaseOptionKind4(const uint64_t& value) { Set(kExtraOptionType[3], value); }
  uint64_t GetBaseOptionGrade4() const { return Get(kExtraOptionLevel[3]); }
  void SetBaseOptionGrade4(const uint64_t& value) { Set(kExtraOptionLevel[3], value); }
  uint64_t GetBaseGroupValue() const { return Get(kExtraCard); }
  void SetBaseGroupValue(const uint64_t& value) { Set(kExtraCard, value); }
  uint64_t GetBaseGroupLevel() const { return Get(kSoulLevel); }
  void SetBaseGroupLevel(const uint64_t& value) { Set(kSoulLevel, value); }
  uint64_t GetSoulBonusGrade() const { return Get(kAmplifyLevel); }
  // Shares its four bits with the amplify level, so setting either one changes the other.
  void SetSoulBonusGrade(const uint64_t& value) { Set(kAmplifyLevel, value); }
  uint64_t GetSocket2State() const { return Get(kSocket2State); }
  void SetSocket2State(const uint64_t& value) { Set(kSocket2State, value); }
  uint64_t GetSocket3State() const { return Get(kSocket3State); }
  void SetSocket3State(const uint64_t& value) { Set(kSocket3State, value); }
  uint64_t GetSocket2Value() const { return Get(kSocket2Card); }
  void SetSocket2Value(const uint64_t& value) { Set(kSocket2Card, value); }
  uint64_t GetSocket3Value() const { return Get(kSocket3Card); }
  void SetSocket3Value(const uint64_t& value) { Set(kSocket3Card, value); }
  // Bits 57 and 58 of word 0 and bit 33 of word 1 by the meaning the
  // enhancement windows give them.
  bool IsSpecialState() const { return IsSealMarkA(); }
  // Reads seal mark B in word 0. The separate seal state bit in word 1 is what IsSpecialLocked
  // returns, so the two can differ.
  bool IsSealed() const { return IsSealMarkB(); }
  bool IsBinding() const { return IsBound(); }
  bool IsSpecialLocked() const { return IsSealState(); }

  // Sockets 1..3: state 0 not made, 1 made, 2 failed; and the card number.
  uint32_t GetSocketState(int socket) const;
  // A socket number outside 1 to 3 is ignored without notice, and the matching getter reads 0,
  // which looks the same as a socket not made.
  void SetSocketState(int socket, uint32_t value);
  uint32_t GetSocketCard(int socket) const;
  void SetSocketCard(int socket, uint32_t value);
  // Returns whether there was a state to clear; sockets 2 and 3 are not touched.
  bool ClearSocket1();

  // 0..31: four low bits in the first word, the high bit in the second.
  uint32_t GetPlusLevel() const;
  void SetPlusLevel(uint32_t value);
  // A plus level without an enchant type does not count, nor does a type at level 0.
  bool HasPlusEnchant() const;

  static bool IsValidSlotNo(int slot) { return slot >= 1 && slot <= 4; }
  // Slots 1..4; another slot reads 0 and is not written.
  uint32_t GetOptionType(int slot) const;
  uint32_t GetOptionLevel(int slot) const;
  // Replaces type and level together, each cut to its own width: type 256 is stored as 0. Passing
  // 0 for both empties the slot.
  void SetOption(int slot, uint32_t type, uint32_t level);
  uint32_t GetExtraOptionType(int slot) const;
  uint32_t GetExtraOptionLevel(int slot) const;
  void SetExtraOption(int slot, uint32_t type, uint32_t level);

  // An option is present when both its type and its level are non-zero.
  int GetOptionCount() const;
  // Adds to what out already holds, in slot order. Absent slots are skipped, so a position in the
  // list does not tell the slot number.
  void GetOptionTypes(std::vector<int32_t>& out) const;
  void GetExtraOptionTypes(std::vector<int32_t>& out) const;
  bool NormalizeOptions();

 private:
  // The only data, and there are no virtual methods, so the object is exactly its 32 raw bytes.
  uint64_t m_kWord[4];
};
// Stops the build if an added member or virtual method changes the size of the block that is
// exchanged as raw bytes.
static_assert(sizeof(SEnchantInfo) == 32);
