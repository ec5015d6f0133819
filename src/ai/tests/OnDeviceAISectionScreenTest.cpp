#include "ai/LanguageModels.h"
#include "ai/SentenceEmbeddings.h"
#include "ai/testing/GgufBytes.h"
#include "ai/view/LanguageModelTexts.h"
#include "ai/view/PromptEditorModel.h"
#include "platform/OfflineNetworkGuard.h"
#include "platform/testing/LoopbackServer.h"
#include "platform/testing/ScreenTesting.h"
#include "platform/view/ModelListModel.h"

#include <QDir>
#include <QImage>
#include <QNetworkProxy>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

/// The settings pane around the card: the window's background and the card at its width.
const QByteArray paneContent = R"(
import QtQuick
import Tessaro.AI
import Tessaro.DesignSystem
import Tessaro.Platform

Item {
    id: pane
    required property ModelListModel models
    required property ModelListModel searchModels
    required property PromptEditorModel promptEditor
    WindowAurora { anchors.fill: parent }
    OnDeviceAISection {
        x: 24
        y: 24
        width: pane.width - 48
        models: pane.models
        searchModels: pane.searchModels
        promptEditor: pane.promptEditor
    }
}
)";

enum class CardState { noModel, installing, installedAndChosen };
/// The card's two lists: the language models that write minutes, the models that search by meaning.
enum class ModelList { language, search };

struct ScreenCase {
    const char* name;
    const char* appearance;
    CardState state;
    ModelList list = ModelList::language; ///< the list in that state; the other has its model not installed
};

class OnDeviceAISectionScreenTest : public ::testing::TestWithParam<ScreenCase> {
protected:
    static void SetUpTestSuite() { testing::prepareScreenTests(); }

    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        ASSERT_TRUE(m_server.isListening());
        m_defaults.clear();
        m_network.setProxy(QNetworkProxy::NoProxy);
        m_warnings = std::make_unique<testing::WarningRecorder>();
        m_engine.addImportPath(u"qrc:/"_s);
    }

    void TearDown() override
    {
        m_root.reset();
        m_warnings.reset();
        m_defaults.clear();
    }

    /// The catalogue's first model of the kind, served from this computer as a small GGUF file.
    ModelDescriptor servedModel(LanguageModelKind kind)
    {
        const ModelDescriptor published = languageModelFiles(defaultLanguageModels(m_defaults), kind).first();
        ModelDescriptor served =
            m_server.model(u"models"_s, QCryptographicHash::Sha256, published.id, published.fileName);
        served.title = published.title;
        return served;
    }

    std::unique_ptr<QQuickWindow> show(ModelListModel& models, ModelListModel& searchModels, const QString& appearance)
    {
        testing::setAppearance(m_engine, appearance);
        auto shown = testing::showScreen(m_engine, paneContent, QUrl(u"qrc:/Tessaro/AI/tests/SettingsPane.qml"_s),
                                         {{u"models"_s, QVariant::fromValue(&models)},
                                          {u"searchModels"_s, QVariant::fromValue(&searchModels)},
                                          {u"promptEditor"_s, QVariant::fromValue(&m_promptEditor)}},
                                         QSize(760, 640));
        m_root = std::move(shown.root);
        return std::move(shown.window);
    }

    QTemporaryDir m_folder;
    QSettings m_defaults;
    PromptStore m_prompts;
    PromptEditorModel m_promptEditor{m_prompts};
    const QByteArray m_content = testing::GgufBytes{.dataAdjustment = 4 * 1024 * 1024}.bytes();
    testing::LoopbackServer m_server{m_content};
    OfflineNetworkGuard m_network{OfflineNetworkGuard::Mode::online};
    std::unique_ptr<testing::WarningRecorder> m_warnings;
    QQmlEngine m_engine;
    std::unique_ptr<QQuickItem> m_root;
};

TEST_P(OnDeviceAISectionScreenTest, Appearance_DrawsTheCardInItsState)
{
    // Given the card's two lists, the case's one in the case's state
    const ScreenCase& c = GetParam();
    const ModelDescriptor languageModel = servedModel(LanguageModelKind::textGeneration);
    const ModelDescriptor searchModel = servedModel(LanguageModelKind::sentenceEmbedding);
    ModelListModel languageModels(languageModelStore({languageModel}, m_folder.path()), m_network, m_defaults,
                                  languageModelTexts());
    ModelListModel searchModels(ModelStore({searchModel}, m_folder.path(), QString::fromLatin1(sentenceEmbeddingChosenKey)),
                                m_network, m_defaults, sentenceEmbeddingModelTexts());
    const bool search = c.list == ModelList::search;
    ModelListModel& models = search ? searchModels : languageModels;
    const ModelDescriptor model = search ? searchModel : languageModel;
    const QString prefix = search ? u"searchModel."_s : u"languageModel."_s;
    if (c.state == CardState::installedAndChosen) {
        ASSERT_TRUE(testing::writeFile(m_folder.filePath(model.fileName), m_content));
        models.choose(model.id);
    }
    const auto window = show(languageModels, searchModels, QString::fromLatin1(c.appearance));
    ASSERT_TRUE(window);
    QSignalSpy progress(&models, &QAbstractItemModel::dataChanged);
    if (c.state == CardState::installing) {
        models.install(model.id);
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return models.data(models.index(0), ModelListModel::ProgressRole).toDouble() > 0;
        }, 5000));
    }

    // When it is drawn
    const QImage image = window->grabWindow();

    // Then it shows the verbs of its state, its texts read clearly, and QML warned of nothing
    ASSERT_FALSE(image.isNull());
    EXPECT_GT(testing::distinctColours(image), 50) << c.name;
    const QString file = QDir(testing::screenshotFolder()).filePath(u"on-device-ai-%1.png"_s.arg(QString::fromLatin1(c.name)));
    EXPECT_TRUE(image.save(file)) << file.toStdString();
    const QString id = model.id;
    const auto shown = [&](const QString& name) { return testing::visibleItem(m_root.get(), name + id) != nullptr; };
    EXPECT_EQ(shown(prefix + u"install."_s), c.state == CardState::noModel) << c.name;
    EXPECT_EQ(shown(prefix + u"progress."_s), c.state == CardState::installing) << c.name;
    EXPECT_EQ(shown(prefix + u"cancel."_s), c.state == CardState::installing) << c.name;
    EXPECT_EQ(shown(prefix + u"remove."_s), c.state == CardState::installedAndChosen) << c.name;
    EXPECT_FALSE(shown(prefix + u"use."_s)) << c.name << ": the one installed model is in use";
    // The other list shows its model ready to install.
    const ModelDescriptor other = search ? languageModel : searchModel;
    const QString otherPrefix = search ? u"languageModel.install."_s : u"searchModel.install."_s;
    EXPECT_NE(testing::visibleItem(m_root.get(), otherPrefix + other.id), nullptr) << c.name;
    // The model's name reads on the card; the shared button and caption styles are the design system's.
    QList<testing::TextContrast> names;
    for (const testing::TextContrast& text : testing::textContrasts(image, m_root.get())) {
        if (text.text.startsWith(model.title))
            names.append(text);
    }
    ASSERT_EQ(names.size(), 1) << c.name;
    const QString summary = testing::visibleItem(m_root.get(), search ? u"settings.searchModelSummary"_s
                                                                      : u"settings.languageModelSummary"_s)
                                ->property("text").toString();
    const ModelListModel::Texts texts = search ? sentenceEmbeddingModelTexts() : languageModelTexts();
    EXPECT_EQ(summary, c.state == CardState::installedAndChosen ? texts.someInstalled : texts.noneInstalled) << c.name;
    const QString report = testing::lowContrastReport(names);
    EXPECT_TRUE(report.isEmpty()) << c.name << "\n" << report.toStdString();
    EXPECT_TRUE(m_warnings->warnings().isEmpty()) << m_warnings->warnings().join(u"\n"_s).toStdString();

    if (c.state == CardState::installing) {
        models.cancelInstall();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !models.busy(); }, 5000));
        EXPECT_TRUE(shown(prefix + u"install."_s));
        EXPECT_TRUE(QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(OnDeviceAISection, OnDeviceAISectionScreenTest,
                         ::testing::Values(ScreenCase{"noModel-light", "light", CardState::noModel},
                                           ScreenCase{"noModel-dark", "dark", CardState::noModel},
                                           ScreenCase{"installing-light", "light", CardState::installing},
                                           ScreenCase{"installing-dark", "dark", CardState::installing},
                                           ScreenCase{"installedAndChosen-light", "light", CardState::installedAndChosen},
                                           ScreenCase{"installedAndChosen-dark", "dark", CardState::installedAndChosen},
                                           ScreenCase{"searchInstalling-light", "light", CardState::installing, ModelList::search},
                                           ScreenCase{"searchInstalledAndChosen-light", "light",
                                                      CardState::installedAndChosen, ModelList::search},
                                           ScreenCase{"searchInstalledAndChosen-dark", "dark",
                                                      CardState::installedAndChosen, ModelList::search}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

} // namespace
} // namespace tessaro
