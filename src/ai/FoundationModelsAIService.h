#pragma once

#include "ai/AIModelGate.h"
#include "ai/AIProcessingError.h"
#include "ai/AIRetryPolicy.h"
#include "ai/DeliverableGenerator.h"
#include "ai/DeliverableRecords.h"
#include "ai/DeliverableRunContext.h"
#include "ai/MarkerHint.h"
#include "ai/ModelRequestRunner.h"
#include "ai/PromptSet.h"
#include "attachments/DocumentPassages.h"
#include "attachments/MeetingPhotoDTO.h"
#include "store/TranscriptSegment.h"
#include "transcription/PersonalVocabulary.h"
#include "transcription/TechnicalTermCorrector.h"

#include <qcoro/qcorotask.h>

#include <QList>
#include <QUrl>

#include <expected>
#include <functional>
#include <optional>
#include <vector>

namespace tessaro {

/// The one producer of a meeting's deliverables. The processing pipeline hands it the inputs of
/// one meeting; it completes them with the prompts in force and a technical-term corrector,
/// builds the instructions, chooses the backend (the computer's model or "Cloud AI") and runs the
/// passes in their fixed order. Made once at start-up; runs of several meetings share only the
/// model gate.
class FoundationModelsAIService {
public:
    /// Characters a run on the computer may send in one request, before the instruction blocks.
    static constexpr int maxPromptCharacters = 12000;
    /// Characters kept free for the prompt around one chunk of a long transcript.
    static constexpr int chunkPromptReserve = 1500;

    /// What the pipeline hands over for one meeting.
    struct Inputs {
        QString transcript;
        std::vector<TranscriptSegmentDTO> segments;
        QString meetingTitle;
        std::optional<QString> languageCode; ///< the language the deliverables are written in
        std::optional<QString> context;      ///< the user's context notes
        std::vector<MarkerHint> markers;
        std::vector<VocabularyEntry> vocabulary;
        std::vector<MeetingDocumentDTO> documents;
        std::vector<MeetingPhotoDTO> photos;
        bool generateTitle = false;
    };

    /// The inputs of one run: the pipeline's, the prompts in force and the corrector.
    struct Request {
        QString transcript;
        std::vector<TranscriptSegmentDTO> segments;
        QString meetingTitle;
        std::optional<QString> languageCode;
        std::optional<QString> context;
        std::vector<MarkerHint> markers;
        std::vector<VocabularyEntry> vocabulary;
        std::vector<MeetingDocumentDTO> documents;
        std::vector<MeetingPhotoDTO> photos;
        bool generateTitle = false;
        PromptSet promptSet;
        TechnicalTermCorrector corrector{QString(), {}};

        /// The pipeline's inputs with the run's prompts and corrector.
        static Request from(Inputs inputs, PromptSet promptSet, TechnicalTermCorrector corrector);
    };

    /// The instructions of a run for one backend, with the photos that travel with its prompts.
    struct Prepared {
        QString instructions;
        /// Characters the context blocks take; subtracted from every character budget.
        int blocksCharacters = 0;
        QList<QUrl> images;
        std::optional<QString> imagesNote; ///< introduces the attached photos; none without any
        std::optional<QString> imagesText; ///< their recognized text, used when they are not attached
    };

    /// Everything the service uses, fixed at start-up.
    struct Configuration {
        /// The prompts in force now: the user's overrides, else the built-in ones.
        std::function<PromptSet()> prompts;
        /// The backend on the computer. Must outlive the service.
        DeliverableGenerator* generator = nullptr;
        /// The remote "Cloud AI" backend; none when the application has none. Must outlive the service.
        DeliverableGenerator* cloudGenerator = nullptr;
        /// Whether the user, or the organisation, allows the remote backend.
        std::function<bool()> cloudPermission;
        /// Why the backend (cloud or not) cannot be used now; none when it can.
        std::function<std::optional<AIProcessingError>(bool cloud)> availabilityError;
        /// The shared process-wide gate. Must outlive the service.
        AIModelGate* gate = nullptr;
        AIRetryPolicy retryPolicy = AIRetryPolicy::standard();
    };

    explicit FoundationModelsAIService(Configuration configuration);

    /// The deliverables of one meeting, or the error that ended the run (a cancellation, the
    /// move to the background, an unavailable model). A pass that fails leaves an empty value and
    /// a failure record instead.
    QCoro::Task<std::expected<GeneratedDeliverables, ModelRequestError>> generateDeliverables(Inputs inputs,
                                                                                           DeliverableRunContext context);

    /// The system instructions of a run, its context blocks and its photos; images are attached
    /// only when `withImages` is set.
    static Prepared instructions(const Request& request, bool withImages);

    /// "Text recognized in the photos …": one line per photo with recognized text, cut to 1500
    /// characters; none when no photo has any.
    static std::optional<QString> photosReferenceText(const std::vector<MeetingPhotoDTO>& photos);

    const Configuration& configuration() const { return m_configuration; }
    DeliverableGenerator& generator() const { return *m_configuration.generator; }
    DeliverableGenerator* cloudGenerator() const { return m_configuration.cloudGenerator; }
    const AIRetryPolicy& retryPolicy() const { return m_configuration.retryPolicy; }
    /// Runs every model request of the service's runs.
    ModelRequestRunner& runner() { return m_runner; }

private:
    Configuration m_configuration;
    ModelRequestRunner m_runner;
};

} // namespace tessaro
