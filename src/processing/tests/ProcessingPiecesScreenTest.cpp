#include "designsystem/view/Theme.h"
#include "platform/testing/ScreenTesting.h"

#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

// Rings of each fraction, plain and selected; the icons of both looks in every state; the
// completion transition over a status the test changes.
const QByteArray piecesContent = R"(
import QtQuick
import Tessaro.DesignSystem
import Tessaro.MeetingViews
import Tessaro.Processing

Item {
    id: host
    property string status: "recording"
    Rectangle {
        x: 24; y: 24; width: host.width - 48; height: 230
        radius: 18
        color: Theme.colors.surface
        border.color: Theme.colors.border
    }
    Column {
        x: 48; y: 48
        spacing: 20
        Row {
            spacing: 20
            Repeater {
                model: [-0.2, 0.25, 0.5, 1.7]
                ProcessingProgressRing { objectName: "ring." + index; fraction: modelData; size: 48 }
            }
            Repeater {
                model: [0.6]
                ProcessingProgressRing { objectName: "ring.selected"; fraction: modelData; isSelected: true; size: 48 }
            }
        }
        Row {
            spacing: 20
            Repeater {
                model: ["pending", "current", "done", "failed"]
                ProcessingStageCristalIcon { objectName: "cristal." + modelData; stageState: modelData; size: 36 }
            }
        }
        Row {
            spacing: 20
            Repeater {
                model: ["pending", "current", "done", "failed"]
                ProcessingStageClassicIcon { objectName: "classic." + modelData; stageState: modelData; size: 32 }
            }
        }
    }
    ProcessingCompletionTransition {
        objectName: "transition"
        x: 48; y: 280; width: 300
        status: host.status
        content: Component {
            Text {
                text: host.status
                font: Theme.fonts.body
                color: Theme.colors.textPrimary
            }
        }
    }
}
)";

class ProcessingPiecesScreenTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testing::prepareScreenTests(); }

    void SetUp() override
    {
        QSettings().clear();
        m_warnings = std::make_unique<testing::WarningRecorder>();
        m_engine.addImportPath(u"qrc:/"_s);
    }

    void TearDown() override
    {
        m_root.reset();
        m_window.reset();
        m_warnings.reset();
        QSettings().clear();
    }

    bool show(const QString& appearance, bool reduceMotion)
    {
        testing::setReduceMotion(m_engine, reduceMotion);
        auto shown = testing::showInAppWindow(m_engine, appearance, piecesContent,
                                              QUrl(u"qrc:/Tessaro/Processing/tests/Pieces.qml"_s), {}, QSize(420, 340));
        m_window = std::move(shown.window);
        m_root = std::move(shown.root);
        return m_root != nullptr;
    }

    QQuickItem* item(const QString& name) const { return testing::namedItems(m_root.get(), name).value(0); }

    /// The colour drawn at a point of an item, as a fraction of its size.
    QColor colourAt(const QImage& image, const QString& name, double fx, double fy) const
    {
        QQuickItem* shown = item(name);
        EXPECT_TRUE(shown) << name.toStdString();
        if (!shown)
            return {};
        const QPointF point = shown->mapToScene(QPointF(shown->width() * fx, shown->height() * fy));
        return image.pixelColor((point * image.devicePixelRatio()).toPoint());
    }

    /// Names of the visible layers of one cristal icon.
    QStringList cristalLayers(const QString& state) const
    {
        QStringList layers;
        for (const QString& layer : {u"track"_s, u"spinner"_s, u"badge"_s, u"failure"_s}) {
            QQuickItem* shown = testing::namedItems(item(u"cristal."_s + state), u"processing.cristalIcon."_s + layer).value(0);
            if (shown && shown->isVisible() && shown->opacity() > 0.99)
                layers.append(layer);
        }
        return layers;
    }

    QColor designTextPrimary()
    {
        const auto* colours = testing::designTheme(m_engine)->colors();
        return colours->value(u"textPrimary"_s).value<QColor>();
    }

    std::unique_ptr<testing::WarningRecorder> m_warnings;
    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<QQuickItem> m_root;
};

TEST_F(ProcessingPiecesScreenTest, RingsAndIcons_DrawEachState_LightDarkAndReducedMotion)
{
    for (const char* appearance : {"light", "dark"}) {
        for (const bool reduceMotion : {false, true}) {
            SCOPED_TRACE(std::string(appearance) + (reduceMotion ? " reduced" : ""));
            // Given the pieces shown
            ASSERT_TRUE(show(QString::fromLatin1(appearance), reduceMotion));
            const QImage image = testing::grabWhenStill(*m_window, item(u"ring.0"_s));
            ASSERT_FALSE(image.isNull());
            testing::keepScreenshot(image, u"processing-pieces-%1%2.png"_s.arg(QString::fromLatin1(appearance),
                                                                               reduceMotion ? u"-reduced"_s : QString()));

            // Then a ring shows its arc from the top clockwise, clamped to the whole circle
            const double edge = 1.0 / 12; // the middle of the line: half of its sixth of the size
            const QColor arcColour = colourAt(image, u"ring.3"_s, 1 - edge, 0.5);
            const auto strong = [&](const QString& ring, double fx, double fy) {
                const QColor drawn = colourAt(image, ring, fx, fy);
                return std::abs(drawn.red() - arcColour.red()) + std::abs(drawn.green() - arcColour.green())
                           + std::abs(drawn.blue() - arcColour.blue()) < 40;
            };
            EXPECT_FALSE(strong(u"ring.0"_s, 0.5, edge)) << "a negative fraction draws only the track";
            EXPECT_TRUE(strong(u"ring.2"_s, 1 - edge, 0.5)) << "half a ring reaches three o'clock";
            EXPECT_FALSE(strong(u"ring.2"_s, edge, 0.5)) << "half a ring stops before nine o'clock";
            EXPECT_TRUE(strong(u"ring.3"_s, edge, 0.5)) << "more than one is a full circle";
            // And a selected ring is drawn in the primary text colour
            const QColor selected = colourAt(image, u"ring.selected"_s, 1 - edge, 0.5);
            EXPECT_LT(testing::contrastRatio(selected, designTextPrimary()), 1.3);

            // And each cristal icon shows only the layers of its state
            EXPECT_EQ(cristalLayers(u"pending"_s), QStringList({u"track"_s}));
            EXPECT_EQ(cristalLayers(u"current"_s), QStringList({u"track"_s, u"spinner"_s}));
            EXPECT_EQ(cristalLayers(u"done"_s), QStringList({u"badge"_s}));
            EXPECT_EQ(cristalLayers(u"failed"_s), QStringList({u"failure"_s}));
            // The badge waits at full size under reduced motion (it only fades), else at a fifth
            QQuickItem* hiddenBadge = testing::namedItems(item(u"cristal.pending"_s), u"processing.cristalIcon.badge"_s).value(0);
            ASSERT_TRUE(hiddenBadge);
            EXPECT_DOUBLE_EQ(hiddenBadge->scale(), reduceMotion ? 1.0 : 0.2);
            // And the arc stands still under reduced motion
            QQuickItem* arc = testing::namedItems(item(u"cristal.current"_s), u"processing.cristalIcon.spinner"_s).value(0);
            ASSERT_TRUE(arc);
            if (reduceMotion) {
                QTest::qWait(100);
                EXPECT_EQ(arc->rotation(), 0);
            } else {
                const qreal before = arc->rotation();
                EXPECT_TRUE(QTest::qWaitFor([&] { return arc->rotation() != before; }, 2000));
            }
            // And the classic running icon keeps the circle's place, invisible, under its spinner
            QQuickItem* classicCircle = testing::namedItems(item(u"classic.current"_s), u"processing.stageIcon.symbol"_s).value(0);
            ASSERT_TRUE(classicCircle);
            EXPECT_EQ(classicCircle->property("name").toString(), u"circle"_s);
            EXPECT_EQ(classicCircle->opacity(), 0);
            EXPECT_TRUE(testing::namedItems(item(u"classic.current"_s), u"processing.stageIcon.spinner"_s).value(0)->isVisible());
            EXPECT_TRUE(m_warnings->warnings().isEmpty()) << m_warnings->warnings().join(u"\n"_s).toStdString();
            m_root.reset();
            m_window.reset();
        }
    }
}

TEST_F(ProcessingPiecesScreenTest, CompletionTransition_SwapsOnlyAcrossTheProcessingLine)
{
    ASSERT_TRUE(show(u"light"_s, false));
    QQuickItem* transition = item(u"transition"_s);
    ASSERT_TRUE(transition);
    const auto shown = [&] { return transition->property("shown").value<QQuickItem*>(); };
    const struct {
        const char* status;
        bool swaps;
    } steps[] = {
        {"processingTranscription", true}, {"processingAI", false}, {"ready", true},
        {"failed", false}, {"processingAI", true}, {"failed", true},
    };
    for (const auto& step : steps) {
        // When the meeting's status changes
        QPointer<QQuickItem> before = shown();
        ASSERT_TRUE(before);
        m_root->setProperty("status", QString::fromLatin1(step.status));
        // Then new content comes in only when the meeting enters or leaves processing
        EXPECT_EQ(shown() != before.data(), step.swaps) << step.status;
        if (step.swaps) {
            // And the old content fades out and goes away
            EXPECT_TRUE(QTest::qWaitFor([&] { return before.isNull(); }, 2000)) << step.status;
            EXPECT_EQ(shown()->opacity(), 1);
        }
        EXPECT_EQ(testing::namedItems(m_root.get(), u"processing.transition.content"_s).size(), 1) << step.status;
    }
    EXPECT_TRUE(m_warnings->warnings().isEmpty()) << m_warnings->warnings().join(u"\n"_s).toStdString();
}

TEST_F(ProcessingPiecesScreenTest, CompletionTransition_ReducedMotionOnlyFades)
{
    // Given reduced motion
    ASSERT_TRUE(show(u"light"_s, true));
    QQuickItem* transition = item(u"transition"_s);
    // When the meeting enters processing
    m_root->setProperty("status", u"processingTranscription"_s);
    // Then the new content stands in its place from the start, without rising
    auto* entering = transition->property("shown").value<QQuickItem*>();
    ASSERT_TRUE(entering);
    EXPECT_EQ(entering->y(), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return entering->opacity() == 1; }, 2000));
}

} // namespace
} // namespace tessaro
