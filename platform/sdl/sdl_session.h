#pragma once

namespace platform {

// SDL's libraries for the life of the app: the core (no subsystem yet: the window and the
// audio device start their own), fonts and pictures. Failures are logged; what depends on them
// then does without.
class SdlSession {
public:
    SdlSession();
    ~SdlSession();
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;
};

}  // namespace platform
