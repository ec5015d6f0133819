#include "meetings/view/MinutesEditorSheetModel.h"

#include "platform/testing/ScreenTesting.h"
#include "store/Deliverables.h"
#include "store/Meeting.h"
#include "store/tests/StoreFixture.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

namespace tessaro::testing {
namespace {

using namespace Qt::StringLiterals;

const QByteArray sheetContent = R"(
import QtQuick
import Tessaro.Meetings

MinutesEditorSheet {}
)";

class MinutesEditorSheetScreenTest : public StoreFixture, public ::testing::WithParamInterface<const char*> {
protected:
    static void SetUpTestSuite() { prepareScreenTests(); }

    void SetUp() override
    {
        StoreFixture::SetUp();
        m_meeting = std::make_shared<Meeting>();
        m_minutes = std::make_shared<Minutes>(QUuid::createUuid(), u"Quarterly budget review"_s,
                                              QStringList{u"Ana Ruiz"_s, u"Bo Tanaka"_s, u"Chen Wei"_s},
                                              QStringList{u"Ship the mobile launch in May"_s, u"Hire two designers"_s},
                                              u"Room 4B is booked for the follow-up."_s);
        m_meeting->minutes.set(m_minutes);
        store().context().insert(m_meeting);
        m_minutes->topicsStorage.append(std::make_shared<Topic>(
            QUuid::createUuid(), u"Launch campaign budget"_s,
            QStringList{u"Marketing asks for 120k"_s, u"Travel stays at 30k"_s}, 0));
        m_minutes->topicsStorage.append(std::make_shared<Topic>(QUuid::createUuid(), u"Hiring"_s,
                                                                QStringList{u"Two designers by July"_s}, 1));
        ASSERT_TRUE(store().save().has_value());
        m_warnings = std::make_unique<WarningRecorder>();
        m_engine.addImportPath(u"qrc:/"_s);
    }

    void TearDown() override
    {
        m_shown.root.reset();
        m_shown.window.reset();
        m_warnings.reset();
    }

    void show(MinutesEditorSheetModel& model, const QString& appearance)
    {
        setAppearance(m_engine, appearance);
        m_shown = showScreen(m_engine, sheetContent, QUrl(u"qrc:/Tessaro/Meetings/tests/MinutesEditorSheet.qml"_s),
                             {{u"model"_s, QVariant::fromValue(&model)}}, QSize(600, 680));
    }

    void click(QQuickItem* item)
    {
        ASSERT_TRUE(item);
        QTest::mouseClick(m_shown.window.get(), Qt::LeftButton, {},
                          item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
    }

    QQuickItem* named(const QString& name) { return visibleItem(m_shown.root.get(), name); }

    qsizetype topicCards()
    {
        const auto cards = namedItems(m_shown.root.get(), u"meeting.minutesEditor.topic"_s);
        return std::count_if(cards.begin(), cards.end(), [](QQuickItem* card) { return card->isVisible(); });
    }

    std::shared_ptr<Meeting> m_meeting;
    std::shared_ptr<Minutes> m_minutes;
    std::unique_ptr<WarningRecorder> m_warnings;
    QQmlEngine m_engine;
    ShownScreen m_shown;
    int m_saves = 0;
};

TEST_P(MinutesEditorSheetScreenTest, Appearance_DrawsTheDraftsAndEditsTopics)
{
    // Given the minutes editor over minutes with two topics
    const QString appearance = QString::fromLatin1(GetParam());
    MinutesEditorSheetModel model(m_minutes, [this] { ++m_saves; });
    show(model, appearance);
    ASSERT_TRUE(m_shown.root);

    // When it is drawn
    const QImage image = grabWhenStill(*m_shown.window);

    // Then it shows every field, one card per topic, and logs nothing
    keepScreenshot(image, u"meeting-minutes-editor-%1.png"_s.arg(appearance), 60);
    for (const char* name : {"meeting.minutesEditor.title", "meeting.minutesEditor.participants",
                             "meeting.minutesEditor.addTopic", "meeting.minutesEditor.cancel",
                             "meeting.minutesEditor.save"})
        EXPECT_TRUE(named(QString::fromLatin1(name))) << name;
    EXPECT_EQ(topicCards(), 2);
    EXPECT_EQ(named(u"meeting.minutesEditor.title"_s)->property("text").toString(), u"Quarterly budget review"_s);
    EXPECT_EQ(named(u"meeting.minutesEditor.participants"_s)->property("text").toString(),
              u"Ana Ruiz, Bo Tanaka, Chen Wei"_s);

    // And Add topic adds a card, the trash button removes one
    click(named(u"meeting.minutesEditor.addTopic"_s));
    EXPECT_EQ(model.topics()->rowCount(), 3);
    EXPECT_TRUE(QTest::qWaitFor([&] { return topicCards() == 3; }));
    click(named(u"meeting.minutesEditor.removeTopic"_s));
    ASSERT_EQ(model.topics()->rowCount(), 2);
    EXPECT_EQ(model.topics()->drafts().front().title, u"Hiring"_s);
    EXPECT_EQ(m_saves, 0);
    EXPECT_TRUE(m_warnings->warnings().isEmpty()) << m_warnings->warnings().join(u"\n"_s).toStdString();
}

TEST_P(MinutesEditorSheetScreenTest, Keys_EscapeCancelsAndReturnSaves)
{
    // Given a title typed into the sheet
    MinutesEditorSheetModel model(m_minutes, [this] { ++m_saves; });
    QSignalSpy finished(&model, &MinutesEditorSheetModel::finished);
    show(model, QString::fromLatin1(GetParam()));
    ASSERT_TRUE(m_shown.root);
    m_shown.window->requestActivate();
    QQuickItem* title = named(u"meeting.minutesEditor.title"_s);
    ASSERT_TRUE(title);
    title->forceActiveFocus();
    QTest::keyClick(m_shown.window.get(), Qt::Key_End);
    for (const char key : {' ', 'Q', '3'})
        QTest::keyClick(m_shown.window.get(), key);
    EXPECT_EQ(model.titleDraft(), u"Quarterly budget review Q3"_s);

    // When Escape is pressed, the sheet closes without writing
    QTest::keyClick(m_shown.window.get(), Qt::Key_Escape);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(m_saves, 0);
    EXPECT_EQ(m_minutes->title, u"Quarterly budget review"_s);
    EXPECT_FALSE(m_minutes->isDirty());

    // When Return is pressed in the title, the drafts are saved
    title->forceActiveFocus();
    QTest::keyClick(m_shown.window.get(), Qt::Key_Return);
    EXPECT_EQ(finished.count(), 2);
    EXPECT_EQ(m_saves, 1);
    EXPECT_EQ(m_minutes->title, u"Quarterly budget review Q3"_s);
    EXPECT_TRUE(m_minutes->edited);
}

INSTANTIATE_TEST_SUITE_P(MinutesEditorSheetScreen, MinutesEditorSheetScreenTest, ::testing::Values("light", "dark"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
} // namespace tessaro::testing
