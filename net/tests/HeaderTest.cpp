// The header layouts, against bytes written out from their descriptions.
#include <gtest/gtest.h>

#include <cstring>

#include "net/core/tagCorePacketHeader.h"
#include "net/core/tagCorePacketHeader_FileServer.h"
#include "net/core/tagCorePacketHeader_JAPAN.h"
#include "net/core/tagCorePacketHeader_NoHeader.h"
#include "net/core/tagCorePacketHeader_QUORVAT.h"
#include "net/core/tagCorePacketHeader_ServerToServer.h"
#include "net/core/tagCorePacketHeader_ZQ.h"
#include "net/core/tagCorePacketHeader_ZV.h"
#include "net/core/tagInitCoreDesc.h"
#include "testing/Fixture.h"

namespace {

using vtest::Bytes;

template <class H>
Bytes BytesOf(const H& header) {
  Bytes bytes(H::kSize);
  std::memcpy(bytes.data(), &header, H::kSize);
  return bytes;
}

template <class H>
H HeaderOf(const Bytes& bytes) {
  H header;
  std::memcpy(&header, bytes.data(), H::kSize);
  return header;
}

TEST(CorePacketHeaderTest, WorkedExample) {
  const Bytes fixture = vtest::Fixture("net/tests/data/core_header.hex");
  ASSERT_EQ(fixture.size(), 8u);

  tagCorePacketHeader written;
  written.SetPadOffset(5);
  written.SetPadSize(12);
  written.SetBodySize(200);
  written.SetEncCrc(0x12345678);
  written.SetOrgCrcByte(0xAB);
  EXPECT_EQ(BytesOf(written), fixture);

  const auto read = HeaderOf<tagCorePacketHeader>(fixture);
  EXPECT_EQ(read.GetPadOffset(), 5u);
  EXPECT_EQ(read.GetPadSize(), 12u);
  EXPECT_EQ(read.GetBodySize(), 200u);
  EXPECT_EQ(read.GetEncCrc(), 0x12345678u);
  EXPECT_EQ(read.GetOrgCrcByte(), 0xAB);
  // The stored body field: 200 ^ (9 << 5).
  EXPECT_EQ((read.Value >> 3) & 0x1FFFF, 488u);
}

TEST(CorePacketHeaderTest, EveryFieldReadsBackAcrossPadValues) {
  struct Case {
    uint8_t offset, pad;
    uint32_t body, check;
    uint8_t byte;
  };
  const Case cases[] = {
      {0, 4, 0, 0, 0},
      {7, 15, 0x1FFFF, 0xFFFFFFFF, 0xFF},
      {3, 9, 131070, 0x80000001, 0x7F},
      {6, 4, 1, 0xDEADBEEF, 0x01},
  };
  for (const Case& c : cases) {
    tagCorePacketHeader header;
    header.SetPadOffset(c.offset);
    header.SetPadSize(c.pad);
    header.SetBodySize(c.body);
    header.SetEncCrc(c.check);
    header.SetOrgCrcByte(c.byte);
    EXPECT_EQ(header.GetPadOffset(), c.offset);
    EXPECT_EQ(header.GetPadSize(), c.pad);
    EXPECT_EQ(header.GetBodySize(), c.body);
    EXPECT_EQ(header.GetEncCrc(), c.check);
    EXPECT_EQ(header.GetOrgCrcByte(), c.byte);
  }
}

TEST(CorePacketHeaderTest, EqualBodiesGiveDifferentBytesWithOtherPads) {
  tagCorePacketHeader a;
  a.SetPadOffset(1);
  a.SetPadSize(5);
  a.SetBodySize(100);
  a.SetEncCrc(77);
  a.SetOrgCrcByte(9);
  tagCorePacketHeader b;
  b.SetPadOffset(2);
  b.SetPadSize(6);
  b.SetBodySize(100);
  b.SetEncCrc(77);
  b.SetOrgCrcByte(9);
  EXPECT_NE(a.Value, b.Value);
}

TEST(HeaderVariantTest, LengthFieldsFor300Bytes) {
  tagCorePacketHeader_JAPAN japan;
  japan.SetBodySize(300);
  EXPECT_EQ(BytesOf(japan), (Bytes{0x55, 0x01, 0x2C}));
  EXPECT_EQ(HeaderOf<tagCorePacketHeader_JAPAN>({0x55, 0x01, 0x2C}).GetBodySize(), 300u);

  tagCorePacketHeader_ZQ zq;
  zq.SetBodySize(300);
  EXPECT_EQ(BytesOf(zq), (Bytes{0x2C, 0x01}));

  // The length counts the header's own two bytes.
  tagCorePacketHeader_ZV zv;
  zv.SetBodySize(300);
  zv.AddHeaderSize();
  EXPECT_EQ(BytesOf(zv), (Bytes{0x2E, 0x01}));

  tagCorePacketHeader_ServerToServer s2s;
  s2s.SetBodySize(300);
  EXPECT_EQ(BytesOf(s2s), (Bytes{0x2C, 0x01, 0x00, 0x00}));

  tagCorePacketHeader_FileServer file;
  file.SetBodySize(300);
  EXPECT_EQ(BytesOf(file), (Bytes{0x2C, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}));

  tagCorePacketHeader_QUORVAT quorvat;
  std::memcpy(quorvat.Prefix, "ABCD", 4);
  quorvat.SetBodySize(6);
  EXPECT_EQ(BytesOf(quorvat), (Bytes{0x41, 0x42, 0x43, 0x44, 0x30, 0x30, 0x30, 0x36}));
  EXPECT_EQ(tagCorePacketHeader_NoHeader::kSize, 0u);
}

TEST(HeaderVariantTest, ReceivedLengths) {
  struct Case {
    Bytes header;
    bool sound;
    uint32_t body;
  };
  uint32_t body = 0;
  // ZV: the total, read signed; below 2 is no length.
  const Case zv[] = {
      {{0x2E, 0x01}, true, 300}, {{0x02, 0x00}, true, 0}, {{0x01, 0x00}, false, 0},
      {{0x00, 0x00}, false, 0},  {{0x00, 0x80}, false, 0}, {{0xFF, 0x7F}, true, 32765},
  };
  for (const Case& c : zv) {
    EXPECT_EQ(HeaderOf<tagCorePacketHeader_ZV>(c.header).RecvBodySize(0, body), c.sound);
    if (c.sound) {
      EXPECT_EQ(body, c.body);
    }
  }
  EXPECT_EQ(HeaderOf<tagCorePacketHeader_ZV>({0x00, 0x80}).GetBodySize(), 0xFFFF8000u);

  // QUORVAT: the digits as far as they go, none giving 0.
  const Case quorvat[] = {
      {{'A', 'B', 'C', 'D', '0', '0', '0', '6'}, true, 6},
      {{'A', 'B', 'C', 'D', '9', '9', '9', '5'}, true, 9995},
      {{'A', 'B', 'C', 'D', '1', '2', 'a', '4'}, true, 12},
      {{'A', 'B', 'C', 'D', ' ', ' ', '1', '2'}, true, 0},
      {{'A', 'B', 'C', 'D', '-', '0', '0', '1'}, true, 0},
  };
  for (const Case& c : quorvat) {
    EXPECT_EQ(HeaderOf<tagCorePacketHeader_QUORVAT>(c.header).RecvBodySize(0, body), c.sound);
    if (c.sound) {
      EXPECT_EQ(body, c.body);
    }
  }
  EXPECT_EQ(HeaderOf<tagCorePacketHeader_QUORVAT>({'A', 'B', 'C', 'D', '1', '2', 'a', '4'}).GetBodySize(), 12u);
  EXPECT_EQ(HeaderOf<tagCorePacketHeader_QUORVAT>({'A', 'B', 'C', 'D', 'x', '2', '3', '4'}).GetBodySize(), 0u);

  // The 32-bit kinds: capped at the limit.
  const auto s2s = HeaderOf<tagCorePacketHeader_ServerToServer>({0x00, 0x04, 0x00, 0x00});
  EXPECT_TRUE(s2s.RecvBodySize(1024, body));
  EXPECT_EQ(body, 1024u);
  EXPECT_FALSE(s2s.RecvBodySize(1023, body));
  const auto file = HeaderOf<tagCorePacketHeader_FileServer>({0xFE, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0});
  EXPECT_FALSE(file.RecvBodySize(tagInitCoreDesc::kDefaultRecvBodyLimit, body));
}

}  // namespace
