#pragma once

#include <string>

// The lines that rate the riddle quiz's best run, shared by its entry screen in the menu and
// the result page of the quiz scene.
namespace shell::guess_ratings {

// Speed, by the best run's seconds. Runs of 80 seconds or less all count as the fastest band.
std::string Speed(int seconds);
// Correctness, by the best run's right answers out of ten.
std::string Correctness(int right);
// The day's fortune, by the same bands as correctness; the entry screen and the result page
// end their last two lines differently.
std::string EntryFortune(int right);
std::string ResultFortune(int right);
// The runs left today, shown right after the entry screen's fortune.
std::string RunsLeftToday(bool finishedToday);

// "最佳测试时长：" and the like followed by the seconds as the clocks show them.
std::string Duration(const std::string& label, int seconds);
// The right answers out of ten ("8/10") and the score they make ("80").
std::string OutOfTen(int right);
std::string Score(int right);

}  // namespace shell::guess_ratings
