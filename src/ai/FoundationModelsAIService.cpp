#include "ai/FoundationModelsAIService.h"

#include "ai/FoundationModelsGenerator.h"
#include "ai/internal/DeliverableStages.h"

namespace tessaro {

FoundationModelsAIService::Request FoundationModelsAIService::Request::from(Inputs inputs, PromptSet promptSet,
                                                                            TechnicalTermCorrector corrector)
{
    return Request{std::move(inputs.transcript), std::move(inputs.segments), std::move(inputs.meetingTitle),
                   std::move(inputs.languageCode), std::move(inputs.context), std::move(inputs.markers),
                   std::move(inputs.vocabulary), std::move(inputs.documents), std::move(inputs.photos),
                   inputs.generateTitle, std::move(promptSet), std::move(corrector)};
}

FoundationModelsAIService::FoundationModelsAIService(Configuration configuration)
    : m_configuration(std::move(configuration))
    , m_runner(*m_configuration.gate, m_configuration.retryPolicy)
{
    Q_ASSERT(m_configuration.generator && m_configuration.gate && m_configuration.prompts);
}

QCoro::Task<std::expected<GeneratedDeliverables, ModelRequestError>>
FoundationModelsAIService::generateDeliverables(Inputs inputs, DeliverableRunContext context)
{
    PromptSet promptSet = m_configuration.prompts();
    TechnicalTermCorrector corrector(inputs.transcript, inputs.vocabulary);
    Request request = Request::from(std::move(inputs), std::move(promptSet), std::move(corrector));
    Prepared prepared
        = instructions(request, FoundationModelsGenerator::supportsImages(FoundationModelsGenerator::Backend::onDevice));
    // Started, then awaited: GCC 12 destroys an aggregate built among a co_await's arguments twice.
    auto run = runWithBackendPlan(*this, std::move(request), std::move(prepared), std::move(context));
    co_return co_await run;
}

} // namespace tessaro
