/*
 * Checks the objects that make up a binary shader, from attributes and constant maps to packing
 * definitions, user data and passes, by feeding them hand-made bytes and comparing what they save.
 * The Put helpers write the file layout word by word, LoadFrom reads an object from such bytes
 * through a bounded stream, and SaveOf gives back the bytes it writes, so a round trip must
 * reproduce its input. Other tests fill objects through their add and set calls and look at
 * duplicates, ranges, cursors and ownership.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/shaderlib/NSBAttributeList.h"
#include "engine/shaderlib/NSBConstantEntry.h"
#include "engine/shaderlib/NSBConstantMap.h"
#include "engine/shaderlib/NSBPackingDef.h"
#include "engine/shaderlib/NSBShader.h"
#include "engine/shaderlib/NSBStream.h"
#include "engine/shaderlib/NSBUserDefinedDataSet.h"
#include "engine/system/NiMemoryStream.h"
#include "testing/Fixture.h"

namespace {

// Strings are stored as a 32-bit length followed by the characters, with no terminator. "abc"
// takes 4 + 3 = 7 bytes, and an empty string is just a zero word.
void PutStr(vtest::Bytes& out, const std::string& text) {
  vtest::PutU32(out, static_cast<uint32_t>(text.size()));
  out.insert(out.end(), text.begin(), text.end());
}

// Copies the bit pattern of the float into a word, so that values survive a byte-for-byte
// comparison after a round trip; a numeric conversion would turn 0.5 into 0.
void PutF32(vtest::Bytes& out, float value) {
  uint32_t word;
  std::memcpy(&word, &value, 4);
  vtest::PutU32(out, word);
}

// Reads one object of the given kind from hand-made bytes.
template <class T>
bool LoadFrom(T& object, const vtest::Bytes& bytes, uint32_t version = NSBStream::CURRENT_VERSION) {
  // The stream is told the exact number of bytes, which lets the loaders refuse lengths that run
  // past the end. The version selects the layout, so older files can be imitated by passing
  // another number.
  NiMemoryStream memory(bytes.data(), static_cast<unsigned int>(bytes.size()));
  NSBStream stream(memory, static_cast<uint32_t>(bytes.size()), version);
  return object.LoadBinary(stream);
}

// Saves to memory and copies the bytes out, because the memory stream and its buffer are gone when
// the function returns.
template <class T>
vtest::Bytes SaveOf(const T& object) {
  NiMemoryStream memory;
  NSBStream stream(memory, 0, NSBStream::CURRENT_VERSION);
  EXPECT_TRUE(object.SaveBinary(stream));
  const uint8_t* data = static_cast<const uint8_t*>(memory.GetBuffer());
  return vtest::Bytes(data, data + memory.GetSize());
}

// A ranged array of two float elements.
vtest::Bytes RangedArray(uint32_t elementType) {
  vtest::Bytes out;
  PutStr(out, "Weights");
  PutStr(out, "");
  vtest::PutU32(out, 1);  // ranged
  // After the flags come the kind (14, an array), the element count, the element type and the
  // element size in bytes. The value, high and low blocks that follow therefore hold 2 x 4 = 8
  // bytes each.
  vtest::PutU32(out, 14);
  vtest::PutU32(out, 2);
  vtest::PutU32(out, elementType);
  vtest::PutU32(out, 4);
  for (float value : {0.5f, 0.25f, 9.0f, 8.0f, 1.0f, 2.0f}) PutF32(out, value);  // values, high, low
  return out;
}

// The bounds are stored high block first. A loader and a saver that both swapped them would still
// pass the byte comparison, so a later test reads the bounds themselves.
TEST(NSBAttributeEntry, ArrayRangeKeepsHighBeforeLow) {
  NSBAttributeEntry entry;
  vtest::Bytes bytes = RangedArray(4);
  ASSERT_TRUE(LoadFrom(entry, bytes));
  EXPECT_EQ(entry.GetArrayCount(), 2u);
  EXPECT_EQ(entry.GetArrayElementSize(), 4u);
  EXPECT_EQ(SaveOf(entry), bytes);

  // The same bytes with element type 8 are refused, although the sizes and the data are unchanged:
  // loading depends on the element type as well.
  NSBAttributeEntry matrices;
  EXPECT_FALSE(LoadFrom(matrices, RangedArray(8)));
}

TEST(NSBAttributeEntry, ArrayElementSizeOfWholeWordsOnly) {
  // Six-byte elements: the description would read more than the words held.
  vtest::Bytes bytes;
  PutStr(bytes, "Odd");
  PutStr(bytes, "");
  vtest::PutU32(bytes, 0);  // not ranged
  vtest::PutU32(bytes, 14);
  vtest::PutU32(bytes, 1);
  vtest::PutU32(bytes, 4);
  // One element of six bytes is one and a half words. Two floats, eight bytes, follow, so the data
  // does not run short and the refusal must come from the size itself.
  vtest::PutU32(bytes, 6);
  for (float value : {0.5f, 0.25f}) PutF32(bytes, value);
  NSBAttributeEntry entry;
  EXPECT_FALSE(LoadFrom(entry, bytes));
}

// An entry holds one value of one type. Setting a new value changes the type, and a read of
// another type returns false and leaves the caller's variable as it was.
TEST(NSBAttributeEntry, ValuesFollowTheirType) {
  NSBAttributeEntry entry;
  entry.SetValue_String("text");
  entry.SetValue_Float(3.0f);
  std::string text;
  float value = 0;
  EXPECT_FALSE(entry.GetValue_String(text));
  EXPECT_TRUE(entry.GetValue_Float(value));
  EXPECT_EQ(value, 3.0f);
  uint32_t unsignedValue = 7;
  EXPECT_FALSE(entry.GetValue_UnsignedInt(unsignedValue));
  EXPECT_EQ(unsignedValue, 7u);

  float matrix[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  entry.SetValue_Matrix4(matrix);
  // Eight floats are 32 bytes, but a 4x4 matrix needs 64, so the size check has to refuse before
  // anything is copied.
  float small[8] = {};
  float out[16] = {};
  EXPECT_FALSE(entry.GetValue_Matrix4(small, sizeof(small)));
  EXPECT_TRUE(entry.GetValue_Matrix4(out, sizeof(out)));
  EXPECT_EQ(std::memcmp(out, matrix, sizeof(out)), 0);

  float rgb[3] = {0.5f, 0.25f, 1.0f};
  float rgba[4] = {};
  // A three-component colour may be read as four components; the missing alpha is filled with 1.
  entry.SetValue_ColorRGB(rgb);
  EXPECT_TRUE(entry.GetValue_ColorRGBA(rgba));
  EXPECT_EQ(rgba[3], 1.0f);
}

TEST(NSBAttributeEntry, ColourAndPointRangesReadBackByType) {
  NSBAttributeEntry entry;
  entry.SetValue_Float(2.0f);
  // The sevens are markers: a refused read must not touch the buffer.
  float rgb[3] = {7, 7, 7};
  EXPECT_FALSE(entry.GetValue_ColorRGB(rgb));
  EXPECT_EQ(rgb[0], 7.0f);

  const float colour[3] = {0.5f, 0.25f, 1.0f}, low[3] = {0, 0.1f, 0.2f}, high[3] = {1, 0.9f, 0.8f};
  entry.SetValue_ColorRGB(colour);
  ASSERT_TRUE(entry.GetValue_ColorRGB(rgb));
  EXPECT_EQ(std::memcmp(rgb, colour, sizeof(rgb)), 0);
  ASSERT_TRUE(entry.SetRange_ColorRGB(low, high));
  // Colour bounds follow the same rule as colour values: set with three components, they read back
  // with four and an alpha of 1 in both bounds.
  float lowRgba[4] = {}, highRgba[4] = {}, lowRgb[3] = {}, highRgb[3] = {};
  ASSERT_TRUE(entry.GetRange_ColorRGBA(lowRgba, highRgba));
  EXPECT_EQ(lowRgba[1], 0.1f);
  EXPECT_EQ(lowRgba[3], 1.0f);
  EXPECT_EQ(highRgba[3], 1.0f);
  ASSERT_TRUE(entry.GetRange_ColorRGB(lowRgb, highRgb));
  EXPECT_EQ(highRgb[2], 0.8f);

  const float point[3] = {1, 2, 3}, pointLow[3] = {-1, -2, -3}, pointHigh[3] = {4, 5, 6};
  entry.SetValue_Point(point, 3);
  float readLow[4] = {}, readHigh[4] = {};
  // A point entry gives no colour range, even though both are rows of floats.
  EXPECT_FALSE(entry.GetRange_ColorRGBA(readLow, readHigh));
  ASSERT_TRUE(entry.SetRange_Point(pointLow, pointHigh, 3));
  // The count must equal the number of components of the entry. Asking for 2 or 4 of a
  // three-component point fails rather than cutting or padding the result.
  EXPECT_FALSE(entry.GetRange_Point(readLow, readHigh, 2));
  EXPECT_FALSE(entry.GetRange_Point(readLow, readHigh, 4));
  ASSERT_TRUE(entry.GetRange_Point(readLow, readHigh, 3));
  EXPECT_EQ(readLow[2], -3.0f);
  EXPECT_EQ(readHigh[0], 4.0f);

  // The named forms: a point4 range in its counted form takes only 4.
  const float four[4] = {1, 2, 3, 4}, fourLow[4] = {0, 0, 0, 0}, fourHigh[4] = {9, 9, 9, 9};
  entry.SetValue_Point4(four);
  EXPECT_FALSE(entry.GetValue_Point3(readLow));
  EXPECT_FALSE(entry.SetRange_Point4(fourLow, fourHigh, 3));
  ASSERT_TRUE(entry.SetRange_Point4(fourLow, fourHigh, 4));
  ASSERT_TRUE(entry.GetRange_Point4(readLow, readHigh));
  EXPECT_EQ(readHigh[3], 9.0f);
  float readValue[4] = {};
  ASSERT_TRUE(entry.GetValue_Point4(readValue));
  EXPECT_EQ(readValue[3], 4.0f);
  // Only the first two floats of the four are used. The entry is now a two-component point, so the
  // Point3 form is refused and the Point2 form is accepted.
  entry.SetValue_Point2(four);
  EXPECT_FALSE(entry.SetRange_Point3(fourLow, fourHigh));
  EXPECT_TRUE(entry.SetRange_Point2(fourLow, fourHigh));
  EXPECT_TRUE(entry.GetRange_Point2(readLow, readHigh));
}

// The unsigned range is read only while the entry is ranged, and from a
// string entry too, which keeps only its high bound.
TEST(NSBAttributeEntry, UnsignedRangeNeedsTheRangedFlag) {
  // Setting the bounds does not set the flag. The first read fails and leaves both 77s alone;
  // after SetRanged the bounds 1 and 9, stored earlier, become readable.
  NSBAttributeEntry entry;
  entry.SetValue_UnsignedInt(5);
  ASSERT_TRUE(entry.SetRange_UnsignedInt(1, 9));
  uint32_t low = 77, high = 77;
  EXPECT_FALSE(entry.GetRange_UnsignedInt(low, high));
  EXPECT_EQ(low, 77u);
  entry.SetRanged(true);
  ASSERT_TRUE(entry.GetRange_UnsignedInt(low, high));
  EXPECT_EQ(low, 1u);
  EXPECT_EQ(high, 9u);

  entry.SetValue_String("label");
  ASSERT_TRUE(entry.SetRange_UnsignedInt(3, 40));
  ASSERT_TRUE(entry.GetRange_UnsignedInt(low, high));
  // Only the high bound is checked, because a string entry has no place for the low one.
  EXPECT_EQ(high, 40u);
  // A float entry has no unsigned range to give, so the read is refused.
  entry.SetValue_Float(1.0f);
  EXPECT_FALSE(entry.GetRange_UnsignedInt(low, high));
}

TEST(NSBAttributeEntry, ArrayValuesAndBoundsCopyWholeBlocks) {
  NSBAttributeEntry entry;
  uint32_t type = 0, size = 0, count = 0;
  // An entry that is not an array has no array information.
  EXPECT_FALSE(entry.GetArrayInfo(type, size, count));
  const float values[6] = {1, 2, 3, 4, 5, 6};
  // Three elements of 8 bytes make a block of 24 bytes, two floats for each point.
  entry.SetValue_Array(values, NSBAttributeEntry::ATTRIB_TYPE_POINT2, 8, 3);
  ASSERT_TRUE(entry.GetArrayInfo(type, size, count));
  EXPECT_EQ(type, 5u);
  EXPECT_EQ(size, 8u);
  EXPECT_EQ(count, 3u);
  float read[6] = {};
  // One byte short of the 24 needed is enough for a refusal; there is no partial copy.
  EXPECT_FALSE(entry.GetValue_Array(read, sizeof(read) - 1));
  ASSERT_TRUE(entry.GetValue_Array(read, sizeof(read)));
  EXPECT_EQ(std::memcmp(read, values, sizeof(read)), 0);

  const float low[6] = {0, 0, 0, 0, 0, 0}, high[6] = {9, 9, 9, 9, 9, 8};
  // Bounds must have the shape of the values, in element size and in count. With 8-byte elements
  // and a count of 3, both 4 x 3 and 8 x 2 are refused.
  EXPECT_FALSE(entry.SetRange_Array(4, 3, low, high));
  EXPECT_FALSE(entry.SetRange_Array(8, 2, low, high));
  ASSERT_TRUE(entry.SetRange_Array(8, 3, low, high));
  float readLow[6] = {}, readHigh[6] = {};
  EXPECT_FALSE(entry.GetRange_Array(readLow, readHigh, sizeof(readLow) - 4));
  ASSERT_TRUE(entry.GetRange_Array(readLow, readHigh, sizeof(readLow)));
  EXPECT_EQ(readHigh[5], 8.0f);
  // New values of the same shape keep the bounds; another shape drops them.
  const float others[6] = {6, 5, 4, 3, 2, 1};
  entry.SetValue_Array(others, NSBAttributeEntry::ATTRIB_TYPE_POINT2, 8, 3);
  ASSERT_TRUE(entry.GetRange_Array(readLow, readHigh, sizeof(readLow)));
  ASSERT_TRUE(entry.GetValue_Array(read, sizeof(read)));
  EXPECT_EQ(read[0], 6.0f);
  // The count drops from 3 to 2, so bounds for three elements would no longer match the values and
  // are discarded. Setting three elements again below does not bring them back, which is why the
  // range is set anew.
  entry.SetValue_Array(others, NSBAttributeEntry::ATTRIB_TYPE_POINT2, 8, 2);
  EXPECT_FALSE(entry.GetRange_Array(readLow, readHigh, sizeof(readLow)));
  entry.SetValue_Array(values, NSBAttributeEntry::ATTRIB_TYPE_POINT2, 8, 3);
  ASSERT_TRUE(entry.SetRange_Array(8, 3, low, high));
  // A missing bound leaves the entry without bounds.
  ASSERT_TRUE(entry.SetRange_Array(8, 3, low, nullptr));
  EXPECT_FALSE(entry.GetRange_Array(readLow, readHigh, sizeof(readLow)));

  entry.SetValue_Float(1.0f);
  EXPECT_FALSE(entry.GetValue_Array(read, sizeof(read)));
  EXPECT_FALSE(entry.SetRange_Array(8, 3, low, high));

  // A loaded ranged array: the file holds the high block first.
  NSBAttributeEntry loaded;
  ASSERT_TRUE(LoadFrom(loaded, RangedArray(4)));
  // Eight bytes hold one bound of two floats. The file blocks are 0.5, 0.25 for the values, then
  // 9, 8 for the high bound and 1, 2 for the low one, so readHigh[0] is 9 and readLow[1] is 2.
  ASSERT_TRUE(loaded.GetRange_Array(readLow, readHigh, 8));
  EXPECT_EQ(readHigh[0], 9.0f);
  EXPECT_EQ(readLow[1], 2.0f);
}

// A ranged string stores only its high value; matrix3 is nine floats.
TEST(NSBAttributeEntry, StringRangeAndMatrix3Layout) {
  vtest::Bytes bytes;
  PutStr(bytes, "Label");
  PutStr(bytes, "shown");
  // Bit 0 marks a ranged entry and bit 1 a hidden one, so 3 sets both.
  vtest::PutU32(bytes, 3);  // ranged, hidden
  vtest::PutU32(bytes, 2);
  PutStr(bytes, "abc");
  // Just one word follows the string; a low bound here would shift the start of the next entry.
  vtest::PutU32(bytes, 40);
  PutStr(bytes, "M");
  PutStr(bytes, "");
  vtest::PutU32(bytes, 0);
  vtest::PutU32(bytes, 8);
  for (int i = 1; i <= 9; ++i) PutF32(bytes, static_cast<float>(i));

  NSBAttributeList list;
  vtest::Bytes listBytes;
  // A list is its entry count followed by the entries back to back. Nothing marks where an entry
  // ends, so a wrong length in one misplaces the rest.
  vtest::PutU32(listBytes, 2);
  listBytes.insert(listBytes.end(), bytes.begin(), bytes.end());
  ASSERT_TRUE(LoadFrom(list, listBytes));
  // Names are found without regard to case: "label" matches the stored "Label".
  NSBAttributeEntry* label = list.FindEntry("label");
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(label->IsHidden());
  float matrix[9] = {};
  ASSERT_TRUE(list.FindEntry("m")->GetValue_Matrix3(matrix));
  EXPECT_EQ(matrix[8], 9.0f);
  EXPECT_EQ(SaveOf(list), listBytes);
}

// The typed adds work out the ranged flag from the bounds. Equal bounds such as 0 and 0 mean no
// range, while 0 and 2 make the entry ranged. A name that differs only in case counts as taken.
TEST(NSBAttributeList, TypedAddsFollowTheRangeRules) {
  NSBAttributeList list;
  EXPECT_TRUE(list.AddAttribute_Float("Plain", false, 1.0f, 0.0f, 0.0f));
  EXPECT_TRUE(list.AddAttribute_Float("Ranged", false, 1.0f, 0.0f, 2.0f));
  EXPECT_FALSE(list.AddAttribute_Float("RANGED", false, 1.0f, 0.0f, 2.0f));
  EXPECT_FALSE(list.FindEntry("Plain")->IsRanged());
  EXPECT_TRUE(list.FindEntry("ranged")->IsRanged());
  EXPECT_EQ(list.FindEntry("ranged")->GetDescription(), "") << "typed adds give no description";

  float low[3] = {0, 0, 0}, high[3] = {1, 1, 1};
  float rgb[3] = {0.1f, 0.2f, 0.3f};
  EXPECT_TRUE(list.AddAttribute_Color("Tint", false, 3, rgb, low, high));
  EXPECT_TRUE(list.FindEntry("Tint")->IsRanged());
  EXPECT_EQ(list.GetEntryCount(), 3u);
}

// The array add takes every element type, with the element size of its
// table (0 for types it has no size for); only a name taken fails. Only the
// element types 4 to 7 can be saved.
TEST(NSBAttributeList, TheArrayAddTakesEveryElementTypeButOnlyFloatsSave) {
  struct Case {
    uint32_t type;
    uint32_t size;
    bool saves;
  };
  // Holds the largest case: type 9 reads 2 x 64 = 128 bytes, exactly 32 floats. The elements after
  // the sixteenth are zero.
  const float values[32] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  for (const Case& c : {Case{4, 4, true}, Case{5, 8, true}, Case{6, 12, true}, Case{7, 16, true},
                        Case{8, 36, false}, Case{9, 64, false}, Case{12, 32, false}, Case{13, 48, false},
                        Case{3, 0, false}, Case{10, 0, false}}) {
    SCOPED_TRACE(c.type);
    NSBAttributeList list;
    ASSERT_TRUE(list.AddAttribute_Array("Values", false, c.type, 2, values));
    EXPECT_FALSE(list.AddAttribute_Array("VALUES", false, c.type, 2, values));
    const NSBAttributeEntry* entry = list.FindEntry("values");
    EXPECT_EQ(entry->GetArrayElementSize(), c.size);
    // Filled with -1, a value the source does not contain, so that a float written past the copied
    // block shows up.
    std::vector<float> copied(32, -1.0f);
    ASSERT_TRUE(entry->GetValue_Array(copied.data(), 32 * sizeof(float)));
    // Element size x count bytes are kept and handed back, no more.
    const size_t floats = c.size * 2 / sizeof(float);
    for (size_t i = 0; i < 32; ++i) EXPECT_EQ(copied[i], i < floats ? values[i] : -1.0f) << i;
    NiMemoryStream memory;
    NSBStream stream(memory, 0, NSBStream::CURRENT_VERSION);
    EXPECT_EQ(list.SaveBinary(stream), c.saves);
  }
}

// The list holds one cursor: GetFirstEntry resets it and GetNextEntry moves it on. An empty list
// gives null at once, a refused duplicate does not appear in the walk, and asking again after the
// end still gives null.
TEST(NSBAttributeList, TheCursorWalksTheEntriesInOrder) {
  NSBAttributeList list;
  EXPECT_EQ(list.GetFirstEntry(), nullptr);
  ASSERT_TRUE(list.AddAttribute_Bool("First", false, true));
  ASSERT_TRUE(list.AddAttribute_Float("Second", false, 1.0f, 0.0f, 0.0f));
  EXPECT_FALSE(list.AddAttribute_Bool("FIRST", false, false));
  std::vector<std::string> names;
  for (NSBAttributeEntry* entry = list.GetFirstEntry(); entry; entry = list.GetNextEntry())
    names.push_back(entry->GetName());
  EXPECT_EQ(names, (std::vector<std::string>{"First", "Second"}));
  EXPECT_EQ(list.GetNextEntry(), nullptr);
}

TEST(NSBPackingDef, EntriesLoadInOrderAndStreamsAreBounded) {
  vtest::Bytes bytes;
  PutStr(bytes, "Pack");
  // The first word is the fixed-function flag, the second the number of entries.
  vtest::PutU32(bytes, 1);
  vtest::PutU32(bytes, 1);
  // Seven words make one entry. The stream comes first, the input is the third (5) and the type
  // the fourth (1, named Float2).
  for (uint32_t word : {0u, 3u, 5u, 1u, 0u, 5u, 0u}) vtest::PutU32(bytes, word);
  NSBPackingDef def;
  ASSERT_TRUE(LoadFrom(def, bytes));
  ASSERT_EQ(def.GetEntries().size(), 1u);
  EXPECT_EQ(def.GetEntries()[0].input, 5u);
  EXPECT_STREQ(NSBPackingDef::GetInputName(def.GetEntries()[0].input), "NiTexCoord0");
  EXPECT_STREQ(NSBPackingDef::GetTypeName(def.GetEntries()[0].type), "Float2");
  EXPECT_STREQ(NSBPackingDef::GetTypeName(5), "UByte4");
  EXPECT_STREQ(NSBPackingDef::GetInputName(0x80000002), "ExtraData");
  EXPECT_TRUE(def.GetFixedFunction());
  EXPECT_EQ(SaveOf(def), bytes);

  // The name takes 4 + 4 bytes and the two words after it 8 more, so byte 16 is the lowest byte of
  // the first entry's stream. A stream of 64 is beyond the accepted range and fails the load.
  bytes[16] = 64;  // stream of the entry
  NSBPackingDef wide;
  EXPECT_FALSE(LoadFrom(wide, bytes));
}

TEST(NSBPackingDef, TheCursorWalksTheEntriesInInsertionOrder) {
  NSBPackingDef def;
  EXPECT_EQ(def.GetFirstEntry(), nullptr);
  // All entries stay on the default stream, so register 2 comes up twice and the last add meets
  // the first. Adding 10 gives each entry an input that can be told apart from its register.
  for (uint32_t reg : {2u, 0u, 2u}) {
    NSBPackingEntry entry;
    entry.reg = reg;
    entry.input = reg + 10;
    ASSERT_TRUE(def.AddPackingEntry(entry));
  }
  // The vector collects registers, despite its name; the input is checked separately at the end.
  std::vector<uint32_t> inputs;
  for (const NSBPackingEntry* entry = def.GetFirstEntry(); entry; entry = def.GetNextEntry())
    inputs.push_back(entry->reg);
  // The third entry overwrote the first in its place.
  EXPECT_EQ(inputs, (std::vector<uint32_t>{2, 0}));
  EXPECT_EQ(def.GetNextEntry(), nullptr);
  EXPECT_EQ(def.GetFirstEntry()->input, 12u);
}

// Builds a definition with the flag off and the given number of all-zero entries. Each entry is
// seven words, so two entries take 56 bytes after the name and the two header words.
vtest::Bytes PackingDefBytes(const std::string& name, uint32_t entries) {
  vtest::Bytes out;
  PutStr(out, name);
  vtest::PutU32(out, 0);
  vtest::PutU32(out, entries);
  for (uint32_t i = 0; i < entries * 7; ++i) vtest::PutU32(out, 0);
  return out;
}

TEST(NSBShader, LaterPackingDefinitionReplacesTheEarlier) {
  vtest::Bytes bytes = {0x6e, 0x73, 0x62, 0x00};
  vtest::PutU32(bytes, 0x10012);
  bytes.push_back(1);
  for (int i = 0; i < 5; ++i) vtest::PutU32(bytes, 0);  // name, description, user data, two lists
  vtest::PutU32(bytes, 2);
  // Two definitions share a name but have one and two entries. The shader ends with one definition
  // holding two entries, which shows that the second replaced the first and was not merged or
  // dropped.
  for (uint32_t entries : {1u, 2u}) {
    vtest::Bytes def = PackingDefBytes("Same", entries);
    bytes.insert(bytes.end(), def.begin(), def.end());
  }
  vtest::PutU32(bytes, 0);
  NSBShaderPtr shader = new NSBShader();
  NiMemoryStream memory(bytes.data(), static_cast<unsigned int>(bytes.size()));
  ASSERT_TRUE(shader->LoadBinary(memory, static_cast<uint32_t>(bytes.size())));
  EXPECT_EQ(shader->GetPackingDefCount(), 1u);
  EXPECT_EQ(shader->FindPackingDef("Same", false)->GetEntries().size(), 2u);
  // A slot without an implementation gives null rather than failing.
  EXPECT_EQ(shader->GetImplementation(3), nullptr);
}

// Writes the key, four words of settings, the variable name made of "v" and the key, then the data
// size, the stride and the data with its own length. The size and that length are both 4 here, as
// the loader demands.
void PutConstantEntry(vtest::Bytes& out, const std::string& key) {
  PutStr(out, key);
  for (uint32_t word : {0x10000003u, 0u, 4u, 1u}) vtest::PutU32(out, word);
  PutStr(out, "v" + key);
  vtest::PutU32(out, 4);
  vtest::PutU32(out, 4);
  vtest::PutU32(out, 4);
  for (uint8_t byte : {1, 2, 3, 4}) out.push_back(byte);
}

// Version 0x10005 holds four lists; the second and the fourth are retired.
TEST(NSBConstantMap, RetiredPlatformListsAreDropped) {
  vtest::Bytes bytes;
  vtest::PutU32(bytes, 1);
  // The lists follow each other in the file, each with its own count. Retired lists must still be
  // read through, since skipping them without parsing would leave the stream at the wrong place
  // for "dx9".
  for (const char* key : {"all", "old1", "dx9", "old2"}) {
    vtest::PutU32(bytes, 1);
    PutConstantEntry(bytes, key);
  }
  NSBConstantMapPtr map = new NSBConstantMap();
  ASSERT_TRUE(LoadFrom(*map, bytes, 0x10005));
  EXPECT_EQ(map->GetProgramType(), 1u);
  // Four entries were read, but only those of the first and third lists are kept.
  EXPECT_EQ(map->GetTotalEntryCount(), 2u);
  ASSERT_NE(map->GetEntryByKey("all"), nullptr);
  ASSERT_NE(map->GetEntryByKey("dx9", NSBConstantMap::NSB_DX9), nullptr);
  EXPECT_EQ(map->GetEntryByKey("dx9", NSBConstantMap::NSB_DX9)->GetData()[3], 4);
  EXPECT_EQ(map->GetEntryByKey("all")->GetVariableName(), "vall");
}

// The data size stored before the data is the data's own length: an entry
// whose two agree saves byte for byte; one whose size says more than its
// data holds is refused.
TEST(NSBConstantEntry, TheStoredDataSizeMustBeTheDataLength) {
  vtest::Bytes agreeing;
  PutConstantEntry(agreeing, "k");
  NSBConstantEntry entry;
  ASSERT_TRUE(LoadFrom(entry, agreeing));
  EXPECT_EQ(SaveOf(entry), agreeing);

  vtest::Bytes longer;
  PutStr(longer, "k");
  for (uint32_t word : {0x10000003u, 0u, 4u, 1u}) vtest::PutU32(longer, word);
  PutStr(longer, "vk");
  // Says 8 while the data block below holds 4 bytes. Accepting the entry would let a reader that
  // trusts the size run past the data.
  vtest::PutU32(longer, 8);  // data size
  vtest::PutU32(longer, 4);  // stride
  vtest::PutU32(longer, 4);  // the data: 4 bytes
  for (uint8_t byte : {1, 2, 3, 4}) longer.push_back(byte);
  NSBConstantEntry damaged;
  EXPECT_FALSE(LoadFrom(damaged, longer));
}

TEST(NSBConstantMap, AddsRefuseDuplicates) {
  NSBConstantMapPtr map = new NSBConstantMap();
  uint32_t value = 5;
  EXPECT_TRUE(map->AddEntry("k", 0x10000003, 0, 0, 1, "", 4, 4, &value));
  EXPECT_FALSE(map->AddEntry("k", 0x10000003, 0, 0, 1, "", 4, 4, &value));
  // The same key with another second argument is a different entry for the all-platform list, so
  // this add goes through; only a match in both is a duplicate.
  EXPECT_TRUE(map->AddEntry("k", 0x20000003, 0, 0, 1, "", 4, 4, &value));
  value = 6;
  // The entry holds its own copy.
  EXPECT_EQ(map->GetEntry(0)->GetData()[0], 5);

  EXPECT_TRUE(map->AddPlatformSpecificEntry(NSBConstantMap::NSB_XENON, "p", 0, 0, 0, 1, "", 0, 0, nullptr));
  // The mask names Xenon, DX9 and PS3 together. Xenon already has "p", so the result is false, yet
  // the counts below show that DX9 and PS3 each gained their entry.
  EXPECT_FALSE(map->AddPlatformSpecificEntry(0x1A, "p", 0, 0, 0, 1, "", 0, 0, nullptr));
  EXPECT_EQ(map->GetEntryCount(NSBConstantMap::NSB_DX9), 1u);
  EXPECT_EQ(map->GetEntryCount(NSBConstantMap::NSB_PS3), 1u);
  EXPECT_EQ(map->GetEntryCount(NSBConstantMap::NSB_XENON), 1u);
  // A platform value without a list counts 0 entries.
  EXPECT_EQ(map->GetEntryCount(4), 0u);
}

// One platform's add compares keys only; each list walks through its own
// cursor, and a platform without a list gives nothing.
TEST(NSBConstantMap, PlatformListsAddAndWalkApart) {
  NSBConstantMapPtr map = new NSBConstantMap();
  uint32_t value = 5;
  EXPECT_TRUE(map->AddDX9Entry("a", 0x10000003, 0, 0, 1, "", 4, 4, &value));
  // The second argument differs, but the key alone decides in a platform list, so this is refused.
  // The same key in the Xenon list below is accepted, because the lists do not see each other.
  EXPECT_FALSE(map->AddDX9Entry("a", 0x20000003, 1, 0, 1, "", 4, 4, &value));
  EXPECT_TRUE(map->AddDX9Entry("b", 0x10000003, 0, 1, 1, "", 4, 4, &value));
  EXPECT_TRUE(map->AddXenonEntry("a", 0x10000003, 0, 0, 1, "", 4, 4, &value));
  EXPECT_FALSE(map->AddXenonEntry("a", 0x10000003, 0, 0, 1, "", 4, 4, &value));
  EXPECT_TRUE(map->AddPS3Entry("c", 0, 0, 0, 1, "", 0, 0, nullptr));
  EXPECT_FALSE(map->AddPS3Entry("c", 0, 0, 0, 1, "", 0, 0, nullptr));
  EXPECT_TRUE(map->AddEntry("all", 0x10000003, 0, 0, 1, "", 4, 4, &value));
  EXPECT_EQ(map->GetEntryCount(), 1u);
  // One for all platforms, two for DX9, one for Xenon and one for PS3. GetEntryCount without an
  // argument counts the first kind alone.
  EXPECT_EQ(map->GetTotalEntryCount(), 5u);

  // A DX9 key already there refuses the add of every platform named with it.
  EXPECT_FALSE(map->AddPlatformSpecificEntry(NSBConstantMap::NSB_DX9 | NSBConstantMap::NSB_PS3, "b", 0, 0, 0, 1, "",
                                             0, 0, nullptr));
  // The add returned false because DX9 holds "b", but PS3 still took its entry and went from one
  // to two. False therefore means that at least one platform refused, not that nothing changed.
  EXPECT_EQ(map->GetEntryCount(NSBConstantMap::NSB_PS3), 2u);

  ASSERT_NE(map->GetFirstEntry(NSBConstantMap::NSB_DX9), nullptr);
  ASSERT_NE(map->GetFirstEntry(), nullptr);
  // Asking for the first entry again restarts the DX9 cursor, so the next call gives the second
  // entry, "b".
  EXPECT_EQ(map->GetFirstEntry(NSBConstantMap::NSB_DX9)->GetKey(), "a");
  NSBConstantEntry* second = map->GetNextEntry(NSBConstantMap::NSB_DX9);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->GetKey(), "b");
  EXPECT_EQ(map->GetNextEntry(NSBConstantMap::NSB_DX9), nullptr);
  EXPECT_EQ(map->GetNextEntry(), nullptr);  // the all-platform walk kept its own place
  EXPECT_EQ(map->GetFirstEntry(4), nullptr);
  EXPECT_EQ(map->GetNextEntry(4), nullptr);
}

// An empty block: its name, one zero word and four lists with a count of zero.
vtest::Bytes Block(const std::string& name) {
  vtest::Bytes out;
  PutStr(out, name);
  vtest::PutU32(out, 0);
  for (int list = 0; list < 4; ++list) vtest::PutU32(out, 0);
  return out;
}

TEST(NSBUserDefinedDataSet, BlocksLoadAndOutliveTheirSet) {
  vtest::Bytes bytes;
  vtest::PutU32(bytes, 2);
  for (const char* name : {"First", "Second"}) {
    vtest::Bytes block = Block(name);
    bytes.insert(bytes.end(), block.begin(), block.end());
  }
  // Declared outside the inner scope, this counted pointer keeps its block alive after the set
  // that loaded it has been destroyed.
  NSBUserDefinedDataBlockPtr held;
  {
    NSBUserDefinedDataSetPtr set = new NSBUserDefinedDataSet();
    ASSERT_TRUE(LoadFrom(*set, bytes));
    EXPECT_EQ(SaveOf(*set), bytes);
    // The lookup ignores case. With false a missing name gives null; with true the block is made
    // and appended, which is why "Third" ends the walk.
    held = set->GetBlock("SECOND", false);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(set->GetBlock("Third", false), nullptr);
    EXPECT_NE(set->GetBlock("Third", true), nullptr);
    EXPECT_EQ(set->GetBlockCount(), 3u);
    std::vector<std::string> walked;
    for (NSBUserDefinedDataBlock* block = set->GetFirstBlock(); block; block = set->GetNextBlock()) {
      walked.push_back(block->GetName());
    }
    EXPECT_EQ(walked, (std::vector<std::string>{"First", "Second", "Third"}));
    EXPECT_EQ(set->GetNextBlock(), nullptr);
  }
  EXPECT_EQ(held->GetName(), "Second");

  uint8_t flag = 1;
  EXPECT_TRUE(held->AddEntry("on", 0x30000001, 1, 1, &flag));
  EXPECT_FALSE(held->AddEntry("on", 0x30000001, 1, 1, &flag));
  // The add takes no register, and the entry reports all bits set in its place.
  EXPECT_EQ(held->GetEntry(0)->GetShaderRegister(), 0xFFFFFFFFu);

  // A damaged third block fails the set.
  vtest::Bytes damaged;
  vtest::PutU32(damaged, 3);
  for (const char* name : {"a", "b"}) {
    vtest::Bytes block = Block(name);
    damaged.insert(damaged.end(), block.begin(), block.end());
  }
  // Read as the length of the third name, this runs far past the end of the stream. The load
  // fails, but the two blocks read before it stay in the set, so a caller must not take a filled
  // set as proof of success.
  vtest::PutU32(damaged, 0xFFFFFFFF);
  NSBUserDefinedDataSetPtr set = new NSBUserDefinedDataSet();
  EXPECT_FALSE(LoadFrom(*set, damaged));
  EXPECT_EQ(set->GetBlockCount(), 2u);
}

// Passes and stages fill their slots differently. Making pass 5 adds just that one, so the pass
// count is 1, while making stage 2 also makes stages 0 and 1, so the stage count is 3. Every stage
// checked knows its own number.
TEST(NSBImplementation, SlotsAreBounded) {
  NSBImplementation implementation;
  EXPECT_EQ(implementation.GetPass(2, false), nullptr);
  ASSERT_NE(implementation.GetPass(5, true), nullptr);
  EXPECT_EQ(implementation.GetPassCount(), 1u);
  // Creation is refused for a slot this high, so a damaged index cannot make the table grow to
  // match it.
  EXPECT_EQ(implementation.GetPass(65535, true), nullptr);

  NSBPassDesc pass;
  NSBStageDesc* stage = pass.GetStage(2, true);
  ASSERT_NE(stage, nullptr);
  EXPECT_EQ(stage->GetStage(), 2u);
  EXPECT_EQ(pass.GetStageCount(), 3u);
  EXPECT_EQ(pass.GetStage(0, false)->GetStage(), 0u);
}

}  // namespace
