// Addresses and server identities shared by the network core, the server
// framework and the game rules.
#include <gtest/gtest.h>

#include "base/net/SERVER_IDENTITY.h"
#include "base/net/tagAddress.h"
#include "base/text/Stream.h"
#include "testing/Fixture.h"

namespace {

using Tesk::tagAddress;

// A default address still has a text, but its zero IP and port make it invalid.
TEST(AddressTest, TextsAndValidity) {
  const tagAddress none;
  EXPECT_EQ(none.IPText(), "0.0.0.0");
  EXPECT_EQ(none.Text(), "0.0.0.0:0");
  EXPECT_FALSE(none.IsValid());

  const tagAddress local("127.0.0.1", 8080);
  EXPECT_EQ(local.Text(), "127.0.0.1:8080");
  EXPECT_TRUE(local.IsValid());
  // Network byte order: the first octet is the lowest byte.
  EXPECT_EQ(local.IP & 0xFF, 127u);
  EXPECT_FALSE(tagAddress("127.0.0.1", 0).IsValid());

  // An empty text keeps the IP while the port still changes from 1 to 2.
  tagAddress kept("10.1.2.3", 1);
  kept.Set("", 2);
  EXPECT_EQ(kept.Text(), "10.1.2.3:2");
  EXPECT_LT(tagAddress("10.0.0.1", 9), tagAddress("10.0.0.2", 1));
  EXPECT_LT(tagAddress("10.0.0.1", 1), tagAddress("10.0.0.1", 2));
}

TEST(AddressTest, InNetwork) {
  const tagAddress addr("192.168.10.20", 1);
  // The mask clears the last octet, leaving 192.168.10.0.
  EXPECT_TRUE(addr.IsInNetwork("192.168.10.0", "255.255.255.0"));
  EXPECT_FALSE(addr.IsInNetwork("192.168.11.0", "255.255.255.0"));
  EXPECT_TRUE(addr.IsInNetwork("0.0.0.0", ""));  // an empty mask is 0
  EXPECT_FALSE(addr.IsInNetwork("", "255.0.0.0"));
  // The name goes through the host lookup, and the full mask then demands an exact match with
  // 127.0.0.1.
  EXPECT_TRUE(tagAddress("127.0.0.1", 1).IsInNetwork("localhost", "255.255.255.255"));
}

TEST(AddressTest, StreamForm) {
  Kt::Stream stream;
  tagAddress("1.2.3.4", 0x1234).WriteToPacket(stream);
  // The IP keeps its octet order, while the host-order port 0x1234 goes out low byte first, as
  // 0x34, 0x12.
  EXPECT_EQ(stream.Data(), (vtest::Bytes{1, 2, 3, 4, 0x34, 0x12}));
}

TEST(AddressTest, ShortStreamKeepsWhatItCannotRead) {
  Kt::Stream stream;
  // Four bytes fill the IP and one is left, too few for the two-byte port, which therefore keeps
  // its 7.
  stream.Push(vtest::Bytes{9, 0, 0, 10, 0x50}.data(), 5);
  tagAddress addr("1.1.1.1", 7);
  EXPECT_FALSE(addr.ReadFromPacket(stream));
  EXPECT_EQ(addr.Text(), "9.0.0.10:7");
}

TEST(ServerIdentityTest, OrderAndText) {
  const SERVER_IDENTITY a{1, 0, 5, 2};
  const SERVER_IDENTITY b{1, 2, 1, 1};
  // Read as unsigned, realm -1 would be 65535 and sort last.
  const SERVER_IDENTITY c{-1, 9, 9, 9};
  EXPECT_LT(a, b);  // channel before server number
  EXPECT_LT(c, a);  // compared signed
  EXPECT_EQ(a.str(), L" SERVER.ID[R:1,C:0,S:5,T:2]");
  EXPECT_NE(a, b);
}

}  // namespace
