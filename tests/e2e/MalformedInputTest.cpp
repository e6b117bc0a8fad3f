// Input an adversarial player can make with small local files, each fed to the real binary under
// an address-space and a time limit: the game answers with a clear message and the exit code a
// script can test, and the stored coins stay as they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "tests/e2e/GameProcess.h"
#include "tests/support/Spawn.h"

namespace fs = std::filesystem;

namespace {

#if defined(__SANITIZE_ADDRESS__)
// GCC defines __SANITIZE_ADDRESS__ under ASan, while Clang answers through __has_feature. The
// second test has an #if of its own because a compiler without __has_feature could not parse its
// call, even behind a defined() on the same line.
constexpr bool AddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool AddressSanitizer = true;
#else
constexpr bool AddressSanitizer = false;
#endif
#else
// A compiler that knows neither way of asking counts as building without ASan, so RunLimited sets
// the address limit.
constexpr bool AddressSanitizer = false;
#endif

// Enough for the game many times over; a run that reads or spawns without bound hits it. The
// software GL driver reserves over 2 GB of addresses for its threads while the game's resident
// memory stays near 120 MB, so a run that draws needs more than 2 GB of address space.
constexpr rlim_t AddressSpace = rlim_t{3} << 30;
// The budget of one run of the binary, not of the whole test.
constexpr int Seconds = 120;
// The constructor of Inputs stores this balance and the test compares it after the run. A case
// that rewrites prefs.json and still expects its coins kept has to store the number again, or
// provide it in the backup.
constexpr int StoredCoins = 777;

// Runs the binary with `arguments`, its address space limited (ASan reserves far more than any
// limit, so there only the time limit holds); killed when it outlives the time limit. Its
// temporary folder is `temp`, so that a run killed before it could clean up leaves nothing behind.
GameRun RunLimited(const std::vector<std::string>& arguments, const fs::path& temp) {
  // Without a pipe no child is started, and the caller gets the run as it was default-constructed.
  GameRun run;
  int out[2];
  if (pipe(out) != 0) return run;
  const pid_t pid = fork();
  if (pid == 0) {
    // Both output streams go into one pipe, so a case can look for a fragment without knowing
    // which stream carried it.
    dup2(out[1], 1);
    dup2(out[1], 2);
    close(out[0]);
    close(out[1]);
    // Set after the fork, as is the limit below, so the test's own process keeps its environment
    // and its address space. Both survive execv.
    setenv("TMPDIR", temp.c_str(), 1);
    if (!AddressSanitizer) {
      // The soft and the hard limit are equal, which leaves the game no room to raise its own: 3
      // << 30 is 3221225472 bytes.
      const rlimit limit{AddressSpace, AddressSpace};
      setrlimit(RLIMIT_AS, &limit);
    }
    // The path comes first because it is both the program to run and the argv[0] it sees.
    std::vector<std::string> words = {CROWDSLIDE_BINARY};
    words.insert(words.end(), arguments.begin(), arguments.end());
    testing_support::ArgumentVector argv(std::move(words));
    execv(argv.Data()[0], argv.Data());
    // Reached only when execv failed. _exit skips the exit handlers and the stdio buffers
    // inherited from the test, which would otherwise run or be flushed twice. No case expects 127,
    // so a binary that cannot be started fails its case.
    _exit(127);
  }
  // The parent has to give up its write end: read reports the end of the output only when the last
  // one is closed, and the loop below would otherwise wait for the deadline after the game had
  // left.
  close(out[1]);
  // One fixed point in time for the whole run, so a game that keeps printing gains no extra time.
  // The steady clock does not jump when the system time is set.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(Seconds);
  bool killed = false;
  char buffer[4096];
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd p{out[0], POLLIN, 0};
    // The remaining time is tested before poll because a negative timeout would make poll wait
    // without limit. A result of 0 from poll means that the time ran out with nothing to read.
    if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) == 0) {
      kill(pid, SIGKILL);
      killed = true;
      break;
    }
    // 0 is the end of the output and a negative value an error; either ends the loop without
    // marking the run as killed.
    const ssize_t n = read(out[0], buffer, sizeof buffer);
    if (n <= 0) break;
    // Only the start and the end matter; a flood of lines must not fill the test's memory.
    if (run.output.size() < (1 << 20)) run.output.append(buffer, static_cast<size_t>(n));
  }
  close(out[0]);
  int status = 0;
  // Waiting comes after the pipe has been drained: a child blocked on a full pipe could not exit,
  // and both sides would hang. It also reaps a child that was killed above.
  waitpid(pid, &status, 0);
  // A death by signal is reported as a shell does it: SIGKILL (9) gives 137 and SIGSEGV (11) gives
  // 139. A crash therefore cannot pass for the 0, 1 or 2 that the cases expect.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  if (killed) run.output += "\n(killed after " + std::to_string(Seconds) + " s)";
  return run;
}

// A file that cannot be opened gives an empty text and no error. Coins turns that into no value,
// while the parse of scene.json in the constructor of Inputs throws on it.
std::string FileText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A copy of the game's assets with two levels in the list, and a data folder whose stored
// settings hold some coins.
class Inputs {
 public:
  Inputs() : assets(folder.Path() / "assets"), data(folder.Path() / "data") {
    fs::copy(CROWDSLIDE_SOURCE_ASSETS, assets, fs::copy_options::recursive);
    // The source assets are copied first and win: where both folders hold a file, skip_existing
    // keeps the one already there. Without that option the copy would fail on the duplicate.
    fs::copy(CROWDSLIDE_GENERATED_ASSETS, assets, fs::copy_options::recursive | fs::copy_options::skip_existing);
    nlohmann::json scene = nlohmann::json::parse(FileText(assets / "scene.json"));
    // With two levels in the list a case can break the second, at index 1, and still see the first
    // one played. It also keeps each level check short.
    for (auto& object : scene["objects"])
      if (object.contains("components"))
        for (auto& component : object["components"])
          if (component["type"] == "LevelManager") component["Levels"] = {component["Levels"][0], component["Levels"][1]};
    // The indent matters: dump(1) writes a space after each colon, and the font cases search for
    // "text": "TAP TO PLAY" with that space. A compact dump would make their Replace throw.
    Write("scene.json", scene.dump(1));
    // Needed before Store, since an output stream does not create missing folders.
    fs::create_directories(data);
    Store({{"CoinAmount", StoredCoins}});
  }

  // The path is relative to the copied assets, and missing parent folders are made on the way. The
  // stream is a temporary, so the text is flushed and the file closed before the game can start.
  void Write(const std::string& relative, const std::string& text) const {
    fs::create_directories((assets / relative).parent_path());
    std::ofstream(assets / relative, std::ios::binary | std::ios::trunc) << text;
  }
  // Replaces the first `from` in a file of the assets; a test error when it is not there.
  void Replace(const std::string& relative, const std::string& from, const std::string& to) const {
    std::string text = FileText(assets / relative);
    const size_t at = text.find(from);
    // An asset whose wording or spacing has changed stops the test here, instead of letting a case
    // run on input that was not altered. The exception leaves the test body, so the cases after it
    // do not run.
    if (at == std::string::npos) throw std::runtime_error(relative + " holds no " + from);
    Write(relative, text.replace(at, from.size(), to));
  }
  // The file is replaced, not merged: a key missing from `prefs` is gone from the store.
  void Store(const nlohmann::json& prefs, const std::string& name = "prefs.json") const {
    std::ofstream(data / name, std::ios::trunc) << prefs.dump();
  }
  // Gives no value when the file is missing, is not JSON, or holds a balance that is not an
  // integer, such as "lots". No value differs from StoredCoins, so the comparison in the test
  // fails and does not throw.
  std::optional<int> Coins() const {
    // The last argument turns parse errors into a discarded value, which is_object then rejects.
    const auto stored = nlohmann::json::parse(FileText(data / "prefs.json"), nullptr, false);
    // The order matters: operator[] on a constant object must not be asked for a key that is
    // absent, so contains has to come before it.
    if (!stored.is_object() || !stored.contains("CoinAmount") || !stored["CoinAmount"].is_number_integer())
      return std::nullopt;
    return stored["CoinAmount"].get<int>();
  }

  // Has to stay declared before the two paths, because members are initialised in this order and
  // both are built from it. Cases also use it for things that must lie outside the assets.
  PrivateFolder folder;
  const fs::path assets, data;
};

// Nested(2, "[", "1", "]") gives "[[1]]", and an empty `inner` gives "[[]]". Loops build the text,
// so the depth costs the test no stack.
std::string Nested(int depth, const std::string& open, const std::string& inner, const std::string& close) {
  std::string text;
  text.reserve(static_cast<size_t>(depth) * (open.size() + close.size()) + inner.size());
  for (int i = 0; i < depth; ++i) text += open;
  text += inner;
  for (int i = 0; i < depth; ++i) text += close;
  return text;
}

// Level_02 whose finish copies a template that holds two copies of the next, `depth` files deep.
void DoublingTemplates(const Inputs& in, int depth) {
  // The files are few and small but the objects double: copied in full, Double1 makes 3 objects,
  // Double2 makes 7, and a depth of 30 makes 2^31 - 1. Double16, with 131071, already passes the
  // limit of 100000 named in the expected message.
  in.Write("parts/Double0.json", R"({"name": "D"})");
  for (int i = 1; i <= depth; ++i) {
    const std::string below = "parts/Double" + std::to_string(i - 1) + ".json";
    in.Write("parts/Double" + std::to_string(i) + ".json", R"({"name": "D", "children": [{"template": ")" + below +
                                                              R"(", "name": "A"}, {"template": ")" + below +
                                                              R"(", "name": "B"}]})");
  }
  // The new child goes in front of the ones already in the list. Its trailing comma needs at least
  // one of those after it to stay valid JSON.
  in.Replace("levels/Level_02.json", R"("children": [)",
             R"("children": [{"template": "parts/Double)" + std::to_string(depth) + R"(.json"}, )");
}

// A WAV file of 16-bit mono samples whose data chunk holds `bytes` bytes.
std::string Wav(uint32_t bytes) {
  // Least significant byte first, as WAV asks, whatever the byte order of the host: 44100 is
  // 0xAC44 and becomes 44 AC 00 00.
  auto u32 = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
  auto u16 = [](uint16_t v) { return std::string{char(v), char(v >> 8)}; };
  // The RIFF size leaves out its own first 8 bytes, so a 44-byte header counts as 36. The byte
  // rate follows from the format: 22050 samples of 2 bytes are 44100. Wav(0) is a complete header
  // with no samples after it.
  return "RIFF" + u32(36 + bytes) + "WAVE" + "fmt " + u32(16) + u16(1) + u16(1) + u32(22050) + u32(44100) + u16(2) +
         u16(16) + "data" + u32(bytes) + std::string(bytes, '\0');
}

// One row of the table: `make` spoils a fresh Inputs, the binary runs with `arguments`, and the
// remaining fields say what must be seen afterwards.
struct Case {
  // Only the pointer is kept, so the names have to be string literals; the option names in the
  // loop at the end of Cases are too.
  const char* name;
  std::function<void(Inputs&)> make;
  std::vector<std::string> arguments;  // --assets and --data-dir of the copy follow
  // The value 2 also changes how the test runs the case: the folders are not added to the
  // arguments, and the output must be exactly one line.
  int exitCode;
  // Each fragment is searched for on its own, so their order is not checked. An empty list leaves
  // just the exit code and the coins to check.
  std::vector<std::string> output;  // fragments the output holds, messages first
  // False where the case itself spoils or replaces the balance, and where the bot plays on with a
  // store that works.
  bool coinsKept = true;            // prefs.json still holds the coins it was given
};

const std::vector<std::string> Check = {"--check-levels"};
const std::vector<std::string> Frames = {"--headless", "--frames", "60"};
const std::vector<std::string> Drawn = {"--headless", "--frames", "5", "--print-stats"};  // fonts load when drawn
// Expected beside the error of a broken second level, it shows that the first was still played to
// its end.
const std::string Won = R"("result":"win")";

std::vector<Case> Cases() {
  auto level2 = [](const std::string& from, const std::string& to) {
    // Both texts are captured by value, because the parameters of level2 are gone by the time the
    // test calls `make`.
    return [from, to](Inputs& in) { in.Replace("levels/Level_02.json", from, to); };
  };
  std::vector<Case> cases = {
      // One level that cannot be loaded leaves the other playable and fails the check.
      {"a level's name is a number", level2(R"("name": "Level_02")", R"("name": 12)"), Check, 1,
       {"assets/levels/Level_02.json: /name: expected a string, got 12", "/Levels/1: left out of the list", Won}},
      {"a number beyond a double", level2(R"("radius": 3.2)", R"("radius": 1e400)"), Check, 1,
       {"assets/levels/Level_02.json", "1e400", Won}},
      {"NaN in a level", level2(R"("radius": 3.2)", R"("radius": NaN)"), Check, 1,
       {"assets/levels/Level_02.json: malformed JSON", Won}},
      {"a FIFO in place of a level",
       [](Inputs& in) {
         // The file has to go first, as mkfifo does not replace one. Opening a FIFO for reading
         // normally blocks until a writer comes, and here none does, so a game that simply opened
         // it would sit there until the time limit.
         fs::remove(in.assets / "levels/Level_02.json");
         mkfifo((in.assets / "levels/Level_02.json").c_str(), 0600);
       },
       Check, 1, {"assets/levels/Level_02.json", Won}},
      {"a link to /dev/zero in place of a level",
       [](Inputs& in) {
         // /dev/zero has no end, so a reader that collects the whole file before parsing it would
         // run into the address limit.
         fs::remove(in.assets / "levels/Level_02.json");
         fs::create_symlink("/dev/zero", in.assets / "levels/Level_02.json");
       },
       Check, 1, {"levels/Level_02.json", Won}},
      {"the levels folder linked outside the assets",
       [](Inputs& in) {
         // The level files stay intact and only their place changes, so the refusal can come from
         // the link alone. Both levels lie behind it, which is why no win is expected.
         fs::rename(in.assets / "levels", in.folder.Path() / "levels");
         fs::create_directory_symlink(in.folder.Path() / "levels", in.assets / "levels");
       },
       Check, 1, {"leaves the assets folder"}},
      // Nesting without end.
      {"stored settings nested 100000 deep, with a good backup",
       [](Inputs& in) {
         // CoinAmount is itself the deep list and holds no usable number, so the coins the test
         // finds afterwards must have come from the backup.
         std::ofstream(in.data / "prefs.json") << "{\"CoinAmount\": " + Nested(100000, "[", "1", "]") + "}";
         in.Store({{"CoinAmount", StoredCoins}}, "prefs.json.bak");
       },
       Frames, 0, {"nested deeper than"}},
      {"a backup nested 100000 deep too",
       [](Inputs& in) {
         // Lists in one file and objects in the other, so both kinds of nesting meet the depth
         // limit. No balance is left to recover.
         std::ofstream(in.data / "prefs.json") << Nested(100000, "[", "", "]");
         std::ofstream(in.data / "prefs.json.bak") << Nested(100000, "{\"a\":", "1", "}");
       },
       Frames, 0, {"nested deeper than"}, false},
      {"template children nested 30000 deep",
       level2(R"("children": [)", R"("children": [)" + Nested(30000, R"({"name": "N", "children": [)", "", "]}") + ", "),
       Check, 1, {"assets/levels/Level_02.json", "nested deeper than", Won}},
      {"a field value nested 100000 deep", level2(R"("radius": 3.2)", R"("radius": )" + Nested(100000, "[", "", "]")),
       Check, 1, {"assets/levels/Level_02.json", "nested deeper than", Won}},
      // Fonts and sounds.
      {"a font outside the assets folder",
       [](Inputs& in) {
         // A font that is refused is named in the output but does not end the run: the exit code
         // stays 0, unlike that of a level check.
         in.Replace("scene.json", R"("text": "TAP TO PLAY")", R"("text": "TAP TO PLAY", "font": "../../../../etc/passwd")");
       },
       Drawn, 0, {"../../../../etc/passwd"}},
      {"a font that is /dev/zero",
       [](Inputs& in) {
         fs::create_directories(in.assets / "fonts");
         fs::create_symlink("/dev/zero", in.assets / "fonts/Zero.ttf");
         in.Replace("scene.json", R"("text": "TAP TO PLAY")", R"("text": "TAP TO PLAY", "font": "fonts/Zero.ttf")");
       },
       Drawn, 0, {"fonts/Zero.ttf"}},
      {"a font whose tables point outside the file",
       [](Inputs& in) {
         // One table said to start far past the end of a 44-byte file.
         std::string font = std::string("\x00\x01\x00\x00\x00\x01\x00\x10\x00\x00\x00\x00", 12) + "head" +
                            std::string("\x00\x00\x00\x00\x7f\x00\x00\x00\x00\x00\x10\x00", 12) +
                            std::string(16, '\0');
         // The pieces above are given explicit lengths because they contain zero bytes, at which a
         // plain literal would be cut: 12 + 4 + 12 + 16 makes the 44.
         in.Write("fonts/Broken.ttf", font);
         in.Replace("scene.json", R"("text": "TAP TO PLAY")", R"("text": "TAP TO PLAY", "font": "fonts/Broken.ttf")");
       },
       Drawn, 0, {"fonts/Broken.ttf"}},
      {"a sound whose data chunk is empty", [](Inputs& in) { in.Write("sounds/click.wav", Wav(0)); }, Frames, 0, {}},
      // Runaway memory and time.
      {"a portal multiplying by 1000000000",
       level2(R"("OperationType": "Multiply", "Value": 2})", R"("OperationType": "Multiply", "Value": 1000000000})"),
       Check, 1, {"assets/levels/Level_02.json", "/Value: 1000000000 is out of range", Won}},
      {"a portal adding 100000000",
       level2(R"("OperationType": "Add", "Value": 5})", R"("OperationType": "Add", "Value": 100000000})"), Check, 1,
       {"assets/levels/Level_02.json", "/Value: 100000000 is out of range", Won}},
      {"templates doubling 30 files deep", [](Inputs& in) { DoublingTemplates(in, 30); }, Check, 1,
       {"assets/levels/Level_02.json", "more than 100000 objects", Won}},
      {"200000 colliders on one object",
       level2(R"("children": [)", R"("children": [{"name": "Walls", "components": [)" +
                                     [] {
                                       std::string list;
                                       // The comma goes before every entry but the first, so the
                                       // list ends without one. The whole text comes to about 4.8
                                       // MB.
                                       for (int i = 0; i < 200000; ++i) list += std::string(i ? "," : "") + R"({"type": "BoxCollider"})";
                                       return list;
                                     }() +
                                     "]}, "),
       Check, 1, {"assets/levels/Level_02.json", "components on one object", Won}},
      {"a replay line of 1 GB",
       [](Inputs& in) {
         const fs::path replay = in.folder.Path() / "long.jsonl";
         std::ofstream(replay) << "{\"screen\":[540,960]}\n";
         // The added part reads as zero bytes with no newline among them, which makes it a single
         // line up to the end of the file.
         fs::resize_file(replay, std::uintmax_t{1} << 30);  // sparse: no disk is spent on it
       },
       {"--headless", "--frames", "5", "--replay", "REPLAY:long.jsonl"}, 1, {"long.jsonl:2: the line is longer than"}},
      {"600 drawn headless frames", [](Inputs&) {}, {"--headless", "--frames", "600", "--print-stats"}, 0, {}},
      // Wrong stored state.
      {"a stored level counter of -1", [](Inputs& in) { in.Store({{"CoinAmount", StoredCoins}, {"CurrentLevelCount", -1}}); },
       Frames, 0, {R"(stored "CurrentLevelCount" is -1, below 0; counted as 0)"}},
      {"a stored level counter of INT_MIN",
       [](Inputs& in) { in.Store({{"CoinAmount", StoredCoins}, {"CurrentLevelCount", -2147483647 - 1}}); }, Frames, 0,
       {R"(stored "CurrentLevelCount" is -2147483648, below 0; counted as 0)"}},
      {"a stored balance that is text", [](Inputs& in) { in.Store({{"CoinAmount", "lots"}}); }, Frames, 0,
       {R"(stored "CoinAmount" is not a whole number ("lots"); kept aside as "CoinAmount.corrupt")"}, false},
      {"a stored balance below 0", [](Inputs& in) { in.Store({{"CoinAmount", -1000}}); }, Frames, 0,
       {R"(stored "CoinAmount" is below 0 ("-1000"); kept aside as "CoinAmount.corrupt")"}, false},
      {"a folder in the way of the settings' temporary file",
       [](Inputs& in) {
         // It takes the place where the new settings would be written first. The run has to fail,
         // and prefs.json must still hold the old balance.
         fs::create_directory(in.data / "prefs.json.tmp");
         std::ofstream(in.data / "prefs.json.tmp/keep") << "a file, so that the folder cannot simply be removed";
       },
       {"--headless", "--autoplay"}, 1,
       {"the settings could not be stored"}},
      {"a broken settings file with a broken backup",
       [](Inputs& in) {
         // Each file is a bracket that is not closed, so neither parses. The game reports it and
         // still exits with 0.
         std::ofstream(in.data / "prefs.json") << "{";
         std::ofstream(in.data / "prefs.json.bak") << "[";
       },
       Frames, 0, {"stored settings unreadable"}, false},
      {"a backup that is a folder",
       [](Inputs& in) {
         // Compare the blocked temporary file above: there the settings are not stored and the run
         // fails, while a blocked backup is only reported.
         fs::create_directory(in.data / "prefs.json.bak");
       },
       {"--headless", "--autoplay"}, 0, {"prefs.json.bak"}, false},
      // Silent or unclear faults of level data.
      {"a track of one point",
       level2(R"("points": [[0, 0, 0], [0, 0, 30], [8, 3, 60], [0, 0, 95], [-5, -1, 120], [0, 0, 140]])",
              R"("points": [[0, 0, 0]])"),
       Check, 1, {"assets/levels/Level_02.json: /components/0/points", Won}},
      {"a track of one point repeated",
       level2(R"("points": [[0, 0, 0], [0, 0, 30], [8, 3, 60], [0, 0, 95], [-5, -1, 120], [0, 0, 140]])",
              R"("points": [[0, 0, 0], [0, 0, 0], [0, 0, 0]])"),
       Check, 1, {"assets/levels/Level_02.json: /components/0/points", Won}},
      {"a tube radius of 0", level2(R"("radius": 3.2)", R"("radius": 0)"), Check, 1,
       {"assets/levels/Level_02.json: /components/0/radius", Won}},
      {"a tube radius of 1e300", level2(R"("radius": 3.2)", R"("radius": 1e300)"), Check, 1,
       {"assets/levels/Level_02.json: /components/0/radius", "out of range", Won}},
      {"a portal dividing by 0",
       level2(R"("OperationType": "Divide", "Value": 2})", R"("OperationType": "Divide", "Value": 0})"), Check, 1,
       {"assets/levels/Level_02.json", "/Value: 0 is out of range", Won}},
      {"a portal dividing by -1",
       level2(R"("OperationType": "Divide", "Value": 2})", R"("OperationType": "Divide", "Value": -1})"), Check, 1,
       {"assets/levels/Level_02.json", "/Value: -1 is out of range", Won}},
      {"a stair of no steps",
       [](Inputs& in) {
         const std::string text = FileText(in.assets / "parts/Finish.json");
         // The list is cut out as it stands, from its key to the first closing bracket, so the
         // case does not depend on which steps the asset names. It relies on no step containing a
         // bracket.
         const size_t from = text.find(R"("_steps": [)"), to = text.find(']', from);
         in.Replace("parts/Finish.json", text.substr(from, to + 1 - from), R"("_steps": [])");
       },
       Check, 1, {"assets/parts/Finish.json", "_steps"}},
      {"a stair step naming no object",
       [](Inputs& in) { in.Replace("parts/Finish.json", R"("Pool/Stair/Step1")", R"("Pool/Stair/Nowhere")"); }, Check, 1,
       {"assets/parts/Finish.json", R"(no object at "Pool/Stair/Nowhere")"}},
  };
  // An empty value is never "not given".
  for (const char* option : {"--data-dir", "--assets", "--export-schema", "--scene", "--replay", "--record", "--screenshot"})
    cases.push_back({option, [](Inputs&) {}, {option, ""}, 2, {std::string(option) + " needs a value"}});
  return cases;
}

}  // namespace

TEST(MalformedInput, EveryCaseIsAClearMessageWithTheRightExitCodeAndTheCoinsKept) {
  // The checks in the loop are not fatal, so one failing case does not hide the ones after it; the
  // trace adds the name of the case to each failure.
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    // Built anew for each case, so nothing a case or a run has changed reaches the next.
    Inputs in;
    c.make(in);
    std::vector<std::string> arguments;
    // The folder's path is not known when the table is built, so a marker stands for it:
    // "REPLAY:long.jsonl" loses its first 7 characters and becomes long.jsonl inside the private
    // folder.
    for (const std::string& a : c.arguments)
      arguments.push_back(a.rfind("REPLAY:", 0) == 0 ? (in.folder.Path() / a.substr(7)).string() : a);
    // A case of wrong usage gives its option alone; a second --assets or --data-dir would blur
    // what the empty value does.
    if (c.exitCode != 2) arguments.insert(arguments.end(), {"--assets", in.assets.string(), "--data-dir", in.data.string()});
    const GameRun run = RunLimited(arguments, in.folder.Path());
    // Only shortens the text of a failure; the fragments are searched for in all of run.output.
    const std::string tail = run.output.size() > 3000 ? "..." + run.output.substr(run.output.size() - 3000) : run.output;
    EXPECT_EQ(run.exitCode, c.exitCode) << tail;
    for (const std::string& fragment : c.output) EXPECT_NE(run.output.find(fragment), std::string::npos) << fragment << "\n" << tail;
    if (c.exitCode == 2) {
      EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
    }
    if (c.coinsKept) {
      EXPECT_EQ(in.Coins(), StoredCoins) << FileText(in.data / "prefs.json");
    }
  }
}
