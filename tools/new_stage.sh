#!/usr/bin/env bash
# Writes the skeleton of stage N: its header and source under stages/<group>/, its placeholder
# list under assets/sprites/ and its playthrough test under tests/stages/. Never overwrites.
#   tools/new_stage.sh 42
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
n=${1:?usage: tools/new_stage.sh STAGE_NUMBER}
if ! [[ $n =~ ^[0-9]+$ ]] || ((n < 1 || n > 147)); then
  echo "stage number must be 1..147" >&2
  exit 2
fi
n=$((10#$n))
nnn=$(printf '%03d' "$n")
if ((n <= 50)); then group=001-050; elif ((n <= 100)); then group=051-100; else group=101-147; fi
header=$root/stages/$group/stage_$nnn.h
source=$root/stages/$group/stage_$nnn.cpp
sprites=$root/assets/sprites/stage_$nnn.list
test=$root/tests/stages/stage_${nnn}_test.cpp
for f in "$header" "$source" "$sprites" "$test"; do
  if [ -e "$f" ]; then echo "$f exists; nothing written" >&2; exit 1; fi
done
mkdir -p "$root/stages/$group" "$root/assets/sprites"

cat >"$header" <<EOT
#pragma once

#include "stages/common/stage.h"

namespace stages {

// Stage $n: TODO one line on its trick.
class Stage$n : public Stage<Stage$n> {
public:
    engine::Ref<engine::Object> yes;   // the tick
    engine::Ref<engine::Object> rong;  // the cross

    static constexpr Verdicts<Stage$n> kVerdicts{.tick = &Stage$n::yes, .cross = &Stage$n::rong};

    void Right();
    void Wrong();
};

}  // namespace stages
EOT

cat >"$source" <<EOT
#include "stages/$group/stage_$nnn.h"

namespace stages {

void Stage$n::Right() {
    PassVerdict();
}

void Stage$n::Wrong() {
    WrongVerdict();
}

namespace {

void BuildStage$n(engine::Scene&) {
    StageFrame frame = BuildStageFrame();
    engine::Object* ui = kit::AddCanvas("Stage${n}Canvas", kit::kOrderStageUI);
    kit::AddText(ui, "Question", "TODO", {0, 430}, kit::kHeadingSize);
    auto* stage = frame.Add<Stage$n>();
    kit::AddButton(ui, "Right", "TODO", {-170, -300})->onClick.AddListener(stage, &Stage$n::Right);
    kit::AddButton(ui, "Wrong", "TODO", {170, -300})->onClick.AddListener(stage, &Stage$n::Wrong);
}

}  // namespace

QT_REGISTER_STAGE($n, BuildStage$n);

}  // namespace stages
EOT

cat >"$sprites" <<EOT
# Stage $n's placeholders: path<TAB>#RRGGBB<TAB>label<TAB>WIDTHxHEIGHT<TAB>rounded|circle|rect
EOT

cat >"$test" <<EOT
#include "shell/modes/challenge_main.h"
#include "stage_play.h"

using shell::ChallengeMain;

namespace {

class Stage${n}Play : public StagePlay {};

}  // namespace

TEST_F(Stage${n}Play, TheTrickPasses) {
    Enter($n);
    ASSERT_TRUE(game->driver().Tap("Right"));
    EXPECT_TRUE(game->IsActive("yes"));
    EXPECT_TRUE(UntilPassDialog(1.2));
}

TEST_F(Stage${n}Play, AWrongTryShowsTheCrossAndCountsInTheChallenge) {
    Enter($n, core::PatternNumber::Challenge);
    ASSERT_TRUE(game->driver().Tap("Wrong"));
    EXPECT_TRUE(game->IsActive("rong"));
    game->Seconds(0.85);
    EXPECT_FALSE(game->IsActive("rong"));
    EXPECT_EQ(ChallengeMain::Rongtime, 1);
}
EOT
echo "wrote stage $n: ${header#$root/} ${source#$root/} ${sprites#$root/} ${test#$root/}"
