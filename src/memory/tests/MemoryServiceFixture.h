#pragma once

#include "memory/MeetingMemoryService.h"
#include "memory/tests/fixtures/MemoryLibraryFixture.h"
#include "transcription/tests/doubles/FixedSentenceEmbedder.h"

#include <qcoro/qcorotask.h>

#include <QHash>

#include <map>
#include <memory>
#include <mutex>

namespace tessaro::testing {

/// The five-meeting library, and a memory service over its file whose embedders are chosen by
/// the test (none for a language without one) and whose factory calls are counted.
class MemoryServiceFixture : public MemoryLibraryFixture {
protected:
    void SetUp() override
    {
        MemoryLibraryFixture::SetUp();
        if (!HasFatalFailure())
            startService();
    }

    void TearDown() override { m_service.reset(); }

    /// A new service over the library (the old one, if any, is gone first).
    void startService()
    {
        m_service.reset();
        m_service = std::make_unique<MeetingMemoryService>(
            MeetingMemoryService::readOnlyStore(fileStore(), databasePath()), [this](const QString& language) {
                std::lock_guard lock(m_mutex);
                ++m_factoryCalls[language];
                return m_embedders.value(language);
            });
    }

    /// The embedder the factory gives from now on for `language`.
    std::shared_ptr<FixedSentenceEmbedder> giveEmbedder(const QString& language, QHash<QString, EmbeddingVector> vectors)
    {
        auto embedder = std::make_shared<FixedSentenceEmbedder>(language, std::move(vectors));
        std::lock_guard lock(m_mutex);
        m_embedders.insert(language, embedder);
        return embedder;
    }

    int factoryCalls(const QString& language)
    {
        std::lock_guard lock(m_mutex);
        return m_factoryCalls[language];
    }

    template <class T>
    static T wait(QCoro::Task<T> task)
    {
        return QCoro::waitFor(std::move(task));
    }
    static void wait(QCoro::Task<> task) { QCoro::waitFor(std::move(task)); }

    MeetingMemoryService& service() { return *m_service; }

    /// Changes the meeting's title and saves; `touch` also moves its `updatedAt` on, as every
    /// writer of the application does.
    void retitle(const QUuid& id, const QString& title, bool touch)
    {
        auto edited = meeting(id);
        ASSERT_TRUE(edited);
        edited->set(&Meeting::title, title);
        if (touch)
            edited->set(&Meeting::updatedAt, edited->updatedAt.addSecs(60));
        ASSERT_TRUE(store().save().has_value());
    }

private:
    std::mutex m_mutex;
    QHash<QString, std::shared_ptr<SentenceEmbedder>> m_embedders;
    std::map<QString, int> m_factoryCalls;
    std::unique_ptr<MeetingMemoryService> m_service;
};

} // namespace tessaro::testing
