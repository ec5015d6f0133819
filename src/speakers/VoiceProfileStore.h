#pragma once

#include "speakers/VoiceProfileCloudMirror.h"
#include "speakers/VoiceProfileStoring.h"

#include <QRecursiveMutex>
#include <QSet>

#include <functional>
#include <memory>

namespace tessaro {

/// The user's saved voices in "profiles.json" of its folder, and the cloud deletions still to be
/// made in "pending-icloud-deletions.json". Keeps nothing in memory: every operation reads the
/// files afresh and writes whole files atomically. Voiceprints are personal data: the files are
/// readable by their owner only (0600) and so is the folder (0700).
class VoiceProfileStore : public VoiceProfileStoring {
public:
    using Clock = std::function<QDateTime()>;

    /// `cloud` may be null (no mirroring). The cloud switch lives in the user's settings.
    VoiceProfileStore(QString directory, std::unique_ptr<VoiceProfileCloudMirror> cloud, Clock now);

    /// The application's store: "VoiceProfiles" under the application data folder, with the
    /// cloud mirror this computer may use (none on Linux).
    static std::unique_ptr<VoiceProfileStore> makeDefault();

    const QString& directory() const { return m_directory; }

    std::expected<std::vector<VoiceProfile>, VoiceProfileStoreError> loadProfiles() override;
    std::expected<std::optional<VoiceProfile>, VoiceProfileStoreError>
    meProfile(const std::optional<SpeakerEmbeddingKind>& kind) override;
    std::expected<VoiceProfile, VoiceProfileStoreError>
    saveMeProfile(const std::vector<float>& embedding, const SpeakerEmbeddingKind& kind, bool accumulate) override;
    std::expected<VoiceProfile, VoiceProfileStoreError>
    addProfile(const QString& name, const std::vector<float>& embedding, const SpeakerEmbeddingKind& kind) override;
    std::expected<void, VoiceProfileStoreError> deleteProfile(const QUuid& id) override;
    std::expected<void, VoiceProfileStoreError> deleteAllProfiles() override;
    bool isCloudSyncEnabled() const override;
    std::expected<void, VoiceProfileStoreError> setCloudSyncEnabled(bool enabled) override;

    /// Brings the cloud's profiles here, merges and mirrors the result back; only while mirroring.
    std::expected<void, VoiceProfileStoreError> syncWithCloud();
    /// Carries out the queued cloud deletions; only while mirroring.
    std::expected<void, VoiceProfileStoreError> flushPendingCloudDeletions();

    /// The cloud deletions still to be made.
    struct PendingCloudDeletions {
        bool all = false;
        QSet<QUuid> ids;
    };
    std::expected<PendingCloudDeletions, VoiceProfileStoreError> loadPendingCloudDeletions();
    std::expected<void, VoiceProfileStoreError> savePendingCloudDeletions(const PendingCloudDeletions& pending);

    /// `profile` with one more sample blended in: the unit-length weighted mean when `vector`
    /// has the profile's length, otherwise `vector` alone of `kind` as a first sample.
    static VoiceProfile addingSample(VoiceProfile profile, const std::vector<float>& vector,
                                     const SpeakerEmbeddingKind& kind, const QDateTime& now);
    /// One profile per id (the later update wins, local on a tie), one own profile per kind (the
    /// latest), ordered by creation.
    static std::vector<VoiceProfile> mergeProfiles(const std::vector<VoiceProfile>& local,
                                                   const std::vector<VoiceProfile>& remote);

private:
    bool isMirroring() const;
    std::expected<void, VoiceProfileStoreError> saveProfiles(const std::vector<VoiceProfile>& profiles);
    std::expected<void, VoiceProfileStoreError> writeFile(const QByteArray& bytes, const QString& fileName);
    void uploadToCloud(const std::vector<VoiceProfile>& profiles);

    const QString m_directory;
    const std::unique_ptr<VoiceProfileCloudMirror> m_cloud;
    const Clock m_now;
    /// The store's serial executor: one operation at a time, also when one calls another.
    mutable QRecursiveMutex m_serial;
};

} // namespace tessaro
