#include "ai/LanguageModels.h"
#include "ai/SentenceEmbeddings.h"
#include "ai/testing/TinyLlamaModel.h"
#include "memory/MeetingMemoryService.h"
#include "memory/tests/fixtures/MemoryLibraryFixture.h"
#include "platform/OfflineNetworkGuard.h"
#include "platform/testing/LoopbackServer.h"
#include "platform/view/ModelListModel.h"
#include "store/Meeting.h"

#include <qcoro/qcorotask.h>

#include <QFile>
#include <QNetworkProxy>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

namespace tessaro::testing {
namespace {

using namespace Qt::StringLiterals;
using Library = FiveMeetingLibrary;

/// The five-meeting library with 25 more English meetings about the budget, a day apart, so that
/// a search for it has more than 20 hits; and the tiny random-weight embedding model on disk.
class MemoryEmbeddingModelTest : public MemoryLibraryFixture {
protected:
    void SetUp() override
    {
        MemoryLibraryFixture::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        const QDateTime first = QDateTime(QDate(2026, 1, 1), QTime(9, 0), Qt::UTC);
        for (int n = 0; n < 25; ++n) {
            auto added = std::make_shared<Meeting>(QUuid::createUuid(), u"Budget check %1"_s.arg(n), first.addDays(n),
                                                   std::nullopt, MeetingMode::videoCall, MeetingStatus::ready,
                                                   std::nullopt, u"en"_s, std::nullopt, false);
            added->summary.set(std::make_shared<Summary>(QUuid::createUuid(), u"Costs of team %1 went up."_s.arg(n),
                                                         QStringList{}, false));
            store().context().insert(added);
            m_ids.append(added->id);
        }
        ASSERT_TRUE(store().save().has_value());
        for (const QUuid& id : Library::ids())
            m_ids.append(id);
        ASSERT_TRUE(writeTinyEmbeddingModel(m_modelPath));
    }

    /// The indexes of every meeting, as the memory builds them.
    std::vector<MeetingMemory::SearchIndex> allIndexes()
    {
        std::vector<MeetingMemory::SearchIndex> indexes;
        for (const QUuid& id : m_ids)
            indexes.push_back(MeetingMemory::makeSearchIndex(MeetingMemory::makeDocument(*meeting(id), {})));
        return indexes;
    }

    QList<QUuid> m_ids;
    const QString m_modelPath = m_folder.filePath(u"tiny-embedding.gguf"_s);
};

TEST_F(MemoryEmbeddingModelTest, ProfilesGetTheModelsVectorsAndTheBestHitsTheirBoost)
{
    const SentenceEmbedderFactory embedders = sentenceEmbedders(m_modelPath, {u"en"_s});
    const auto english = embedders(u"en"_s);
    ASSERT_TRUE(english);
    const auto query = english->vector(u"budget"_s);
    ASSERT_TRUE(query);
    MeetingMemoryService memory(MeetingMemoryService::readOnlyStore(fileStore(), databasePath()), embedders);

    const auto boosted = QCoro::waitFor(memory.search(u"budget"_s));
    const auto plain = MeetingMemory::search(u"budget"_s, allIndexes());
    ASSERT_GT(plain.size(), std::size_t(MeetingMemory::boostedHitCount));
    ASSERT_EQ(boosted.size(), plain.size());
    int withBoost = 0;
    for (qsizetype rank = 0; rank < MeetingMemory::boostedHitCount; ++rank) {
        const MeetingSearchHit& hit = plain[std::size_t(rank)];
        SCOPED_TRACE(hit.snippet.toStdString());
        const auto same = std::find_if(boosted.begin(), boosted.begin() + MeetingMemory::boostedHitCount,
                                       [&](const auto& each) { return each.meetingID == hit.meetingID; });
        ASSERT_NE(same, boosted.begin() + MeetingMemory::boostedHitCount) << "a best hit left the best 20";
        const double boost = (same->score - hit.score) / 0.5;
        EXPECT_GE(boost, -1e-12);
        EXPECT_LE(boost, 1 + 1e-12);
        const auto profile = QCoro::waitFor(memory.profile(hit.meetingID));
        ASSERT_TRUE(profile);
        if (profile->languageCode != u"en"_s)
            continue;
        // An English meeting's profile has the model's vector, and its boost is the query's
        // relevance to it.
        ASSERT_TRUE(profile->vector);
        EXPECT_EQ(profile->vector->size(), query->size());
        EXPECT_NEAR(boost, MeetingMemory::sentenceRelevance(*query, *profile->vector), 1e-9);
        ++withBoost;
    }
    EXPECT_GE(withBoost, 20 - 1) << "all but the meeting without a language are English";
    // Below the best 20, nothing changes.
    for (std::size_t rank = MeetingMemory::boostedHitCount; rank < plain.size(); ++rank)
        EXPECT_EQ(boosted[rank], plain[rank]);
}

TEST_F(MemoryEmbeddingModelTest, InstallingAndRemovingTheModelSwitchesTheMemoryWithoutARestart)
{
    // The tiny model published on this computer as the catalogue's embedding model.
    QFile model(m_modelPath);
    ASSERT_TRUE(model.open(QIODevice::ReadOnly));
    LoopbackServer server(model.readAll());
    ASSERT_TRUE(server.isListening());
    QSettings defaults;
    LanguageModelEntry entry = *languageModelEntry(defaultLanguageModels(defaults), u"multilingual-e5-small"_s);
    entry.file = server.model(u"models"_s, QCryptographicHash::Sha256, entry.file.id, entry.file.fileName);
    const ModelStore models = sentenceEmbeddingModelStore({entry}, m_folder.filePath(u"language models"_s));
    OfflineNetworkGuard network(OfflineNetworkGuard::Mode::online);
    network.setProxy(QNetworkProxy::NoProxy);
    ModelListModel list(models, network, defaults, {});

    // As the application wires them: the memory embeds with whatever model is installed now.
    MeetingMemoryService memory(MeetingMemoryService::readOnlyStore(fileStore(), databasePath()),
                                installedSentenceEmbedders({entry}, models));
    QObject::connect(&list, &ModelListModel::installedModelsChanged, &list, [&] { memory.clearEmbeddings(); });
    const auto plain = MeetingMemory::search(u"budget"_s, allIndexes());
    const auto vectorOf = [&](const QUuid& id) { return QCoro::waitFor(memory.profile(id))->vector; };

    EXPECT_EQ(QCoro::waitFor(memory.search(u"budget"_s)), plain) << "no model: the ranking is lexical";
    EXPECT_FALSE(vectorOf(Library::budgetReview));

    list.install(entry.file.id);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !list.busy(); }, 30000));
    ASSERT_TRUE(models.isInstalled(entry.file)) << list.errorMessage().toStdString();
    EXPECT_TRUE(vectorOf(Library::budgetReview));
    const auto boosted = QCoro::waitFor(memory.search(u"budget"_s));
    ASSERT_EQ(boosted.size(), plain.size());
    for (const MeetingSearchHit& hit : plain) {
        const auto same = std::find_if(boosted.begin(), boosted.end(),
                                       [&](const auto& each) { return each.meetingID == hit.meetingID; });
        ASSERT_NE(same, boosted.end());
        EXPECT_GE(same->score, hit.score);
    }

    list.remove(entry.file.id);
    ASSERT_FALSE(models.isInstalled(entry.file));
    EXPECT_FALSE(vectorOf(Library::budgetReview));
    EXPECT_EQ(QCoro::waitFor(memory.search(u"budget"_s)), plain) << "removed: lexical again";
}

} // namespace
} // namespace tessaro::testing
