#include "meetings/tests/MenusTestScreen.h"

#include "store/Deliverables.h"
#include "store/MeetingInsights.h"
#include "store/TranscriptSegment.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace tessaro::testing {

const QDateTime MenusTestScreen::now(QDate(2026, 5, 6), QTime(9, 30), Qt::UTC);

MenusTestScreen::MenusTestScreen(MeetingActionServices actions, ProcessingCoordinator* processing)
{
    auto fileStore = FileStore::create(folder.path());
    EXPECT_TRUE(fileStore);
    ModelContainerStore::Options options;
    options.inMemory = true;
    auto opened = ModelContainerStore::open(*fileStore, options);
    EXPECT_TRUE(opened);
    store = std::move(*opened);

    meeting = std::make_shared<Meeting>();
    meeting->title = u"Budget review"_s;
    meeting->startedAt = QDateTime(QDate(2026, 5, 4), QTime(10, 0), Qt::UTC);
    meeting->status = MeetingStatus::ready;
    for (int i = 0; i < 2; ++i) {
        auto segment = std::make_shared<TranscriptSegment>();
        segment->text = u"Line %1"_s.arg(i);
        segment->startTime = i * 5.0;
        segment->endTime = i * 5.0 + 4;
        meeting->segmentsStorage.append(segment);
    }
    store->context().insert(meeting);
    save();

    MeetingScreenServices services(*store, *fileStore);
    services.processing = processing;
    services.now = [] { return now; };
    services.actions = std::move(actions);
    screen = std::make_unique<MeetingDetailViewModel>(std::move(services), meeting);
}

void MenusTestScreen::addDeliverables(bool summaryEdited, bool minutesEdited, bool insightsEdited)
{
    auto summary = std::make_shared<Summary>();
    summary->tldr = u"We agreed on the budget."_s;
    summary->edited = summaryEdited;
    meeting->summary.set(summary);
    auto minutes = std::make_shared<Minutes>();
    minutes->edited = minutesEdited;
    meeting->minutes.set(minutes);
    auto insights = std::make_shared<MeetingInsights>();
    insights->edited = insightsEdited;
    meeting->insights.set(insights);
    save();
}

void MenusTestScreen::save()
{
    const auto saved = store->save();
    ASSERT_TRUE(saved) << saved.error().description().toStdString();
}

} // namespace tessaro::testing
