/*
 * Turns the command line into an Options value by means of one table, from which the help text is
 * written as well. Each argument is split into name and value, looked up in the table, checked for
 * a missing or unwanted value, and then handed to the entry's function, which stores it. Any
 * mistake leaves as a UsageError, so a caller gets either complete options or a message. Conflicts
 * between options are checked after the loop, when their order no longer matters.
 */
#include "app/Options.h"

#include <charconv>
#include <functional>
#include <sstream>

namespace app {
namespace {

// One option: how it is matched, how it is shown in the help and what it does. A new entry in the
// table is enough for both parsing and help.
struct Spec {
  const char* name;
  const char* value;  // null for a flag
  const char* help;
  // Flags receive an empty string. The function may throw UsageError when the value does not suit
  // it.
  std::function<void(Options&, const std::string&)> apply;
};

// Accepts a number only if it is the whole text and within min..max, both included. The option's
// name is used just for the message.
long long ParseInteger(const std::string& option, const std::string& text, long long min, long long max) {
  long long v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // from_chars stops at the first character it cannot use, so "12x" is caught by the end check.
  // Empty text, a leading space or plus sign, and numbers too big for 64 bits are caught through
  // ec.
  if (ec != std::errc() || end != text.data() + text.size() || v < min || v > max)
    throw UsageError{option + " expects a whole number from " + std::to_string(min) + " to " + std::to_string(max) +
                     ", got \"" + text + "\""};
  return v;
}

const std::vector<Spec>& Specs() {
  // Built on the first call and kept for the rest of the program, so pointers to its entries stay
  // valid. The upper limits passed to ParseInteger fit the fields, so the casts lose nothing. The
  // order here is the order in the help.
  static const std::vector<Spec> specs = {
      {"--help", nullptr, "show this help and exit", [](Options& o, auto&) { o.help = true; }},
      {"--version", nullptr, "print the version and exit", [](Options& o, auto&) { o.version = true; }},
      {"--assets", "DIR", "assets folder (default: the source tree's or the installed one)",
       [](Options& o, auto& v) { o.assets = v; }},
      {"--data-dir", "DIR", "folder for stored settings and logs (default: the user's data folder)",
       [](Options& o, auto& v) { o.dataDir = v; }},
      {"--scene", "FILE", "scene file inside the assets folder (default: scene.json)",
       [](Options& o, auto& v) { o.scene = v; }},
      {"--headless", nullptr, "no window and no sound device; fixed 1/60 s steps, as fast as it can",
       [](Options& o, auto&) { o.headless = true; }},
      {"--frames", "N", "stop after N frames",
       [](Options& o, auto& v) { o.frames = static_cast<int>(ParseInteger("--frames", v, 0, 1LL << 30)); }},
      {"--seed", "N", "seed of the random source",
       [](Options& o, auto& v) { o.seed = static_cast<std::uint64_t>(ParseInteger("--seed", v, 0, 1LL << 62)); }},
      {"--fullscreen", nullptr, "start in fullscreen (F11 or Alt+Enter toggles)",
       [](Options& o, auto&) { o.fullscreen = true; }},
      {"--size", "WxH", "framebuffer size in pixels (default 540x960)",
       [](Options& o, auto& v) {
         // Splits at the first small x: "540x960" gives 540 and 960. A second one, as in
         // "540x960x2", stays in the height's text and is refused there as not a number.
         const auto x = v.find('x');
         if (x == std::string::npos) throw UsageError{"--size expects WxH, got \"" + v + "\""};
         o.width = static_cast<int>(ParseInteger("--size", v.substr(0, x), 16, 16384));
         o.height = static_cast<int>(ParseInteger("--size", v.substr(x + 1), 16, 16384));
       }},
      {"--screenshot", "FILE", "write a PNG of the last frame (see --frames) and exit",
       [](Options& o, auto& v) { o.screenshot = v; }},
      {"--print-stats", nullptr, "print one JSON line of frame and draw statistics at exit",
       [](Options& o, auto&) { o.printStats = true; }},
      {"--autoplay", nullptr, "a bot plays through the pointer and prints one JSON line per level",
       [](Options& o, auto&) { o.autoplay = true; }},
      {"--levels", "N", "levels the bot plays with --autoplay (default 1)",
       [](Options& o, auto& v) { o.levels = static_cast<int>(ParseInteger("--levels", v, 1, 1'000'000)); }},
      {"--crowd", "N", "grow the crowd to N humans once it starts running, to see a frame's cost at that size",
       [](Options& o, auto& v) { o.crowd = static_cast<int>(ParseInteger("--crowd", v, 1, 20'000)); }},
      {"--check-levels", nullptr,
       "play every level with the bot from a fresh data folder; exit 1 when one cannot be loaded or won",
       [](Options& o, auto&) { o.checkLevels = true; }},
      {"--level-report", "FILE",
       "play every level many times with a bot that steers like a person, print one JSON line per level and "
       "write a page with the counts, win rates and the difficulty curve into FILE",
       [](Options& o, auto& v) { o.levelReport = v; }},
      {"--seeds", "N", "plays of each level for --level-report (default 30)",
       [](Options& o, auto& v) { o.seeds = static_cast<int>(ParseInteger("--seeds", v, 1, 100'000)); }},
      {"--reset-progress", nullptr, "forget the stored level progress and balances, then start",
       [](Options& o, auto&) { o.resetProgress = true; }},
      {"--record", "FILE", "write the pointer events of the run into FILE, one JSON line per frame that has one",
       [](Options& o, auto& v) { o.record = v; }},
      {"--replay", "FILE", "play the pointer events of FILE (from --record) in place of the mouse",
       [](Options& o, auto& v) { o.replay = v; }},
      {"--trace-counts", nullptr, "print one JSON line with the frame and the crowd count whenever the count changes",
       [](Options& o, auto&) { o.traceCounts = true; }},
      {"--author", "COMMAND", "run an authoring command on the assets and exit; \"refresh\" rewrites the level files "
       "with refreshed portal labels and stair steps",
       [](Options& o, auto& v) {
         if (v != "refresh") throw UsageError{"--author knows only \"refresh\", got \"" + v + "\""};
         o.author = v;
       }},
      {"--verbose", nullptr, "show every log line on the terminal, not only warnings and errors (log.txt has them all)",
       [](Options& o, auto&) { o.verbose = true; }},
      {"--export-schema", "DIR", "write a JSON Schema for every data type into DIR and exit",
       [](Options& o, auto& v) { o.exportSchema = v; }},
  };
  return specs;
}

}  // namespace

// Options apply from left to right, so a repeated one overwrites the earlier value: --levels 2
// --levels 5 plays 5.
Options ParseOptions(const std::vector<std::string>& args) {
  Options o;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i], value;
    // Tells "--name=" with nothing after it from "--name" alone; the value is empty in both cases.
    bool inlineValue = false;
    // Cut at the first equals sign only, so --data-dir=a=b gives the value "a=b". Arguments
    // without the leading dashes are left whole.
    if (const auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = name.substr(eq + 1);
      name = name.substr(0, eq);
      inlineValue = true;
    }
    const Spec* spec = nullptr;
    for (auto& s : Specs())
      if (name == s.name) spec = &s;
    // Bare words end up here too, since the program takes no positional arguments.
    if (!spec) throw UsageError{"unknown option " + name + " (see --help)"};
    if (spec->value && !inlineValue) {
      if (i + 1 >= args.size()) throw UsageError{name + " needs a value " + spec->value};
      // Stepping i here keeps the value from being read as the next option. It is taken as it
      // stands, even when it begins with dashes.
      value = args[++i];
    }
    // Without this, --headless=false would switch headless on, as a flag's function ignores its
    // value.
    if (!spec->value && inlineValue) throw UsageError{name + " takes no value"};
    // An empty value would quietly mean "not given": --data-dir '' would write into the player's folder.
    if (spec->value && value.empty()) throw UsageError{name + " needs a value " + spec->value + ", got an empty one"};
    spec->apply(o, value);
  }
  // Both feed the same pointer; mixing them would replay neither run.
  if (!o.replay.empty() && (o.autoplay || o.checkLevels))
    throw UsageError{"--replay cannot be combined with --autoplay or --check-levels"};
  return o;
}

// Builds the help from the same table that parsing uses, so the two cannot name different options.
std::string UsageText() {
  std::ostringstream out;
  out << "usage: crowdslide [options]\n\nA one-finger 3D crowd-runner: drag to steer the crowd through the gates.\n\n";
  for (auto& s : Specs()) {
    std::string left = std::string("  ") + s.name + (s.value ? std::string(" ") + s.value : "");
    // The explanations line up in column 24: "  --frames N" has 12 characters and gets 12 spaces.
    // A left part of 24 or more gets two spaces instead, which keeps it apart from its text.
    if (left.size() < 24) left.resize(24, ' ');
    else left += "  ";
    out << left << s.help << "\n";
  }
  return out.str();
}

}  // namespace app
