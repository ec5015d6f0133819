#include "speakers/SpeakerRecognitionService.h"

#include "speakers/ProfileMatching.h"
#include "speakers/RecognitionThresholds.h"
#include "speakers/internal/PrivateFile.h"
#include "speakers/internal/SpeakersLogging.h"
#include "store/Meeting.h"
#include "transcription/TextFolding.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>

#include <set>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

const QString voiceprintFile = u"speakers.json"_s;

QString meetingText(const QUuid& id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

SpeakerRecognitionError storeFailure(const VoiceProfileStoreError& error)
{
    return {SpeakerRecognitionError::Code::storeFailed, error};
}

} // namespace

QString SpeakerRecognitionError::description() const
{
    if (code == Code::storeFailed && store)
        return store->description();
    return QCoreApplication::translate("SpeakerRecognitionError", "This speaker's voice is not available.");
}

SpeakerRecognitionService::SpeakerRecognitionService(VoiceProfileStoring& store, FileStore fileStore)
    : m_store(store)
    , m_fileStore(std::move(fileStore))
{
}

std::expected<void, QString> SpeakerRecognitionService::writeVoiceprints(const MeetingVoiceprints& voiceprints,
                                                                         const QUuid& meetingID,
                                                                         const FileStore& fileStore)
{
    const auto folder = fileStore.directory(meetingID);
    if (!folder)
        return std::unexpected(folder.error().description());
    return writePrivateFile(*folder, voiceprintFile, QJsonDocument(voiceprints.toJson()).toJson(QJsonDocument::Compact));
}

void SpeakerRecognitionService::recognize(Meeting& meeting, const SpeakerDiarizationResult& diarization)
{
    meeting.set(&Meeting::meSpeakerIndex, qint64(0));
    meeting.setSpeakerSuggestions({});

    const auto indices = meeting.speakerIndices();
    const std::set<qint64> speakers(indices.begin(), indices.end());
    MeetingVoiceprints voiceprints{diarization.embeddingKind, {}};
    for (const auto& [speaker, vector] : diarization.speakerEmbeddings) {
        if (speakers.contains(speaker))
            voiceprints.speakers.emplace(speaker, vector);
    }
    if (voiceprints.speakers.empty())
        return;

    const QString id = meetingText(meeting.id);
    if (auto written = writeVoiceprints(voiceprints, meeting.id, m_fileStore); !written)
        qCCritical(lcSpeakers).noquote() << u"No se pudieron guardar las huellas de %1: %2"_s.arg(id, written.error());

    const auto thresholds = RecognitionThresholds::of(diarization.embeddingKind);
    if (!thresholds) {
        qCInfo(lcSpeakers).noquote()
            << u"Reconocimiento sin umbrales calibrados para %1; se omite."_s.arg(diarization.embeddingKind.identifier());
        return;
    }
    const auto profiles = m_store.loadProfiles();
    if (!profiles) {
        qCCritical(lcSpeakers).noquote()
            << u"Reconocimiento de voces omitido en %1: %2"_s.arg(id, profiles.error().description());
        return;
    }

    const auto names = meeting.speakerNames();
    std::set<QString> usedNames;
    std::set<qint64> named;
    for (const auto& [speaker, name] : names) {
        usedNames.insert(foldedText(name.trimmed()));
        named.insert(speaker);
    }
    ProfileMatchInput input{voiceprints.speakers, diarization.talkTimeBySpeaker(), diarization.embeddingKind, {},
                            thresholds->me, thresholds->suggestion, thresholds->meMargin, minimumMeTalkTime, named};
    for (const VoiceProfile& profile : *profiles) {
        if (profile.isMe || !usedNames.contains(foldedText(profile.name.trimmed())))
            input.profiles.push_back(profile);
    }
    const ProfileMatch match = matchProfiles(input);

    meeting.set(&Meeting::meSpeakerIndex, match.meSpeaker.value_or(0));
    meeting.setSpeakerSuggestions(match.suggestions);
    meeting.set(&Meeting::updatedAt, QDateTime::currentDateTimeUtc());
    qCInfo(lcSpeakers).noquote() << u"Reconocimiento en %1: vos=%2, %3 sugerencias."_s.arg(id).arg(match.meSpeaker.value_or(0)).arg(match.suggestions.size());
}

std::expected<SpeakerEmbedding, SpeakerRecognitionError> SpeakerRecognitionService::voiceprint(qint64 speaker,
                                                                                               const Meeting& meeting) const
{
    const SpeakerRecognitionError unavailable{SpeakerRecognitionError::Code::voiceprintUnavailable, std::nullopt};
    QFile file(QDir(m_fileStore.folderPath(meeting.id)).filePath(voiceprintFile));
    if (!file.open(QIODevice::ReadOnly))
        return std::unexpected(unavailable);
    const auto voiceprints = MeetingVoiceprints::fromJson(QJsonDocument::fromJson(file.readAll()).object());
    if (!voiceprints)
        return std::unexpected(unavailable);
    const auto it = voiceprints->speakers.find(speaker);
    if (it == voiceprints->speakers.end())
        return std::unexpected(unavailable);
    return SpeakerEmbedding{it->second, voiceprints->kind};
}

std::expected<void, SpeakerRecognitionError> SpeakerRecognitionService::rememberVoice(const QString& name,
                                                                                     qint64 speaker,
                                                                                     const Meeting& meeting)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return {};
    const auto voice = voiceprint(speaker, meeting);
    if (!voice)
        return std::unexpected(voice.error());
    if (auto added = m_store.addProfile(trimmed, voice->vector, voice->kind); !added)
        return std::unexpected(storeFailure(added.error()));
    return {};
}

std::expected<void, SpeakerRecognitionError> SpeakerRecognitionService::markAsMe(qint64 speaker, Meeting& meeting)
{
    meeting.markSpeakerAsMe(speaker);
    const auto voice = voiceprint(speaker, meeting);
    if (!voice)
        return std::unexpected(voice.error());
    if (auto saved = m_store.saveMeProfile(voice->vector, voice->kind, true); !saved)
        return std::unexpected(storeFailure(saved.error()));
    return {};
}

std::expected<void, SpeakerRecognitionError> SpeakerRecognitionService::acceptSuggestion(qint64 speaker,
                                                                                        Meeting& meeting)
{
    const auto suggestion = meeting.acceptSpeakerSuggestion(speaker);
    if (!suggestion)
        return {};
    return rememberVoice(suggestion->name, speaker, meeting);
}

} // namespace tessaro
