#pragma once
// The line on a knockout round's result card that says why the result stands: in a
// knockout only the last rider over the line is out. "%R" is the round, "%N" the round
// after it, "%P" the player's place (an ordinal in English), "%T" the riders in the round
// and "%K" the riders who go through.
#include "state/words.h"

namespace kr::roundlines {

using Words = kr::Words;

// The position line above a card already gives the place; a line wider than the card
// breaks after its colon rather than wherever the words run out.
inline constexpr Words kThrough{"Top %K of %T go through to round %N", "前 %K 名(共 %T 名)晋级第 %N 轮"};
inline constexpr Words kLastOut{"Only the last rider is out:\nyou finished %P of %T",
                                "只有最后一名被淘汰:\n你是第 %P 名(共 %T 名)"};
inline constexpr Words kCrashedOut{"Down before the line:\nfinish ahead of the last rider to go on",
                                   "你在终点前倒下了:\n冲线时不是最后一名即可晋级"};
inline constexpr Words kChampion{"All %R rounds won:\nyou finished %P of %T in the final",
                                 "%R 轮全胜:\n决赛中你是第 %P 名(共 %T 名)"};

}  // namespace kr::roundlines
