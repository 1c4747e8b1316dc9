// Run-time checked indexing and narrowing for the game's arrays and byte fields.
//
// Every index into the board, the line records and the file image goes through
// CheckedArray, and every result stored into a byte or a 16-bit word goes through
// narrow(). A violation throws RangeError before anything is written; an operation
// that throws part-way is dropped whole, since the window runs it on a copy of the
// game, so a fault shows as an error box and the game stays as it was.
#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>

class RangeError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

// A fixed array indexed from First to Last inclusive, as the game numbers its
// columns, rows and table entries.
template <typename T, int First, int Last>
class CheckedArray {
    static_assert(First <= Last);

public:
    static constexpr int first = First;
    static constexpr int last = Last;
    static constexpr std::size_t count = static_cast<std::size_t>(Last - First + 1);

    constexpr T& operator[](int index) { return items_[slot(index)]; }
    constexpr const T& operator[](int index) const { return items_[slot(index)]; }

    constexpr T* data() noexcept { return items_.data(); }
    constexpr const T* data() const noexcept { return items_.data(); }
    constexpr void fill(const T& value) { items_.fill(value); }

    constexpr auto begin() noexcept { return items_.begin(); }
    constexpr auto end() noexcept { return items_.end(); }
    constexpr auto begin() const noexcept { return items_.begin(); }
    constexpr auto end() const noexcept { return items_.end(); }

    friend constexpr bool operator==(const CheckedArray&, const CheckedArray&) = default;

    // Throws RangeError unless First <= index <= Last.
    static constexpr std::size_t slot(int index)
    {
        if (index < First || index > Last) [[unlikely]] {
            throwOutside(index);
        }
        return static_cast<std::size_t>(index - First);
    }

private:
    std::array<T, count> items_{};

    // Out of line, so that the check the solver's inner loops make on every access
    // inlines as one comparison.
    [[noreturn, gnu::cold, gnu::noinline]] static void throwOutside(int index)
    {
        throw RangeError("index " + std::to_string(index) + " outside " + std::to_string(First) + ".." +
                         std::to_string(Last));
    }
};

// Converts value to To, throwing RangeError when To cannot hold it.
template <typename To, typename From>
constexpr To narrow(From value)
{
    if (!std::in_range<To>(value)) {
        throw RangeError("value " + std::to_string(value) + " does not fit its field");
    }
    return static_cast<To>(value);
}
