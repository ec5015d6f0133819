#include "app/view/SettingsSections.h"

#include <QJSEngine>

namespace tessaro {

namespace {

/// The model `make` builds the first time, kept by C++: QML reads it through a property and must
/// never take it over.
template <typename Model, typename Factory>
Model* built(std::unique_ptr<Model>& model, const Factory& make)
{
    if (!model) {
        model = make();
        QJSEngine::setObjectOwnership(model.get(), QJSEngine::CppOwnership);
    }
    return model.get();
}

} // namespace

SettingsSections::SettingsSections(TranscriptionFactory makeTranscription, VocabularyFactory makeVocabulary,
                                   VoiceFactory makeVoice, QObject* parent)
    : QObject(parent)
    , m_makeTranscription(std::move(makeTranscription))
    , m_makeVocabulary(std::move(makeVocabulary))
    , m_makeVoice(std::move(makeVoice))
{
}

SettingsSections::~SettingsSections() = default;

TranscriptionSettingsModel* SettingsSections::transcription()
{
    return built(m_transcription, m_makeTranscription);
}

VocabularySectionModel* SettingsSections::vocabulary()
{
    return built(m_vocabulary, m_makeVocabulary);
}

VoiceRecognitionModel* SettingsSections::voice()
{
    return built(m_voice, m_makeVoice);
}

} // namespace tessaro
