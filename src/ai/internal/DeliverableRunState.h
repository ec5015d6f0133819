#pragma once

#include "ai/AIProcessingError.h"
#include "ai/DeliverableGenerator.h"
#include "ai/DeliverableRecords.h"
#include "ai/DeliverableRunContext.h"
#include "ai/FoundationModelsAIService.h"
#include "ai/MarkedMomentGroups.h"
#include "ai/ModelRequestRunner.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace tessaro {

/// One generation of a meeting's deliverables on one backend: what the set-up prepares for every
/// stage, the bookkeeping the stages share, and the values they leave. Lives for one call of
/// `runDeliverables`; its stages run one after another in its task, so nothing here is locked.
struct DeliverableRunState {
    using Service = FoundationModelsAIService;

    DeliverableRunState(Service& service, const Service::Request& request, const Service::Prepared& prepared,
                        const DeliverableGenerator& generator, int budget, AIProcessingModel model,
                        DeliverableRunContext context);

    // The run's inputs.
    Service& service;
    const Service::Request& request;
    const Service::Prepared& prepared;
    const DeliverableGenerator& generator; ///< the backend of every pass
    /// The same backend with the prepared photos. Always none here: neither backend takes
    /// images, so a run never has any to send and the photo passes use the recognized text.
    const DeliverableGenerator* imageGenerator = nullptr;
    int budget = 0; ///< weighted characters the transcript may take in one request
    AIProcessingModel model = AIProcessingModel::onDevice;
    DeliverableRunContext context;

    // Set up once, read by the stages.
    std::optional<double> duration; ///< the latest segment end; none without segments
    int speakerCount = 0;           ///< distinct speaker indexes above 0
    std::optional<GeneratedDeliverables> keptBase;
    QSet<QString> redoSet;
    bool isLongPath = false; ///< the transcript went through map-reduce
    QString passText;
    QString chapteredText; ///< the pass text with the chapters' outline in front after map-reduce
    QString timelineSource;
    std::vector<TimelineEntryDTO> notesTimeline;
    QStringList notesPeople;
    std::optional<std::vector<KeyQuoteDTO>> notesQuotes; ///< none on the short path
    std::vector<AIPrompts::MarkedMomentGroup> momentsToExplain; ///< the user's marks, grouped
    QString importantAndDecisionMarkers; ///< marker block of the minutes
    QString decisionMarkers;             ///< marker block of the decisions
    QString fingerprint;                 ///< key of the pass outputs stored in the checkpoint

    // Shared bookkeeping.
    QSet<QString> completedParts;
    std::vector<DeliverableFailure> failures;
    std::size_t passesStart = 0; ///< failures recorded before the first pass (by the map-reduce)
    int stepsDone = 0;
    int stepsTotal = 10;
    std::optional<AIProcessingError> cutError; ///< the remote backend stopped answering
    bool classificationFailed = false;         ///< an unrecovered "recordingKind" failure of this run
    bool usedBothBackends = false;             ///< a pass moved to the other backend: the result is `mixed`

    /// The stages' values; `model`, `failures` and `completedParts` are filled at the end.
    GeneratedDeliverables deliverables;

    /// How the run's requests are run: its stop and whether the remote backend may take over.
    ModelRequestScope requestScope() const;
    /// Counts one step done and reports the steps to the checkpoint session, when there is one.
    void countStep();
    /// Reports the steps done to the checkpoint session, when there is one.
    void reportSteps() const;
    /// Whether the run takes `part` from the kept base rather than generating it again.
    bool keepsPart(const QString& part) const;
    /// Whether a failure appended since `mark` (an earlier size of `failures`) is unrecovered.
    bool hasUnrecoveredFailureSince(std::size_t mark) const;
};

} // namespace tessaro
