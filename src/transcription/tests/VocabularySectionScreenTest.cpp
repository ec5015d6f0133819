#include "platform/testing/ScreenTesting.h"
#include "store/ModelContainerStore.h"
#include "transcription/view/VocabularySectionModel.h"

#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

/// A settings pane with the section alone on it.
const QByteArray paneContent = R"(
import QtQuick
import Tessaro.DesignSystem
import Tessaro.Transcription

Item {
    id: pane
    required property VocabularySectionModel viewModel
    VocabularySection {
        x: 24; y: 24
        width: pane.width - 48
        viewModel: pane.viewModel
    }
}
)";

/// Types ASCII text into the focused item, one key at a time (Qt 6.4 has no keyClicks for windows).
void typeText(QWindow* window, const char* text)
{
    for (const char* c = text; *c; ++c)
        QTest::keyClick(window, *c);
}

struct ScreenCase {
    const char* name;
    const char* appearance;
    int terms;          ///< stored terms; more than 60 shows the limit note
};

class VocabularySectionScreenTest : public ::testing::TestWithParam<ScreenCase> {
protected:
    static void SetUpTestSuite() { testing::prepareScreenTests(); }

    void SetUp() override
    {
        QSettings().clear();
        ASSERT_TRUE(m_folder.isValid());
        auto files = FileStore::create(m_folder.path());
        ASSERT_TRUE(files);
        auto store = ModelContainerStore::open(*files, {false, false, m_folder.filePath(u"default.store"_s)});
        ASSERT_TRUE(store);
        m_store = std::move(*store);
        m_warnings = std::make_unique<testing::WarningRecorder>();
        m_engine.addImportPath(u"qrc:/"_s);
    }

    void TearDown() override
    {
        m_root.reset();
        m_window.reset();
        m_model.reset();
        m_warnings.reset();
    }

    void addTerms(int count)
    {
        const QDateTime start(QDate(2026, 5, 4), QTime(9, 0), Qt::UTC);
        const QList<std::pair<QString, std::optional<QString>>> named{
            {u"Kubernetes"_s, u"Container platform we deploy on"_s},
            {u"Orvanta"_s, u"Our company"_s},
            {u"Núria Vilaró"_s, std::nullopt},
            {u"Acme Corp"_s, u"Client since 2024"_s},
        };
        for (int i = 0; i < count; ++i) {
            const auto& [term, hint] = i < named.size() ? named[i] : std::pair{u"Term %1"_s.arg(i), std::optional<QString>()};
            auto record = std::make_shared<VocabularyTerm>(QUuid::createUuid(), term, hint, start.addSecs(i));
            if (term == u"Orvanta"_s)
                m_glossary.insert(record->id);
            m_store->context().insert(record);
        }
        ASSERT_TRUE(m_store->context().save());
    }

    void show(const QString& appearance, QSize size)
    {
        m_model = std::make_unique<VocabularySectionModel>(m_store->context(), [] { return QDateTime::currentDateTimeUtc(); });
        m_model->setGlossaryTermIDs(m_glossary);
        auto shown = testing::showInAppWindow(m_engine, appearance, paneContent,
                                              QUrl(u"qrc:/Tessaro/Transcription/tests/VocabularyPane.qml"_s),
                                              {{u"viewModel"_s, QVariant::fromValue(m_model.get())}}, size);
        m_window = std::move(shown.window);
        m_root = std::move(shown.root);
        ASSERT_TRUE(m_root);
    }

    QQuickItem* item(const QString& name) { return testing::visibleItem(m_root.get(), name); }

    QTemporaryDir m_folder;
    std::unique_ptr<ModelContainerStore> m_store;
    std::unique_ptr<testing::WarningRecorder> m_warnings;
    QQmlEngine m_engine;
    QSet<QUuid> m_glossary;
    std::unique_ptr<VocabularySectionModel> m_model;
    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<QQuickItem> m_root;
};

TEST_P(VocabularySectionScreenTest, Appearance_DrawsTheSection)
{
    // Given stored terms, one of them from the workspace glossary
    const ScreenCase& c = GetParam();
    addTerms(c.terms);

    // When the section is shown
    show(QString::fromLatin1(c.appearance), QSize(640, c.terms > 4 ? 2400 : 420));
    const QImage image = m_window->grabWindow();

    // Then it draws a full picture with a row per term, the badge instead of the glossary
    // term's delete button, and the limit note only when the AI gets part of the list
    testing::keepScreenshot(image, u"vocabulary-%1.png"_s.arg(QString::fromLatin1(c.name)), 40);
    EXPECT_EQ(testing::visibleNames(m_root.get(), u"settings.vocabulary.row."_s).size(), c.terms);
    if (c.terms >= 2) {
        const QQuickItem* glossaryRow = item(u"settings.vocabulary.row.1"_s);
        ASSERT_TRUE(glossaryRow);
        EXPECT_EQ(testing::visibleNames(const_cast<QQuickItem*>(glossaryRow), u"settings.vocabulary.delete"_s).size(), 0);
        EXPECT_EQ(testing::visibleNames(const_cast<QQuickItem*>(glossaryRow), u"settings.vocabulary.glossaryBadge"_s).size(), 1);
    }
    EXPECT_TRUE(item(u"settings.vocabulary.caption"_s));
    EXPECT_EQ(item(u"settings.vocabulary.limitNote"_s) != nullptr, c.terms > 60);
    EXPECT_FALSE(item(u"settings.vocabulary.add"_s)->isEnabled());
    EXPECT_TRUE(m_warnings->warnings().isEmpty()) << m_warnings->warnings().join(u"\n"_s).toStdString();
}

INSTANTIATE_TEST_SUITE_P(VocabularySection, VocabularySectionScreenTest,
                         ::testing::Values(ScreenCase{"light", "light", 4}, ScreenCase{"dark", "dark", 4},
                                           ScreenCase{"empty", "light", 0}, ScreenCase{"overLimit", "light", 61}),
                         [](const auto& info) { return std::string(info.param.name); });

class VocabularySectionInputTest : public VocabularySectionScreenTest {};

TEST_F(VocabularySectionInputTest, TypingAndReturn_AddsTheTerm)
{
    // Given the empty section
    show(u"light"_s, QSize(640, 320));
    QQuickItem* term = item(u"settings.vocabulary.term"_s);
    QQuickItem* hint = item(u"settings.vocabulary.hint"_s);
    ASSERT_TRUE(term && hint);

    // When a term and a note are typed and Return is pressed in the note field
    term->forceActiveFocus();
    typeText(m_window.get(), "Orvanta");
    EXPECT_TRUE(item(u"settings.vocabulary.add"_s)->isEnabled());
    hint->forceActiveFocus();
    typeText(m_window.get(), "Our company");
    QTest::keyClick(m_window.get(), Qt::Key_Return);

    // Then the term is stored with its note and both fields are empty again
    ASSERT_EQ(m_model->rowCount(), 1);
    EXPECT_EQ(m_model->data(m_model->index(0), VocabularySectionModel::TermRole).toString(), u"Orvanta"_s);
    EXPECT_EQ(m_model->data(m_model->index(0), VocabularySectionModel::HintRole).toString(), u"Our company"_s);
    EXPECT_TRUE(term->property("text").toString().isEmpty());
    EXPECT_TRUE(hint->property("text").toString().isEmpty());

    // And Return on a blank term does nothing
    term->forceActiveFocus();
    typeText(m_window.get(), "   ");
    QTest::keyClick(m_window.get(), Qt::Key_Return);
    EXPECT_EQ(m_model->rowCount(), 1);
    EXPECT_TRUE(m_warnings->warnings().isEmpty()) << m_warnings->warnings().join(u"\n"_s).toStdString();
}

TEST_F(VocabularySectionInputTest, DeleteButton_RemovesTheRow)
{
    // Given two own terms shown
    addTerms(1);
    show(u"light"_s, QSize(640, 320));
    QQuickItem* remove = testing::visibleItem(item(u"settings.vocabulary.row.0"_s), u"settings.vocabulary.delete"_s);
    ASSERT_TRUE(remove);

    // When its delete button is clicked
    const QPointF centre = remove->mapToScene(QPointF(remove->width() / 2, remove->height() / 2));
    QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, centre.toPoint());

    // Then the term is gone from the store and the section
    EXPECT_EQ(m_model->rowCount(), 0);
    EXPECT_TRUE(fetchVocabularyTerms(m_store->context()).empty());
}

} // namespace
} // namespace tessaro
