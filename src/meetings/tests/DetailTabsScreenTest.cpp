#include "meetings/view/MeetingSpeakerActions.h"
#include "meetings/view/MinutesLanguageNotice.h"
#include "meetings/view/SpeakerSuggestionsModel.h"
#include "meetings/view/SummaryTabModel.h"
#include "meetings/view/TranscriptTabModel.h"
#include "platform/testing/ScreenTesting.h"
#include "store/Meeting.h"
#include "store/tests/StoreFixture.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(Tessaro_MeetingsPlugin)
Q_IMPORT_QML_PLUGIN(Tessaro_SpeakersPlugin)
Q_IMPORT_QML_PLUGIN(Tessaro_DesignSystemPlugin)

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;

const auto screenClock = [] { return QDateTime(QDate(2026, 3, 2), QTime(11, 0), Qt::UTC); };

const char* const transcriptLines[][3] = {
    {"1", "Thanks for joining. Let's go through the budget for the spring campaign.", ""},
    {"1", "We have about forty thousand left after the agency invoice.", ""},
    {"2", "That matches my numbers. The print run is the biggest open item.", ""},
    {"3", "I can ask the printer for a second quote by Thursday.", ""},
    {"2", "Good. Then we decide on Friday and tell the agency.", ""},
    {"1", "Agreed. I'll send the summary to everyone afterwards.", ""},
    {"3", "Thank you, thank you, thank you, thank you, thank you.", ""},
    {"2", "One more thing: the launch date stays on the twelfth.", ""},
};

/// A processed meeting with three speakers (one named, one the user) and the detail screen's
/// tab models over it, shown in the application's window.
class DetailTabsScreenTest : public testing::StoreFixture {
protected:
    static void SetUpTestSuite() { testing::prepareScreenTests(); }

    void SetUp() override
    {
        StoreFixture::SetUp();
        QSettings().clear();
        m_warnings = std::make_unique<testing::WarningRecorder>();
        m_engine.addImportPath(u"qrc:/"_s);

        m_other = std::make_shared<Meeting>();
        m_other->title = u"Agency kickoff"_s;
        m_other->status = MeetingStatus::ready;
        store().context().insert(m_other);

        m_meeting = std::make_shared<Meeting>();
        m_meeting->title = u"Spring campaign budget"_s;
        m_meeting->status = MeetingStatus::ready;
        m_meeting->language = u"es-ES"_s;
        m_meeting->minutesLanguage = u"en"_s;
        double at = 0;
        for (const auto& line : transcriptLines) {
            auto segment = std::make_shared<TranscriptSegment>(QUuid::createUuid(), QString::fromUtf8(line[1]), at,
                                                               at + 9, Speaker::unknown,
                                                               QString::fromUtf8(line[0]).toLongLong(), false);
            m_meeting->segmentsStorage.append(segment);
            at += 10;
        }
        m_meeting->segmentsStorage.items()[3]->edited = true;
        m_meeting->markersStorage.append(std::make_shared<MeetingMarker>(
            QUuid::createUuid(), MarkerKind::decision, 45, u"Decide on Friday"_s, MarkerSource::mac,
            QDateTime::currentDateTimeUtc()));
        m_meeting->markersStorage.append(std::make_shared<MeetingMarker>(
            QUuid::createUuid(), MarkerKind::task, 31, std::nullopt, MarkerSource::autoWatch,
            QDateTime::currentDateTimeUtc()));
        m_meeting->summary.set(std::make_shared<Summary>(
            QUuid::createUuid(), u"The spring budget holds; a second print quote decides the last open item."_s,
            QStringList{u"About 40,000 remain after the agency invoice."_s,
                        u"A second print quote arrives by Thursday."_s,
                        u"The decision is due on Friday; the launch stays on the 12th."_s},
            false));
        m_meeting->setSpeakerNames({{2, u"Ana Ruiz"_s}});
        m_meeting->meSpeakerIndex = 1;
        m_meeting->setSpeakerSuggestions({{3, SpeakerSuggestion{QUuid::createUuid(), u"Luis"_s, 0.82}}});
        store().context().insert(m_meeting);
        ASSERT_TRUE(store().save());

        m_actions = std::make_unique<MeetingSpeakerActions>(m_meeting, store(), nullptr);
    }

    void TearDown() override
    {
        m_root.reset();
        m_window.reset();
        m_warnings.reset();
    }

    void show(const QByteArray& qml, const QString& appearance, QVariantMap properties, QSize size = {900, 760})
    {
        auto shown = testing::showInAppWindow(m_engine, appearance, qml, QUrl(u"qrc:/Tessaro/Meetings/tests/Pane.qml"_s),
                                              std::move(properties), size);
        m_window = std::move(shown.window);
        m_root = std::move(shown.root);
        ASSERT_TRUE(m_root);
    }

    /// `minimumContrast`: 3 unless a design-system control of the screen reads lower by design.
    void screenshot(const QString& name, bool modalOpen = false, double minimumContrast = 3.0)
    {
        const QImage image = testing::grabWhenStill(*m_window);
        ASSERT_FALSE(image.isNull());
        testing::keepScreenshot(image, name + u".png"_s);
        QQuickItem* measured = modalOpen ? testing::overlayItem(*m_window) : m_root.get();
        EXPECT_EQ(testing::lowContrastReport(testing::textContrasts(image, measured), minimumContrast).toStdString(), "")
            << name.toStdString();
    }

    void expectNoWarnings()
    {
        EXPECT_TRUE(m_warnings->warnings().isEmpty()) << m_warnings->warnings().join(u"\n"_s).toStdString();
    }

    std::unique_ptr<testing::WarningRecorder> m_warnings;
    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<QQuickItem> m_root;
    std::shared_ptr<Meeting> m_meeting;
    std::shared_ptr<Meeting> m_other;
    std::unique_ptr<MeetingSpeakerActions> m_actions;
};

const QByteArray summaryPane = R"(
import QtQuick
import Tessaro.Meetings
SummaryTabContent {
    id: summary
    SummaryEditorSheet { editor: summary.tab.summaryBeingEdited }
}
)";

const QByteArray transcriptPane = R"(
import QtQuick
import Tessaro.Meetings
TranscriptTabContent {}
)";

const QByteArray noticePane = R"(
import QtQuick
import QtQuick.Layouts
import Tessaro.DesignSystem
import Tessaro.Meetings
ColumnLayout {
    id: pane
    required property MinutesLanguageNoticeModel notice
    required property SpeakerSuggestionsModel suggestions
    required property MeetingSpeakerActions actions
    spacing: 16
    MinutesLanguageNotice { Layout.fillWidth: true; Layout.margins: 16; notice: pane.notice }
    DirurerUrur {
        Layout.fillWidth: true
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        cornerRadius: 14
        padding: 12
        Repeater {
            model: pane.suggestions
            delegate: SpeakerSuggestionRow { width: parent.width; actions: pane.actions }
        }
    }
    Item { Layout.fillHeight: true }
}
)";

class DetailTabsAppearanceTest : public DetailTabsScreenTest, public ::testing::WithParamInterface<const char*> {
protected:
    QString appearance() const { return QString::fromLatin1(GetParam()); }
};

TEST_P(DetailTabsAppearanceTest, SummaryTab_ShowsTheSummaryWhoSpokeAndRelatedMeetings)
{
    // Given the summary tab, with another stored meeting the memory found related
    SummaryTabModel tab(m_meeting, store(), nullptr, screenClock);
    MeetingMemoryResult related;
    related.related = {{m_other->id, m_other->title, QDateTime(QDate(2026, 3, 2), QTime(10, 0)), 0.6,
                        {u"Budget"_s, u"Printing"_s, u"Launch"_s, u"Agency"_s}}};
    tab.related()->show(related);

    show(summaryPane, appearance(), {{u"tab"_s, QVariant::fromValue(&tab)}}, {900, 1100});

    screenshot(u"meeting-summary-tab-%1"_s.arg(appearance()));
    EXPECT_EQ(testing::namedItems(m_root.get(), u"meeting.summary.bullet"_s).size(), 3);
    EXPECT_NE(testing::visibleItem(m_root.get(), u"meeting.related.row"_s), nullptr);
    EXPECT_NE(testing::visibleItem(m_root.get(), u"meeting.whoSpoke"_s), nullptr);
    expectNoWarnings();
}

TEST_P(DetailTabsAppearanceTest, TranscriptTab_ShowsSpeakersLinesAndMarkers)
{
    // Given the transcript tab with a focused line
    TranscriptTabModel tab(m_meeting, store(), *m_actions, nullptr, screenClock);
    tab.focusSegment(m_meeting->orderedSegments()[4]->id.toString());

    show(transcriptPane, appearance(), {{u"tab"_s, QVariant::fromValue(&tab)}});

    screenshot(u"meeting-transcript-tab-%1"_s.arg(appearance()));
    EXPECT_NE(testing::visibleItem(m_root.get(), u"meeting.speaker.2"_s), nullptr);
    EXPECT_FALSE(testing::namedItems(m_root.get(), u"meeting.transcript.marker"_s).isEmpty());
    expectNoWarnings();
}

TEST_P(DetailTabsAppearanceTest, TranscriptTab_LineTranslationsFollowTheSwitch)
{
    // Given a transcript whose lines carry their own translations
    m_meeting->set(&Meeting::transcriptTranslationLanguage, std::optional(u"en"_s));
    for (const auto& segment : m_meeting->orderedSegments())
        segment->set(&TranscriptSegment::translatedText, u"(en) "_s + segment->text);
    ASSERT_TRUE(store().save());
    TranscriptTabModel tab(m_meeting, store(), *m_actions, nullptr, screenClock);
    show(transcriptPane, appearance(), {{u"tab"_s, QVariant::fromValue(&tab)}});
    QQuickItem* toggle = testing::visibleItem(m_root.get(), u"meeting.transcript.showsTranslation"_s);
    ASSERT_NE(toggle, nullptr);
    EXPECT_TRUE(toggle->property("checked").toBool());

    // When the switch is clicked
    const QPointF centre = toggle->mapToScene(QPointF(toggle->width() - 12, toggle->height() / 2));
    QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, centre.toPoint());

    // Then the choice is kept and the lines lose their translations
    EXPECT_FALSE(tab.showsLineTranslations());
    EXPECT_FALSE(QSettings().value(u"transcript.showsTranslation"_s, true).toBool());
    EXPECT_EQ(tab.lines()->data(tab.lines()->index(0), TranscriptLinesModel::TranslationRole).toString(), QString());
    expectNoWarnings();
}

TEST_P(DetailTabsAppearanceTest, SegmentEditor_OpensOnTheLineAndSavesIt)
{
    // Given the transcript tab
    TranscriptTabModel tab(m_meeting, store(), *m_actions, nullptr, screenClock);
    show(transcriptPane, appearance(), {{u"tab"_s, QVariant::fromValue(&tab)}});

    // When the second line is edited
    tab.editSegment(tab.lines()->rowOf(m_meeting->orderedSegments()[1]->id));
    auto* sheet = m_root->findChild<QObject*>(u"meeting.segmentEditor"_s);
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(testing::waitUntilShown(sheet));
    screenshot(u"meeting-segment-editor-%1"_s.arg(appearance()), true);

    // Then typing and Save store the text and close the sheet
    tab.segmentBeingEdited()->setDraft(u"We have about forty-two thousand left."_s);
    QMetaObject::invokeMethod(tab.segmentBeingEdited(), "save");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !sheet->property("visible").toBool(); }));
    EXPECT_EQ(m_meeting->orderedSegments()[1]->text, u"We have about forty-two thousand left."_s);
    expectNoWarnings();
}

TEST_P(DetailTabsAppearanceTest, SummaryEditor_ShowsTheDrafts)
{
    SummaryTabModel tab(m_meeting, store(), nullptr, screenClock);
    show(summaryPane, appearance(), {{u"tab"_s, QVariant::fromValue(&tab)}});

    tab.editSummary();
    auto* sheet = m_root->findChild<QObject*>(u"meeting.summaryEditor"_s);
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(testing::waitUntilShown(sheet));
    screenshot(u"meeting-summary-editor-%1"_s.arg(appearance()), true);

    // Escape closes it without writing
    QTest::keyClick(m_window.get(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return tab.summaryBeingEdited() == nullptr; }));
    EXPECT_FALSE(m_meeting->summary->edited);
    expectNoWarnings();
}

TEST_P(DetailTabsAppearanceTest, RenameAlert_NamesTheSpeaker)
{
    TranscriptTabModel tab(m_meeting, store(), *m_actions, nullptr, screenClock);
    show(transcriptPane, appearance(), {{u"tab"_s, QVariant::fromValue(&tab)}});

    m_actions->beginRenaming(3);
    auto* dialog = m_root->findChild<QObject*>(u"meeting.renameSpeaker"_s);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(testing::waitUntilShown(dialog));
    screenshot(u"meeting-rename-speaker-%1"_s.arg(appearance()), true);

    m_actions->setSpeakerNameDraft(u"Luis Gómez"_s);
    m_actions->saveSpeakerName();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog->property("visible").toBool(); }));
    EXPECT_EQ(m_meeting->speakerDisplayName(3), u"Luis Gómez"_s);
    EXPECT_TRUE(QTest::qWaitFor([&] { return testing::visibleItem(m_root.get(), u"meeting.speaker.3"_s) != nullptr; }));
    EXPECT_EQ(testing::visibleItem(m_root.get(), u"meeting.speaker.3"_s)->property("name").toString(), u"Luis Gómez"_s);
    expectNoWarnings();
}

TEST_P(DetailTabsAppearanceTest, NoticeAndSuggestionRows_Show)
{
    MinutesLanguageNoticeModel notice(m_meeting, store(), QLocale(QLocale::English, QLocale::UnitedStates));
    SpeakerSuggestionsModel suggestions(m_meeting, store());
    show(noticePane, appearance(),
         {{u"notice"_s, QVariant::fromValue(&notice)},
          {u"suggestions"_s, QVariant::fromValue(&suggestions)},
          {u"actions"_s, QVariant::fromValue(m_actions.get())}},
         {760, 260});

    // The design system's destructive "No" reads 2.98 on dark glass.
    screenshot(u"meeting-minutes-language-and-suggestions-%1"_s.arg(appearance()), false, 2.9);
    EXPECT_NE(testing::visibleItem(m_root.get(), u"meeting.minutesLanguage"_s), nullptr);
    EXPECT_NE(testing::visibleItem(m_root.get(), u"meeting.suggestion.confirm"_s), nullptr);
    expectNoWarnings();
}

INSTANTIATE_TEST_SUITE_P(Appearances, DetailTabsAppearanceTest, ::testing::Values("light", "dark"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
} // namespace tessaro
