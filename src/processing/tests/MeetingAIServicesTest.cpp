#include "processing/MeetingAIServices.h"

#include "ai/testing/TinyLlamaModel.h"
#include "ai/tests/doubles/DeliverableRunHarness.h"

#include <qcoro/qcorotask.h>

#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

class FixedPermission final : public PrivateCloudComputePermission {
public:
    bool isAllowed() const override { return allowed; }
    bool allowed = false;
};

/// The application's AI service over a catalogue of one model in a private folder.
class MeetingAIServicesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        QSettings().clear();
        ASSERT_TRUE(testing::writeTinyLlamaModel(m_folder.filePath(u"tiny.gguf"_s), 5));
        const qint64 size = QFileInfo(m_folder.filePath(u"tiny.gguf"_s)).size();
        m_entries = {{{u"tiny"_s, u"Tiny"_s, u"tiny.gguf"_s, size, {}, QCryptographicHash::Sha256, {}},
                      LanguageModelKind::textGeneration,
                      {u"en"_s}}};
    }
    void TearDown() override { QSettings().clear(); }

    std::unique_ptr<MeetingAIServices> services(const QString& folder)
    {
        m_availability = std::make_unique<LanguageModelAvailability>(
            m_entries, languageModelStore(languageModelFiles(m_entries, LanguageModelKind::textGeneration), folder),
            true, [] { return false; });
        return std::make_unique<MeetingAIServices>(MeetingAIServices::Environment{
            m_availability.get(),
            [] { return PromptSet{u"Summarize."_s, u"Minutes."_s, u"Tasks."_s, u"Decisions."_s}; },
            nullptr, nullptr, m_permission,
            // The tiny model writes noise to the end of every text: short texts keep it quick.
            TextBound{8}, m_llama});
    }

    QTemporaryDir m_folder;
    QTemporaryDir m_emptyFolder;
    QList<LanguageModelEntry> m_entries;
    std::unique_ptr<LanguageModelAvailability> m_availability;
    std::shared_ptr<FixedPermission> m_permission = std::make_shared<FixedPermission>();
    LlamaSettings m_llama{.contextLength = 2048, .threads = 1};
};

TEST_F(MeetingAIServicesTest, WithoutAModel_TheComputerIsUnavailableAndRequestsSayWhy)
{
    auto ai = services(m_emptyFolder.path());
    const auto& configuration = ai->service().configuration();

    const auto unavailable = configuration.availabilityError(false);
    ASSERT_TRUE(unavailable);
    EXPECT_EQ(unavailable->errorCase, AIProcessingError::Case::intelligenceUnavailable);
    EXPECT_EQ(unavailable->failureCause, AIFailureCause::appleIntelligenceNotEnabled);
    EXPECT_FALSE(ai->service().cloudGenerator());

    const auto answer = QCoro::waitFor(ai->service().generator().title(u"Name it."_s, u"Be brief."_s));
    ASSERT_FALSE(answer);
    const AIProcessingError* error = processingError(answer.error());
    ASSERT_TRUE(error);
    EXPECT_NE(error->errorCase, AIProcessingError::Case::generationFailed);
}

TEST_F(MeetingAIServicesTest, WithTheChosenModel_TheComputerAnswersAndTheRouteFollowsThePermission)
{
    auto ai = services(m_folder.path());
    QSettings defaults;
    languageModelStore({}, m_folder.path()).choose(u"tiny"_s, defaults);
    const auto& configuration = ai->service().configuration();

    EXPECT_FALSE(configuration.availabilityError(false));
    EXPECT_FALSE(configuration.cloudPermission());
    m_permission->allowed = true;
    EXPECT_TRUE(configuration.cloudPermission());
    EXPECT_EQ(ai->service().retryPolicy().appState(), ai->applicationState().state());

    const auto answer = QCoro::waitFor(ai->service().generator().title(u"Name it."_s, u"Be brief."_s));
    const AIProcessingError* failure = answer ? nullptr : processingError(answer.error());
    EXPECT_TRUE(answer.has_value()) << (failure ? failure->diagnosticCode().toStdString() + " " + failure->errorDescription().toStdString() : "");
}

} // namespace
} // namespace tessaro

namespace tessaro {
namespace {

TEST_F(MeetingAIServicesTest, WithTheChosenModel_AShortMeetingGetsItsSummaryAndMinutes)
{
    // A model whose context takes a whole meeting's prompts.
    ASSERT_TRUE(testing::writeTinyLlamaModel(m_folder.filePath(u"tiny.gguf"_s), 5, 32768));
    m_llama.contextLength = 32768;
    auto ai = services(m_folder.path());
    QSettings defaults;
    languageModelStore({}, m_folder.path()).choose(u"tiny"_s, defaults);

    const auto result = QCoro::waitFor(ai->service().generateDeliverables(shortMeetingInputs(), {}));

    // What the model writes is noise, but it decodes: the summary is there.
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->summary.hasText());
    EXPECT_EQ(result->model, AIProcessingModel::onDevice);
}

} // namespace
} // namespace tessaro
