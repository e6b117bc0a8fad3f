/*
 * Plays clips by pairing each voice id with an OpenAL source and each clip id with an OpenAL
 * buffer. Play looks up the voice's source, fetches or builds the clip's buffer, attaches it and
 * starts the source. The value 0 stands for a missing source or buffer throughout, and methods
 * that meet it do nothing or report silence. Open has to make the context current first, because
 * the al calls act on the current context.
 */
#include "engine/audio/OpenAlBackend.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace engine::audio {

struct OpenAlBackend::Impl {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  std::unordered_map<VoiceId, ALuint> voices;  // 0: the voice got no source and plays nothing
  std::vector<ALuint> freeSources;
  std::unordered_map<std::uint64_t, ALuint> buffers;  // by clip id
  VoiceId last = 0;
  bool warnedNoSource = false;

  // An unknown voice and a voice without a source both give 0, so callers need a single test.
  ALuint SourceOf(VoiceId voice) const {
    auto it = voices.find(voice);
    return it == voices.end() ? 0 : it->second;
  }

  ALuint NewSource() {
    // A pooled source keeps the relative flag and position set when it was generated; Play sets
    // gain, pitch and looping anew.
    if (!freeSources.empty()) {
      const ALuint s = freeSources.back();
      freeSources.pop_back();
      return s;
    }
    // Clears any older error, so the check below reports on alGenSources alone.
    alGetError();
    ALuint s = 0;
    alGenSources(1, &s);
    if (alGetError() != AL_NO_ERROR) {
      if (!warnedNoSource) Log::Warning("OpenAL has no more sources; further sounds are dropped");
      warnedNoSource = true;
      return 0;
    }
    // Every sound sits at the listener.
    alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(s, AL_POSITION, 0, 0, 0);
    return s;
  }

  ALuint BufferOf(const AudioClip& clip) {
    if (auto it = buffers.find(clip.Id()); it != buffers.end()) return it->second;
    alGetError();
    ALuint b = 0;
    alGenBuffers(1, &b);
    const auto& samples = clip.Samples();
    // The size is in bytes: 100 stereo frames are 200 samples, so 400 bytes.
    alBufferData(b, clip.Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(samples[0])), clip.SampleRate());
    if (alGetError() != AL_NO_ERROR) {
      Log::Warning("assets/" + clip.File() + ": OpenAL refused the samples; the clip plays nothing");
      alDeleteBuffers(1, &b);
      b = 0;
    }
    // A refused clip is stored as 0 too, so later plays neither retry the upload nor repeat the
    // warning.
    buffers.emplace(clip.Id(), b);
    return b;
  }
};

std::unique_ptr<OpenAlBackend> OpenAlBackend::Open() {
  auto impl = std::make_unique<Impl>();
  impl->device = alcOpenDevice(nullptr);
  if (!impl->device) return nullptr;
  impl->context = alcCreateContext(impl->device, nullptr);
  if (!impl->context || !alcMakeContextCurrent(impl->context)) {
    // The context may exist without having become current; it must go before its device closes.
    if (impl->context) alcDestroyContext(impl->context);
    alcCloseDevice(impl->device);
    return nullptr;
  }
  return std::unique_ptr<OpenAlBackend>(new OpenAlBackend(std::move(impl)));
}

OpenAlBackend::OpenAlBackend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

OpenAlBackend::~OpenAlBackend() {
  // Another backend may have made its own context current since this one opened.
  ALCcontext* previous = alcGetCurrentContext();
  alcMakeContextCurrent(impl_->context);
  // Sources go before buffers, since OpenAL does not delete a buffer that is still attached to a
  // source.
  for (auto& [voice, source] : impl_->voices)
    if (source) alDeleteSources(1, &source);
  if (!impl_->freeSources.empty())
    alDeleteSources(static_cast<ALsizei>(impl_->freeSources.size()), impl_->freeSources.data());
  for (auto& [clip, buffer] : impl_->buffers)
    if (buffer) alDeleteBuffers(1, &buffer);
  // A context must not be current when it is destroyed, so this one is never restored.
  alcMakeContextCurrent(previous != impl_->context ? previous : nullptr);
  alcDestroyContext(impl_->context);
  alcCloseDevice(impl_->device);
}

VoiceId OpenAlBackend::CreateVoice() {
  // Ids start at 1. The voice is entered even when NewSource gives 0, and then stays silent for
  // life, as a source is assigned only here.
  impl_->voices.emplace(++impl_->last, impl_->NewSource());
  return impl_->last;
}

void OpenAlBackend::DestroyVoice(VoiceId voice) {
  auto it = impl_->voices.find(voice);
  if (it == impl_->voices.end()) return;
  if (const ALuint s = it->second) {
    alSourceStop(s);
    // Detaches the clip's buffer, so a source waiting in the pool holds on to none.
    alSourcei(s, AL_BUFFER, 0);
    impl_->freeSources.push_back(s);
  }
  impl_->voices.erase(it);
}

void OpenAlBackend::Play(VoiceId voice, const AudioClip& clip, const Playback& playback) {
  const ALuint s = impl_->SourceOf(voice);
  if (!s) return;
  // OpenAL rejects a new buffer on a playing source, so the stop comes first. It also means that
  // an empty or refused clip still silences the voice.
  alSourceStop(s);
  const ALuint buffer = clip.Empty() ? 0 : impl_->BufferOf(clip);
  alSourcei(s, AL_BUFFER, static_cast<ALint>(buffer));
  if (!buffer) return;
  alSourcef(s, AL_GAIN, playback.volume);
  alSourcef(s, AL_PITCH, playback.pitch);
  alSourcei(s, AL_LOOPING, playback.loop ? AL_TRUE : AL_FALSE);
  alSourcePlay(s);
}

void OpenAlBackend::Stop(VoiceId voice) {
  if (const ALuint s = impl_->SourceOf(voice)) alSourceStop(s);
}

bool OpenAlBackend::IsPlaying(VoiceId voice) const {
  const ALuint s = impl_->SourceOf(voice);
  if (!s) return false;
  ALint state = AL_STOPPED;
  alGetSourcei(s, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

float OpenAlBackend::PlaybackTime(VoiceId voice) const {
  if (!IsPlaying(voice)) return 0;
  ALfloat seconds = 0;
  alGetSourcef(impl_->SourceOf(voice), AL_SEC_OFFSET, &seconds);
  return seconds;
}

void OpenAlBackend::SetMasterGain(float gain) { alListenerf(AL_GAIN, gain); }

}  // namespace engine::audio
