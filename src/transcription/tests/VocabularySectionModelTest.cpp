#include "transcription/view/VocabularySectionModel.h"

#include "store/ModelContainerStore.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

const QDateTime fixedNow(QDate(2026, 5, 4), QTime(10, 0), Qt::UTC);

class VocabularySectionModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        auto files = FileStore::create(m_folder.path());
        ASSERT_TRUE(files);
        m_files = std::make_unique<FileStore>(*files);
        open(false);
    }

    void open(bool readOnly)
    {
        m_model.reset();
        m_store.reset();
        auto store = ModelContainerStore::open(*m_files, {false, readOnly, m_folder.filePath(u"default.store"_s)});
        ASSERT_TRUE(store);
        m_store = std::move(*store);
    }

    VocabularySectionModel& model()
    {
        if (!m_model) {
            m_model = std::make_unique<VocabularySectionModel>(m_store->context(), [] { return fixedNow; });
            m_tester = std::make_unique<QAbstractItemModelTester>(m_model.get(),
                                                                  QAbstractItemModelTester::FailureReportingMode::Warning);
        }
        return *m_model;
    }

    /// A term stored by another writer on the same context (the glossary mirroring, say).
    std::shared_ptr<VocabularyTerm> store(const QString& term, std::optional<QString> hint = std::nullopt, int minute = 0)
    {
        auto record = std::make_shared<VocabularyTerm>(QUuid::createUuid(), term, std::move(hint),
                                                       fixedNow.addSecs(-3600 + minute * 60));
        m_store->context().insert(record);
        EXPECT_TRUE(m_store->context().save());
        return record;
    }

    QStringList rowTerms()
    {
        QStringList terms;
        for (int row = 0; row < model().rowCount(); ++row)
            terms.append(model().data(model().index(row), VocabularySectionModel::TermRole).toString());
        return terms;
    }

    QTemporaryDir m_folder;
    std::unique_ptr<FileStore> m_files;
    std::unique_ptr<ModelContainerStore> m_store;
    std::unique_ptr<VocabularySectionModel> m_model;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

TEST_F(VocabularySectionModelTest, EmptyStore_NoRowsNoLimitNote)
{
    EXPECT_EQ(model().rowCount(), 0);
    EXPECT_FALSE(model().showsLimitNote());
    EXPECT_FALSE(model().canAdd());
}

TEST_F(VocabularySectionModelTest, Add_StoresTrimmedTermAndClearsFields)
{
    // Given a term and a note typed with surrounding spaces, the note only spaces
    model().setNewTerm(u"  Kubernetes \n"_s);
    model().setNewHint(u"   "_s);
    ASSERT_TRUE(model().canAdd());

    // When added
    model().add();

    // Then the term is stored trimmed, without a note, dated now, and both fields are empty
    const auto terms = fetchVocabularyTerms(m_store->context());
    ASSERT_EQ(terms.size(), 1u);
    EXPECT_EQ(terms.front()->term, u"Kubernetes"_s);
    EXPECT_EQ(terms.front()->hint, std::nullopt);
    EXPECT_EQ(terms.front()->createdAt, fixedNow);
    EXPECT_EQ(rowTerms(), QStringList{u"Kubernetes"_s});
    EXPECT_FALSE(model().data(model().index(0), VocabularySectionModel::HasHintRole).toBool());
    EXPECT_TRUE(model().newTerm().isEmpty());
    EXPECT_TRUE(model().newHint().isEmpty());
}

struct CanAddCase {
    const char* name;
    QString typed;
    bool canAdd;
    QString message; ///< why it cannot be added, when it is not blank
};

const QString acmeRepeated = u"\u201CAcme\u201D is already in your vocabulary."_s;

class VocabularyCanAddTest : public VocabularySectionModelTest, public ::testing::WithParamInterface<CanAddCase> {};

TEST_P(VocabularyCanAddTest, CanAdd)
{
    // Given "Acme" stored
    store(u"Acme"_s);

    // When a term is typed
    QSignalSpy changed(&model(), &VocabularySectionModel::canAddChanged);
    model().setNewTerm(GetParam().typed);

    // Then it can be added only when new and not blank, a repeated term says why, and a refused
    // add changes nothing
    EXPECT_EQ(model().canAdd(), GetParam().canAdd);
    EXPECT_EQ(changed.count(), GetParam().canAdd ? 1 : 0);
    EXPECT_EQ(model().termMessage(), GetParam().message);
    model().add();
    EXPECT_EQ(model().rowCount(), GetParam().canAdd ? 2 : 1);
    EXPECT_EQ(model().newTerm(), GetParam().canAdd ? QString() : GetParam().typed);
}

INSTANTIATE_TEST_SUITE_P(Cases, VocabularyCanAddTest,
                         ::testing::Values(CanAddCase{"newTerm", u"Orvanta"_s, true, {}},
                                           CanAddCase{"onlySpaces", u"   \t"_s, false, {}},
                                           CanAddCase{"empty", QString(), false, {}},
                                           CanAddCase{"sameButCase", u"ACME"_s, false, acmeRepeated},
                                           CanAddCase{"sameWithSpaces", u"  acme  "_s, false, acmeRepeated},
                                           CanAddCase{"longerTerm", u"Acme Corp"_s, true, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(VocabularySectionModelTest, TermMessage_FollowsTheStoredTerms)
{
    // Given "acme" typed while the library does not know it
    model().setNewTerm(u"acme"_s);
    QSignalSpy message(&model(), &VocabularySectionModel::termMessageChanged);
    EXPECT_TRUE(model().termMessage().isEmpty());

    // When another writer stores "Acme", then it is deleted
    const auto acme = store(u"Acme"_s);
    const QString whileStored = model().termMessage();
    const bool couldAddWhileStored = model().canAdd();
    m_store->context().remove(acme);
    ASSERT_TRUE(m_store->context().save());

    // Then the message names the stored term only while it is stored
    EXPECT_EQ(whileStored, acmeRepeated);
    EXPECT_FALSE(couldAddWhileStored);
    EXPECT_TRUE(model().termMessage().isEmpty());
    EXPECT_TRUE(model().canAdd());
    EXPECT_EQ(message.count(), 2);
}

TEST_F(VocabularySectionModelTest, Add_FailedSaveKeepsTheEntryAndLeavesNothingPending)
{
    // Given a store that refuses every save
    store(u"Existing"_s);
    open(true);
    model().setNewTerm(u"Orvanta"_s);
    model().setNewHint(u"the company"_s);

    // When added
    model().add();

    // Then no row appears, the typed entry is still there to try again, and the refused term
    // is not left for a later save to write
    EXPECT_EQ(model().newTerm(), u"Orvanta"_s);
    EXPECT_EQ(model().newHint(), u"the company"_s);
    EXPECT_EQ(rowTerms(), QStringList{u"Existing"_s});
    EXPECT_FALSE(m_store->context().hasChanges());
}

TEST_F(VocabularySectionModelTest, Rows_AreRawRecordsWhileEntriesAreCleaned)
{
    // Given two stored terms that differ only by case, one with a note
    store(u"Acme"_s, u"client"_s, 0);
    store(u"ACME"_s, std::nullopt, 1);

    // Then both are rows, but the entries and the AI selection hold one
    EXPECT_EQ(rowTerms(), (QStringList{u"Acme"_s, u"ACME"_s}));
    EXPECT_EQ(model().data(model().index(0), VocabularySectionModel::HintRole).toString(), u"client"_s);
    EXPECT_TRUE(model().data(model().index(0), VocabularySectionModel::HasHintRole).toBool());
    EXPECT_EQ(model().entries().size(), 1u);
    EXPECT_EQ(model().aiSelectionCount(), 1u);
    EXPECT_FALSE(model().showsLimitNote());
}

TEST_F(VocabularySectionModelTest, Rows_FollowSavesOfOtherWriters)
{
    // Given the section shown, and a term stored by someone else afterwards
    EXPECT_EQ(model().rowCount(), 0);
    auto mirrored = store(u"Glossary term"_s);

    // Then the row appears; when the other writer deletes it, it goes
    EXPECT_EQ(rowTerms(), QStringList{u"Glossary term"_s});
    m_store->context().remove(mirrored);
    ASSERT_TRUE(m_store->context().save());
    EXPECT_EQ(model().rowCount(), 0);
}

TEST_F(VocabularySectionModelTest, Remove_OnlyTheUsersOwnTerms)
{
    // Given an own term and a glossary-mirrored one
    store(u"Own term"_s, std::nullopt, 0);
    auto mirrored = store(u"Mirrored"_s, std::nullopt, 1);
    model().setGlossaryTermIDs({mirrored->id});
    EXPECT_FALSE(model().data(model().index(0), VocabularySectionModel::IsGlossaryRole).toBool());
    EXPECT_TRUE(model().data(model().index(1), VocabularySectionModel::IsGlossaryRole).toBool());

    // When both are asked to go
    model().remove(1);
    model().remove(0);
    model().remove(7);

    // Then the glossary term stays; once the mapping forgets it, it can be deleted
    EXPECT_EQ(rowTerms(), QStringList{u"Mirrored"_s});
    model().setGlossaryTermIDs({});
    EXPECT_FALSE(model().data(model().index(0), VocabularySectionModel::IsGlossaryRole).toBool());
    model().remove(0);
    EXPECT_EQ(model().rowCount(), 0);
}

TEST_F(VocabularySectionModelTest, LimitNote_WhenTheAiGetsOnlySomeTerms)
{
    // Given 61 terms: one more than AI prompts take
    for (int i = 0; i < 61; ++i)
        m_store->context().insert(std::make_shared<VocabularyTerm>(QUuid::createUuid(), u"Term %1"_s.arg(i),
                                                                   std::nullopt, fixedNow.addSecs(i)));
    ASSERT_TRUE(m_store->context().save());

    // Then the note shows how many are sent
    EXPECT_EQ(model().rowCount(), 61);
    EXPECT_TRUE(model().showsLimitNote());
    EXPECT_EQ(model().aiSelectionCount(), 60u);
    EXPECT_EQ(model().limitNote(),
              u"Only the first 60 terms are sent to the AI for summaries, minutes and answers. "
              "Transcription uses all of them."_s);

    // And a deletion that brings the list within the limit hides it
    QSignalSpy limit(&model(), &VocabularySectionModel::limitChanged);
    model().remove(0);
    EXPECT_FALSE(model().showsLimitNote());
    EXPECT_GE(limit.count(), 1);
}

} // namespace
} // namespace tessaro
