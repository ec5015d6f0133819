#pragma once

#include "transcription/view/TranscriptionSettingsModel.h"
#include "transcription/view/VocabularySectionModel.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace tessaro {

/// The view models of the settings section's transcription and vocabulary cards, built the first
/// time the section shows them: they sort every language the speech engines know, ask the
/// engines again whenever the application comes to the foreground and read the library's
/// vocabulary, none of which a launch needs.
class SettingsSections : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the application")

    /// The "Transcription" card's model; built on first read, then always the same.
    Q_PROPERTY(tessaro::TranscriptionSettingsModel* transcription READ transcription CONSTANT)
    /// The "Personal vocabulary" card's model; built on first read, then always the same.
    Q_PROPERTY(tessaro::VocabularySectionModel* vocabulary READ vocabulary CONSTANT)

public:
    using TranscriptionFactory = std::function<std::unique_ptr<TranscriptionSettingsModel>()>;
    using VocabularyFactory = std::function<std::unique_ptr<VocabularySectionModel>()>;

    /// Each factory is called at most once, on the first read of its model.
    SettingsSections(TranscriptionFactory makeTranscription, VocabularyFactory makeVocabulary, QObject* parent = nullptr);
    ~SettingsSections() override;

    TranscriptionSettingsModel* transcription();
    VocabularySectionModel* vocabulary();

private:
    const TranscriptionFactory m_makeTranscription;
    const VocabularyFactory m_makeVocabulary;
    std::unique_ptr<TranscriptionSettingsModel> m_transcription;
    std::unique_ptr<VocabularySectionModel> m_vocabulary;
};

} // namespace tessaro
