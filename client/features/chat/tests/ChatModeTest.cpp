/*
 * Checks two pieces of state in the chat manager: the current mode with the one it replaced, and
 * the input type with its command prefix. Neither needs the chat windows to be open.
 */
#include <gtest/gtest.h>

#include <string>

#include "client/features/chat/QdChatMgrClient.h"
#include "client/features/chat/tests/ChatTestSupport.h"

namespace {

using chattest::ChatTest;

TEST(ChatModeTest, AChangeOfModeKeepsTheModeItReplaced) {
  QdChatMgrClient chat;
  chat.SetChatMode(2);
  EXPECT_EQ(chat.GetPrevChatMode(), 2u) << "the first mode is kept from the start";
  chat.SetChatMode(3);
  EXPECT_EQ(chat.GetChatMode(), 3u);
  EXPECT_EQ(chat.GetPrevChatMode(), 2u);
  // If a repeat counted as a change, 3 would overwrite the remembered 2.
  chat.SetChatMode(3);
  EXPECT_EQ(chat.GetPrevChatMode(), 2u) << "setting the same mode again keeps the older one";
  chat.SetChatMode(0);
  EXPECT_EQ(chat.GetChatMode(), 0u);
  EXPECT_EQ(chat.GetPrevChatMode(), 3u);
}

// Without the chat windows the layout step changes nothing else; the type
// is still kept.
TEST_F(ChatTest, ArrangingTheChatWindowsKeepsTheInputTypeAndItsPrefix) {
  struct Case {
    uint32_t given;
    uint32_t kept;
    // 0, 5 and 0xFFFFFFFF lie outside 1 to 4 and are stored as 1.
    const wchar_t* prefix;
  } const cases[] = {{1, 1, L"/s"}, {2, 2, L"/g"}, {3, 3, L"/p"}, {4, 4, L"/v"}, {0, 1, L"/s"}, {5, 1, L"/s"},
                     {0xFFFFFFFFu, 1, L"/s"}};
  for (const Case& c : cases) {
    // A new manager for each case keeps an earlier type from passing as this one's result.
    QdChatMgrClient chat;
    chat.ArrangeChatWindows(c.given);
    EXPECT_EQ(chat.GetChatInputType(), c.kept) << c.given;
    EXPECT_EQ(std::wstring(QdChatMgrClient::ChatInputPrefix(chat.GetChatInputType())), c.prefix) << c.given;
  }
  EXPECT_EQ(std::wstring(QdChatMgrClient::ChatInputPrefix(9)), L"/s") << "a type outside the four is the first";
  EXPECT_EQ(QdChatMgrClient().GetChatInputType(), 1u) << "before any layout the input type is the first";
}

}  // namespace
