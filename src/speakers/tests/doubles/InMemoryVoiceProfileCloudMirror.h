#pragma once

#include "speakers/VoiceProfileCloudMirror.h"

#include <map>

namespace tessaro {

/// A cloud mirror held in memory; `reachable` false makes every call fail as when offline.
class InMemoryVoiceProfileCloudMirror : public VoiceProfileCloudMirror {
public:
    std::map<QUuid, VoiceProfile> stored;
    bool reachable = true;
    int calls = 0;

    std::expected<std::vector<VoiceProfile>, VoiceProfileStoreError> fetchAllProfiles() override
    {
        if (auto up = call(); !up)
            return std::unexpected(up.error());
        std::vector<VoiceProfile> all;
        for (const auto& [id, profile] : stored)
            all.push_back(profile);
        return all;
    }

    std::expected<void, VoiceProfileStoreError> upsert(const std::vector<VoiceProfile>& profiles) override
    {
        if (profiles.empty())
            return {};
        if (auto up = call(); !up)
            return up;
        for (const VoiceProfile& profile : profiles)
            stored[profile.id] = profile;
        return {};
    }

    std::expected<void, VoiceProfileStoreError> deleteProfiles(const std::vector<QUuid>& ids) override
    {
        if (ids.empty())
            return {};
        if (auto up = call(); !up)
            return up;
        for (const QUuid& id : ids)
            stored.erase(id);
        return {};
    }

    std::expected<void, VoiceProfileStoreError> deleteAllProfiles() override
    {
        if (auto up = call(); !up)
            return up;
        stored.clear();
        return {};
    }

private:
    std::expected<void, VoiceProfileStoreError> call()
    {
        ++calls;
        if (!reachable)
            return std::unexpected(VoiceProfileStoreError{VoiceProfileStoreError::Code::cloudFailed, QStringLiteral("offline")});
        return {};
    }
};

} // namespace tessaro
