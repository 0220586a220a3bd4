// The mixers' makings against the test server over the loopback address,
// bytes written by hand: the ember elixir recipe's use is only logged; one
// mix of its definition uses up the recipe, two of the three ember dusts
// and the moon water, and answers with the elixir and the recipe's kind
// bits, then the item change; a second finds no recipe and gets the empty
// result. The bronze blade's mix answers with the equipment mix's kind
// bits and leaves its rate-up position alone; the card mix takes both
// cards and answers with the card mix's bits. Another definition is left to
// the item making; a mix count outside 1 to 9999 or a body of another size
// closes the session.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/testserver/tests/StartingBagTest.h"

namespace roadtest {
namespace {

constexpr const char* kMixBagXml =
    "<BAG>\n<ITEM NO=\"31210\" KIND=\"3\" SLOT=\"36\" COUNT=\"1\"/>\n<ITEM NO=\"31211\" KIND=\"3\" SLOT=\"37\" "
    "COUNT=\"3\"/>\n<ITEM NO=\"31212\" KIND=\"3\" SLOT=\"38\" COUNT=\"1\"/>\n<ITEM NO=\"31220\" KIND=\"3\" "
    "SLOT=\"39\" COUNT=\"1\"/>\n<ITEM NO=\"31221\" KIND=\"3\" SLOT=\"40\" COUNT=\"2\"/>\n<ITEM NO=\"31222\" "
    "KIND=\"3\" SLOT=\"41\" COUNT=\"1\"/>\n<ITEM NO=\"31230\" KIND=\"3\" SLOT=\"42\" COUNT=\"1\"/>\n<ITEM "
    "NO=\"31231\" KIND=\"3\" SLOT=\"43\" COUNT=\"1\"/>\n</BAG>\n";

// 14501 of the long form (1), recipe type 0, the definition, the count, no
// option item, the rate-up and insurance positions (none unless given).
Bytes LongForm(const Bytes& definition, const Bytes& count, const Bytes& positions = {0x00, 0x00, 0x00, 0x00}) {
  return Join(Join(Join(Join(Bytes{0xa5, 0x38, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, definition), count),
                   {0x00}),
              positions);
}
const Bytes kElixirDefinition = {0xea, 0x79, 0x00, 0x00};
const Bytes kOnce = {0x01, 0x00, 0x00, 0x00};
// 14503 with no entry, then the kind bits given.
Bytes EmptyResult(const Bytes& kindBits) { return Join(Bytes{0xa7, 0x38, 0x00, 0x00, 0x00, 0x00}, kindBits); }
const Bytes kCompositeBits = {0x01, 0x01, 0x00, 0x00};

class MixerMakingTest : public StartingBagTest {
 protected:
  MixerMakingTest() : StartingBagTest(kMixBagXml) {}
};

TEST_F(MixerMakingTest, OneMixUsesUpTheRecipeAndItsMaterials) {
  // The recipe's use at (3, 36), server time 0.
  ASSERT_TRUE(m_kClient.Send(m_kSession, {0x86, 0x30, 0x03, 0x24, 0x00, 0x00, 0x00, 0x00}));
  ASSERT_TRUE(m_kClient.Send(m_kSession, LongForm(kElixirDefinition, kOnce)));
  Bytes result, change;
  ASSERT_TRUE(m_kClient.Next(m_kSession, result));
  // One entry: the unused word, the elixir (its GUID, number 31213, count
  // 1, ...), then the kind bits 0x101.
  ASSERT_GT(result.size(), 36u);
  EXPECT_EQ(Slice(result, 0, 10), (Bytes{0xa7, 0x38, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}));
  EXPECT_EQ(Slice(result, 26, 6), (Bytes{0xed, 0x79, 0x00, 0x00, 0x01, 0x00}));
  EXPECT_EQ(Slice(result, result.size() - 4, 4), kCompositeBits);
  ASSERT_TRUE(m_kClient.Next(m_kSession, change));
  // 12348 of cause 46 for the player, four events: the recipe taken away
  // (kind 3), the dusts' stack changed (kind 2), the water taken away, the
  // elixir put in (kind 1).
  ASSERT_GT(change.size(), 30u);
  EXPECT_EQ(Slice(change, 0, 22), Join(Bytes{0x3c, 0x30, 0x2e, 0x00, 0x00, 0x00}, GuidBytes(m_kPlayer)));
  EXPECT_EQ(Slice(change, 22, 8), (Bytes{0x04, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00}));
  EXPECT_TRUE(m_kServer.Logged("item use of the common-type mix's recipe at (3, 36): the client's mixer makes the request"));
  EXPECT_TRUE(m_kServer.Logged("common-type mix takes 1 of item 31210 from (3, 36)"));
  EXPECT_TRUE(m_kServer.Logged("common-type mix takes 2 of item 31211 from (3, 37)"));
  EXPECT_TRUE(m_kServer.Logged("common-type mix takes 1 of item 31212 from (3, 38)"));
  EXPECT_TRUE(m_kServer.Logged("common-type mix makes 1 of item 31213 at (3, 0) (14503, 12348)"));

  // No recipe is left: the empty result, nothing taken.
  ASSERT_TRUE(m_kClient.Send(m_kSession, LongForm(kElixirDefinition, kOnce)));
  ASSERT_TRUE(m_kClient.Next(m_kSession, result));
  EXPECT_EQ(result, EmptyResult(kCompositeBits));
  EXPECT_TRUE(m_kServer.Logged("common-type mix refused: 0 of item 31210 held, 1 needed"));
  EXPECT_TRUE(m_kClient.Quiet(m_kSession));
}

TEST_F(MixerMakingTest, TheEquipmentAndCardMixesAnswerWithTheirKindBits) {
  struct Case {
    Bytes request;
    Bytes madeItem;  // number and count
    Bytes kindBits;
    Bytes events;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      // Definition 31220, once, the oak hilt's (3, 41) as rate-up position:
      // the recipe, both ingots and the hilt taken away, the bronze blade
      // 31223 put in; the hilt once, as a material. Kind bits 0x41.
      {LongForm({0xf4, 0x79, 0x00, 0x00}, kOnce, {0x03, 0x29, 0x00, 0x00}),
       {0xf7, 0x79, 0x00, 0x00, 0x01, 0x00},
       {0x41, 0x00, 0x00, 0x00},
       {0x04, 0x00, 0x00, 0x00},
       {"equipment mix takes 2 of item 31221 from (3, 40)", "equipment mix takes 1 of item 31222 from (3, 41)",
        "equipment mix makes 1 of item 31223 at (3, 0) (14503, 12348)"}},
      // Definition 31230, once: the wolf card at (3, 42) and the boar card
      // (3, 43) taken away, the beast card 31232 put in. Kind bits 0x200.
      {LongForm({0xfe, 0x79, 0x00, 0x00}, kOnce),
       {0x00, 0x7a, 0x00, 0x00, 0x01, 0x00},
       {0x00, 0x02, 0x00, 0x00},
       {0x03, 0x00, 0x00, 0x00},
       {"card mix takes 1 of item 31230 from (3, 42)", "card mix takes 1 of item 31231 from (3, 43)",
        "card mix makes 1 of item 31232 at (3, 1) (14503, 12348)"}},
  };
  for (const Case& mix : cases) {
    ASSERT_TRUE(m_kClient.Send(m_kSession, mix.request));
    Bytes result, change;
    ASSERT_TRUE(m_kClient.Next(m_kSession, result));
    ASSERT_GT(result.size(), 36u);
    EXPECT_EQ(Slice(result, 26, 6), mix.madeItem);
    EXPECT_EQ(Slice(result, result.size() - 4, 4), mix.kindBits);
    ASSERT_TRUE(m_kClient.Next(m_kSession, change));
    ASSERT_GT(change.size(), 30u);
    EXPECT_EQ(Slice(change, 22, 4), mix.events);
    for (const std::string& line : mix.lines) EXPECT_TRUE(m_kServer.Logged(line)) << line;
  }
  EXPECT_TRUE(m_kClient.Quiet(m_kSession));
}

TEST_F(MixerMakingTest, TooFewMaterialsTakeNothingAndAnotherDefinitionIsTheMakings) {
  // Two mixes: the one recipe would do for neither, the dusts for one.
  ASSERT_TRUE(m_kClient.Send(m_kSession, LongForm(kElixirDefinition, {0x02, 0x00, 0x00, 0x00})));
  Bytes result;
  ASSERT_TRUE(m_kClient.Next(m_kSession, result));
  EXPECT_EQ(result, EmptyResult(kCompositeBits));
  EXPECT_TRUE(m_kServer.Logged("common-type mix refused: 1 of item 31210 held, 2 needed"));
  EXPECT_TRUE(NoneLogged("common-type mix takes"));
  // Definition 12345 is none of the mixer's: the item making refuses it,
  // with kind bits of no mixer.
  ASSERT_TRUE(m_kClient.Send(m_kSession, LongForm({0x39, 0x30, 0x00, 0x00}, kOnce)));
  ASSERT_TRUE(m_kClient.Next(m_kSession, result));
  EXPECT_EQ(result, EmptyResult({0x00, 0x00, 0x00, 0x00}));
  EXPECT_TRUE(m_kServer.Logged("item making of definition 12345 times 1 refused"));
  EXPECT_TRUE(m_kClient.Quiet(m_kSession)) << "a refusal changes no item";
}

class MixerMakingBrokenTest : public MixerMakingTest, public testing::WithParamInterface<Bytes> {};

TEST_P(MixerMakingBrokenTest, ABrokenCountOrBodyClosesTheSession) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, GetParam()));
  EXPECT_TRUE(m_kClient.WaitClosed(m_kSession));
  EXPECT_TRUE(m_kServer.Logged(" 14501: closed: malformed body"));
  EXPECT_TRUE(NoneLogged("common-type mix takes"));
}

// No mix, 10000 of them, a negative count; the insurance position cut
// short, a byte past it.
INSTANTIATE_TEST_SUITE_P(Bodies, MixerMakingBrokenTest,
                         testing::Values(LongForm(kElixirDefinition, {0x00, 0x00, 0x00, 0x00}),
                                         LongForm(kElixirDefinition, {0x10, 0x27, 0x00, 0x00}),
                                         LongForm(kElixirDefinition, {0xff, 0xff, 0xff, 0xff}),
                                         Slice(LongForm(kElixirDefinition, kOnce), 0, 22),
                                         Join(LongForm(kElixirDefinition, kOnce), {0x00})));

}  // namespace
}  // namespace roadtest
