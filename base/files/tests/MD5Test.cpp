/*
 * Checks the MD5 calls against known digests and against each other. A digest takes MD5Init, then
 * MD5Update as often as needed, then MD5Final, and the Md5 helper runs that chain over a message
 * cut into pieces. Tests that look inside the context make the calls themselves and read bits, the
 * message length in bits kept as a low and a high word.
 */
#include "base/files/MD5.h"

#include <gtest/gtest.h>

#include <string>

#include "base/files/DigestText.h"

namespace {

const uint8_t* Md5Input(const std::string& text) { return reinterpret_cast<const uint8_t*>(text.data()); }

// The text takes two characters for each of the 16 bytes and a closing zero, hence 33.
std::string Hex(const uint8_t digest[16]) {
  char text[33];
  Kt::DigestText(digest, 16, text);
  return text;
}

// Feeds the message in pieces of at most `piece` bytes.
std::string Md5(const std::string& message, size_t piece) {
  SMD5Context context;
  MD5Init(context);
  // piece must not be 0, or at would never advance. An empty message makes no update call at all.
  for (size_t at = 0; at < message.size(); at += piece) {
    const size_t length = std::min(piece, message.size() - at);
    MD5Update(context, Md5Input(message) + at, static_cast<int32_t>(length));
  }
  uint8_t digest[16];
  MD5Final(context, digest);
  return Hex(digest);
}

struct Md5Vector {
  std::string message;
  const char* digest;
};

// The test suite of RFC 1321.
const Md5Vector kRfc1321[] = {
    {"", "d41d8cd98f00b204e9800998ecf8427e"},
    {"a", "0cc175b9c0f1b6a831c399e269772661"},
    {"abc", "900150983cd24fb0d6963f7d28e17f72"},
    {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
    {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
    {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
     "57edf4a22be3c955ac49da2e2107b67a"},
};

TEST(MD5, Rfc1321TestSuite) {
  // 1000 is more than the longest message, so each one goes in with a single update.
  for (const Md5Vector& v : kRfc1321) EXPECT_EQ(Md5(v.message, 1000), v.digest) << '"' << v.message << '"';
}

TEST(MD5, PiecesGiveTheSameDigestAsOneCall) {
  std::string message;
  for (int i = 0; i < 300; ++i) message += static_cast<char>(i * 7 + 3);
  const std::string whole = Md5(message, message.size());
  // The sizes lie around the 64-byte block: 63 leaves it one byte short, 64 fills it exactly, 65
  // runs over by one, and 1 fills it byte by byte.
  for (size_t piece : {1, 63, 64, 65}) EXPECT_EQ(Md5(message, piece), whole) << "pieces of " << piece;
}

TEST(MD5, PaddingFillsToTheLastEightBytesOfABlock) {
  // The context is kept after finishing, so its bit count shows how much
  // padding went in: 55 bytes take one padding byte, 56 a whole extra block.
  struct Case {
    size_t length;
    const char* digest;
    uint32_t bitsAfterFinal;
  };
  // The padding and the 8 length bytes are counted as well: 55 ends at 64 bytes or 512 bits, 56 at
  // 128 bytes or 1024 bits.
  const Case cases[] = {{55, "04364420e25c512fd958a70738aa8f72", (55 + 1 + 8) * 8},
                        {56, "668a72d5ba17f08e62dabcafad6db14b", (56 + 64 + 8) * 8}};
  for (const Case& c : cases) {
    const std::string message(c.length, 'x');
    SMD5Context context;
    MD5Init(context);
    MD5Update(context, Md5Input(message), static_cast<int32_t>(message.size()));
    uint8_t digest[16];
    MD5Final(context, digest);
    EXPECT_EQ(Hex(digest), c.digest) << c.length;
    EXPECT_EQ(context.bits[0], c.bitsAfterFinal) << c.length;
  }
}

TEST(MD5, BitCountCarriesIntoTheHighWord) {
  SMD5Context context{};
  MD5Init(context);
  context.bits[0] = 0xFFFFFFF8;  // one byte short of 2^32 bits
  const uint8_t bytes[3] = {1, 2, 3};
  // Three bytes add 24 bits: 0xFFFFFFF8 + 0x18 = 0x100000010, so the low word wraps to 0x10 and 1
  // is carried.
  MD5Update(context, bytes, 3);
  EXPECT_EQ(context.bits[0], 0x10u);
  EXPECT_EQ(context.bits[1], 1u);
}

TEST(MD5, NonPositiveLengthAddsNothing) {
  SMD5Context context;
  MD5Init(context);
  const uint8_t byte = 0;
  MD5Update(context, &byte, 0);
  // A negative length must not be taken as a huge unsigned one; the digest below is still that of
  // the empty message.
  MD5Update(context, &byte, -5);
  EXPECT_EQ(context.bits[0], 0u);
  uint8_t digest[16];
  MD5Final(context, digest);
  EXPECT_EQ(Hex(digest), "d41d8cd98f00b204e9800998ecf8427e");
}

}  // namespace
