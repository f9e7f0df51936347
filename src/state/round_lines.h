#pragma once
// The line on a knockout round's result card that says why the result stands: in a
// knockout only the last rider over the line is out. "%R" is the round, "%N" the round
// after it, "%P" the player's place (an ordinal in English), "%T" the riders in the round
// and "%K" the riders who go through.
namespace kr::roundlines {

struct Words {
    const char* english;
    const char* chinese;
};

inline constexpr Words kThrough{"Top %K of %T go through to round %N: you finished %P",
                                "前 %K 名(共 %T 名)晋级第 %N 轮:你是第 %P 名"};
inline constexpr Words kLastOut{"Only the last rider is out: you finished %P of %T",
                                "只有最后一名被淘汰:你是第 %P 名(共 %T 名)"};
inline constexpr Words kCrashedOut{"You went down before the line: finish ahead of the last rider to go through",
                                   "你在终点前倒下了:冲线时不是最后一名即可晋级"};
inline constexpr Words kChampion{"All %R rounds won: you finished %P of %T in the final",
                                 "%R 轮全胜:决赛中你是第 %P 名(共 %T 名)"};

}  // namespace kr::roundlines
