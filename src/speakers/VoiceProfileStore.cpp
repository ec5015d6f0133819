#include "speakers/VoiceProfileStore.h"

#include "speakers/RecognitionThresholds.h"
#include "speakers/internal/PrivateFile.h"
#include "speakers/internal/SpeakersLogging.h"
#include "transcription/TextFolding.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

const QString profilesFile = u"profiles.json"_s;
const QString pendingFile = u"pending-icloud-deletions.json"_s;
const QString syncKey = u"voiceProfilesICloudSync"_s;

VoiceProfileStoreError failure(VoiceProfileStoreError::Code code, QString detail)
{
    return {code, std::move(detail)};
}

/// The file's bytes; none when it does not exist.
std::expected<std::optional<QByteArray>, VoiceProfileStoreError> readIfPresent(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        return std::nullopt;
    if (!file.open(QIODevice::ReadOnly))
        return std::unexpected(failure(VoiceProfileStoreError::Code::readFailed, path + u": "_s + file.errorString()));
    return file.readAll();
}

/// The profile with `vector` of `kind` as its only sample.
void replaceVoice(VoiceProfile& profile, const std::vector<float>& vector, const SpeakerEmbeddingKind& kind,
                  const QDateTime& now)
{
    profile.embedding = vector;
    profile.embeddingKind = kind;
    profile.sampleCount = 1;
    profile.updatedAt = now;
}

/// Trimmed of white space and line breaks, case and diacritics folded, in no particular locale.
QString nameKey(const QString& name)
{
    return foldedText(name.trimmed());
}

} // namespace

VoiceProfileStore::VoiceProfileStore(QString directory, std::unique_ptr<VoiceProfileCloudMirror> cloud, Clock now)
    : m_directory(std::move(directory))
    , m_cloud(std::move(cloud))
    , m_now(std::move(now))
{
}

std::unique_ptr<VoiceProfileStore> VoiceProfileStore::makeDefault()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (base.isEmpty())
        base = QDir::tempPath();
    return std::make_unique<VoiceProfileStore>(QDir(base).filePath(u"VoiceProfiles"_s),
                                               VoiceProfileCloudMirror::makeIfAvailable(),
                                               [] { return QDateTime::currentDateTimeUtc(); });
}

bool VoiceProfileStore::isCloudSyncEnabled() const
{
    return QSettings().value(syncKey, false).toBool();
}

bool VoiceProfileStore::isMirroring() const
{
    return m_cloud && isCloudSyncEnabled();
}

std::expected<std::vector<VoiceProfile>, VoiceProfileStoreError> VoiceProfileStore::loadProfiles()
{
    QMutexLocker serial(&m_serial);
    const QString path = QDir(m_directory).filePath(profilesFile);
    const auto bytes = readIfPresent(path);
    if (!bytes)
        return std::unexpected(bytes.error());
    if (!*bytes)
        return std::vector<VoiceProfile>{};
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(**bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isArray())
        return std::unexpected(failure(VoiceProfileStoreError::Code::decodeFailed, path + u": not a JSON array"_s));
    std::vector<VoiceProfile> profiles;
    for (const QJsonValue value : document.array()) {
        auto profile = VoiceProfile::fromJson(value);
        if (!profile)
            return std::unexpected(failure(VoiceProfileStoreError::Code::decodeFailed, path + u": "_s + profile.error()));
        profiles.push_back(std::move(*profile));
    }
    return profiles;
}

std::expected<void, VoiceProfileStoreError> VoiceProfileStore::saveProfiles(const std::vector<VoiceProfile>& profiles)
{
    QJsonArray array;
    for (const VoiceProfile& profile : profiles)
        array.append(profile.toJson());
    return writeFile(QJsonDocument(array).toJson(QJsonDocument::Compact), profilesFile);
}

std::expected<void, VoiceProfileStoreError> VoiceProfileStore::writeFile(const QByteArray& bytes, const QString& fileName)
{
    if (auto written = writePrivateFile(m_directory, fileName, bytes); !written)
        return std::unexpected(failure(VoiceProfileStoreError::Code::writeFailed, written.error()));
    return {};
}

std::expected<VoiceProfileStore::PendingCloudDeletions, VoiceProfileStoreError>
VoiceProfileStore::loadPendingCloudDeletions()
{
    QMutexLocker serial(&m_serial);
    const QString path = QDir(m_directory).filePath(pendingFile);
    const auto bytes = readIfPresent(path);
    if (!bytes)
        return std::unexpected(bytes.error());
    if (!*bytes)
        return PendingCloudDeletions{};
    const QJsonObject object = QJsonDocument::fromJson(**bytes).object();
    const QJsonValue all = object.value(u"all"_s);
    const QJsonValue ids = object.value(u"ids"_s);
    if (!all.isBool() || !ids.isArray())
        return std::unexpected(failure(VoiceProfileStoreError::Code::decodeFailed, path));
    PendingCloudDeletions pending{all.toBool(), {}};
    for (const QJsonValue id : ids.toArray()) {
        const QUuid uuid = QUuid::fromString(id.toString());
        if (uuid.isNull())
            return std::unexpected(failure(VoiceProfileStoreError::Code::decodeFailed, path));
        pending.ids.insert(uuid);
    }
    return pending;
}

std::expected<void, VoiceProfileStoreError>
VoiceProfileStore::savePendingCloudDeletions(const PendingCloudDeletions& pending)
{
    QMutexLocker serial(&m_serial);
    if (pending.all || !pending.ids.isEmpty()) {
        QStringList texts;
        for (const QUuid& id : pending.ids)
            texts.append(id.toString(QUuid::WithoutBraces).toUpper());
        texts.sort();
        const QJsonObject object{{u"all"_s, pending.all}, {u"ids"_s, QJsonArray::fromStringList(texts)}};
        return writeFile(QJsonDocument(object).toJson(QJsonDocument::Compact), pendingFile);
    }
    QFile file(QDir(m_directory).filePath(pendingFile));
    if (file.exists() && !file.remove())
        return std::unexpected(failure(VoiceProfileStoreError::Code::writeFailed, file.fileName() + u": "_s + file.errorString()));
    return {};
}

VoiceProfile VoiceProfileStore::addingSample(VoiceProfile profile, const std::vector<float>& vector,
                                             const SpeakerEmbeddingKind& kind, const QDateTime& now)
{
    std::optional<std::vector<float>> blended;
    if (profile.embedding.size() == vector.size()) {
        const float n = float(profile.sampleCount);
        const float d = float(std::max<qint64>(profile.sampleCount + 1, 1));
        std::vector<float> mean(vector.size());
        for (std::size_t j = 0; j < vector.size(); ++j)
            mean[j] = (profile.embedding[j] * n + vector[j] * 1.0f) / d;
        blended = SpeakerEmbedding::normalize(mean);
    }
    if (blended) {
        profile.embedding = std::move(*blended);
        profile.sampleCount += 1;
        profile.updatedAt = now;
    } else {
        replaceVoice(profile, vector, kind, now);
    }
    return profile;
}

std::expected<std::optional<VoiceProfile>, VoiceProfileStoreError>
VoiceProfileStore::meProfile(const std::optional<SpeakerEmbeddingKind>& kind)
{
    QMutexLocker serial(&m_serial);
    const auto profiles = loadProfiles();
    if (!profiles)
        return std::unexpected(profiles.error());
    std::vector<VoiceProfile> own;
    std::copy_if(profiles->begin(), profiles->end(), std::back_inserter(own), [](const auto& p) { return p.isMe; });
    if (kind) {
        const auto same = std::find_if(own.begin(), own.end(), [&](const auto& p) { return p.embeddingKind == *kind; });
        if (same != own.end())
            return *same;
    }
    if (own.empty())
        return std::nullopt;
    // The latest update; among equal times the earliest in the list.
    const auto latest = std::max_element(own.begin(), own.end(),
                                         [](const auto& a, const auto& b) { return a.updatedAt < b.updatedAt; });
    return *latest;
}

std::expected<VoiceProfile, VoiceProfileStoreError>
VoiceProfileStore::saveMeProfile(const std::vector<float>& embedding, const SpeakerEmbeddingKind& kind, bool accumulate)
{
    QMutexLocker serial(&m_serial);
    const auto vector = SpeakerEmbedding::normalize(embedding);
    if (!vector)
        return std::unexpected(failure(VoiceProfileStoreError::Code::invalidEmbedding, {}));
    auto profiles = loadProfiles();
    if (!profiles)
        return std::unexpected(profiles.error());
    const QDateTime now = m_now();
    auto own = std::find_if(profiles->begin(), profiles->end(),
                            [&](const auto& p) { return p.isMe && p.embeddingKind == kind; });
    VoiceProfile stored;
    if (own != profiles->end()) {
        if (accumulate)
            *own = addingSample(*own, *vector, kind, now);
        else
            replaceVoice(*own, *vector, kind, now);
        stored = *own;
    } else {
        //: The name of the user's own voice profile.
        stored = VoiceProfile{QUuid::createUuid(), QCoreApplication::translate("VoiceProfileStore", "You"), true,
                              *vector, kind, 1, now, now};
        profiles->push_back(stored);
    }
    if (auto saved = saveProfiles(*profiles); !saved)
        return std::unexpected(saved.error());
    uploadToCloud({stored});
    return stored;
}

std::expected<VoiceProfile, VoiceProfileStoreError>
VoiceProfileStore::addProfile(const QString& name, const std::vector<float>& embedding, const SpeakerEmbeddingKind& kind)
{
    QMutexLocker serial(&m_serial);
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return std::unexpected(failure(VoiceProfileStoreError::Code::emptyName, {}));
    const auto vector = SpeakerEmbedding::normalize(embedding);
    if (!vector)
        return std::unexpected(failure(VoiceProfileStoreError::Code::invalidEmbedding, {}));
    auto profiles = loadProfiles();
    if (!profiles)
        return std::unexpected(profiles.error());

    // A name is not a voice: two people may share one. The sample joins a profile of that name
    // only when it sounds like it (the kind's suggestion threshold), the most alike first; a
    // voice of another kind cannot be compared and renews a profile that no longer works here.
    const QString key = nameKey(trimmed);
    const auto thresholds = RecognitionThresholds::of(kind);
    std::vector<VoiceProfile>::iterator target = profiles->end();
    std::vector<VoiceProfile>::iterator otherKind = profiles->end();
    bool sameKindNamesake = false;
    float best = 0;
    for (auto it = profiles->begin(); it != profiles->end(); ++it) {
        if (it->isMe || nameKey(it->name) != key)
            continue;
        if (!(it->embeddingKind == kind)) {
            if (otherKind == profiles->end())
                otherKind = it;
            continue;
        }
        sameKindNamesake = true;
        const float similarity = SpeakerEmbedding::cosineSimilarity(*vector, it->embedding);
        if (thresholds && similarity >= thresholds->suggestion && (target == profiles->end() || similarity > best)) {
            target = it;
            best = similarity;
        }
    }
    if (target == profiles->end() && !sameKindNamesake)
        target = otherKind;

    const QDateTime now = m_now();
    VoiceProfile stored;
    if (target != profiles->end()) {
        if (target->embeddingKind == kind)
            *target = addingSample(*target, *vector, kind, now);
        else
            replaceVoice(*target, *vector, kind, now);
        stored = *target;
    } else {
        stored = VoiceProfile{QUuid::createUuid(), trimmed, false, *vector, kind, 1, now, now};
        profiles->push_back(stored);
    }
    if (auto saved = saveProfiles(*profiles); !saved)
        return std::unexpected(saved.error());
    uploadToCloud({stored});
    return stored;
}

std::expected<void, VoiceProfileStoreError> VoiceProfileStore::deleteProfile(const QUuid& id)
{
    QMutexLocker serial(&m_serial);
    auto profiles = loadProfiles();
    if (!profiles)
        return std::unexpected(profiles.error());
    const auto it = std::find_if(profiles->begin(), profiles->end(), [&](const auto& p) { return p.id == id; });
    if (it == profiles->end())
        return {};
    profiles->erase(it);
    if (isMirroring()) {
        auto pending = loadPendingCloudDeletions();
        if (!pending)
            return std::unexpected(pending.error());
        pending->ids.insert(id);
        if (auto saved = savePendingCloudDeletions(*pending); !saved)
            return std::unexpected(saved.error());
    }
    if (auto saved = saveProfiles(*profiles); !saved)
        return std::unexpected(saved.error());
    return flushPendingCloudDeletions();
}

std::expected<void, VoiceProfileStoreError> VoiceProfileStore::deleteAllProfiles()
{
    QMutexLocker serial(&m_serial);
    if (isMirroring()) {
        if (auto saved = savePendingCloudDeletions({true, {}}); !saved)
            return std::unexpected(saved.error());
    }
    if (auto saved = saveProfiles({}); !saved)
        return std::unexpected(saved.error());
    return flushPendingCloudDeletions();
}

std::expected<void, VoiceProfileStoreError> VoiceProfileStore::setCloudSyncEnabled(bool enabled)
{
    QMutexLocker serial(&m_serial);
    if (enabled) {
        QSettings().setValue(syncKey, true);
        return syncWithCloud();
    }
    if (isCloudSyncEnabled() && m_cloud) {
        if (auto deleted = m_cloud->deleteAllProfiles(); !deleted)
            return deleted;
    }
    if (auto cleared = savePendingCloudDeletions({}); !cleared)
        return cleared;
    QSettings().setValue(syncKey, false);
    return {};
}

std::expected<void, VoiceProfileStoreError> VoiceProfileStore::syncWithCloud()
{
    QMutexLocker serial(&m_serial);
    if (!isMirroring())
        return {};
    if (auto flushed = flushPendingCloudDeletions(); !flushed)
        return flushed;
    const auto remote = m_cloud->fetchAllProfiles();
    if (!remote)
        return std::unexpected(remote.error());
    const auto local = loadProfiles();
    if (!local)
        return std::unexpected(local.error());
    const auto merged = mergeProfiles(*local, *remote);
    if (auto saved = saveProfiles(merged); !saved)
        return saved;
    return m_cloud->upsert(merged);
}

std::expected<void, VoiceProfileStoreError> VoiceProfileStore::flushPendingCloudDeletions()
{
    QMutexLocker serial(&m_serial);
    if (!isMirroring())
        return {};
    const auto pending = loadPendingCloudDeletions();
    if (!pending)
        return std::unexpected(pending.error());
    if (pending->all) {
        if (auto deleted = m_cloud->deleteAllProfiles(); !deleted)
            return deleted;
    } else if (!pending->ids.isEmpty()) {
        std::vector<QUuid> ids(pending->ids.begin(), pending->ids.end());
        std::sort(ids.begin(), ids.end(), [](const QUuid& a, const QUuid& b) {
            return a.toString(QUuid::WithoutBraces).toUpper() < b.toString(QUuid::WithoutBraces).toUpper();
        });
        if (auto deleted = m_cloud->deleteProfiles(ids); !deleted)
            return deleted;
    } else {
        return {};
    }
    return savePendingCloudDeletions({});
}

void VoiceProfileStore::uploadToCloud(const std::vector<VoiceProfile>& profiles)
{
    if (!isMirroring())
        return;
    auto uploaded = flushPendingCloudDeletions();
    if (uploaded)
        uploaded = m_cloud->upsert(profiles);
    if (!uploaded)
        qCCritical(lcSpeakers).noquote() << u"No se pudo subir la huella a iCloud: %1"_s.arg(uploaded.error().detail);
}

std::vector<VoiceProfile> VoiceProfileStore::mergeProfiles(const std::vector<VoiceProfile>& local,
                                                           const std::vector<VoiceProfile>& remote)
{
    std::vector<VoiceProfile> kept;
    auto keep = [&](const VoiceProfile& profile) {
        const auto same = std::find_if(kept.begin(), kept.end(), [&](const auto& p) { return p.id == profile.id; });
        if (same == kept.end())
            kept.push_back(profile);
        else if (profile.updatedAt > same->updatedAt)
            *same = profile;
    };
    std::for_each(local.begin(), local.end(), keep);
    std::for_each(remote.begin(), remote.end(), keep);
    std::stable_sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) { return a.updatedAt > b.updatedAt; });
    std::vector<VoiceProfile> merged;
    for (const VoiceProfile& profile : kept) {
        const bool ownOfKindKept = profile.isMe && std::any_of(merged.begin(), merged.end(), [&](const auto& p) {
            return p.isMe && p.embeddingKind == profile.embeddingKind;
        });
        if (!ownOfKindKept)
            merged.push_back(profile);
    }
    std::stable_sort(merged.begin(), merged.end(), [](const auto& a, const auto& b) { return a.createdAt < b.createdAt; });
    return merged;
}

} // namespace tessaro
