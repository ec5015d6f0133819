#include "meetings/view/MeetingDocumentsSheetModel.h"

#include "platform/testing/ScreenTesting.h"
#include "store/Meeting.h"
#include "store/tests/StoreFixture.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

namespace tessaro::testing {
namespace {

using namespace Qt::StringLiterals;

const QByteArray sheetContent = R"(
import QtQuick
import Tessaro.Meetings

MeetingDocumentsSheet {}
)";

struct ScreenCase {
    const char* name;
    const char* appearance;
    bool withDocuments;
};

class MeetingDocumentsSheetScreenTest : public StoreFixture, public ::testing::WithParamInterface<ScreenCase> {
protected:
    static void SetUpTestSuite() { prepareScreenTests(); }

    void SetUp() override
    {
        StoreFixture::SetUp();
        m_meeting = std::make_shared<Meeting>();
        store().context().insert(m_meeting);
        ASSERT_TRUE(store().save().has_value());
        m_warnings = std::make_unique<WarningRecorder>();
        m_engine.addImportPath(u"qrc:/"_s);
    }

    void TearDown() override
    {
        m_root.reset();
        m_warnings.reset();
    }

    void addDocument(const QString& name, MeetingDocumentKind kind, const QString& text, std::optional<qint64> pages,
                     int secondsAgo)
    {
        m_meeting->documentsStorage.append(std::make_shared<MeetingDocument>(
            QUuid::createUuid(), name, kind, text, pages, QDateTime::currentDateTimeUtc().addSecs(-secondsAgo),
            std::nullopt));
    }

    std::unique_ptr<QQuickWindow> show(MeetingDocumentsSheetModel& model, const QString& appearance)
    {
        setAppearance(m_engine, appearance);
        auto shown = showScreen(m_engine, sheetContent, QUrl(u"qrc:/Tessaro/Meetings/tests/DocumentsSheet.qml"_s),
                                {{u"model"_s, QVariant::fromValue(&model)}}, QSize(560, 440));
        m_root = std::move(shown.root);
        return std::move(shown.window);
    }

    std::shared_ptr<Meeting> m_meeting;
    std::unique_ptr<WarningRecorder> m_warnings;
    QQmlEngine m_engine;
    std::unique_ptr<QQuickItem> m_root;
};

TEST_P(MeetingDocumentsSheetScreenTest, Appearance_DrawsTheSheetAndClosesWithEscape)
{
    // Given a meeting with a paged PDF, a scanned PDF and notes, or with none
    const ScreenCase& c = GetParam();
    if (c.withDocuments) {
        addDocument(u"Quarterly budget 2027.pdf"_s, MeetingDocumentKind::pdf, u"Budget\fTotals"_s, 12, 30);
        addDocument(u"Whiteboard scan.pdf"_s, MeetingDocumentKind::pdf, u"\f\f"_s, 3, 20);
        addDocument(u"agenda.md"_s, MeetingDocumentKind::md, u"# Agenda"_s, std::nullopt, 10);
        ASSERT_TRUE(store().save().has_value());
    }
    MeetingDocumentsSheetModel model(m_meeting, store(), fileStore(), true);

    // When the sheet is shown
    const auto window = show(model, QString::fromLatin1(c.appearance));
    ASSERT_TRUE(window);
    const QImage image = grabWhenStill(*window);

    // Then it draws the list (or its empty text) and its buttons, without a warning
    keepScreenshot(image, u"meeting-documents-sheet-%1.png"_s.arg(QString::fromLatin1(c.name)), 60);
    EXPECT_TRUE(visibleItem(m_root.get(), u"meeting.documents.attach"_s));
    EXPECT_EQ(visibleNames(m_root.get(), u"meeting.documents.row"_s).size(), c.withDocuments ? 3 : 0);
    EXPECT_EQ(visibleItem(m_root.get(), u"meeting.documents.regenerate"_s) != nullptr, c.withDocuments);
    EXPECT_TRUE(m_warnings->warnings().isEmpty()) << m_warnings->warnings().join(u"\n"_s).toStdString();

    // And Escape closes it
    QSignalSpy closed(&model, &MeetingDocumentsSheetModel::closeRequested);
    window->requestActivate();
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_EQ(closed.count(), 1);
}

INSTANTIATE_TEST_SUITE_P(MeetingDocumentsSheetScreen, MeetingDocumentsSheetScreenTest,
                         ::testing::Values(ScreenCase{"documents-light", "light", true},
                                           ScreenCase{"documents-dark", "dark", true},
                                           ScreenCase{"empty-light", "light", false}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

} // namespace
} // namespace tessaro::testing
