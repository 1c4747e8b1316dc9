// A value per size, built on the first request for that size and only read after
// that, so that any number of threads may share it and a run pays only for the sizes
// it uses.
#pragma once

#include <array>
#include <cstddef>
#include <mutex>
#include <string>

#include "checked.h"

namespace binp_unit {

template <typename Value, int sizes>
class BuiltOncePerSize {
public:
    // The value for size, from build(size) the first time. Throws RangeError unless
    // 0 <= size < sizes, before anything is built.
    template <typename Build>
    const Value& get(int size, Build build)
    {
        if (size < 0 || size >= sizes) {
            throw RangeError("no table for size " + std::to_string(size));
        }
        Slot& slot = slots_[static_cast<std::size_t>(size)];
        std::call_once(slot.built, [&] { slot.value = build(size); });
        return slot.value;
    }

private:
    struct Slot {
        std::once_flag built;
        Value value{};
    };
    std::array<Slot, sizes> slots_{};
};

}  // namespace binp_unit
