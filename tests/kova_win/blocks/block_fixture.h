#pragma once
// A design whose every slot holds distinct numbers, with the bytes of all slots kept from the start,
// so that a test can show that a call wrote only where it should.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kova_win/design/design_data.h"
#include "slot_bytes.h"

namespace kova::test {

// A point of an outline as a test expects it.
struct OutlinePoint {
    double x, y;
};

class BlockSlotTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (WallBlock& b : d->wall_blk) fill_distinct(b);
    }

    // The slot under test, with its type set; call keep() once its inputs are in place.
    WallBlock& slot(int type) {
        WallBlock& b = d->wall_blk[kSlot];
        b.type = type;
        return b;
    }

    void keep() {
        before.clear();
        for (const WallBlock& b : d->wall_blk) before.push_back(slot_bytes(b));
        kept = d->wall_blk[kSlot];
    }

    void expect_other_slots_unchanged() const {
        for (int s = 0; s < static_cast<int>(d->wall_blk.size()); ++s) {
            if (s == kSlot) continue;
            EXPECT_EQ(slot_bytes(d->wall_blk[s]), before[s]) << "slot " << s;
        }
    }

    void expect_slot_unchanged() const { EXPECT_EQ(slot_bytes(d->wall_blk[kSlot]), before[kSlot]); }

    static constexpr int kSlot = 6;
    std::unique_ptr<DesignData> d = std::make_unique<DesignData>();
    std::vector<std::string> before;
    WallBlock kept;  // the slot as it was at keep(), to be given the expected writes
};

}  // namespace kova::test
