#pragma once

#include <SDL_mixer.h>

namespace platform {

// SDL_mixer, loaded when sound is first opened rather than with the program: the mixer's
// decoders, and the libraries they bring, cost start-up time that a run without a window (and
// so without sound) has no use for.
struct MixerLibrary {
    decltype(&Mix_Init) Init;
    decltype(&Mix_Quit) Quit;
    decltype(&Mix_OpenAudio) OpenAudio;
    decltype(&Mix_CloseAudio) CloseAudio;
    decltype(&Mix_QuerySpec) QuerySpec;
    decltype(&Mix_AllocateChannels) AllocateChannels;
    decltype(&Mix_ReserveChannels) ReserveChannels;
    decltype(&Mix_GroupChannels) GroupChannels;
    decltype(&Mix_GroupAvailable) GroupAvailable;
    decltype(&Mix_GroupOldest) GroupOldest;
    decltype(&Mix_HaltChannel) HaltChannel;
    decltype(&Mix_Volume) Volume;
    decltype(&Mix_Playing) Playing;
    decltype(&Mix_PlayChannel) PlayChannel;
    decltype(&Mix_LoadWAV) LoadWAV;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW;
    decltype(&Mix_FreeChunk) FreeChunk;
};

// The library's functions, loaded on the first call and kept for the process; nullptr (with
// SDL's reason in SDL_GetError) when it cannot be loaded.
const MixerLibrary* LoadMixerLibrary();

}  // namespace platform
