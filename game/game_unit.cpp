// The game module's state and its start-up values.
#include "game_unit.h"

#include "coach.h"

namespace game {

TMode mode = mdEntry;
std::uint8_t lastmove = 0;

void startUp()
{
    mode = mdEntry;
    lastmove = 0;
    resetCoach();
}

}  // namespace game
