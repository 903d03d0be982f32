/*
 * Checks the byte store behind the model. Being modified is judged by comparing the current bytes
 * with the last snapshot, not by whether any write happened. Rows of 16 bytes and bit ranges reach
 * the same bytes as single addresses. Listeners are called only when a byte's value actually
 * changes, and are no longer called once their subscription is reset.
 */
#include "model/memoryimage.h"

#include <gtest/gtest.h>

namespace quillon {

TEST(MemoryImage, SnapshotDecidesModified)
{
    MemoryImage image;
    image.takeSnapshot();
    EXPECT_FALSE(image.isModified());
    image.setByte(0x831, 0x12);
    EXPECT_TRUE(image.isModified());
    image.setByte(0x831, 0xFF); // changed back: not modified
    EXPECT_FALSE(image.isModified());
    image.setByte(0xFFF, 0x00);
    image.takeSnapshot();
    EXPECT_FALSE(image.isModified());
}

TEST(MemoryImage, RowsAndBitsAddressTheSameBytes)
{
    MemoryImage image;
    image.setByte(131 * 16 + 1, 0x17); // row 131 column 1 is 0x831
    EXPECT_EQ(image.byte(0x831), 0x17);
    EXPECT_EQ(image.row(131)[1], 0x17);

    image.setByte(0x100, 0b1010'1010);
    // setBits takes address, shift, width and value: bits 2 to 4 of 1010'1010 hold 010 and become
    // 110, giving 1011'1010 with every other bit kept.
    image.setBits(0x100, 2, 3, 0b110);
    EXPECT_EQ(image.byte(0x100), 0b1011'1010);
    EXPECT_EQ(image.bits(0x100, 2, 3), 0b110u);
    image.setBits(0x100, 0, 2, 0xFF); // value wider than the field only fills the field
    EXPECT_EQ(image.byte(0x100), 0b1011'1011);
}

TEST(MemoryImage, ListenersHearRealChangesOnly)
{
    MemoryImage image;
    int calls = 0;
    int lastAddress = -1;
    Subscription subscription = image.subscribe([&](int address, int) {
        ++calls;
        lastAddress = address;
    });
    image.setByte(0x20, 0xFF); // already 0xFF
    EXPECT_EQ(calls, 0);
    image.setByte(0x20, 0x01);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(lastAddress, 0x20);
    subscription.reset();
    image.setByte(0x20, 0x02);
    EXPECT_EQ(calls, 1);
}

} // namespace quillon
