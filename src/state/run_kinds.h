#pragma once
// The kind of endless run the garage hands to the scene under the store's "levels".
namespace kr::runkind {

inline constexpr int kEndless = 0;  // an endless run, or an objective run in "knockout" / "heavybikeGameNew"
inline constexpr int kTime = 1;     // a time run: the clock, checkpoints and the time gate

}  // namespace kr::runkind
