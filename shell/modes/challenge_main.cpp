/*
 * Draws the stages of a challenge run, tracks the run in static fields and keeps the best result
 * in Prefs. DrawAndStartRun chains Pool, DrawFrom and StartRun, after which StageAt turns a step
 * number into a stage. Starting or resetting a run leaves the stored record alone; only
 * SettleRecord writes it.
 */
#include "shell/modes/challenge_main.h"

#include <algorithm>

#include "core/user_data.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/services.h"
#include "shell/base/time_text.h"

namespace shell {

int ChallengeMain::Level = 0;
int ChallengeMain::Timedata = 0;
int ChallengeMain::Rongtime = 0;
std::vector<int> ChallengeMain::ChallengeCollections;

// Steps count from 1, so step 1 reads element 0. Level 0, the state before a run, is refused like
// any other step outside the list.
int ChallengeMain::StageAt(int level) {
    if (level < 1 || level > static_cast<int>(ChallengeCollections.size())) {
        engine::log::Warn("challenge run has no step {} ({} stages drawn)", level,
                          ChallengeCollections.size());
        return 0;
    }
    return ChallengeCollections[level - 1];
}

// All four excluded stages lie below both pool tops, so 137 leaves 133 stages and 147 leaves 143,
// well above the 30 a run needs.
std::vector<int> ChallengeMain::Pool(int top) {
    std::vector<int> pool;
    for (int stage = 1; stage <= top; ++stage)
        if (std::find(kNeverDrawn.begin(), kNeverDrawn.end(), stage) == kNeverDrawn.end())
            pool.push_back(stage);
    return pool;
}

void ChallengeMain::DrawFrom(std::vector<int>& pool, Draw& out) {
    out.fill(0);
    if (static_cast<int>(pool.size()) < kRunLength)
        engine::log::Error("challenge draw: only {} stages to draw {} from", pool.size(),
                           kRunLength);
    engine::Random& random = engine::Engine::Get().services().random();
    for (int k = 0; k < kRunLength && !pool.empty(); ++k) {
        // Range must exclude its upper bound here, since `at` indexes the pool. Erasing the pick
        // is what keeps a stage from being drawn twice.
        int at = random.Range(0, static_cast<int>(pool.size()));
        out[k] = pool[at];
        pool.erase(pool.begin() + at);
    }
}

void ChallengeMain::StartRun(const Draw& drawn) {
    Rongtime = 0;
    Timedata = 0;
    Level = 1;
    ChallengeCollections.assign(drawn.begin(), drawn.end());
    core::UserData& user = core::UserData::Instance();
    // Element 0 always exists, because a Draw has a fixed length of 30.
    user.levelIndex = ChallengeCollections[0];
    user.SaveData();
}

void ChallengeMain::DrawAndStartRun(int poolTop, std::vector<int>& pool, Draw& drawn) {
    pool = Pool(poolTop);
    DrawFrom(pool, drawn);
    StartRun(drawn);
}

std::optional<ChallengeMain::Record> ChallengeMain::BestRecord() {
    const engine::Prefs& prefs = engine::Engine::Get().prefs();
    // The key's presence decides, not its value, so a stored time of 0 still counts as a record.
    if (!prefs.HasKey(kBestTimeKey)) return std::nullopt;
    return Record{prefs.GetInt(kBestTimeKey), prefs.GetInt(kBestWrongKey)};
}

// With 90 stored, a run of 95 returns 90 and writes nothing, while 90 or 80 replaces both the time
// and the wrong tries.
int ChallengeMain::SettleRecord(int seconds, int wrongTries) {
    engine::Prefs& prefs = engine::Engine::Get().prefs();
    if (prefs.HasKey(kBestTimeKey)) {
        int best = prefs.GetInt(kBestTimeKey);
        if (best < seconds) return best;
    }
    prefs.SetInt(kBestTimeKey, seconds);
    prefs.SetInt(kBestWrongKey, wrongTries);
    prefs.RequestSave();
    return seconds;
}

void ChallengeMain::Reset() {
    Level = 0;
    Timedata = 0;
    Rongtime = 0;
    ChallengeCollections.clear();
}

std::string BestTimeLine(int seconds) {
    return "最佳时间：" + TimeText(seconds);
}

std::string WrongTriesLine(int wrongTries) {
    return "错误次数：" + std::to_string(wrongTries);
}

}  // namespace shell
