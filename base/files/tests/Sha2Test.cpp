/*
 * Checks SHA-256, SHA-384 and SHA-512 against published digests and against themselves. A small
 * table of function pointers lets the same loops run over the three kinds, in one call or with the
 * message fed in pieces. Further tests reach into the bit counter of a context and pass null
 * pointers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/files/Sha256Context.h"
#include "base/files/Sha512Context.h"

namespace {

// The pointer is into the string, so it holds only as long as the string lives; a temporary lasts
// to the end of the call it is passed to.
const uint8_t* Sha2Input(const std::string& text) { return reinterpret_cast<const uint8_t*>(text.data()); }

// The text has 56 bytes. The padding needs at least 9 more, a marker byte and an 8-byte length,
// and 65 no longer fit a 64-byte block, so a second block is hashed.
const std::string k448Bits = "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq";
// The same limit for 128-byte blocks: 112 bytes, a marker byte and a 16-byte length make 129.
const std::string k896Bits =
    "abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrsmnopq"
    "rstnopqrstu";

// One digest kind seen through its text operations, so that the three kinds
// share one table of cases.
struct Kind {
  const char* name;
  void (*data)(const uint8_t*, size_t, char*);
  // Digest text of the message fed in pieces of at most `piece` bytes.
  std::string (*pieces)(const std::string&, size_t);
};

// The functions are template arguments, so each instance is a plain function that fits the pieces
// pointer of Kind.
template <typename Context, void (*Init)(Context&), void (*Update)(Context&, const uint8_t*, size_t),
          void (*End)(Context&, char*)>
std::string InPieces(const std::string& message, size_t piece) {
  Context context;
  Init(context);
  // An empty message skips the loop and goes from Init straight to End. The piece must not be 0,
  // or the loop would never move on.
  for (size_t at = 0; at < message.size(); at += piece) {
    Update(context, Sha2Input(message) + at, std::min(piece, message.size() - at));
  }
  // Large enough for the text of the longest digest, so it serves the three kinds.
  char text[Kt::kSha512TextLength];
  End(context, text);
  return text;
}

const Kind kSha256{"SHA-256", Kt::Sha256Data,
                   InPieces<Kt::Sha256Context, Kt::Sha256Init, Kt::Sha256Update, Kt::Sha256End>};
// SHA-384 shares the context and Update of SHA-512; Init and End are its own.
const Kind kSha384{"SHA-384", Kt::Sha384Data,
                   InPieces<Kt::Sha512Context, Kt::Sha384Init, Kt::Sha512Update, Kt::Sha384End>};
const Kind kSha512{"SHA-512", Kt::Sha512Data,
                   InPieces<Kt::Sha512Context, Kt::Sha512Init, Kt::Sha512Update, Kt::Sha512End>};

struct Sha2Vector {
  const Kind* kind;
  std::string message;
  const char* digest;
};

// FIPS 180 examples: "abc", the empty message and the two-block messages.
const Sha2Vector kVectors[] = {
    {&kSha256, "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
    {&kSha256, "", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
    {&kSha256, k448Bits, "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
    {&kSha384, "abc",
     "cb00753f45a35e8bb5a03d699ac65007272c32ab0eded1631a8b605a43ff5bed8086072ba1e7cc2358baeca134c825a7"},
    {&kSha384, "",
     "38b060a751ac96384cd9327eb1b1e36a21fdb71114be07434c0cc7bf63f6e1da274edebfe76f65fbd51ad2f14898b95b"},
    {&kSha384, k896Bits,
     "09330c33f71147e83d192fc782cd1b4753111b173b3b05d22fa08086e3b0f712fcc7c71a557e2db966c3e9fa91746039"},
    {&kSha512, "abc",
     "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a"
     "2192992a274fc1a836ba3c23a3feebbd454d4423643ce80e2a9ac94fa54ca49f"},
    {&kSha512, "",
     "cf83e1357eefb8bdf1542850d66d8007d620e4050b5715dc83f4a921d36ce9ce"
     "47d0d13c5d85f2b0ff8318d2877eec2f63b931bd47417a81a538327af927da3e"},
    {&kSha512, k896Bits,
     "8e959b75dae313da8cf4f72814fc143f8f7779c6eb9f7fa17299aeadb6889018"
     "501d289e4900f7e4331b99dec4b5433ac7d329eeb6dd26545e96e55b874be909"},
};

TEST(Sha2, StandardVectors) {
  for (const Sha2Vector& v : kVectors) {
    char text[Kt::kSha512TextLength];
    v.kind->data(Sha2Input(v.message), v.message.size(), text);
    EXPECT_EQ(std::string(text), v.digest) << v.kind->name << " of " << v.message.size() << " bytes";
  }
}

TEST(Sha2, PiecesGiveTheSameDigestAsOneCall) {
  // Lengths around the block sizes and the padding limits of both families.
  for (const Kind* kind : {&kSha256, &kSha384, &kSha512}) {
    for (size_t length : {55, 56, 64, 111, 112, 128, 300}) {
      std::string message;
      // The bytes repeat only after 256 steps, so pieces taken in the wrong order or place change
      // the digest.
      for (size_t i = 0; i < length; ++i) message += static_cast<char>(i * 13 + 1);
      char whole[Kt::kSha512TextLength];
      kind->data(Sha2Input(message), message.size(), whole);
      // Sizes on either side of 64 and 128 leave a partly filled block between calls; a size of 1
      // fills blocks byte by byte.
      for (size_t piece : {1, 63, 65, 127, 129}) {
        EXPECT_EQ(kind->pieces(message, piece), whole) << kind->name << ", " << length << " in " << piece;
      }
    }
  }
}

// One million bytes are exactly 15625 blocks of 64, so the padding takes a block of its own.
TEST(Sha2, Sha256OfOneMillionA) {
  const std::string message(1000000, 'a');
  char text[Kt::kSha256TextLength];
  Kt::Sha256Data(Sha2Input(message), message.size(), text);
  EXPECT_STREQ(text, "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

TEST(Sha2, Sha512BitCountCarriesIntoTheHighHalf) {
  Kt::Sha512Context context{};
  Kt::Sha512Init(context);
  // The count starts at 2^64 - 8. Three bytes add 24 bits, which leaves 16 in the low half and
  // carries 1 into the high half.
  context.bitCount[0] = ~uint64_t(0) - 7;  // one byte short of 2^64 bits
  const uint8_t bytes[3] = {1, 2, 3};
  Kt::Sha512Update(context, bytes, 3);
  EXPECT_EQ(context.bitCount[0], 16u);
  EXPECT_EQ(context.bitCount[1], 1u);
}

// Nothing is compared here: the test passes when the calls return without writing through the null
// pointer.
TEST(Sha2, NullTextWritesNothing) {
  Kt::Sha256Context context;
  Kt::Sha256Init(context);
  Kt::Sha256End(context, nullptr);
  Kt::Sha512Context wide;
  Kt::Sha384Init(wide);
  Kt::Sha384End(wide, nullptr);
  Kt::Sha512End(wide, nullptr);
  Kt::Sha512Data(Sha2Input("abc"), 3, nullptr);
}

TEST(Sha2, Sha256DigestRefusesNullPointers) {
  const uint8_t data[3] = {'a', 'b', 'c'};
  uint8_t digest[Kt::kSha256DigestLength] = {};
  // Null data is refused even with length 0, whereas a valid pointer with length 0 gives the
  // digest of the empty message below.
  EXPECT_FALSE(Kt::SHA256Digest(nullptr, 0, digest));
  EXPECT_FALSE(Kt::SHA256Digest(data, 3, nullptr));

  ASSERT_TRUE(Kt::SHA256Digest(data, 3, digest));
  EXPECT_EQ(digest[0], 0xba);
  // The last of the 32 bytes is checked as well as the first, to see that the digest is written to
  // its end.
  EXPECT_EQ(digest[31], 0xad);
  ASSERT_TRUE(Kt::SHA256Digest(data, 0, digest));
  EXPECT_EQ(digest[0], 0xe3);
  EXPECT_EQ(digest[31], 0x55);
}

}  // namespace
