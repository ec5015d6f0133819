#include "DeliverableTabsFixture.h"

#include "meetings/view/KeyPointsPaneModel.h"

#include <QAbstractItemModelTester>

namespace tessaro {
namespace {

using namespace Qt::StringLiterals;
using testing::column;

class KeyPointsPane : public testing::DeliverableTabsFixture {
protected:
    std::shared_ptr<MeetingMarker> addMoment(double offset, const QString& kind, const QString& source = u"mac"_s)
    {
        auto marker = std::make_shared<MeetingMarker>();
        marker->offsetSeconds = offset;
        marker->kindRaw = kind;
        marker->source = source;
        m_meeting->markersStorage.append(marker);
        return marker;
    }

    void addInsights(QStringList questions, QStringList keyIdeas)
    {
        m_meeting->insights.set(std::make_shared<MeetingInsights>(QUuid::createUuid(), std::move(questions),
                                                                  QStringList{}, QStringList{}, std::move(keyIdeas),
                                                                  QStringList{}, QStringList{}, false));
    }

    /// "type:title" of every row.
    QStringList rows()
    {
        QStringList result;
        const auto types = column(*tabs().keyPoints(), "rowType");
        const auto titles = column(*tabs().keyPoints(), "title");
        for (int i = 0; i < types.size(); ++i)
            result.append(types[i].toString() + u':' + titles[i].toString());
        return result;
    }
};

TEST_F(KeyPointsPane, IsEmptyWithOnlyDoneTasksAndMinorAutomaticMoments)
{
    // Given
    m_meeting->actionItemsStorage.append(std::make_shared<ActionItem>(QUuid::createUuid(), u"Done"_s, std::nullopt,
                                                                      std::nullopt, Priority::low, true));
    addMoment(3, u"question"_s, u"autoWatch"_s);

    // When
    openScreen();

    // Then
    EXPECT_TRUE(tabs().keyPoints()->isEmpty());
    EXPECT_EQ(tabs().keyPoints()->count(), 0);
}

TEST_F(KeyPointsPane, SectionsInOrderWithOwnersAndTheAudioNotice)
{
    // Given
    m_meeting->decisionsStorage.append(std::make_shared<Decision>(QUuid::createUuid(), u"Ship"_s, std::nullopt, u""_s));
    m_meeting->actionItemsStorage.append(std::make_shared<ActionItem>(QUuid::createUuid(), u"Deck"_s, u"Ana"_s,
                                                                      std::nullopt, Priority::low, false));
    addInsights({u"When?"_s}, {u"Less is more"_s});
    addMoment(30, u"task"_s);
    addMoment(12, u"important"_s, u"autoWatch"_s);

    // When
    openScreen();
    QAbstractItemModelTester tester(tabs().keyPoints());

    // Then
    EXPECT_FALSE(tabs().keyPoints()->isEmpty());
    EXPECT_EQ(rows(), (QStringList{u"header:Decisions"_s, u"card:Ship"_s, u"header:Pending tasks"_s, u"card:Deck"_s,
                                   u"header:Open questions"_s, u"card:When?"_s, u"header:Key ideas"_s,
                                   u"card:Less is more"_s, u"header:Marked moments"_s,
                                   u"notice:The audio of this meeting is not on this device."_s, u"moment:Important"_s,
                                   u"moment:Task"_s}));
    // An owner present but empty still shows its symbol.
    EXPECT_EQ(column(*tabs().keyPoints(), "hasSubtitle").mid(1, 3), (QVariantList{true, false, true}));
    EXPECT_EQ(column(*tabs().keyPoints(), "subtitle")[3], u"Ana"_s);

    // When the audio is here the notice goes
    tabs().setPlayable(true);
    EXPECT_FALSE(rows().contains(u"notice:The audio of this meeting is not on this device."_s));
}

TEST_F(KeyPointsPane, TranslationDecidesQuestionsOnOwnListAndOthersOnShownList)
{
    // Given
    addInsights({u"When?"_s}, {u"Less is more"_s});
    m_meeting->decisionsStorage.append(std::make_shared<Decision>(QUuid::createUuid(), u"Ship"_s, std::nullopt,
                                                                  std::nullopt));
    openScreen();

    // When the translation has no questions and no key ideas
    tabs().setTranslation(MeetingTranslation{});

    // Then: "Open questions" stays without cards; "Key ideas" goes; a missing decision keeps its text
    EXPECT_EQ(rows(), (QStringList{u"header:Decisions"_s, u"card:Ship"_s, u"header:Open questions"_s}));
}

TEST_F(KeyPointsPane, MomentGroupsShowEveryTimeAndTheLeadsExplanation)
{
    // Given: two explained moments of one kind with the same explanation form one group
    for (double offset : {65.0, 3725.0}) {
        auto marker = addMoment(offset, u"question"_s);
        marker->explanationTitle = u"Pricing"_s;
        marker->explanationSaid = u"Is it too high?"_s;
        marker->explanationWhy = u"Blocks the deal"_s;
    }
    auto titled = addMoment(4000, u"note"_s);
    titled->explanationTitle = u"Only a title"_s;
    auto noted = addMoment(4100, u"question"_s);
    noted->note = u"Ask legal"_s;
    m_meeting->summary.set(std::make_shared<Summary>(QUuid::createUuid(), u"Gist"_s, QStringList{}, false));

    // When
    openScreen();

    // Then
    const auto moments = [&](const QByteArray& role) { return column(*tabs().keyPoints(), role).mid(2); };
    EXPECT_EQ(moments("times"), (QVariantList{u"01:05 · 1:02:05"_s, u"1:06:40"_s, u"1:08:20"_s}));
    EXPECT_EQ(moments("title"), (QVariantList{u"Pricing"_s, u"Only a title"_s, u"Ask legal"_s}));
    EXPECT_EQ(moments("said"), (QVariantList{u"Is it too high?"_s, u""_s, u""_s}));
    EXPECT_EQ(moments("why"), (QVariantList{u"Blocks the deal"_s, u""_s, u""_s}));
    EXPECT_EQ(moments("offsetSeconds")[0].toDouble(), 65.0);
    EXPECT_EQ(moments("kindTitle"), (QVariantList{u"Question"_s, u"Note"_s, u"Question"_s}));
}

} // namespace
} // namespace tessaro
