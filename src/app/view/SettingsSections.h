#pragma once

#include "speakers/view/VoiceRecognitionModel.h"
#include "transcription/view/TranscriptionSettingsModel.h"
#include "transcription/view/VocabularySectionModel.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace tessaro {

/// The view models of the settings section's transcription, vocabulary and voice recognition
/// cards, built the first time the section shows them: they sort every language the speech
/// engines know, ask the engines again whenever the application comes to the foreground and read
/// the library's vocabulary and the saved voices, none of which a launch needs.
class SettingsSections : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the application")

    /// The "Transcription" card's model; built on first read, then always the same.
    Q_PROPERTY(tessaro::TranscriptionSettingsModel* transcription READ transcription CONSTANT)
    /// The "Personal vocabulary" card's model; built on first read, then always the same.
    Q_PROPERTY(tessaro::VocabularySectionModel* vocabulary READ vocabulary CONSTANT)
    /// The "Voice recognition" card's model; built on first read, then always the same.
    Q_PROPERTY(tessaro::VoiceRecognitionModel* voice READ voice CONSTANT)

public:
    using TranscriptionFactory = std::function<std::unique_ptr<TranscriptionSettingsModel>()>;
    using VocabularyFactory = std::function<std::unique_ptr<VocabularySectionModel>()>;
    using VoiceFactory = std::function<std::unique_ptr<VoiceRecognitionModel>()>;

    /// Each factory is called at most once, on the first read of its model.
    SettingsSections(TranscriptionFactory makeTranscription, VocabularyFactory makeVocabulary, VoiceFactory makeVoice,
                     QObject* parent = nullptr);
    ~SettingsSections() override;

    TranscriptionSettingsModel* transcription();
    VocabularySectionModel* vocabulary();
    VoiceRecognitionModel* voice();

private:
    const TranscriptionFactory m_makeTranscription;
    const VocabularyFactory m_makeVocabulary;
    const VoiceFactory m_makeVoice;
    std::unique_ptr<TranscriptionSettingsModel> m_transcription;
    std::unique_ptr<VocabularySectionModel> m_vocabulary;
    std::unique_ptr<VoiceRecognitionModel> m_voice;
};

} // namespace tessaro
