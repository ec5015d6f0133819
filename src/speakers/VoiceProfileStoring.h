#pragma once

#include "speakers/SpeakerEmbedding.h"
#include "speakers/VoiceProfile.h"
#include "speakers/VoiceProfileStoreError.h"

#include <QUuid>

#include <expected>
#include <optional>
#include <vector>

namespace tessaro {

/// The saved voices as their users reach them: recognition, enrollment, live speakers and the
/// settings. Every change to the profiles goes through it. Safe to call from any thread; calls
/// run one at a time.
class VoiceProfileStoring {
public:
    virtual ~VoiceProfileStoring() = default;

    /// Every saved profile in store order; none when nothing was saved yet.
    virtual std::expected<std::vector<VoiceProfile>, VoiceProfileStoreError> loadProfiles() = 0;
    /// The user's own profile of `kind`; without one (or without a kind) the most recently
    /// updated own profile of any kind; none when there is no own profile.
    virtual std::expected<std::optional<VoiceProfile>, VoiceProfileStoreError>
    meProfile(const std::optional<SpeakerEmbeddingKind>& kind) = 0;
    /// Stores the user's own voice of `kind`: folded into the own profile of that kind when
    /// `accumulate`, replacing its voice otherwise, or as a new own profile named "You".
    virtual std::expected<VoiceProfile, VoiceProfileStoreError>
    saveMeProfile(const std::vector<float>& embedding, const SpeakerEmbeddingKind& kind, bool accumulate) = 0;
    /// Stores a named person's voice: folded into that person's profile when one of the same
    /// name sounds alike, otherwise as a profile of its own. Never an own profile.
    virtual std::expected<VoiceProfile, VoiceProfileStoreError>
    addProfile(const QString& name, const std::vector<float>& embedding, const SpeakerEmbeddingKind& kind) = 0;
    /// Deletes one profile; an unknown id changes nothing.
    virtual std::expected<void, VoiceProfileStoreError> deleteProfile(const QUuid& id) = 0;
    /// Deletes every profile, also from a damaged file.
    virtual std::expected<void, VoiceProfileStoreError> deleteAllProfiles() = 0;
    /// The user's cloud switch "voiceProfilesICloudSync" (false when never set).
    virtual bool isCloudSyncEnabled() const = 0;
    /// Turns cloud mirroring on (then syncs) or off (after removing every cloud copy).
    virtual std::expected<void, VoiceProfileStoreError> setCloudSyncEnabled(bool enabled) = 0;
};

} // namespace tessaro
