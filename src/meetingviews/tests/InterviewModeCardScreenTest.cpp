#include "platform/testing/ScreenTesting.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace tessaro {
namespace {

// The card as the record screen shows it, bound to a value the page owns.
const QByteArray page = R"(
import QtQuick
import Tessaro.MeetingViews

Item {
    id: page
    property bool interviewMode: false
    InterviewModeCard {
        objectName: "card"
        x: 24; y: 24
        width: page.width - 48
        isOn: page.interviewMode
        onToggled: on => page.interviewMode = on
    }
}
)";

class InterviewModeCardScreenTest : public ::testing::TestWithParam<const char*> {
protected:
    static void SetUpTestSuite() { testing::prepareScreenTests(); }

    void SetUp() override
    {
        m_warnings = std::make_unique<testing::WarningRecorder>();
        m_engine.addImportPath(u"qrc:/"_s);
        auto shown = testing::showInAppWindow(m_engine, QString::fromLatin1(GetParam()), page,
                                              QUrl(u"qrc:/Tessaro/MeetingViews/tests/InterviewModeCard.qml"_s), {},
                                              {560, 200});
        m_window = std::move(shown.window);
        m_root = std::move(shown.root);
        ASSERT_TRUE(m_root);
    }

    void TearDown() override
    {
        m_root.reset();
        m_window.reset();
        m_warnings.reset();
    }

    std::unique_ptr<testing::WarningRecorder> m_warnings;
    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<QQuickItem> m_root;
};

TEST_P(InterviewModeCardScreenTest, InterviewModeCardScreen_SwitchWritesThroughAndShowsTheValue)
{
    // Given the card off
    QQuickItem* toggle = testing::visibleItem(m_root.get(), u"record.interviewMode"_s);
    ASSERT_NE(toggle, nullptr);
    EXPECT_FALSE(toggle->property("checked").toBool());
    EXPECT_EQ(toggle->property("text").toString(), u"Interview mode"_s);

    // When the switch is clicked
    const QPointF centre = toggle->mapToScene(QPointF(toggle->width() / 2, toggle->height() / 2));
    QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, centre.toPoint());

    // Then the owner's value is on, and the card shows it
    EXPECT_TRUE(m_root->property("interviewMode").toBool());
    EXPECT_TRUE(toggle->property("checked").toBool());
    const QImage image = testing::grabWhenStill(*m_window);
    ASSERT_FALSE(image.isNull());
    testing::keepScreenshot(image, u"record-interview-mode-card-%1.png"_s.arg(QString::fromLatin1(GetParam())));
    EXPECT_EQ(testing::lowContrastReport(testing::textContrasts(image, m_root.get()), 3.0).toStdString(), "");

    // When the owner turns it off
    m_root->setProperty("interviewMode", false);
    // Then the switch follows
    EXPECT_FALSE(toggle->property("checked").toBool());
    EXPECT_TRUE(m_warnings->warnings().isEmpty()) << m_warnings->warnings().join(u"\n"_s).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Appearances, InterviewModeCardScreenTest, ::testing::Values("light", "dark"));

} // namespace
} // namespace tessaro
