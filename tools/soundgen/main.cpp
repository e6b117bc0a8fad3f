// crowdslide_soundgen OUTDIR: synthesises every sound clip of the game into OUTDIR/sounds, and
// the music again, smaller, into OUTDIR/web/sounds for the browser's download.
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "Clips.h"
#include "HalfRate.h"
#include "Mix.h"
#include "WavFile.h"

namespace soundgen {
namespace {

struct ClipFile {
  const char* name;  // the game's sound holder refers to the clips by these names
  Sound (*make)();
  float drive;  // how hard the clip is pushed into the soft clipper
  bool loops;   // music: its end runs on into its start, so it is never faded
};

constexpr ClipFile Clips[] = {
    {"click", Click, 1.0f, false},
    {"music_background", BackgroundMusic, 1.2f, true},
    {"music_finish", FinishMusic, 1.5f, true},
    {"hit_1", [] { return Hit(1); }, 2.5f, false},
    {"hit_2", [] { return Hit(2); }, 2.5f, false},
    {"hit_3", [] { return Hit(3); }, 2.5f, false},
    {"hit_4", [] { return Hit(4); }, 2.5f, false},
    {"scream_1", [] { return Scream(1); }, 1.5f, false},
    {"scream_2", [] { return Scream(2); }, 1.5f, false},
    {"scream_3", [] { return Scream(3); }, 1.5f, false},
    {"scream_4", [] { return Scream(4); }, 1.5f, false},
    {"add_units", AddUnits, 1.0f, false},
    {"lose_units", LoseUnits, 1.2f, false},
    {"cheers", Cheers, 1.5f, false},
    {"splash", Splash, 1.5f, false},
    {"launch", Launch, 1.2f, false},
    {"win", Win, 1.2f, false},
    {"gameover", GameOver, 1.2f, false},
};

// Every clip peaks here; loudness between clips is the sound holder's volumes' job.
constexpr float PeakLevel = 0.89f;  // -1 dBFS

double Decibels(float level) { return 20 * std::log10(std::max(level, 1e-9f)); }

void Generate(const std::filesystem::path& out) {
  const std::filesystem::path folder = out / "sounds", web = out / "web" / "sounds";
  std::filesystem::create_directories(folder);
  std::filesystem::create_directories(web);
  for (const ClipFile& clip : Clips) {
    Sound sound = clip.make();
    // Levelled before the soft clipper so that the drive means the same for every clip.
    Normalise(sound, 1.0f);
    SoftClip(sound, clip.drive);
    if (!clip.loops) FadeEdges(sound.at(0), 0.0005, 0.005);
    Normalise(sound, PeakLevel);
    const std::string file = std::string(clip.name) + ".wav";
    WriteWav(folder / file, sound);
    if (clip.loops) WriteWav(web / file, Sound{HalfRateMono(sound, true)}, SampleRate / 2);
    std::printf("sounds/%-22s %6.2f s  %s  peak %5.1f dBFS  rms %5.1f dBFS\n", file.c_str(),
                SecondsAt(sound[0].size()), sound.size() == 2 ? "stereo" : "mono  ",
                Decibels(Peak(sound)), Decibels(Rms(sound)));
  }
}

}  // namespace
}  // namespace soundgen

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
    return 2;
  }
  try {
    soundgen::Generate(argv[1]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "crowdslide_soundgen: %s\n", error.what());
    return 1;
  }
  return 0;
}
