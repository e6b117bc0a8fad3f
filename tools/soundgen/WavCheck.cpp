// crowdslide_wavcheck FOLDER NAME:MIN_S:MAX_S[:loop]...
// Reads each FOLDER/NAME.wav as a player would and fails unless it is 16-bit PCM at 44.1 kHz,
// lasts between MIN_S and MAX_S seconds, is neither silent nor clipped, and, for a loop,
// joins its end to its start without a click.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Expectation {
  std::string name;
  double minSeconds = 0, maxSeconds = 0;
  bool loops = false;
};

// Splits on colons: "a:1:2" is a one-shot and "a:1:2:loop" a loop. Text that does not start with a
// number makes stod throw, which main counts as a failure of that argument.
Expectation Parse(const std::string& text) {
  std::vector<std::string> fields;
  std::stringstream in(text);
  for (std::string field; std::getline(in, field, ':');) fields.push_back(field);
  if (fields.size() < 3 || fields.size() > 4 || (fields.size() == 4 && fields[3] != "loop"))
    throw std::invalid_argument("expected NAME:MIN:MAX[:loop], got " + text);
  return {fields[0], std::stod(fields[1]), std::stod(fields[2]), fields.size() == 4};
}

// Assembles up to 4 bytes, lowest first, whatever the machine's byte order: 44 AC 00 00 gives
// 44100. Going through unsigned char keeps bytes above 0x7f from being sign-extended into the
// higher bits.
std::uint32_t Read(const std::string& bytes, std::size_t at, int size) {
  if (at + static_cast<std::size_t>(size) > bytes.size()) throw std::runtime_error("truncated");
  std::uint32_t value = 0;
  for (int b = 0; b < size; ++b)
    value |= std::uint32_t{static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(b)])} << (8 * b);
  return value;
}

struct Pcm {
  int channels = 0;
  std::vector<std::vector<int>> samples;  // per channel
};

// Walks the chunks to find the format and the data, then splits the interleaved samples by
// channel. Decoding waits until the walk is over, so the two chunks may come in either order and
// unknown ones are skipped.
Pcm Load(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("missing");
  const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  if (bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) throw std::runtime_error("not a WAV file");
  // The size field leaves out the 8 bytes of the RIFF id and the field itself, so a 1044-byte file
  // must state 1036.
  if (Read(bytes, 4, 4) != bytes.size() - 8) throw std::runtime_error("RIFF size does not match the file");
  Pcm pcm;
  std::size_t dataAt = 0, dataSize = 0;
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::string id = bytes.substr(at, 4);
    const std::size_t size = Read(bytes, at + 4, 4);
    if (id == "fmt ") {
      if (Read(bytes, at + 8, 2) != 1 || Read(bytes, at + 12, 4) != 44100 || Read(bytes, at + 22, 2) != 16)
        throw std::runtime_error("not 16-bit PCM at 44100 Hz");
      pcm.channels = static_cast<int>(Read(bytes, at + 10, 2));
      if (Read(bytes, at + 20, 2) != static_cast<std::uint32_t>(pcm.channels) * 2)
        throw std::runtime_error("bad frame size");
    } else if (id == "data") {
      dataAt = at + 8;
      dataSize = size;
    }
    // An odd-sized chunk is followed by a pad byte that its size does not count: a 5-byte body
    // advances by 14.
    at += 8 + size + (size & 1u);
  }
  // Zero channels also covers a file in which no format chunk was found.
  if (pcm.channels < 1 || pcm.channels > 2) throw std::runtime_error("no mono or stereo format chunk");
  const auto frameBytes = static_cast<std::size_t>(pcm.channels) * 2;
  // The walk does not check that a chunk's body fits in the file, so the end of the data is
  // checked here, before the samples are read.
  if (dataSize == 0 || dataSize % frameBytes != 0 || dataAt + dataSize > bytes.size())
    throw std::runtime_error("bad data chunk");
  pcm.samples.assign(static_cast<std::size_t>(pcm.channels), {});
  for (std::size_t at = dataAt; at < dataAt + dataSize; at += 2) {
    // The cast restores the sign: 0xFFFF is read as 65535 and becomes -1.
    const auto sample = static_cast<std::int16_t>(Read(bytes, at, 2));
    pcm.samples[(at - dataAt) / 2 % static_cast<std::size_t>(pcm.channels)].push_back(sample);
  }
  return pcm;
}

// The step across the loop point must look like the steps just before and after it.
void CheckSeam(const std::vector<int>& x) {
  const std::size_t window = 441;  // 10 ms
  if (x.size() < 2 * window) throw std::runtime_error("too short to loop");
  // The largest step between neighbouring samples in the first and last 441 samples, used as the
  // measure for the seam.
  int nearby = 0;
  for (std::size_t i = 1; i < window; ++i) {
    nearby = std::max(nearby, std::abs(x[i] - x[i - 1]));
    nearby = std::max(nearby, std::abs(x[x.size() - i] - x[x.size() - i - 1]));
  }
  const int seam = std::abs(x.front() - x.back());
  // With nearby steps of at most 100, a seam of 202 passes and 203 fails. The extra 2 leaves a
  // little room when both edges are flat and nearby is 0.
  if (seam > 2 * nearby + 2)
    throw std::runtime_error("clicks at the loop point: a step of " + std::to_string(seam) +
                             " against at most " + std::to_string(nearby) + " around it");
}

// Throws at the first check that fails, so each file gets at most one message.
void Check(const std::string& folder, const Expectation& expect) {
  const Pcm pcm = Load(folder + "/" + expect.name + ".wav");
  const double seconds = static_cast<double>(pcm.samples[0].size()) / 44100;
  if (seconds < expect.minSeconds || seconds > expect.maxSeconds)
    throw std::runtime_error("lasts " + std::to_string(seconds) + " s");
  int peak = 0;
  double energy = 0;
  for (const auto& channel : pcm.samples)
    for (int s : channel) {
      peak = std::max(peak, std::abs(s));
      energy += static_cast<double>(s) * s;
    }
  const double rms = std::sqrt(energy / static_cast<double>(pcm.samples[0].size() * pcm.samples.size()));
  // One sample at full scale, in either channel, is enough to fail the file.
  if (peak >= 32767) throw std::runtime_error("clipped");
  if (rms < 32767 * 0.01) throw std::runtime_error("nearly silent (below -40 dBFS)");
  if (expect.loops)
    for (const auto& channel : pcm.samples) CheckSeam(channel);
}

}  // namespace

// Exits with 0 when all files pass, 1 when at least one fails and 2 when arguments are missing.
// Each file has its own try block, so a bad one does not stop the rest from being checked.
int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s FOLDER NAME:MIN_S:MAX_S[:loop]...\n", argv[0]);
    return 2;
  }
  int failed = 0;
  for (int i = 2; i < argc; ++i) {
    try {
      Check(argv[1], Parse(argv[i]));
    } catch (const std::exception& error) {
      std::fprintf(stderr, "%s: %s\n", argv[i], error.what());
      ++failed;
    }
  }
  std::printf("%d passed, %d failed\n", argc - 2 - failed, failed);
  return failed == 0 ? 0 : 1;
}
