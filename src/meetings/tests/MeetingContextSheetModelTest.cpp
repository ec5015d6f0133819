#include "meetings/tests/MenusTestScreen.h"
#include "meetings/view/MeetingContextSheetModel.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace tessaro;
using namespace Qt::StringLiterals;

TEST(MeetingContextSheetModelTest, Save_StoresTrimmedNotesOnlyWhenTheyChange)
{
    struct Row {
        const char* name;
        std::optional<QString> stored;
        QString draft;
        std::optional<QString> expected;
        bool saves;
    };
    const std::vector<Row> rows{
        {"white space over no notes", std::nullopt, u"  \n\t"_s, std::nullopt, false},
        {"white space over notes removes them", u"Goal: budget"_s, u"   "_s, std::nullopt, true},
        {"only outer white space differs", u"Goal: budget"_s, u"\n  Goal: budget  \n"_s, u"Goal: budget"_s, false},
        {"inner line breaks kept", std::nullopt, u"  Ana: lead\nBob: finance \n"_s, u"Ana: lead\nBob: finance"_s, true},
    };
    for (const Row& row : rows) {
        // Given
        tessaro::testing::MenusTestScreen fixture;
        fixture.meeting->contextNotes = row.stored;
        int saves = 0;
        MeetingContextSheetModel sheet(fixture.meeting, [&] { ++saves; });
        QSignalSpy finished(&sheet, &MeetingContextSheetModel::finished);
        EXPECT_EQ(sheet.draft(), row.stored.value_or(QString())) << row.name;

        // When
        sheet.setDraft(row.draft);
        sheet.save();

        // Then
        EXPECT_EQ(fixture.meeting->contextNotes, row.expected) << row.name;
        EXPECT_EQ(saves, row.saves ? 1 : 0) << row.name;
        EXPECT_EQ(finished.count(), 1) << row.name;
    }
}

TEST(MeetingContextSheetModelTest, Cancel_LeavesTheNotesAsTheyWere)
{
    tessaro::testing::MenusTestScreen fixture;
    fixture.meeting->contextNotes = u"Goal: budget"_s;
    int saves = 0;
    MeetingContextSheetModel sheet(fixture.meeting, [&] { ++saves; });

    sheet.setDraft(u"Something else"_s);
    sheet.cancel();

    EXPECT_EQ(fixture.meeting->contextNotes, u"Goal: budget"_s);
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(MeetingContextSheetModel(fixture.meeting, {}).draft(), u"Goal: budget"_s);
}
