/*
 * Clears each holder through its own reset; SDK::ResetStatics drops the component reference but
 * leaves onKeysChanged set.
 */
#include "core/process_state.h"

#include "core/audio_manager.h"
#include "core/sdk.h"
#include "core/table_manager.h"
#include "core/user_data.h"

namespace core {

void ResetProcessState() {
    UserData::ResetInstance();
    TableManager::ResetInstance();
    AudioManager::ResetInstance();
    SDK::ResetStatics();
}

}  // namespace core
