/*
 * At run time the SDL_mixer library is looked up under its platform's file names, and its
 * functions are gathered into one table of pointers. A candidate counts only if every function in
 * the table is found; otherwise it is unloaded and the next name is tried. The outcome is settled
 * once per process and shared by later calls.
 */
#include "platform/sdl/mixer_library.h"

#include <SDL.h>

namespace platform {

namespace {

// The names the library goes by, most likely first.
constexpr const char* kLibraryNames[] = {
#if defined(_WIN32)
    "SDL2_mixer.dll",
#elif defined(__APPLE__)
    "libSDL2_mixer-2.0.0.dylib",
    "libSDL2_mixer.dylib",
#else
    "libSDL2_mixer-2.0.so.0",
    "libSDL2_mixer.so",
#endif
};

template <class F>
bool Resolve(void* library, const char* name, F& out) {
    out = reinterpret_cast<F>(SDL_LoadFunction(library, name));
    return out != nullptr;
}

// Stops at the first missing function, leaving m partly filled. LoadMixerLibrary hands m out only
// on true, and the next candidate fills it again from the top.
bool ResolveAll(void* library, MixerLibrary& m) {
    return Resolve(library, "Mix_Init", m.Init) && Resolve(library, "Mix_Quit", m.Quit) &&
           Resolve(library, "Mix_OpenAudio", m.OpenAudio) &&
           Resolve(library, "Mix_CloseAudio", m.CloseAudio) &&
           Resolve(library, "Mix_QuerySpec", m.QuerySpec) &&
           Resolve(library, "Mix_AllocateChannels", m.AllocateChannels) &&
           Resolve(library, "Mix_ReserveChannels", m.ReserveChannels) &&
           Resolve(library, "Mix_GroupChannels", m.GroupChannels) &&
           Resolve(library, "Mix_GroupAvailable", m.GroupAvailable) &&
           Resolve(library, "Mix_GroupOldest", m.GroupOldest) &&
           Resolve(library, "Mix_HaltChannel", m.HaltChannel) &&
           Resolve(library, "Mix_Volume", m.Volume) && Resolve(library, "Mix_Playing", m.Playing) &&
           Resolve(library, "Mix_PlayChannel", m.PlayChannel) &&
           Resolve(library, "Mix_LoadWAV", m.LoadWAV) &&
           Resolve(library, "Mix_LoadWAV_RW", m.LoadWAV_RW) &&
           Resolve(library, "Mix_FreeChunk", m.FreeChunk);
}

}  // namespace

const MixerLibrary* LoadMixerLibrary() {
    // The initialiser of this static runs once, so failure is remembered too: later calls return
    // nullptr without another try.
    static const MixerLibrary* loaded = []() -> const MixerLibrary* {
        static MixerLibrary m;
        for (const char* name : kLibraryNames) {
            // Kept loaded for the process: the mixer may be opened again.
            void* library = SDL_LoadObject(name);
            if (!library) continue;
            if (ResolveAll(library, m)) return &m;
            SDL_UnloadObject(library);
            // This is what SDL_GetError gives the caller, unless a later name fails to load and
            // replaces it.
            SDL_SetError("%s lacks a function the game uses", name);
        }
        return nullptr;
    }();
    return loaded;
}

}  // namespace platform
