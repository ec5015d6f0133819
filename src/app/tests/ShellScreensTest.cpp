#include "app/AppVersion.h"
#include "app/view/AboutViewModel.h"
#include "app/view/CompatibilityViewModel.h"
#include "app/view/DiagnosticsViewModel.h"
#include "designsystem/view/Theme.h"
#include "doubles/FixedIntelligenceStatus.h"
#include "platform/testing/ScreenTesting.h"
#include "doubles/SystemFixture.h"
#include "store/PipelineErrorLog.h"

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>


namespace tessaro {
namespace {

using namespace Qt::StringLiterals;
using CompatibilityCheck::Reason;
using CompatibilityCheck::Screen;

/// The QML that places a public view of the module the way the application does: the compatibility
/// gate fills the window with its own aurora, the diagnostics sit on the window's aurora, and the
/// About rows inside the settings card that holds them.
QByteArray placement(const QString& file)
{
    const QByteArray type = file.chopped(4).toUtf8();
    const QByteArray header = "import QtQuick\nimport QtQuick.Layouts\nimport Tessaro.DesignSystem\nimport Tessaro.App\n"
                              "Item {\n  id: host\n  required property QtObject viewModel\n";
    if (type == "AboutTeamsSection") {
        return header
            + "  implicitHeight: card.implicitHeight + 48\n"
              "  WindowAurora { anchors.fill: parent }\n"
              "  SettingsCard { id: card; x: 24; y: 24; width: parent.width - 48; title: \"About Velmora Teams\"\n"
              "    AboutTeamsSection { Layout.fillWidth: true; viewModel: host.viewModel } }\n}\n";
    }
    const QByteArray backdrop = type == "CompatibilityView" ? "" : "  WindowAurora { anchors.fill: parent }\n";
    return header + "  implicitHeight: screen.implicitHeight\n" + backdrop + "  " + type
        + " { id: screen; anchors.fill: parent; viewModel: host.viewModel }\n}\n";
}

/// A window showing one placed view, which it owns.
class ScreenWindow : public QQuickWindow {
public:
    explicit ScreenWindow(std::unique_ptr<QQuickItem> root) : m_root(std::move(root))
    {
        if (m_root)
            m_root->setParentItem(contentItem());
    }

    QQuickItem* rootObject() const { return m_root.get(); }

    /// Resizes the window and the view together.
    void fit(QSize size)
    {
        resize(size);
        if (m_root)
            m_root->setSize(QSizeF(size));
    }

private:
    std::unique_ptr<QQuickItem> m_root;
};

/// The window's picture once its transitions have ended: unchanged for a quarter of a second. A
/// screen still moving after three seconds is a fault, and its last frame is returned.
QImage settled(QQuickWindow& window)
{
    QImage last = window.grabWindow();
    QElapsedTimer unchanged;
    unchanged.start();
    const bool still = QTest::qWaitFor(
        [&] {
            QImage next = window.grabWindow();
            if (next != last) {
                last = std::move(next);
                unchanged.restart();
            }
            return unchanged.elapsed() >= 250;
        },
        3000);
    EXPECT_TRUE(still) << "la pantalla no deja de moverse";
    return last;
}

bool drawsSomething(const QImage& image)
{
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != first)
                return true;
        }
    }
    return false;
}

class ShellScreensTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        testing::prepareScreenTests();
    }

    void SetUp() override
    {
        // The view models' own developer messages describe the situations the tests set up.
        m_warnings = std::make_unique<testing::WarningRecorder>(QStringList{u"com.orvanta.tessaro.App"_s});
        m_engine.addImportPath(u"qrc:/"_s);
        m_theme = testing::designTheme(m_engine);
        ASSERT_TRUE(m_theme);
        m_theme->settings()->setAppearance(u"light"_s);
    }
    void TearDown() override
    {
        EXPECT_TRUE(m_warnings->warnings().isEmpty()) << m_warnings->warnings().join(u'\n').toStdString();
        m_warnings.reset();
    }

    /// Loads a public view of the module with its required properties, placed as in the application,
    /// and shows it. An empty height fits the window to the view's own height at the given width.
    std::unique_ptr<ScreenWindow> show(const QString& file, const QVariantMap& properties, QSize size)
    {
        QQmlComponent component(&m_engine);
        component.setData(placement(file), QUrl(u"qrc:/Tessaro/App/tests/"_s + file));
        std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem*>(component.createWithInitialProperties(properties)));
        EXPECT_TRUE(root) << file.toStdString() << ": " << component.errorString().toStdString();
        auto view = std::make_unique<ScreenWindow>(std::move(root));
        const bool fitsHeight = size.height() == 0;
        view->fit(fitsHeight ? QSize(size.width(), 100) : size);
        view->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        // Wrapped texts know their height only after the first layout pass, which exposure ran.
        if (fitsHeight && view->rootObject())
            view->fit({size.width(), int(std::ceil(view->rootObject()->implicitHeight()))});
        return view;
    }

    /// Draws the window into "<name>.png" in the light appearance and "<name>-dark.png" in the dark
    /// one, and checks neither is blank.
    void capture(ScreenWindow& view, const QString& name)
    {
        for (const QString& appearance : {u"light"_s, u"dark"_s}) {
            m_theme->settings()->setAppearance(appearance);
            const QString file = appearance == u"light"_s ? name : name + u"-"_s + appearance;
            const QImage image = settled(view);
            ASSERT_FALSE(image.isNull()) << file.toStdString();
            EXPECT_TRUE(drawsSomething(image)) << file.toStdString() << " no dibuja nada";
            EXPECT_TRUE(image.save(QDir(testing::screenshotFolder()).filePath(file + u".png"_s))) << file.toStdString();
        }
        m_theme->settings()->setAppearance(u"light"_s);
    }

    /// The items of the visual tree with this name (delegates included), root first.
    static QList<QQuickItem*> named(ScreenWindow& view, const QString& objectName)
    {
        return testing::namedItems(view.rootObject(), objectName);
    }

    QQmlEngine m_engine;
    Theme* m_theme = nullptr;
    std::unique_ptr<testing::WarningRecorder> m_warnings;
};

TEST_F(ShellScreensTest, Compatibility_DrawsEachCaseGroup)
{
    struct Case {
        const char* name;
        Screen screen;
        QStringList shownButtons;
        QStringList hiddenButtons;
    };
    const QStringList settingsButtons{u"compatibility.openSettings"_s, u"compatibility.retry"_s};
    const QStringList supportButton{u"compatibility.support"_s};
    for (const Case& row : {Case{"compatibility-resolvable", Screen::resolvable(Reason::modelDownloading),
                                 settingsButtons, supportButton},
                            Case{"compatibility-unsupported", Screen::unsupported(Reason::intelMac), supportButton,
                                 settingsButtons},
                            Case{"compatibility-compatible", Screen::compatible(), supportButton, settingsButtons}}) {
        SCOPED_TRACE(row.name);
        // Given
        testing::FixedIntelligenceStatus intelligence;
        CompatibilityViewModel model([&] { return row.screen; }, intelligence, [](const QUrl&) { return true; });

        // When
        auto view = show(u"CompatibilityView.qml"_s, {{u"viewModel"_s, QVariant::fromValue(&model)}}, {900, 640});
        ASSERT_TRUE(view->rootObject());
        capture(*view, QString::fromLatin1(row.name));

        // Then only the buttons of the case are visible
        for (const QString& button : row.shownButtons)
            EXPECT_TRUE(named(*view, button).value(0) && named(*view, button).first()->isVisible()) << button.toStdString();
        for (const QString& button : row.hiddenButtons)
            EXPECT_FALSE(named(*view, button).value(0) && named(*view, button).first()->isVisible())
                << button.toStdString();
    }
}

TEST_F(ShellScreensTest, Compatibility_TryAgainEvaluatesAgain)
{
    // Given the gate of a model still downloading
    testing::FixedIntelligenceStatus intelligence;
    Screen next = Screen::resolvable(Reason::modelDownloading);
    CompatibilityViewModel model([&] { return next; }, intelligence, [](const QUrl&) { return true; });
    auto view = show(u"CompatibilityView.qml"_s, {{u"viewModel"_s, QVariant::fromValue(&model)}}, {900, 640});
    QQuickItem* retry = named(*view, u"compatibility.retry"_s).value(0);
    ASSERT_TRUE(retry);

    // When the download finished and the user presses "Try again"
    next = Screen::compatible();
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, retry->mapToScene(QPointF(10, 10)).toPoint());

    // Then
    EXPECT_TRUE(model.compatible());
}

class ShellScreensDiagnosticsTest : public ShellScreensTest {
protected:
    void SetUp() override
    {
        ShellScreensTest::SetUp();
        ASSERT_TRUE(m_folder.isValid());
        m_machine.writeDmi(u"sys_vendor"_s, "LENOVO\n");
        m_machine.writeDmi(u"product_name"_s, "ThinkPad T14 Gen 4\n");
        m_model = std::make_unique<DiagnosticsViewModel>(m_log, m_machine.system(), u"0.1.0 (12)"_s,
                                                         [](const QString&) {});
    }

    void logFailure(int minute, std::optional<PipelineErrorStage> stage, ProcessingErrorKind kind)
    {
        PipelineErrorEvent event;
        event.meetingID = QUuid::createUuid();
        event.stage = stage;
        event.kind = kind;
        event.appVersion = u"0.1.0 (12)"_s;
        event.occurredAt = QDateTime(QDate(2026, 3, 2), QTime(9, minute), Qt::UTC);
        m_log.append(event);
    }

    QTemporaryDir m_folder;
    PipelineErrorLog m_log{m_folder.filePath(u"pipeline-errors.jsonl"_s)};
    testing::SystemFixture m_machine;
    std::unique_ptr<DiagnosticsViewModel> m_model;
};

TEST_F(ShellScreensDiagnosticsTest, Diagnostics_EmptyLogDisablesTheActions)
{
    // When
    auto view = show(u"DiagnosticsView.qml"_s, {{u"viewModel"_s, QVariant::fromValue(m_model.get())}}, {760, 720});
    ASSERT_TRUE(view->rootObject());
    capture(*view, u"diagnostics-empty"_s);

    // Then
    ASSERT_TRUE(named(*view, u"diagnostics.empty"_s).value(0));
    EXPECT_TRUE(named(*view, u"diagnostics.empty"_s).first()->isVisible());
    EXPECT_TRUE(named(*view, u"diagnostics.event"_s).isEmpty());
    ASSERT_TRUE(named(*view, u"diagnostics.export"_s).value(0));
    EXPECT_FALSE(named(*view, u"diagnostics.export"_s).first()->isEnabled());
    EXPECT_FALSE(named(*view, u"diagnostics.clear"_s).first()->isEnabled());
}

TEST_F(ShellScreensDiagnosticsTest, Diagnostics_ShowsTheLoggedFailures)
{
    // Given three failures and a failed export
    logFailure(5, PipelineErrorStage::transcription, ProcessingErrorKind::audioUnreadable);
    logFailure(20, PipelineErrorStage::ai, ProcessingErrorKind::contextTooLong);
    logFailure(41, std::nullopt, ProcessingErrorKind::unknown);
    m_model->exportTo(QUrl::fromLocalFile(m_folder.filePath(u"missing/errors.jsonl"_s)));

    // When the screen appears, it reads the log
    auto view = show(u"DiagnosticsView.qml"_s, {{u"viewModel"_s, QVariant::fromValue(m_model.get())}}, {760, 700});
    ASSERT_TRUE(view->rootObject());
    capture(*view, u"diagnostics-events"_s);

    // Then
    EXPECT_EQ(named(*view, u"diagnostics.event"_s).size(), 3);
    EXPECT_FALSE(named(*view, u"diagnostics.empty"_s).first()->isVisible());
    EXPECT_TRUE(named(*view, u"diagnostics.export"_s).first()->isEnabled());
}

TEST_F(ShellScreensDiagnosticsTest, Diagnostics_ActionErrorIsAmberInEveryScheme)
{
    // Given a failed export on the screen
    m_model->exportTo(QUrl::fromLocalFile(m_folder.filePath(u"missing/errors.jsonl"_s)));
    auto view = show(u"DiagnosticsView.qml"_s, {{u"viewModel"_s, QVariant::fromValue(m_model.get())}}, {760, 700});
    ASSERT_TRUE(view->rootObject());
    QQuickItem* text = named(*view, u"diagnostics.actionError"_s).value(0);
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->isVisible());

    struct Case {
        const char* name;
        const char* appearance;
        bool highContrast;
        QColor colour;
    };
    const Case cases[] = {
        {"light", "light", false, QColor(0x6B, 0x45, 0x08)},
        {"dark", "dark", false, QColor(0xE8, 0xB0, 0x4B)},
        {"high-contrast light", "light", true, QColor(0x6B, 0x45, 0x08)},
        {"high-contrast dark", "dark", true, QColor(0xF3, 0xCB, 0x7E)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // When the scheme changes
        m_theme->settings()->setAppearance(QString::fromLatin1(c.appearance));
        m_theme->settings()->setHighContrast(c.highContrast);

        // Then the message takes the screen's own amber, not the warning token
        EXPECT_EQ(text->property("color").value<QColor>(), c.colour);
    }
    m_theme->settings()->setHighContrast(false);
    m_theme->settings()->setAppearance(u"light"_s);
}

TEST_F(ShellScreensTest, About_RowsAndTheWhatsNewRowRespondAnywhere)
{
    // Given
    QList<QUrl> opened;
    AboutViewModel model({u"0.1.0"_s, u"12"_s}, [&](const QUrl& url) {
        opened << url;
        return true;
    });
    QSignalSpy requested(&model, &AboutViewModel::whatsNewRequested);
    auto view = show(u"AboutTeamsSection.qml"_s, {{u"viewModel"_s, QVariant::fromValue(&model)}}, {560, 0});
    ASSERT_TRUE(view->rootObject());
    capture(*view, u"about"_s);
    QQuickItem* row = named(*view, u"settings.about.whatsNew"_s).value(0);
    QQuickItem* contact = named(*view, u"settings.about.contact"_s).value(0);
    ASSERT_TRUE(row && contact);

    // When the user clicks the empty middle of the what's-new row, then the support address
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, row->mapToScene(QPointF(row->width() * 0.6, row->height() / 2)).toPoint());
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, contact->mapToScene(QPointF(4, contact->height() / 2)).toPoint());

    // Then the release notes of the running version are asked for and a message to support starts
    ASSERT_EQ(requested.count(), 1);
    EXPECT_EQ(requested.first().first().toString(), u"0.1.0"_s);
    EXPECT_EQ(opened, QList<QUrl>{QUrl(u"mailto:support@velmora.app"_s)});
}

TEST_F(ShellScreensTest, Card_SpansTheColumnAndFollowsItsContent)
{
    // Given a column with a card around a short text
    QQmlEngine engine;
    engine.addImportPath(u"qrc:/"_s);
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport QtQuick.Layouts\nimport Tessaro.App\n"
                      "ColumnLayout { width: 400\n"
                      "  Card { objectName: \"card\"\n"
                      "    Text { objectName: \"content\"; text: \"Short\"; font.pixelSize: 14 } } }\n",
                      QUrl(u"qrc:/ShellScreensTest/CardColumn.qml"_s));

    // When
    std::unique_ptr<QObject> column(component.create());
    ASSERT_TRUE(column) << component.errorString().toStdString();
    auto* card = column->findChild<QQuickItem*>(u"card"_s);
    auto* content = column->findChild<QQuickItem*>(u"content"_s);
    ASSERT_TRUE(card && content);

    // Then the card is as wide as the column, as tall as its content plus 16 on each edge, and
    // the content sits on its leading edge
    EXPECT_EQ(card->width(), 400);
    EXPECT_EQ(card->height(), content->height() + 32);
    EXPECT_EQ(content->mapToItem(card, QPointF(0, 0)), QPointF(16, 16));
}

} // namespace
} // namespace tessaro
