#include <gtest/gtest.h>

#include <array>

#include "engine/tween/Recycled.h"

using engine::tween::MakeRecycled;

namespace {

template <std::size_t N>
struct Block {
  std::array<char, N> bytes{};
};

// A dropped tween's block is the next one of its size handed out, so a game that keeps making
// tweens stops asking the heap once it has made as many as it ever holds at once.
TEST(RecycledBlocks, ADroppedBlockIsHandedOutAgainToTheSameSizeOnly) {
  auto first = MakeRecycled<Block<100>>();
  const void* address = first.get();
  first.reset();
  auto other = MakeRecycled<Block<400>>();
  EXPECT_NE(other.get(), address);
  auto again = MakeRecycled<Block<100>>();
  EXPECT_EQ(again.get(), address);
  auto second = MakeRecycled<Block<100>>();
  EXPECT_NE(second.get(), address);
}

TEST(RecycledBlocks, BlocksBeyondTheLargestClassComeFromTheHeapAndStayUsable) {
  auto big = MakeRecycled<Block<5000>>();
  big->bytes.back() = 'x';
  EXPECT_EQ(big->bytes.back(), 'x');
  big.reset();
  auto small = MakeRecycled<Block<8>>();
  small->bytes.fill('y');
  EXPECT_EQ(small->bytes[7], 'y');
}

}  // namespace
