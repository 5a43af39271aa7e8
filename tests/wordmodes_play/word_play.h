#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/pattern_number.h"
#include "game_harness.h"

namespace wordmodes {
class GameGuessChosse;
class IdionMain;
}  // namespace wordmodes

// The game at the menu, with a word mode one step away: its entry screen as the chooser shows
// it, or its play scene entered straight.
class WordPlay : public ::testing::Test {
protected:
    void SetUp() override { Boot({}); }

    // A fresh game (a new process on a new preference file), at the menu.
    void Boot(harness::Options options);
    // The player closes the game and opens it again at that time (the clock is fixed there):
    // a new process on the same preference file, at the menu.
    void RestartOn(int year, int month, int day, int hour = 12, int minute = 0);
    // Fixes the local clock.
    static void SetClock(int year, int month, int day, int hour = 12, int minute = 0);

    // The mode's entry screen over the menu, as the chooser opens it.
    void OpenEntry(core::PatternNumber mode);
    // "GamePlay" in the mode, loaded alone as the entry screen's start does, until the word
    // scene is in.
    bool EnterPlay(core::PatternNumber mode);
    bool AtMenu();

    // ---- the riddle quiz
    wordmodes::GameGuessChosse* Questions();
    // Waits until question `level` is up.
    bool UntilQuestion(int level);
    // The choice ("Choice1".."Choice3") that reads the right answer, or one that does not.
    std::string RightChoice();
    std::string WrongChoice();
    // Answers the question shown and waits until the next one is up (or the menu, after the
    // tenth).
    void Answer(bool right);
    // A whole run from question 1, each answer right or wrong as `rights` says in turn.
    void PlayRun(const std::vector<bool>& rights);

    // ---- the idiom board
    wordmodes::IdionMain* Board();
    bool UntilBoard();
    // Taps the first tile that shows each character of `word` in turn; false when a character
    // is on no tile.
    bool TapWord(const std::string& word);
    std::vector<std::string> TileTexts();
    std::vector<std::string> SlotTexts();

    std::unique_ptr<harness::Game> game;
};
