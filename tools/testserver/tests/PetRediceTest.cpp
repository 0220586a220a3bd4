// The pet redice against the test server over the loopback address, bytes
// written by hand: with the redice stone at (2, 30) and Pip in the pet
// slot (7, 26) the stone is taken, the answer carries Pip's new enchant
// record (its first option of kind 6 at the next grade) and the pet slot's
// item change follows; without a stone, or aimed at anything but the pet
// slot, the request is refused with its code. A body of the wrong size
// closes the session.
#include <gtest/gtest.h>

#include <string>

#include "tools/testserver/tests/MapFilesTest.h"
#include "tools/testserver/tests/RoadTestSupport.h"

namespace roadtest {
namespace {

constexpr const char* kRediceBagXml =
    "<BAG>\n<ITEM NO=\"30720\" KIND=\"2\" SLOT=\"30\" COUNT=\"2\"/>\n<ITEM NO=\"30001\" KIND=\"1\" SLOT=\"10\" "
    "COUNT=\"1\"/>\n</BAG>\n";

// 17763: the stone's position, then the target's.
Bytes RediceRequest(const Bytes& positions) { return Join(Bytes{0x63, 0x45}, positions); }

// 17764 of result 0: word 0 of the record holds option kind 6 in bits 21-28
// and the grade in bits 29-32; the other three words are empty.
Bytes SuccessAnswer(uint8_t grade) {
  Bytes answer = {0x64, 0x45, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xc0, static_cast<uint8_t>(grade << 5), 0x00, 0x00,
                  0x00, 0x00};
  answer.resize(2 + 4 + 32, 0x00);
  return answer;
}

MapFiles RediceFiles() { return MapFiles{{"bag.xml", kRediceBagXml}}; }

class PetRediceTest : public MapFilesTest {
 protected:
  PetRediceTest() : MapFilesTest(RediceFiles()) {}

  // The stone's change, the answer and the pet slot's change, in order.
  void ExpectRedice(uint8_t grade) {
    Bytes stone, answer, pet;
    ASSERT_TRUE(m_kClient.Next(m_kSession, stone));
    ASSERT_TRUE(m_kClient.Next(m_kSession, answer));
    ASSERT_TRUE(m_kClient.Next(m_kSession, pet));
    EXPECT_EQ(Slice(stone, 0, 2), (Bytes{0x3c, 0x30}));
    EXPECT_EQ(answer, SuccessAnswer(grade));
    EXPECT_EQ(Slice(pet, 0, 2), (Bytes{0x3c, 0x30}));
  }
};

TEST_F(PetRediceTest, EachStoneRollsPipsOptionUntilNoneIsLeft) {
  const Bytes request = RediceRequest({0x02, 0x1e, 0x07, 0x1a});
  ASSERT_TRUE(m_kClient.Send(m_kSession, request));
  ExpectRedice(1);
  EXPECT_TRUE(m_kServer.Logged("pet redice of (7, 26) with (2, 30): option 6 at grade 1 (17764, 12348)"));
  ASSERT_TRUE(m_kClient.Send(m_kSession, request));
  ExpectRedice(2);

  // Both stones are spent: 17764 with 0x80004BC3.
  ASSERT_TRUE(m_kClient.Send(m_kSession, request));
  Bytes refusal;
  ASSERT_TRUE(m_kClient.Next(m_kSession, refusal));
  EXPECT_EQ(refusal, (Bytes{0x64, 0x45, 0xc3, 0x4b, 0x00, 0x80}));
  EXPECT_TRUE(m_kServer.Logged("pet redice of (7, 26) with (2, 30) refused: no redice stone lies there"));
}

TEST_F(PetRediceTest, AnythingButThePetSlotIsNoPetItem) {
  // The sword at (1, 10): 0x80004BC2, and the stone stays.
  ASSERT_TRUE(m_kClient.Send(m_kSession, RediceRequest({0x02, 0x1e, 0x01, 0x0a})));
  Bytes refusal;
  ASSERT_TRUE(m_kClient.Next(m_kSession, refusal));
  EXPECT_EQ(refusal, (Bytes{0x64, 0x45, 0xc2, 0x4b, 0x00, 0x80}));
  EXPECT_TRUE(m_kServer.Logged("pet redice of (1, 10) with (2, 30) refused: no pet lies there"));
  EXPECT_TRUE(m_kClient.Quiet(m_kSession));
}

class PetRediceBrokenTest : public PetRediceTest, public testing::WithParamInterface<Bytes> {};

TEST_P(PetRediceBrokenTest, ABodyOfTheWrongSizeClosesTheSession) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, RediceRequest(GetParam())));
  EXPECT_TRUE(m_kClient.WaitClosed(m_kSession));
  EXPECT_TRUE(m_kServer.Logged(" 17763: closed: malformed body"));
  EXPECT_TRUE(m_kServer.NeverLogged("pet redice of"));
}

// The target's slot missing; a byte past the target.
INSTANTIATE_TEST_SUITE_P(Sizes, PetRediceBrokenTest,
                         testing::Values(Bytes{0x02, 0x1e, 0x07}, Bytes{0x02, 0x1e, 0x07, 0x1a, 0x00}));

}  // namespace
}  // namespace roadtest
