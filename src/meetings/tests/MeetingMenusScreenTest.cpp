#include "meetings/tests/MenusTestScreen.h"
#include "meetings/tests/doubles/InMemoryMeetingTranslation.h"
#include "meetings/view/MeetingContextSheetModel.h"
#include "platform/testing/ScreenTesting.h"

#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

const QByteArray contextSheet = R"(
import QtQuick
import Tessaro.Meetings

MeetingContextSheet {}
)";

const QByteArray translationBar = R"(
import QtQuick
import Tessaro.Meetings

Item {
    required property MeetingDetailViewModel model
    TranslationBar { x: 16; y: 16; width: parent.width - 32; detail: parent.model }
}
)";

class MeetingMenusScreenTest : public ::testing::TestWithParam<const char*> {
protected:
    static void SetUpTestSuite() { testing::prepareScreenTests(); }

    void SetUp() override
    {
        m_warnings = std::make_unique<testing::WarningRecorder>();
        m_engine.addImportPath(u"qrc:/"_s);
    }

    void TearDown() override
    {
        m_root.reset();
        m_warnings.reset();
    }

    std::unique_ptr<QQuickWindow> show(const QByteArray& qml, QObject& model, QSize size)
    {
        auto shown = testing::showInAppWindow(m_engine, QString::fromLatin1(GetParam()), qml,
                                              QUrl(u"qrc:/Tessaro/Meetings/tests/Screen.qml"_s),
                                              {{u"model"_s, QVariant::fromValue(&model)}}, size);
        m_root = std::move(shown.root);
        return std::move(shown.window);
    }

    QString appearance() const { return QString::fromLatin1(GetParam()); }

    MeetingActionServices translated()
    {
        MeetingActionServices services;
        services.translation = [this](QObject* parent) {
            m_translation = new InMemoryMeetingTranslation;
            m_translation->setParent(parent);
            return m_translation;
        };
        return services;
    }

    InMemoryMeetingTranslation* m_translation = nullptr;
    testing::MenusTestScreen m_fixture{translated()};
    std::unique_ptr<testing::WarningRecorder> m_warnings;
    QQmlEngine m_engine;
    std::unique_ptr<QQuickItem> m_root;
};

TEST_P(MeetingMenusScreenTest, ContextSheet_DrawsTheNotesAndSavesWhatWasTyped)
{
    // Given stored notes
    m_fixture.meeting->contextNotes = u"Ana leads the finance team.\nQ3 = third quarter."_s;
    int saves = 0;
    MeetingContextSheetModel model(m_fixture.meeting, [&] { ++saves; });

    // When the sheet is shown
    const auto window = show(contextSheet, model, QSize(520, 420));
    ASSERT_TRUE(window);
    const QImage image = testing::grabWhenStill(*window);

    // Then it draws the editor with the notes and its buttons, without a warning
    testing::keepScreenshot(image, u"meeting-context-sheet-%1.png"_s.arg(appearance()), 60);
    auto* editor = testing::visibleItem(m_root.get(), u"meeting.context.editor"_s);
    ASSERT_TRUE(editor);
    EXPECT_GE(testing::visibleItem(m_root.get(), u"meeting.context.editorFrame"_s)->height(), 160);
    EXPECT_GE(m_root->implicitWidth(), 480);
    EXPECT_TRUE(testing::visibleItem(m_root.get(), u"meeting.context.save"_s));
    EXPECT_TRUE(m_warnings->warnings().isEmpty()) << m_warnings->warnings().join(u"\n"_s).toStdString();

    // And Save after only trailing spaces were added changes nothing
    editor->setProperty("text", QString(model.draft() + u"  "_s));
    EXPECT_EQ(model.draft(), editor->property("text").toString());
    QSignalSpy finished(&model, &MeetingContextSheetModel::finished);
    QMetaObject::invokeMethod(testing::visibleItem(m_root.get(), u"meeting.context.save"_s), "clicked");
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(saves, 0);
}

TEST_P(MeetingMenusScreenTest, TranslationBar_ShowsProgressThenTheSwitch)
{
    // Given a running translation
    ASSERT_TRUE(m_translation);
    InMemoryMeetingTranslation& translation = *m_translation;
    translation.translating = true;
    translation.fraction = 0.4;
    Q_EMIT translation.changed();
    const auto window = show(translationBar, *m_fixture.screen, QSize(520, 90));
    ASSERT_TRUE(window);

    // Then the progress row shows
    EXPECT_TRUE(testing::visibleItem(m_root.get(), u"meeting.translation.progress"_s));
    testing::keepScreenshot(testing::grabWhenStill(*window), u"meeting-translation-progress-%1.png"_s.arg(appearance()),
                            20);

    // When it finishes into Spanish
    translation.translating = false;
    translation.language = u"es"_s;
    Q_EMIT translation.changed();

    // Then the switch replaces it
    EXPECT_FALSE(testing::visibleItem(m_root.get(), u"meeting.translation.progress"_s));
    EXPECT_TRUE(testing::visibleItem(m_root.get(), u"meeting.translation.toggle"_s));
    testing::keepScreenshot(testing::grabWhenStill(*window), u"meeting-translation-toggle-%1.png"_s.arg(appearance()),
                            20);
    EXPECT_TRUE(m_warnings->warnings().isEmpty()) << m_warnings->warnings().join(u"\n"_s).toStdString();
}

INSTANTIATE_TEST_SUITE_P(MeetingMenusScreen, MeetingMenusScreenTest, ::testing::Values("light", "dark"));

} // namespace
} // namespace tessaro
