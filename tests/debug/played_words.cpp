// Seeded random games on the rules alone, played by the tests' random player, who gives up when
// none of his tries is legal.
#include "tests/debug/played_words.h"

#include "engine/ugameboard.h"
#include "engine/uplayeruser.h"
#include "tests/support/urandomplayer.h"
#include "tests/support/urulesmoves.h"

std::set<int32_t> WordsOfPlay(int32_t gamesPerMode, uint32_t seed) {
  std::set<int32_t> words;
  for (const uint8_t mode : {gmTwoPlayers, gmFourPlayers})
    for (int32_t game = 0; game < gamesPerMode; ++game) {
      TRandomPlayer random(seed + static_cast<uint32_t>(game));
      TMorvaneBoard board(seed + static_cast<uint32_t>(game));
      board.InitBoard(mode);
      TPlayerList players;
      players.SetupPlayers(mode);
      words.insert(std::begin(board.FCells), std::end(board.FCells));
      for (TPlayUser *player = players.NextPlayer(); player; player = players.NextPlayer()) {
        TRulesMoves moves(board.Cells, *player);
        if (!random.PlayTurn(moves)) {
          players.GiveUp(player);
          continue;
        }
        words.insert(std::begin(board.FCells), std::end(board.FCells));
      }
    }
  return words;
}
