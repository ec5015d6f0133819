#include "meetings/tests/MenusTestScreen.h"
#include "meetings/tests/doubles/InMemoryMeetingTranslation.h"
#include "meetings/view/MeetingContextSheetModel.h"
#include "meetings/view/MeetingSheetHost.h"
#include "meetings/view/MeetingScreenActions.h"
#include "meetings/view/MeetingTranslationBar.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace tessaro;
using namespace Qt::StringLiterals;

class MeetingSheetHostTest : public ::testing::Test {
protected:
    MeetingActionServices translated()
    {
        MeetingActionServices services;
        services.translation = [this](QObject* parent) {
            translation = new InMemoryMeetingTranslation;
            translation->setParent(parent);
            return translation;
        };
        return services;
    }

    InMemoryMeetingTranslation* translation = nullptr;
    tessaro::testing::MenusTestScreen fixture{translated()};
    MeetingSheetHost host{*fixture.screen};
};


TEST_F(MeetingSheetHostTest, SaveContext_KeepsAShownTranslation)
{
    // Given a translation on show
    translation->language = u"es"_s;
    translation->setShowsTranslation(true);

    // When the context notes are saved
    host.saveContext();

    // Then the translation stays and the meeting carries the screen's time
    EXPECT_EQ(translation->resets, 0);
    EXPECT_TRUE(fixture.screen->actions()->translation()->showsTranslation());
    EXPECT_EQ(fixture.meeting->updatedAt, tessaro::testing::MenusTestScreen::now);
}

TEST_F(MeetingSheetHostTest, ContextSheet_SavesThroughTheHostAndCloses)
{
    // Given
    host.editContext();
    ASSERT_EQ(host.sheet(), u"context"_s);
    auto* sheet = qobject_cast<MeetingContextSheetModel*>(host.sheetModel());
    ASSERT_TRUE(sheet);

    // When
    sheet->setDraft(u"  Goal: agree on the budget "_s);
    sheet->save();
    QCoreApplication::processEvents();

    // Then
    EXPECT_EQ(fixture.meeting->contextNotes, u"Goal: agree on the budget"_s);
    EXPECT_FALSE(fixture.meeting->isDirty());
    EXPECT_TRUE(host.sheet().isEmpty());
}

TEST_F(MeetingSheetHostTest, CitedMoment_OfAnotherMeetingClosesAskAndOpensThatMeeting)
{
    // Given the Ask sheet
    fixture.screen->setAsking(true);
    QSignalSpy opened(&host, &MeetingSheetHost::citedMomentRequested);

    // When an answer cites another meeting
    const QUuid other = QUuid::createUuid();
    host.openCitedMoment(other.toString(), 7);

    // Then the sheet closes and that meeting's screen is asked for at the moment
    EXPECT_FALSE(fixture.screen->asking());
    ASSERT_EQ(opened.count(), 1);
    EXPECT_EQ(opened.front().at(0).toUuid(), other);
    EXPECT_EQ(opened.front().at(1).toDouble(), 7.0);
}

TEST_F(MeetingSheetHostTest, CitedMoment_OfThisMeetingWithoutItsAudioDoesNothing)
{
    fixture.screen->setAsking(true);
    QSignalSpy opened(&host, &MeetingSheetHost::citedMomentRequested);
    QSignalSpy played(fixture.screen.get(), &MeetingDetailViewModel::playRequested);

    host.openCitedMoment(fixture.meeting->id.toString(), 3);

    EXPECT_TRUE(fixture.screen->asking());
    EXPECT_EQ(opened.count(), 0);
    EXPECT_EQ(played.count(), 0);
}
