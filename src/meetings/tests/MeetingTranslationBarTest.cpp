#include "meetings/tests/doubles/InMemoryMeetingTranslation.h"
#include "meetings/view/MeetingTranslationBar.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace tessaro;
using namespace Qt::StringLiterals;

TEST(MeetingTranslationBarTest, Mode_FollowsTheRunAndTheFinishedTranslation)
{
    struct Row {
        const char* name;
        bool translating;
        QString language;
        QString mode;
    };
    const std::vector<Row> rows{
        {"nothing yet", false, {}, u"absent"_s},
        {"first run", true, {}, u"progress"_s},
        {"run over an earlier translation", true, u"es"_s, u"progress"_s},
        {"finished", false, u"es"_s, u"toggle"_s},
    };
    for (const Row& row : rows) {
        InMemoryMeetingTranslation translation;
        translation.translating = row.translating;
        translation.language = row.language;
        EXPECT_EQ(MeetingTranslationBar(&translation).mode(), row.mode) << row.name;
    }
    EXPECT_EQ(MeetingTranslationBar(nullptr).mode(), u"absent"_s);
    EXPECT_FALSE(MeetingTranslationBar(nullptr).canTranslate());
}

TEST(MeetingTranslationBarTest, Cancel_BringsBackTheEarlierTranslationOrHidesTheBar)
{
    // Given a run over an earlier Spanish translation
    InMemoryMeetingTranslation translation;
    translation.translating = true;
    translation.language = u"es"_s;
    MeetingTranslationBar bar(&translation);
    QSignalSpy changed(&bar, &MeetingTranslationBar::changed);
    EXPECT_FALSE(bar.translateEnabled());

    // When
    bar.cancelTranslation();

    // Then
    EXPECT_EQ(translation.cancels, 1);
    EXPECT_EQ(bar.mode(), u"toggle"_s);
    EXPECT_EQ(bar.translatedTitle(), u"Translated (Spanish)"_s);
    EXPECT_TRUE(bar.translateEnabled());
    EXPECT_EQ(changed.count(), 1);

    // And a first run cancelled leaves no bar
    InMemoryMeetingTranslation first;
    first.translating = true;
    MeetingTranslationBar firstBar(&first);
    firstBar.cancelTranslation();
    EXPECT_EQ(firstBar.mode(), u"absent"_s);
}

TEST(MeetingTranslationBarTest, Switch_WritesWhetherTheTranslationIsShown)
{
    InMemoryMeetingTranslation translation;
    translation.language = u"pt-BR"_s;
    MeetingTranslationBar bar(&translation);

    bar.setShowsTranslation(true);

    EXPECT_TRUE(translation.shows);
    EXPECT_TRUE(bar.showsTranslation());
    EXPECT_EQ(bar.translatedTitle(), u"Translated (Portuguese)"_s);
}
