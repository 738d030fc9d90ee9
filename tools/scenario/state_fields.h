// Game-state fields by the names the game's rules use, so scenarios can set
// up a fixture (`set gameMoney 999`) and check a value no screen shows
// (`expect value betMoney 0`).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace rinkside {
struct GameState;
}

namespace rinkside::scenario {

using FieldRef = std::variant<double *, std::string *, std::int32_t *>;
using StateFields = std::map<std::string, FieldRef>;

StateFields stateFields(GameState &state);

} // namespace rinkside::scenario
