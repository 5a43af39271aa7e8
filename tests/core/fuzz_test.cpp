// Random bytes and random JSON fed to everything that reads outside input: the preference
// store, the data-table decoder and the host-message handler. Seeded, so every run feeds the
// same inputs; each input must leave the game running and, unless it was sound, a log line.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "core/sdk.h"
#include "core/table_codec.h"
#include "core/table_manager.h"
#include "core/user_data.h"
#include "core_fixture.h"
#include "engine/log.h"
#include "engine/recording_host.h"
#include "engine/resources.h"

using engine::log::Capture;
using engine::log::Level;
using nlohmann::json;

namespace {

// Random inputs, biased towards the names and values the readers look for, so that many of
// them get deep into the reading before something is wrong.
class Inputs {
public:
    // The engine yields the same sequence for a given seed on every platform, but the standard
    // leaves the distribution's mapping to the library, so a failing round is sure to repeat only
    // with the same standard library.
    explicit Inputs(uint32_t seed) : rng_(seed) {}

    // Gives 0 to n - 1. n must be at least 1, since the distribution does not allow an upper bound
    // below its lower one; callers with a size that can be zero add one or check first.
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    bool OneIn(int n) { return Below(n) == 0; }

    // Below(maxLength + 1) includes both ends, so the empty string is among the inputs. The bytes
    // cover 0 to 255, and the result is therefore often not valid UTF-8.
    std::string Bytes(int maxLength) {
        std::string out(static_cast<size_t>(Below(maxLength + 1)), '\0');
        for (char& c : out) c = static_cast<char>(Below(256));
        return out;
    }

    std::string Text() {
        // Besides the known names, the list holds pieces that do harm once embedded: a lone 0xFF
        // byte, a backslash, and the comma and line break that split a table row when TableText
        // uses them as a field.
        static const char* const pieces[] = {"type",         "code",   "return_str", "REWARD_VIDEO",
                                             "INTERSTITIAL", "200",    "1",          "version",
                                             "int",          "string", "关卡",       "",
                                             "\xFF",         "\\",     ",",          "\r\n"};
        if (OneIn(4)) return Bytes(6);
        return pieces[Below(std::size(pieces))];
    }

    json Value(int depth) {
        // At depth 0 only cases 0 to 5 can be drawn, which are the scalars, so the recursion ends.
        // Above that, 6 is an array and both 7 and 8 are objects.
        switch (Below(depth > 0 ? 9 : 6)) {
            case 0:
                return nullptr;
            case 1:
                return OneIn(2);
            case 2: {
                // The values step just over the limits of a 32-bit int on both sides: 2147483648
                // is one above the largest and -2147483649 one below the smallest. A reader that
                // narrows without checking would take them for other numbers.
                static const long long edges[] = {
                    0, 1, 200, -1, 2147483647, 2147483648LL, -2147483649LL, 9223372036854775807LL};
                return edges[Below(std::size(edges))];
            }
            case 3:
                // These lie above the largest signed 64-bit integer, so the JSON library can hold
                // them only as unsigned numbers.
                return std::numeric_limits<unsigned long long>::max() - Below(3);
            case 4:
                // Gives 200.0, 200.5 or 201.0. The first equals the success code in value but is a
                // floating-point number in JSON, which the handler must not accept.
                return 200.0 + Below(3) * 0.5;
            case 5:
                return Text();
            case 6: {
                json array = json::array();
                for (int i = Below(4); i > 0; --i) array.push_back(Value(depth - 1));
                return array;
            }
            default: {
                json object = json::object();
                // The right side of an assignment is evaluated first, so the value is drawn before
                // its key. A repeated key overwrites the earlier entry, and the object can end up
                // smaller than the count drawn.
                for (int i = Below(5); i > 0; --i) object[Text()] = Value(depth - 1);
                return object;
            }
        }
    }

    // JSON text; now and then cut, with a byte changed, or not JSON at all.
    std::string JsonText(const json& doc) {
        // Strings from Text may be invalid UTF-8, on which dump throws by default. The replace
        // handler writes U+FFFD for the bad bytes instead.
        std::string text = doc.dump(-1, ' ', false, json::error_handler_t::replace);
        switch (Below(6)) {
            case 0:
                return text.substr(0,
                                   static_cast<size_t>(Below(static_cast<int>(text.size()) + 1)));
            case 1: {
                // Below(0) is not allowed, so an empty text must leave before an index is drawn.
                if (text.empty()) return text;
                char& c = text[static_cast<size_t>(Below(static_cast<int>(text.size())))];
                // Flipping one bit always changes the byte, yet the text can remain valid JSON:
                // the digit 1 (0x31) with bit 1 flipped is 3 (0x33).
                c = static_cast<char>(c ^ (1 << Below(8)));
                return text;
            }
            case 2:
                return Bytes(64);
            // Draws 3 to 5 land here, so half of the documents go out intact.
            default:
                return text;
        }
    }

    // A store document: the right sections, their values of any type.
    json StoreDoc() {
        json doc = json::object();
        if (!OneIn(8)) doc["version"] = OneIn(6) ? Value(1) : json(1);
        for (std::string_view section : {"int", "string"}) {
            if (OneIn(3)) continue;
            json values = json::object();
            for (int i = Below(4); i > 0; --i)
                values[Text()] =
                    OneIn(3) ? Value(2) : (section == "int" ? json(Below(100)) : json(Text()));
            // One time in eight the whole section is replaced, so that a reader also meets an
            // array or a number where it expects an object.
            doc[std::string(section)] = OneIn(8) ? Value(2) : values;
        }
        // Text can return "version", "int" or "string", so this extra entry may also replace one
        // of the sections built above.
        if (OneIn(8)) doc[Text()] = Value(2);
        return doc;
    }

    // A field is present with its sound value about five times in nine (5/6 * 2/3). With three
    // fields and the last line's 9 in 10, roughly 15 documents in 100 remain a full reward, enough
    // to exercise both outcomes.
    json HostDoc() {
        json doc = json::object();
        if (!OneIn(6))
            doc["type"] = OneIn(3) ? Value(1) : json(OneIn(2) ? "REWARD_VIDEO" : "INTERSTITIAL");
        if (!OneIn(6)) doc["code"] = OneIn(3) ? Value(1) : json(200);
        if (!OneIn(6)) doc["return_str"] = OneIn(3) ? Value(1) : json("1");
        if (OneIn(4)) doc[Text()] = Value(2);
        return OneIn(10) ? Value(3) : doc;
    }

    // A decoded data table: three header lines, then rows of random Ids and fields.
    std::string TableText() {
        std::string out = "Id,Name\r\nint,string\r\n编号,名称\r\n";
        static const char* const ids[] = {"1", "2", "147", "0", "-3", "x", "", "99999999999", "+5"};
        for (int row = Below(40); row > 0; --row) {
            // Below(160) goes past the last stage, 147, and repeats Ids within a table. The fixed
            // list adds zero, a negative, an empty Id, a non-number and one too large for an int.
            out += OneIn(3) ? std::to_string(Below(160)) : ids[Below(std::size(ids))];
            for (int field = Below(5); field > 0; --field) out += "," + Text();
            out += OneIn(6) ? "\n" : "\r\n";
        }
        return out;
    }

private:
    // Shared by all the generators: one more draw anywhere changes every later input of the same
    // test.
    std::mt19937 rng_;
};

std::vector<std::filesystem::path> DamagedCopies(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> out;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().filename().string().starts_with("prefs.json.damaged-"))
            out.push_back(entry.path());
    return out;
}

class Fuzz : public CoreTest {};
class Runner : public engine::Component {};

}  // namespace

// Open has two permitted outcomes, checked together: it succeeds with no error and the file stays
// in place, or it fails with exactly one error and the file is moved to a damaged copy.
TEST_F(Fuzz, TheStoreKeepsAsideWhatItCannotReadAndStartsEveryTime) {
    Inputs in(17);
    const auto file = dir() / "prefs.json";
    for (int round = 0; round < 400; ++round) {
        std::string text = in.OneIn(4) ? in.Bytes(200) : in.JsonText(in.StoreDoc());
        // The temporary stream is destroyed at the end of the statement, which flushes and closes
        // the file before Open reads it.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
        Capture capture;
        engine::Prefs prefs;
        bool opened = prefs.Open(file.string());
        ASSERT_EQ(capture.Count(Level::Error), opened ? 0 : 1) << "round " << round << ": " << text;
        ASSERT_EQ(std::filesystem::exists(file), opened) << "round " << round;
        if (!opened) {  // the file is kept aside byte for byte
            std::vector<std::filesystem::path> aside = DamagedCopies(dir());
            ASSERT_EQ(aside.size(), 1u) << "round " << round;
            std::ifstream kept(aside[0], std::ios::binary);
            ASSERT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), text);
            // The copy must go before the next round, which again expects to find exactly one.
            std::filesystem::remove(aside[0]);
        }
        // Runs in 16 of the 400 rounds, whether or not Open succeeded. The text may be invalid
        // UTF-8, and Save must still return true.
        if (round % 25 == 0) {  // the store goes on working (a save costs a sync to disk)
            prefs.SetString("name", in.Text());
            ASSERT_TRUE(prefs.Save()) << "round " << round;
        }
    }
}

TEST_F(Fuzz, TheTableDecoderReadsWhatItCanAndSaysWhatIsWrong) {
    Inputs in(23);
    std::filesystem::create_directories(dir() / "DataTable");
    for (int round = 0; round < 200; ++round) {
        // Both kinds are inverted before writing, so the decoder gets back the very bytes drawn
        // here: pure noise one time in three, otherwise a table with its headers.
        std::vector<uint8_t> bytes = in.OneIn(3) ? core::table_codec::InvertedBytes(in.Bytes(300))
                                                 : core::table_codec::InvertedBytes(in.TableText());
        std::ofstream(dir() / "DataTable" / "LevelTable.bytes", std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        Restart();  // a new process: nothing of the last round's table is cached
        eng().resources().SetRoot(dir());
        auto* runner = engine::Object::Create("runner")->AddComponent<Runner>();
        Capture capture;
        runner->StartCoroutine(core::TableManager::Instance().LoadDataAsync(runner));
        Frames(3);
        core::TableManager& tables = core::TableManager::Instance();
        ASSERT_TRUE(tables.IsLoaded()) << "round " << round;
        // A line is due in every round, even for well-formed rows: TableText draws at most 39
        // rows, far fewer than the 147 stages a level table should cover.
        ASSERT_TRUE(capture.Contains("data table \"LevelTable\"")) << "round " << round;
        // Looking a row up by its own Id must lead back to the same object. If a repeated Id left
        // two rows in the list, GetRow could return only one of them and the other would fail
        // here.
        for (const core::LevelRow* row : tables.LevelTable()->GetRows())
            ASSERT_EQ(tables.LevelTable()->GetRow(row->Id), row) << "round " << round;
    }
}

TEST_F(Fuzz, TheHostMessageHandlerEarnsAKeyOnlyForARewardAndLogsTheRest) {
    Inputs in(31);
    auto recording = std::make_unique<engine::RecordingHost>();
    // The plain pointer is taken before the move, because Attach receives the ownership and
    // `recording` is null afterwards.
    engine::RecordingHost* host = recording.get();
    eng().host().Attach(std::move(recording));
    engine::Object::Create("SDK")->AddComponent<core::SDK>();
    Frames(1);
    core::UserData& user = core::UserData::Instance();
    for (int round = 0; round < 600; ++round) {
        std::string message = in.OneIn(5) ? in.Bytes(80) : in.JsonText(in.HostDoc());
        std::string object = in.OneIn(10) ? in.Text() : "SDK";
        std::string method = in.OneIn(10) ? in.Text() : "AndroidSdkResult";
        int keys = user.keyNumber;
        Capture capture;
        host->Send(object, method, message);
        Frames(1);
        // The count rises by at most one a round, so 600 rounds cannot bring it near the int
        // limit, where an earned key would no longer show as an increase.
        bool earned = user.keyNumber == keys + 1;
        ASSERT_TRUE(earned || user.keyNumber == keys) << "round " << round << ": " << message;
        // Comparing two bools for inequality is an exclusive or: a round either earns a key in
        // silence or earns none and logs something. A message to a wrong object or method falls
        // under the same rule.
        ASSERT_NE(earned, !capture.entries().empty()) << "round " << round << ": " << message;
    }
}
