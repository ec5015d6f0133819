#pragma once

#include "speakers/VoiceProfile.h"
#include "speakers/VoiceProfileStoreError.h"

#include <QUuid>

#include <expected>
#include <memory>
#include <vector>

namespace tessaro {

/// Where the voice profile store mirrors the profiles while the user's cloud switch is on. Only
/// the store calls it, one call at a time.
class VoiceProfileCloudMirror {
public:
    virtual ~VoiceProfileCloudMirror() = default;

    /// Every profile stored in the cloud; empty when there are none yet.
    virtual std::expected<std::vector<VoiceProfile>, VoiceProfileStoreError> fetchAllProfiles() = 0;
    /// Creates or overwrites each profile's copy, keyed by its id; an empty list does nothing.
    virtual std::expected<void, VoiceProfileStoreError> upsert(const std::vector<VoiceProfile>& profiles) = 0;
    /// Removes the copies of these ids; an id without a copy counts as done.
    virtual std::expected<void, VoiceProfileStoreError> deleteProfiles(const std::vector<QUuid>& ids) = 0;
    /// Removes every copy; nothing there counts as done.
    virtual std::expected<void, VoiceProfileStoreError> deleteAllProfiles() = 0;

    /// The mirror this computer may use: none on Linux, which has no private cloud database for
    /// the profiles, so the store behaves as with the switch off.
    static std::unique_ptr<VoiceProfileCloudMirror> makeIfAvailable();
};

} // namespace tessaro
