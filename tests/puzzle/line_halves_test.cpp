// Line completion by halves against the pass over the table it stands in for: the
// same answer for every line state of the smaller sizes, and for every pattern of
// filled cells of the two largest under a few lines' digits.
#include <gtest/gtest.h>

#include <string>

#include "puzzle/line_halves.h"
#include "puzzle/valid_lines.h"

namespace {

using namespace binp_unit;

void expectLikeThePass(int size, std::uint16_t value, std::uint16_t known)
{
    const std::uint16_t fullmask = narrow<std::uint16_t>((1u << size) - 1);
    const TLineCompletion pass = deduceLine(value, known, fullmask, validLinesOfSize(size));
    ASSERT_EQ(completeByHalves(lineHalvesOfSize(size), value, known), pass)
        << "N = " << size << ", known " << known << ", value " << value;
}

TEST(LineHalves, AnswerAsThePassForEveryLineStateUpToTen)
{
    for (const int size : {4, 6, 8, 10}) {
        for (unsigned known = 0; known < 1u << size; ++known) {
            // Every value inside known, down to 0.
            for (unsigned value = known;; value = (value - 1) & known) {
                expectLikeThePass(size, narrow<std::uint16_t>(value), narrow<std::uint16_t>(known));
                if (value == 0) {
                    break;
                }
            }
        }
    }
}

TEST(LineHalves, AnswerAsThePassForEveryFilledPatternOfTwelveAndFourteen)
{
    // A valid line's digits (its filled cells always agree), their complement, and two
    // words that break the rules somewhere, so that many patterns agree with no line.
    for (const int size : {12, 14}) {
        const std::uint16_t fullmask = narrow<std::uint16_t>((1u << size) - 1);
        const std::uint16_t valid = validLinesOfSize(size)[7];
        for (const std::uint16_t digits :
             {valid, narrow<std::uint16_t>(valid ^ fullmask), narrow<std::uint16_t>(0b0111000111000111 & fullmask),
              fullmask}) {
            for (unsigned known = 0; known <= fullmask; ++known) {
                expectLikeThePass(size, narrow<std::uint16_t>(digits & known), narrow<std::uint16_t>(known));
            }
        }
    }
}

TEST(LineHalves, RefusesASizeThatIsNoBoardSize)
{
    EXPECT_THROW(lineHalvesOfSize(5), RangeError);
    EXPECT_THROW(lineHalvesOfSize(16), RangeError);
}

}  // namespace
